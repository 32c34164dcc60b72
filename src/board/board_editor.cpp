#include "board/board_editor.h"

#include "board/board_shell_port.h"
#include "board/board_tools.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "editing/item_drag.h"
#include "editing/shared_tools.h"
#include "labview/primitives.h"
#include "model/scene.h"
#include "model/undo.h"

EditorControls TheBoardControls;

namespace {

// What a press on a colour bar does with each tool, as the prompt box says over the bars.
const char kBrushHint[] =
    "颜料刷子用法： "
    "用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头、画笔画的线可更改其颜色。\r\n取消颜料刷子："
    " 在绘图区右击鼠标可切换到选择工具。";

// The board's context with what only the board has: its view and its way to the main window.
struct BoardEditorContext : EditorContext {
    BoardViewRecord view;
    BoardShellPortRecord shell;
};

// A row that shows its word's look when chosen: the canvas pointer, the page, the colour bar's
// pointer and the usage text, as choosing the tool by its word shows them.
CanvasTool Row(ToolId id, const std::string& word) {
    const BoardToolLook& look = BoardToolLookOf(word);
    CanvasTool t;
    t.id = id;
    t.word = ToolWord(id);
    t.pointer = look.canvasPointer;
    t.panelPage = look.page;
    t.colourBar = look.colourBar;
    t.colourBarPointer = look.colourBarPointer;
    t.prompt = [text = std::string(look.usage)](EditorContext&) { return text; };
    t.colourBarHint = kBrushHint;
    if (look.annotationEditing >= 0)
        t.chosen = [editing = look.annotationEditing](EditorContext& e) {
            e.gesture->annotationEditing = editing;
        };
    return t;
}

// A drawing tool keeps a colour picked from the bars for its next item, and says so over them.
void KeepsPickedColour(CanvasTool& t, const char* hint) {
    t.keepsToolOnColourPick = true;
    t.colourBarHint = hint;
}

// In the order the move and the release serve gestures: the wire in progress, the pen stroke,
// the select tool's grabs and pan, the arrow; then the tools whose gestures end with their press.
List<CanvasTool> BoardTools() {
    CanvasTool wire = Row(ToolId::Wire, ToolWord(ToolId::Wire));
    KeepsPickedColour(wire, "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。");
    wire.press = PressBoardWireTool;
    wire.move = MoveBoardWireInProgress;
    wire.cancel = [](EditorContext& e) {
        if (BoardGestureOf(e).wiringInProgress == 1) EndBoardWire();
    };

    CanvasTool pen = Row(ToolId::Pen, ToolWord(ToolId::Pen));
    KeepsPickedColour(pen, "当画笔按钮处于按下状态时，点击右下角彩条可画相应色彩的线。");
    pen.press = PressPenTool;
    pen.move = MovePenStroke;
    pen.release = ReleasePenStroke;

    CanvasTool select = Row(ToolId::Select, ToolWord(ToolId::Select));
    select.press = PressBoardSelectTool;
    select.move = MoveBoardSelectGesture;
    select.release = ReleaseBoardSelectGesture;
    select.doubleClick = DoubleClickBoardSelectTool;

    CanvasTool arrow = Row(ToolId::Arrow, ToolWord(ToolId::Arrow));
    KeepsPickedColour(arrow, "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。");
    arrow.chosen = [](EditorContext& e) {
        e.gesture->annotationEditing = 0;
        e.controls->drawArrowPreviews();
    };
    arrow.press = PressArrowTool;
    arrow.move = MoveArrowInProgress;
    arrow.release = ReleaseArrow;

    CanvasTool annotate = Row(ToolId::Annotate, ToolWord(ToolId::Annotate));
    KeepsPickedColour(annotate, "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。");
    annotate.press = PressAnnotationTool;
    annotate.rightPress = RightPressAnnotationTool;

    CanvasTool erase = Row(ToolId::Delete, ToolWord(ToolId::Delete));
    erase.press = PressBoardDeleteTool;
    erase.doubleClick = DoubleClickBoardDeleteTool;

    // The colour brush is chosen by the colour bars, which set the pointers themselves.
    CanvasTool colour;
    colour.id = ToolId::Colour;
    colour.word = ToolWord(ToolId::Colour);
    colour.pointer = PointerBrush;
    colour.panelPage = -1;
    colour.colourBar.clear();
    colour.colourBarHint = kBrushHint;
    colour.press = PressColourTool;

    CanvasTool placing = Row(ToolId::Place, "");
    placing.prompt = [](EditorContext&) { return std::string(kBoardPlacingUsage); };
    placing.press = PressBoardPlaceTool;

    return {wire, pen, select, arrow, annotate, erase, colour, placing};
}

BoardEditorContext MakeBoardEditor() {
    BoardEditorContext e;
    e.editor = Editor::Board;
    e.scene = &BoardScene;
    e.gesture = &BoardGesture;
    e.settings = &BoardToolSettings;
    e.controls = &TheBoardControls;
    e.undo = &BoardUndoStack;
    e.kindSerials = &BoardKindSerials;
    e.selectedComponent = &BoardSelectedComponent;
    e.tools = BoardTools();
    e.takeSnapshot = TakeBoardUndoSnapshot;
    e.clearForUndo = ClearBoard;
    e.restoreSnapshot = RestoreBoardSnapshot;
    e.redraw = RedrawBoard;
    // Saved half-made, a wire's start would stand in the file's junctions naming a wire the file
    // does not hold.
    e.finishInput = [](EditorContext& ed) {
        CommitTypedText(ed);
        if (BoardGestureOf(ed).wiringInProgress == 1) EndBoardWire();
    };
    e.canvasName = board_controls::kFrontCanvas;
    e.canvasSize = [] {
        const BoardViewRecord& view = BoardView();
        const platform::Canvas& c = view.frontCanvas ? *view.frontCanvas : BoardBackCanvasRef();
        return Point{c.Width(), c.Height()};
    };
    // Stored items lie from the grid's origin; while the drawing is dragged they are shown
    // shifted by the pan.
    e.origin = [] {
        const GridGeometry g = BoardGridNow();
        return Point{g.left + BoardGesture.panOffset.x, g.top + BoardGesture.panOffset.y};
    };
    e.drawOverPicture = [](const List<Point>& points, int width, int32_t colour) {
        platform::Canvas& back = BoardBackCanvasRef();
        const GridGeometry g = BoardGridNow();
        DrawPolyline(back, points, width, colour, g.left, g.top);
        if (platform::Canvas* front = BoardView().frontCanvas; front && front != &back) front->Show(back);
    };
    e.colourWireAt = ColourBoardWireAt;
    e.setColourBarPointer = [](const std::string& bar, int pointer) {
        TheBoardControls.setPointer(BoardColourBarName(bar), pointer);
    };
    e.uncheckToolButtons = [] {
        TheBoardControls.setRadioChecked(board_controls::kSelectRadio, 0);
        TheBoardControls.setRadioChecked(board_controls::kDeleteRadio, 0);
        TheBoardControls.setRadioChecked(board_controls::kWireRadio, 0);
        for (int k = 1; k <= BoardView().pressedButtons.Count(); ++k)
            TheBoardControls.setToolButtonChecked(k, 0);
    };
    e.canvasControl = [] { return BoardControl(board_controls::kFrontCanvas); };
    e.annotationBox = [] { return BoardControl(board_controls::kAnnotationBox); };
    return e;
}

}  // namespace

EditorContext& BoardEditor() {
    static BoardEditorContext editor = MakeBoardEditor();
    return editor;
}

BoardGestureState& BoardGestureOf(EditorContext& editor) {
    return static_cast<BoardGestureState&>(*editor.gesture);
}

BoardViewRecord& BoardViewOf(EditorContext& editor) {
    return static_cast<BoardEditorContext&>(editor).view;
}

BoardViewRecord& BoardView() {
    return BoardViewOf(BoardEditor());
}

BoardShellPortRecord& BoardShellPortOf(EditorContext& editor) {
    return static_cast<BoardEditorContext&>(editor).shell;
}

std::string BoardColourBarName(const std::string& bar) {
    return "手绘" + bar + (bar == "画笔" ? "彩条框小" : "彩条框");
}

platform::Control* BoardControl(const std::string& name) {
    platform::Window* w = platform::FindWindow(board_controls::kWindow);
    return w ? w->Find(name) : nullptr;
}
