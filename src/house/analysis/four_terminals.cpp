#include "house/analysis/four_terminals.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "analysis/text_lists.h"
#include "house/analysis/house_analysis.h"
#include "house/analysis/house_items.h"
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

    const std::string& name = HouseScene.components.At(item).name;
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

// The breaker test asks, for each closed breaker, how the nets join with every other closed
// breaker conducting. The nets are grouped once; each breaker's question then joins only the
// groups the other breakers' poles touch, so testing every breaker costs the nets once and the
// breakers twice over, not the nets once per breaker. The answers are those of merging the nets
// with the other breakers' poles and classifying the breaker's terminals in the merged nodes.
BreakerShortTest::BreakerShortTest(const HouseNetList& nets) : BreakerShortTest(nets, HouseItems()) {}

BreakerShortTest::BreakerShortTest(const HouseNetList& nets, const HouseItems& items) {
    // Groups of the nets: nets sharing a name or a wire number, directly or through others.
    const int count = nets.Count();
    std::vector<int> parent(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) parent[static_cast<size_t>(i)] = i;
    auto root = [&](int a) {
        while (parent[static_cast<size_t>(a)] != a)
            a = parent[static_cast<size_t>(a)] = parent[static_cast<size_t>(parent[static_cast<size_t>(a)])];
        return a;
    };
    // Each name's first net; a later net holding it joins that one. The tables are sized for every
    // entry at once, so that none of them grows by steps on the way.
    size_t names = 0, wireEntries = 0;
    for (const HouseNet& net : nets) {
        names += static_cast<size_t>(net.terminals.Count());
        wireEntries += static_cast<size_t>(net.wires.Count());
    }
    names_ = FlatKeys<std::string_view>(names);
    std::vector<int> firstWithName;
    firstWithName.reserve(names);
    FlatKeys<int32_t> wires(wireEntries);
    std::vector<int> firstWithWire;
    firstWithWire.reserve(wireEntries);
    for (int i = 0; i < count; ++i) {
        for (const std::string& name : nets[i + 1].terminals) {
            bool added = false;
            const int key = names_.Key(name, &added);
            if (added)
                firstWithName.push_back(i);
            else
                parent[static_cast<size_t>(root(i))] = root(firstWithName[static_cast<size_t>(key)]);
        }
        for (int32_t wire : nets[i + 1].wires) {
            bool added = false;
            const int key = wires.Key(wire, &added);
            if (added)
                firstWithWire.push_back(i);
            else
                parent[static_cast<size_t>(root(i))] = root(firstWithWire[static_cast<size_t>(key)]);
        }
    }
    std::vector<int> groupOfRoot(static_cast<size_t>(count), -1);
    for (int i = 0; i < count; ++i) {
        int& group = groupOfRoot[static_cast<size_t>(root(i))];
        if (group < 0) {
            group = static_cast<int>(groups_.size());
            groups_.push_back(Group{});
        }
        Group& g = groups_[static_cast<size_t>(group)];
        g.nets += 1;
        g.rawNames = nets[i + 1].terminals.Count();
    }
    placeOfGroup_.assign(groups_.size(), -1);
    groupOfName_.resize(static_cast<size_t>(names_.Count()));
    for (int key = 0; key < names_.Count(); ++key) {
        const int group = groupOfRoot[static_cast<size_t>(root(firstWithName[static_cast<size_t>(key)]))];
        groupOfName_[static_cast<size_t>(key)] = group;
        Group& g = groups_[static_cast<size_t>(group)];
        g.names += 1;
        if (names_.At(key) == kHouseLive) g.live = true;
        if (names_.At(key) == kHouseNeutral) g.neutral = true;
    }
    for (int k = 1; k <= items.Count(); ++k) {
        if (!items.IsClosedBreaker(k)) continue;
        const std::string& name = HouseScene.components.At(k).name;
        closed_.push_back(
            {k,
             {GroupOf(name + "入∧"), GroupOf(name + "出∧"), GroupOf(name + "入∨"), GroupOf(name + "出∨")}});
    }
}

int BreakerShortTest::GroupOf(const std::string& name) const {
    const int key = names_.Find(name);
    return key < 0 ? -1 : groupOfName_[static_cast<size_t>(key)];
}

int BreakerShortTest::Test(int item) const {
    // The groups joined by the other closed breakers' poles, each pole a net of two names; a name no
    // net holds is the pole's own. Every test passes over all the other breakers: the groups' places
    // are kept by group in a table made once, and cleared after for the groups this test placed.
    std::vector<Joined>& joined = joined_;
    std::vector<int>& placeOfGroup = placeOfGroup_;
    joined.clear();
    placed_.clear();
    auto placeOf = [&](int group) {
        int& place = placeOfGroup[static_cast<size_t>(group)];
        if (place < 0) {
            place = static_cast<int>(joined.size());
            placed_.push_back(group);
            const Group& g = groups_[static_cast<size_t>(group)];
            joined.push_back({place, g.nets, g.names, g.rawNames, g.live, g.neutral});
        }
        return place;
    };
    auto root = [&](int a) {
        while (joined[static_cast<size_t>(a)].parent != a) a = joined[static_cast<size_t>(a)].parent;
        return a;
    };
    auto join = [&](int a, int b) {
        a = root(a);
        b = root(b);
        if (a == b) return;
        Joined& into = joined[static_cast<size_t>(a)];
        const Joined& from = joined[static_cast<size_t>(b)];
        into.nets += from.nets;
        into.names += from.names;
        into.live = into.live || from.live;
        into.neutral = into.neutral || from.neutral;
        joined[static_cast<size_t>(b)].parent = a;
    };
    for (const Closed& other : closed_) {
        if (other.item == item) continue;
        for (size_t from = 0; from < other.groups.size(); from += 2) {
            const int pole = static_cast<int>(joined.size());
            const int a = other.groups[from], b = other.groups[from + 1];
            joined.push_back({pole, 1, (a < 0 ? 1 : 0) + (b < 0 ? 1 : 0), 2, false, false});
            if (a >= 0) join(pole, placeOf(a));
            if (b >= 0) join(pole, placeOf(b));
        }
    }

    // The breaker's own terminals: where each lies, and what its node holds besides it.
    const std::string& name = HouseScene.components.At(item).name;
    std::array<int, 4> node{};  // by Terminal: the joined node, -1 where no net holds it
    FourTerminalConnections c;
    for (size_t t = 0; t < kSuffix.size(); ++t) {
        const int group = GroupOf(name + kSuffix[t]);
        node[t] = -1;
        if (group < 0) continue;
        const int at = placeOfGroup[static_cast<size_t>(group)];
        const Group& g = groups_[static_cast<size_t>(group)];
        const Joined j = at < 0 ? Joined{0, g.nets, g.names, g.rawNames, g.live, g.neutral}
                                : joined[static_cast<size_t>(root(at))];
        // A node of one net keeps that net's names as they were, repeats included.
        const int size = j.nets == 1 ? j.rawNames : j.names;
        node[t] = at < 0 ? -2 - group : root(at);
        if (size <= 1) continue;
        const Slots s = SlotsOf(c, static_cast<Terminal>(t));
        if (j.live) *s.live = 1;
        if (j.neutral) *s.neutral = 1;
    }
    for (size_t a = 0; a < node.size(); ++a)
        for (size_t b = a + 1; b < node.size(); ++b)
            if (node[a] != -1 && node[a] == node[b])
                PairOf(c, static_cast<Terminal>(a), static_cast<Terminal>(b)) = 1;
    for (int group : placed_) placeOfGroup[static_cast<size_t>(group)] = -1;
    return ClosingJoinsLiveToNeutral(c);
}

int ClosingJoinsLiveToNeutral(FourTerminalConnections c) {
    for (const TripCase& row : kTripCases)
        if (Trips(c, row)) return 1;
    return 0;
}

int TestBreakerShort(const HouseNetList& nets, int item) {
    return BreakerShortTest(nets).Test(item);
}
