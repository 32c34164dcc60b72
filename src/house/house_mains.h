#pragma once
// The household's one mains entry: the serial slot of each entry kind also says whether that
// entry stands in the household, so every way an entry leaves frees its slot.
#include "model/house_kinds.h"
#include "model/records.h"
#include "platform/list.h"

bool IsHouseMainsKind(HouseKind kind);
// The other of the two mains entries, which a new entry replaces.
HouseKind OtherHouseMains(HouseKind kind);
// An item that leaves the household frees its slot when it is a mains entry, or no entry of its
// kind could be placed again although none is left.
void FreeHouseMainsSlot(IntList& serials, const Component& item);
