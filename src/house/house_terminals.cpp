#include "house/house_terminals.h"

#include <cstdint>

namespace {

constexpr Inward L = Inward::Left, R = Inward::Right, U = Inward::Up, D = Inward::Down;
constexpr TerminalSpot kNone{};

// clang-format off
constexpr TerminalSpots kMainsTwo   = {{{"◇", 3, 1, L}, {"□", 3, 2, L}, kNone, kNone}};
constexpr TerminalSpots kMainsThree = {{{"◇", 3, 1, L}, {"□", 3, 2, L}, {"⊥", 3, 3, L}, kNone}};
// The meter's posts run 入∧, 出∧, 入∨, 出∨ from left to right along its bottom edge.
constexpr TerminalSpots kMeter      = {{{"入∧", 1, 6, U}, {"入∨", 3, 6, U}, {"出∧", 2, 6, U}, {"出∨", 4, 6, U}}};
constexpr TerminalSpots kEarth      = {{kNone, kNone, {"⊥", 1, 0, D}, kNone}};
constexpr TerminalSpots kLying      = {{{"∧", 0, 1, R}, {"∨", 2, 1, L}, kNone, kNone}};
constexpr TerminalSpots kStanding   = {{kNone, kNone, {"∧", 1, 0, D}, {"∨", 1, 2, U}}};
constexpr TerminalSpots kThrowTop   = {{{"∧", 0, 1, R}, {"∨", 2, 1, L}, {"◎", 1, 0, D}, kNone}};
constexpr TerminalSpots kThrowBelow = {{{"∧", 0, 1, R}, {"∨", 2, 1, L}, kNone, {"◎", 1, 2, U}}};
constexpr TerminalSpots kThrowLeft  = {{{"◎", 0, 1, R}, kNone, {"∧", 1, 0, D}, {"∨", 1, 2, U}}};
constexpr TerminalSpots kThrowRight = {{kNone, {"◎", 2, 1, L}, {"∧", 1, 0, D}, {"∨", 1, 2, U}}};
// A lying breaker has its ∧ posts in the upper row, a standing one in the right column.
constexpr TerminalSpots kBreakerLying    = {{{"入∧", 0, 1, R}, {"入∨", 0, 2, R}, {"出∧", 3, 1, L}, {"出∨", 3, 2, L}}};
constexpr TerminalSpots kBreakerStanding = {{{"入∧", 2, 0, D}, {"入∨", 1, 0, D}, {"出∧", 2, 3, U}, {"出∨", 1, 3, U}}};
// Sockets put ∨ on the left, the reverse of a lying switch or lamp.
constexpr TerminalSpots kTwoPins    = {{{"∨", 0, 1, R}, {"∧", 2, 1, L}, kNone, kNone}};
constexpr TerminalSpots kThreePins  = {{{"∨", 0, 1, R}, {"∧", 2, 1, L}, {"⊥", 1, 0, D}, kNone}};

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

// A scene file may place an item anywhere in the 32-bit range; its nodes beyond the range wrap as
// the stored numbers would, instead of overflowing.
int32_t Offset(int32_t v, int d) {
    return static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(d));
}

}  // namespace

const List<HouseTerminalRow>& HouseTerminalTable() {
    // clang-format off
    static const List<HouseTerminalRow> table = {
        // code, terminal places, probe stubs
        { 1, &kMainsTwo,        kMainsTwoStubs},
        { 2, &kMainsThree,      kMainsThreeStubs},
        { 3, &kMeter,           kMeterStubs},
        { 4, &kEarth,           kEarthStubs},
        { 5, &kLying,           kLyingStubs},            // switch, lying
        { 6, &kLying,           kLyingStubs},
        { 7, &kStanding,        kStandingStubs},         // switch, standing
        { 8, &kStanding,        kStandingStubs},
        { 9, &kThrowTop,        kThrowTopStubs},         // double throw, common pole at the top
        {10, &kThrowTop,        kThrowTopStubs},
        {11, &kThrowTop,        kThrowTopStubs},
        {12, &kThrowBelow,      kThrowBelowStubs},       // ... at the bottom
        {13, &kThrowBelow,      kThrowBelowStubs},
        {14, &kThrowBelow,      kThrowBelowStubs},
        {15, &kThrowLeft,       kThrowLeftStubs},        // ... on the left
        {16, &kThrowLeft,       kThrowLeftStubs},
        {17, &kThrowLeft,       kThrowLeftStubs},
        {18, &kThrowRight,      kThrowRightStubs},       // ... on the right
        {19, &kThrowRight,      kThrowRightStubs},
        {20, &kThrowRight,      kThrowRightStubs},
        {21, &kLying,           kLyingStubs},            // lamp, lying
        {22, &kLying,           kLyingStubs},
        {23, &kStanding,        kStandingStubs},         // lamp, standing
        {24, &kStanding,        kStandingStubs},
        {25, &kBreakerLying,    kBreakerLyingStubs},     // air breaker, lying
        {26, &kBreakerLying,    kBreakerLyingStubs},
        {27, &kBreakerStanding, kBreakerStandingStubs},  // air breaker, standing
        {28, &kBreakerStanding, kBreakerStandingStubs},
        {29, &kBreakerLying,    kBreakerLyingStubs},     // residual-current device, lying
        {30, &kBreakerLying,    kBreakerLyingStubs},
        {31, &kBreakerStanding, kBreakerStandingStubs},  // residual-current device, standing
        {32, &kBreakerStanding, kBreakerStandingStubs},
        {33, &kTwoPins,         kTwoPinStubs},
        {34, &kThreePins,       kThreePinStubs},
        {35, &kLying,           kLyingStubs},            // lamp, lying, dim
        {36, &kStanding,        kStandingStubs},         // lamp, standing, dim
        // The electronic meter is the mechanical one with another face: the same posts.
        {37, &kMeter,           kMeterStubs},
    };
    // clang-format on
    return table;
}

const HouseTerminalRow* FindHouseTerminalRow(int code) {
    if (code < 1 || code > kHouseGlyphCount) return nullptr;
    return &HouseTerminalTable()[code];
}

TerminalPlaces HouseComponentTerminals(const List<Component>& items, int index) {
    const Component& c = items[index];
    TerminalPlaces places;
    const HouseTerminalRow* row = FindHouseTerminalRow(c.glyph);
    if (!row) return places;
    for (size_t k = 0; k < places.size(); ++k) {
        const TerminalSpot& spot = (*row->places)[k];
        if (*spot.suffix == '\0') continue;
        places[k] = {c.name + spot.suffix, {Offset(c.x, spot.dx), Offset(c.y, spot.dy)}, spot.inward};
    }
    return places;
}
