#include "labedit/wire_grab.h"

#include <cmath>

#include "analysis/lab_analysis.h"
#include "labedit/body_boxes.h"
#include "labedit/lab_editor.h"
#include "model/editor_port.h"
#include "model/scene.h"

namespace {

// Reach of a press around a wire's end and around its bend points.
constexpr int kEndReach = 15;
constexpr int kPointReach = 10;

// In doubles: a stored point may lie anywhere in the 32-bit range.
bool Near(const Point& p, int x, int y, int reach) {
    return std::abs(double(x) - p.x) <= reach && std::abs(double(y) - p.y) <= reach;
}

TestLead LeadOf(int index, const Wire& w) {
    return TestLead{index, w.path, w.endA, w.endB};
}

void EmptyLists(List<TestLead>& first, List<TestLead>& second, List<TestLead>& third) {
    first.Clear();
    second.Clear();
    third.Clear();
}

// The first wire with a path point under the press becomes the selected one; none leaves it.
void SelectWireAt(EditorContext& editor, int x, int y, int& selectedWire) {
    Scene& scene = *editor.scene;
    for (int i = 1; i <= scene.wires.Count(); ++i)
        for (const Point& p : scene.wires[i].path)
            if (Near(p, x, y, kPointReach)) {
                selectedWire = i;
                return;
            }
}

enum class EndGrab { Detached, Dragging, Deleted, BothFree };

// The press took end A (`endA`) or end B of the selected wire.
EndGrab GrabEnd(EditorContext& editor, int selectedWire, bool endA) {
    LabGestureState& g = LabGestureOf(editor);
    Scene& scene = *editor.scene;
    Wire& w = scene.wires[selectedWire];
    std::string& grabbed = endA ? w.endA : w.endB;
    const std::string& other = endA ? w.endB : w.endA;
    // Detaching an end or taking the wire away changes the lab at the press; the release records
    // it, as a step of the drag or, when nothing then moves, as a step without a snapshot.
    if (!grabbed.empty() && !other.empty()) {
        grabbed.clear();
        g.unrecordedChange = 1;
        g.dragWirePath = w.path;
        editor.controls->updatePanelLocks();
        AnalyseCircuit();
        return EndGrab::Detached;
    }
    if (grabbed.empty() && !other.empty()) {
        g.dragWirePath = w.path;
        return EndGrab::Dragging;
    }
    if (!grabbed.empty()) {
        // Pulling a wire off the only terminal that holds it takes the wire away.
        scene.wires.RemoveAt(selectedWire);
        g.unrecordedChange = 1;
        editor.controls->updatePanelLocks();
        editor.redraw();
        return EndGrab::Deleted;
    }
    return EndGrab::BothFree;
}

}  // namespace

bool IsProbeTerminal(const std::string& terminal) {
    return terminal == kUpProbeTerminal || terminal == kDownProbeTerminal;
}

bool IsProbeJoint(const Wire& w) {
    return w.path.IsEmpty() && (IsProbeTerminal(w.endA) || IsProbeTerminal(w.endB));
}

int LabProbeAtPoint(EditorContext& editor, int multimeter, int x, int y) {
    Scene& scene = *editor.scene;
    if (!scene.components.IsValidIndex(multimeter)) return 0;
    const Component& m = scene.components[multimeter];
    const double c = 5 * std::cos(0.785398163375);
    // The pen is the square turned by 45 degrees whose opposite corners are U (its back end) and
    // L (just above the tip): below both diagonals through U and above both through L.
    auto onPen = [x, y](double ux, double uy, double lx, double ly) {
        const double upperX = std::floor(ux), upperY = std::floor(uy);
        const double lowerX = std::floor(lx), lowerY = std::floor(ly);
        return y - upperY - std::abs(x - upperX) >= -1e-7 && lowerY - y - std::abs(x - lowerX) >= -1e-7;
    };
    const double t1x = m.aux1, t1y = m.aux2, t2x = m.aux3, t2y = m.aux4;
    if (onPen(t1x + 80 - c, t1y - 80 - c, t1x + c + 12, t1y - 12 + c)) return 1;
    if (onPen(t2x - 80 + c, t2y - 80 - c, t2x - 12 - c, t2y - 12 + c)) return 2;
    return 0;
}

void GrabLabWire(EditorContext& editor, int x, int y, int& selectedWire, int& endDragging,
                 int& pointDragging) {
    LabGestureState& g = LabGestureOf(editor);
    Scene& scene = *editor.scene;
    // A selection that no longer names a drawn wire selects nothing.
    if (!scene.wires.IsValidIndex(selectedWire) || scene.wires[selectedWire].path.IsEmpty()) selectedWire = 0;
    if (selectedWire != 0) {
        const List<Point>& path = scene.wires[selectedWire].path;
        const bool onA = Near(path[1], x, y, kEndReach);
        if (onA || Near(path.Last(), x, y, kEndReach)) {
            switch (GrabEnd(editor, selectedWire, onA)) {
                case EndGrab::Detached:
                case EndGrab::Dragging:
                    endDragging = 1;
                    return;
                case EndGrab::Deleted:
                    selectedWire = 0;
                    endDragging = 0;
                    return;
                case EndGrab::BothFree:
                    SelectWireAt(editor, x, y, selectedWire);
                    return;
            }
        }
        for (int k = 1; k <= path.Count(); ++k)
            if (Near(path[k], x, y, kPointReach)) {
                pointDragging = k;
                g.dragWirePath = path;
                return;
            }
        selectedWire = 0;
    }
    SelectWireAt(editor, x, y, selectedWire);
}

void CollectWiresOfComponent(EditorContext& editor, const std::string& component, List<TestLead>& first,
                             List<TestLead>& second, List<TestLead>& third) {
    Scene& scene = *editor.scene;
    EmptyLists(first, second, third);
    for (int i = 1; i <= scene.wires.Count(); ++i) {
        const Wire& w = scene.wires[i];
        if (IsProbeJoint(w)) continue;
        const std::string a = ComponentOfLabTerminal(w.endA), b = ComponentOfLabTerminal(w.endB);
        if (a == component && b == a)
            third.Append(LeadOf(i, w));
        else if (a == component && !w.endB.empty())
            first.Append(LeadOf(i, w));
        else if (b == component && !w.endA.empty())
            second.Append(LeadOf(i, w));
        else if ((a == component && w.endB.empty()) || (b == component && w.endA.empty()))
            third.Append(LeadOf(i, w));
    }
}

void CollectWiresAtTerminal(EditorContext& editor, const std::string& terminal, List<TestLead>& first,
                            List<TestLead>& second, List<TestLead>& third) {
    Scene& scene = *editor.scene;
    EmptyLists(first, second, third);
    for (int i = 1; i <= scene.wires.Count(); ++i) {
        const Wire& w = scene.wires[i];
        if (IsProbeJoint(w)) continue;
        if (w.endA == terminal && !w.endB.empty())
            first.Append(LeadOf(i, w));
        else if (w.endB == terminal && !w.endA.empty())
            second.Append(LeadOf(i, w));
        else if ((w.endA == terminal && w.endB.empty()) || (w.endB == terminal && w.endA.empty()))
            third.Append(LeadOf(i, w));
    }
}
