#include "analysis/text_lists.h"
#include "house/analysis/house_analysis.h"
#include "house/analysis/house_text_lists.h"
#include "house/analysis/mains_trace.h"
#include "model/scene.h"

namespace {

enum class LampOutcome { MainsAcross, Shorted, WedgeOnly, VeeOnly, Unwired, ToReduction };

// What each outcome does: the look it gives and which ends leave their nets.
struct LampOutcomeRow {
    LampOutcome outcome;
    void (*look)(int32_t&);  // nullptr: the look stays
    bool dropWedge, dropVee, listed;
};

// clang-format off
constexpr LampOutcomeRow kLampOutcomes[] = {
    {LampOutcome::MainsAcross, TurnLampLit, true,  true,  false},
    {LampOutcome::Shorted,     TurnLampOff, true,  true,  false},
    {LampOutcome::WedgeOnly,   TurnLampOff, true,  false, false},
    {LampOutcome::VeeOnly,     TurnLampOff, false, true,  false},
    {LampOutcome::Unwired,     TurnLampOff, false, false, false},
    {LampOutcome::ToReduction, nullptr,     false, false, true},
};
// clang-format on

LampOutcome OutcomeOf(const LampReach& r) {
    if (r.sameNet == 0 &&
        ((r.wedgeLive == 1 && r.veeNeutral == 1) || (r.veeLive == 1 && r.wedgeNeutral == 1)))
        return LampOutcome::MainsAcross;
    if (r.sameNet == 1) return LampOutcome::Shorted;
    if (r.wedgeNet >= 1 && r.veeNet == 0) return LampOutcome::WedgeOnly;
    if (r.wedgeNet == 0 && r.veeNet >= 1) return LampOutcome::VeeOnly;
    if (r.wedgeNet == 0 && r.veeNet == 0) return LampOutcome::Unwired;
    return LampOutcome::ToReduction;
}

}  // namespace

LampReach ScanLamp(const std::string& name, const HouseNetList& nets, int count) {
    const std::string wedge = name + "∧", vee = name + "∨";
    LampReach r;
    for (int j = 1; j <= count; ++j) {
        const TextList& t = nets.At(j).terminals;
        const bool hasWedge = TextListContains(t, wedge), hasVee = TextListContains(t, vee);
        const bool live = TextListContains(t, kHouseLive), neutral = TextListContains(t, kHouseNeutral);
        if (hasWedge) {
            r.wedgeNet = j;
            if (hasVee) {
                r.sameNet = 1;
            } else {
                if (live) r.wedgeLive = 1;
                if (neutral) r.wedgeNeutral = 1;
            }
        }
        if (hasVee) {
            r.veeNet = j;
            if (hasWedge) {
                r.sameNet = 1;
            } else {
                if (live) r.veeLive = 1;
                if (neutral) r.veeNeutral = 1;
            }
        }
    }
    return r;
}

void TraceHouseLamp(int item, HouseNetList& nets, int count, IntList& lamps) {
    Component& lamp = HouseComponents.At(item);
    const LampReach r = ScanLamp(lamp.name, nets, count);
    const LampOutcome outcome = OutcomeOf(r);
    for (const LampOutcomeRow& row : kLampOutcomes) {
        if (row.outcome != outcome) continue;
        if (row.look) row.look(lamp.glyph);
        if (row.dropWedge) RemoveFromTextList(nets.At(r.wedgeNet).terminals, lamp.name + "∧");
        if (row.dropVee) RemoveFromTextList(nets.At(r.veeNet).terminals, lamp.name + "∨");
        if (row.listed) lamps.Append(item);
        return;
    }
}
