/*
 * Checks the single rules a reduction relies on, apart from the sweeps that apply them: which
 * terminals may be merged, which owners are protected, what value a terminal's owner contributes,
 * and what five resistances in a bridge come to. The merge and bridge tests run over tables and
 * print a row's inputs when it fails. The last test gives a sweep a mode it refuses, with separate
 * expectations for builds with and without assertions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/reduction/reduction.h"
#include "reduction_test_util.h"

// Rows that differ in one input show what decides: 拟电源1∧ is held back in mode 4 and 电源1∧ in mode
// 5, while D入∧ in mode 6 is refused when the options protect D but merges when they protect E.
TEST(ReductionRules, MergeableTerminalsAreTwoPoleAndUnprotected) {
    ReductionOptions device;
    device.protectedName = "D";
    ReductionOptions other;
    other.protectedName = "E";
    const struct {
        const char* terminal;
        ReductionMode mode;
        const ReductionOptions* options;
        bool mergeable;
    } cases[] = {
        {"拟电源1∧", 4, &device, false}, {"电源1◇", 4, &device, false},  {"电源1◇", 5, &device, false},
        {"电源1◇", 7, &device, false},   {"D入∧", 6, &device, false},    {"D出∨", 7, &device, false},
        {"变阻器1○", 4, &device, false}, {"∧", 5, &device, false},       {"D入∧", 6, &other, true},
        {"D入∧", 5, &device, true},      {"拟组件3∨", 4, &device, true}, {"拟电源1∧", 5, &device, true},
        {"电源1∧", 4, &device, true},    {"电源1∧", 5, &device, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsMergeableTerminal(c.terminal, c.mode, *c.options), c.mergeable)
            << c.terminal << " mode " << c.mode << " protecting " << c.options->protectedName;
}

TEST(ReductionRules, ProtectedNameOnlyCountsWhenGiven) {
    // With an empty protected name, the name followed by 入 is just 入, so this owner would match if
    // the empty name were compared like any other.
    EXPECT_FALSE(IsProtectedOwner("入", 6, ReductionOptions{}));
    EXPECT_TRUE(IsProtectedOwner("电源1", 6, ReductionOptions{}));
}

TEST(ReductionRules, MemberValueReadsRecordsAndComponents) {
    PseudoComponentTable table{Record("拟组件1", "-", {}, 20, 0, 0)};
    Component lamp;
    lamp.name = "电灯2";
    lamp.resistance = 10.0;
    Component twin = lamp;
    twin.resistance = 99.0;  // the first component of a name wins
    const List<Component> components{lamp, twin};
    EXPECT_EQ(MemberValue("电灯2∧", table, &components), 10.0);
    EXPECT_EQ(MemberValue("拟组件1∨", table, &components), 20.0);
    // An owner found nowhere counts as 0, and so does a component when no component list is
    // passed.
    EXPECT_EQ(MemberValue("拟组件4∨", table, &components), 0.0);
    EXPECT_EQ(MemberValue("漏保1入∧", table, &components), 0.0);
    EXPECT_EQ(MemberValue("电灯2∧", table, nullptr), 0.0);
}

TEST(ReductionRules, BridgeResistance) {
    const double inf = kInfiniteResistance;
    const struct {
        // r1 and r2 form one arm, r4 and r5 the other, and r3 joins their midpoints. With r3 = 0
        // this is two parallel pairs in series, 10·40/50 + 20·50/70 = 8 + 1000/70; with r3
        // infinite the arms stand in parallel, 30·90/120 = 22.5.
        double r1, r2, r3, r4, r5, expected, relative;
    } cases[] = {
        {10, 10, 10, 10, 10, 10, 1e-12},
        {10, 20, 30, 40, 50, 159000.0 / 7100.0, 1e-12},
        {10, 20, 0, 40, 50, 8 + 1000.0 / 70.0, 1e-12},
        {0, 10, 5, 10, 0, 2.5, 1e-12},
        {0, 5, 0, 0, 7, 35.0 / 12.0, 1e-12},
        {3, 0, 0, 6, 0, 2, 1e-12},
        {0, 0, 9, 0, 0, 0, 0},
        {1e-8, -4, 9, 0, 0, 0, 0},  // tiny and negative values are joints
        {10, 20, inf, 40, 50, 22.5, 1e-9},
        {inf, 10, 10, 10, 10, 50.0 / 3.0, 1e-9},
        {inf, inf, inf, inf, inf, inf, 0},
    };
    for (const auto& c : cases) {
        const double r = BridgeResistance(c.r1, c.r2, c.r3, c.r4, c.r5);
        EXPECT_NEAR(r, c.expected, c.relative * c.expected)
            << c.r1 << " " << c.r2 << " " << c.r3 << " " << c.r4 << " " << c.r5;
        // kInfiniteResistance has to be a finite number: the last row expects exactly that value,
        // and a true infinity would fail here.
        EXPECT_TRUE(std::isfinite(r));
    }
    EXPECT_EQ(BridgeResistance(0, 0, 9, 0, 0), 0.0);
    EXPECT_LE(BridgeResistance(inf, inf, inf, inf, inf), inf);
}

TEST(ReductionRulesDeathTest, LabModesAreNotBuilt) {
    NodeList nodes = Nodes({{"A∨", "B∧"}});
    PseudoComponentTable table;
    int32_t counter = 0;
#ifdef NDEBUG
    // Without assertions the refused mode must return 0 and leave the nodes and the counter as
    // they were.
    EXPECT_EQ(ReduceSeries(nodes, 2, table, counter), 0);
    EXPECT_EQ(Describe(nodes), "[{A∨, B∧}]");
    EXPECT_EQ(counter, 0);
#else
    EXPECT_DEATH(ReduceSeries(nodes, 2, table, counter), "modes 4 to 7");
#endif
}
