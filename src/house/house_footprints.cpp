#include "house/house_footprints.h"

#include <cstdint>

#include "junctions/board_geometry.h"

HouseFootprint HouseFootprintOf(HouseKind kind) {
    // A new item's stored size is its footprint in pixels, so the kind table holds it once.
    for (const HouseKindRow& row : HouseKindTable())
        if (row.kind == kind) return {row.width / kGridCell, row.height / kGridCell};
    return {};
}

Point HouseItemFootprint(const Component& item) {
    const HouseFootprint f = HouseFootprintOf(HouseKindOf(item.kind));
    return {f.columns, f.rows};
}

int HouseComponentAt(const List<Component>& items, const GridGeometry& grid, int x, int y) {
    return ComponentAtPixel(items, grid, x, y, HouseItemFootprint);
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
