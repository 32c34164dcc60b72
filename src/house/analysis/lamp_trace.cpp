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

LampReach ScanLamp(const std::string& name, const NetNames& names) {
    const std::string wedge = name + "∧", vee = name + "∨";
    const std::span<const int32_t> wedges = names.Holding(wedge);
    const std::span<const int32_t> vees = names.Holding(vee);
    LampReach r;
    // The nets holding either end, in list order; no other net changes the reach.
    size_t w = 0, v = 0;
    while (w < wedges.size() || v < vees.size()) {
        const int32_t j =
            v == vees.size() || (w < wedges.size() && wedges[w] <= vees[v]) ? wedges[w] : vees[v];
        const bool hasWedge = w < wedges.size() && wedges[w] == j, hasVee = v < vees.size() && vees[v] == j;
        if (hasWedge) ++w;
        if (hasVee) ++v;
        const bool live = names.Live(j), neutral = names.Neutral(j);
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

void TraceHouseLamp(int item, const NetNames& names, IntList& lamps, std::vector<std::string>& dropped) {
    Component& lamp = HouseScene.components.At(item);
    const LampReach r = ScanLamp(lamp.name, names);
    const LampOutcome outcome = OutcomeOf(r);
    for (const LampOutcomeRow& row : kLampOutcomes) {
        if (row.outcome != outcome) continue;
        if (row.look) row.look(lamp.glyph);
        if (row.dropWedge) dropped.push_back(lamp.name + "∧");
        if (row.dropVee) dropped.push_back(lamp.name + "∨");
        if (row.listed) lamps.Append(item);
        return;
    }
}
