#include "editing/unsaved_work.h"

#include "model/files.h"
#include "platform/dialogs.h"

int SaveEditorScene(EditorContext& editor) {
    if (SaveExperimentFile(editor.editor) != 1) return 0;
    editor.MarkSceneKept();
    return 1;
}

bool ConfirmDiscard(EditorContext& editor) {
    if (!editor.SceneChangedSinceKept()) return true;
    switch (platform::ShowMessage(kUnsavedTitle, kUnsavedText, platform::IconQuestion,
                                  platform::ButtonsSaveDiscardCancel)) {
        case platform::AnswerYes:
            return SaveEditorScene(editor) == 1;
        case platform::AnswerNo:
            return true;
        default:
            return false;
    }
}
