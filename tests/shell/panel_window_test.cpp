// The property panel on the running main window: both tool panels written alike, the locks
// that follow the wiring, the contact nudge, the values-hidden box and its hint, clearing the
// panel; and the board's and household's panels on stand-in windows holding their controls.
#include <gtest/gtest.h>

#include <string>

#include "labview/lab_controls.h"
#include "model/component_notes.h"
#include "model/display_switches.h"
#include "model/scene_text.h"
#include "platform/text.h"
#include "shell/panel_help_texts.h"
#include "shell/panel_locks.h"
#include "shell/property_panel.h"
#include "shell_fixture.h"

using namespace platform;

namespace {

// Name endings of the small and the large panel's controls: a stem with one of them added names
// one twin, so looping over both checks each panel.
const char* const kSizes[] = {"小", "大"};

// Appends a part to the lab scene and returns its index; parts count from 1, so the count after
// appending is that index. The name is the kind with 1 added, so a second part of one kind must be
// renamed before a wire can tell the two apart. Parts stand 200 apart: the first at x 100, the
// second at 300.
int Add(const std::string& kind, int setting = 0, int direction = 0) {
    Component c;
    c.kind = kind;
    c.name = kind + "1";
    c.label = kind + "标签";
    c.setting = setting;
    c.direction = direction;
    c.x = 100 + 200 * LabScene.components.Count();
    c.y = 100;
    LabScene.components.Append(c);
    return LabScene.components.Count();
}

// An end is written as the part's name followed by the sign of its post, as in 电源1∧. The path is
// the same short line for each wire and does not reach the parts; the tests tie wires to parts by
// these names alone. The wire goes straight into the scene, so a test calls updatePanelLocks
// itself when the locks should follow.
void AddWire(const std::string& a, const std::string& b) {
    Wire w;
    w.endA = a;
    w.endB = b;
    w.path = {Point{10, 10}, Point{50, 10}};
    LabScene.wires.Append(w);
}

// Compares the pictures' data pointers, not their pixels: the control must hold that very picture.
// An empty expected picture gives false, so a picture that was not loaded cannot pass as shown on
// an empty control.
bool Shows(Control& c, const Picture& p) {
    return !p.IsEmpty() && c.ShownPicture().data_ == p.data_;
}

// Both tool panels are meant to hold the same state, so the helpers read a control by its stem,
// report any difference between the twins and return the small panel's value. A difference is a
// non-fatal failure, and the test goes on with that value.
class PanelTest : public ShellTest {
  protected:
    // The text of a twin, checked to be the same on both panels.
    static std::string Twin(const std::string& stem) {
        const std::string small = C(stem + "小").Text();
        EXPECT_EQ(small, C(stem + "大").Text()) << stem;
        return small;
    }
    static bool TwinEnabled(const std::string& stem) {
        const bool small = C(stem + "小").Enabled();
        EXPECT_EQ(small, C(stem + "大").Enabled()) << stem;
        return small;
    }
    // One plus and one minus label stand on each panel. The first one's visibility is returned,
    // and the other three must agree with it.
    static bool NudgeShown() {
        const bool shown = C("小加标签").Visible();
        for (const char* n : {"小减标签", "大加标签", "大减标签"}) EXPECT_EQ(C(n).Visible(), shown) << n;
        return shown;
    }
    static void Select(int index) { TheLabPort.showComponentProperties(Editor::Lab, index); }
};

TEST_F(PanelTest, SelectingWritesBothPanelsAndKeepsTheRestForAnUnknownKind) {
    Start();
    // For this source the setting is a number of cells: 2 is expected below in the voltage box,
    // under a caption that reads as a count, and the kind box names dry cells instead of the
    // part's kind.
    const int cells = Add("电源", 2, 1);
    LabScene.components[cells].resistance = 0.5;
    const int rheostat = Add("变阻器", 40);
    const int sw = Add("开关");
    const int foreign = Add("交流电源");
    // Wires the source and the switch and leaves the rheostat free, so the source's locks can be
    // checked at once.
    AddWire("电源1∧", "开关1∨");

    Select(cells);
    EXPECT_EQ(LabSelectedComponent, cells);
    EXPECT_EQ(Twin("名称编辑框"), "电源标签");
    EXPECT_EQ(Twin("类别编辑框"), "干电池");
    EXPECT_EQ(Twin("电压标签"), "节数(Ν)：");
    EXPECT_EQ(Twin("电压编辑框"), "2");
    EXPECT_EQ(Twin("触点位编辑框"), "─");
    EXPECT_EQ(Twin("电阻值编辑框"), "0.5");
    EXPECT_EQ(Twin("实物元件说明标签"), LabHelpText(kKindSource, 2));
    for (const char* s : kSizes) {
        EXPECT_EQ(C(std::string("电阻值编辑框") + s).ForeColour(), kPanelTextRed);
        EXPECT_TRUE(Shows(C(std::string("实物问对框") + s), TickPicture));
    }
    EXPECT_FALSE(TwinEnabled("类别编辑框"));  // wired
    EXPECT_FALSE(TwinEnabled("电压编辑框"));
    EXPECT_FALSE(TwinEnabled("额压编辑框"));
    EXPECT_TRUE(TwinEnabled("电阻值编辑框"));
    EXPECT_TRUE(TwinEnabled("名称编辑框"));
    EXPECT_FALSE(NudgeShown());

    Select(rheostat);
    EXPECT_TRUE(NudgeShown());
    EXPECT_EQ(Twin("触点位编辑框"), "40");
    // The source left its cell caption and its 2 in these boxes. Selecting the rheostat has to put
    // the usual caption back and empty the box, and the red of the resistance has to turn black
    // again.
    EXPECT_EQ(Twin("电压标签"), "电压(Ⅴ)：");
    EXPECT_EQ(Twin("电压编辑框"), "");
    EXPECT_EQ(C("电阻值编辑框大").ForeColour(), kPanelTextBlack);

    Select(sw);
    EXPECT_FALSE(NudgeShown());
    EXPECT_EQ(Twin("类别编辑框"), "开关");

    // A kind the panel has no row for: the name, the captions and the enabling change, the
    // rest stays as the switch left it.
    Select(foreign);
    EXPECT_EQ(LabSelectedComponent, foreign);
    EXPECT_EQ(Twin("名称编辑框"), "交流电源标签");
    EXPECT_EQ(Twin("类别编辑框"), "开关");
    EXPECT_EQ(Twin("实物元件说明标签"), LabHelpText(kKindSwitch, 0));
    EXPECT_TRUE(TwinEnabled("类别编辑框"));
    EXPECT_TRUE(TwinEnabled("额流编辑框"));
}

// The panel size not shown is built when it is first shown: what the program wrote into both
// panels before then (a part's properties, the annotation font, the pen and the arrow) is what it
// shows, page by page, lists and all.
TEST_F(PanelTest, TheHiddenPanelShowsWhatWasWrittenBeforeItWasBuilt) {
    Start();
    // The stored switch is 1 while the large panel shows, so the small one is the panel not yet
    // built here.
    ASSERT_EQ(SwitchValues[DisplaySwitch::PanelSize], 1);
    const std::string smallPanel = std::string(lab_controls::kPanelTabs) + "小";
    ASSERT_FALSE(C(smallPanel).WidgetBuilt());

    // From here to the switch of size, the choices are made on the large panel's controls, each on
    // its own page, while the small twins take the values without having been built.
    Select(Add("变阻器", 40));
    ShowLabPanelPage(1);
    C("粗体标签大").SimulateMouse(Control::SimPress, 3, 3);
    C("实物字体大小列表框大").ChooseItem(6);
    ShowLabPanelPage(2);
    C("实物箭刃调节器大").Spin(+1);
    ShowLabPanelPage(3);
    C("实物线粗细列表框大").ChooseItem(5);
    C("实物线画法列表框大").ChooseItem(2);
    ShowLabPanelPage(0);
    // If a write had already built a small twin, the comparison below would no longer test a
    // control built late, so the test stops here.
    for (const std::string& stem : lab_controls::TwinStems())
        ASSERT_FALSE(C(stem + "小").WidgetBuilt()) << stem;

    // The argument runs opposite to the stored switch: 1 shows the small panel and stores 0, while
    // 0 shows the large panel and stores 1.
    SetPanelSize(1);
    // Compares what a user could see of a twin, list entries one by one included. It only proves
    // that the two agree; that the values are the ones chosen is checked after the loop.
    auto same = [](const std::string& stem) {
        Control& small = C(stem + "小");
        Control& large = C(stem + "大");
        EXPECT_EQ(small.Text(), large.Text()) << stem;
        EXPECT_EQ(small.Enabled(), large.Enabled()) << stem;
        EXPECT_EQ(small.Visible(), large.Visible()) << stem;
        EXPECT_EQ(small.ItemCount(), large.ItemCount()) << stem;
        for (int i = 0; i < small.ItemCount(); ++i) EXPECT_EQ(small.ItemText(i), large.ItemText(i)) << stem;
        EXPECT_EQ(small.SelectedIndex(), large.SelectedIndex()) << stem;
        EXPECT_EQ(small.ForeColour(), large.ForeColour()) << stem;
        EXPECT_EQ(small.ShownPicture().IsEmpty(), large.ShownPicture().IsEmpty()) << stem;
        EXPECT_EQ(small.Font(), large.Font()) << stem;
    };
    for (int page = 0; page < 4; ++page) {
        ShowLabPanelPage(page);
        // Controls that are not visible are skipped below, so the four lists are shown on both
        // panels first; a hidden list would go uncompared.
        for (const char* list : {lab_controls::kFontList, lab_controls::kFontSizeList,
                                 lab_controls::kLineWidthList, lab_controls::kLineModeList})
            for (const char* s : kSizes) C(std::string(list) + s).SetVisible(true);
        for (const std::string& stem : lab_controls::TwinStems()) {
            // One panel size shows at a time.
            if (!C(stem + "小").Visible() || stem == lab_controls::kPanelTabs) continue;
            SCOPED_TRACE("page " + std::to_string(page));
            same(stem);
        }
    }
    // Agreement alone would also hold if both panels had lost a write, so these pin the values
    // themselves. List entries count from 0: entry 5 of the line widths makes the label read 6.
    EXPECT_EQ(C("实物字体大小列表框小").SelectedIndex(), 6);
    EXPECT_EQ(C("实物线粗细标签小").Text(), "6");
    EXPECT_EQ(C("粗体标签小").Text(), "是");
    EXPECT_TRUE(Shows(C("实物问对框小"), TickPicture));
}

// A source and then a lamp are selected first, so the panel has been filled by two kinds before
// the lab is cleared. The boxes must end empty, the contact caption must be back at its usual
// words, and the hidden-values box must hold no picture at all, not even the tick.
TEST_F(PanelTest, ClearingTheLabEmptiesThePanel) {
    Start();
    const int lamp = Add("电灯", 7);
    Select(Add("电源", 5));
    Select(lamp);
    ClearLab();
    for (const char* stem : {"名称编辑框", "类别编辑框", "电压编辑框", "电阻值编辑框", "触点位编辑框",
                             "额压编辑框", "额流编辑框", "实物元件说明标签"})
        EXPECT_EQ(Twin(stem), "") << stem;
    EXPECT_EQ(Twin("触点位标签"), "触点位置(%)：");
    for (const char* s : kSizes) EXPECT_TRUE(C(std::string("实物问对框") + s).ShownPicture().IsEmpty());
}

TEST_F(PanelTest, LocksFollowTheWiringAndDualRangeMetersFallBackToTheirLargestRange) {
    Start();
    // On these meters setting 1 is the small range, 0.6 or 3, and setting 0 the large one, 3 or
    // 15. The rating is stored beside the setting, so a fallback has to change both.
    const int ammeter = Add("流表双", 1);
    LabScene.components[ammeter].ratedCurrent = 0.6;
    const int voltmeter = Add("压表双", 1);
    LabScene.components[voltmeter].ratedVoltage = 3;
    const int kept = Add("流表双", 1);
    // Add gave this meter the same name as the first. Without a name of its own, its wires would
    // count for the other meter, which is meant to have only its negative post wired.
    LabScene.components[kept].name = "流表双2";
    LabScene.components[kept].ratedCurrent = 0.6;
    Add("电阻");
    AddWire("流表双1∨", "电阻1∧");  // only the negative post
    AddWire("流表双2∧", "电阻1∨");
    AddWire("流表双2∨", "电阻1∨");

    Select(ammeter);
    EXPECT_EQ(Twin("额流编辑框"), "0.6");
    // No range post of the first ammeter is wired, so this call takes it from setting 1 and 0.6 to
    // setting 0 and 3. As it is the selected part, the box and the help text change at once.
    TheLabControls.updatePanelLocks();
    EXPECT_EQ(LabScene.components[ammeter].setting, 0);
    EXPECT_DOUBLE_EQ(LabScene.components[ammeter].ratedCurrent, 3.0);
    EXPECT_EQ(Twin("额流编辑框"), "3");
    EXPECT_EQ(Twin("实物元件说明标签"), LabRangeResetText(kKindDualAmmeter));
    EXPECT_FALSE(TwinEnabled("类别编辑框"));  // its negative post is wired
    // The voltmeter is reset although it is not selected; its range shows on the next selection.
    EXPECT_EQ(LabScene.components[voltmeter].setting, 0);
    EXPECT_DOUBLE_EQ(LabScene.components[voltmeter].ratedVoltage, 15.0);
    EXPECT_EQ(Twin("额压编辑框"), "");
    // A meter whose range post is wired keeps its range.
    EXPECT_EQ(LabScene.components[kept].setting, 1);
    EXPECT_DOUBLE_EQ(LabScene.components[kept].ratedCurrent, 0.6);

    // Puts the small range back by hand, so that the fallback can be seen on a selected voltmeter
    // too: the box reads 3 after the selection and 15 after the update.
    LabScene.components[voltmeter].setting = 1;
    LabScene.components[voltmeter].ratedVoltage = 3;
    Select(voltmeter);
    EXPECT_EQ(Twin("额压编辑框"), "3");
    LabScene.wires.Clear();
    TheLabControls.updatePanelLocks();
    EXPECT_EQ(Twin("额压编辑框"), "15");
    EXPECT_EQ(Twin("实物元件说明标签"), LabRangeResetText(kKindDualVoltmeter));
    EXPECT_TRUE(TwinEnabled("类别编辑框"));
}

TEST_F(PanelTest, ASourceDiodeAndMeterLockTheirBoxesWhileWired) {
    Start();
    const int cells = Add("电源", 3);
    // A source with setting 0 and its values hidden. Unlike the source with 3 cells, its voltage
    // box must not change with the wiring, so it is listed below as the box that keeps its state.
    const int battery = Add("电源", 0);
    LabScene.components[battery].name = "电源2";
    LabScene.components[battery].hideValues = 1;
    const int diode = Add("二极管");
    const int meter = Add("压表单");
    Add("电阻");
    struct Case {
        int index;
        std::string terminal;
        const char* followsWiring;  // stems locked while wired
        const char* keeps;          // a stem that keeps its state
    };
    // The stems in the third column are separated by a bar and must lock and unlock together. The
    // last column guards against locking too much.
    const Case cases[] = {
        {cells, "电源1∧", "类别编辑框|电压编辑框|触点位编辑框", "额压编辑框"},
        {battery, "电源2∨", "类别编辑框|触点位编辑框", "电压编辑框"},
        {diode, "二极管1∧", "触点位编辑框", "类别编辑框"},
        {meter, "压表单1∨", "类别编辑框", "电压编辑框"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.terminal);
        LabScene.wires.Clear();
        Select(k.index);
        // Read before the wire is added, so the case holds whether the box starts enabled or not;
        // only a change counts as a failure.
        const bool kept = TwinEnabled(k.keeps);
        AddWire(k.terminal, "电阻1∧");
        TheLabControls.updatePanelLocks();
        for (const std::string& stem : text::Split(k.followsWiring, "|"))
            EXPECT_FALSE(TwinEnabled(stem)) << stem;
        EXPECT_EQ(TwinEnabled(k.keeps), kept);
        // The same boxes must open again once the wire is gone, without the part being selected
        // anew.
        LabScene.wires.Clear();
        TheLabControls.updatePanelLocks();
        for (const std::string& stem : text::Split(k.followsWiring, "|"))
            EXPECT_TRUE(TwinEnabled(stem)) << stem;
        EXPECT_EQ(TwinEnabled(k.keeps), kept);
    }
}

TEST_F(PanelTest, NudgeLabelsMoveTheSelectedRheostatsContactWithinItsTravel) {
    Start();
    int analyses = 0;
    // The hook is wrapped, not replaced: it counts and then runs the real analysis. It refers to
    // this test's own variables, so the saved one must be put back before the test returns.
    const auto analyse = TheLabPort.analyse;
    TheLabPort.analyse = [&] {
        ++analyses;
        analyse();
    };
    const int rheostat = Add("变阻器");
    // Each press moves the contact by one and stops at 0 and 100: 98 becomes 99 and 99 becomes
    // 100, but 100 stays. The labels of both panels are used, as either must work.
    const struct {
        int from;
        const char* label;
        int to, changed;
    } cases[] = {{100, "小加标签", 100, 0}, {0, "大减标签", 0, 0}, {98, "小加标签", 99, 1},
                 {99, "大加标签", 100, 1},  {1, "小减标签", 0, 1}, {37, "大加标签", 38, 1},
                 {37, "小减标签", 36, 1}};  // the last leaves 36 for the presses below
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.label) + std::to_string(k.from));
        LabScene.components[rheostat].setting = k.from;
        Select(rheostat);
        // Counting starts after the selection, so only the press is measured.
        analyses = 0;
        // The flag is first set to the opposite of what is expected, so a press that leaves it
        // untouched fails. At a limit the press has to clear it, elsewhere it has to set it.
        LabGesture.dragChanged = 1 - k.changed;
        C(k.label).SimulateMouse(Control::SimPress, 2, 2);
        EXPECT_EQ(LabScene.components[rheostat].setting, k.to);
        EXPECT_EQ(LabGesture.dragChanged, k.changed);
        EXPECT_EQ(Twin("触点位编辑框"), std::to_string(k.to));
        // One analysis is expected for every press in the table, also at the limits where the
        // contact does not move.
        EXPECT_EQ(analyses, 1);
    }
    // A right press, a selected component of another kind, or none at all: nothing moves.
    analyses = 0;
    C("小加标签").SimulateMouse(Control::SimPress, 2, 2, MouseRight);
    const int sw = Add("开关", 1);
    // The selection is changed directly, because selecting the switch through the panel would hide
    // the nudge labels. This way the press arrives at a label still shown for the rheostat, and
    // the selected part's kind has to stop it.
    LabSelectedComponent = sw;
    C("小加标签").SimulateMouse(Control::SimPress, 2, 2);
    LabSelectedComponent = 0;
    C("小加标签").SimulateMouse(Control::SimPress, 2, 2);
    EXPECT_EQ(LabScene.components[rheostat].setting, 36);
    EXPECT_EQ(LabScene.components[sw].setting, 1);
    EXPECT_EQ(analyses, 0);
    TheLabPort.analyse = analyse;
}

TEST_F(PanelTest, TheCheckBoxHidesAndShowsTheValuesAndTheSceneTextKeepsTheFlag) {
    Start();
    const int lamp = Add("电灯");
    LabScene.components[lamp].resistance = 10;
    LabScene.components[lamp].ratedVoltage = 6;
    const int sw = Add("开关");
    LabScene.components[sw].hideValues = 1;  // as a damaged file could hold it
    const int flask = Add("电热烧瓶");
    int redraws = 0;
    const auto redraw = TheLabPort.redrawLab;
    // Counts only the redraws asked with 0 and passes every request on. Like the analysis hook
    // above, it refers to local variables and is put back at the end.
    TheLabPort.redrawLab = [&](int readings) {
        if (readings == 0) ++redraws;
        redraw(readings);
    };

    // Before anything is selected the box holds no picture, and hovering says nothing.
    const std::string prompt = C("实物提示超级编辑框").Text();
    C("实物问对框小").SimulateMouse(Control::SimMove, 3, 3, MouseNone);
    EXPECT_EQ(C("实物提示超级编辑框").Text(), prompt);

    Select(sw);
    C("实物问对框大").SimulateMouse(Control::SimDoubleClick, 3, 3);
    EXPECT_EQ(LabScene.components[sw].hideValues, 0);
    EXPECT_TRUE(Shows(C("实物问对框大"), TickPicture));

    Select(lamp);
    C("实物问对框小").SimulateMouse(Control::SimDoubleClick, 3, 3);
    EXPECT_EQ(LabScene.components[lamp].hideValues, 1);
    for (const char* s : kSizes) EXPECT_TRUE(Shows(C(std::string("实物问对框") + s), QueryPicture));
    for (const char* stem : {"电阻值编辑框", "额压编辑框", "触点位编辑框"}) {
        EXPECT_EQ(Twin(stem), "未知") << stem;
        EXPECT_FALSE(TwinEnabled(stem)) << stem;
    }
    // The lamp's values are hidden in the panel only, so no redraw of the lab is asked for; the
    // flask further down is the contrast.
    EXPECT_EQ(redraws, 0);

    // The flag travels with the scene text, so undo snapshots and files keep it.
    Scene reread;
    ParseSceneText(SerialiseExperiment(Editor::Lab), Editor::Lab, reread);
    // The part is read by its index next, so a scene of another size ends the test here.
    ASSERT_EQ(reread.components.Count(), 3);
    EXPECT_EQ(reread.components[lamp].hideValues, 1);

    // The second double click brings back the 10: hiding changed only what the box shows, and the
    // part kept its resistance.
    C("实物问对框小").SimulateMouse(Control::SimDoubleClick, 3, 3);
    EXPECT_EQ(LabScene.components[lamp].hideValues, 0);
    EXPECT_EQ(Twin("电阻值编辑框"), "10");
    EXPECT_TRUE(TwinEnabled("电阻值编辑框"));
    EXPECT_TRUE(Shows(C("实物问对框小"), TickPicture));

    // The flask shows its resistance on the canvas too.
    Select(flask);
    C("实物问对框小").SimulateMouse(Control::SimDoubleClick, 3, 3);
    EXPECT_EQ(LabScene.components[flask].hideValues, 1);
    // The count has run since the start of the test, so 1 also shows that none of the double
    // clicks on the switch and the lamp asked for a redraw.
    EXPECT_EQ(redraws, 1);

    // The same hover as at the start, but now the box holds a picture, so the hint explaining both
    // pictures appears.
    C("实物问对框小").SimulateMouse(Control::SimMove, 3, 3, MouseNone);
    EXPECT_EQ(C("实物提示超级编辑框").Text(),
              "√图标代表元件可隐藏参数处于显示状态，双击可切换成？图标。\r\n"
              "？图标代表元件可隐藏参数处于隐藏状态，双击可切换成√图标。");
    TheLabPort.redrawLab = redraw;
}

// Stand-in windows with the board's and household's panel controls.
class EditorPanelTest : public ::testing::Test {
  protected:
    // Scenes, selections and notes are global and would carry over into the next test. The windows
    // are destroyed and their events handled first, so no panel is open while the scenes are
    // emptied.
    void TearDown() override {
        DestroyAllWindows();
        ProcessEvents();
        BoardScene = Scene{};
        HouseScene = Scene{};
        BoardSelectedComponent = HouseSelectedComponent = 0;
        BoardComponentNote.clear();
        HouseComponentNote.clear();
    }
    // Builds a window under the name the panel code looks for, with just the three controls the
    // tests read. The caller does not destroy it: TearDown closes every window.
    static Window* StandIn(const std::string& window, const std::string& prefix) {
        WindowForm f;
        f.name = window;
        f.w = 300;
        f.h = 200;
        f.controls.push_back({prefix + "名称编辑框", ControlEdit, 0, 0, 100, 20});
        f.controls.push_back({prefix + "类别编辑框", ControlEdit, 0, 30, 100, 20});
        f.controls.push_back({prefix + "元说明标签", ControlLabel, 0, 60, 200, 100, "", "wrap top"});
        return CreateFormWindow(f);
    }
    // Returns a part without adding it to a scene. The label differs from the kind, so a name box
    // and a kind box filled the wrong way round would be noticed.
    static Component Item(const std::string& kind, int glyph = 0) {
        Component c;
        c.kind = kind;
        c.name = kind + "1";
        c.label = "S1";
        c.glyph = glyph;
        return c;
    }
};

TEST_F(EditorPanelTest, TheBoardPanelIsWrittenWhileItsWindowIsOpen) {
    BoardScene.components.Append(Item("开关"));
    BoardScene.components.Append(Item("双掷"));
    ShowComponentProperties(Editor::Board, 2);  // no window: the selection only
    EXPECT_EQ(BoardSelectedComponent, 2);

    Window* w = StandIn("BoardWindow", "手绘");
    // The note is set before the selection because the help text and the note are written
    // together, the note last.
    BoardComponentNote = BoardComponentNoteText;
    ShowComponentProperties(Editor::Board, 2);
    EXPECT_EQ(w->Get("手绘类别编辑框").Text(), "双掷开关");
    EXPECT_EQ(w->Get("手绘名称编辑框").Text(), "S1");
    EXPECT_EQ(w->Get("手绘元说明标签").Text(),
              BoardHelpText(BoardKind::DoubleThrow) + BoardComponentNoteText);
    ShowComponentProperties(Editor::Board, 1);
    EXPECT_EQ(BoardSelectedComponent, 1);
    EXPECT_EQ(w->Get("手绘类别编辑框").Text(), "开关");
    // The two editors keep separate selections, so writing the board's panel must leave the
    // household's at 0; the household test checks the reverse.
    EXPECT_EQ(HouseSelectedComponent, 0);
}

TEST_F(EditorPanelTest, TheHouseholdPanelIsWrittenWhileItsWindowIsOpen) {
    // The glyph takes part in choosing the household help text, so each part gets one here and the
    // same number is passed to HouseHelpText below.
    HouseScene.components.Append(Item("空气开关", 26));
    HouseScene.components.Append(Item("进户二线", 1));
    Window* w = StandIn("HouseWindow", "家电");
    HouseComponentNote = HouseComponentNoteText;
    ShowComponentProperties(Editor::House, 1);
    EXPECT_EQ(HouseSelectedComponent, 1);
    EXPECT_EQ(w->Get("家电类别编辑框").Text(), "空气开关");
    EXPECT_EQ(w->Get("家电元说明标签").Text(),
              HouseHelpText(HouseKind::AirBreaker, 26).text + HouseComponentNoteText);
    ShowComponentProperties(Editor::House, 2);
    // The note is still set, yet for the incoming mains the help text must stand alone. The
    // breaker before it had the note added, so this also shows that the label is written anew and
    // not appended to.
    EXPECT_EQ(w->Get("家电元说明标签").Text(), HouseHelpText(HouseKind::MainsTwoWire, 1).text);
    EXPECT_EQ(BoardSelectedComponent, 0);
}

}  // namespace
