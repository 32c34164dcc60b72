/*
 * Page offsets are worked out afresh from the counts at each call and kept between 0 and the last
 * page's.
 */
#include "editing/tool_box_pages.h"

#include <algorithm>

int LastToolBoxScroll(int count, int shown) {
    return std::max(0, count - std::max(shown, 0));
}

bool ToolBoxAtLastPage(int scroll, int count, int shown) {
    const int last = LastToolBoxScroll(count, shown);
    return last > 0 && scroll >= last;
}

int NextToolBoxPage(int scroll, int count, int shown) {
    const int last = LastToolBoxScroll(count, shown);
    if (scroll >= last) return 0;
    // With 10 entries and 4 shown, the offsets run 0, 4, 6, then 0.
    return std::clamp(scroll + std::max(shown, 1), 0, last);
}

int ToolBoxScrollForButtons(int scroll, bool wasAtLastPage, int count, int shown) {
    const int last = LastToolBoxScroll(count, shown);
    if (wasAtLastPage) return last;
    return std::clamp(scroll, 0, last);
}
