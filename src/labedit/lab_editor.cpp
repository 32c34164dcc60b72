#include "labedit/lab_editor.h"

#include "labedit/placing.h"
#include "labedit/tool_box.h"
#include "model/editor_port.h"
#include "model/scene.h"

namespace {

List<CanvasTool> LabTools() {
    List<CanvasTool> tools;
    auto add = [&tools](const char* word, int page) {
        CanvasTool t;
        t.word = word;
        t.panelPage = page;
        tools.Append(t);
        return &tools.Last();
    };
    add("导线", 0);
    add("删除元素", 0);
    add("吸管", -1);
    add("染色", -1);
    add("注释", 1);
    add("箭头", 2);
    add("画笔", 3);
    add("", 0);  // select and operate
    CanvasTool* placing = add("", 0);
    placing->placesKinds = true;
    placing->press = [](EditorContext&, const CanvasEvent& e) { PlaceLabComponent(e.x, e.y); };
    return tools;
}

EditorContext MakeLabEditor() {
    EditorContext e;
    e.editor = Editor::Lab;
    e.scene = &LabScene;
    e.gesture = &LabGesture;
    e.settings = &LabToolSettings;
    e.controls = &TheLabControls;
    e.undo = &LabUndoStack;
    e.tools = LabTools();
    e.pushUndoSnapshot = [] { PushLabUndoSnapshot(); };
    e.redraw = [] { TheLabPort.redrawLab(0); };
    return e;
}

}  // namespace

EditorContext& LabEditor() {
    static EditorContext editor = MakeLabEditor();
    return editor;
}

void OnLabCanvasLeftPressed(int x, int y, int keys) {
    LabArrowStart = {x, y};
    LabLeftButtonDown = 0;
    LabAnnotationEditing = 0;
    // Text still being typed becomes an annotation before the tool acts.
    CommitLabAnnotation();
    DispatchPress(LabEditor(), CanvasEvent{x, y, keys, 0});
}
