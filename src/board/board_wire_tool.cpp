// The wire tool's press: starting, bending and ending a wire on the grid. A wire connects only
// where a press was made: on a component terminal or on a wire, which is cut there when the
// press lands inside it.
#include <cstdlib>
#include <string>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_view.h"
#include "junctions/board_geometry.h"
#include "junctions/junction_records.h"
#include "junctions/wire_joining.h"
#include "model/editor_port.h"
#include "model/scene.h"

namespace {

// A wire runs only across and down: a pressed node off both lines through the anchor moves
// onto the nearer one; at equal distances the wire goes across.
Point Straightened(Point node, Point anchor) {
    if (node.x == anchor.x || node.y == anchor.y) return node;
    const long long dx = std::llabs(static_cast<long long>(node.x) - anchor.x);
    const long long dy = std::llabs(static_cast<long long>(node.y) - anchor.y);
    if (dx >= dy)
        node.y = anchor.y;
    else
        node.x = anchor.x;
    return node;
}

}  // namespace

void PressBoardWireTool(EditorContext& editor, const CanvasEvent& e) {
    BoardGestureState& g = BoardGestureOf(editor);
    Scene& scene = *editor.scene;
    editor.controls->setPanelPage(0);
    // A wire has nothing to connect to before the first component stands.
    if (scene.components.IsEmpty()) return;
    const GridGeometry grid = BoardGridNow();
    Point node;
    if (BoardGridNodeAt(grid, e.x, e.y, node) == 0) return;
    if (!g.wireDraft.path.IsEmpty()) node = Straightened(node, g.wireLastPoint);
    if (g.wiringInProgress == 1 && node == g.wireLastPoint) return;

    // What lies at the node: a wire, else a terminal. Where both meet the wire is joined; the
    // terminal's own junction is the component's business.
    const WireAtPoint hit = FindBoardWireAtPoint(scene.wires, node);
    const std::string terminal =
        hit.index == 0 ? BoardTerminalAtPoint(scene.components, node) : std::string();
    const bool connects = hit.index > 0 || !terminal.empty();
    ConnectionLists lists = BoardConnectionLists();
    Wire& draft = g.wireDraft;

    if (g.wiringInProgress == 0) {
        if (!connects) {
            // Nothing to begin at: a press inside a component's block selects it instead.
            if (const int c = BoardComponentAt(scene.components, grid, e.x, e.y); c != 0) {
                *editor.selectedComponent = c;
                ResetBoardTool();
                TheLabPort.showComponentProperties(Editor::Board, c);
                return;
            }
        } else {
            g.wiringInProgress = 1;
            draft.path.Clear();
            // The number is taken now and never given back, even if the wire is dropped.
            draft.number = ++lists.wireSerial;
            draft.colour = editor.settings->colour;
            draft.path.Append(node);
            if (hit.index > 0)
                JoinBoardWireAt(lists, JoiningEnd{draft.number, 0, {}}, hit, node);
            else
                AddToJunction(scene.junctions, node, JunctionEntries{draft.number, 0, 0, 0, terminal, {}});
        }
    } else {
        draft.path.Append(node);
        if (connects) {
            g.wiringInProgress = 0;
            if (hit.index > 0)
                JoinBoardWireAt(lists, JoiningEnd{0, draft.number, {}}, hit, node);
            else
                AddToJunction(scene.junctions, node, JunctionEntries{0, 0, draft.number, 0, terminal, {}});
            Wire finished;
            finished.number = draft.number;
            finished.path = draft.path;
            finished.colour = draft.colour;
            scene.wires.Append(finished);
            draft.path.Clear();
            editor.PushUndoSnapshot();
        }
    }
    g.wireLastPoint = node;
    editor.redraw();
}
