// The shared operations on terminal-name lists and how each of them compares.
#include "house/analysis/house_text_lists.h"

#include <gtest/gtest.h>

namespace {

TEST(HouseTextLists, ReplaceFindsTheTextAnywhereWithAsciiCaseIgnored) {
    TextList names = {"接地1⊥", "三孔1⊥", "电灯1∧", "", "接地12⊥"};
    ReplaceTextListEntries(names, "接地", "电源1⊥");
    EXPECT_EQ(TextList({"电源1⊥", "三孔1⊥", "电灯1∧", "", "电源1⊥"}), names);

    TextList ascii = {"Lamp1", "xLAMPy", "lam", "LÄMP"};
    ReplaceTextListEntries(ascii, "lamp", "R");
    EXPECT_EQ(TextList({"R", "R", "lam", "LÄMP"}), ascii);

    // An empty search text matches every entry but the empty one.
    TextList all = {"a", "", "电"};
    ReplaceTextListEntries(all, "", "z");
    EXPECT_EQ(TextList({"z", "", "z"}), all);
}

TEST(HouseTextLists, AMatchBeginsAtACharacterBoundary) {
    // "∧" is E2 88 A7 and "∨" E2 88 A8: the tail bytes of one character followed by the start of
    // the next must not make a match in the middle of a character.
    const std::string tail = std::string("\x88\xA7", 2);
    TextList names = {"电灯1∧"};
    EXPECT_EQ(0, TextListHasSubstring(names, tail));
    ReplaceTextListEntries(names, tail, "x");
    EXPECT_EQ(TextList({"电灯1∧"}), names);
    EXPECT_EQ(1, TextListHasSubstring(names, "1∧"));
}

TEST(HouseTextLists, RemoveComparesWholeTexts) {
    TextList names = {"a", "b", "a", "A", "ab", "a"};
    RemoveFromTextList(names, "a");
    EXPECT_EQ(TextList({"b", "A", "ab"}), names);
    RemoveFromTextList(names, "B");
    EXPECT_EQ(TextList({"b", "A", "ab"}), names);
    TextList blanks = {"", "x", ""};
    RemoveFromTextList(blanks, "");
    EXPECT_EQ(TextList({"x"}), blanks);
}

TEST(HouseTextLists, SubstringTestCountsLetterCase) {
    EXPECT_EQ(0, TextListHasSubstring({}, "电源1"));
    EXPECT_EQ(1, TextListHasSubstring({"电灯1∧", "电源1⊥"}, "电源1"));
    EXPECT_EQ(0, TextListHasSubstring({"电源1⊥"}, "电源1⊥电源1⊥"));
    EXPECT_EQ(0, TextListHasSubstring({"Lamp"}, "lamp"));
    EXPECT_EQ(1, TextListHasSubstring({"", "x"}, ""));
    EXPECT_EQ(0, TextListHasSubstring({""}, ""));
}

}  // namespace
