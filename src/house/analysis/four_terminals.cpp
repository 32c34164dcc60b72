#include "house/analysis/four_terminals.h"

#include <array>
#include <string>
#include <utility>

#include "analysis/text_lists.h"
#include "house/analysis/house_analysis.h"
#include "model/scene.h"

namespace {

// The item's terminals in the order in which a node is searched for them.
enum Terminal { InA, InB, OutA, OutB };
constexpr std::array<const char*, 4> kSuffix = {"入∧", "入∨", "出∧", "出∨"};

struct Slots {
    int32_t* node;
    int32_t* size;
    int32_t* live;
    int32_t* neutral;
    int32_t* earth;
};

Slots SlotsOf(FourTerminalConnections& c, Terminal t) {
    switch (t) {
        case InA:
            return {&c.InANode, &c.InASize, &c.InALive, &c.InANeutral, &c.InAEarth};
        case InB:
            return {&c.InBNode, &c.InBSize, &c.InBLive, &c.InBNeutral, &c.InBEarth};
        case OutA:
            return {&c.OutANode, &c.OutASize, &c.OutALive, &c.OutANeutral, &c.OutAEarth};
        case OutB:
            return {&c.OutBNode, &c.OutBSize, &c.OutBLive, &c.OutBNeutral, &c.OutBEarth};
    }
    return {};
}

int32_t& PairOf(FourTerminalConnections& c, Terminal a, Terminal b) {
    if (a > b) std::swap(a, b);
    if (a == InA && b == OutA) return c.InAWithOutA;
    if (a == InA && b == OutB) return c.InAWithOutB;
    if (a == InB && b == OutA) return c.InBWithOutA;
    if (a == InB && b == OutB) return c.InBWithOutB;
    if (a == InA && b == InB) return c.InAWithInB;
    return c.OutAWithOutB;  // OutA with OutB; a terminal is never paired with itself
}

// One way closing the breaker joins live to neutral: the terminal in the live node, the one in
// the neutral node (these two must not share a node already, or the short would not need the
// breaker), and for a path through both poles the two terminals that join the poles.
struct TripCase {
    Terminal liveEnd, neutralEnd;
    bool throughBothPoles;
    Terminal joinedA, joinedB;
};

// clang-format off
constexpr TripCase kTripCases[] = {
    {InA,  OutA, false, InA,  InA},
    {OutA, InA,  false, InA,  InA},
    {InB,  OutB, false, InA,  InA},
    {OutB, InB,  false, InA,  InA},
    {InA,  InB,  true,  OutA, OutB},
    {InB,  InA,  true,  OutA, OutB},
    {OutA, OutB, true,  InA,  InB},
    {OutB, OutA, true,  InA,  InB},
    {InA,  OutB, true,  InB,  OutA},
    {OutB, InA,  true,  InB,  OutA},
    {OutA, InB,  true,  InA,  OutB},
    {InB,  OutA, true,  InA,  OutB},
};
// clang-format on

bool Trips(FourTerminalConnections& c, const TripCase& row) {
    return *SlotsOf(c, row.liveEnd).live == 1 && *SlotsOf(c, row.neutralEnd).neutral == 1 &&
           PairOf(c, row.liveEnd, row.neutralEnd) == 0 &&
           (!row.throughBothPoles || PairOf(c, row.joinedA, row.joinedB) == 1);
}

}  // namespace

void ClassifyFourTerminals(const NodeList& nodes, int item, int skipEarth, FourTerminalConnections& out) {
    const FourTerminalConnections preset = out;
    out = FourTerminalConnections{};
    out.InANode = preset.InANode;
    out.OutANode = preset.OutANode;
    out.InBNode = preset.InBNode;
    out.OutBNode = preset.OutBNode;

    const std::string& name = HouseComponents.At(item).name;
    std::array<std::string, 4> names;
    for (size_t t = 0; t < names.size(); ++t) names[t] = name + kSuffix[t];

    for (int k = 1; k <= nodes.Count(); ++k) {
        const TextList& entries = nodes.At(k).terminals;
        std::array<bool, 4> holds{};
        for (size_t t = 0; t < names.size(); ++t) holds[t] = TextListContains(entries, names[t]) == 1;
        for (Terminal t : {InA, InB, OutA, OutB}) {
            if (!holds[t]) continue;
            const Slots s = SlotsOf(out, t);
            *s.node = k;
            *s.size = entries.Count();
            if (entries.Count() <= 1) continue;
            if (TextListContains(entries, kHouseLive)) *s.live = 1;
            if (TextListContains(entries, kHouseNeutral)) *s.neutral = 1;
            if (skipEarth == 0 && TextListContains(entries, kHouseEarth)) *s.earth = 1;
            for (Terminal other : {InA, InB, OutA, OutB})
                if (other != t && holds[other]) PairOf(out, t, other) = 1;
        }
    }
}

NodeList NodesOfNets(const HouseNetList& nets) {
    NodeList nodes;
    for (const HouseNet& net : nets) nodes.Append(Node{net.terminals});
    return nodes;
}

int TestBreakerShort(const HouseNetList& nets, int item) {
    HouseNetList work = nets;
    for (int k = 1; k <= HouseComponents.Count(); ++k) {
        const Component& other = HouseComponents.At(k);
        if (k == item || !IsClosedBreaker(other)) continue;
        work.Append(HouseNet{{}, {other.name + "入∧", other.name + "出∧"}});
        work.Append(HouseNet{{}, {other.name + "入∨", other.name + "出∨"}});
    }
    MergeHouseNets(work, work);
    FourTerminalConnections c;
    ClassifyFourTerminals(NodesOfNets(work), item, 1, c);
    for (const TripCase& row : kTripCases)
        if (Trips(c, row)) return 1;
    return 0;
}
