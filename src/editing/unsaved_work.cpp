/*
 * Whether to ask rests on the editor's kept mark, which SaveEditorScene and StartHistoryHere renew
 * and ConfirmDiscard compares the scene with.
 */
#include "editing/unsaved_work.h"

#include "model/files.h"
#include "platform/dialogs.h"

const char* UnsavedQuestion(Editor editor) {
    switch (editor) {
        case Editor::Lab:
            return "实验已被修改，是否保存？";
        case Editor::Board:
            return "手绘电路已被修改，是否保存？";
        case Editor::House:
            return "家庭电路已被修改，是否保存？";
    }
    return "";
}

int SaveEditorScene(EditorContext& editor) {
    editor.finishInput(editor);
    if (SaveExperimentFile(editor.editor) != 1) return 0;
    // Reached only once the file is written, so a failed or cancelled save leaves the scene
    // counted as changed.
    editor.MarkSceneKept();
    return 1;
}

bool ConfirmDiscard(EditorContext& editor) {
    // Comes before the comparison, so that input still in progress counts as a change.
    editor.finishInput(editor);
    if (!editor.SceneChangedSinceKept()) return true;
    switch (platform::ShowMessage(kUnsavedTitle, UnsavedQuestion(editor.editor), platform::IconQuestion,
                                  platform::ButtonsSaveDiscardCancel)) {
        case platform::AnswerYes:
            return SaveEditorScene(editor) == 1;
        case platform::AnswerNo:
            return true;
        default:
            return false;
    }
}

bool ConfirmDiscardAll(std::initializer_list<EditorContext*> editors) {
    // Null entries are skipped, and the first refusal ends the loop before later editors are
    // asked.
    for (EditorContext* editor : editors)
        if (editor && !ConfirmDiscard(*editor)) return false;
    return true;
}

void StartHistoryHere(EditorContext& editor) {
    editor.RestartHistory();
    editor.MarkSceneKept();
}
