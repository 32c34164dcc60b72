/*
 * Runs small hand-made diagrams through ReduceThreeTerminalPairs and checks the three things it
 * changes: the nodes, the table of records and the counter. A reduction takes two three-terminal
 * elements, appends one record for them and puts that record's two terminals where the pair's
 * outer terminals stood; nodes that held only absorbed terminals become empty. The tests cover
 * diagrams that must stay as they are, repeated reduction, which element is read first, and the
 * record and nodes expected of particular wirings. The table counts from 1 and starts with the
 * folded source, so in a diagram without other records the first reduction appears as table[2].
 */
#include "diagram/pairs/pair_pass.h"

#include <gtest/gtest.h>

#include "pair_test_nodes.h"
#include "platform/text.h"

namespace {

const std::string A = "变阻器1";
const std::string B = "变阻器2";
const std::string kSourceUp = "拟电源1∧";
const std::string kSourceDown = "拟电源1∨";

// The table of a diagram whose only record so far is the folded source.
struct Diagram {
    NodeList nodes;
    PseudoComponentTable table{PseudoComponent{"拟电源1", "", {}, {}, 0, 1.0, 1.0}};
    // Starts equal to the table's record count and rises with it at each reduction, so a test that
    // appends a record by hand has to raise it too.
    int32_t counter = 1;

    int Reduce() { return ReduceThreeTerminalPairs(nodes, table, counter); }
};

}  // namespace

// The first list is empty. The second holds all three terminals of a single element, two of them
// in one node, so there is nothing to pair it with.
TEST(PairPass, FewerThanTwoThreeTerminalElementsChangeNothing) {
    for (const NodeList& nodes :
         {NodeList{}, NodesOf({{A + "◎", "电阻1∧"}, {A + "○", A + "●", kSourceUp}})}) {
        Diagram d{nodes};
        EXPECT_EQ(d.Reduce(), 0);
        EXPECT_EQ(d.nodes, nodes);
        EXPECT_EQ(d.table.Count(), 1);
        EXPECT_EQ(d.counter, 1);
    }
}

// With a resistor in the source's place, A○ and B○ would have the link that the μ wirings in
// FamilyWirings rely on. The counter is checked as well, so that a pass without a match uses up no
// number.
TEST(PairPass, WiringThatMatchesNoRuleChangesNothing) {
    // One joint only, and the link through the source: the source is never a linking element.
    const NodeList nodes =
        NodesOf({{A + "◎", B + "◎"}, {A + "○", kSourceUp}, {B + "○", kSourceDown}, {A + "●"}, {B + "●"}});
    Diagram d{nodes};
    EXPECT_EQ(d.Reduce(), 0);
    EXPECT_EQ(d.nodes, nodes);
    EXPECT_EQ(d.counter, 1);
}

TEST(PairPass, RestartsAfterEveryReductionAndReadsTheSizesItMade) {
    // Z and W reduce first (sliders and second ends joined alone); their record then links X○
    // with Y○, which only now matches the rule for joined sliders and one linking element.
    const std::string X = "变阻器1", Y = "双掷2", Z = "变阻器3", W = "变阻器4";
    // The first round turns Z○ into 拟组件2∧ beside X○ and W○ into 拟组件2∨ beside Y○. Each of these
    // nodes then holds exactly one end of X or Y and one terminal of the record, which is the
    // shape of a link.
    Diagram d{NodesOf({{X + "◎", Y + "◎"},
                       {X + "○", Z + "○"},
                       {W + "○", Y + "○"},
                       {Z + "◎", W + "◎"},
                       {Z + "●", W + "●"},
                       {X + "●", kSourceUp},
                       {Y + "●", kSourceDown}})};
    // The result is 1 although two records are made: it tells that something was reduced, not how
    // often.
    EXPECT_EQ(d.Reduce(), 1);
    ASSERT_EQ(d.table.Count(), 3);
    EXPECT_EQ(d.counter, 3);

    const PseudoComponent& first = d.table[2];
    EXPECT_EQ(first.name, "拟组件2");
    EXPECT_EQ(first.kindCode, "θ");
    EXPECT_EQ(first.members, (TextList{Z + "○", W + "○"}));
    EXPECT_EQ(first.sides, (TextList{"左", "右"}));
    EXPECT_DOUBLE_EQ(first.width, 2.0);
    EXPECT_DOUBLE_EQ(first.height, 1.125);

    const PseudoComponent& second = d.table[3];
    EXPECT_EQ(second.name, "拟组件3");
    EXPECT_EQ(second.kindCode, "μ");
    // The link is named by its terminal on the side of the leading element: 拟组件2∧ shares its node
    // with X○.
    EXPECT_EQ(second.members, (TextList{X + "●", "拟组件2∧", Y + "●"}));
    EXPECT_EQ(second.sides, (TextList{"右", "左"}));
    EXPECT_EQ(second.value, 0.0);
    // Had the second round taken its link as 1 by 1 instead of reading the first record's size,
    // the width would be 3 and the height 1.125.
    EXPECT_DOUBLE_EQ(second.width, 4.0);    // 1 + 1 + the θ record's 2
    EXPECT_DOUBLE_EQ(second.height, 1.25);  // the θ record's 1.125 + 0.125

    // Emptied nodes stay in the list.
    EXPECT_EQ(d.nodes, NodesOf({{}, {}, {}, {}, {}, {"拟组件3∧", kSourceUp}, {"拟组件3∨", kSourceDown}}))
        << NodesText(d.nodes);
}

TEST(PairPass, TheOrderedPairWhoseAComesFirstWins) {
    // B's two ends are joined to A's slider and to A's second end. Read from A's side this is
    // one rule, read from B's side another with another side list.
    auto wiring = [](const std::string& first, const std::string& second) {
        // Node order matters here: the element whose terminal is met first becomes the pair's A,
        // and the first node opens with a terminal of `first`.
        return NodesOf({{first + "◎", second + "○"},
                        {first + "●", second + "●"},
                        {first + "○", kSourceUp},
                        {second + "◎", kSourceDown}});
    };
    Diagram aFirst{wiring(A, B)};
    ASSERT_EQ(aFirst.Reduce(), 1);
    EXPECT_EQ(aFirst.table[2].kindCode, "κ");
    EXPECT_EQ(aFirst.table[2].members, (TextList{B + "◎", A + "○"}));
    EXPECT_EQ(aFirst.table[2].sides, (TextList{"右", "右"}));

    // The same wiring with B's terminal first in the nodes: B is now the pair's A.
    Diagram bFirst{wiring(A, B)};
    // Lists count from 1, so this swaps the two entries of the first node, from A◎, B○ to B○, A◎.
    // The joints stay the same and only the reading order changes.
    std::swap(bFirst.nodes[1].terminals[1], bFirst.nodes[1].terminals[2]);
    ASSERT_EQ(bFirst.Reduce(), 1);
    EXPECT_EQ(bFirst.table[2].kindCode, "κ");
    EXPECT_EQ(bFirst.table[2].members, (TextList{B + "◎", A + "○"}));
    // Kind and members equal those of the first reading, so the side list alone shows which
    // element was taken as A.
    EXPECT_EQ(bFirst.table[2].sides, (TextList{"左", "右"}));
}

TEST(PairPass, AReplacedTerminalKeepsItsPlaceAmongTheOtherEntries) {
    // A● stands between two lamps, and 拟组件2∧ must take that middle place. The final comparison
    // would notice a terminal that was removed and then appended at the end.
    Diagram d{NodesOf(
        {{"电灯1∨", A + "●", "电灯2∧"}, {A + "◎", B + "◎"}, {A + "○", B + "○"}, {B + "●", kSourceDown}})};
    ASSERT_EQ(d.Reduce(), 1);
    EXPECT_EQ(d.table[2].kindCode, "θ");
    EXPECT_EQ(d.nodes, NodesOf({{"电灯1∨", "拟组件2∧", "电灯2∧"}, {}, {}, {"拟组件2∨", kSourceDown}}))
        << NodesText(d.nodes);
}

// What the families recognise, through the whole pass: the record made and the nodes left.
TEST(PairPass, FamilyWirings) {
    struct Case {
        const char* what;
        NodeList nodes;
        // Empty when the pass must leave the wiring alone altogether; the remaining fields are
        // then not read.
        std::string kind;
        TextList members, sides;
        NodeList after;
    };
    // Different numbers make these separate elements, so two links in one wiring are never the two
    // ends of the same resistor.
    const std::string R = "电阻5", R1 = "电阻6", R2 = "电阻7", R3 = "电阻8";
    // In each expected record the first member's place in the nodes goes to 拟组件2∧ and the last
    // member's to 拟组件2∨. For example, members B○, A● put ∧ where B○ stood and ∨ where A● stood,
    // even though A is read first. Members in between are the absorbed links, each named by its
    // terminal facing the first member: with B◎ leading, R1 appears as R1∨ because that end
    // touches B○. There are two sides however many links are absorbed. A resistor that is not
    // absorbed keeps its terminals, as R2 does in the second μ wiring.
    const Case cases[] = {
        {"all three pairs of like terminals joined alone: both sliders meet in one node",
         NodesOf({{A + "◎", B + "◎"}, {A + "○", B + "○"}, {A + "●", B + "●"}}),
         "η",
         {A + "◎", B + "◎"},
         {"左", "右"},
         NodesOf({{"拟组件2∧", "拟组件2∨"}, {}, {}})},
        {"ends crossed, sliders free",
         NodesOf({{A + "○", B + "●"}, {A + "●", B + "○"}, {A + "◎", kSourceUp}, {B + "◎", kSourceDown}}),
         "η",
         {A + "◎", B + "◎"},
         {"左", "左"},
         NodesOf({{}, {}, {"拟组件2∧", kSourceUp}, {"拟组件2∨", kSourceDown}})},
        {"sliders and first ends joined",
         NodesOf({{A + "◎", B + "◎"}, {A + "○", B + "○"}, {A + "●", kSourceUp}, {B + "●", kSourceDown}}),
         "θ",
         {A + "●", B + "●"},
         {"右", "左"},
         NodesOf({{}, {}, {"拟组件2∧", kSourceUp}, {"拟组件2∨", kSourceDown}})},
        {"sliders joined, A's first end with B's second: B's terminal leads",
         NodesOf({{A + "◎", B + "◎"}, {A + "○", B + "●"}, {A + "●", kSourceUp}, {B + "○", kSourceDown}}),
         "θ",
         {B + "○", A + "●"},
         {"左", "左"},
         NodesOf({{}, {}, {"拟组件2∨", kSourceUp}, {"拟组件2∧", kSourceDown}})},
        {"sliders joined, a resistor from A○ to B○",
         NodesOf({{A + "◎", B + "◎"},
                  {A + "○", R + "∧"},
                  {R + "∨", B + "○"},
                  {A + "●", kSourceUp},
                  {B + "●", kSourceDown}}),
         "μ",
         {A + "●", R + "∧", B + "●"},
         {"右", "左"},
         NodesOf({{}, {}, {}, {"拟组件2∧", kSourceUp}, {"拟组件2∨", kSourceDown}})},
        {"the same with the second ends joined too: the direct joints win and the resistor stays",
         NodesOf({{A + "◎", B + "◎"}, {A + "○", R + "∧"}, {R + "∨", B + "○"}, {A + "●", B + "●"}}),
         "θ",
         {A + "○", B + "○"},
         {"左", "右"},
         NodesOf({{}, {"拟组件2∧", R + "∧"}, {R + "∨", "拟组件2∨"}, {}})},
        {"sliders joined, one resistor on the first ends and one on the second: the first is absorbed",
         NodesOf({{A + "◎", B + "◎"},
                  {A + "○", R1 + "∧"},
                  {R1 + "∨", B + "○"},
                  {A + "●", R2 + "∧"},
                  {R2 + "∨", B + "●"}}),
         "μ",
         {A + "●", R1 + "∧", B + "●"},
         {"右", "左"},
         NodesOf({{}, {}, {}, {"拟组件2∧", R2 + "∧"}, {R2 + "∨", "拟组件2∨"}})},
        {"a link whose far end shares its node with a further entry is no link",
         NodesOf({{A + "◎", B + "◎"},
                  {A + "○", R + "∧"},
                  {R + "∨", B + "○", kSourceUp},
                  {A + "●", "电灯1∧"},
                  {B + "●", kSourceDown}}),
         "",
         {},
         {},
         {}},
        {"two links, on the sliders and on the first ends",
         NodesOf({{A + "◎", R1 + "∧"},
                  {R1 + "∨", B + "◎"},
                  {A + "○", R2 + "∧"},
                  {R2 + "∨", B + "○"},
                  {A + "●", kSourceUp},
                  {B + "●", kSourceDown}}),
         "σ",
         {A + "●", R1 + "∧", R2 + "∧", B + "●"},
         {"右", "左"},
         NodesOf({{}, {}, {}, {}, {"拟组件2∧", kSourceUp}, {"拟组件2∨", kSourceDown}})},
        {"the same with a third resistor on the second ends: it stays between the new terminals",
         NodesOf({{A + "◎", R1 + "∧"},
                  {R1 + "∨", B + "◎"},
                  {A + "○", R2 + "∧"},
                  {R2 + "∨", B + "○"},
                  {A + "●", R3 + "∧"},
                  {R3 + "∨", B + "●"}}),
         "σ",
         {A + "●", R1 + "∧", R2 + "∧", B + "●"},
         {"右", "左"},
         NodesOf({{}, {}, {}, {}, {"拟组件2∧", R3 + "∧"}, {R3 + "∨", "拟组件2∨"}})},
        {"two links and a direct joint of the second ends: the joint's family comes first",
         NodesOf({{A + "◎", R1 + "∧"},
                  {R1 + "∨", B + "◎"},
                  {A + "○", R2 + "∧"},
                  {R2 + "∨", B + "○"},
                  {A + "●", B + "●"}}),
         "ν",
         {A + "○", R1 + "∧", B + "○"},
         {"左", "右"},
         NodesOf({{}, {}, {"拟组件2∧", R2 + "∧"}, {R2 + "∨", "拟组件2∨"}, {}})},
        {"B's ends linked to A's slider and A's second end: read from A's side, B's slider leads",
         NodesOf({{A + "○", kSourceUp},
                  {A + "◎", R1 + "∧"},
                  {R1 + "∨", B + "○"},
                  {A + "●", R2 + "∧"},
                  {R2 + "∨", B + "●"},
                  {B + "◎", kSourceDown}}),
         "υ",
         {B + "◎", R1 + "∨", R2 + "∨", A + "○"},
         {"右", "右"},
         NodesOf({{"拟组件2∨", kSourceUp}, {}, {}, {}, {}, {"拟组件2∧", kSourceDown}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh table and counter for each case make the new record number 2 every time, which
        // is why the expected nodes can spell out 拟组件2.
        Diagram d{c.nodes};
        const int result = d.Reduce();
        if (c.kind.empty()) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(d.nodes, c.nodes);
            continue;
        }
        ASSERT_EQ(result, 1);
        // Must hold before table[2] is read; a failure here ends the whole test, so later cases do
        // not run.
        ASSERT_EQ(d.table.Count(), 2);
        EXPECT_EQ(d.table[2].kindCode, c.kind);
        EXPECT_EQ(d.table[2].members, c.members);
        EXPECT_EQ(d.table[2].sides, c.sides);
        EXPECT_EQ(d.nodes, c.after) << NodesText(d.nodes);
    }
}

TEST(PairPass, LinkedSlidersBesideANonSquareRecordKeepTheDrawingInItsRectangle) {
    // A is a three-terminal record 1.75 wide and 2.375 high. With its first end joined to B's
    // and the sliders linked by a resistor, the stored height adds the taller of A and B to
    // the resistor's height, since the drawing is scaled by the stored height.
    const std::string M = "拟组件2";
    // M's terminals come first in the nodes, so M is the pair's A and its outer end M● leads the
    // members.
    Diagram d{NodesOf({{M + "○", B + "○"},
                       {M + "◎", "电阻1∧"},
                       {"电阻1∨", B + "◎"},
                       {M + "●", kSourceUp},
                       {B + "●", kSourceDown}})};
    // Gives M its size under the same name that the nodes use; the 1.75 and 2.375 return in the
    // sums below.
    d.table.Append(PseudoComponent{M, "〓", {"变阻器3○", "变阻器4●"}, {"左", "左"}, 0, 1.75, 2.375});
    // Keeps the counter equal to the table's record count, the state in which the other tests also
    // start the pass.
    d.counter = 2;
    ASSERT_EQ(d.Reduce(), 1);
    // Record 1 is the source and record 2 is M, so the new one is the third.
    const PseudoComponent& made = d.table[3];
    EXPECT_EQ(made.kindCode, "ν");
    EXPECT_EQ(made.members, (TextList{M + "●", "电阻1∧", B + "●"}));
    EXPECT_DOUBLE_EQ(made.width, 4.25);    // 1.75 + 1 + 1 + 0.5
    // Taking the unit height of B instead of the taller M would give 1 + 1 = 2, less than M's own
    // 2.375.
    EXPECT_DOUBLE_EQ(made.height, 3.375);  // max(2.375, 1) + 1
}
