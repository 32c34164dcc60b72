#include "labview/probe_leads.h"

#include <cmath>
#include <vector>

#include "labview/path_smoothing.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/scene.h"

namespace {

constexpr const char* kUpProbe = "多用表1∧";
constexpr const char* kDownProbe = "多用表1∨";

bool IsProbeEnd(const std::string& end) {
    return end == kUpProbe || end == kDownProbe;
}

Component* FirstMultimeter() {
    for (Component& c : LabScene.components)
        if (LabKindOf(c) == kKindMultimeter) return &c;
    return nullptr;
}

// Lifts one tip, or both when they lie on one point: the "∧" tip goes right, the "∨" tip left.
void LiftTip(Component& mm, bool upProbe) {
    if (mm.aux1 == mm.aux3 && mm.aux2 == mm.aux4) {
        const int a = mm.aux1, b = mm.aux2;
        mm.aux1 = a + 10;
        mm.aux2 = b - 20;
        mm.aux3 = a - 10;
        mm.aux4 = b - 20;
    } else if (upProbe) {
        mm.aux2 -= 20;
    } else {
        mm.aux4 -= 20;
    }
}

// Re-matches one follow list: `newIndex` maps every old wire index to its new one, 0 when the
// wire was removed. An entry that names no wire at all is dropped as well, so no list keeps an
// index that could later reach another wire.
void RematchList(List<TestLead>& list, const std::vector<int>& newIndex) {
    List<TestLead> kept;
    for (const TestLead& e : list) {
        if (e.wireIndex < 1 || e.wireIndex >= static_cast<int>(newIndex.size())) continue;
        const int n = newIndex[static_cast<size_t>(e.wireIndex)];
        if (n == 0) continue;
        TestLead moved = e;
        moved.wireIndex = n;
        kept.Append(std::move(moved));
    }
    list = std::move(kept);
}

int FloorDiv(double numerator, double denominator) {
    return static_cast<int>(std::floor(numerator / denominator));
}

enum class Follow { Whole, EndA, EndB };

// `room`: the points the scene may still take, less what the lists relayed before took.
void RelayList(const List<TestLead>& list, Follow how, int dx, int dy, int64_t& room) {
    for (const TestLead& e : list) {
        // An entry left over from an earlier gesture, or re-pointed at another wire, is skipped:
        // rewriting it would bend a wire that never moved.
        if (!LabScene.wires.IsValidIndex(e.wireIndex)) continue;
        Wire& w = LabScene.wires[e.wireIndex];
        if (w.endA != e.endA || w.endB != e.endB) continue;
        const int n = e.path.Count();
        if (n == 0) continue;
        // Back where the grab began, the wire is as it was then, not smoothed anew.
        if (dx == 0 && dy == 0) {
            w.path = e.path;
            continue;
        }
        List<Point> path;
        for (int k = 1; k <= n; ++k) {
            Point p = e.path[k];
            if (how == Follow::Whole || n == 1) {
                p.x += dx;
                p.y += dy;
            } else {
                const double share = how == Follow::EndA ? n - k : k - 1;
                p.x += FloorDiv(dx * share, n - 1);
                p.y += FloorDiv(dy * share, n - 1);
            }
            path.Append(p);
        }
        if (how == Follow::Whole)
            w.path = std::move(path);
        else
            room -= ThinPointListWithin(path, room, w.path);
    }
}

}  // namespace

bool MoveProbeLeadsAtTerminal(const std::string& terminal, int dx) {
    bool lifted = false;
    if (LabGesture.leadsStale == 1 && FirstMultimeter()) {
        int up = 0, down = 0;
        for (int i = 1; i <= LabScene.wires.Count(); ++i) {
            const Wire& w = LabScene.wires[i];
            if ((w.endA == terminal && IsProbeEnd(w.endB)) || (w.endB == terminal && IsProbeEnd(w.endA)))
                MarkProbeLeadWire(i, up, down);
        }
        lifted = up == 1 || down == 1;
        if (lifted) RemoveProbeLeadWires(up, down);
    }
    LabGesture.leadsStale = 0;
    RelayProbeLeads(dx, 0);
    return lifted;
}

void MarkProbeLeadWire(int wireIndex, int& up, int& down) {
    if (!LabScene.wires.IsValidIndex(wireIndex)) return;
    Component* mm = FirstMultimeter();
    if (!mm) return;
    const Wire& w = LabScene.wires[wireIndex];
    if (w.endA == kUpProbe || w.endB == kUpProbe) {
        LiftTip(*mm, true);
        up = 1;
    } else if (w.endA == kDownProbe || w.endB == kDownProbe) {
        LiftTip(*mm, false);
        down = 1;
    }
}

void RemoveProbeLeadWires(int up, int down) {
    std::vector<int> newIndex(static_cast<size_t>(LabScene.wires.Count()) + 1, 0);
    List<Wire> kept;
    for (int i = 1; i <= LabScene.wires.Count(); ++i) {
        const Wire& w = LabScene.wires[i];
        const bool removed = (up == 1 && (w.endA == kUpProbe || w.endB == kUpProbe)) ||
                             (down == 1 && (w.endA == kDownProbe || w.endB == kDownProbe));
        if (removed) continue;
        kept.Append(w);
        newIndex[static_cast<size_t>(i)] = kept.Count();
    }
    LabScene.wires = std::move(kept);

    RematchList(LabGesture.leadWiresA, newIndex);
    RematchList(LabGesture.leadWiresB, newIndex);
    RematchList(LabGesture.leadWiresC, newIndex);

    // The selection follows its wire too: left on a shifted index it would grab another wire at
    // the next press, or reach past the list.
    const int selected =
        LabGesture.selectedWire >= 1 && LabGesture.selectedWire < static_cast<int>(newIndex.size())
            ? newIndex[static_cast<size_t>(LabGesture.selectedWire)]
            : 0;
    if (selected == 0 && LabGesture.selectedWire != 0) {
        LabGesture.wireEndDragging = 0;
        LabGesture.wirePointDragging = 0;
    }
    LabGesture.selectedWire = selected;
}

void RelayProbeLeads(int dx, int dy) {
    // Each move lays the leads anew from their paths at the grab, so they may take the points
    // the scene had room for then.
    int64_t room = LabGesture.pointRoom;
    RelayList(LabGesture.leadWiresA, Follow::Whole, dx, dy, room);
    RelayList(LabGesture.leadWiresB, Follow::EndA, dx, dy, room);
    RelayList(LabGesture.leadWiresC, Follow::EndB, dx, dy, room);
}
