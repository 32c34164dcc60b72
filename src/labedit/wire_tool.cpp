// The wire tool: a press on a terminal starts a wire, the moves lay its path along the mouse's
// track, and the next press ends it on a terminal, leaves a free end, or drops it.
#include <cstdlib>

#include "analysis/lab_analysis.h"
#include "labedit/body_boxes.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labedit/terminal_hit.h"
#include "labedit/tool_box.h"
#include "labview/lab_port.h"
#include "labview/path_smoothing.h"
#include "model/display_switches.h"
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
// the track grows at every move and must follow the mouse smoothly. Drawn as a gesture's stroke
// is, under the powered-time clock (a track pulled up past the clock's edge showed over it).
void ShowWireInProgress(EditorContext& editor) {
    editor.drawOverPicture(LabGestureOf(editor).wirePath, SwitchValues[DisplaySwitch::WireThickness],
                           editor.settings->colour);
}

void DisableTwins(EditorContext& editor, std::initializer_list<const char*> stems) {
    for (const char* stem : stems) editor.controls->setTwinEnabled(stem, 0);
}

// The boxes of the panel that a wired component of this kind no longer lets the user change.
void LockPanelForWiring(EditorContext& editor, LabKind kind) {
    switch (kind) {
        case kKindSource:
            DisableTwins(editor, {"类别编辑框", "触点位编辑框"});
            break;
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindVoltmeter:
        case kKindResistor:
        case kKindDualAmmeter:
        case kKindDualVoltmeter:
            DisableTwins(editor, {"类别编辑框"});
            break;
        case kKindDiode:
            DisableTwins(editor, {"触点位编辑框"});
            break;
        // Wiring locks nothing of these.
        case kKindOther:
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindLamp:
        case kKindTemperatureLamp:
        case kKindBell:
        case kKindResistanceBox:
        case kKindRheostat:
        case kKindMotor:
        case kKindMultimeter:
        case kKindBindingPost:
        case kKindWireBench:
        case kKindFlask:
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

bool IsNearProbeTip(const Scene& scene, int x, int y) {
    if (!scene.components.IsValidIndex(LabMultimeter)) return false;
    const Component& m = scene.components[LabMultimeter];
    for (const Point tip : {Point{m.aux1, m.aux2}, Point{m.aux3, m.aux4}})
        if (std::abs(x - tip.x) <= kProbeTipReach && std::abs(y - tip.y) <= kProbeTipReach) return true;
    return false;
}

// A press on no terminal: a probe tip refuses the wire tool; otherwise the wire in progress
// gets a free end here, or is dropped when it would be too short.
void PressOffTerminals(EditorContext& editor, int x, int y) {
    LabGestureState& g = LabGestureOf(editor);
    if (LabMultimeter >= 1 && IsNearProbeTip(*editor.scene, x, y)) {
        CancelLabWire(editor);
        TheLabPort.showComponentProperties(Editor::Lab, LabMultimeter);
        ResetLabTool();
        platform::ShowMessage("提示", "程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。",
                              platform::IconNone);
        return;
    }
    if (g.wiringInProgress != 1) return;
    int x1 = 0, y1 = 0;
    const bool hasStart = !g.wirePath.IsEmpty();
    if (hasStart) PathEndPoints(g.wirePath, &x1, &y1);
    if (!hasStart || (std::abs(x - x1) < kFreeEndMinimum && std::abs(y - y1) < kFreeEndMinimum)) {
        CancelLabWire(editor);
        return;
    }
    g.wiringInProgress = 0;
    FinishLabWire(editor, "", x, y);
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

int LabWireExists(const List<Wire>& wires, const std::string& a, const std::string& b) {
    for (const Wire& w : wires)
        if ((w.endA == a && w.endB == b) || (w.endA == b && w.endB == a)) return 1;
    return 0;
}

void CancelLabWire(EditorContext& editor) {
    LabGestureState& g = LabGestureOf(editor);
    g.wiringInProgress = 0;
    g.wirePath.Clear();
    g.wireStart.clear();
    // The locks first: freeing a range post puts the meter back on its high range, which the
    // redraw then shows.
    editor.controls->updatePanelLocks();
    editor.redraw();
}

bool RightPressWireTool(EditorContext& editor, const CanvasEvent&) {
    LabGestureState& g = LabGestureOf(editor);
    if (g.wiringInProgress != 1 || !editor.ToolIs(ToolId::Wire)) return false;
    g.rightPressHandled = 1;
    CancelLabWire(editor);
    return true;
}

namespace {

// Whether a terminal name still belongs to a part of the lab: the part a wire was started from
// may have been deleted, or taken back by undo, while the wire followed the mouse.
bool IsLiveLabTerminal(const Scene& scene, const std::string& terminal) {
    const std::string owner = ComponentOfLabTerminal(terminal);
    for (const Component& c : scene.components)
        if (c.name == owner)
            for (const std::string& suffix : LabTerminalSuffixes(c.kind))
                if (c.name + suffix == terminal) return true;
    return false;
}

}  // namespace

void FinishLabWire(EditorContext& editor, const std::string& terminal, int x, int y) {
    LabGestureState& g = LabGestureOf(editor);
    Scene& scene = *editor.scene;
    // Comparing the empty name too refuses a second free-ended wire from the same terminal.
    if (terminal == g.wireStart || LabWireExists(scene.wires, g.wireStart, terminal) == 1 ||
        !IsLiveLabTerminal(scene, g.wireStart)) {
        CancelLabWire(editor);
        return;
    }
    g.wirePath.Append({x, y});
    Wire w;
    ThinPointList(g.wirePath, w.path);
    w.colour = editor.settings->colour;
    w.endA = g.wireStart;
    w.endB = terminal;
    scene.wires.Append(std::move(w));
    g.wirePath.Clear();
    AnalyseCircuit();
    editor.PushUndoSnapshot();
}

void PressWireTool(EditorContext& editor, const CanvasEvent& e) {
    LabGestureState& g = LabGestureOf(editor);
    List<Component>& components = editor.scene->components;
    if (components.IsEmpty()) return;
    for (int i = 1; i <= components.Count(); ++i) {
        std::string terminal;
        int tx = 0, ty = 0, post = 0;
        if (LabTerminalAtPoint(i, e.x, e.y, terminal, tx, ty, &post) == 0) continue;
        Component& c = components[i];
        const LabKind kind = LabKindOf(c);
        const bool dualRange = kind == kKindDualAmmeter || kind == kKindDualVoltmeter;
        if (dualRange && post != 0 && !TakeRangePost(c, post)) {
            // Both range posts may not carry wires at once: the wire in progress is dropped.
            terminal.clear();
            CancelLabWire(editor);
        }
        TheLabPort.showComponentProperties(Editor::Lab, i);
        LockPanelForWiring(editor, kind);
        if (terminal.empty()) return;

        if (g.wiringInProgress == 1) {
            g.wiringInProgress = 0;
            FinishLabWire(editor, terminal, tx, ty);
        } else {
            g.wiringInProgress = 1;
            g.wirePath = {Point{tx, ty}, Point{e.x, e.y}};
            g.wireStart = terminal;
            ShowWireInProgress(editor);
        }
        return;
    }
    PressOffTerminals(editor, e.x, e.y);
}

bool MoveWireInProgress(EditorContext& editor, const CanvasEvent& e) {
    LabGestureState& g = LabGestureOf(editor);
    if (g.wiringInProgress != 1) return false;
    g.wirePath.Append({e.x, e.y});
    ShowWireInProgress(editor);
    return true;
}
