#include "house/house_glyphs.h"

#include <string>

#include "platform/fatal.h"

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

// Terminal places and the test pen's probe stubs, shared by the codes of one shape.
// clang-format off
constexpr Inward Li = Inward::Left, Ri = Inward::Right, Up = Inward::Up, Dn = Inward::Down;
constexpr TerminalSpot kNone{};

constexpr TerminalSpots kMainsTwo   = {{{"◇", 3, 1, Li}, {"□", 3, 2, Li}, kNone, kNone}};
constexpr TerminalSpots kMainsThree = {{{"◇", 3, 1, Li}, {"□", 3, 2, Li}, {"⊥", 3, 3, Li}, kNone}};
// The meter's posts run 入∧, 出∧, 入∨, 出∨ from left to right along its bottom edge.
constexpr TerminalSpots kMeter      = {{{"入∧", 1, 6, Up}, {"入∨", 3, 6, Up}, {"出∧", 2, 6, Up}, {"出∨", 4, 6, Up}}};
constexpr TerminalSpots kEarthPlace = {{kNone, kNone, {"⊥", 1, 0, Dn}, kNone}};
constexpr TerminalSpots kLying      = {{{"∧", 0, 1, Ri}, {"∨", 2, 1, Li}, kNone, kNone}};
constexpr TerminalSpots kStanding   = {{kNone, kNone, {"∧", 1, 0, Dn}, {"∨", 1, 2, Up}}};
constexpr TerminalSpots kThrowTop   = {{{"∧", 0, 1, Ri}, {"∨", 2, 1, Li}, {"◎", 1, 0, Dn}, kNone}};
constexpr TerminalSpots kThrowBelow = {{{"∧", 0, 1, Ri}, {"∨", 2, 1, Li}, kNone, {"◎", 1, 2, Up}}};
constexpr TerminalSpots kThrowLeft  = {{{"◎", 0, 1, Ri}, kNone, {"∧", 1, 0, Dn}, {"∨", 1, 2, Up}}};
constexpr TerminalSpots kThrowRight = {{kNone, {"◎", 2, 1, Li}, {"∧", 1, 0, Dn}, {"∨", 1, 2, Up}}};
// A lying breaker has its ∧ posts in the upper row, a standing one in the right column.
constexpr TerminalSpots kBreakerLying    = {{{"入∧", 0, 1, Ri}, {"入∨", 0, 2, Ri}, {"出∧", 3, 1, Li}, {"出∨", 3, 2, Li}}};
constexpr TerminalSpots kBreakerStanding = {{{"入∧", 2, 0, Dn}, {"入∨", 1, 0, Dn}, {"出∧", 2, 3, Up}, {"出∨", 1, 3, Up}}};
// Sockets put ∨ on the left, the reverse of a lying switch or lamp.
constexpr TerminalSpots kTwoPins    = {{{"∨", 0, 1, Ri}, {"∧", 2, 1, Li}, kNone, kNone}};
constexpr TerminalSpots kThreePins  = {{{"∨", 0, 1, Ri}, {"∧", 2, 1, Li}, {"⊥", 1, 0, Dn}, kNone}};

constexpr ProbeStub kMainsTwoStubs[]   = {{"◇", 90, 30, 68, 30}, {"□", 90, 60, 68, 60}};
constexpr ProbeStub kMainsThreeStubs[] = {{"◇", 90, 30, 68, 30}, {"□", 90, 60, 68, 60}, {"⊥", 90, 90, 68, 90}};
constexpr ProbeStub kMeterStubs[]      = {{"入∧", 30, 180, 30, 159}, {"出∧", 60, 180, 60, 159},
                                          {"入∨", 90, 180, 90, 159}, {"出∨", 120, 180, 120, 159}};
constexpr ProbeStub kEarthStubs[]      = {{"⊥", 30, 0, 30, 22}};
// The sockets also answer inside their bodies, at their pin holes; the three-pin socket's live and
// neutral holes are slanted.
constexpr ProbeStub kTwoPinStubs[]     = {{"∨", 22, 23, 22, 38}, {"∧", 38, 23, 38, 38},
                                          {"∨", 0, 30, 7, 30},   {"∧", 60, 30, 53, 30}};
constexpr ProbeStub kThreePinStubs[]   = {{"⊥", 30, 0, 30, 7},   {"⊥", 30, 13, 30, 28},
                                          {"∨", 17, 32, 23, 45}, {"∧", 43, 32, 37, 45},
                                          {"∨", 0, 30, 7, 30},   {"∧", 60, 30, 53, 30}};
// The lying breaker's outgoing stubs reach one pixel beyond its right edge; the standing one's
// incoming stubs start two pixels above its top edge and its outgoing ones stop a pixel short of
// the bottom edge.
constexpr ProbeStub kBreakerLyingStubs[]    = {{"入∧", 0, 30, 5, 30},  {"入∨", 0, 60, 5, 60},
                                               {"出∧", 91, 30, 85, 30}, {"出∨", 91, 60, 85, 60}};
constexpr ProbeStub kBreakerStandingStubs[] = {{"入∨", 30, -2, 30, 4}, {"入∧", 60, -2, 60, 4},
                                               {"出∨", 30, 89, 30, 83}, {"出∧", 60, 89, 60, 83}};
constexpr ProbeStub kLyingStubs[]      = {{"∧", 0, 30, 16, 30}, {"∨", 60, 30, 44, 30}};
constexpr ProbeStub kStandingStubs[]   = {{"∧", 30, 0, 30, 16}, {"∨", 30, 60, 30, 44}};
constexpr ProbeStub kThrowTopStubs[]   = {{"∧", 0, 30, 17, 30}, {"◎", 30, 0, 30, 15},  {"∨", 60, 30, 43, 30}};
constexpr ProbeStub kThrowBelowStubs[] = {{"∧", 0, 30, 17, 30}, {"◎", 30, 60, 30, 45}, {"∨", 60, 30, 43, 30}};
constexpr ProbeStub kThrowLeftStubs[]  = {{"∧", 30, 0, 30, 17}, {"◎", 0, 30, 15, 30},  {"∨", 30, 60, 30, 43}};
constexpr ProbeStub kThrowRightStubs[] = {{"∧", 30, 0, 30, 17}, {"◎", 60, 30, 45, 30}, {"∨", 30, 60, 30, 43}};
// clang-format on

// A new item is drawn with its kind's `glyph`: a kind whose code is not a row of its own would be
// drawn as nothing and joined nowhere, so the table is refused as it is built, with the kind named.
List<HouseGlyphRow> WithEveryKindsGlyph(List<HouseGlyphRow> table) {
    for (const HouseKindRow& kind : HouseKindTable())
        if (!table.IsValidIndex(kind.glyph) || table[kind.glyph].kind != kind.kind)
            platform::FatalError(std::string("家庭电路的元件种类“") + kind.text +
                                 "”在图形表中没有它的图形。");
    return table;
}

}  // namespace

const List<HouseGlyphRow>& HouseGlyphTable() {
    // clang-format off
    static const List<HouseGlyphRow> table = WithEveryKindsGlyph({
        // code, kind, picture, width, height, labelled, label dx, dy, ticks, terminal places, probe stubs
        {1, K::MainsTwoWire, "h01-mains-two-wire", 88, 88, false, 0, 0, kMainsTicks, &kMainsTwo, kMainsTwoStubs},
        {2, K::MainsThreeWire, "h02-mains-three-wire", 88, 118, false, 0, 0, kMainsEarthTicks, &kMainsThree, kMainsThreeStubs},
        {3, K::Meter, "h03-meter-disc", 148, 178, false, 0, 0, kMeterTicks, &kMeter, kMeterStubs},
        {4, K::Earth, "h04-earth", 58, 58, false, 0, 0, kEarth, &kEarthPlace, kEarthStubs},
        {5, K::Switch, "h05-switch-open", 58, 58, true, 20, 46, kAcross, &kLying, kLyingStubs},
        {6, K::Switch, "h06-switch-closed", 58, 58, true, 20, 46, kAcross, &kLying, kLyingStubs},
        {7, K::Switch, "h07-switch-open-upright", 58, 58, true, 41, 1, kUpright, &kStanding, kStandingStubs},
        {8, K::Switch, "h08-switch-closed-upright", 58, 58, true, 41, 1, kUpright, &kStanding, kStandingStubs},
        {9, K::DoubleThrow, "h09-dt-top-middle", 58, 58, true, 20, 46, kPivotTop, &kThrowTop, kThrowTopStubs},
        {10, K::DoubleThrow, "h10-dt-top-left", 58, 58, true, 20, 46, kPivotTop, &kThrowTop, kThrowTopStubs},
        {11, K::DoubleThrow, "h11-dt-top-right", 58, 58, true, 20, 46, kPivotTop, &kThrowTop, kThrowTopStubs},
        {12, K::DoubleThrow, "h12-dt-bottom-middle", 58, 58, true, 20, 1, kPivotBottom, &kThrowBelow, kThrowBelowStubs},
        {13, K::DoubleThrow, "h13-dt-bottom-left", 58, 58, true, 20, 1, kPivotBottom, &kThrowBelow, kThrowBelowStubs},
        {14, K::DoubleThrow, "h14-dt-bottom-right", 58, 58, true, 20, 1, kPivotBottom, &kThrowBelow, kThrowBelowStubs},
        {15, K::DoubleThrow, "h15-dt-left-middle", 58, 58, true, 40, 20, kPivotLeft, &kThrowLeft, kThrowLeftStubs},
        {16, K::DoubleThrow, "h16-dt-left-up", 58, 58, true, 40, 20, kPivotLeft, &kThrowLeft, kThrowLeftStubs},
        {17, K::DoubleThrow, "h17-dt-left-down", 58, 58, true, 40, 20, kPivotLeft, &kThrowLeft, kThrowLeftStubs},
        {18, K::DoubleThrow, "h18-dt-right-middle", 58, 58, true, 0, 20, kPivotRight, &kThrowRight, kThrowRightStubs},
        {19, K::DoubleThrow, "h19-dt-right-up", 58, 58, true, 0, 20, kPivotRight, &kThrowRight, kThrowRightStubs},
        {20, K::DoubleThrow, "h20-dt-right-down", 58, 58, true, 0, 20, kPivotRight, &kThrowRight, kThrowRightStubs},
        {21, K::Lamp, "h21-lamp-off", 58, 58, true, 21, 46, kAcross, &kLying, kLyingStubs},
        {22, K::Lamp, "h22-lamp-lit", 58, 58, true, 21, 46, kAcross, &kLying, kLyingStubs},
        {23, K::Lamp, "h23-lamp-off-upright", 58, 58, true, 41, 1, kUpright, &kStanding, kStandingStubs},
        {24, K::Lamp, "h24-lamp-lit-upright", 58, 58, true, 41, 1, kUpright, &kStanding, kStandingStubs},
        {25, K::AirBreaker, "h25-breaker-on", 88, 88, false, 0, 0, kBreakerTicks, &kBreakerLying, kBreakerLyingStubs},
        {26, K::AirBreaker, "h26-breaker-off", 88, 88, false, 0, 0, kBreakerTicks, &kBreakerLying, kBreakerLyingStubs},
        {27, K::AirBreaker, "h27-breaker-on-upright", 88, 88, false, 0, 0, kBreakerUprightTicks, &kBreakerStanding, kBreakerStandingStubs},
        {28, K::AirBreaker, "h28-breaker-off-upright", 88, 88, false, 0, 0, kBreakerUprightTicks, &kBreakerStanding, kBreakerStandingStubs},
        {29, K::ResidualCurrentDevice, "h29-rcd-on", 88, 88, false, 0, 0, kBreakerTicks, &kBreakerLying, kBreakerLyingStubs},
        {30, K::ResidualCurrentDevice, "h30-rcd-off", 88, 88, false, 0, 0, kBreakerTicks, &kBreakerLying, kBreakerLyingStubs},
        {31, K::ResidualCurrentDevice, "h31-rcd-on-upright", 88, 88, false, 0, 0, kBreakerUprightTicks, &kBreakerStanding, kBreakerStandingStubs},
        {32, K::ResidualCurrentDevice, "h32-rcd-off-upright", 88, 88, false, 0, 0, kBreakerUprightTicks, &kBreakerStanding, kBreakerStandingStubs},
        {33, K::TwoPinSocket, "h33-socket-two-pin", 58, 58, true, 21, 58, kAcross, &kTwoPins, kTwoPinStubs},
        {34, K::ThreePinSocket, "h34-socket-three-pin", 58, 58, true, 21, 58, kPivotTop, &kThreePins, kThreePinStubs},
        {35, K::Lamp, "h35-lamp-dim", 58, 58, true, 21, 46, kAcross, &kLying, kLyingStubs},
        {36, K::Lamp, "h36-lamp-dim-upright", 58, 58, true, 41, 1, kUpright, &kStanding, kStandingStubs},
        // The electronic meter is the mechanical one in another look: a double click turns 3 into 37
        // and back, and nothing in the analysis tells them apart. It keeps the four posts of 3, since
        // without them a wired meter would lose its terminals at the double click.
        {37, K::Meter, "h37-meter-electronic", 148, 178, false, 0, 0, kMeterTicks, &kMeter, kMeterStubs},
    });
    // clang-format on
    return table;
}

const HouseGlyphRow* FindHouseGlyphRow(int code) {
    const List<HouseGlyphRow>& table = HouseGlyphTable();
    return table.IsValidIndex(code) ? &table[code] : nullptr;
}
