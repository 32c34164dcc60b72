#include "editing/canvas_tools.h"

#include <string_view>
#include <unordered_map>

#include "editing/scene_room.h"
#include "model/scene_text.h"

bool EditorContext::PushUndoSnapshot() {
    const SceneLimit limit = SceneLimitOf(*scene, editor);
    if (limit == SceneLimit::None) {
        undo->Push(takeSnapshot());
        return true;
    }
    takeBackStep(*this, undo->Present());
    RefuseAtLimit(*this, limit);
    return false;
}

void PutBackPresentScene(EditorContext& editor, const UndoSnapshot& present,
                         void (*keepRunning)(const Component& now, Component& restored)) {
    Scene stepped = std::move(*editor.scene);
    *editor.scene = Scene{};
    ParseExperiment(present.GetText(kSnapshotSceneText), editor.editor);
    if (!keepRunning) return;
    std::unordered_map<std::string_view, const Component*> now;
    for (const Component& c : stepped.components) now.emplace(c.name, &c);
    for (Component& c : editor.scene->components)
        if (const auto found = now.find(c.name); found != now.end()) keepRunning(*found->second, c);
}

void EditorContext::RestartHistory() {
    undo->Clear();
    undo->Push(takeSnapshot());
}

void EditorContext::UndoStep() {
    if (undo->Count() <= 1) return;
    clearForUndo();
    undo->Pop();
    restoreSnapshot(*this, undo->Peek());
}

namespace {

// The scene as the user's last action left it: the history's top, or the scene itself when
// there is no history (an emptied lab).
std::string RecordedSceneText(const EditorContext& editor) {
    return editor.undo->IsEmpty() ? SerialiseScene(*editor.scene, editor.editor)
                                  : editor.undo->TopSceneText();
}

}  // namespace

void EditorContext::MarkSceneKept() {
    if (undo->PresentAhead() && !undo->IsEmpty()) {
        // The top stands for the present, so undo leaves it the same; it now holds the step too.
        undo->Pop();
        undo->Push(takeSnapshot());
    }
    keptSceneText = RecordedSceneText(*this);
}

bool EditorContext::SceneChangedSinceKept() const {
    if (undo->PresentAhead()) return true;
    const std::string now = RecordedSceneText(*this);
    return keptSceneText ? now != *keptSceneText : now != SerialiseScene(Scene{}, editor);
}

CanvasTool* EditorContext::Row(ToolId id) {
    for (CanvasTool& t : tools)
        if (t.id == id) return &t;
    return nullptr;
}

void ChooseTool(EditorContext& editor, ToolId id, const std::string& kind, ToolShown shown) {
    editor.settings->tool = id;
    editor.settings->placeKind = id == ToolId::Place ? kind : std::string();
    CanvasTool* row = editor.CurrentTool();
    if (!row || shown == ToolShown::No) return;
    editor.controls->setPointer(editor.canvasName, row->pointer);
    if (row->panelPage >= 0) editor.controls->setPanelPage(row->panelPage);
    if (!row->colourBar.empty()) editor.setColourBarPointer(row->colourBar, row->colourBarPointer);
    row->chosen(editor);
    if (row->prompt && editor.gesture->refusedAt == SceneLimit::None)
        editor.controls->setPrompt(row->prompt(editor));
}

void DispatchPress(EditorContext& editor, const CanvasEvent& event) {
    CanvasTool* tool = editor.CurrentTool();
    if (!tool) return;
    if (tool->pressTurnsPage && tool->panelPage >= 0) editor.controls->setPanelPage(tool->panelPage);
    tool->press(editor, event);
}

bool DispatchGesture(EditorContext& editor, GestureHandler CanvasTool::*handler, const CanvasEvent& event) {
    for (CanvasTool& t : editor.tools)
        if ((t.*handler)(editor, event)) return true;
    return false;
}

void CancelGestures(EditorContext& editor) {
    for (CanvasTool& t : editor.tools) t.cancel(editor);
}

CanvasTool ToolRow(ToolId id, int pointer, int page, const char* colourBarHint, const char* prompt) {
    CanvasTool t;
    t.id = id;
    t.word = ToolWord(id);
    t.pointer = pointer;
    t.panelPage = page;
    t.colourBarHint = colourBarHint;
    if (prompt) t.prompt = [text = std::string(prompt)](EditorContext&) { return text; };
    return t;
}

void KeepsPickedColour(CanvasTool& tool, const char* hint) {
    tool.keepsToolOnColourPick = true;
    tool.colourBarHint = hint;
}
