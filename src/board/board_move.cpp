// The mouse moving over the board canvas: the prompt's usage text, then the gesture in progress.
#include <cstdint>
#include <cstdlib>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_window_controls.h"
#include "editing/item_drag.h"
#include "editing/shared_tools.h"
#include "junctions/component_attachment.h"
#include "junctions/glyph_table.h"
#include "model/scene.h"

namespace {

// The text the prompt box must show while the pointer crosses the canvas with the tool; nullptr
// leaves whatever another hint of the window wrote there (the select tool's text too, which
// choosing the tool writes).
const char* UsageWhileMoving(ToolId tool) {
    switch (tool) {
        case ToolId::Wire:
            return kBoardWireUsage;
        case ToolId::Delete:
            return kBoardDeleteUsage;
        case ToolId::Annotate:
        case ToolId::Arrow:
        case ToolId::Pen:
            return "";
        case ToolId::Select:
        case ToolId::Colour:
        case ToolId::Eyedropper:
        case ToolId::TestPen:
        case ToolId::Place:
            return nullptr;
    }
    return nullptr;
}

// Puts the tool's usage text back when the box shows something else; the box is read first, so
// a pointer moving over the canvas does not rewrite it on every event.
void KeepUsageText(EditorContext& editor) {
    const char* usage = UsageWhileMoving(editor.settings->tool);
    platform::Control* box = BoardControl(board_controls::kPromptBox);
    if (!usage || !box || box->Text() == usage) return;
    editor.controls->setPrompt(usage);
}

// The canvas pixel of the top-left corner of a component's block, wide: a component read from
// a file may lie anywhere.
int64_t BlockPixel(int origin, int cell) {
    return int64_t{origin} + int64_t{kGridCell} * cell;
}

int Narrow(int64_t v) {
    return static_cast<int>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
}

// The grabbed component follows the pointer as a picture; its cell changes at the release. The
// first move takes it out of its junctions and shows a rheostat's hidden end post again.
void DragBoardComponent(EditorContext& editor, BoardGestureState& g, int dx, int dy) {
    g.componentMoved = 1;
    if (!BoardComponents.IsValidIndex(g.dragComponent)) return;
    if (g.dragDetached == 0) {
        ConnectionLists lists = BoardConnectionLists();
        DetachBoardComponent(lists, g.dragComponent);
        Component& c = BoardComponents[g.dragComponent];
        c.glyph = GlyphAtDragStart(c.glyph);
        g.dragDetached = 1;
    }
    const Component& c = BoardComponents[g.dragComponent];
    const GridGeometry grid = BoardGridNow();
    g.dragPosition = {Narrow(BlockPixel(grid.left, c.x) + dx), Narrow(BlockPixel(grid.top, c.y) + dy)};
    editor.redraw();
}

}  // namespace

void OnBoardCanvasMouseMoved(int x, int y, int keys) {
    EditorContext& editor = BoardEditor();
    KeepUsageText(editor);
    DispatchGesture(editor, &CanvasTool::move, CanvasEvent{x, y, keys, 0});
}

bool MoveBoardWireInProgress(EditorContext& editor, const CanvasEvent& e) {
    BoardGestureState& g = BoardGestureOf(editor);
    if (g.wiringInProgress != 1) return false;
    editor.redraw();
    const GridGeometry grid = BoardGridNow();
    const int64_t anchorX = BlockPixel(grid.left, g.wireLastPoint.x);
    const int64_t anchorY = BlockPixel(grid.top, g.wireLastPoint.y);
    int64_t endX = e.x, endY = e.y;
    // The band runs along the row or the column of its anchor, the longer way; a tie goes
    // horizontal, as the next press straightens the wire.
    if (!g.wireDraft.path.IsEmpty() && endX != anchorX && endY != anchorY) {
        if (std::llabs(endX - anchorX) >= std::llabs(endY - anchorY))
            endY = anchorY;
        else
            endX = anchorX;
    }
    // On the front canvas only: the next copy of the back canvas wipes it.
    platform::Canvas* front = BoardView().frontCanvas;
    if (!front) return true;
    front->SetPen(platform::PenSolid, 2, g.wireDraft.colour);
    front->Line(Narrow(anchorX), Narrow(anchorY), Narrow(endX), Narrow(endY));
    return true;
}

bool MoveBoardSelectGesture(EditorContext& editor, const CanvasEvent& e) {
    BoardGestureState& g = BoardGestureOf(editor);
    if (!editor.ToolIs(ToolId::Select) || g.leftButtonDown != 1) return false;
    // A pen drawing, an arrow or an annotation: moved by the tools every editor shares.
    if (MoveDrawnItem(editor, e.x, e.y)) return true;
    const int dx = e.x - g.arrowStart.x, dy = e.y - g.arrowStart.y;
    if (g.dragComponent > 0) {
        DragBoardComponent(editor, g, dx, dy);
        return true;
    }
    // A press on no item drags the whole drawing; the release moves it by whole cells.
    g.panning = 1;
    g.panOffset = {dx, dy};
    editor.redraw();
    return true;
}

void AppendBoardArrow(int x, int y) {
    AppendArrow(BoardEditor(), x, y);
}
