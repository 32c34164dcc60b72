// A three-terminal element folded with the elements wired across pairs of its poles.
#include <gtest/gtest.h>

#include "diagram/bridged_three_terminals.h"
#include "diagram_test_util.h"

namespace {

// R's ○, ◎ and ● nodes, each with one filler entry of its own, and lamps wired across them.
struct Across {
    // The name without a pole sign; Bridged adds "∧" and "∨" when it puts the lamp into the nodes.
    const char* lamp;
    const char* upAt;    // the pole of R beside the lamp's "∧": "○", "◎" or "●"
    const char* downAt;  // beside its "∨"
};

// Builds the nodes in the order ○, ◎, ● and appends each lamp's two ends in the order given. {"E",
// "○", "●"} puts "E∧" into node 1 and "E∨" into node 3.
NodeList Bridged(std::initializer_list<Across> lamps) {
    NodeList nodes = Nodes({{"R○", "a∧"}, {"R◎", "b∧"}, {"R●", "c∧"}});
    for (const Across& l : lamps) {
        for (const auto& [pole, suffix] : {std::pair{l.upAt, "∧"}, std::pair{l.downAt, "∨"}}) {
            // Nodes count from 1. The pole is wrapped in a std::string because == on two char
            // pointers would compare addresses, not text.
            const int at = std::string(pole) == "○" ? 1 : std::string(pole) == "◎" ? 2 : 3;
            nodes[at].terminals.Append(std::string(l.lamp) + suffix);
        }
    }
    return nodes;
}

TEST(BridgedThreeTerminals, SlotsAndKinds) {
    struct Case {
        NodeList nodes;
        const char* kind;
        // The order is fixed whatever order the lamps were wired in: R, then the one across ○ and
        // ●, then ○ and ◎, then ◎ and ●. The sign is that of the end at the first pole of the
        // pair, so a lamp with "∧" at ● and "∨" at ◎ is listed as "C∨".
        TextList members;
        // A lamp across the ends adds 1 to the height and a second lamp at ◎ adds 1 to the width:
        // 2.5 x 2.375 becomes 2.5 x 3.375 or 3.5 x 2.375.
        double width, height;
    };
    const Case cases[] = {
        {Bridged({{"E", "○", "●"}}), "┿", {"R○", "E∧"}, 1.5, 2},
        {Bridged({{"E", "●", "○"}}), "┿", {"R○", "E∨"}, 1.5, 2},
        {Bridged({{"D", "○", "◎"}}), "┾", {"R○", "D∧"}, 2.5, 2.375},
        {Bridged({{"D", "◎", "○"}}), "┾", {"R○", "D∨"}, 2.5, 2.375},
        {Bridged({{"C", "●", "◎"}}), "╆", {"R○", "C∨"}, 2.5, 2.375},
        {Bridged({{"C", "◎", "●"}}), "╆", {"R○", "C∧"}, 2.5, 2.375},
        {Bridged({{"D", "○", "◎"}, {"C", "◎", "●"}}), "╀", {"R○", "D∧", "C∧"}, 3.5, 2.375},
        {Bridged({{"E", "○", "●"}, {"D", "○", "◎"}}), "╁", {"R○", "E∧", "D∧"}, 2.5, 3.375},
        {Bridged({{"C", "◎", "●"}, {"E", "○", "●"}}), "╉", {"R○", "E∧", "C∧"}, 2.5, 3.375},
        {Bridged({{"E", "○", "●"}, {"D", "○", "◎"}, {"C", "◎", "●"}}),
         "╂",
         {"R○", "E∧", "D∧", "C∧"},
         3.5,
         3.375},
    };
    for (const Case& c : cases) {
        PassFixture f({});
        f.nodes = c.nodes;
        EXPECT_EQ(ReduceBridgedThreeTerminals(f.nodes, f.table, f.counter), 1) << Describe(c.nodes);
        // The fixture's table starts with one record, so the new one is the second and takes the
        // name 拟组件2.
        EXPECT_EQ(f.table.Count(), 2);
        EXPECT_EQ(f.Last(), (PseudoComponent{"拟组件2", c.kind, c.members, {"左"}, 0, c.width, c.height}))
            << Describe(c.nodes);
        // The lamps' entries are gone, the fillers stay, and the new element takes over R's three
        // poles.
        EXPECT_EQ(Describe(f.nodes), "[{拟组件2○, a∧}, {拟组件2◎, b∧}, {拟组件2●, c∧}]");
    }
}

TEST(BridgedThreeTerminals, TheLaterOfTwoAcrossTheEndsGoesFirst) {
    PassFixture f({});
    f.nodes = Bridged({{"E1", "○", "●"}, {"E2", "○", "●"}});
    // The result is 1 although two records are made: it tells that something was folded, not how
    // many times.
    EXPECT_EQ(ReduceBridgedThreeTerminals(f.nodes, f.table, f.counter), 1);
    ASSERT_EQ(f.table.Count(), 3);
    EXPECT_EQ(f.table[2], (PseudoComponent{"拟组件2", "┿", {"R○", "E2∧"}, {"左"}, 0, 1.5, 2}));
    // The pass repeats: the earlier one then bridges the new element.
    EXPECT_EQ(f.table[3], (PseudoComponent{"拟组件3", "┿", {"拟组件2○", "E1∧"}, {"左"}, 0, 2, 3}));
}

TEST(BridgedThreeTerminals, NothingToFold) {
    const NodeList cases[] = {
        Nodes({{"R○", "拟电源1∧"}, {"R◎", "a∧", "b∧"}, {"R●", "拟电源1∨"}}),
        Nodes({{"A∧", "B∧"}, {"A∨", "B∨"}}),
        Nodes({{"R○", "S●"}, {"R◎", "S◎"}, {"R●", "S○"}}),
    };
    for (const NodeList& nodes : cases) {
        PassFixture f({});
        f.nodes = nodes;
        EXPECT_EQ(ReduceBridgedThreeTerminals(f.nodes, f.table, f.counter), 0) << Describe(nodes);
        // A pass that finds nothing must leave the nodes exactly as they were and add no record.
        EXPECT_EQ(f.nodes, nodes);
        EXPECT_EQ(f.table.Count(), 1);
    }
}

}  // namespace
