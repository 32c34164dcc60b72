#include "house/house_finding.h"

#include <algorithm>
#include <cstdint>

#include "editing/shared_tools.h"
#include "house/house_terminals.h"

namespace {

constexpr int kProbeReach = 4;  // pixels across a probe stub that still touch it

// A stored position far outside the canvas is held at the edge of the 32-bit range: a wire or
// stub running straight from there still crosses the canvas where it did.
int32_t Clamped(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

Point Pixel(int64_t x, int64_t y) {
    return {Clamped(x), Clamped(y)};
}

}  // namespace

std::string HouseTerminalAtPoint(const List<Component>& items, Point node) {
    for (int i = 1; i <= items.Count(); ++i)
        for (const TerminalPlace& t : HouseComponentTerminals(items, i))
            if (!t.name.empty() && t.node == node) return t.name;
    return {};
}

int FindHouseWireNear(const List<Wire>& wires, const GridGeometry& grid, int x, int y, int tolerance,
                      int* index) {
    if (index) *index = 0;
    const auto pixelOf = [&grid](Point p) {
        return Pixel(grid.left + int64_t{kGridCell} * p.x, grid.top + int64_t{kGridCell} * p.y);
    };
    for (int i = 1; i <= wires.Count(); ++i) {
        const List<Point>& path = wires[i].path;
        for (int k = 2; k <= path.Count(); ++k)
            if (IsPointNearSegment({x, y}, pixelOf(path[k - 1]), pixelOf(path[k]), tolerance)) {
                if (index) *index = i;
                return wires[i].number;
            }
    }
    return 0;
}

std::string HouseTerminalNameAt(const List<Component>& items, const GridGeometry& grid, int x, int y) {
    for (const Component& c : items) {
        const HouseTerminalRow* row = FindHouseTerminalRow(c.glyph);
        if (!row) continue;
        const int64_t cx = grid.left + int64_t{kGridCell} * c.x;
        const int64_t cy = grid.top + int64_t{kGridCell} * c.y;
        for (const ProbeStub& s : row->stubs)
            if (IsPointNearSegment({x, y}, Pixel(cx + s.x1, cy + s.y1), Pixel(cx + s.x2, cy + s.y2),
                                   kProbeReach))
                return c.name + s.suffix;
    }
    return {};
}
