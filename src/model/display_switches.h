#pragma once
// The display switches of the three editors' menus: how the lab, the board and the household
// show what they draw (wire widths, labels, tags, the clock, ...), each chosen by a group of menu
// items and kept from one run to the next under its preference key. Each switch is one row of one
// table (DisplaySwitchRow, RowOf): whose window it belongs to, its key, the text a missing key
// reads as, the submenu and items that choose it with the value and the stored text of each, and
// what must be drawn again when it changes. The menus are built from the rows, their checks and
// the preferences' reading and writing follow them, and a switch added to DisplaySwitch without
// a row is named by the compiler (RowOf's switch). Their values are one record indexed by the
// switch (DisplaySwitchValues, held in SwitchValues), which the drawings read.
#include <array>
#include <optional>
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

// Which of the lab's components show their labels: the values of the ComponentLabels switch.
enum class LabelMode { ShowAll = 0, HideSources = 1, HideAll = 2 };

// One value of a switch: the menu item that chooses it, the value the drawing and the checks
// read, and the text its preference stores for it.
struct SwitchChoice {
    const char* item;
    int value;
    const char* stored;
};

// What must be drawn again when a switch changes: a set of these.
enum SwitchRedraw : unsigned {
    kRedrawsLab = 1,      // the lab's picture
    kRedrawsDials = 2,    // the two magnified dial windows
    kRedrawsBoard = 4,    // the board's canvas, while its window is open
    kRedrawsDiagram = 8,  // the simplified diagram shown
    kRedrawsHouse = 16,   // the household's canvas
    // The lab's canvas with its picture the same: what is drawn over it (the clock), or the part
    // of it the window shows.
    kRedrawsLabView = 32,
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
    // choices': an on/off switch is on or off by whether its text is the one that says so (the
    // empty text, or "D" or "Z"); a switch of several values (and the leaning "R") is left as it
    // was, none of its items checked (nullopt).
    const char* missing = "";
    std::optional<int> otherText;
    // The stored text is read as the decimal number it starts with, and that number is matched
    // with the choices' values rather than the text with their texts.
    bool readAsNumber = false;
    unsigned redraws = 0;  // SwitchRedraw
    // Choosing the item of the value in force changes nothing (its check is shown again), and a
    // change is a step of the lab's undo history (its snapshot records the value).
    bool sameValueIgnored = false;
    bool undoStep = false;
};

// The switch's row.
const DisplaySwitchRow& RowOf(DisplaySwitch which);
// Every switch of the editor, in the table's order.
std::vector<DisplaySwitch> SwitchesOf(Editor editor);

// The value a stored preference text gives (ReadPreference's answer, `missing` for a key not
// stored); nullopt where the text changes nothing.
std::optional<int> SwitchValueOfText(const DisplaySwitchRow& row, const std::string& stored);
// The text the preference stores for a value; a value none of the choices has stores `missing`.
std::string SwitchTextOfValue(const DisplaySwitchRow& row, int value);
// The choice of that value, nullptr when none has it.
const SwitchChoice* SwitchChoiceOf(const DisplaySwitchRow& row, int value);

// The value of every switch, indexed by the switch: 0 each until a window reads its preferences.
class DisplaySwitchValues {
  public:
    int operator[](DisplaySwitch which) const { return values_[Index(which)]; }
    int& operator[](DisplaySwitch which) { return values_[Index(which)]; }
    // The values of the switches whose change redraws one of `redraws` (SwitchRedraw), the others
    // 0: what a drawing's record holds, so that it changes with them alone.
    DisplaySwitchValues DrawnBy(unsigned redraws) const;
    bool operator==(const DisplaySwitchValues&) const = default;

  private:
    static size_t Index(DisplaySwitch which) {
        const int i = static_cast<int>(which);
        return static_cast<size_t>(i >= 0 && i < kDisplaySwitches ? i : 0);
    }
    std::array<int, kDisplaySwitches> values_{};
};

// The values in force: the menus, the preferences and the lab's undo set them, the drawings read
// them.
inline DisplaySwitchValues SwitchValues;

// The label mode of the values; a value none of the switch's choices has shows every label.
LabelMode LabelModeOf(const DisplaySwitchValues& values);
