// The board canvas's left press: the steps every press shares, then the select tool's grab.
#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_view.h"
#include "editing/item_drag.h"
#include "editing/shared_tools.h"
#include "junctions/board_geometry.h"
#include "model/editor_port.h"
#include "model/scene.h"

void OnBoardCanvasLeftPressed(int x, int y, int keys) {
    PressCanvas(BoardEditor(), x, y, keys);
}

void PressBoardSelectTool(EditorContext& editor, const CanvasEvent& e) {
    BoardGestureState& g = BoardGestureOf(editor);
    g.leftButtonDown = 1;
    // A grab whose release never reached the canvas is still recorded; the next release clears
    // it, and until then a press grabs nothing new.
    if (g.dragDrawingIndex > 0 || g.dragArrowIndex > 0 || g.dragAnnotationIndex > 0 || g.dragComponent > 0)
        return;
    const GridGeometry grid = BoardGridNow();
    const Point origin{grid.left, grid.top};
    const Scene& scene = *editor.scene;
    const auto annotationAt = [&](int x, int y) { return BoardAnnotationAt(scene.annotations, grid, x, y); };
    // Pen drawings, arrows and annotations lie over the symbols, so they are grabbed first.
    if (GrabDrawnItem(editor, e.x, e.y, annotationAt, origin)) return;
    g.dragComponent = BoardComponentAt(scene.components, grid, e.x, e.y);
    if (g.dragComponent <= 0) return;
    const Component& c = scene.components[g.dragComponent];
    *editor.selectedComponent = g.dragComponent;
    // A component's drag is measured in canvas pixels from its block's top-left corner, so the
    // release can snap the block to the cell nearest to where it was dropped.
    g.dragOrigin = {grid.left + kGridCell * c.x, grid.top + kGridCell * c.y};
    g.dragPosition = g.dragOrigin;
    TheLabPort.showComponentProperties(Editor::Board, g.dragComponent);
}
