#include "diagram/pairs/pair_descriptors.h"

#include <gtest/gtest.h>

#include "pair_test_nodes.h"

namespace {

const std::string A = "变阻器1";
const std::string B = "双掷2";

PairDescriptors Describe(const NodeList& nodes) {
    PairDescriptors d;
    ComputePairDescriptors(nodes, A, B, d);
    return d;
}

}  // namespace

TEST(PairDescriptors, SharedAndPairedJoints) {
    const PairDescriptors alone = Describe(NodesOf({{A + "○", B + "●"}}));
    EXPECT_TRUE(alone.shared[kFirstEnd][kSecondEnd]);
    EXPECT_TRUE(alone.paired[kFirstEnd][kSecondEnd]);
    EXPECT_EQ(alone.hanger[kSideA][kFirstEnd], "");  // the node touches the other element
    EXPECT_EQ(alone.hanger[kSideB][kSecondEnd], "");

    const PairDescriptors withThird = Describe(NodesOf({{A + "○", "电灯1∧", B + "●"}}));
    EXPECT_TRUE(withThird.shared[kFirstEnd][kSecondEnd]);
    EXPECT_FALSE(withThird.paired[kFirstEnd][kSecondEnd]);

    // Flags only ever name the poles that meet.
    int set = 0;
    for (int p = 0; p < kPoleCount; ++p)
        for (int q = 0; q < kPoleCount; ++q) set += alone.shared[p][q] + alone.paired[p][q];
    EXPECT_EQ(set, 2);
}

TEST(PairDescriptors, WhatHangsOnAPole) {
    struct Case {
        NodeList nodes;
        std::string hanger;  // Hanger(A○)
    };
    const Case cases[] = {
        {NodesOf({{A + "○", "电阻1∧"}}), "电阻1∧"},
        {NodesOf({{"拟组件3∨", A + "○"}}), "拟组件3∨"},      // a two-terminal record is an element too
        {NodesOf({{A + "○", "拟电源1∧"}}), ""},              // never the folded source
        {NodesOf({{A + "○", "变阻器9◎"}}), ""},              // never a three-terminal pole
        {NodesOf({{A + "○", A + "●"}}), ""},                 // nor A's own
        {NodesOf({{A + "○", "电阻1∧", "电灯1∨"}}), ""},      // only alone in a node of two
        {NodesOf({{A + "○"}, {"电阻1∧", "电阻2∨"}}), ""},    // A○ alone; the pair elsewhere
        {NodesOf({{}, {A + "○", "电阻1∨"}, {}}), "电阻1∨"},  // emptied nodes hold nothing
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(c.nodes).hanger[kSideA][kFirstEnd], c.hanger);
}

TEST(PairDescriptors, MeetsNeedsTheHangersItIsBuiltOn) {
    // The resistor on A○ reaches B◎'s node; the one on B● meets it there.
    const PairDescriptors d =
        Describe(NodesOf({{A + "○", "电阻1∧"}, {B + "●", "电阻2∧"}, {"电阻1∨", B + "◎", "电阻2∨"}}));
    EXPECT_TRUE(d.meets[kViaHanger][kAtPole][kFirstEnd][kSlider]);
    EXPECT_TRUE(d.meets[kViaHanger][kViaHanger][kFirstEnd][kSecondEnd]);
    EXPECT_FALSE(d.meets[kViaHanger][kAtPole][kFirstEnd][kFirstEnd]);

    // With a third entry beside A○ nothing hangs on it, so nothing is reached through it.
    const PairDescriptors none =
        Describe(NodesOf({{A + "○", "电阻1∧", "电灯1∧"}, {"电阻1∨", B + "◎", "电灯1∨"}}));
    EXPECT_EQ(none.hanger[kSideA][kFirstEnd], "");
    EXPECT_FALSE(none.meets[kViaHanger][kAtPole][kFirstEnd][kSlider]);
}

TEST(PairDescriptors, ThirdComesOnlyFromNodesOfThreeEntries) {
    struct Case {
        NodeList nodes;
        std::string third;  // Third(A○,B●)
    };
    const Case cases[] = {
        {NodesOf({{A + "○", "电阻1∧", B + "●"}}), "电阻1∧"},
        {NodesOf({{A + "○", B + "●"}}), ""},
        {NodesOf({{A + "○", B + "●", "电阻1∧", "电阻2∧"}}), ""},
        {NodesOf({{A + "○", B + "●", "拟电源1∨"}}), ""},
        {NodesOf({{A + "○", B + "●", "变阻器9●"}}), ""},
        {NodesOf({{A + "○", B + "●", A + "◎"}}), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(c.nodes).third[kAtPole][kAtPole][kFirstEnd][kSecondEnd], c.third);

    // Through a hanging element: the far end of the resistor on A○ stands with B● and a third.
    const PairDescriptors d = Describe(NodesOf({{A + "○", "电阻1∧"}, {"电阻1∨", B + "●", "电阻2∧"}}));
    EXPECT_EQ(d.third[kViaHanger][kAtPole][kFirstEnd][kSecondEnd], "电阻2∧");
    // Built on an empty Hanger, a Third stays empty even where the node would qualify.
    const PairDescriptors e =
        Describe(NodesOf({{A + "●", "电阻3∧", "电灯1∧"}, {"电阻3∨", B + "●", "电阻2∧"}}));
    EXPECT_EQ(e.third[kViaHanger][kAtPole][kSecondEnd][kSecondEnd], "");
}
