#include "labedit/probes.h"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/lab_analysis.h"
#include "editing/scene_room.h"
#include "labedit/lab_editor.h"
#include "labedit/select_tool.h"
#include "labedit/terminal_hit.h"
#include "labedit/wire_grab.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "model/undo.h"

namespace {

// How near the other probe's tip a put-down press snaps onto it, and a free wire end.
constexpr int kTipReach = 6;
constexpr int kWireEndReach = 20;

bool Within(int x, int y, int px, int py, int reach) {
    return std::abs(double(x) - px) <= reach && std::abs(double(y) - py) <= reach;
}

Wire Joint(const std::string& a, const std::string& b) {
    Wire w;
    w.endA = a;
    w.endB = b;
    return w;
}

bool IsDualRange(const Component& c) {
    switch (LabKindOf(c)) {
        case kKindDualAmmeter:
        case kKindDualVoltmeter:
            return true;
        // One range, or no meter.
        case kKindOther:
        case kKindSource:
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindLamp:
        case kKindTemperatureLamp:
        case kKindBell:
        case kKindResistor:
        case kKindResistanceBox:
        case kKindRheostat:
        case kKindMotor:
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindVoltmeter:
        case kKindMultimeter:
        case kKindDiode:
        case kKindBindingPost:
        case kKindWireBench:
        case kKindFlask:
            return false;
    }
    return false;  // a number outside the kinds
}

// A dual-range meter's range post turns a probe away while its other range post is in use.
bool TurnsProbeAway(const Component& c, int post) {
    return IsDualRange(c) && ((post == 1 && c.setting == 2) || (post == 2 && c.setting == 1));
}

// Whether a probe put down at (x, y) joins a terminal there.
bool JoinsTerminalAt(const Scene& scene, int x, int y) {
    const LabTerminalUnder under = FindLabTerminalUnder(x, y);
    return under.index != 0 && !TurnsProbeAway(scene.components[under.index], under.post);
}

// The held probe's tip lands on the first terminal under (x, y). Answers whether a terminal was
// hit; `landing` is the terminal the probe then joins ("" when a range post in use elsewhere
// turns it away, and the tip stops above that post).
bool LandOnTerminal(EditorContext& editor, int x, int y, Point& tip, std::string& landing) {
    Scene& scene = *editor.scene;
    const LabTerminalUnder under = FindLabTerminalUnder(x, y);
    if (under.index == 0) return false;
    Component& c = scene.components[under.index];
    if (TurnsProbeAway(c, under.post)) {
        tip = {under.x, under.y - 30};
        return true;
    }
    if (IsDualRange(c) && under.post != 0) UseDualRangePost(c, under.post);
    landing = under.terminal;
    tip = {under.x, under.y};
    SelectLabComponent(editor, under.index);
    if (LabKindOf(c) == kKindSource) editor.controls->setTwinEnabled("触点位编辑框", 0);
    return true;
}

// The held probe takes the first free wire end near (x, y), end A before end B.
bool LandOnWireEnd(EditorContext& editor, int x, int y, const std::string& probe, Point& tip) {
    Scene& scene = *editor.scene;
    for (Wire& w : scene.wires) {
        if (!w.endA.empty() && !w.endB.empty()) continue;
        if (w.path.IsEmpty()) continue;
        const Point first = w.path[1], last = w.path.Last();
        if (w.endA.empty() && Within(x, y, first.x, first.y, kWireEndReach)) {
            tip = first;
            w.endA = probe;
            return true;
        }
        if (w.endB.empty() && Within(x, y, last.x, last.y, kWireEndReach)) {
            tip = last;
            w.endB = probe;
            return true;
        }
    }
    return false;
}

}  // namespace

void UseDualRangePost(Component& meter, int post) {
    meter.setting = post;
    if (LabKindOf(meter) == kKindDualAmmeter)
        meter.ratedCurrent = post == 1 ? 0.6 : 3.0;
    else
        meter.ratedVoltage = post == 1 ? 3.0 : 15.0;
}

bool LetGoOfProbes(EditorContext& editor, bool up, bool down) {
    LabGestureState& g = LabGestureOf(editor);
    Scene& scene = *editor.scene;
    auto onProbe = [up, down](const std::string& end) {
        return (up && end == kUpProbeTerminal) || (down && end == kDownProbeTerminal);
    };
    bool any = false;
    int selected = 0;
    List<Wire> kept;
    for (int i = 1; i <= scene.wires.Count(); ++i) {
        Wire& w = scene.wires[i];
        std::string* end = onProbe(w.endA) ? &w.endA : onProbe(w.endB) ? &w.endB : nullptr;
        if (end) {
            any = true;
            if (w.path.IsEmpty()) continue;
            end->clear();
        }
        kept.Append(std::move(w));
        if (i == g.selectedWire) selected = kept.Count();
    }
    scene.wires = std::move(kept);
    // A selection whose wire was removed would reach another wire at the next press.
    if (selected == 0 && g.selectedWire != 0) {
        g.wireEndDragging = 0;
        g.wirePointDragging = 0;
    }
    g.selectedWire = selected;
    return any;
}

bool PickUpLabProbe(EditorContext& editor, int x, int y) {
    LabGestureState& g = LabGestureOf(editor);
    g.heldProbe = LabProbeAtPoint(editor, LabMultimeter, x, y);
    if (g.heldProbe == 0) return false;
    g.leftButtonDown = 0;
    g.selectedWire = 0;
    g.wireEndDragging = 0;
    g.componentDragging = 0;
    SelectLabComponent(editor, LabMultimeter);
    return true;
}

void PutDownLabProbe(EditorContext& editor, int x, int y) {
    LabGestureState& g = LabGestureOf(editor);
    Scene& scene = *editor.scene;
    g.leftButtonDown = 0;
    if (!scene.components.IsValidIndex(LabMultimeter) || (g.heldProbe != 1 && g.heldProbe != 2)) {
        g.heldProbe = 0;
        return;
    }
    const int held = g.heldProbe, other = 3 - held;
    const std::string p = held == 1 ? kUpProbeTerminal : kDownProbeTerminal;
    const std::string q = held == 1 ? kDownProbeTerminal : kUpProbeTerminal;
    auto tipOf = [&scene](int probe) -> Point {
        const Component& m = scene.components[LabMultimeter];
        return probe == 1 ? Point{m.aux1, m.aux2} : Point{m.aux3, m.aux4};
    };
    auto setTip = [&scene](int probe, Point t) {
        Component& m = scene.components[LabMultimeter];
        (probe == 1 ? m.aux1 : m.aux3) = t.x;
        (probe == 1 ? m.aux2 : m.aux4) = t.y;
    };

    // Probes that touch hand the held one's wires over to the other, which stays there.
    bool handedOver = false;
    if (tipOf(held) == tipOf(other))
        for (Wire& w : scene.wires) {
            std::string* end = w.endA == p && w.endB != q   ? &w.endA
                               : w.endB == p && w.endA != q ? &w.endB
                                                            : nullptr;
            if (!end) continue;
            *end = q;
            handedOver = true;
        }
    const bool letGo = LetGoOfProbes(editor, held == 1, held == 2);
    editor.controls->updatePanelLocks();

    const Point otherTip = tipOf(other);
    const int landsOn = Within(x, y, otherTip.x, otherTip.y, kTipReach)
                            ? other
                            : LabProbeAtPoint(editor, LabMultimeter, x, y);
    // Landing on the other probe or a terminal joins the probe with a wire without a path; where
    // the scene has no room for one, the probe stays in hand as well.
    const bool joins = landsOn == other || (landsOn != held && JoinsTerminalAt(scene, x, y));
    const SceneLimit limit = joins ? LimitPassedBy(scene, Editor::Lab, {.wires = 1}) : SceneLimit::None;
    if (landsOn == held || limit != SceneLimit::None) {
        // The probe stays in hand, but what it let go of is no longer connected: the readings
        // must not go on showing it, and the lab has changed without an undo step.
        if (letGo) AnalyseCircuit();
        if (letGo || handedOver) editor.undo->NotePresentAhead();
        if (limit != SceneLimit::None) RefuseAtLimit(editor, limit);
        return;
    }
    if (landsOn == other) {
        setTip(held, otherTip);
        scene.wires.Append(Joint(kUpProbeTerminal, kDownProbeTerminal));
        // The probes touching take no undo step, yet change the lab.
        editor.undo->NotePresentAhead();
        AnalyseCircuit();
        g.heldProbe = 0;
        return;
    }

    Point tip{x, y};
    std::string landing;
    const bool terminalHit = LandOnTerminal(editor, x, y, tip, landing);
    if (!landing.empty()) scene.wires.Append(Joint(p, landing));
    const bool wireEndTaken = !terminalHit && LandOnWireEnd(editor, x, y, p, tip);
    setTip(held, tip);
    g.heldProbe = 0;
    if (terminalHit || wireEndTaken || letGo)
        AnalyseCircuit();
    else
        editor.redraw();
    editor.PushUndoSnapshot();
}
