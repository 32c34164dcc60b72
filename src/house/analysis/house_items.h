#pragma once
// What the household stages read of every item, looked up once per run: its kind, from the kind
// table, so that no stage compares kind texts item by item. The stages' forms that take it are
// what AnalyseHousehold calls; the forms without it (house_analysis.h) read the items themselves.
#include <cstdint>
#include <string>
#include <vector>

#include "house/analysis/house_nets.h"
#include "model/house_kinds.h"
#include "platform/list.h"

class HouseItems {
  public:
    // The items of HouseScene.components as they stand.
    HouseItems();
    int Count() const { return static_cast<int>(kinds_.size()); }
    HouseKind Kind(int item) const { return kinds_[static_cast<size_t>(item) - 1]; }
    // By the item's glyph as it stands now: a trip during the run opens it.
    bool IsClosedBreaker(int item) const;

  private:
    std::vector<HouseKind> kinds_;
};

// "空气开关" at glyph 25 or 27, "漏保开关" at 29 or 31.
bool IsClosedBreaker(HouseKind kind, int32_t glyph);

void TurnOffHouseLamps(const HouseItems& items);
void TestResidualCurrentDevice(const HouseNetList& nets, int item, const HouseItems& items);
void TraceHouseMains(const HouseNetList& nets, const HouseItems& items);
void AnalyseHouseMeter(const HouseNetList& nets, int item, const HouseItems& items);
void BuildHouseLiveSet(const HouseNetList& nets, HouseNet& live, const HouseItems& items);
// Also takes out the `extra` names, in the same pass over the nets.
void DropItemsTerminals(const IntList& dropped, HouseNetList& nets, int count, const HouseItems& items,
                        std::vector<std::string> extra = {});
