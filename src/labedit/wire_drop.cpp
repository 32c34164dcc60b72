#include "labedit/wire_drop.h"

#include <cmath>
#include <string>

#include "analysis/lab_analysis.h"
#include "editing/scene_room.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labedit/probes.h"
#include "labedit/select_tool.h"
#include "labedit/terminal_hit.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

// A dropped end springs back this far from a range post in use elsewhere, and from a probe tip
// it came near.
constexpr int kPostPullBack = 80;
constexpr int kProbeReach = 15;
constexpr int kProbePullBack = 30;
// A loose wire whose ends lie closer than this in both axes is too short to keep.
constexpr int kShortLoose = 70;

bool Within(const Point& p, int x, int y, int reach) {
    return std::abs(double(p.x) - x) <= reach && std::abs(double(p.y) - y) <= reach;
}

// A wire that already joins a and b, in either direction.
bool Joined(EditorContext& editor, const std::string& a, const std::string& b) {
    Scene& scene = *editor.scene;
    for (const Wire& w : scene.wires)
        if ((w.endA == a && w.endB == b) || (w.endA == b && w.endB == a)) return true;
    return false;
}

// The range post pulls the end back to where the post's wire can't reach it.
void PullBackFromPost(List<Point>& path, const Component& meter, int post) {
    RemovePathPointsNear(path, meter.x + (post == 1 ? 67 : 97), meter.y + 131, kPostPullBack);
}

struct Landing {
    bool hit = false, refused = false;
    int target = 0;
    std::string terminal;
    Point point;
};

// The first terminal under (x, y) decides where the free end of `w` lands.
Landing ScanTerminals(EditorContext& editor, Wire& w, const std::string& fixed, int x, int y) {
    Scene& scene = *editor.scene;
    const LabTerminalUnder under = FindLabTerminalUnder(x, y);
    Landing l;
    if (under.index == 0) return l;
    const int i = under.index, post = under.post;
    l.terminal = under.terminal;
    l.point = {under.x, under.y};
    Component& c = scene.components[i];
    const LabKind kind = LabKindOf(c);
    const bool dual = kind == kKindDualAmmeter || kind == kKindDualVoltmeter;
    l.hit = true;
    l.refused = l.terminal == fixed || Joined(editor, fixed, l.terminal);
    if (!dual || post == 0) {
        if (!l.refused) l.target = i;
    } else if (c.setting == 0 || c.setting == post) {
        if (!l.refused) {
            UseDualRangePost(c, post);
            l.target = i;
        }
    } else {
        PullBackFromPost(w.path, c, post);
        l.refused = false;
    }
    return l;
}

// Rebuilds the wires without the loose ones that are too short, or left without a path to keep;
// true when one was removed.
bool RemoveShortLooseWires(EditorContext& editor) {
    Scene& scene = *editor.scene;
    List<Wire> kept;
    for (Wire& w : scene.wires) {
        const bool loose = w.endA.empty() || w.endB.empty();
        if (loose) {
            if (w.path.Count() < 2) continue;
            const Point a = w.path[1], b = w.path.Last();
            if (std::abs(double(a.x) - b.x) < kShortLoose && std::abs(double(a.y) - b.y) < kShortLoose)
                continue;
        }
        kept.Append(std::move(w));
    }
    const bool removed = kept.Count() != scene.wires.Count();
    scene.wires = std::move(kept);
    return removed;
}

}  // namespace

void DropLabWireEnd(EditorContext& editor, int x, int y) {
    LabGestureState& g = LabGestureOf(editor);
    Scene& scene = *editor.scene;
    const int selected = g.selectedWire;
    g.wireEndDragging = 0;
    g.selectedWire = 0;
    if (!scene.wires.IsValidIndex(selected) || scene.wires[selected].path.IsEmpty()) {
        g.dragWirePath.Clear();
        EndLabDragStep(editor);
        return;
    }
    Wire& w = scene.wires[selected];
    std::string fixed;
    Point freeEnd;
    if (w.endA.empty()) {
        fixed = w.endB;
        freeEnd = w.path[1];
    } else if (w.endB.empty()) {
        fixed = w.endA;
        freeEnd = w.path.Last();
    }

    // Joined to a terminal, the end takes the terminal's point; where the scene has no room for
    // it, the end stays free where it was dropped, as on no terminal.
    const SceneLimit limit = FindLabTerminalUnder(x, y).index != 0
                                 ? LimitPassedBy(scene, Editor::Lab, {.points = 1})
                                 : SceneLimit::None;
    const Landing l = limit == SceneLimit::None ? ScanTerminals(editor, w, fixed, x, y) : Landing{};
    bool kept = true;
    if (l.target != 0) {
        if (w.endA.empty()) {
            w.endA = l.terminal;
            w.path.InsertAt(1, l.point);
        } else {
            w.endB = l.terminal;
            w.path.Append(l.point);
        }
        SelectLabComponent(editor, l.target);
    } else if (l.refused || text::Contains(fixed, LabKindRowOf(kKindMultimeter).defaults.namePrefix)) {
        scene.wires.RemoveAt(selected);
        kept = false;
    }

    bool probeMessage = false;
    if (kept && !l.hit && scene.components.IsValidIndex(LabMultimeter)) {
        const Component& m = scene.components[LabMultimeter];
        for (const Point tip : {Point{m.aux1, m.aux2}, Point{m.aux3, m.aux4}})
            if (Within(tip, freeEnd.x, freeEnd.y, kProbeReach)) {
                RemovePathPointsNear(w.path, tip.x, tip.y, kProbePullBack);
                probeMessage = true;
                break;
            }
    }

    g.dragWirePath.Clear();
    const bool shortRemoved = RemoveShortLooseWires(editor);
    if (shortRemoved) editor.controls->updatePanelLocks();
    if (l.target != 0)
        AnalyseCircuit();
    else
        editor.redraw();
    // A drop where the grab began moved nothing, yet it may have joined the end, taken the wire
    // or a short loose one away, or pulled the end back from a probe.
    if (l.target != 0 || !kept || shortRemoved || probeMessage) g.unrecordedChange = 1;
    EndLabDragStep(editor);
    if (limit != SceneLimit::None) RefuseAtLimit(editor, limit);
    if (probeMessage)
        platform::ShowMessage("提示：", kWireToProbeMessage, platform::IconNone, platform::ButtonsOk);
}
