#pragma once
// The household lab's kinds: one row of facts per kind.
#include <string>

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
};

// Every household kind, in the order of HouseKind (Other has no row).
const List<HouseKindRow>& HouseKindTable();
HouseKind HouseKindOf(const std::string& kindText);
const HouseKindRow* FindHouseKindRow(const std::string& kindText);
TextList HouseTerminalSuffixes(const std::string& kindText);
