#include "diagram/render/primitives.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "diagram/render/diagram_globals.h"

namespace {

// A noted wire: the pixels from (x1, y1) up to its left-out end (x2, y2), one step (dx, dy) apart.
struct NotedWire {
    int x1, y1, x2, y2, dx, dy;
};

int g_joinDepth = 0;
std::vector<NotedWire> g_notedWires;

// The pixels the noted wires cover, as runs along their rows (horizontal wires) and columns
// (vertical ones), sorted so that a pixel is looked up in time logarithmic in the wires.
class CoveredPixels {
  public:
    explicit CoveredPixels(const std::vector<NotedWire>& wires) {
        for (const NotedWire& w : wires) {
            if (w.dy == 0)
                rows_.push_back({w.y1, std::min(w.x1, w.x2 - w.dx), std::max(w.x1, w.x2 - w.dx), 0});
            else
                columns_.push_back({w.x1, std::min(w.y1, w.y2 - w.dy), std::max(w.y1, w.y2 - w.dy), 0});
        }
        Prepare(rows_);
        Prepare(columns_);
    }
    bool Covers(int x, int y) const { return AnyHolds(rows_, y, x) || AnyHolds(columns_, x, y); }

  private:
    // The pixels first .. last of one row or column; reach is the furthest last of the runs of
    // that line up to this one in sorted order.
    struct Run {
        int line, first, last, reach;
        bool operator<(const Run& other) const {
            return line != other.line ? line < other.line : first < other.first;
        }
    };
    static void Prepare(std::vector<Run>& runs) {
        std::sort(runs.begin(), runs.end());
        for (size_t k = 0; k < runs.size(); ++k)
            runs[k].reach = k > 0 && runs[k - 1].line == runs[k].line
                                ? std::max(runs[k - 1].reach, runs[k].last)
                                : runs[k].last;
    }
    static bool AnyHolds(const std::vector<Run>& runs, int line, int at) {
        // The last run of the line that starts at or before the pixel.
        auto after = std::upper_bound(runs.begin(), runs.end(), Run{line, at, 0, 0});
        if (after == runs.begin()) return false;
        const Run& run = *std::prev(after);
        return run.line == line && run.reach >= at;
    }
    std::vector<Run> rows_, columns_;
};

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
    const CoveredPixels covered(wires);
    std::vector<NotedWire> joins;
    for (const NotedWire& w : wires)
        if (!covered.Covers(w.x2, w.y2) && covered.Covers(w.x2 + w.dx, w.y2 + w.dy)) joins.push_back(w);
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
