#include "house/analysis/mains_trace.h"

#include <string>
#include <unordered_set>

#include "house/analysis/house_analysis.h"
#include "house/analysis/house_text_lists.h"
#include "model/house_kinds.h"
#include "model/house_states.h"
#include "model/scene.h"

namespace {

// The suffixes DropItemTerminals removes, in order; nullptr for a kind it passes over.
const char* const* DroppedSuffixes(HouseKind kind) {
    static const char* const kFour[] = {"入∧", "入∨", "出∧", "出∨", nullptr};
    static const char* const kTwo[] = {"∧", "∨", nullptr};
    static const char* const kThrow[] = {"∧", "∨", "◎", nullptr};
    static const char* const kThreePins[] = {"∧", "∨", "⊥", nullptr};
    switch (kind) {
        case HouseKind::Meter:
        case HouseKind::AirBreaker:
        case HouseKind::ResidualCurrentDevice:
            return kFour;
        case HouseKind::Switch:
        case HouseKind::TwoPinSocket:
        case HouseKind::Lamp:
            return kTwo;
        case HouseKind::DoubleThrow:
            return kThrow;
        case HouseKind::ThreePinSocket:
            return kThreePins;
        case HouseKind::MainsTwoWire:
        case HouseKind::MainsThreeWire:
        case HouseKind::Earth:
        case HouseKind::Other:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

void ReplaceEntriesEqual(TextList& list, const std::string& from, const std::string& to) {
    for (std::string& entry : list)
        if (entry == from) entry = to;
}

void DropItemTerminals(int item, HouseNetList& nets, int count) {
    DropItemsTerminals({item}, nets, count);
}

void DropItemsTerminals(const IntList& items, HouseNetList& nets, int count) {
    std::unordered_set<std::string> names;
    for (int32_t item : items) {
        const Component& c = HouseScene.components.At(item);
        if (const char* const* suffixes = DroppedSuffixes(HouseKindOf(c.kind)))
            for (const char* const* s = suffixes; *s; ++s) names.insert(c.name + *s);
    }
    if (names.empty()) return;
    for (int j = 1; j <= count; ++j)
        std::erase_if(nets.At(j).terminals.Items(),
                      [&](const std::string& t) { return names.count(t) != 0; });
}

NetNames::NetNames(const HouseNetList& nets, int count)
    : live_(static_cast<size_t>(count) + 1, 0), neutral_(static_cast<size_t>(count) + 1, 0) {
    for (int j = 1; j <= count; ++j)
        for (const std::string& t : nets.At(j).terminals) {
            std::vector<int32_t>& at = holding_[t];
            if (at.empty() || at.back() != j) at.push_back(j);
            if (t == kHouseLive) live_[static_cast<size_t>(j)] = 1;
            if (t == kHouseNeutral) neutral_[static_cast<size_t>(j)] = 1;
        }
}

const std::vector<int32_t>& NetNames::Holding(const std::string& name) const {
    static const std::vector<int32_t> none;
    const auto at = holding_.find(name);
    return at == holding_.end() ? none : at->second;
}

void TraceHouseMains(const HouseNetList& nets) {
    HouseNetList trace = nets;
    for (HouseNet& net : trace) {
        ReplaceEntriesEqual(net.terminals, kHouseEarth, kHouseNeutral);
        ReplaceTextListEntries(net.terminals, "接地", kHouseNeutral);
    }
    for (const Component& c : HouseScene.components)
        if (IsClosedBreaker(c)) {
            trace.Append(HouseNet{{}, {c.name + "入∧", c.name + "出∧"}});
            trace.Append(HouseNet{{}, {c.name + "入∨", c.name + "出∨"}});
        }
    MergeHouseNets(trace, trace);
    const int count = trace.Count();

    // The lamps are settled against the merged trace; what the rules take out of it goes after
    // the last lamp, since no lamp's scan looks at another item's names.
    const NetNames names(trace, count);
    std::unordered_set<std::string> droppedEnds;
    IntList lamps, dropped;
    const int items = HouseScene.components.Count();
    for (int i = 1; i <= items; ++i) {
        const HouseKind kind = HouseKindOf(HouseScene.components.At(i).kind);
        switch (kind) {
            case HouseKind::Meter:
            case HouseKind::AirBreaker:
            case HouseKind::ResidualCurrentDevice:
            case HouseKind::Switch:
            case HouseKind::DoubleThrow:
            case HouseKind::TwoPinSocket:
            case HouseKind::ThreePinSocket:
                dropped.Append(i);
                break;
            case HouseKind::Lamp:
                TraceHouseLamp(i, names, lamps, droppedEnds);
                break;
            case HouseKind::MainsTwoWire:
            case HouseKind::MainsThreeWire:
            case HouseKind::Earth:
            case HouseKind::Other:
                break;
        }
    }
    DropItemsTerminals(dropped, trace, count);
    if (!droppedEnds.empty())
        for (int j = 1; j <= count; ++j)
            std::erase_if(trace.At(j).terminals.Items(),
                          [&](const std::string& t) { return droppedEnds.count(t) != 0; });
    if (lamps.IsEmpty()) return;

    for (int32_t k : lamps) TurnLampOff(HouseScene.components.At(k).glyph);
    HouseNetList reduction;
    for (int j = 1; j <= count; ++j)
        if (!trace.At(j).terminals.IsEmpty()) reduction.Append(trace.At(j));
    if (ReduceHouseCircuit(reduction, lamps) == 1) HouseIrregular = 1;
}

// A lamp's look moves only within its orientation.
void TurnLampOff(int32_t& glyph) {
    if (glyph == kHouseLampLit || glyph == kHouseLampDim) glyph = kHouseLampOff;
    if (glyph == kHouseLampLitUpright || glyph == kHouseLampDimUpright) glyph = kHouseLampOffUpright;
}

void TurnLampLit(int32_t& glyph) {
    if (glyph == kHouseLampOff || glyph == kHouseLampDim) glyph = kHouseLampLit;
    if (glyph == kHouseLampOffUpright || glyph == kHouseLampDimUpright) glyph = kHouseLampLitUpright;
}

void TurnLampDim(int32_t& glyph) {
    if (glyph == kHouseLampOff || glyph == kHouseLampLit) glyph = kHouseLampDim;
    if (glyph == kHouseLampOffUpright || glyph == kHouseLampLitUpright) glyph = kHouseLampDimUpright;
}
