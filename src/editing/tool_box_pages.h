#pragma once
// The pages of an editor's component box. The box shows `shown` of its `count` entries, from
// entry `scroll` + 1 on. Its scroll label turns the pages: each press shows the next page, the
// last page ending with the last entry, and a press on the last page goes back to the top; so
// every entry is on some page however few buttons the window has room for. The box has no
// wheel and no step-wise scrolling. The lab, the board and the household keep their own offset
// and ask these rules for the next one.

// The offset of the last page: 0 while every entry fits.
int LastToolBoxScroll(int count, int shown);
// Whether the box shows its last page while some entries do not fit: the label then points up,
// since its next press goes back to the top.
bool ToolBoxAtLastPage(int scroll, int count, int shown);
// The offset after a press on the scroll label.
int NextToolBoxPage(int scroll, int count, int shown);
// The offset for a new number of buttons: a box on its last page stays on its last page, any
// other keeps its first entry as far as the new last page allows.
int ToolBoxScrollForButtons(int scroll, bool wasAtLastPage, int count, int shown);
