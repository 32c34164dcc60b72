#include "junctions/grid_editor.h"

#include "drawing/primitives.h"
#include "editing/shared_tools.h"
#include "junctions/board_geometry.h"

GridGestureState& GridGestureOf(EditorContext& editor) {
    return static_cast<GridGestureState&>(*editor.gesture);
}

const GridRules& GridRulesOf(EditorContext& editor) {
    return static_cast<GridEditorContext&>(editor).parts.rules;
}

GridDragPicture& GridDragPictureOf(EditorContext& editor) {
    return static_cast<GridEditorContext&>(editor).dragPicture;
}

GridBackground& GridBackgroundOf(EditorContext& editor) {
    return static_cast<GridEditorContext&>(editor).background;
}

ConnectionLists GridListsOf(EditorContext& editor) {
    Scene& s = *editor.scene;
    return {s.components, s.wires, s.junctions, *static_cast<GridEditorContext&>(editor).parts.wireSerial};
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
    static_cast<GridEditorContext&>(editor).lastDrawing.Forget();
    *editor.settings = ToolSettings{};
}

void EmptyGridScene(EditorContext& editor) {
    *editor.selectedComponent = 0;
    *static_cast<GridEditorContext&>(editor).parts.wireSerial = 0;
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

void SetUpGridEditor(GridEditorContext& e, GridEditorParts parts) {
    e.parts = std::move(parts.parts);
    e.tools = GridTools(parts.tools);
    e.redraw = [&e] { RedrawGridWindow(e); };
    e.finishInput = FinishGridInput;
    const GridSceneLooks looks = e.parts.looks;
    e.canvasSize = [looks] {
        const platform::Canvas* front = looks.frontCanvas();
        const platform::Canvas& c = front ? *front : looks.backCanvas();
        return Point{c.Width(), c.Height()};
    };
    // Stored items lie from the grid's origin; while the drawing is dragged they are shown
    // shifted by the pan.
    e.origin = [&e] {
        const GridGeometry g = e.parts.rules.grid();
        return Point{g.left + e.gridGesture.panOffset.x, g.top + e.gridGesture.panOffset.y};
    };
    // A freehand stroke grows over the picture of the last redraw, which is then shown again.
    e.drawOverPicture = [looks, &e](const List<Point>& points, int width, int32_t colour) {
        platform::Canvas& back = looks.backCanvas();
        const GridGeometry g = e.parts.rules.grid();
        back.SetPenType(platform::PenSolid);
        DrawDraftLineEnd(back, points, width, colour, g.left, g.top);
        if (platform::Canvas* front = looks.frontCanvas(); front && front != &back) front->Show(back);
    };
    e.colourWireAt = ColourGridWireAt;
    e.canvasControl = [control = parts.control, name = e.canvasName] { return control(name); };
    e.annotationBox = [control = parts.control, name = parts.annotationBoxName] { return control(name); };
}
