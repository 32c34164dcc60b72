/*
 * Pins down how terminal names are taken apart and how the lists and tables built on them behave.
 * A terminal is an owner followed by one pole character, and an owner with a pseudo-component
 * prefix carries the number of its table entry. The size lookups and the appending of records
 * depend on that number matching the entry's place. The last test works on the global LabScene and
 * empties it before and after.
 */
#include "analysis/terminal_names.h"

#include <gtest/gtest.h>

#include "analysis/lab_terminals.h"
#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"
#include "analysis/text_lists.h"
#include "model/scene.h"
#include "reduction_test_util.h"

TEST(TerminalNames, OwnerIsTheTextWithoutItsLastCharacter) {
    EXPECT_EQ(ComponentOfTerminal("漏保2入∨"), "漏保2入");
    EXPECT_EQ(ComponentOfTerminal("变阻器1左∧"), "变阻器1左");
    // The last character goes whatever it is, so a bare component name loses its digit; callers
    // have to pass a full terminal.
    EXPECT_EQ(ComponentOfTerminal("电灯1"), "电灯");
    EXPECT_EQ(ComponentOfTerminal("R1∧"), "R1");
    EXPECT_EQ(ComponentOfTerminal(""), "");
    // A malformed tail without a lead byte in reach loses one byte, never a whole run.
    EXPECT_EQ(ComponentOfTerminal("ab\x80\x80\x80\x80"), "ab\x80\x80\x80");
    EXPECT_EQ(ComponentOfTerminal("\x80\x80"), "\x80");
    // The suffix is the very byte the owner loses, so owner and suffix together still make up the
    // whole text.
    EXPECT_EQ(PoleSuffix("\x80\x80"), "\x80");
    EXPECT_EQ(ComponentOfTerminal("a\xE2\x88"), "a");  // a cut character still goes whole
}

TEST(TerminalNames, OppositeSwapsOnlyAFinalTwoPoleSuffix) {
    EXPECT_EQ(OppositeTerminal("拟组件12∨"), "拟组件12∧");
    EXPECT_EQ(OppositeTerminal("电灯1∧"), "电灯1∨");
    EXPECT_EQ(OppositeTerminal("∧"), "∨");
    // Anything not ending in ∧ or ∨ has no opposite, including a text with the pole in its middle.
    for (const char* t : {"变阻器1◎", "电源1◇", "", "A∧B", "电灯1"})
        EXPECT_EQ(OppositeTerminal(t), kNoTerminal) << t;
}

TEST(TerminalNames, PoleKinds) {
    EXPECT_EQ(PoleSuffix("漏保2入∨"), "∨");
    EXPECT_EQ(PoleSuffix(""), "");
    // This test is stricter than OppositeTerminal, which turns a lone ∧ into ∨: an owner is
    // required, and no three-terminal marker may occur.
    EXPECT_TRUE(IsTwoPoleTerminal("拟组件3∨"));
    EXPECT_TRUE(IsTwoPoleTerminal("D入∧"));
    EXPECT_FALSE(IsTwoPoleTerminal("∧"));         // no owner
    EXPECT_FALSE(IsTwoPoleTerminal("变阻器1○"));  // three-terminal pole
    EXPECT_FALSE(IsTwoPoleTerminal("X○Y∧"));      // a marker anywhere counts
    EXPECT_FALSE(IsTwoPoleTerminal("电源1⊥"));
    EXPECT_EQ(HasThreeTerminalMarker("a●b"), 1);
    EXPECT_EQ(HasThreeTerminalMarker("变阻器1◎"), 1);
    EXPECT_EQ(HasThreeTerminalMarker("电源1◇"), 0);
}

// 0 stands for no number, which is unambiguous because table entries count from 1. 2147483647 is
// the largest 32-bit value; one more gives 0 instead of wrapping round to a wrong entry.
TEST(TerminalNames, PseudoComponentNumberReadsTheDigitsAfterThePrefix) {
    const struct {
        const char* text;
        int number;
    } cases[] = {{"拟组件12∧", 12},
                 {"拟电源1", 1},
                 {"拟组件", 0},
                 {"电灯3", 0},
                 {"拟组件7", 7},
                 {"拟组件x3", 0},
                 {"拟组件2147483647", 2147483647},
                 {"拟组件2147483648∧", 0},
                 {"拟组件99999999999", 0},
                 {"x拟组件3", 0}};
    for (const auto& c : cases) EXPECT_EQ(PseudoComponentNumber(c.text), c.number) << c.text;
}

TEST(TextLists, ContainsComparesWholeTexts) {
    const TextList list{"电灯1", "电灯12", ""};
    EXPECT_EQ(TextListContains(list, "电灯12"), 1);
    EXPECT_EQ(TextListContains(list, "电灯"), 0);
    // The empty text is matched like any other, so it is found only if the list really holds one.
    EXPECT_EQ(TextListContains(list, ""), 1);
    EXPECT_EQ(TextListContains(TextList{}, ""), 0);
    EXPECT_EQ(IntListContains(IntList{3, -1, 7}, -1), 1);
    EXPECT_EQ(IntListContains(IntList{3, 7}, 4), 0);
    EXPECT_EQ(IntListContains(IntList{}, 0), 0);
}

TEST(TextLists, MakeTextListStopsAtTheFirstEmptyText) {
    TextList list{"old"};
    // The old entry is replaced, and "c" is left out although it has text, because the empty
    // argument before it ends the list.
    MakeTextList(list, "a", "", "c");
    EXPECT_EQ(list, (TextList{"a"}));
    MakeTextList(list, "a", "b", "c", "d", "e", "f", "g");
    EXPECT_EQ(list.Count(), 7);
    MakeTextList(list, "");
    EXPECT_TRUE(list.IsEmpty());
}

TEST(TextLists, CollectComponentNamesKeepsFirstAppearances) {
    TextList names{"stale"};
    // The output list is emptied first, A is listed once at its first place, and the node without
    // terminals adds nothing. Only the pole is cut off, so 变阻器1左 keeps its 左.
    CollectComponentNames(Nodes({{"A∧", "B∨"}, {}, {"A∨", "拟组件2∧", "变阻器1左∧"}}), names);
    EXPECT_EQ(names, (TextList{"A", "B", "拟组件2", "变阻器1左"}));
}

TEST(PseudoComponents, SizesComeFromTheNumberedEntry) {
    PseudoComponentTable table{Record("拟电源1", "*", {}, 0, 2, 1), Record("拟组件2", "|", {}, 0, 1.5, 2),
                               Record("拟组件3", "-", {}, 0, 2.5, 2)};
    // A name works with or without its pole, since only the number picks the entry.
    EXPECT_EQ(ElementWidth("拟电源1∧", table), 2);
    EXPECT_EQ(ElementHeight("拟电源1", table), 1);
    EXPECT_EQ(ElementHeight("拟组件3", table), 2);
    EXPECT_EQ(ElementWidth("拟组件2∨", table), 1.5);
    // Numbers outside the table and plain parts are one cell.
    EXPECT_EQ(ElementWidth("拟组件9", table), 1.0);
    EXPECT_EQ(ElementHeight("拟组件0", table), 1.0);
    EXPECT_EQ(ElementWidth("电灯1", table), 1.0);
}

// Values 5e-8 apart count as equal and values 2e-7 apart do not. On such a tie the first argument
// is returned even if it is the smaller, so swapping the arguments can change the result.
TEST(PseudoComponents, MaxOfTwoLetsTheFirstWinANearTie) {
    EXPECT_EQ(MaxOfTwo(1.0, 1.00000005), 1.0);
    EXPECT_EQ(MaxOfTwo(1.0, 1.0000002), 1.0000002);
    EXPECT_EQ(MaxOfTwo(1.00000005, 1.0), 1.00000005);
    EXPECT_EQ(MaxOfTwo(3, 2), 3);
}

TEST(PseudoComponents, AppendNumbersAfterTheCounter) {
    PseudoComponentTable table;
    int32_t counter = 0;
    PseudoComponent source = Record("", "*", {"开关1∨", "电源1∧", ""}, 0, 2, 1);
    // A given name replaces the generated one but still takes a number, so the next record is
    // 拟组件2.
    EXPECT_EQ(AppendPseudoComponent(table, counter, source, "拟电源1"), "拟电源1");
    for (const char* expected : {"拟组件2", "拟组件3", "拟组件4"})
        EXPECT_EQ(AppendPseudoComponent(table, counter, Record("", "-", {"a∧"}, 0, 1, 1)), expected);
    EXPECT_EQ(counter, 4);
    ASSERT_EQ(table.Count(), 4);
    EXPECT_EQ(table[1].members, (TextList{"开关1∨", "电源1∧", ""}));  // empty members are kept
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(PseudoComponentNumber(table[n].name), n);
}

TEST(PseudoComponentsDeathTest, ACounterOutOfStepNeverNamesAnotherEntry) {
    PseudoComponentTable table{Record("拟组件1", "-", {}, 0, 1, 1)};
    int32_t counter = 5;
#ifdef NDEBUG
    // The name follows the table, not the counter: the new entry is the second, so it is 拟组件2 and
    // the counter is set back from 5 to 2.
    EXPECT_EQ(AppendPseudoComponent(table, counter, Record("", "-", {}, 0, 1, 1)), "拟组件2");
    EXPECT_EQ(counter, 2);
#else
    EXPECT_DEATH(AppendPseudoComponent(table, counter, Record("", "-", {}, 0, 1, 1)), "out of step");
#endif
}

TEST(TerminalHasWire, MatchesWholeTerminalNames) {
    LabScene = Scene{};
    // Adds a wire with the given ends; a terminal counts as wired at either of them.
    auto wire = [](const std::string& a, const std::string& b) {
        Wire w;
        w.endA = a;
        w.endB = b;
        LabScene.wires.Append(w);
    };
    wire("电灯12∧", "");
    wire("多用表1∧", "流表双1∨");  // a probe joint
    EXPECT_EQ(TerminalHasWire("电灯12∧"), 1);
    EXPECT_EQ(TerminalHasWire("电灯1∧"), 0);
    EXPECT_EQ(TerminalHasWire("流表双1∨"), 1);
    EXPECT_EQ(TerminalHasWire("流表双1∧"), 0);
    EXPECT_EQ(TerminalHasWire(""), 0);  // the free end is no terminal
    // LabScene outlives the test, so the wires are cleared for whatever runs next.
    LabScene = Scene{};
}
