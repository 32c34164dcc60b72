#include "house/analysis/mains_trace.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "house/analysis/house_analysis.h"
#include "house/analysis/house_items.h"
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
    DropItemsTerminals(items, nets, count, HouseItems());
}

void DropItemsTerminals(const IntList& dropped, HouseNetList& nets, int count, const HouseItems& items,
                        std::vector<std::string> extra) {
    std::vector<std::string>& names = extra;
    for (int32_t item : dropped) {
        const std::string& name = HouseScene.components.At(item).name;
        if (const char* const* suffixes = DroppedSuffixes(items.Kind(item)))
            for (const char* const* s = suffixes; *s; ++s) names.push_back(name + *s);
    }
    if (names.empty()) return;
    FlatKeys<std::string_view> gone(names.size());
    for (const std::string& name : names) gone.Key(name);
    for (int j = 1; j <= count; ++j)
        std::erase_if(nets.At(j).terminals.Items(), [&](const std::string& t) { return gone.Find(t) >= 0; });
}

NetNames::NetNames(const HouseNetList& nets, int count)
    : live_(static_cast<size_t>(count) + 1, 0), neutral_(static_cast<size_t>(count) + 1, 0) {
    // Each name's nets, each net once per name. The tables are sized for every entry at once, so
    // that none of them grows by steps on the way.
    size_t entries = 0;
    for (int j = 1; j <= count; ++j) entries += static_cast<size_t>(nets.At(j).terminals.Count());
    names_ = FlatKeys<std::string_view>(entries);
    std::vector<int> keys;
    std::vector<uint32_t> start;
    keys.reserve(entries);
    start.reserve(static_cast<size_t>(count) + 1);
    for (int j = 1; j <= count; ++j) {
        start.push_back(static_cast<uint32_t>(keys.size()));
        for (const std::string& t : nets.At(j).terminals) {
            keys.push_back(names_.Key(t));
            if (t == kHouseLive) live_[static_cast<size_t>(j)] = 1;
            if (t == kHouseNeutral) neutral_[static_cast<size_t>(j)] = 1;
        }
    }
    start.push_back(static_cast<uint32_t>(keys.size()));
    nets_ = ListKeyHolders(keys, start, static_cast<size_t>(names_.Count()), 1, first_);
}

std::span<const int32_t> NetNames::Holding(std::string_view name) const {
    const int key = names_.Find(name);
    if (key < 0) return {};
    const size_t k = static_cast<size_t>(key);
    return std::span<const int32_t>(nets_.get() + first_[k], first_[k + 1] - first_[k]);
}

void TraceHouseMains(const HouseNetList& nets) {
    TraceHouseMains(nets, HouseItems());
}

void TraceHouseMains(const HouseNetList& nets, const HouseItems& items) {
    HouseNetList trace = nets;
    for (HouseNet& net : trace) {
        ReplaceEntriesEqual(net.terminals, kHouseEarth, kHouseNeutral);
        ReplaceTextListEntries(net.terminals, "接地", kHouseNeutral);
    }
    for (int k = 1; k <= items.Count(); ++k)
        if (items.IsClosedBreaker(k)) AppendPassThroughNets(trace, HouseScene.components.At(k).name);
    MergeHouseNets(std::move(trace), trace);
    const int count = trace.Count();

    // The lamps are settled against the merged trace; what the rules take out of it goes after
    // the last lamp, since no lamp's scan looks at another item's names.
    std::vector<std::string> droppedEnds;
    droppedEnds.reserve(4 * static_cast<size_t>(items.Count()));  // at most four ends an item
    IntList lamps, dropped;
    const NetNames names(trace, count);
    for (int i = 1; i <= items.Count(); ++i) {
        switch (items.Kind(i)) {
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
    DropItemsTerminals(dropped, trace, count, items, std::move(droppedEnds));
    if (lamps.IsEmpty()) return;

    for (int32_t k : lamps) TurnLampOff(HouseScene.components.At(k).glyph);
    HouseNetList reduction;
    for (int j = 1; j <= count; ++j)
        if (!trace.At(j).terminals.IsEmpty()) reduction.Append(std::move(trace.At(j)));
    if (ReduceHouseCircuit(reduction, lamps) == 1) HouseIrregular = 1;
}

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
