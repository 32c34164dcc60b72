#pragma once
// The lab's display settings. Declared with the drawing, which reads them; the start-up,
// the display menus and the zero-mode switch write them, each as its row of the display
// switches' table says (model/display_switches.h).
#include <string>

#include "model/lab_state.h"

inline int WireThickness = 0;  // pen width of lab wires and leads: 3..6; 0 draws one pixel
inline int LargeLabelText = 0;
inline std::string ComponentLabelMode = "全部显示";  // "全部显示", "隐藏电源", "全部隐藏"
inline int ItalicLetterR = 0;
inline int TextOnlyWarning = 0;  // 1: no flame at a short-circuited source
inline int ShowClock = 0;
inline int TerminalTagMode = 0;  // rheostat tags: 0 none, 1 "P" only, 2 all
inline int BurntLampUnchanged = 0;
inline int ShowBigMeterNames = 0;
