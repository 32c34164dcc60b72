#include "junctions/grid_editor.h"

#include "editing/shared_tools.h"
#include "junctions/board_geometry.h"

GridGestureState& GridGestureOf(EditorContext& editor) {
    return static_cast<GridGestureState&>(*editor.gesture);
}

const GridRules& GridRulesOf(EditorContext& editor) {
    return static_cast<GridEditorContext&>(editor).rules;
}

GridDragPicture& GridDragPictureOf(EditorContext& editor) {
    return static_cast<GridEditorContext&>(editor).dragPicture;
}

GridBackground& GridBackgroundOf(EditorContext& editor) {
    return static_cast<GridEditorContext&>(editor).background;
}

ConnectionLists GridListsOf(EditorContext& editor) {
    Scene& s = *editor.scene;
    return {s.components, s.wires, s.junctions, *static_cast<GridEditorContext&>(editor).wireSerial};
}

int GridPartAt(EditorContext& editor, int x, int y) {
    const GridRules& rules = GridRulesOf(editor);
    return ComponentAtPixel(editor.scene->components, rules.grid(), x, y,
                            [&rules](const Component& part) { return rules.footprint(part); });
}

void ResetGridEditorState(EditorContext& editor) {
    GridGestureOf(editor) = GridGestureState{};
    GridDragPictureOf(editor).Release();
    GridBackgroundOf(editor).Release();
    *editor.settings = ToolSettings{};
}

void EmptyGridScene(EditorContext& editor) {
    *editor.selectedComponent = 0;
    *static_cast<GridEditorContext&>(editor).wireSerial = 0;
    editor.kindSerials->Fill(0);
    *editor.scene = Scene{};
    RestGridGesture(editor);
}

void RestGridGesture(EditorContext& editor) {
    GridGestureState& g = GridGestureOf(editor);
    g.lastDrawingIndex = 0;
    g.wireDraft.path.Clear();
    g.wiringInProgress = 0;
    g.leftButtonDown = 0;
    g.componentMoved = 0;
    g.panning = 0;
    g.dragDetached = 0;
}

void FinishGridInput(EditorContext& editor) {
    CommitTypedText(editor);
    EndGridWire(editor);
}

void EndGridChange(EditorContext& editor) {
    GridRulesOf(editor).afterChange(editor);
    editor.PushUndoSnapshot();
}

void ChooseGridTool(EditorContext& editor, ToolId id, const std::string& kind) {
    // As at a press, the last refusal at a scene limit was read; one of the typed text kept now
    // stays in the prompt over the tool's.
    editor.gesture->refusedAt = SceneLimit::None;
    CommitAnnotation(editor);
    // Left drawing, a wire's start would stand in the junctions naming a wire that no snapshot
    // holds, and an undo would bring that junction back with its other entry alone.
    if (id != ToolId::Wire) EndGridWire(editor);
    // Typing goes on with the annotation tool and survives a turn to the pen; any other tool ends it.
    if (id != ToolId::Pen) editor.gesture->annotationEditing = id == ToolId::Annotate ? 1 : 0;
    ChooseTool(editor, id, kind);
}

void ChooseGridToolEntry(EditorContext& editor, const std::string& entry) {
    ToolSettings chosen;
    SetToolWord(chosen, entry);
    ChooseGridTool(editor, chosen.tool, chosen.placeKind);
}

void ReleaseGridCanvas(EditorContext& editor, const CanvasEvent& event) {
    GridGestureState& g = GridGestureOf(editor);
    g.leftButtonDown = 0;
    DispatchGesture(editor, &CanvasTool::release, event);
    g.grabbedComponent = 0;
    g.dragAnnotationIndex = 0;
    g.dragArrowIndex = 0;
    g.dragDrawingIndex = 0;
}

void DoubleClickGridCanvas(EditorContext& editor, const CanvasEvent& event) {
    DispatchGesture(editor, &CanvasTool::doubleClick, event);
}

bool RightPressGridCanvas(EditorContext& editor, const CanvasEvent& event) {
    return DispatchGesture(editor, &CanvasTool::rightPress, event);
}
