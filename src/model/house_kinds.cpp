#include "model/house_kinds.h"

namespace {

constexpr LabelRule N = LabelRule::Numbered, F = LabelRule::Fixed;

const char* const kMainsTwo[] = {"◇", "□", nullptr};
const char* const kMainsThree[] = {"◇", "□", "⊥", nullptr};
const char* const kInOut[] = {"入∧", "入∨", "出∧", "出∨", nullptr};
const char* const kTwoPoles[] = {"∧", "∨", nullptr};
const char* const kDoubleThrow[] = {"∧", "◎", "∨", nullptr};
const char* const kThreePins[] = {"∧", "∨", "⊥", nullptr};
const char* const kEarth[] = {"⊥", nullptr};

}  // namespace

const List<HouseKindRow>& HouseKindTable() {
    // clang-format off
    static const List<HouseKindRow> table = {
        // kind, text, slot, {prefix, label, rule, setting, direction, voltage, resistance, rated I, rated U, extra},
        //   glyph, width, height, terminals, placing anchor (columns, rows), palette place and face
        {HouseKind::MainsTwoWire, "进户二线", 1, {"电源", "电源", F, 0, 0, 220.0, 0, 0, 0, 0}, 1, 90, 90, kMainsTwo, 1, 2,
         1, "house/window/item-01-mains-two.svg"},
        {HouseKind::MainsThreeWire, "进户三线", 2, {"电源", "电源", F, 0, 0, 220.0, 0, 0, 0, 0}, 2, 90, 120, kMainsThree, 1, 2,
         2, "house/window/item-02-mains-three.svg"},
        {HouseKind::Meter, "电能表", 3, {"电能表", "电能表", N, 0, 0, 0, 0, 0, 0, 0}, 3, 150, 180, kInOut, 3, 3,
         3, "house/window/item-03-meter.svg"},
        {HouseKind::Earth, "接地", 4, {"接地", "接地", N, 0, 0, 0, 0, 0, 0, 0}, 4, 60, 60, kEarth, 1, 1,
         11, "house/window/item-11-earth.svg"},
        {HouseKind::Switch, "开关", 5, {"开关", "S", N, 0, 0, 0, 0, 0, 0, 0}, 5, 60, 60, kTwoPoles, 1, 1,
         6, "house/window/item-06-switch.svg"},
        {HouseKind::DoubleThrow, "双掷", 6, {"双掷开关", "S", N, 0, 0, 0, 0, 0, 0, 0}, 9, 60, 60, kDoubleThrow, 1, 1,
         7, "house/window/item-07-double-throw.svg"},
        {HouseKind::Lamp, "电灯", 7, {"电灯", "L", N, 0, 0, 0, 10.0, 0, 0, 0}, 21, 60, 60, kTwoPoles, 1, 1,
         8, "house/window/item-08-lamp.svg"},
        {HouseKind::AirBreaker, "空气开关", 8, {"空开", "空气开关", N, 1, 0, 0, 0, 0, 0, 0}, 25, 90, 90, kInOut, 2, 2,
         4, "house/window/item-04-air-breaker.svg"},
        {HouseKind::ResidualCurrentDevice, "漏保开关", 9, {"漏保", "漏保开关", N, 1, 0, 0, 0, 0, 0, 0}, 29, 90, 90, kInOut, 2, 2,
         5, "house/window/item-05-rcd.svg"},
        {HouseKind::TwoPinSocket, "二孔插座", 10, {"两孔", "P", N, 0, 0, 0, 0, 0, 0, 0}, 33, 60, 60, kTwoPoles, 1, 1,
         9, "house/window/item-09-socket-two.svg"},
        {HouseKind::ThreePinSocket, "三孔插座", 11, {"三孔", "P", N, 0, 0, 0, 0, 0, 0, 0}, 34, 60, 60, kThreePins, 1, 1,
         10, "house/window/item-10-socket-three.svg"},
    };
    // clang-format on
    return table;
}

const HouseKindRow& HouseKindRowOf(HouseKind kind) {
    // The rows stand in enum order, so kind k is row k.
    return HouseKindTable()[static_cast<int>(kind)];
}

const HouseKindRow* FindHouseKindRow(const std::string& kindText) {
    for (const HouseKindRow& row : HouseKindTable())
        if (kindText == row.text) return &row;
    return nullptr;
}

HouseKind HouseKindOf(const std::string& kindText) {
    const HouseKindRow* row = FindHouseKindRow(kindText);
    return row ? row->kind : HouseKind::Other;
}

TextList HouseTerminalSuffixes(const std::string& kindText) {
    TextList out;
    if (const HouseKindRow* row = FindHouseKindRow(kindText))
        for (const char* const* t = row->terminals; *t; ++t) out.Append(*t);
    return out;
}

HouseKind HouseKindOfName(std::string_view name) {
    return KindOfNameIn(HouseKindTable(), name, HouseKind::Other);
}

int HouseKindSerialSlotCount() {
    return SerialSlotCountOf(HouseKindTable());
}

const List<HouseKind>& HousePaletteKinds() {
    static const List<HouseKind> kinds = KindsByPlace(HouseKindTable(), &HouseKindRow::paletteSlot);
    return kinds;
}
