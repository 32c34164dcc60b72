// The wire tool of the grid editors: a wire laid press by press along the grid, from a terminal
// or a wire to a terminal or a wire. A wire connects only where a press was made: on a terminal,
// or on a wire, which is cut there when the press lands inside it. And the ways a wire being
// drawn ends without reaching one.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "editing/scene_room.h"
#include "junctions/board_geometry.h"
#include "junctions/grid_editor.h"
#include "junctions/junction_records.h"
#include "junctions/wire_joining.h"
#include "model/editor_port.h"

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

int Narrow(int64_t v) {
    return static_cast<int>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
}

// The limit a press of the wire tool would take the scene beyond, None when it has room: the
// draft (`pending`, which is not in the scene yet) and what the press joins at its node, at most
// `most`. Near a limit the join is made on a copy of the scene, to see what it adds (a wire cut
// in two, or only a junction's entry). A press stops the wire part-way, so it is counted before
// anything changes.
SceneLimit WirePressPasses(EditorContext& editor, const SceneUsage& most,
                           const std::function<void(ConnectionLists&)>& join, const SceneUsage& pending) {
    const Scene& scene = *editor.scene;
    const SceneLimit bound = LimitPassed(UsageOf(scene, editor.editor) + pending + most);
    if (bound == SceneLimit::None) return bound;
    Scene trial = scene;
    int wireSerial = *static_cast<GridEditorContext&>(editor).parts.wireSerial;
    ConnectionLists lists{trial.components, trial.wires, trial.junctions, wireSerial};
    join(lists);
    return LimitPassed(UsageOf(trial, editor.editor) + pending);
}

// Whether the draft, once bent, would end on a terminal of the junction where it started.
bool EndsWhereItStarted(const Scene& scene, const Wire& draft, const std::string& terminal) {
    if (draft.path.Count() < 2) return false;
    for (const Junction& j : scene.junctions)
        if (j.names.Contains(terminal) && j.startWires.Contains(draft.number)) return true;
    return false;
}

}  // namespace

void PressGridWireTool(EditorContext& editor, const CanvasEvent& e) {
    GridGestureState& g = GridGestureOf(editor);
    const GridRules& rules = GridRulesOf(editor);
    Scene& scene = *editor.scene;
    // A press that redraws takes the band away (it shows again from the next move, from where the
    // press leaves the anchor); one that changes nothing leaves the picture, band and all, as it is.
    auto redrawWithoutBand = [&] {
        g.wireBandShown = 0;
        editor.redraw();
    };
    editor.controls->setPanelPage(0);
    // A wire has nothing to connect to before the first part stands.
    if (scene.components.IsEmpty()) return;
    const GridGeometry grid = rules.grid();
    Point node;
    if (BoardGridNodeAt(grid, e.x, e.y, node) == 0) return;
    if (!g.wireDraft.path.IsEmpty()) node = Straightened(node, g.wireAnchor);
    if (g.wiringInProgress == 1 && node == g.wireAnchor) return;

    // What lies at the node: a wire, else a terminal. Where both meet the wire is joined; the
    // terminal's own junction is the part's business.
    const WireAtPoint hit = FindBoardWireAtPoint(scene.wires, node);
    const std::string terminal = hit.index == 0 ? rules.terminalAt(scene.components, node) : std::string();
    const bool connects = hit.index > 0 || !terminal.empty();
    ConnectionLists lists = GridListsOf(editor);
    Wire& draft = g.wireDraft;
    // What the press joins at the node, the draft's end given: the wire there, cut where the node
    // lies inside it, or the terminal's junction.
    auto connect = [&](ConnectionLists& l, const JoiningEnd& end) {
        if (hit.index > 0)
            JoinBoardWireAt(l, end, hit, node);
        else
            AddToJunction(l.junctions, node, JunctionEntries{end.startWire, 0, end.endWire, 0, terminal, {}});
    };
    // The draft is counted with the scene before it is laid: its next point (the first makes it a
    // wire) and what the press joins must fit, or the press is refused.
    const bool starts = g.wiringInProgress == 0;
    if (!starts || connects) {
        Wire next;
        if (!starts) next.path = draft.path;
        next.path.Append(node);
        const SceneUsage pending = UsageOf(next, editor.editor);
        const JoiningEnd end =
            starts ? JoiningEnd{lists.wireSerial + 1, 0, {}} : JoiningEnd{0, draft.number, {}};
        const SceneLimit limit = WirePressPasses(
            editor, connects ? kMostJoiningAdds : SceneUsage{},
            [&](ConnectionLists& l) {
                if (connects) connect(l, end);
            },
            pending);
        if (limit != SceneLimit::None) {
            RefuseAtLimit(editor, limit);
            return;
        }
    }

    if (g.wiringInProgress == 0) {
        if (!connects) {
            // Nothing to begin at: a press inside a part's block selects it instead.
            if (const int c = GridPartAt(editor, e.x, e.y); c != 0) {
                *editor.selectedComponent = c;
                rules.resetTool(editor);
                TheLabPort.showComponentProperties(editor.editor, c);
                return;
            }
        } else {
            g.wiringInProgress = 1;
            draft.path.Clear();
            // The number is taken now and never given back, even if the wire is dropped.
            draft.number = ++lists.wireSerial;
            draft.colour = editor.settings->colour;
            draft.path.Append(node);
            connect(lists, JoiningEnd{draft.number, 0, {}});
        }
    } else if (connects) {
        // The press is refused, and the wire goes on from where it was.
        if (hit.index == 0 && rules.noEndOnStart && EndsWhereItStarted(scene, draft, terminal)) {
            redrawWithoutBand();
            return;
        }
        draft.path.Append(node);
        g.wiringInProgress = 0;
        connect(lists, JoiningEnd{0, draft.number, {}});
        scene.wires.Append(draft);
        draft.path.Clear();
        g.wireAnchor = node;
        g.wireBandShown = 0;
        EndGridChange(editor);
        return;
    } else {
        draft.path.Append(node);
    }
    g.wireAnchor = node;
    redrawWithoutBand();
}

bool MoveGridWireInProgress(EditorContext& editor, const CanvasEvent& e) {
    GridGestureState& g = GridGestureOf(editor);
    if (g.wiringInProgress != 1) return false;
    const GridGeometry grid = GridRulesOf(editor).grid();
    const int64_t anchorX = int64_t{grid.left} + int64_t{kGridCell} * g.wireAnchor.x;
    const int64_t anchorY = int64_t{grid.top} + int64_t{kGridCell} * g.wireAnchor.y;
    int64_t endX = e.x, endY = e.y;
    // The band runs along the row or the column of its anchor, the longer way; a tie goes
    // across, as the next press straightens the wire.
    if (!g.wireDraft.path.IsEmpty() && endX != anchorX && endY != anchorY) {
        if (std::llabs(endX - anchorX) >= std::llabs(endY - anchorY))
            endY = anchorY;
        else
            endX = anchorX;
    }
    // The drawing puts the band over the picture it shows, on the visible canvas only.
    g.wireBandShown = 1;
    g.wireBandEnd = {Narrow(endX), Narrow(endY)};
    editor.redraw();
    return true;
}

void EndGridWire(EditorContext& editor) {
    GridGestureState& g = GridGestureOf(editor);
    // Without a wire in progress the draft's number belongs to a finished wire, whose junctions
    // must stay.
    if (g.wiringInProgress != 1) return;
    g.wiringInProgress = 0;
    g.wireBandShown = 0;
    g.leftButtonDown = 0;
    if (g.wireDraft.path.Count() < 2) {
        // A wire of its start point alone is no wire: its number leaves the junction there; a
        // wire cut at that start stays cut.
        UpdateJunctions(editor.scene->junctions, StartRemoved(g.wireDraft.number));
        g.wireDraft.path.Clear();
        editor.redraw();
        return;
    }
    editor.scene->wires.Append(g.wireDraft);
    g.wireDraft.path.Clear();
    // Unlike every other change, a wire left with a free end is recorded as drawn, before the
    // editor's step after a change: the household's snapshot holds its lamps and breakers as they
    // stood before the analysis that follows, which a free end gives nothing new to change (and a
    // restored snapshot is analysed again). A refused step was taken back, drawn and analysed
    // already.
    if (editor.PushUndoSnapshot()) GridRulesOf(editor).afterChange(editor);
}

bool RightPressGridWireTool(EditorContext& editor, const CanvasEvent&) {
    if (!editor.ToolIs(ToolId::Wire) || GridGestureOf(editor).wiringInProgress != 1) return false;
    EndGridWire(editor);
    return true;
}

bool DoubleClickGridWireTool(EditorContext& editor, const CanvasEvent& event) {
    // The press of the first click may have placed the wire's point; the double click ends it.
    return RightPressGridWireTool(editor, event);
}

void HideGridWireBand(EditorContext& editor) {
    GridGestureOf(editor).wireBandShown = 0;
}

void CancelGridWire(EditorContext& editor) {
    if (editor.ToolIs(ToolId::Wire)) EndGridWire(editor);
}
