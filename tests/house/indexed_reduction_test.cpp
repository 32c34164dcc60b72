// The household's reduction loops over the index against the same loops over the plain passes:
// the same nodes, records and answers on random node lists of every mode, and the texts for which
// the index leaves the work to the plain passes.
#include "house/analysis/indexed_reduction.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "house/analysis/item_reduction.h"
#include "house_fixture.h"

namespace {

class NodeGenerator {
  public:
    explicit NodeGenerator(uint32_t seed) : rng_(seed) {}
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(int percent) { return Between(0, 99) < percent; }

    void PlaceIn(NodeList& nodes, int node, const std::string& text) {
        TextList& list = nodes[node].terminals;
        list.InsertAt(Between(1, list.Count() + 1), text);
    }
    int AnyNode(const NodeList& nodes) { return Between(1, nodes.Count()); }

    // A lamp between two nodes; now and then shorted in one node or with a pole left out.
    void Lamp(NodeList& nodes, int a, int b) {
        const std::string name = "电灯" + std::to_string(++lamps_);
        Component c;
        c.name = name;
        c.kind = "电灯";
        c.resistance = std::vector<double>{10, 10, 5, 20, 0, 7.5}[static_cast<size_t>(Between(0, 5))];
        HouseScene.components.Append(c);
        const int r = Between(0, 99);
        if (r < 4) b = a;
        if (r != 4) PlaceIn(nodes, a, name + (swap_ ? "∨" : "∧"));
        if (r != 5) PlaceIn(nodes, b, name + (swap_ ? "∧" : "∨"));
        swap_ = Chance(30);
    }

    // Chains, groups side by side, bridges and ladders between random nodes, and loose lamps.
    NodeList Make(ReductionMode mode) {
        HouseScene.components.Clear();
        lamps_ = 0;
        NodeList nodes;
        nodes.Resize(Between(2, 14));
        for (int shape = Between(1, 6); shape > 0; --shape) {
            const int a = AnyNode(nodes), b = AnyNode(nodes);
            switch (Between(0, 6)) {
                case 0:  // a chain through new nodes
                    for (int k = Between(1, 5), at = a; k > 0; --k) {
                        nodes.Append(Node{});
                        Lamp(nodes, at, nodes.Count());
                        at = nodes.Count();
                        if (k == 1) Lamp(nodes, at, b);
                    }
                    break;
                case 1:  // side by side
                    for (int k = Between(2, 5); k > 0; --k) Lamp(nodes, a, b);
                    break;
                case 2:
                case 6: {  // a bridge: a-c, c-b, c-d, a-d, d-b
                    nodes.Append(Node{});
                    const int c = nodes.Count();
                    nodes.Append(Node{});
                    const int d = nodes.Count();
                    Lamp(nodes, a, c);
                    Lamp(nodes, c, b);
                    Lamp(nodes, c, d);
                    Lamp(nodes, a, d);
                    Lamp(nodes, d, b);
                    // A loose lamp on a middle node keeps the bridge from the passes until the
                    // dangling pass takes it away.
                    if (Chance(40)) {
                        nodes.Append(Node{});
                        Lamp(nodes, Chance(50) ? c : d, nodes.Count());
                    }
                    break;
                }
                case 3: {  // a ladder: rails of lamps with rungs between them
                    int up = a, down = b;
                    for (int k = Between(1, 4); k > 0; --k) {
                        nodes.Append(Node{});
                        nodes.Append(Node{});
                        Lamp(nodes, up, nodes.Count() - 1);
                        Lamp(nodes, down, nodes.Count());
                        up = nodes.Count() - 1;
                        down = nodes.Count();
                        Lamp(nodes, up, down);
                    }
                    break;
                }
                default:
                    for (int k = Between(1, 6); k > 0; --k) Lamp(nodes, AnyNode(nodes), AnyNode(nodes));
            }
        }
        const int live = AnyNode(nodes);
        int neutral = AnyNode(nodes);
        if (nodes.Count() > 1)
            while (neutral == live) neutral = AnyNode(nodes);
        if (!Chance(5)) PlaceIn(nodes, live, kHouseLive);
        if (!Chance(5)) PlaceIn(nodes, neutral, kHouseNeutral);
        if (mode == 5 && Chance(20)) PlaceIn(nodes, neutral, kHouseNeutral);  // earth read as neutral
        if (mode != 5 && Chance(40)) PlaceIn(nodes, Chance(50) ? neutral : AnyNode(nodes), kHouseEarth);
        if (mode != 5)
            for (const char* pole : {"入∧", "入∨", "出∧", "出∨"})
                if (!Chance(10))
                    PlaceIn(nodes, Chance(30) ? (Chance(50) ? live : neutral) : AnyNode(nodes),
                            std::string(Item(mode)) + pole);
        // Empty nodes stand where the pruning left them.
        if (Chance(10)) nodes.Append(Node{});
        return nodes;
    }
    static const char* Item(ReductionMode mode) { return mode == 6 ? "漏保1" : "电能表1"; }

  private:
    std::mt19937 rng_;
    int lamps_ = 0;
    bool swap_ = false;
};

TEST(IndexedReduction, EveryLoopEndsAsThePlainPassesEndIt) {
    HouseBench bench;
    int reproduced = 0;
    for (ReductionMode mode : {5, 6, 7}) {
        NodeGenerator gen(700u + static_cast<uint32_t>(mode));
        for (int round = 0; round < 1500; ++round) {
            const NodeList start = gen.Make(mode);
            ReductionOptions options;
            if (mode != 5) options.protectedName = NodeGenerator::Item(mode);
            if (mode == 7) options.components = &HouseScene.components;
            ASSERT_TRUE(IndexedReduction::Reproduces(start, mode, options))
                << "mode " << mode << " round " << round;
            ++reproduced;

            NodeList plain = start, indexed = start;
            PseudoComponentTable plainTable, indexedTable;
            int32_t plainCounter = 0, indexedCounter = 0;
            int plainAnswer = 0, indexedAnswer = 0;
            if (mode == 5) {
                plainAnswer = ReduceBetweenMainsPlainly(plain, plainTable, plainCounter);
                indexedAnswer = ReduceBetweenMains(indexed, indexedTable, indexedCounter);
            } else {
                ReduceAroundItemPlainly(plain, mode, options.protectedName, plainTable, plainCounter);
                ReduceAroundItem(indexed, mode, options.protectedName, indexedTable, indexedCounter);
            }
            ASSERT_EQ(plainAnswer, indexedAnswer) << "mode " << mode << " round " << round;
            // An open mains end stops the loop wherever it is; only the answer counts then.
            if (mode == 5 && plainAnswer == 0) continue;
            ASSERT_EQ(plain, indexed) << "mode " << mode << " round " << round;
            ASSERT_EQ(plainCounter, indexedCounter);
            ASSERT_EQ(plainTable, indexedTable) << "mode " << mode << " round " << round;
        }
    }
    EXPECT_EQ(4500, reproduced);
}

TEST(IndexedReduction, TextsItCannotReproduceAreLeftToThePlainPasses) {
    const struct {
        const char* why;
        ReductionMode mode;
        NodeList nodes;
        bool reproduces;
    } cases[] = {
        {"plain texts", 6, {Node{{kHouseLive, "漏保1入∧", "电灯1∧"}}, Node{{"电灯1∨", kHouseNeutral}}}, true},
        {"a pole in two nodes", 5, {Node{{"电灯1∧"}}, Node{{"电灯1∧", "电灯2∨"}}}, false},
        {"a pole twice in a node", 7, {Node{{"电灯1∧", "电灯1∧"}}}, false},
        {"an owner that reads as a record", 5, {Node{{"拟组件1∧", kHouseLive}}}, false},
        {"a mains text inside another", 6, {Node{{"电源1◇x∧", "电灯1∧"}}}, false},
        {"a pole inside a text on the mains", 7, {Node{{kHouseLive, "双掷开关1∧"}}, Node{{"开关1∨"}}}, false},
        {"the same off the mains", 7, {Node{{kHouseLive}}, Node{{"双掷开关1∧", "开关1∨"}}}, true},
        {"an owner inside a record's name", 6, {Node{{"件12∧", kHouseLive}}}, false},
        {"the text no node may hold", 5, {Node{{"※§※"}}}, false},
        {"mains texts repeat", 5, {Node{{kHouseNeutral, kHouseNeutral, "电灯1∨"}}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.reproduces, IndexedReduction::Reproduces(c.nodes, c.mode, {})) << c.why;
}

}  // namespace
