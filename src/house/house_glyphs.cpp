#include "house/house_glyphs.h"

namespace {

using K = HouseKind;
constexpr TickShape A = TickShape::Across, D = TickShape::Down;

// The terminal ticks of the 60-pixel items, in the middle of each side of the footprint.
constexpr HouseTick kL{A, -1, 30}, kR{A, 58, 30}, kT{D, 30, -1}, kB{D, 30, 58};

const List<HouseTick> kMainsTicks = {{A, 88, 30, true}, {A, 88, 60, true}};
const List<HouseTick> kMainsEarthTicks = {{A, 88, 30, true}, {A, 88, 60, true}, {A, 88, 90}};
const List<HouseTick> kMeterTicks = {{D, 30, 178}, {D, 60, 178}, {D, 90, 178}, {D, 120, 178}};
const List<HouseTick> kBreakerTicks = {{A, -1, 30}, {A, 88, 30}, {A, -1, 60}, {A, 88, 60}};
const List<HouseTick> kBreakerUprightTicks = {{D, 30, -1}, {D, 60, -1}, {D, 30, 88}, {D, 60, 88}};
const List<HouseTick> kAcross = {kL, kR};
const List<HouseTick> kUpright = {kT, kB};
const List<HouseTick> kEarth = {kT};
const List<HouseTick> kPivotTop = {kR, kL, kT};
const List<HouseTick> kPivotBottom = {kL, kR, kB};
const List<HouseTick> kPivotLeft = {kT, kB, kL};
const List<HouseTick> kPivotRight = {kT, kB, kR};

}  // namespace

const List<HouseGlyphRow>& HouseGlyphTable() {
    // clang-format off
    static const List<HouseGlyphRow> table = {
        // code, kind, picture, width, height, labelled, label dx, dy, ticks
        {1, K::MainsTwoWire, "h01-mains-two-wire", 88, 88, false, 0, 0, kMainsTicks},
        {2, K::MainsThreeWire, "h02-mains-three-wire", 88, 118, false, 0, 0, kMainsEarthTicks},
        {3, K::Meter, "h03-meter-disc", 148, 178, false, 0, 0, kMeterTicks},
        {4, K::Earth, "h04-earth", 58, 58, false, 0, 0, kEarth},
        {5, K::Switch, "h05-switch-open", 58, 58, true, 20, 46, kAcross},
        {6, K::Switch, "h06-switch-closed", 58, 58, true, 20, 46, kAcross},
        {7, K::Switch, "h07-switch-open-upright", 58, 58, true, 41, 1, kUpright},
        {8, K::Switch, "h08-switch-closed-upright", 58, 58, true, 41, 1, kUpright},
        {9, K::DoubleThrow, "h09-dt-top-middle", 58, 58, true, 20, 46, kPivotTop},
        {10, K::DoubleThrow, "h10-dt-top-left", 58, 58, true, 20, 46, kPivotTop},
        {11, K::DoubleThrow, "h11-dt-top-right", 58, 58, true, 20, 46, kPivotTop},
        {12, K::DoubleThrow, "h12-dt-bottom-middle", 58, 58, true, 20, 1, kPivotBottom},
        {13, K::DoubleThrow, "h13-dt-bottom-left", 58, 58, true, 20, 1, kPivotBottom},
        {14, K::DoubleThrow, "h14-dt-bottom-right", 58, 58, true, 20, 1, kPivotBottom},
        {15, K::DoubleThrow, "h15-dt-left-middle", 58, 58, true, 40, 20, kPivotLeft},
        {16, K::DoubleThrow, "h16-dt-left-up", 58, 58, true, 40, 20, kPivotLeft},
        {17, K::DoubleThrow, "h17-dt-left-down", 58, 58, true, 40, 20, kPivotLeft},
        {18, K::DoubleThrow, "h18-dt-right-middle", 58, 58, true, 0, 20, kPivotRight},
        {19, K::DoubleThrow, "h19-dt-right-up", 58, 58, true, 0, 20, kPivotRight},
        {20, K::DoubleThrow, "h20-dt-right-down", 58, 58, true, 0, 20, kPivotRight},
        {21, K::Lamp, "h21-lamp-off", 58, 58, true, 21, 46, kAcross},
        {22, K::Lamp, "h22-lamp-lit", 58, 58, true, 21, 46, kAcross},
        {23, K::Lamp, "h23-lamp-off-upright", 58, 58, true, 41, 1, kUpright},
        {24, K::Lamp, "h24-lamp-lit-upright", 58, 58, true, 41, 1, kUpright},
        {25, K::AirBreaker, "h25-breaker-on", 88, 88, false, 0, 0, kBreakerTicks},
        {26, K::AirBreaker, "h26-breaker-off", 88, 88, false, 0, 0, kBreakerTicks},
        {27, K::AirBreaker, "h27-breaker-on-upright", 88, 88, false, 0, 0, kBreakerUprightTicks},
        {28, K::AirBreaker, "h28-breaker-off-upright", 88, 88, false, 0, 0, kBreakerUprightTicks},
        {29, K::ResidualCurrentDevice, "h29-rcd-on", 88, 88, false, 0, 0, kBreakerTicks},
        {30, K::ResidualCurrentDevice, "h30-rcd-off", 88, 88, false, 0, 0, kBreakerTicks},
        {31, K::ResidualCurrentDevice, "h31-rcd-on-upright", 88, 88, false, 0, 0, kBreakerUprightTicks},
        {32, K::ResidualCurrentDevice, "h32-rcd-off-upright", 88, 88, false, 0, 0, kBreakerUprightTicks},
        {33, K::TwoPinSocket, "h33-socket-two-pin", 58, 58, true, 21, 58, kAcross},
        {34, K::ThreePinSocket, "h34-socket-three-pin", 58, 58, true, 21, 58, kPivotTop},
        {35, K::Lamp, "h35-lamp-dim", 58, 58, true, 21, 46, kAcross},
        {36, K::Lamp, "h36-lamp-dim-upright", 58, 58, true, 41, 1, kUpright},
        {37, K::Meter, "h37-meter-electronic", 148, 178, false, 0, 0, kMeterTicks},
    };
    // clang-format on
    return table;
}

const HouseGlyphRow* FindHouseGlyphRow(int code) {
    const List<HouseGlyphRow>& table = HouseGlyphTable();
    return table.IsValidIndex(code) ? &table[code] : nullptr;
}
