#include "labedit/wire_reshape.h"

#include <cmath>
#include <functional>

#include "labedit/lab_editor.h"
#include "labview/primitives.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/scene.h"

namespace {

// Point i of the copy moves by the offset times share(i) = a / b, each coordinate rounded down;
// the thinned result becomes the selected wire's path.
void Reshape(EditorContext& editor, int x, int y,
             const std::function<void(int i, double& a, double& b)>& share) {
    LabGestureState& g = LabGestureOf(editor);
    Scene& scene = *editor.scene;
    if (!scene.wires.IsValidIndex(g.selectedWire)) return;
    const double dx = x - g.arrowStart.x, dy = y - g.arrowStart.y;
    g.dragChanged = dx != 0 || dy != 0 ? 1 : 0;
    List<Point> moved;
    for (int i = 1; i <= g.dragWirePath.Count(); ++i) {
        double a = 1, b = 1;
        share(i, a, b);
        const Point& p = g.dragWirePath[i];
        moved.Append(
            {p.x + static_cast<int>(std::floor(dx * a / b)), p.y + static_cast<int>(std::floor(dy * a / b))});
    }
    // Laid anew at every move from the path at the grab, within the points the scene had room for.
    List<Point>& path = scene.wires[g.selectedWire].path;
    ThinPointListWithin(moved, g.pointRoom, path);
    // Back on the press point the wire takes its shape at the grab, smoothed like every other
    // move: a shape of its own, which no undo step records when the drag ends there.
    if (g.dragChanged == 0 && path != g.dragWirePath) g.unrecordedChange = 1;
    editor.redraw();
}

}  // namespace

void StretchLabWireEnd(EditorContext& editor, int x, int y) {
    LabGestureState& g = LabGestureOf(editor);
    Scene& scene = *editor.scene;
    const int k = g.dragWirePath.Count();
    // A path of one point has no share to give its points; it is left as it is.
    if (k < 2 || !scene.wires.IsValidIndex(g.selectedWire)) return;
    const bool endAFree = scene.wires[g.selectedWire].endA.empty();
    Reshape(editor, x, y, [k, endAFree](int i, double& a, double& b) {
        a = endAFree ? k - i : i - 1;
        b = k - 1;
    });
}

void DragLabWireBend(EditorContext& editor, int x, int y) {
    LabGestureState& g = LabGestureOf(editor);
    g.wirePointMoved = 1;
    const int k = g.dragWirePath.Count(), p = g.wirePointDragging;
    if (p < 1 || p > k) return;
    Reshape(editor, x, y, [k, p](int i, double& a, double& b) {
        if (i < p) {
            a = i - 1;
            b = p - 1;
        } else if (i > p) {
            a = k - i;
            b = k - p;
        }
    });
}
