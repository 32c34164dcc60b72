#include "house/analysis/house_items.h"

#include "model/house_states.h"
#include "model/scene.h"

HouseItems::HouseItems() {
    kinds_.reserve(static_cast<size_t>(HouseScene.components.Count()));
    for (const Component& c : HouseScene.components) kinds_.push_back(HouseKindOf(c.kind));
}

bool HouseItems::IsClosedBreaker(int item) const {
    return ::IsClosedBreaker(Kind(item), HouseScene.components.At(item).glyph);
}

bool IsClosedBreaker(HouseKind kind, int32_t glyph) {
    switch (kind) {
        case HouseKind::AirBreaker:
            return glyph == kHouseBreakerOn || glyph == kHouseBreakerOnUpright;
        case HouseKind::ResidualCurrentDevice:
            return glyph == kHouseRcdOn || glyph == kHouseRcdOnUpright;
        case HouseKind::MainsTwoWire:
        case HouseKind::MainsThreeWire:
        case HouseKind::Meter:
        case HouseKind::Earth:
        case HouseKind::Switch:
        case HouseKind::DoubleThrow:
        case HouseKind::Lamp:
        case HouseKind::TwoPinSocket:
        case HouseKind::ThreePinSocket:
        case HouseKind::Other:
            return false;
    }
    return false;
}
