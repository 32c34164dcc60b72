#include "house/house_mains.h"

bool IsHouseMainsKind(HouseKind kind) {
    switch (kind) {
        case HouseKind::MainsTwoWire:
        case HouseKind::MainsThreeWire:
            return true;
        case HouseKind::Other:
        case HouseKind::Meter:
        case HouseKind::Earth:
        case HouseKind::Switch:
        case HouseKind::DoubleThrow:
        case HouseKind::Lamp:
        case HouseKind::AirBreaker:
        case HouseKind::ResidualCurrentDevice:
        case HouseKind::TwoPinSocket:
        case HouseKind::ThreePinSocket:
            return false;
    }
    return false;
}

HouseKind OtherHouseMains(HouseKind kind) {
    return kind == HouseKind::MainsTwoWire ? HouseKind::MainsThreeWire : HouseKind::MainsTwoWire;
}

void FreeHouseMainsSlot(IntList& serials, const Component& item) {
    const HouseKindRow* row = FindHouseKindRow(item.kind);
    if (row && IsHouseMainsKind(row->kind) && serials.IsValidIndex(row->serialSlot))
        serials[row->serialSlot] = 0;
}
