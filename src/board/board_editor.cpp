#include "board/board_editor.h"

#include "board/board_shell_port.h"
#include "board/board_sources.h"
#include "board/board_tools.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "drawing/primitives.h"
#include "editing/item_drag.h"
#include "editing/shared_tools.h"
#include "junctions/board_geometry.h"
#include "junctions/component_attachment.h"
#include "junctions/grid_editor.h"
#include "junctions/wire_joining.h"
#include "model/scene.h"
#include "model/undo.h"

EditorControls TheBoardControls;

namespace {

// What a press on a colour bar does with a tool that gives way to the colour brush.
const char kBrushHint[] =
    "颜料刷子用法： "
    "用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头、画笔画的线可更改其颜色。\r\n取消颜料刷子："
    " 在绘图区右击鼠标可切换到选择工具。";

// The board's context with what only the board has: its view and its way to the main window.
struct BoardEditorContext : GridEditorContext {
    BoardEditorContext();
    BoardViewRecord view;
    BoardShellPortRecord shell;
};

// Whether a code shows a post on a side where the old code showed none: a rheostat's end post
// that a double click brought back, which must join what lies at its node.
bool ShowsAnotherPost(int before, int after) {
    for (Side side : kSides)
        if (*GlyphSuffix(before, side) == '\0' && *GlyphSuffix(after, side) != '\0') return true;
    return false;
}

// A double click operates a switch by the half of the block it lands on (the middle lines count
// to the left and the upper halves), and hides or shows a rheostat's free end post.
bool OperateBoardPart(EditorContext& editor, int index, int dx, int dy) {
    Component& c = editor.scene->components[index];
    const int before = c.glyph;
    const int after =
        GlyphAfterDoubleClick(before, dx > kGridCell, dy > kGridCell, BoardRheostatFreeEnd(index));
    if (after == 0) return false;
    c.glyph = after;
    c.setting = StateOfGlyph(after);
    if (ShowsAnotherPost(before, after)) {
        ConnectionLists lists = GridListsOf(editor);
        AttachBoardComponent(lists, index);
    }
    return true;
}

// The property panel shows nothing once its component is gone.
void EmptyBoardPropertyPanel(EditorContext&) {
    for (const char* name :
         {board_controls::kComponentHelp, board_controls::kNameBox, board_controls::kKindBox})
        if (platform::Control* c = BoardControl(name)) c->SetText("");
}

GridRules BoardRules() {
    return {
        .grid = BoardGridNow,
        // Every symbol covers a block of 2 x 2 cells.
        .footprint =
            [](const Component&) {
                return Point{2, 2};
            },
        .dropBlock =
            [](const Component&) {
                return Point{2 * kGridCell, 2 * kGridCell};
            },
        .terminalAt = BoardTerminalAtPoint,
        // The delete tool takes the wire through the grid node under the press.
        .wireToDelete =
            [](const Scene& scene, const GridGeometry& grid, int x, int y) {
                Point node;
                if (BoardGridNodeAt(grid, x, y, node) == 0) return 0;
                return FindBoardWireAtPoint(scene.wires, node).index;
            },
        .attach = AttachBoardComponent,
        .detach = DetachBoardComponent,
        // A rheostat shows both its end posts again while it is dragged.
        .glyphAtDragStart = GlyphAtDragStart,
        .glyphAfterMove = GlyphAfterMove,
        .pressOperates = {},
        .doubleClickOperates = OperateBoardPart,
        .freeSlot = FreeBoardSourceSlot,
        .emptyPropertyPanel = EmptyBoardPropertyPanel,
        .afterChange = [](EditorContext& e) { e.redraw(); },
        .noEndOnStart = false,
        .resetTool = [](EditorContext&) { ResetBoardTool(); },
    };
}

void SetUpBoardEditor(BoardEditorContext& e) {
    // The shared context's own fields, named once here; the grid editor makes the rest.
    e.editor = Editor::Board;
    e.scene = &BoardScene;
    e.controls = &TheBoardControls;
    e.undo = &BoardUndoStack;
    e.kindSerials = &BoardKindSerials;
    e.selectedComponent = &BoardSelectedComponent;
    e.takeSnapshot = TakeBoardUndoSnapshot;
    e.clearForUndo = ClearBoard;
    e.restoreSnapshot = RestoreBoardSnapshot;
    e.takeBackStep = TakeBackBoardStep;
    e.canvasName = board_controls::kFrontCanvas;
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
    SetUpGridEditor(
        e, {.parts = {.rules = BoardRules(), .looks = BoardSceneLooks(), .wireSerial = &BoardWireSerial},
            .tools = {.selectUsage = kBoardSelectUsage,
                      .wireUsage = kBoardWireUsage,
                      .deleteUsage = kBoardDeleteUsage,
                      .placingUsage = kBoardPlacingUsage,
                      .brushHint = kBrushHint,
                      .eraserPointer = PointerEraser,
                      .place = PressBoardPlaceTool,
                      .ownTools = {}},
            .annotationBoxName = board_controls::kAnnotationBox,
            .control = BoardControl});
}

BoardEditorContext::BoardEditorContext() {
    SetUpBoardEditor(*this);
}

}  // namespace

EditorContext& BoardEditor() {
    static BoardEditorContext editor;
    return editor;
}

void ResetBoardEditorState() {
    ResetGridEditorState(BoardEditor());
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
