#include "diagram/render/primitives.h"

#include <vector>

#include "diagram/render/diagram_globals.h"

namespace {

// A noted wire: the pixels from (x1, y1) up to its left-out end (x2, y2), one step (dx, dy) apart.
struct NotedWire {
    int x1, y1, x2, y2, dx, dy;
    bool Covers(int x, int y) const {
        if (dy == 0) return y == y1 && (dx > 0 ? x >= x1 && x < x2 : x <= x1 && x > x2);
        return x == x1 && (dy > 0 ? y >= y1 && y < y2 : y <= y1 && y > y2);
    }
};

int g_joinDepth = 0;
std::vector<NotedWire> g_notedWires;

bool AnyCovers(const std::vector<NotedWire>& wires, int x, int y) {
    for (const NotedWire& w : wires)
        if (w.Covers(x, y)) return true;
    return false;
}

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
    const int dx = StepToward(x1, x2), dy = StepToward(y1, y2);
    canvas.Line(x1, y1, x2 - dx, y2 - dy);
    if (g_joinDepth > 0 && canvas.PenColour() == 0) g_notedWires.push_back({x1, y1, x2, y2, dx, dy});
}

void BeginJoiningDiagramWires() {
    ++g_joinDepth;
}

void EndJoiningDiagramWires() {
    if (g_joinDepth == 0 || --g_joinDepth > 0) return;
    std::vector<NotedWire> wires;
    wires.swap(g_notedWires);
    if (!DiagramCanvas) return;
    // Decided on the wires as drawn, so a joined end does not join another.
    std::vector<NotedWire> joins;
    for (const NotedWire& w : wires)
        if (!AnyCovers(wires, w.x2, w.y2) && AnyCovers(wires, w.x2 + w.dx, w.y2 + w.dy)) joins.push_back(w);
    if (joins.empty()) return;
    platform::Canvas& canvas = *DiagramCanvas;
    const int width = canvas.PenWidth();
    const int32_t colour = canvas.PenColour();
    canvas.SetPenWidth(0);
    canvas.SetPenColour(0);
    // The left-out end and the wire's pixel beyond it, with the pen the wires are drawn with.
    for (const NotedWire& w : joins) canvas.Line(w.x2, w.y2, w.x2 + w.dx, w.y2 + w.dy);
    canvas.SetPenWidth(width);
    canvas.SetPenColour(colour);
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
