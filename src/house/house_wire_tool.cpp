// The wire tool: a household wire laid press by press along the grid, from a terminal or a wire
// to a terminal or a wire, and the ways a wire in progress ends without one.
#include <cstdlib>

#include "house/analysis/house_analysis.h"
#include "house/house_attach.h"
#include "house/house_editor.h"
#include "house/house_finding.h"
#include "house/house_footprints.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "junctions/junction_records.h"
#include "model/editor_port.h"
#include "model/scene.h"

namespace {

// Every segment runs along the grid: a node off both lines through the last fixed point is
// pulled onto the line of the larger distance, a tie onto the horizontal one.
Point AlongGrid(Point node, Point from) {
    if (node.x == from.x || node.y == from.y) return node;
    if (std::abs(node.x - from.x) >= std::abs(node.y - from.y))
        node.y = from.y;
    else
        node.x = from.x;
    return node;
}

// A wire may not end on a terminal of the junction where it started.
bool EndsWhereItStarted(const Wire& draft, const std::string& terminal) {
    if (draft.path.Count() < 2) return false;
    for (const Junction& j : HouseJunctions)
        if (j.names.Contains(terminal) && j.startWires.Contains(draft.number)) return true;
    return false;
}

// The finished draft joins the household's wires; the circuit is analysed and the step kept.
void FinishDraft(EditorContext& editor, HouseGestureState& g) {
    HouseWires.Append(g.wireDraft);
    g.wireDraft.path.Clear();
    AnalyseHousehold();
    editor.PushUndoSnapshot();
}

bool PanelShowsTestPen() {
    platform::Control* page = HouseControl(house_controls::kPages[4]);
    return page && page->Visible();
}

void ShowTestPenChoice() {
    if (platform::Control* c = HouseControl("大电笔图片框")) c->SetVisible(false);
    if (platform::Control* c = HouseControl("对电笔图片框")) c->SetVisible(true);
    if (platform::Control* c = HouseControl("错电笔图片框")) c->SetVisible(true);
}

}  // namespace

void PressHouseWireTool(EditorContext& editor, const CanvasEvent& event) {
    HouseGestureState& g = HouseGestureOf(editor);
    Wire& draft = g.wireDraft;
    editor.controls->setPanelPage(0);
    if (HouseComponents.Count() == 0) return;
    const GridGeometry grid = HouseGrid();
    Point node;
    if (HouseGridNodeAt(grid, event.x, event.y, node) == 0) return;
    if (draft.path.Count() >= 1) node = AlongGrid(node, g.wireStart);
    if (g.wiring == 1 && node == g.wireStart) return;

    // A wire through the node comes before a terminal on it.
    const WireAtPoint hit = FindHouseWireAtPoint(HouseWires, node);
    const std::string terminal = hit.index == 0 ? HouseTerminalAtPoint(HouseComponents, node) : std::string();
    ConnectionLists lists = HouseConnectionLists();

    if (g.wiring == 0) {
        if (hit.index == 0 && terminal.empty()) {
            // Away from terminals and wires the press picks the item under it.
            const int item = HouseComponentAt(HouseComponents, grid, event.x, event.y);
            if (item != 0) {
                *editor.selectedComponent = item;
                ResetHouseTool();
                TheLabPort.showComponentProperties(Editor::House, item);
                return;
            }
        } else {
            g.wiring = 1;
            draft.path.Clear();
            HouseWireSerial += 1;
            draft.number = HouseWireSerial;
            draft.colour = editor.settings->colour;
            draft.path.Append(node);
            if (hit.index > 0) {
                JoiningEnd start;
                start.startWire = draft.number;
                JoinHouseWireAt(lists, start, hit, node);
            } else {
                JunctionEntries start;
                start.startWire = draft.number;
                start.name = terminal;
                AddToJunction(HouseJunctions, node, start);
            }
            g.wireStart = node;
        }
    } else if (hit.index > 0) {
        g.wiring = 0;
        draft.path.Append(node);
        JoiningEnd end;
        end.endWire = draft.number;
        JoinHouseWireAt(lists, end, hit, node);
        FinishDraft(editor, g);
    } else if (!terminal.empty()) {
        if (!EndsWhereItStarted(draft, terminal)) {
            g.wiring = 0;
            draft.path.Append(node);
            JunctionEntries end;
            end.endWire = draft.number;
            end.name = terminal;
            AddToJunction(HouseJunctions, node, end);
            FinishDraft(editor, g);
        }
    } else {
        draft.path.Append(node);
        g.wireStart = node;
    }
    RedrawHouse();
}

void EndHouseWire() {
    EditorContext& editor = HouseEditor();
    HouseGestureState& g = HouseGestureOf(editor);
    // Without a wire in progress the draft's number belongs to a finished wire, whose junctions
    // must stay.
    if (g.wiring != 1) return;
    g.leftButtonDown = 0;
    g.wiring = 0;
    if (g.wireDraft.path.Count() < 2) {
        // Too short to be a wire: its start leaves the junctions; a wire cut at that start stays cut.
        UpdateJunctions(HouseJunctions, StartRemoved(g.wireDraft.number));
    } else {
        HouseWires.Append(g.wireDraft);
        editor.PushUndoSnapshot();
        AnalyseHousehold();
    }
    g.wireDraft.path.Clear();
    RedrawHouse();
}

bool RightPressHouseWireTool(EditorContext& editor, const CanvasEvent&) {
    if (!editor.ToolIs(ToolId::Wire) || HouseGestureOf(editor).wiring != 1) return false;
    EndHouseWire();
    return true;
}

void CancelHouseWire(EditorContext& editor) {
    HouseGestureState& g = HouseGestureOf(editor);
    if (g.wiring != 1) return;
    g.wiring = 0;
    UpdateJunctions(HouseJunctions, StartRemoved(g.wireDraft.number));
    g.wireDraft.path.Clear();
}

void OnHouseCanvasRightPressed(int x, int y, int keys) {
    EditorContext& editor = HouseEditor();
    // A wire in progress or an annotation being typed ends first, and the tool stays.
    if (DispatchGesture(editor, &CanvasTool::rightPress, CanvasEvent{x, y, keys, 0})) return;
    if (editor.ToolIs(ToolId::Select)) {
        if (PanelShowsTestPen()) {
            editor.controls->setPanelPage(0);
            ResetHouseTool();
        }
        return;
    }
    if (!editor.ToolIs(ToolId::Wire)) ShowTestPenChoice();
    ResetHouseTool();
}

void OnHouseCanvasLostFocus() {
    EditorContext& editor = HouseEditor();
    if (editor.ToolIs(ToolId::Wire) && HouseGestureOf(editor).wiring == 1) EndHouseWire();
}
