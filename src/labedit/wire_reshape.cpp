#include "labedit/wire_reshape.h"

#include <cmath>
#include <functional>

#include "labview/primitives.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/scene.h"

namespace {

// Point i of the copy moves by the offset times share(i) = a / b, each coordinate rounded down;
// the thinned result becomes the selected wire's path.
void Reshape(int x, int y, const std::function<void(int i, double& a, double& b)>& share) {
    if (!LabWires.IsValidIndex(LabSelectedWire)) return;
    const double dx = x - LabArrowStart.x, dy = y - LabArrowStart.y;
    LabDragChanged = dx != 0 || dy != 0 ? 1 : 0;
    List<Point> moved;
    for (int i = 1; i <= LabDragWirePath.Count(); ++i) {
        double a = 1, b = 1;
        share(i, a, b);
        const Point& p = LabDragWirePath[i];
        moved.Append(
            {p.x + static_cast<int>(std::floor(dx * a / b)), p.y + static_cast<int>(std::floor(dy * a / b))});
    }
    ThinPointList(moved, LabWires[LabSelectedWire].path);
    TheLabPort.redrawLab(0);
}

}  // namespace

void StretchLabWireEnd(int x, int y) {
    const int k = LabDragWirePath.Count();
    // A path of one point has no share to give its points; it is left as it is.
    if (k < 2 || !LabWires.IsValidIndex(LabSelectedWire)) return;
    const bool endAFree = LabWires[LabSelectedWire].endA.empty();
    Reshape(x, y, [k, endAFree](int i, double& a, double& b) {
        a = endAFree ? k - i : i - 1;
        b = k - 1;
    });
}

void DragLabWireBend(int x, int y) {
    LabWirePointMoved = 1;
    const int k = LabDragWirePath.Count(), p = LabWirePointDragging;
    if (p < 1 || p > k) return;
    Reshape(x, y, [k, p](int i, double& a, double& b) {
        if (i < p) {
            a = i - 1;
            b = p - 1;
        } else if (i > p) {
            a = k - i;
            b = k - p;
        }
    });
}
