// The property panel of the three editors: what each kind shows (captions, values, locked boxes,
// the check box, the help text), and that the lab panel writes both tool panels alike.
#include "shell/property_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/component_notes.h"
#include "model/scene_text.h"
#include "platform/text.h"
#include "shell/panel_help_texts.h"
#include "shell_fixture.h"

using namespace platform;

namespace {

// Builds components by hand, turns them into panel views and compares the texts, captions, locked
// boxes and colours with tables of expected rows. Make sets the kind, setting and direction, and
// With adds the electrical values. The lab view depends on the component and two flags, whether it
// is wired and whether the lab holds a temperature lamp; the board and household views take the
// component and a general note that may follow the help text. No window is started, as the views
// are plain values. Other tests pin the help texts themselves, down to line breaks and closing
// blanks.
Component Make(const std::string& kind, int setting = 0, int direction = 0) {
    Component c;
    c.kind = kind;
    c.name = kind + "1";
    c.label = "标签" + kind;
    c.setting = setting;
    c.direction = direction;
    return c;
}

// The boxes a view leaves disabled, as letters: K kind, V voltage, R resistance, C contact,
// U rated voltage, I rated current.
std::string Disabled(const LabPanelView& v) {
    // The letters are added in the fixed order K V R C U I, so an expected string must follow it:
    // "VKR" would never match. An empty string means that all six boxes are enabled.
    std::string s;
    if (!v.kind.enabled) s += 'K';
    if (!v.voltage.enabled) s += 'V';
    if (!v.resistance.enabled) s += 'R';
    if (!v.contact.enabled) s += 'C';
    if (!v.ratedVoltage.enabled) s += 'U';
    if (!v.ratedCurrent.enabled) s += 'I';
    return s;
}

int Lines(const std::string& s) {
    // Empty lines between two breaks count too; the motor's text has three lines, one of them
    // empty.
    return static_cast<int>(text::Split(s, "\r\n").Count());
}

struct LabCase {
    // Names the row in a failure message; it plays no part in the comparison.
    const char* what;
    Component c;
    // The two inputs that lock boxes beyond the component's own values. Wiring locks the kind box
    // of sources and meters, but not that of the ordinary lamp; that one is locked by
    // temperatureLamp instead. The temperature lamp's own kind box stays open with the flag set.
    bool wired, temperatureLamp;
    // expected
    const char* kind;
    // This box is reused by kind: volts for the battery, the number of cells for dry cells and
    // accumulators, the colour for a diode, the metal for the wire bench.
    const char* voltage;
    const char* resistance;
    // Holds the polarity sign for sources and diodes (┼ for direction 0, ─ for 1), the state of a
    // lamp or resistor, or the slider position of a rheostat.
    const char* contact;
    const char* ratedVoltage;
    const char* ratedCurrent;
    const char* disabled;
    int32_t colour;
    // query is the expected valuesHidden. It does not simply repeat hideValues: the switch, the
    // resistance box and the diode go on showing their values with the flag set. nudge is true for
    // the rheostat alone.
    bool query, nudge;
    const char* helpStart;  // the help's first line begins with this, after the two blanks
    int helpLines;
};

// Mind the order: rated current comes before rated voltage, so (0, 10, 0, 6) is a lamp of 10 ohms
// rated at 6 V. The component is taken by value, so a temporary from Make can be passed and the
// changed copy is returned.
Component With(Component c, double voltage, double resistance, double ratedCurrent, double ratedVoltage,
               double extra = 0, int hide = 0) {
    c.voltage = voltage;
    c.resistance = resistance;
    c.ratedCurrent = ratedCurrent;
    c.ratedVoltage = ratedVoltage;
    c.extra = extra;
    c.hideValues = hide;
    return c;
}

std::vector<LabCase> LabCases() {
    // In these rows red marks a source or meter whose resistance is not 0, such as the battery
    // with 0.5 or the voltmeter with 5000. Hiding the value does not change the colour. Lamps,
    // resistors and other loads stay black whatever their resistance.
    const int32_t B = kPanelTextBlack, Red = kPanelTextRed;
    // clang-format off
    return {
        {"battery", With(Make("电源", 0), 6, 0, 0, 0), false, false,
         "高能电池", "6", "0", "┼", "", "", "UI", B, false, false, "高能电池电压和内阻", 3},
        {"battery wired keeps its voltage", With(Make("电源", 0, 1), 4.5, 0.5, 0, 0), true, false,
         "高能电池", "4.5", "0.5", "─", "", "", "KCUI", Red, false, false, "高能电池", 3},
        {"battery hidden", With(Make("电源", 0), 6, 0.5, 0, 0, 0, 1), false, false,
         "高能电池", "未知", "未知", "┼", "", "", "VRUI", Red, true, false, "高能电池", 3},
        {"two dry cells wired", With(Make("电源", 2, 1), 3, 0, 0, 0), true, false,
         "干电池", "2", "0", "─", "", "", "KVCUI", B, false, false, "每节干电池", 3},
        {"dry cells hidden", With(Make("电源", 4), 6, 1, 0, 0, 0, 1), false, false,
         "干电池", "4", "未知", "┼", "", "", "RUI", Red, true, false, "每节干电池", 3},
        {"three accumulators", With(Make("电源", 7), 6, 0, 0, 0), false, false,
         "蓄电池", "3", "0", "┼", "", "", "UI", B, false, false, "每节蓄电池", 3},
        {"switch", Make("开关", 1), true, false,
         "开关", "", "0", "", "", "", "KVRCUI", B, false, false, "用选择工具双击可改变开关", 2},
        {"switch hidden shows its values", With(Make("开关"), 0, 0, 0, 0, 0, 1), false, false,
         "开关", "", "0", "", "", "", "KVRCUI", B, false, false, "用选择工具双击可改变开关", 2},
        {"double throw", Make("双掷", 3), false, false,
         "双掷开关", "", "0", "", "", "", "KVRCUI", B, false, false, "用选择工具双击双掷开关", 2},
        {"burnt lamp", With(Make("电灯", 7), 0, 10, 0, 6), true, false,
         "常规电灯", "", "10", "断路", "6", "", "VI", B, false, false, "软件默认常规电灯", 6},
        {"shorted lamp beside a temperature lamp", With(Make("电灯", -1), 0, 10, 0, 6), false, true,
         "常规电灯", "", "10", "短路", "6", "", "KVI", B, false, false, "软件默认常规电灯", 6},
        {"lamp hidden", With(Make("电灯"), 0, 10, 0, 6, 0, 1), false, false,
         "常规电灯", "", "未知", "未知", "未知", "", "VRCUI", B, true, false, "软件默认常规电灯", 6},
        {"temperature lamp shows its cold resistance", With(Make("温变电灯"), 0, 30, 0, 6, 12.5), false, true,
         "变阻电灯", "", "12.5", "正常", "6", "", "VI", B, false, false, "变阻电灯模拟", 6},
        {"bell", With(Make("电铃"), 0, 5, 0, 3), true, false,
         "内击式直流电铃", "", "5", "", "3", "", "KVCI", B, false, false, "此电铃不分正负极", 2},
        {"open resistor", With(Make("电阻", 1), 0, 5, 0, 0), false, false,
         "教学电阻", "", "5", "断路", "", "", "KVUI", B, false, false, "教学电阻", 4},
        {"shorted resistor hidden", With(Make("电阻", -1), 0, 5, 0, 0, 0, 1), false, false,
         "教学电阻", "", "未知", "未知", "", "", "KVRCUI", B, true, false, "教学电阻", 4},
        {"resistance box never hides", With(Make("电阻箱"), 0, 1234.5, 0, 0, 0, 1), false, false,
         "电阻箱", "", "1234.5", "", "", "", "KVCUI", B, false, false, "电阻箱可调阻值", 2},
        {"rheostat", With(Make("变阻器", 37), 0, 50, 0, 0), false, false,
         "变阻器", "", "50", "37", "", "", "KVCUI", B, false, true, "当选择工具指针", 5},
        {"motor", With(Make("电动机"), 0, 18, 0, 6, 2), false, false,
         "电动机", "", "", "", "6", "2", "KVRC", B, false, false, "电动机内电流方向", 3},
        {"ideal galvanometer", With(Make("流计单"), 0, 0, 0.003, 0), false, false,
         "灵敏电流计", "", "≈0", "", "", "0.003", "KVCU", B, false, false, "量程值为电流计", 3},
        {"ammeter wired", With(Make("流表单"), 0, 0.1, 1, 0), true, false,
         "通用电流表", "", "0.1", "", "", "1", "KVCU", Red, false, false, "量程值为电流表的额定电流值，通用", 4},
        {"ammeter free", With(Make("流表单"), 0, 0, 1, 0), false, false,
         "通用电流表", "", "≈0", "", "", "1", "VCU", B, false, false, "量程值为电流表的额定电流值，通用", 4},
        {"dual ammeter hidden keeps its range", With(Make("流表双", 1), 0, 0.2, 0.6, 0, 0, 1), true, false,
         "双量程电流表", "", "未知", "", "", "0.6", "KVRCUI", Red, true, false, "量程值为电流表的额定电流值，当前额定电流为0.6A", 5},
        {"dual ammeter without range", With(Make("流表双", 0), 0, 0, 3, 0), false, false,
         "双量程电流表", "", "≈0", "", "", "3", "VCUI", B, false, false, "量程值为电流表的额定电流值，最大额定电流为3A", 5},
        {"ideal voltmeter", With(Make("压表单"), 0, 0, 0, 10), false, false,
         "通用电压表", "", "∞", "", "10", "", "VCI", B, false, false, "量程值为电压表的额定电压值，通用", 4},
        {"voltmeter of 5000 ohms", With(Make("压表单"), 0, 5000, 0, 10), true, false,
         "通用电压表", "", "5000", "", "10", "", "KVCI", Red, false, false, "量程值为电压表", 4},
        {"dual voltmeter on 15 V", With(Make("压表双", 2), 0, 0, 0, 15, 0, 1), false, false,
         "双量程电压表", "", "未知", "", "15", "", "VRCUI", B, true, false, "量程值为电压表的额定电压值，当前额定电压为15V", 5},
        {"dual voltmeter on 3 V", With(Make("压表双", 1), 0, 0, 0, 3), false, false,
         "双量程电压表", "", "∞", "", "3", "", "VCUI", B, false, false, "量程值为电压表的额定电压值，当前额定电压为3V", 5},
        {"multimeter", Make("多用表", 1, 6), false, false,
         "多用表", "", "", "", "", "", "KVRCUI", B, false, false, "电流档内阻约等于0", 3},
        {"yellow diode wired", With(Make("二极管", 0, 1), 1, 0, 0, 0), true, false,
         "发光二极管", "黄色", "", "─", "", "", "KRCUI", B, false, false, "软件只模拟发光二极管", 4},
        {"blue diode free, flag ignored", With(Make("二极管"), 2, 0, 0, 0, 0, 1), false, false,
         "发光二极管", "蓝色", "", "┼", "", "", "KRUI", B, false, false, "软件只模拟发光二极管", 4},
        {"binding post", Make("接线柱"), true, false,
         "接线柱", "", "", "", "", "", "KVRCUI", B, false, false, "接线柱用于连接导线", 1},
        {"wire bench", With(Make("电阻测试", 106), 3, 1.2345678, 0.5, 50), false, false,
         "电阻测试台", "铁丝", "1.234568", "", "50", "0.5", "KRC", B, false, false, "电阻测试台用于研究", 2},
        {"flask hidden", With(Make("电热烧瓶"), 0, 5, 0, 0, 20, 1), false, false,
         "电热烧瓶", "", "未知", "", "", "", "KVRCUI", B, true, false, "电热烧瓶用于探究焦耳定律", 5},
    };
    // clang-format on
}

TEST(LabPanelView, EveryKindShowsItsRow) {
    for (const LabCase& k : LabCases()) {
        SCOPED_TRACE(k.what);
        const LabPanelView v = LabPanelViewOf(k.c, k.wired, k.temperatureLamp);
        // A kind without a row would make the comparisons below meaningless, so the whole test
        // ends here, leaving later rows unchecked.
        ASSERT_TRUE(v.known);
        // The panel's name is the component's label, not its name field; Make gives the two
        // different texts so that a mix-up shows.
        EXPECT_EQ(v.name, k.c.label);
        EXPECT_EQ(v.kind.text, k.kind);
        EXPECT_EQ(v.voltage.text, k.voltage);
        EXPECT_EQ(v.resistance.text, k.resistance);
        EXPECT_EQ(v.contact.text, k.contact);
        EXPECT_EQ(v.ratedVoltage.text, k.ratedVoltage);
        EXPECT_EQ(v.ratedCurrent.text, k.ratedCurrent);
        EXPECT_EQ(Disabled(v), k.disabled);
        EXPECT_EQ(v.resistanceColour, k.colour);
        EXPECT_EQ(v.valuesHidden, k.query);
        EXPECT_EQ(v.nudgeShown, k.nudge);
        // The help is compared by its start and number of lines only. For the dual meters the
        // start reaches as far as the range in force, so 0.6A, 3A, 15V and 3V are checked inside
        // the text.
        EXPECT_TRUE(text::StartsWith(v.help, std::string("  ") + k.helpStart)) << v.help;
        EXPECT_EQ(Lines(v.help), k.helpLines);
        // The resistance caption is the same for every row, unlike the four captions covered by
        // the next test.
        EXPECT_EQ(v.resistanceCaption, kDefaultResistanceCaption);
    }
}

TEST(LabPanelView, CaptionsFollowTheKind) {
    struct Case {
        Component c;
        const char *voltage, *contact, *ratedVoltage, *ratedCurrent;
    };
    // For a source the setting decides as well as the kind: 0 is labelled in volts, 1 and 5 in
    // cells, and 5 also names the front electrode instead of the left side. The wire bench renames
    // three boxes, for metal, length and diameter. Captions a kind does not use keep their
    // default, as all four do for the rheostat.
    const Case cases[] = {
        {Make("电源", 0), "电压(Ⅴ)：", "左侧极性(L)：", "额定电压(V)：", "额定电流(A)："},
        {Make("电源", 1), "节数(Ν)：", "左侧极性(L)：", "额定电压(V)：", "额定电流(A)："},
        {Make("电源", 5), "节数(Ν)：", "前方电极(F)：", "额定电压(V)：", "额定电流(A)："},
        {Make("电灯"), "电压(Ⅴ)：", "元件状态(C)：", "额定电压(V)：", "额定电流(A)："},
        {Make("温变电灯"), "电压(Ⅴ)：", "元件状态(C)：", "额定电压(V)：", "额定电流(A)："},
        {Make("电阻"), "电压(Ⅴ)：", "元件状态(C)：", "额定电压(V)：", "额定电流(A)："},
        {Make("电动机"), "电压(Ⅴ)：", "触点位置(%)：", "额定电压(V)：", "额定功率(W)："},
        {Make("二极管"), "颜色(C)：", "左侧极性(L)：", "额定电压(V)：", "额定电流(A)："},
        {Make("电阻测试"), "金属丝：", "触点位置(%)：", "长度（cm)：", "直径（mm)："},
        {Make("变阻器"), "电压(Ⅴ)：", "触点位置(%)：", "额定电压(V)：", "额定电流(A)："},
    };
    for (const Case& k : cases) {
        // The setting is part of the trace because three rows share the kind "电源".
        SCOPED_TRACE(k.c.kind + std::to_string(k.c.setting));
        const LabPanelView v = LabPanelViewOf(k.c, false, false);
        EXPECT_EQ(v.voltageCaption, k.voltage);
        EXPECT_EQ(v.contactCaption, k.contact);
        EXPECT_EQ(v.ratedVoltageCaption, k.ratedVoltage);
        EXPECT_EQ(v.ratedCurrentCaption, k.ratedCurrent);
    }
}

TEST(LabPanelView, ValueWordsByNumber) {
    const struct {
        double colour;
        const char* word;
    } diodes[] = {{0, "红色"}, {1e-8, "红色"}, {1, "黄色"}, {2, "蓝色"}, {1.5, ""}};
    for (const auto& d : diodes) {
        Component c = Make("二极管");
        // A diode has no voltage box of its own, so its colour number is stored in the voltage
        // field; the wire bench below keeps its metal there in the same way.
        c.voltage = d.colour;
        EXPECT_EQ(LabPanelViewOf(c, false, false).voltage.text, d.word) << d.colour;
    }
    const char* const materials[] = {"镍铬合金丝", "铜镍合金丝", "铁丝", "铝丝", "铜丝"};
    // The metals are numbered from 1, the array from 0, hence m - 1: metal 3 is "铁丝".
    for (int m = 1; m <= 5; ++m) {
        Component c = Make("电阻测试");
        c.voltage = m;
        EXPECT_EQ(LabPanelViewOf(c, false, false).voltage.text, materials[m - 1]);
    }
    // A lamp knows only 7 and -1 as states other than normal.
    Component lamp = Make("电灯", 1);
    // For a resistor the same setting 1 reads "断路", so the two kinds cannot share one list of
    // states.
    EXPECT_EQ(LabPanelViewOf(lamp, false, false).contact.text, "正常");
}

// A source has rows for settings 0 to 7 only, so 8 and -1 are treated like a kind the lab panel
// does not have. The name is still filled in, but captions and boxes stay at their defaults; even
// the wired flag passed here locks nothing.
TEST(LabPanelView, AKindWithoutARowChangesOnlyTheCommonParts) {
    for (const Component& c : {Make("交流电源"), Make("电源", 8), Make("电源", -1)}) {
        const LabPanelView v = LabPanelViewOf(c, true, false);
        EXPECT_FALSE(v.known) << c.kind << c.setting;
        EXPECT_EQ(v.name, c.label);
        EXPECT_EQ(v.voltageCaption, kDefaultVoltageCaption);
        EXPECT_EQ(Disabled(v), "");
    }
}

TEST(PanelHelpTexts, TextsKeepTheirExactShape) {
    // The motor's text has an empty second line.
    EXPECT_EQ(text::Split(LabHelpText(kKindMotor, 0), "\r\n")[2], "");
    // The range-reset texts are texts of their own, four lines each.
    EXPECT_EQ(Lines(LabRangeResetText(kKindDualAmmeter)), 4);
    EXPECT_TRUE(
        text::EndsWith(LabRangeResetText(kKindDualVoltmeter), "用选择工具双击可随意切换电压表类型。"));
    // An ammeter with a single range has nothing to reset, and gets an empty text.
    EXPECT_EQ(LabRangeResetText(kKindAmmeter), "");
    // The closing line in brackets begins with one blank only.
    EXPECT_TRUE(text::EndsWith(LabHelpText(kKindSwitch, 0), "\r\n (鼠标右击实验区可快速切换到选择工具)"));
    // Texts that the general note follows end with a line break of their own.
    for (BoardKind k : {BoardKind::Switch, BoardKind::DoubleThrow, BoardKind::Rheostat})
        EXPECT_TRUE(text::EndsWith(BoardHelpText(k), "\r\n"));
    // Picture 31 closes with two full stops and picture 29 with one. Neither ending matches the
    // other text, so the two cannot be merged without failing here.
    EXPECT_TRUE(text::EndsWith(HouseHelpText(HouseKind::ResidualCurrentDevice, 31).text, "跳闸。。\r\n"));
    EXPECT_TRUE(text::EndsWith(HouseHelpText(HouseKind::ResidualCurrentDevice, 29).text, "跳闸。\r\n"));
}

TEST(EditorPanelView, BoardKindsNameTheirKindAndHelp) {
    const std::string note = BoardComponentNoteText;
    struct Case {
        const char* kind;
        const char* shownKind;
        const char* helpStart;  // "" when the note stands alone
    };
    // The board names meters more broadly than the lab does: "流表双" is shown as "电流表", not as a
    // dual-range ammeter.
    const Case cases[] = {
        {"开关", "开关", "  用选择工具双击绘图区开关可改变开关的开合状态。\r\n"},
        {"双掷", "双掷开关", "  用选择工具双击绘图区双掷开关的某一侧，可改变被双击一侧的开合状态。\r\n"},
        {"变阻器", "变阻器", "  如果变阻器非动触头接线柱一端空置"},
        {"流计单", "灵敏电流计", ""},
        {"流表双", "电流表", ""},
        {"压表双", "电压表", ""},
        {"电灯", "电灯", ""},
        {"交流电源", "交流电源", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        Component c = Make(k.kind);
        const EditorPanelView v = BoardPanelViewOf(c, note);
        EXPECT_EQ(v.kind, k.shownKind);
        EXPECT_EQ(v.name, c.label);
        // Every text starts with "", so this proves nothing for rows without a help text of their
        // own; the equality check below covers those.
        EXPECT_TRUE(text::StartsWith(v.help, k.helpStart));
        EXPECT_TRUE(text::EndsWith(v.help, note));
        if (!*k.helpStart) {
            EXPECT_EQ(v.help, note);
        }
    }
}

TEST(EditorPanelView, HouseholdKindsByKindAndPicture) {
    const std::string note = HouseComponentNoteText;
    struct Case {
        const char* kind;
        int glyph;
        const char* shownKind;
        const char* helpStart;  // "" when the note stands alone
        bool withNote;
    };
    // The picture number picks the wording within a kind. For the air switch 26 is the horizontal
    // text, 27 the vertical one, and 24 has none, which leaves the note alone. Numbers mean
    // nothing without the kind: 33 gives the two-hole socket a text but the "漏保开关" none.
    const Case cases[] = {
        {"开关", 5, "开关", "  为了安全起见", true},
        {"双掷", 9, "双掷开关", "  用选择工具双击作图区双掷开关", true},
        {"电灯", 21, "电灯", "  在家庭电路程序中", true},
        {"空气开关", 26, "空气开关", "  横向图左侧为输入端，右侧为输出端。程序默认空气开关", true},
        {"空气开关", 27, "空气开关", "  纵向图上端为输入端，下端为输出端。程序默认空气开关", true},
        {"空气开关", 24, "空气开关", "", true},
        {"漏保开关", 30, "漏保开关", "  横向图左侧为输入端，右侧为输出端。程序默认漏保开关", true},
        {"漏保开关", 32, "漏保开关", "  纵向图上端为输入端", true},
        {"漏保开关", 33, "漏保开关", "", true},
        {"进户二线", 1, "进户二线", "  移动元件：", false},
        {"进户三线", 2, "进户三线", "  程序默认电源地线的接地处", false},
        {"电能表", 3, "电能表", "  从左到右", false},
        {"接地", 4, "接地", "  程序默认在接地处", false},
        {"二孔插座", 33, "二孔插座", "  二孔插座左端为零线端", false},
        {"三孔插座", 34, "三孔插座", "  三孔插座左端为零线端", false},
        {"交流电源", 0, "交流电源", "", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.kind) + " " + std::to_string(k.glyph));
        Component c = Make(k.kind);
        // Make does not set the picture, and the household help depends on it, so it is filled in
        // before the view is built.
        c.glyph = k.glyph;
        const EditorPanelView v = HousePanelViewOf(c, note);
        EXPECT_EQ(v.kind, k.shownKind);
        EXPECT_TRUE(text::StartsWith(v.help, k.helpStart));
        // Compared with the flag and not just required, so a note added to an item that should
        // stand alone fails as well.
        EXPECT_EQ(text::EndsWith(v.help, note), k.withNote);
        if (!*k.helpStart) {
            EXPECT_EQ(v.help, note);
        }
        // An item that stands alone closes with the instruction on the right button.
        if (!k.withNote) {
            // Here the brackets are full-width and follow two blanks, unlike the lab's closing
            // line with its plain brackets and single blank.
            EXPECT_TRUE(text::EndsWith(v.help, "  （右击作图区可快速切换到选择工具）"));
        }
    }
}

}  // namespace
