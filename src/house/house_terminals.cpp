#include "house/house_terminals.h"

#include <cstdint>

#include "model/scene_text.h"

namespace {

// A scene file may place an item anywhere in the 32-bit range; its nodes beyond the range wrap as
// the stored numbers would, instead of overflowing.
int32_t Offset(int32_t v, int d) {
    return static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(d));
}

}  // namespace

TerminalPlaces HouseComponentTerminals(const List<Component>& items, int index) {
    const Component& c = items[index];
    TerminalPlaces places;
    const HouseGlyphRow* row = FindHouseGlyphRow(c.glyph);
    if (!row) return places;
    for (size_t k = 0; k < places.size(); ++k) {
        const TerminalSpot& spot = (*row->places)[k];
        if (*spot.suffix == '\0') continue;
        places[k] = {c.name + spot.suffix, {Offset(c.x, spot.dx), Offset(c.y, spot.dy)}, spot.inward};
    }
    return places;
}

int HousePostAt(const Component& c, const std::string& suffix, Point& node) {
    const HouseGlyphRow* row = FindHouseGlyphRow(c.glyph);
    if (!row) return 0;
    for (const TerminalSpot& spot : *row->places)
        if (*spot.suffix != '\0' && suffix == spot.suffix) {
            node = {Offset(c.x, spot.dx), Offset(c.y, spot.dy)};
            return 1;
        }
    return 0;
}
