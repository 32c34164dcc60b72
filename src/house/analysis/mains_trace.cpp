#include "house/analysis/mains_trace.h"

#include "house/analysis/house_analysis.h"
#include "house/analysis/house_text_lists.h"
#include "model/house_kinds.h"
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
    const Component& c = HouseComponents.At(item);
    const char* const* suffixes = DroppedSuffixes(HouseKindOf(c.kind));
    if (!suffixes) return;
    for (int j = 1; j <= count; ++j)
        for (const char* const* s = suffixes; *s; ++s) RemoveFromTextList(nets.At(j).terminals, c.name + *s);
}

void TraceHouseMains(const HouseNetList& nets) {
    HouseNetList trace = nets;
    for (HouseNet& net : trace) {
        ReplaceEntriesEqual(net.terminals, kHouseEarth, kHouseNeutral);
        ReplaceTextListEntries(net.terminals, "接地", kHouseNeutral);
    }
    for (const Component& c : HouseComponents)
        if (IsClosedBreaker(c)) {
            trace.Append(HouseNet{{}, {c.name + "入∧", c.name + "出∧"}});
            trace.Append(HouseNet{{}, {c.name + "入∨", c.name + "出∨"}});
        }
    MergeHouseNets(trace, trace);
    const int count = trace.Count();

    IntList lamps;
    const int items = HouseComponents.Count();
    for (int i = 1; i <= items; ++i) {
        const HouseKind kind = HouseKindOf(HouseComponents.At(i).kind);
        switch (kind) {
            case HouseKind::Meter:
            case HouseKind::AirBreaker:
            case HouseKind::ResidualCurrentDevice:
            case HouseKind::Switch:
            case HouseKind::DoubleThrow:
            case HouseKind::TwoPinSocket:
            case HouseKind::ThreePinSocket:
                DropItemTerminals(i, trace, count);
                break;
            case HouseKind::Lamp:
                TraceHouseLamp(i, trace, count, lamps);
                break;
            case HouseKind::MainsTwoWire:
            case HouseKind::MainsThreeWire:
            case HouseKind::Earth:
            case HouseKind::Other:
                break;
        }
    }
    if (lamps.IsEmpty()) return;

    for (int32_t k : lamps) TurnLampOff(HouseComponents.At(k).glyph);
    HouseNetList reduction;
    for (int j = 1; j <= count; ++j)
        if (!trace.At(j).terminals.IsEmpty()) reduction.Append(trace.At(j));
    if (ReduceHouseCircuit(reduction, lamps) == 1) HouseIrregular = 1;
}

void TurnLampOff(int32_t& glyph) {
    if (glyph == 22 || glyph == 35) glyph = 21;
    if (glyph == 24 || glyph == 36) glyph = 23;
}

void TurnLampLit(int32_t& glyph) {
    if (glyph == 21 || glyph == 35) glyph = 22;
    if (glyph == 23 || glyph == 36) glyph = 24;
}

void TurnLampDim(int32_t& glyph) {
    if (glyph == 21 || glyph == 22) glyph = 35;
    if (glyph == 23 || glyph == 24) glyph = 36;
}
