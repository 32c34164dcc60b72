// The display switches' table: every row whole and its own, and the three editors' windows, their
// preferences and the lab's drawing record following the rows.
#include "model/display_switches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../../fuzz/drawing_switches.h"
#include "analysis/lab_analysis.h"
#include "board/board_window_controls.h"
#include "house/house_window.h"
#include "labview/lab_controls.h"
#include "labview/lab_view_record.h"
#include "platform/files.h"
#include "shell/lab_toolbar.h"
#include "shell_fixture.h"
#include "support/test_paths.h"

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

// The value's item is checked and the others of its switch are not (none for nullopt).
void ExpectChecked(DisplaySwitch s, std::optional<int> value) {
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
    }
    // The wire widths the drawing fuzz target chooses are the menu's, but for one pixel.
    for (int width : kSwitchedWireThicknesses) {
        if (width != 0) {
            EXPECT_NE(SwitchChoiceOf(RowOf(DisplaySwitch::WireThickness), width), nullptr) << width;
        }
    }
}

// A stored text and what it starts the switch with; nullopt: the switch keeps its 0 and no item
// of it is checked.
struct StoredText {
    const char* stored;
    std::optional<int> value;
};

// Texts the program never writes. An on/off switch is on or off by whether its text is the one
// that says so; a switch of several values and the leaning "R" are left as they were, and the
// terminal tags are read as the number the text starts with.
const std::map<DisplaySwitch, std::vector<StoredText>>& UnwrittenTexts() {
    static const std::map<DisplaySwitch, std::vector<StoredText>> texts = {
        {DisplaySwitch::PanelSize, {{"乱写", 0}}},
        {DisplaySwitch::WireThickness, {{"乱写", std::nullopt}, {"x", std::nullopt}}},
        {DisplaySwitch::ComponentLabels, {{"乱写", static_cast<int>(LabelMode::ShowAll)}}},
        {DisplaySwitch::LabelTextSize, {{"乱写", 0}, {"d", 0}}},
        {DisplaySwitch::LetterR, {{"乱写", std::nullopt}, {"qx", std::nullopt}}},
        {DisplaySwitch::ShortCircuitWarning, {{"乱写", 1}}},
        {DisplaySwitch::Clock, {{"乱写", 0}, {"z", 0}}},
        {DisplaySwitch::TerminalTags, {{"7", std::nullopt}, {"乱写", 0}, {"2 tags", 2}}},
        {DisplaySwitch::BigMeterNames, {{"乱写", 0}}},
        {DisplaySwitch::ZeroMode, {{"乱写", 1}}},
        {DisplaySwitch::BurntLamp, {{"乱写", 1}}},
        {DisplaySwitch::BoardNames, {{"乱写", 1}}},
        {DisplaySwitch::BoardMarks, {{"乱写", 1}}},
        {DisplaySwitch::HouseNames, {{"乱写", 1}}},
    };
    return texts;
}

TEST(DisplaySwitchTable, ATextTheProgramNeverWritesReadsAsItsRowSays) {
    for (const auto& [s, texts] : UnwrittenTexts())
        for (const StoredText& t : texts)
            EXPECT_EQ(SwitchValueOfText(RowOf(s), t.stored), t.value) << t.stored;
    EXPECT_EQ(UnwrittenTexts().size(), static_cast<size_t>(kDisplaySwitches));
}

// Every switch of the three windows starts as its preference says, all keys stored at once: from
// nothing stored, from each text the program writes for it, and from texts it never writes.
TEST_F(ShellTest, EverySwitchStartsAsItsPreferenceSays) {
    size_t written = 0, unwritten = 0;
    for (DisplaySwitch s : AllSwitches()) {
        written = std::max(written, RowOf(s).choices.size());
        unwritten = std::max(unwritten, UnwrittenTexts().at(s).size());
    }
    // Round -1 stores nothing, the next rounds each text the program writes, the last ones texts
    // it never writes (a switch with fewer of them than the round's number stores nothing).
    const int rounds = static_cast<int>(written + unwritten);
    for (int round = -1; round < rounds; ++round) {
        SCOPED_TRACE(round);
        std::filesystem::remove_all(folder_ / "prefs");
        std::map<DisplaySwitch, std::optional<int>> expected;
        for (DisplaySwitch s : AllSwitches()) {
            const DisplaySwitchRow& row = RowOf(s);
            expected[s] = SwitchValueOfText(row, row.missing);
            if (round >= 0 && round < static_cast<int>(written)) {
                const SwitchChoice& c = row.choices[static_cast<size_t>(round) % row.choices.size()];
                WritePreference(row.key, c.stored);
                expected[s] = c.value;
            } else if (round >= static_cast<int>(written)) {
                const std::vector<StoredText>& texts = UnwrittenTexts().at(s);
                const size_t k = static_cast<size_t>(round) - written;
                if (k < texts.size()) {
                    WritePreference(row.key, texts[k].stored);
                    expected[s] = texts[k].value;
                }
            }
        }
        Start();
        OpenGridWindows();
        for (DisplaySwitch s : AllSwitches()) {
            SCOPED_TRACE(RowOf(s).key);
            EXPECT_EQ(SwitchValues[s], expected[s].value_or(0));
            ExpectChecked(s, expected[s]);
        }
        Stop();
    }
}

// A switch read from a text that changes nothing checks no item while the others' items are
// chosen, until one of its own is; meanwhile the lab draws with its 0 (wires one pixel wide, no
// tags, an upright "R").
TEST_F(ShellTest, ASwitchLeftByItsTextChecksNoItemUntilOneIsChosen) {
    WritePreference("DXCX", "乱写");
    WritePreference("RZQX", "乱写");
    WritePreference("BZQBS", "7");
    Window& w = Start();
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(SourcePath("tests/labview/data/showcase.lab.txt"), bytes));
    ASSERT_EQ(ParseExperiment(bytes, Editor::Lab).status, ParseStatus::Complete);
    AnalyseCircuit();
    FinishRedraws();
    const DisplaySwitch left[] = {DisplaySwitch::WireThickness, DisplaySwitch::LetterR,
                                  DisplaySwitch::TerminalTags};
    for (DisplaySwitch s : left) {
        EXPECT_EQ(SwitchValues[s], 0);
        ExpectChecked(s, std::nullopt);
    }
    w.TriggerMenuItem("大字体");
    w.TriggerMenuItem("隐藏大字表名");
    w.TriggerMenuItem("灯泡外观无变化");
    FinishRedraws();
    for (DisplaySwitch s : left) ExpectChecked(s, std::nullopt);
    w.TriggerMenuItem("不倾斜");
    FinishRedraws();
    ExpectChecked(DisplaySwitch::LetterR, 0);
    ExpectChecked(DisplaySwitch::WireThickness, std::nullopt);
    ExpectChecked(DisplaySwitch::TerminalTags, std::nullopt);
    EXPECT_EQ(ReadPreference("RZQX", "?"), "BQ");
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
            EXPECT_EQ(SwitchValues[s], c.value);
            EXPECT_EQ(ReadPreference(row.key, "?"), c.stored);
            ExpectChecked(s, c.value);
        }
    }
}

// Each drawing's record holds the switches whose rows say they redraw it, and no other, so that a
// kept picture or a partial redraw is not used across their change and a switch added with its row
// reaches the drawings it names.
TEST(DisplaySwitchTable, EachDrawingsRecordHoldsTheSwitchesThatRedrawIt) {
    const DisplaySwitchValues saved = SwitchValues;
    for (DisplaySwitch s : AllSwitches()) {
        const DisplaySwitchRow& row = RowOf(s);
        SCOPED_TRACE(row.key);
        const LabDisplay lab = LabDisplayNow();
        const GridSwitches board = BoardSceneLooks().switches(), house = HouseSceneLooks().switches();
        SwitchValues[s] += 1;
        EXPECT_EQ(!(LabDisplayNow() == lab), (row.redraws & kRedrawsLab) != 0);
        EXPECT_EQ(!(BoardSceneLooks().switches() == board), (row.redraws & kRedrawsBoard) != 0);
        EXPECT_EQ(!(HouseSceneLooks().switches() == house), (row.redraws & kRedrawsHouse) != 0);
        SwitchValues = saved;
    }
}

}  // namespace
