#pragma once
// The general notes on placing, moving and turning items that the board's and the household's
// property panels show after a kind's own help, or alone. Each window sets its note when it is
// created; until then the note is empty.
#include <string>

inline std::string BoardComponentNote;
inline std::string HouseComponentNote;

// The notes those windows set: four lines joined by CR LF, naming the board's drawing area
// (绘图区) and the household's (作图区).
inline const std::string BoardComponentNoteText =
    "  翻转、旋转元件：用选择工具单击绘图区某元件，再点击当前元件设置栏中相应操作项。\r\n"
    "  移动元件：用选择工具拖动绘图区某元件到目标位置即可。如果目标位置已有元件，此元件将被替代删除。\r\n"
    "  元件放置、移动、翻转、旋转后，如果此元件接头与导线或其他元件接头重合，则自动与之连接。\r\n"
    "  （右击绘图区可快速切换到选择工具）";
inline const std::string HouseComponentNoteText =
    "  翻转、旋转元件：用选择工具单击作图区某元件，再点击当前元件设置栏中相应操作项。\r\n"
    "  移动元件：用选择工具拖动作图区某元件到目标位置即可。如果目标位置已有元件，此元件将被替代删除。\r\n"
    "  元件放置、移动、翻转、旋转后，如果此元件接头与导线或其他元件接头重合，则自动与之连接。\r\n"
    "  （右击作图区可快速切换到选择工具）";
