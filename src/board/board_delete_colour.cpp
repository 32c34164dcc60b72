// The delete tool's press, the colouring of wires, and whether the board holds anything.
#include "board/board_editor.h"
#include "board/board_sources.h"
#include "board/board_tools.h"
#include "board/board_view.h"
#include "board/board_window_controls.h"
#include "editing/shared_tools.h"
#include "junctions/board_geometry.h"
#include "junctions/component_attachment.h"
#include "junctions/junction_records.h"
#include "junctions/wire_joining.h"
#include "model/board_kinds.h"
#include "model/scene.h"

namespace {

// The wire through the grid node under (x, y): the first in list order; 0 for none, also when
// no node lies near the pixel.
int BoardWireUnder(const Scene& scene, const GridGeometry& grid, int x, int y) {
    Point node;
    if (BoardGridNodeAt(grid, x, y, node) == 0) return 0;
    return FindBoardWireAtPoint(scene.wires, node).index;
}

// The property panel shows nothing once its component is gone.
void EmptyPropertyPanel() {
    for (const char* name :
         {board_controls::kComponentHelp, board_controls::kNameBox, board_controls::kKindBox})
        if (platform::Control* c = BoardControl(name)) c->SetText("");
}

void RemoveComponent(EditorContext& editor, int index) {
    List<Component>& components = editor.scene->components;
    ConnectionLists lists = BoardConnectionLists();
    DetachBoardComponent(lists, index);
    FreeBoardSourceSlot(editor, components[index]);
    components.RemoveAt(index);
    int& selected = *editor.selectedComponent;
    if (selected == index) {
        selected = 0;
        EmptyPropertyPanel();
    } else if (selected > index) {
        --selected;
    }
}

// The end of every deletion: an emptied board starts its history afresh from the empty board;
// any other state is one step.
void EndDeletion(EditorContext& editor) {
    editor.redraw();
    if (IsBoardEmpty() == 1)
        editor.RestartHistory();
    else
        editor.PushUndoSnapshot();
}

}  // namespace

void PressBoardDeleteTool(EditorContext& editor, const CanvasEvent& e) {
    GestureState& g = *editor.gesture;
    Scene& scene = *editor.scene;
    const GridGeometry grid = BoardGridNow();
    const Point origin{grid.left, grid.top};
    g.deleteHit = 0;
    editor.controls->setPanelPage(0);

    // One item goes, looked for from the drawn items over the symbols down to the symbols.
    int drawing = 0, stroke = 0;
    if (FindPenStrokeAt(e.x, e.y, scene.penDrawings, drawing, stroke, origin.x, origin.y) == 1) {
        RemovePenStroke(editor, drawing, stroke);
        g.deleteHit = 1;
        editor.redraw();
        // The stack never stays empty after a stroke went: the board's state is its one step.
        if (IsBoardEmpty() == 1) editor.undo->Clear();
        editor.PushUndoSnapshot();
        return;
    }
    if (const int a = FindArrowAt(scene.arrows, e.x, e.y, origin.x, origin.y); a > 0) {
        g.deleteHit = 1;
        scene.arrows.RemoveAt(a);
    } else if (const int n = BoardAnnotationAt(scene.annotations, grid, e.x, e.y); n > 0) {
        g.deleteHit = 1;
        scene.annotations.RemoveAt(n);
    } else if (const int w = BoardWireUnder(scene, grid, e.x, e.y); w > 0) {
        g.deleteHit = 1;
        UpdateJunctions(scene.junctions, WireRemoved(scene.wires[w].number));
        scene.wires.RemoveAt(w);
    } else if (const int c = BoardComponentAt(scene.components, grid, e.x, e.y); c > 0) {
        g.deleteHit = 1;
        RemoveComponent(editor, c);
    } else {
        return;
    }
    EndDeletion(editor);
}

int ColourBoardWireAt(EditorContext& editor, int x, int y) {
    Scene& scene = *editor.scene;
    const int w = BoardWireUnder(scene, BoardGridNow(), x, y);
    if (w == 0) return 0;
    scene.wires[w].colour = editor.settings->colour;
    editor.redraw();
    return 1;
}

int IsBoardEmpty() {
    // Pen drawings count too: an emptied history would let the next undo wipe them for good.
    const Scene& s = BoardScene;
    return s.components.IsEmpty() && s.wires.IsEmpty() && s.junctions.IsEmpty() && s.annotations.IsEmpty() &&
                   s.arrows.IsEmpty() && s.penDrawings.IsEmpty()
               ? 1
               : 0;
}
