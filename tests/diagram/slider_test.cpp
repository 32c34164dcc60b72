// A three-terminal element with open branches on its poles, and records that gain a branch later.
#include <gtest/gtest.h>

#include "diagram/slider_branches.h"
#include "diagram/slider_extension.h"
#include "diagram_test_util.h"

namespace {

// R's slider, ○ end and ● end each sit in a node of their own: with an open lamp (Ls, Lo, Lb)
// or joined to two other entries.
NodeList Rheostat(bool onSlider, bool onEnd, bool onOtherEnd) {
    // The far poles of Ls and F1 alike are in no node, so it is the third entry of the node, not a
    // joined far pole, that keeps the F entries from being folded.
    return Nodes({onSlider ? TextList{"R◎", "Ls∧"} : TextList{"R◎", "F1∧", "F2∧"},
                  onEnd ? TextList{"R○", "Lo∧"} : TextList{"R○", "F3∧", "F4∧"},
                  onOtherEnd ? TextList{"R●", "Lb∧"} : TextList{"R●", "F5∧", "F6∧"}});
}

// The first member is a terminal of R that stays connected. Where two stay, the record has both ∧
// and ∨ in the nodes; where one stays, only ∧. With open branches on all three, no terminal would
// be left to connect a record, and nothing folds.
TEST(SliderBranches, CasesByTheBranchesPresent) {
    struct Case {
        bool s, o, b;
        const char* kind;  // "" nothing folded
        TextList members;
        // For "!" the side names the end with the branch, 左 for ○ and 右 for ●; for "~" it names
        // the end that stays connected.
        const char* side;
        double width, height;
        const char* after;
    };
    const Case cases[] = {
        {false,
         true,
         false,
         "!",
         {"R◎", "Lo∧"},
         "左",
         2,
         2.25,
         "[{拟组件2∧, F1∧, F2∧}, {}, {拟组件2∨, F5∧, F6∧}]"},
        {false,
         false,
         true,
         "!",
         {"R◎", "Lb∧"},
         "右",
         2,
         2.25,
         "[{拟组件2∧, F1∧, F2∧}, {拟组件2∨, F3∧, F4∧}, {}]"},
        {true,
         false,
         false,
         "$",
         {"R○", "Ls∧"},
         "左",
         2.75,
         2,
         "[{}, {拟组件2∧, F3∧, F4∧}, {拟组件2∨, F5∧, F6∧}]"},
        {false, true, true, "^", {"R◎", "Lo∧", "Lb∧"}, "左", 2.5, 2.125, "[{拟组件2∧, F1∧, F2∧}, {}, {}]"},
        {true, false, true, "~", {"R○", "Ls∧", "Lb∧"}, "左", 2.25, 2, "[{}, {拟组件2∧, F3∧, F4∧}, {}]"},
        {true, true, false, "~", {"R●", "Ls∧", "Lo∧"}, "右", 2.25, 2, "[{}, {}, {拟组件2∧, F5∧, F6∧}]"},
        {true, true, true, "", {}, "", 0, 0, "[{R◎, Ls∧}, {R○, Lo∧}, {R●, Lb∧}]"},
        {false, false, false, "", {}, "", 0, 0, "[{R◎, F1∧, F2∧}, {R○, F3∧, F4∧}, {R●, F5∧, F6∧}]"},
    };
    for (const Case& c : cases) {
        PassFixture f({});
        f.nodes = Rheostat(c.s, c.o, c.b);
        const bool folds = *c.kind != '\0';
        EXPECT_EQ(ReduceSliderBranches(f.nodes, f.table, f.counter), folds ? 1 : 0) << c.after;
        if (folds) {
            EXPECT_EQ(f.Last(),
                      (PseudoComponent{"拟组件2", c.kind, c.members, {c.side}, 0, c.width, c.height}))
                << c.after;
        } else {
            EXPECT_EQ(f.table.Count(), 1);
        }
        EXPECT_EQ(Describe(f.nodes), c.after);
    }
}

// OpenPartner gives the other entry of a two-entry node if its far pole is open, and an empty
// string otherwise. L∨ alone in its node still counts as open.
TEST(SliderBranches, NoPartnerInANodeOfThreeOrOnTheSource) {
    PassFixture f({{"R○", "拟电源1∧"}, {"R◎", "L∧", "M∧"}, {"R●", "拟电源1∨"}});
    EXPECT_EQ(OpenPartner(f.nodes, "R○"), "");
    EXPECT_EQ(OpenPartner(f.nodes, "R◎"), "");
    EXPECT_EQ(ReduceSliderBranches(f.nodes, f.table, f.counter), 0);
    // A partner whose far pole is joined is no open branch either.
    EXPECT_EQ(OpenPartner(Nodes({{"R○", "L∧"}, {"L∨", "x∧"}}), "R○"), "");
    EXPECT_EQ(OpenPartner(Nodes({{"R○", "L∧"}, {"L∨"}}), "R○"), "L∧");
}

TEST(SliderExtension, ARecordGainsABranchOnOnePole) {
    // 拟组件2 is the record; 拟组件3 (1.5 × 1.25) the branch that shows up on one of its poles.
    struct Case {
        const char* kind;
        const char* side;
        bool onUp;
        const char* kindAfter;
        TextList members;
        const char* sideAfter;
        double width, height;
        const char* after;
    };
    // In a "!" record ∧ is the slider and ∨ the end without a branch, so a branch on ∨ makes "^"
    // and one on ∧ makes "~". "^" lists the ○ end's branch first, "~" the slider's, which is why Q
    // changes places. A "^" of 1 × 1 elements is 2.5 × 2.125; the width 1.5 of 拟组件3 adds 0.5 as
    // third member and nothing as second.
    const Case cases[] = {
        {"!", "左", false, "^", {"X◎", "Q∧", "拟组件3∧"}, "左", 3, 2.375, "[{拟组件2∧, F1∧, F2∧}, {}]"},
        {"!", "右", false, "^", {"X◎", "拟组件3∧", "Q∧"}, "左", 2.5, 2.375, "[{拟组件2∧, F1∧, F2∧}, {}]"},
        {"$", "左", false, "~", {"X○", "Q∧", "拟组件3∧"}, "左", 2.75, 2.25, "[{拟组件2∧, F1∧, F2∧}, {}]"},
        {"!", "右", true, "~", {"X○", "拟组件3∧", "Q∧"}, "左", 2.75, 2.25, "[{}, {拟组件2∧, F1∧, F2∧}]"},
        {"!", "左", true, "~", {"X●", "拟组件3∧", "Q∧"}, "右", 2.75, 2.25, "[{}, {拟组件2∧, F1∧, F2∧}]"},
        {"$", "左", true, "~", {"X●", "Q∧", "拟组件3∧"}, "右", 2.75, 2.25, "[{}, {拟组件2∧, F1∧, F2∧}]"},
    };
    for (const Case& c : cases) {
        // "!" records begin with the slider and "$" records with the ○ end, as
        // ReduceSliderBranches builds them.
        const bool slider = std::string(c.kind) == "!";
        PassFixture f({});
        f.nodes = c.onUp ? Nodes({{"拟组件2∧", "拟组件3∧"}, {"拟组件2∨", "F1∧", "F2∧"}})
                         : Nodes({{"拟组件2∧", "F1∧", "F2∧"}, {"拟组件2∨", "拟组件3∧"}});
        f.Add(c.kind, {slider ? "X◎" : "X○", "Q∧"}, c.side, 2, 2.25);
        f.Add("-", {"a∧"}, "", 1.5, 1.25);
        EXPECT_EQ(ExtendSliderBranches(f.nodes, f.table, f.counter), 1) << c.after;
        // The record is rewritten under its own number: 3 is the count after the two Add calls,
        // and 拟组件3 keeps its table entry though it has left the nodes.
        EXPECT_EQ(f.counter, 3);
        ASSERT_EQ(f.table.Count(), 3);
        EXPECT_EQ(f.table[2],
                  (PseudoComponent{"拟组件2", c.kindAfter, c.members, {c.sideAfter}, 0, c.width, c.height}))
            << c.kind << c.side << c.onUp;
        EXPECT_EQ(Describe(f.nodes), c.after);
    }
}

// The rows hold, in turn, a "$" with side 右, branches on both poles, a branch on neither, a "^",
// and the source as partner. A∧ and B∧ do count as open branches, their far poles being in no
// node, so it is the record or the second branch that stops the extension.
TEST(SliderExtension, OtherRecordsAndBranchesStay) {
    struct Case {
        const char* kind;
        const char* side;
        NodeList nodes;
    };
    const Case cases[] = {
        {"$", "右", Nodes({{"拟组件2∧", "F1∧", "F2∧"}, {"拟组件2∨", "A∧"}})},
        {"!", "左", Nodes({{"拟组件2∧", "B∧"}, {"拟组件2∨", "A∧"}})},
        {"!", "左", Nodes({{"拟组件2∧", "F1∧", "F2∧"}, {"拟组件2∨", "F3∧", "F4∧"}})},
        {"^", "左", Nodes({{"拟组件2∧", "F1∧", "F2∧"}, {"拟组件2∨", "A∧"}})},
        {"!", "左", Nodes({{"拟组件2∧", "F1∧", "F2∧"}, {"拟组件2∨", "拟电源1∨"}})},
    };
    for (const Case& c : cases) {
        PassFixture f({});
        f.nodes = c.nodes;
        f.Add(c.kind, {"X◎", "Q∧"}, c.side, 2, 2.25);
        const PseudoComponentTable before = f.table;
        EXPECT_EQ(ExtendSliderBranches(f.nodes, f.table, f.counter), 0) << Describe(c.nodes);
        EXPECT_EQ(f.table, before);
        EXPECT_EQ(f.nodes, c.nodes);
    }
}

}  // namespace
