#include "junctions/board_geometry.h"

#include <cstdint>

#include "model/scene_text.h"

namespace {
constexpr int kCatch = 15;  // half a cell: a pixel this near a node snaps to it
}  // namespace

int BoardGridNodeAt(const GridGeometry& grid, int x, int y, Point& node) {
    int column = -1, row = -1;
    for (int c = 0; c <= grid.columns && column < 0; ++c) {
        const int at = grid.left + kGridCell * c;
        if (at - kCatch <= x && x <= at + kCatch) column = c;
    }
    for (int r = 0; r <= grid.rows && row < 0; ++r) {
        const int at = grid.top + kGridCell * r;
        if (at - kCatch <= y && y < at + kCatch) row = r;
    }
    if (column < 0 || row < 0) return 0;
    node = {column, row};
    return 1;
}

int ComponentAtPixel(const List<Component>& components, const GridGeometry& grid, int x, int y,
                     const std::function<Point(const Component&)>& footprint) {
    for (int i = 1; i <= components.Count(); ++i) {
        const Point f = footprint(components[i]);
        if (f.x == 0 || f.y == 0) continue;
        // Wide enough for any position a scene file may hold.
        const int64_t left = grid.left + int64_t{kGridCell} * components[i].x;
        const int64_t top = grid.top + int64_t{kGridCell} * components[i].y;
        if (left + 2 <= x && x <= left + int64_t{kGridCell} * f.x - 3 && top + 2 <= y &&
            y <= top + int64_t{kGridCell} * f.y - 3)
            return i;
    }
    return 0;
}

int BoardComponentAt(const List<Component>& components, const GridGeometry& grid, int x, int y) {
    return ComponentAtPixel(components, grid, x, y, [](const Component&) { return Point{2, 2}; });
}

int BoardAnnotationAt(const List<Annotation>& annotations, const GridGeometry& grid, int x, int y) {
    for (int i = annotations.Count(); i >= 1; --i) {
        const Annotation& a = annotations[i];
        // Wide enough for any box a scene file may hold.
        const int64_t left = int64_t{grid.left} + a.left, top = int64_t{grid.top} + a.top;
        if (left < x && x < left + a.width && top < y && y < top + a.height) return i;
    }
    return 0;
}

ComponentTerminals BoardComponentTerminals(const List<Component>& components, int index) {
    const Component& c = components[index];
    ComponentTerminals sides;
    for (Side side : kSides) {
        TerminalSide& t = sides[static_cast<size_t>(side)];
        t.node = TerminalNode({c.x, c.y}, side);
        const std::string suffix = GlyphSuffix(c.glyph, side);
        if (!suffix.empty()) t.name = c.name + suffix;
    }
    return sides;
}

std::string BoardTerminalAtPoint(const List<Component>& components, Point node) {
    for (const Component& c : components)
        for (Side side : kSides) {
            const std::string suffix = GlyphSuffix(c.glyph, side);
            if (!suffix.empty() && TerminalNode({c.x, c.y}, side) == node) return c.name + suffix;
        }
    return {};
}

int BoardPostAt(const Component& c, const std::string& suffix, Point& node) {
    for (Side side : kSides)
        if (suffix == GlyphSuffix(c.glyph, side)) {
            node = TerminalNode({c.x, c.y}, side);
            return 1;
        }
    return 0;
}
