// A list kept of what a redraw saw holds a copy at that list's size: kept from a large scene, then
// from a small one, it no longer holds the large one's storage.
#include "drawing/seen_list.h"

#include <gtest/gtest.h>

#include <string>

TEST(SeenList, AKeptCopyTakesTheSizeOfTheListItCopies) {
    List<std::string> large, small;
    for (int n = 0; n < 5000; ++n) large.Append("元件" + std::to_string(n));
    small.Append("电阻1");
    SeenList<std::string> kept;
    kept = SeenList<std::string>(large);
    EXPECT_EQ(kept.Get().Count(), 5000);
    kept = SeenList<std::string>(small);
    EXPECT_EQ(kept.Get(), small);
    EXPECT_LT(kept.Get().Items().capacity(), 100u);
}
