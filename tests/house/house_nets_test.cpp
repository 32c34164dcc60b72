// The household nets: the merge's grouping and order, the distinct copies and the touch tests.
#include "house/analysis/house_nets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace {

HouseNet Net(IntList wires, TextList names) {
    return HouseNet{std::move(wires), std::move(names)};
}

HouseNetList Merged(const HouseNetList& nets) {
    HouseNetList out{Net({99}, {"stale"})};
    MergeHouseNets(nets, out);
    return out;
}

TEST(HouseNets, WorkedExampleMergesThroughTheGrownHeadInTheNextPass) {
    const HouseNetList nets = {Net({}, {"p", "q"}), Net({4}, {"r"}), Net({4, 5}, {"q"})};
    const HouseNetList out = Merged(nets);
    ASSERT_EQ(1, out.Count());
    EXPECT_EQ(IntList({4, 5}), out[1].wires);
    EXPECT_EQ(TextList({"p", "q", "r"}), out[1].terminals);
}

TEST(HouseNets, EdgeCasesOfTheMerge) {
    EXPECT_TRUE(Merged({}).IsEmpty());
    // A single net comes back unchanged, repeated entries included.
    const HouseNet single = Net({3, 3}, {"a", "a"});
    EXPECT_EQ(HouseNetList({single}), Merged({single}));
    // Shared wire number only; shared name only; equal lists merge into one, each entry once.
    EXPECT_EQ(HouseNetList({Net({1, 2}, {"a", "b"})}), Merged({Net({1}, {"a"}), Net({2, 1}, {"b"})}));
    EXPECT_EQ(HouseNetList({Net({1, 2}, {"a", "b"})}), Merged({Net({1}, {"a"}), Net({2}, {"b", "a"})}));
    EXPECT_EQ(HouseNetList({Net({7}, {"x", "y"})}),
              Merged({Net({7, 7}, {"x", "y", "x"}), Net({7}, {"y", "x"})}));
    // Empty nets touch nothing, not even each other.
    EXPECT_EQ(HouseNetList({Net({}, {}), Net({}, {}), Net({1}, {"a"})}),
              Merged({Net({}, {}), Net({}, {}), Net({1}, {"a"})}));
    // Net 1 touches only net 3, net 3 only net 2: net 1's entries, then net 3's, then net 2's.
    EXPECT_EQ(HouseNetList({Net({}, {"a", "c", "b"})}),
              Merged({Net({}, {"a"}), Net({}, {"b"}), Net({}, {"a", "c", "b"})}));
    EXPECT_EQ(HouseNetList({Net({}, {"a", "b", "c"})}),
              Merged({Net({}, {"a", "b"}), Net({}, {"c"}), Net({}, {"b", "c"})}));
    // Letter case and a trailing space make different names.
    EXPECT_EQ(2, Merged({Net({}, {"灯1∧"}), Net({}, {"灯1∧ "})}).Count());
    EXPECT_EQ(2, Merged({Net({}, {"a"}), Net({}, {"A"})}).Count());
    // The out list may be the input itself.
    HouseNetList inPlace = {Net({1}, {}), Net({1}, {"z"})};
    MergeHouseNets(inPlace, inPlace);
    EXPECT_EQ(HouseNetList({Net({1}, {"z"})}), inPlace);
}

TEST(HouseNets, DistinctCopiesAndTouchTests) {
    const struct {
        IntList in, out;
    } ints[] = {{{3, 1, 3, 2, 1}, {3, 1, 2}}, {{2, 2, 2}, {2}}, {{}, {}}, {{5}, {5}}};
    for (const auto& c : ints) {
        IntList out{42};
        CopyDistinctInts(c.in, out);
        EXPECT_EQ(c.out, out);
    }
    TextList texts;
    CopyDistinctTexts({"b", "a", "b", "", "a", ""}, texts);
    EXPECT_EQ(TextList({"b", "a", ""}), texts);

    EXPECT_EQ(0, TextListsOverlap({}, {"a"}));
    EXPECT_EQ(0, TextListsOverlap({"a"}, {}));
    EXPECT_EQ(0, TextListsOverlap({}, {}));
    EXPECT_EQ(1, TextListsOverlap({"x", "a"}, {"a"}));
    EXPECT_EQ(0, TextListsOverlap({"a"}, {"A"}));
    EXPECT_EQ(0, IntListsOverlap({}, {1}));
    EXPECT_EQ(1, IntListsOverlap({1, 2}, {3, 2}));
    // Long lists take the set path; the answer is the same.
    IntList many, other;
    for (int k = 0; k < 50; ++k) many.Append(k), other.Append(100 + k);
    EXPECT_EQ(0, IntListsOverlap(many, other));
    other.Append(49);
    EXPECT_EQ(1, IntListsOverlap(many, other));
}

// The merge exactly as the passes read, list copies and distinct copies and all: the order of
// the result is what later stages depend on, so the fast merge must give the same lists.
HouseNetList LiteralMerge(const HouseNetList& nets) {
    auto overlap = [](const auto& a, const auto& b) {
        for (const auto& x : a)
            for (const auto& y : b)
                if (x == y) return true;
        return false;
    };
    auto distinct = [](auto list) {
        std::decay_t<decltype(list)> out;
        for (const auto& x : list)
            if (!out.Contains(x)) out.Append(x);
        return out;
    };
    HouseNetList w = nets, r;
    while (w.Count() >= 2) {
        HouseNet h = w[1];
        bool absorbed = false;
        HouseNetList rest;
        for (int k = 2; k <= w.Count(); ++k) {
            const HouseNet& x = w[k];
            if (overlap(x.terminals, h.terminals) || overlap(x.wires, h.wires)) {
                absorbed = true;
                for (const auto& t : x.terminals) h.terminals.Append(t);
                for (int32_t n : x.wires) h.wires.Append(n);
                h.terminals = distinct(h.terminals);
                h.wires = distinct(h.wires);
            } else {
                rest.Append(x);
            }
        }
        if (absorbed)
            rest.InsertAt(1, h);
        else
            r.Append(h);
        w = rest;
    }
    if (w.Count() == 1) r.Append(w[1]);
    return r;
}

TEST(HouseNets, RandomNetListsGroupAsUnionFindAndKeepTheOrderOfThePasses) {
    std::mt19937 rng(20261213);
    for (int round = 0; round < 400; ++round) {
        const int count = std::uniform_int_distribution<int>(0, 14)(rng);
        const int spread = std::uniform_int_distribution<int>(2, 30)(rng);
        std::uniform_int_distribution<int> value(0, spread), size(0, 3);
        HouseNetList nets;
        for (int k = 0; k < count; ++k) {
            HouseNet n;
            for (int e = size(rng); e > 0; --e) n.wires.Append(value(rng));
            for (int e = size(rng); e > 0; --e) n.terminals.Append("t" + std::to_string(value(rng)));
            nets.Append(n);
        }
        const HouseNetList input = nets;
        const HouseNetList out = Merged(nets);
        ASSERT_EQ(input, nets) << "the input is left unchanged";
        ASSERT_EQ(LiteralMerge(input), out) << "round " << round;
        HouseNetList given = input, moved;
        MergeHouseNets(std::move(given), moved);
        ASSERT_EQ(out, moved) << "a list given up merges the same";

        // Union-find over shared names and wire numbers.
        std::vector<int> parent(static_cast<size_t>(count));
        std::iota(parent.begin(), parent.end(), 0);
        std::function<int(int)> root = [&](int a) {
            return parent[a] == a ? a : parent[a] = root(parent[a]);
        };
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b)
                if (TextListsOverlap(input[a + 1].terminals, input[b + 1].terminals) ||
                    IntListsOverlap(input[a + 1].wires, input[b + 1].wires))
                    parent[root(b)] = root(a);
        // Groups in the order of their earliest member; each group's entries, as sets.
        std::vector<int> order;
        std::map<int, std::pair<std::set<int32_t>, std::set<std::string>>> groups;
        for (int a = 0; a < count; ++a) {
            const int g = root(a);
            if (!groups.count(g)) order.push_back(g);
            for (int32_t w : input[a + 1].wires) groups[g].first.insert(w);
            for (const auto& t : input[a + 1].terminals) groups[g].second.insert(t);
        }
        ASSERT_EQ(static_cast<int>(order.size()), out.Count());
        for (size_t k = 0; k < order.size(); ++k) {
            const HouseNet& net = out[static_cast<int>(k) + 1];
            EXPECT_EQ(groups[order[k]].first, std::set<int32_t>(net.wires.begin(), net.wires.end()));
            EXPECT_EQ(groups[order[k]].second,
                      std::set<std::string>(net.terminals.begin(), net.terminals.end()));
        }
    }
}

}  // namespace
