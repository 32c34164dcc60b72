// The diagram's indexed parallel merge against the shared engine's pass it stands in for: the
// same merges in the same order, the same records and the same nodes, on random node lists that
// include doubled entries, elements with both poles in one node, three-terminal poles, the folded
// source and pseudo-components of several sizes.
#include "diagram/parallel_groups.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "analysis/reduction/reduction.h"
#include "diagram_test_util.h"

namespace {

NodeList RandomNodes(std::mt19937& rng, PassFixture& f) {
    const int nodeCount = 2 + static_cast<int>(rng() % 7);
    const int elementCount = 1 + static_cast<int>(rng() % 14);
    NodeList nodes;
    for (int i = 0; i < nodeCount; ++i) nodes.Append(Node{});
    auto put = [&](const std::string& terminal) {
        nodes[1 + static_cast<int>(rng() % nodeCount)].terminals.Append(terminal);
    };
    // A few pseudo-components of odd sizes, so that the record's width and height are sums and
    // near-ties of real values.
    const int records = static_cast<int>(rng() % 3);
    for (int r = 0; r < records; ++r)
        f.Add("-", {"x∧", "y∧"}, "", 1.0 + 0.25 * static_cast<int>(rng() % 5),
              0.5 + static_cast<int>(rng() % 3));
    for (int e = 1; e <= elementCount; ++e) {
        const int sort = static_cast<int>(rng() % 10);
        std::string owner = "电阻" + std::to_string(e);
        if (sort == 0) owner = kDiagramSourceName;
        if (sort == 1 && records > 0)
            owner = "拟组件" + std::to_string(2 + static_cast<int>(rng() % records));
        if (sort == 2) {
            put("变阻器" + std::to_string(e) + "◎");
            put("变阻器" + std::to_string(e) + "○");
            continue;
        }
        put(owner + "∧");
        put(owner + "∨");
        if (rng() % 8 == 0) put(owner + (rng() % 2 ? "∧" : "∨"));  // a doubled entry
    }
    return nodes;
}

TEST(ParallelGroups, MergesAsTheEnginePassDoes) {
    int merged = 0;
    for (uint32_t seed = 1; seed <= 4000; ++seed) {
        std::mt19937 rng(seed);
        PassFixture engine({});
        engine.nodes = RandomNodes(rng, engine);
        PassFixture indexed = engine;
        const int expected = ReduceParallel(engine.nodes, 4, engine.table, engine.counter);
        ASSERT_EQ(MergeParallelGroups(indexed.nodes, indexed.table, indexed.counter), expected) << seed;
        ASSERT_EQ(Describe(indexed.nodes), Describe(engine.nodes)) << seed;
        ASSERT_EQ(indexed.table, engine.table) << seed;
        ASSERT_EQ(indexed.counter, engine.counter) << seed;
        merged += expected;
    }
    EXPECT_GT(merged, 1000);  // the lists are not all without a group
}

TEST(ParallelGroups, ALadderRungMergesOnceAndAStackAtOnce) {
    PassFixture ladder(
        {{"拟电源1∧", "a∧"}, {"a∨", "b∧", "c∧"}, {"b∨", "d∧", "e∧"}, {"c∨", "d∨", "拟电源1∨", "e∨"}});
    // d and e run from b's far node to the bottom rail; b and c leave the same node to different ones.
    EXPECT_EQ(MergeParallelGroups(ladder.nodes, ladder.table, ladder.counter), 1);
    EXPECT_EQ(Describe(ladder.nodes),
              "[{拟电源1∧, a∧}, {a∨, b∧, c∧}, {b∨, 拟组件2∧}, {c∨, 拟组件2∨, 拟电源1∨}]");
    EXPECT_EQ(ladder.Last(), (PseudoComponent{"拟组件2", "|", {"d∧", "e∧"}, {""}, 0, 1.5, 2}));
    EXPECT_EQ(MergeParallelGroups(ladder.nodes, ladder.table, ladder.counter), 0);
}

}  // namespace
