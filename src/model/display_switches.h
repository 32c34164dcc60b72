#pragma once
// The display switches of the three editors' menus: how the lab, the board and the household
// show what they draw (wire widths, labels, tags, the clock, ...), each chosen by a group of menu
// items and kept from one run to the next under its preference key. Each switch is one row of one
// table (DisplaySwitchRow, RowOf): whose window it belongs to, its key, the text a missing key
// reads as, the submenu and items that choose it with the value and the stored text of each, and
// what must be drawn again when it changes. The menus are built from the rows, their checks and
// the preferences' reading and writing follow them, and a switch added to DisplaySwitch without
// a row is named by the table's test; where a switch's value is held is a switch over the enum
// (SwitchValue, shell/display_menus.h), which the compiler names.
#include <string>
#include <vector>

#include "model/editor.h"

enum class DisplaySwitch {
    // The lab's, in the order its "文件" menu shows them.
    PanelSize,
    WireThickness,
    ComponentLabels,
    LabelTextSize,
    LetterR,
    ShortCircuitWarning,
    Clock,
    TerminalTags,
    BigMeterNames,
    ZeroMode,
    BurntLamp,
    // The board's.
    BoardNames,
    BoardMarks,
    // The household's.
    HouseNames,
};
inline constexpr int kDisplaySwitches = static_cast<int>(DisplaySwitch::HouseNames) + 1;

// One value of a switch: the menu item that chooses it, the value the drawing and the checks
// read, and the text its preference stores for it.
struct SwitchChoice {
    const char* item;
    int value;
    const char* stored;
};

// What must be drawn again when a switch changes: a set of these.
enum SwitchRedraw : unsigned {
    kRedrawsLab = 1,      // the lab's canvas
    kRedrawsDials = 2,    // the two magnified dial windows
    kRedrawsBoard = 4,    // the board's canvas, while its window is open
    kRedrawsDiagram = 8,  // the simplified diagram shown
    kRedrawsHouse = 16,   // the household's canvas
};

struct DisplaySwitchRow {
    DisplaySwitch which = DisplaySwitch::PanelSize;
    Editor editor = Editor::Lab;  // whose window's menu and preferences hold it
    const char* key = "";
    // The submenu of its items, and the submenu that one hangs in (nullptr: the window's file
    // menu itself).
    const char* menu = "";
    const char* parent = nullptr;
    std::vector<SwitchChoice> choices;  // in the menu's order
    // The text a key never stored reads as, and the value of a stored text that is none of the
    // choices': the lab reads such a text as its default (a damaged or hand-edited value must not
    // leave a setting outside what its drawing and menus know); the board and the household show
    // what any text but the empty one stores.
    const char* missing = "";
    int otherText = 0;
    unsigned redraws = 0;  // SwitchRedraw
};

// The switch's row.
const DisplaySwitchRow& RowOf(DisplaySwitch which);
// Every switch of the editor, in the table's order.
std::vector<DisplaySwitch> SwitchesOf(Editor editor);

// The value a stored preference text gives (ReadPreference's answer, `missing` for a key not
// stored).
int SwitchValueOfText(const DisplaySwitchRow& row, const std::string& stored);
// The text the preference stores for a value; a value none of the choices has stores `missing`.
std::string SwitchTextOfValue(const DisplaySwitchRow& row, int value);
// The choice of that value, nullptr when none has it.
const SwitchChoice* SwitchChoiceOf(const DisplaySwitchRow& row, int value);
