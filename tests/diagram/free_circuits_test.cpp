// Pseudo-terminals traced to real terminals, and the numbering and attach nodes of free circuits.
#include "diagram/free_circuits.h"

#include <gtest/gtest.h>

#include "diagram/pseudo_terminals.h"
#include "diagram_test_util.h"

namespace {

// Entries are numbered in the order they are added, starting at 2, and the cases below refer to
// them by that number, so a new entry belongs at the end. An empty result means no real terminal
// stands for that end, because no rule gives one or, as with 99, the table has no such entry.
TEST(PseudoTerminals, RulesByKindAndEnd) {
    PassFixture f({});
    f.Add("-", {"A∨", "B∧", "C∨"}, "", 3, 1);                          // 2
    f.Add("@", {"L∧"}, "", 1.25, 1.125);                               // 3
    f.Add("&", {"拟组件3∧", "M∧"}, "", 1.5, 2.125);                    // 4
    f.Add("┾", {"R○", "D∧"}, "左", 2.5, 2.375);                        // 5
    // Entries 6 to 8 have the same kind and shape, so the side text alone decides the ∨ end: the
    // first member's ● for 左, its ○ for 右, nothing without a side.
    f.Add("!", {"R◎", "Q∧"}, "左", 2, 2.25);                           // 6
    f.Add("!", {"S◎", "Q∧"}, "右", 2, 2.25);                           // 7
    f.Add("!", {"S◎", "Q∧"}, "", 2, 2.25);                             // 8
    f.Add("\\", {"A○", "B●"}, "左", 2.5, 2.25);                        // 9
    f.Add("/", {"A○", "B●"}, "左", 2.75, 2.375);                       // 10
    f.Add("/", {"A○", "B●"}, "右", 2.75, 2.375);                       // 11
    f.Add("┢", {"X○", "a∧", "b∧", "c∧", "d∧", "e∧", "Y●"}, "", 4, 4);  // 12
    f.Add("β", {"X◎", "K∧", "K2∧"}, "左", 3, 2);                       // 13
    f.Add("ζ", {"X◎", "K∧"}, "左", 3, 2);                              // 14
    f.Add("α", {"X○", "K∧"}, "右", 3, 2);                              // 15
    f.Add("∴", {"A○", "B○"}, "右", 2.5, 2.25);                         // 16
    f.Add("∵", {"A●", "B●"}, "左", 2.75, 2.375);                       // 17
    f.Add("≡", {"A●", "B○"}, "", 2.5, 2.25);                           // 18
    // A member may itself be a pseudo-terminal, and tracing goes on through it: 19∨ leads into
    // entry 18 and ends at A○, as 4∧ passes through entry 3 to L∧.
    f.Add("$", {"拟组件18○", "Q∧"}, "左", 3.5, 3.25);                  // 19
    f.Add("γ", {"X●", "K∧"}, "左", 3, 2);                              // 20
    f.Add("？", {"A∧"}, "", 1, 1);                                     // 21: no rule for this kind
    struct Case {
        const char* terminal;
        const char* resolved;
    };
    const Case cases[] = {
        {"电灯1∧", "电灯1∧"}, {"拟电源1∧", "拟电源1∧"}, {"拟组件2∧", "A∨"},  {"拟组件2∨", "C∧"},
        {"拟组件4∧", "L∧"},   {"拟组件4∨", ""},         {"拟组件5◎", "R◎"},  {"拟组件5●", "R●"},
        {"拟组件5○", "R○"},   {"拟组件5∧", ""},         {"拟组件6∨", "R●"},  {"拟组件7∨", "S○"},
        {"拟组件8∨", ""},     {"拟组件9∧", "A○"},       {"拟组件9∨", "A●"},  {"拟组件10∧", "A◎"},
        {"拟组件10∨", "A●"},  {"拟组件11∧", "A◎"},      {"拟组件11∨", "A○"}, {"拟组件12∧", "X◎"},
        {"拟组件12∨", "e∧"},  {"拟组件13∨", "K∧"},      {"拟组件14∨", "K∨"}, {"拟组件15∨", "X●"},
        {"拟组件16∧", "A●"},  {"拟组件17∧", "A◎"},      {"拟组件18●", "A○"}, {"拟组件19∨", "A○"},
        {"拟组件20∨", "X◎"},  {"拟组件21∧", ""},        {"拟组件99∧", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolvePseudoTerminal(c.terminal, f.table), c.resolved) << c.terminal;
}

TEST(FreeCircuits, NumberedInReverseDetachingOrder) {
    // The list is read from its end and appended to what numbered already holds, so kept∧ stays
    // first and C∨, detached last, comes next.
    const FreeCircuitList detached = {{"A∧", 1, 1}, {"B∧", 2, 1.5}, {"C∨", 1.25, 1.125}};
    FreeCircuitList numbered = {{"kept∧", 1, 1}};
    ReverseFreeCircuits(detached, numbered);
    EXPECT_EQ(numbered,
              (FreeCircuitList{{"kept∧", 1, 1}, {"C∨", 1.25, 1.125}, {"B∧", 2, 1.5}, {"A∧", 1, 1}}));
    FreeCircuitList none;
    ReverseFreeCircuits({}, none);
    EXPECT_TRUE(none.IsEmpty());
}

TEST(FreeCircuits, EveryNumberKeepsItsOwnAttachEntry) {
    PassFixture f({{"电源1∧", "A∧", "X∨"}, {"B∧", "C∨"}, {"D∧", "电源1∨"}});
    f.Add("@", {"A∧"}, "", 1.25, 1.125);  // 拟组件2
    f.Add("？", {"B∧"}, "", 1, 1);        // 拟组件3: no rule
    // The attach list runs parallel to this one, so a terminal without a node still takes a place,
    // filled with an empty node: 拟组件3∧ resolves to nothing and Z∧ is in no node. 拟组件2∧ is traced
    // to A∧ and so gets node 1.
    const FreeCircuitList numbered = {
        {"拟组件2∧", 1.25, 1.125}, {"拟组件3∧", 1, 1}, {"Z∧", 1, 1}, {"C∨", 1, 1}, {"D∧", 1, 1}};
    AttachList attach;
    FindFreeCircuitAttachNodes(numbered, f.nodes, f.table, attach);
    EXPECT_EQ(attach, (AttachList{f.nodes[1], Node{}, Node{}, f.nodes[2], f.nodes[3]}));
}

TEST(FreeCircuits, SourceOpen) {
    struct Case {
        NodeList nodes;
        int open;
    };
    // The answer is 1 when either pole of the pseudo-source is the sole terminal of its node. Both
    // poles in one node give 0, and so does a list without the source, even if another terminal
    // stands alone.
    const Case cases[] = {
        {Nodes({{"拟电源1∧"}, {"拟组件3∧", "拟电源1∨"}}), 1},
        {Nodes({{}, {"拟组件3∧", "拟电源1∨"}, {"拟电源1∨"}}), 1},
        {Nodes({{"拟电源1∧", "拟电源1∨"}}), 0},
        {Nodes({{"拟电源1∧", "拟组件3∧"}, {"拟组件3∨", "拟电源1∨"}}), 0},
        {Nodes({{"拟组件3∧"}, {}}), 0},
        {Nodes({}), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSourceOpen(c.nodes), c.open) << Describe(c.nodes);
}

}  // namespace
