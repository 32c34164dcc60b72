// The preference store and the main window's fourteen preferences at start-up.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "labedit/tool_box.h"
#include "model/display_switches.h"
#include "model/editor_state.h"
#include "platform/files.h"
#include "shell_fixture.h"

using namespace platform;

// Starts the main window on a preference store kept in a temporary folder and checks what stored
// texts turn into: the shared SwitchValues and LabToolSettings, the visible controls, the text in
// the arrow boxes and the checked menu items. Preferences are read while the window starts, so a
// test writes them first, then calls Start, then looks at the globals. Later tests leave the
// window out and drive the store itself: reading with a default, switching between the user's
// store and the portable one, and finding the program folder. The last test covers the parser that
// turns a stored text into a number.
TEST_F(ShellTest, NothingStoredGivesTheFirstStartSettings) {
    Window& w = Start();
    EXPECT_EQ(SwitchValues[DisplaySwitch::PanelSize], 1);
    EXPECT_TRUE(C("实物选择夹大").Visible());
    EXPECT_FALSE(C("实物选择夹小").Visible());
    // 4 is the medium width, the one checked below as "中"; the stored texts in the next test give
    // 3, 5 and 6 for thin, thick and extra thick.
    EXPECT_EQ(SwitchValues[DisplaySwitch::WireThickness], 4);
    EXPECT_EQ(SwitchValues[DisplaySwitch::LabelTextSize], 0);
    EXPECT_EQ(SwitchValues[DisplaySwitch::Clock], 1);
    EXPECT_EQ(SwitchValues[DisplaySwitch::BigMeterNames], 1);
    EXPECT_EQ(SwitchValues[DisplaySwitch::LetterR], 1);
    EXPECT_EQ(SwitchValues[DisplaySwitch::TerminalTags], 0);
    EXPECT_EQ(SwitchValues[DisplaySwitch::ComponentLabels], static_cast<int>(LabelMode::ShowAll));
    EXPECT_EQ(LabToolSettings.arrowKind, 0);
    EXPECT_EQ(LabToolSettings.arrowHeadLength, 15);
    EXPECT_EQ(LabToolSettings.arrowShaftWidth, 3);
    EXPECT_EQ(SwitchValues[DisplaySwitch::ZeroMode], 0);
    EXPECT_EQ(SwitchValues[DisplaySwitch::BurntLamp], 0);
    EXPECT_EQ(SwitchValues[DisplaySwitch::ShortCircuitWarning], 0);
    // This list and the next name the items of eleven menu groups: eleven checked here, one to a
    // group, and fifteen unchecked below. A group that ends with two checks, or with none,
    // therefore fails.
    for (const char* item : {"大面板", "灯泡发黑（默认）", "已调零免操作", "文字提示加着火效果", "中", "倾斜",
                             "隐藏全部标识", "显示所有元件标签", "小字体", "通电显示时钟", "显示大字表名"})
        EXPECT_TRUE(w.MenuItemChecked(item)) << item;
    for (const char* item : {"小面板", "灯泡外观无变化", "需手动调零", "仅文字提示", "细", "粗", "特粗",
                             "不倾斜", "只显动触头标识", "显示全部标识", "只隐藏电源标签", "隐藏所有元件标签",
                             "大字体", "不显示时钟", "隐藏大字表名"})
        EXPECT_FALSE(w.MenuItemChecked(item)) << item;
}

TEST_F(ShellTest, EachStoredPreferenceTakesItsEffectAtStartUp) {
    struct Case {
        const char* key;
        const char* stored;
        // Called only after the window has started, so it sees the globals and controls as the
        // stored text left them.
        std::function<bool()> holds;
        const char* checkedItem;  // "" when no item of the group may be checked
        // The whole group is listed, not just the expected item, so that a check left on a
        // neighbour is noticed. Empty for the arrow keys, which are judged by holds alone.
        std::vector<const char*> group;
    };
    const std::vector<const char*> widths = {"特粗", "粗", "中", "细"};
    const std::vector<const char*> tags = {"隐藏全部标识", "只显动触头标识", "显示全部标识"};
    const std::vector<const char*> slant = {"倾斜", "不倾斜"};
    const std::vector<const char*> labels = {"显示所有元件标签", "只隐藏电源标签", "隐藏所有元件标签"};
    // A missing key and an unknown text are different cases. With nothing stored the wire
    // thickness is 4 and "中" is checked, but "Q" leaves the thickness at 0 with no width checked;
    // likewise "zz" leaves LetterR at 0, where a missing key gives 1.
    const Case cases[] = {
        {"XSDMB",
         "1",
         [] {
             // The panel size shows in two places, the switch and which of the two controls is
             // visible. Both are tested so that they cannot drift apart.
             return SwitchValues[DisplaySwitch::PanelSize] == 0 && C("实物选择夹小").Visible() &&
                    !C("实物选择夹大").Visible();
         },
         "小面板",
         {"大面板", "小面板"}},
        // A text the program never writes for an on/off key gives the value its own text does not;
        // for a key of several values (and the leaning "R") it changes nothing and checks no item.
        {"XSDMB",
         "whatever",
         [] { return SwitchValues[DisplaySwitch::PanelSize] == 0; },
         "小面板",
         {"大面板", "小面板"}},
        {"SHBBY",
         "Z",
         [] { return SwitchValues[DisplaySwitch::BurntLamp] == 1; },
         "灯泡外观无变化",
         {"灯泡发黑（默认）", "灯泡外观无变化"}},
        {"SHBBY",
         "x",
         [] { return SwitchValues[DisplaySwitch::BurntLamp] == 1; },
         "灯泡外观无变化",
         {"灯泡发黑（默认）", "灯泡外观无变化"}},
        {"SDTL",
         "Z",
         [] { return SwitchValues[DisplaySwitch::ZeroMode] == 1; },
         "需手动调零",
         {"已调零免操作", "需手动调零"}},
        {"DXCX", "X", [] { return SwitchValues[DisplaySwitch::WireThickness] == 3; }, "细", widths},
        {"DXCX", "C", [] { return SwitchValues[DisplaySwitch::WireThickness] == 5; }, "粗", widths},
        {"DXCX", "T", [] { return SwitchValues[DisplaySwitch::WireThickness] == 6; }, "特粗", widths},
        {"DXCX", "Q", [] { return SwitchValues[DisplaySwitch::WireThickness] == 0; }, "", widths},
        {"BXSZH",
         "Z",
         [] { return SwitchValues[DisplaySwitch::ShortCircuitWarning] == 1; },
         "仅文字提示",
         {"文字提示加着火效果", "仅文字提示"}},
        {"SYJDZT",
         "D",
         [] { return SwitchValues[DisplaySwitch::LabelTextSize] == 1; },
         "大字体",
         {"小字体", "大字体"}},
        {"SYJDZT",
         "d",
         [] { return SwitchValues[DisplaySwitch::LabelTextSize] == 0; },
         "小字体",
         {"小字体", "大字体"}},
        {"HSPSZ",
         "J",
         [] { return SwitchValues[DisplaySwitch::Clock] == 0; },
         "不显示时钟",
         {"通电显示时钟", "不显示时钟"}},
        {"HSPSZ",
         "q",
         [] { return SwitchValues[DisplaySwitch::Clock] == 0; },
         "不显示时钟",
         {"通电显示时钟", "不显示时钟"}},
        {"BPDZ",
         "J",
         [] { return SwitchValues[DisplaySwitch::BigMeterNames] == 0; },
         "隐藏大字表名",
         {"显示大字表名", "隐藏大字表名"}},
        {"RZQX", "BQ", [] { return SwitchValues[DisplaySwitch::LetterR] == 0; }, "不倾斜", slant},
        {"RZQX", "zz", [] { return SwitchValues[DisplaySwitch::LetterR] == 0; }, "", slant},
        {"BZQBS", "2", [] { return SwitchValues[DisplaySwitch::TerminalTags] == 2; }, "显示全部标识", tags},
        {"BZQBS", "1", [] { return SwitchValues[DisplaySwitch::TerminalTags] == 1; }, "只显动触头标识", tags},
        {"BZQBS", "7", [] { return SwitchValues[DisplaySwitch::TerminalTags] == 0; }, "", tags},
        // Read as the number it starts with.
        {"BZQBS", "x", [] { return SwitchValues[DisplaySwitch::TerminalTags] == 0; }, "隐藏全部标识", tags},
        {"XSYJBQ", "隐藏电源",
         [] {
             // The component labels do have a fallback, unlike the wire widths: the text in this
             // key's last row matches no known word, yet gives ShowAll with its menu item checked.
             return SwitchValues[DisplaySwitch::ComponentLabels] == static_cast<int>(LabelMode::HideSources);
         },
         "只隐藏电源标签", labels},
        {"XSYJBQ", "全部隐藏",
         [] { return SwitchValues[DisplaySwitch::ComponentLabels] == static_cast<int>(LabelMode::HideAll); },
         "隐藏所有元件标签", labels},
        {"XSYJBQ", "乱写",
         [] { return SwitchValues[DisplaySwitch::ComponentLabels] == static_cast<int>(LabelMode::ShowAll); },
         "显示所有元件标签", labels},
        {"SWJLX", "1", [] { return LabToolSettings.arrowKind == 1; }, "", {}},
        {"SWJRC",
         "22",
         [] { return LabToolSettings.arrowHeadLength == 22 && C("实物箭刃编辑框大").Text() == "22"; },
         "",
         {}},
        {"SWJLX", "2", [] { return LabToolSettings.arrowKind == 0; }, "", {}},
        {"SWJRC",
         "abc",
         [] {
             // A head length is taken whole or not at all: "22x" gives the default 15, where
             // PreferenceNumber would stop at the x and give 22. The number 9 is refused as well.
             // Both edit boxes must show the value in force, not the refused text.
             return LabToolSettings.arrowHeadLength == 15 && C("实物箭刃编辑框小").Text() == "15" &&
                    C("实物箭刃编辑框大").Text() == "15";
         },
         "",
         {}},
        {"SWJRC", "9", [] { return LabToolSettings.arrowHeadLength == 15; }, "", {}},
        {"SWJRC", "22x", [] { return LabToolSettings.arrowHeadLength == 15; }, "", {}},
        {"SWJBC",
         "4",
         [] { return LabToolSettings.arrowShaftWidth == 4 && C("实物箭柄编辑框小").Text() == "4"; },
         "",
         {}},
        {"SWJBC", "", [] { return LabToolSettings.arrowShaftWidth == 3; }, "", {}},
        // Wider than a head of 15 takes.
        {"SWJBC",
         "5",
         [] { return LabToolSettings.arrowShaftWidth == 3 && C("实物箭柄编辑框大").Text() == "3"; },
         "",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        // Each row starts from an empty store; otherwise keys written by earlier rows would be
        // applied again at this start.
        std::filesystem::remove_all(folder_ / "prefs");
        WritePreference(c.key, c.stored);
        Window& w = Start();
        EXPECT_TRUE(c.holds());
        // Compared as std::string, by content and not by pointer. When checkedItem is "" no item
        // equals it, so the whole group must be unchecked; an empty group skips the loop.
        for (const char* item : c.group)
            EXPECT_EQ(w.MenuItemChecked(item), std::string(item) == c.checkedItem) << item;
        // The controls are looked up while the window is up, so it is stopped only after the last
        // check, and before the next row empties the store.
        Stop();
    }
}

// The stored text reaches the file code through the password function of TheFilePort, which must
// return it once the window has started.
TEST_F(ShellTest, FilePasswordComesFromItsPreference) {
    WritePreference("WJMM", "学校自己的口令");
    Start();
    EXPECT_EQ(TheFilePort.password(), "学校自己的口令");
}

TEST_F(ShellTest, BothStoresKeepWhatIsWritten) {
    for (bool portable : {false, true}) {
        SCOPED_TRACE(portable ? "portable" : "user");
        ConfigurePreferenceStore(portable, folder_.string());
        // On the second pass this also shows that the stores are separate: the user's store
        // already holds "22", yet the portable one still answers with the default.
        EXPECT_EQ(ReadPreference("SWJRC", "15"), "15");
        WritePreference("SWJRC", "22");
        WritePreference("XSYJBQ", "全部隐藏");
        EXPECT_EQ(ReadPreference("SWJRC", "15"), "22");
        EXPECT_EQ(ReadPreference("XSYJBQ", "全部显示"), "全部隐藏");
        // A key stored empty reads as empty, not as its default.
        WritePreference("XSDMB", "");
        EXPECT_EQ(ReadPreference("XSDMB", "1"), "");
    }
    // The settings file lies in the program's folder; the user's store is another place.
    EXPECT_TRUE(FileExists((folder_ / "设置信息.ifo").string()));
    // Back to the user's store with its folder deleted. The portable file still holds "22", so
    // getting the default proves that the user's store lies under prefs and does not fall back on
    // the file.
    ConfigurePreferenceStore(false, folder_.string());
    std::filesystem::remove_all(folder_ / "prefs");
    EXPECT_EQ(ReadPreference("SWJRC", "15"), "15");
}

TEST_F(ShellTest, StoreIsChosenByTheProgramsDrive) {
    // The closing slash is dropped from the program folder, except for the root below, where the
    // slash is the whole path.
    DecidePreferenceStore(folder_.string() + "/");
    EXPECT_EQ(PortableMode, 0);  // a temporary folder is on a fixed disk
    EXPECT_EQ(::ProgramFolder, folder_.string());
    DecidePreferenceStore("/");
    EXPECT_EQ(::ProgramFolder, "/");
    // The calls above left the root as the program folder; this selects the user's store again
    // without it.
    ConfigurePreferenceStore(false, "");
}

// Leading blanks and a sign are accepted and reading stops at the first character that does not
// fit, so "1e3" gives 1 and "0x1A" gives 0. Fractions are cut towards zero, "-3.9" giving -3 and
// not -4. Numbers too large for an int stop at its limits instead of wrapping, and a text with no
// number at its start gives 0.
TEST(PreferenceNumber, ReadsTheNumberAtTheStartTruncated) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"15", 15},
        {"", 0},
        {"abc", 0},
        {"  12x", 12},
        {"-3.9", -3},
        {"3.99", 3},
        {"1e3", 1},
        {"+7", 7},
        {"0x1A", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"-", 0},
        {".5", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(PreferenceNumber(c.text), c.value) << c.text;
}
