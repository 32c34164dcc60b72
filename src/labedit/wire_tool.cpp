// The wire tool: a press on a terminal starts a wire, the moves lay its path along the mouse's
// track, and the next press ends it on a terminal, leaves a free end, or drops it.
#include <cstdlib>

#include "analysis/lab_analysis.h"
#include "labedit/body_boxes.h"
#include "labedit/control_port.h"
#include "labedit/lab_tools.h"
#include "labedit/terminal_hit.h"
#include "labedit/tool_box.h"
#include "labview/display_settings.h"
#include "labview/lab_port.h"
#include "labview/primitives.h"
#include "model/editor_port.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/dialogs.h"

namespace {

// A press this close to a test-lead tip (in both axes) is taken as an attempt to wire the probe.
constexpr int kProbeTipReach = 20;
// A wire ended on no terminal this close to its start (in both axes, strictly) is dropped.
constexpr int kFreeEndMinimum = 50;

// The wire in progress drawn over the last full picture and shown, without redrawing the lab:
// the track grows at every move and must follow the mouse smoothly.
void ShowWireInProgress() {
    platform::Canvas& back = LabBackCanvasRef();
    DrawPolyline(back, LabWirePath, WireThickness, CurrentColour);
    if (LabFrontCanvas && LabFrontCanvas != &back) LabFrontCanvas->Show(back);
}

void DisableTwins(std::initializer_list<const char*> stems) {
    for (const char* stem : stems) TheLabControls.setTwinEnabled(stem, 0);
}

// The boxes of the panel that a wired component of this kind no longer lets the user change.
void LockPanelForWiring(LabKind kind) {
    switch (kind) {
        case kKindSource:
            DisableTwins({"类别编辑框", "触点位编辑框"});
            break;
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindVoltmeter:
        case kKindResistor:
        case kKindDualAmmeter:
        case kKindDualVoltmeter:
            DisableTwins({"类别编辑框"});
            break;
        case kKindDiode:
            DisableTwins({"触点位编辑框"});
            break;
        default:
            break;
    }
}

// A dual-range meter's range post takes a wire only while the other range post is free; taking
// it selects that post's range. Returns false for a refused post.
bool TakeRangePost(Component& meter, int post) {
    const int other = post == 1 ? 2 : 1;
    if (meter.setting == other) return false;
    meter.setting = post;
    if (LabKindOf(meter) == kKindDualAmmeter)
        meter.ratedCurrent = post == 1 ? 0.6 : 3.0;
    else
        meter.ratedVoltage = post == 1 ? 3.0 : 15.0;
    return true;
}

bool IsNearProbeTip(int x, int y) {
    if (!LabComponents.IsValidIndex(LabMultimeter)) return false;
    const Component& m = LabComponents[LabMultimeter];
    for (const Point tip : {Point{m.aux1, m.aux2}, Point{m.aux3, m.aux4}})
        if (std::abs(x - tip.x) <= kProbeTipReach && std::abs(y - tip.y) <= kProbeTipReach) return true;
    return false;
}

// A press on no terminal: a probe tip refuses the wire tool; otherwise the wire in progress
// gets a free end here, or is dropped when it would be too short.
void PressOffTerminals(int x, int y) {
    if (LabMultimeter >= 1 && IsNearProbeTip(x, y)) {
        CancelLabWire();
        TheLabPort.showComponentProperties(Editor::Lab, LabMultimeter);
        ResetLabTool();
        platform::ShowMessage("提示", "程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。",
                              platform::IconNone);
        return;
    }
    if (LabWiringInProgress != 1) return;
    LabWiringInProgress = 0;
    int x1 = 0, y1 = 0;
    const bool hasStart = !LabWirePath.IsEmpty();
    if (hasStart) PathEndPoints(LabWirePath, &x1, &y1);
    if (!hasStart || (std::abs(x - x1) < kFreeEndMinimum && std::abs(y - y1) < kFreeEndMinimum)) {
        LabWirePath.Clear();
        LabWireStart.clear();
        TheLabControls.updatePanelLocks();
        TheLabPort.redrawLab(0);
        return;
    }
    FinishLabWire("", x, y);
}

}  // namespace

void PathEndPoints(const List<Point>& path, int* firstX, int* firstY, int* lastX, int* lastY) {
    const Point& first = path[1];
    const Point& last = path.Last();
    if (firstX) *firstX = first.x;
    if (firstY) *firstY = first.y;
    if (lastX) *lastX = last.x;
    if (lastY) *lastY = last.y;
}

int LabWireExists(const std::string& a, const std::string& b) {
    for (const Wire& w : LabWires)
        if ((w.endA == a && w.endB == b) || (w.endA == b && w.endB == a)) return 1;
    return 0;
}

void CancelLabWire() {
    LabWiringInProgress = 0;
    LabWirePath.Clear();
    LabWireStart.clear();
    TheLabPort.redrawLab(0);
    TheLabControls.updatePanelLocks();
}

namespace {

// Whether a terminal name still belongs to a part of the lab: the part a wire was started from
// may have been deleted, or taken back by undo, while the wire followed the mouse.
bool IsLiveLabTerminal(const std::string& terminal) {
    const std::string owner = ComponentOfLabTerminal(terminal);
    for (const Component& c : LabComponents)
        if (c.name == owner)
            for (const std::string& suffix : LabTerminalSuffixes(c.kind))
                if (c.name + suffix == terminal) return true;
    return false;
}

}  // namespace

void FinishLabWire(const std::string& terminal, int x, int y) {
    // Comparing the empty name too refuses a second free-ended wire from the same terminal.
    if (terminal == LabWireStart || LabWireExists(LabWireStart, terminal) == 1 ||
        !IsLiveLabTerminal(LabWireStart)) {
        CancelLabWire();
        return;
    }
    LabWirePath.Append({x, y});
    Wire w;
    ThinPointList(LabWirePath, w.path);
    w.colour = CurrentColour;
    w.endA = LabWireStart;
    w.endB = terminal;
    LabWires.Append(std::move(w));
    LabWirePath.Clear();
    AnalyseCircuit();
    PushLabUndoSnapshot();
}

void PressWireTool(EditorContext&, const CanvasEvent& e) {
    if (LabComponents.IsEmpty()) return;
    for (int i = 1; i <= LabComponents.Count(); ++i) {
        std::string terminal;
        int tx = 0, ty = 0, post = 0;
        if (LabTerminalAtPoint(i, e.x, e.y, terminal, tx, ty, &post) == 0) continue;

        Component& c = LabComponents[i];
        const LabKind kind = LabKindOf(c);
        const bool dualRange = kind == kKindDualAmmeter || kind == kKindDualVoltmeter;
        if (dualRange && post != 0 && !TakeRangePost(c, post)) {
            // Both range posts may not carry wires at once: the wire in progress is dropped.
            terminal.clear();
            CancelLabWire();
            TheLabControls.updatePanelLocks();
        }
        TheLabPort.showComponentProperties(Editor::Lab, i);
        LockPanelForWiring(kind);
        if (terminal.empty()) return;

        if (LabWiringInProgress == 1) {
            LabWiringInProgress = 0;
            FinishLabWire(terminal, tx, ty);
        } else {
            LabWiringInProgress = 1;
            LabWirePath = {Point{tx, ty}, Point{e.x, e.y}};
            LabWireStart = terminal;
            ShowWireInProgress();
        }
        return;
    }
    PressOffTerminals(e.x, e.y);
}

bool MoveWireInProgress(EditorContext&, const CanvasEvent& e) {
    if (LabWiringInProgress != 1) return false;
    LabWirePath.Append({e.x, e.y});
    ShowWireInProgress();
    return true;
}
