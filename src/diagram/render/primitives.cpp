#include "diagram/render/primitives.h"

#include "diagram/render/diagram_globals.h"

namespace {

// The round end of a wide pen, pixel by pixel: every pixel whose centre lies within half the
// pen's width of the point.
void RoundPenEnd(platform::Canvas& canvas, int x, int y) {
    const int width = canvas.PenWidth();
    const double r2 = width * width / 4.0;
    const int reach = width / 2;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= r2) canvas.SetPixel(x + dx, y + dy, canvas.PenColour());
}

int StepToward(int from, int to) {
    return from < to ? 1 : (from > to ? -1 : 0);
}

}  // namespace

void DiagramLine(int x1, int y1, int x2, int y2) {
    if (!DiagramCanvas) return;
    platform::Canvas& canvas = *DiagramCanvas;
    if (x1 == x2 && y1 == y2) {
        if (canvas.PenWidth() > 1) RoundPenEnd(canvas, x1, y1);
        return;  // the one-pixel pen leaves nothing for a wire of no length
    }
    if (canvas.PenWidth() > 1 || (x1 != x2 && y1 != y2)) {
        canvas.Line(x1, y1, x2, y2);
        return;
    }
    // The canvas covers both ends; stop one pixel short of the end point.
    canvas.Line(x1, y1, x2 - StepToward(x1, x2), y2 - StepToward(y1, y2));
}

void DiagramLineH(int x1, int x2, int y) {
    DiagramLine(x1, y, x2, y);
}

void DiagramLineV(int x, int y1, int y2) {
    DiagramLine(x, y1, x, y2);
}

void DiagramDot(int x, int y) {
    DiagramLine(x, y, x, y);
}

std::string SwapSideText(const std::string& side) {
    if (side == "左") return "右";
    if (side == "右") return "左";
    return {};
}
