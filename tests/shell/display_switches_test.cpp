// The display switches' table: every row whole and its own, and the three editors' windows, their
// preferences and the lab's drawing record following the rows.
#include "model/display_switches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../fuzz/drawing_switches.h"
#include "board/board_window_controls.h"
#include "house/house_window.h"
#include "labview/lab_controls.h"
#include "labview/lab_view_record.h"
#include "shell/display_menus.h"
#include "shell/lab_toolbar.h"
#include "shell_fixture.h"

using namespace platform;

namespace {

std::vector<DisplaySwitch> AllSwitches() {
    std::vector<DisplaySwitch> all;
    for (int i = 0; i < kDisplaySwitches; ++i) all.push_back(static_cast<DisplaySwitch>(i));
    return all;
}

const char* WindowName(Editor editor) {
    switch (editor) {
        case Editor::Lab:
            return lab_controls::kWindow;
        case Editor::Board:
            return board_controls::kWindow;
        case Editor::House:
            return house_controls::kWindow;
    }
    return "";
}

// The board's and the household's windows opened from the lab's toolbar, as a pupil opens them.
void OpenGridWindows() {
    Control& bar = FindWindow(lab_controls::kWindow)->Get(lab_controls::kToolbar);
    bar.ClickToolButton(LabButtonBoard);
    ProcessEvents();
    bar.ClickToolButton(LabButtonHouse);
    ProcessEvents();
}

// The value's item is checked and the others of its switch are not.
void ExpectChecked(DisplaySwitch s, int value) {
    const DisplaySwitchRow& row = RowOf(s);
    Window* w = FindWindow(WindowName(row.editor));
    ASSERT_NE(w, nullptr);
    for (const SwitchChoice& c : row.choices)
        EXPECT_EQ(w->MenuItemChecked(c.item), c.value == value) << c.item;
}

TEST(DisplaySwitchTable, EveryRowIsWholeAndItsOwn) {
    std::set<std::string> keys;
    std::map<Editor, std::set<std::string>> items;
    for (DisplaySwitch s : AllSwitches()) {
        const DisplaySwitchRow& row = RowOf(s);
        SCOPED_TRACE(row.key);
        EXPECT_EQ(row.which, s);
        EXPECT_NE(std::string(row.key), "");
        EXPECT_TRUE(keys.insert(row.key).second) << "a key of two switches";
        EXPECT_NE(std::string(row.menu), "");
        EXPECT_NE(row.redraws, 0u);
        const std::vector<DisplaySwitch> ofEditor = SwitchesOf(row.editor);
        EXPECT_NE(std::find(ofEditor.begin(), ofEditor.end(), s), ofEditor.end());
        ASSERT_GE(row.choices.size(), 2u);
        std::set<int> values;
        std::set<std::string> texts;
        for (const SwitchChoice& c : row.choices) {
            SCOPED_TRACE(c.item);
            EXPECT_TRUE(items[row.editor].insert(c.item).second) << "an item of two values in one window";
            EXPECT_TRUE(values.insert(c.value).second);
            EXPECT_TRUE(texts.insert(c.stored).second);
            // What is written reads back as the value written.
            EXPECT_EQ(SwitchValueOfText(row, c.stored), c.value);
            EXPECT_EQ(SwitchTextOfValue(row, c.value), c.stored);
        }
        // A key never stored gives a value the menus can show.
        EXPECT_TRUE(texts.count(row.missing));
        // A text the program never writes: the lab's default, the grid editors' "shown".
        const int other = SwitchValueOfText(row, "乱写");
        if (row.editor == Editor::Lab) {
            EXPECT_EQ(other, SwitchValueOfText(row, row.missing));
        } else {
            EXPECT_EQ(other, 1);
            EXPECT_EQ(SwitchValueOfText(row, ""), 0);
        }
    }
    // The wire widths the drawing fuzz target chooses are the menu's, but for one pixel.
    for (int width : kSwitchedWireThicknesses) {
        if (width != 0) {
            EXPECT_NE(SwitchChoiceOf(RowOf(DisplaySwitch::WireThickness), width), nullptr) << width;
        }
    }
}

// Every switch of the three windows starts as its preference says: from nothing stored, from each
// text the program writes for it, and from a text it never writes, all keys stored at once.
TEST_F(ShellTest, EverySwitchStartsAsItsPreferenceSays) {
    size_t rounds = 0;
    for (DisplaySwitch s : AllSwitches()) rounds = std::max(rounds, RowOf(s).choices.size());
    // Round -1 stores nothing; round `rounds` a text no row writes.
    for (int round = -1; round <= static_cast<int>(rounds); ++round) {
        SCOPED_TRACE(round);
        std::filesystem::remove_all(folder_ / "prefs");
        std::map<DisplaySwitch, int> expected;
        for (DisplaySwitch s : AllSwitches()) {
            const DisplaySwitchRow& row = RowOf(s);
            if (round < 0) {
                expected[s] = SwitchValueOfText(row, row.missing);
            } else if (round == static_cast<int>(rounds)) {
                WritePreference(row.key, "乱写");
                expected[s] = row.otherText;
            } else {
                const SwitchChoice& c = row.choices[static_cast<size_t>(round) % row.choices.size()];
                WritePreference(row.key, c.stored);
                expected[s] = c.value;
            }
        }
        Start();
        OpenGridWindows();
        for (DisplaySwitch s : AllSwitches()) {
            SCOPED_TRACE(RowOf(s).key);
            EXPECT_EQ(SwitchValue(s), expected[s]);
            ExpectChecked(s, expected[s]);
        }
        Stop();
    }
}

// Each item of every window holds its value, checks itself alone and writes its text at once.
TEST_F(ShellTest, EverySwitchsItemHoldsChecksAndWritesItsValue) {
    Start();
    OpenGridWindows();
    for (DisplaySwitch s : AllSwitches()) {
        const DisplaySwitchRow& row = RowOf(s);
        Window* w = FindWindow(WindowName(row.editor));
        ASSERT_NE(w, nullptr);
        for (size_t k = 0; k < row.choices.size(); ++k) {
            const SwitchChoice& c = row.choices[k];
            SCOPED_TRACE(c.item);
            // From another value first, so that the item changes something.
            w->TriggerMenuItem(row.choices[(k + 1) % row.choices.size()].item);
            WritePreference(row.key, "untouched");
            w->TriggerMenuItem(c.item);
            FinishRedraws();
            EXPECT_EQ(SwitchValue(s), c.value);
            EXPECT_EQ(ReadPreference(row.key, "?"), c.stored);
            ExpectChecked(s, c.value);
        }
    }
}

// A switch the lab's canvas shows is part of the record its drawing is kept by, so that a kept
// picture or a partial redraw is not used across its change. The panel changes the view's box and
// the clock is drawn from its own looks, both checked with the drawing elsewhere.
TEST(DisplaySwitchTable, TheLabsDrawingRecordHoldsEverySwitchItShows) {
    for (DisplaySwitch s : SwitchesOf(Editor::Lab)) {
        const DisplaySwitchRow& row = RowOf(s);
        if (!(row.redraws & kRedrawsLab) || s == DisplaySwitch::PanelSize || s == DisplaySwitch::Clock)
            continue;
        SCOPED_TRACE(row.key);
        const int before = SwitchValue(s);
        std::vector<LabDisplay> seen;
        for (const SwitchChoice& c : row.choices) {
            HoldSwitchValue(s, c.value);
            const LabDisplay now = LabDisplayNow();
            for (const LabDisplay& other : seen) EXPECT_FALSE(now == other) << c.item;
            seen.push_back(now);
        }
        HoldSwitchValue(s, before);
    }
}

}  // namespace
