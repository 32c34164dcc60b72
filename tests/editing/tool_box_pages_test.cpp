// The pages of a component box: for the box sizes of the three editors and every number of
// buttons a window may have room for, the scroll label's pages show every entry, the last page
// ends with the last entry, and the wheel moves the box an entry at a time within its ends.
#include "editing/tool_box_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ToolBoxPagesTest, ThePagesReachEveryEntryForEveryNumberOfButtons) {
    for (int count : {14, 17, 21}) {  // the household's palette, the board's and the lab's box
        for (int shown = 1; shown <= count; ++shown) {
            SCOPED_TRACE(std::to_string(shown) + " of " + std::to_string(count));
            std::vector<int> seen(static_cast<size_t>(count) + 1, 0);
            int scroll = 0, pages = 0;
            do {
                ASSERT_LE(scroll + shown, count) << "a button beyond the entries";
                for (int k = 1; k <= shown; ++k) seen[static_cast<size_t>(scroll + k)] = 1;
                // The label points up on the last page only, whose next press goes back to the top.
                const bool last = scroll + shown == count && shown < count;
                EXPECT_EQ(ToolBoxAtLastPage(scroll, count, shown), last);
                const int next = NextToolBoxPage(scroll, count, shown);
                EXPECT_TRUE(next == 0 ? scroll == LastToolBoxScroll(count, shown) : next > scroll);
                scroll = next;
                ASSERT_LE(++pages, count) << "the pages never come back to the top";
            } while (scroll != 0);
            for (int entry = 1; entry <= count; ++entry)
                EXPECT_EQ(seen[static_cast<size_t>(entry)], 1) << entry;
            EXPECT_EQ(pages, (count + shown - 1) / shown);
        }
    }
}

TEST(ToolBoxPagesTest, TwoPagesAreTheTopAndTheEnd) {
    // Where half the entries fit, the label jumps between the two ends.
    EXPECT_EQ(NextToolBoxPage(0, 21, 14), 7);
    EXPECT_EQ(NextToolBoxPage(7, 21, 14), 0);
    EXPECT_EQ(NextToolBoxPage(0, 17, 9), 8);
    // A box that shows every entry has one page.
    EXPECT_EQ(NextToolBoxPage(0, 14, 14), 0);
    EXPECT_FALSE(ToolBoxAtLastPage(0, 14, 14));
}

TEST(ToolBoxPagesTest, ANewNumberOfButtonsKeepsTheLastPageOrTheFirstEntry) {
    EXPECT_EQ(ToolBoxScrollForButtons(7, true, 21, 17), 4);    // the last page stays the last
    EXPECT_EQ(ToolBoxScrollForButtons(0, false, 21, 17), 0);   // the top stays the top
    EXPECT_EQ(ToolBoxScrollForButtons(6, false, 21, 6), 6);    // a middle page keeps its first entry
    EXPECT_EQ(ToolBoxScrollForButtons(12, false, 21, 12), 9);  // as far as the new last page allows
    EXPECT_EQ(ToolBoxScrollForButtons(11, true, 21, 21), 0);   // every entry fits
}
