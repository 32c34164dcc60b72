#include "house/house_footprints.h"

#include <cstdint>

#include "junctions/board_geometry.h"

HouseFootprint HouseFootprintOf(HouseKind kind) {
    // A new item's stored size is its footprint in pixels, so the kind table holds it once.
    for (const HouseKindRow& row : HouseKindTable())
        if (row.kind == kind) return {row.width / kGridCell, row.height / kGridCell};
    return {};
}

int HouseComponentAt(const List<Component>& items, const GridGeometry& grid, int x, int y) {
    for (int i = 1; i <= items.Count(); ++i) {
        const HouseFootprint f = HouseFootprintOf(HouseKindOf(items[i].kind));
        if (f.columns == 0) continue;
        // Wide enough for any position a scene file may hold.
        const int64_t left = grid.left + int64_t{kGridCell} * items[i].x;
        const int64_t top = grid.top + int64_t{kGridCell} * items[i].y;
        if (left + 2 <= x && x <= left + kGridCell * f.columns - 3 && top + 2 <= y &&
            y <= top + kGridCell * f.rows - 3)
            return i;
    }
    return 0;
}

int HouseGridNodeAt(const GridGeometry& grid, int x, int y, Point& node) {
    return BoardGridNodeAt(grid, x, y, node);
}

int FindHouseAnnotationAt(const List<Annotation>& annotations, const GridGeometry& grid, int x, int y) {
    return BoardAnnotationAt(annotations, grid, x, y);
}

int IsHouseEmpty(const Scene& scene) {
    return scene.components.IsEmpty() && scene.wires.IsEmpty() && scene.junctions.IsEmpty() &&
                   scene.annotations.IsEmpty() && scene.arrows.IsEmpty()
               ? 1
               : 0;
}
