#pragma once
// The household lab's kinds: one row of facts per kind.
#include <string>
#include <string_view>

#include "model/kinds.h"
#include "platform/list.h"

enum class HouseKind {
    Other = 0,
    MainsTwoWire,
    MainsThreeWire,
    Meter,
    Earth,
    Switch,
    DoubleThrow,
    Lamp,
    AirBreaker,
    ResidualCurrentDevice,
    TwoPinSocket,
    ThreePinSocket,
};

struct HouseKindRow {
    HouseKind kind;
    const char* text;
    int serialSlot;  // 1-based slot in HouseKindSerials
    KindDefaults defaults;
    int glyph;                     // the picture a new item is drawn with
    int width, height;             // a new item's size in pixels
    const char* const* terminals;  // suffixes, ended by nullptr
    // The grid node a placing press lands on, in cells right of and below the new item's corner.
    int anchorColumns, anchorRows;
    // Its 1-based place among the palette's kinds (the palette lists them in this order, then
    // the annotation, the arrow and the pen), and the picture of its button there (71 x 23,
    // under resources/).
    int paletteSlot;
    const char* paletteFace;
};

// Every household kind, in the order of HouseKind (Other has no row).
const List<HouseKindRow>& HouseKindTable();
// The row of a kind other than Other.
const HouseKindRow& HouseKindRowOf(HouseKind kind);
HouseKind HouseKindOf(const std::string& kindText);
const HouseKindRow* FindHouseKindRow(const std::string& kindText);
TextList HouseTerminalSuffixes(const std::string& kindText);
// The kind whose name prefix starts `name` (an item's name or one of its terminals);
// HouseKind::Other for none.
HouseKind HouseKindOfName(std::string_view name);
// The number of slots of HouseKindSerials: the highest serialSlot of the table.
int HouseKindSerialSlotCount();
// The kinds the palette offers, in the order of their buttons.
const List<HouseKind>& HousePaletteKinds();
