/*
 * Runs the parameter dialog and the panel boxes that open it. The dialog tests set
 * ParameterRequest and a script, and OpenParameterDialog hands the open window to that script,
 * which inspects or answers it before the call returns; the results are then read from the scene
 * and the undo stack. The launcher tests go the other way: they press panel boxes and have the
 * script record which request word was opened and with which values. Request, values at open and
 * script are globals, so they must be set before the dialog opens and stay in force until
 * replaced.
 */
#include "shell/parameter_dialog.h"

#include <gtest/gtest.h>

#include "labview/lab_view_state.h"
#include "labview/resistance_box_window.h"
#include "parameter_fixture.h"
#include "shell/parameter_launchers.h"
#include "shell/parameter_requests.h"

using namespace platform;
namespace pd = parameter_dialog;

namespace {

// What the dialog showed when it opened.
struct Shown {
    std::string caption, prompt, commonCaption, inputCaption;
    bool listShown = false, editShown = false, commonShown = false, inputShown = false;
    bool inputChecked = false;
    TextList items;
    // The start value -2 is neither an entry nor the -1 of an empty selection, so a script that
    // never ran cannot pass for a real reading.
    int chosen = -2, buttonsTop = 0, editLeft = 0;
};

// Copies everything out of the window, because it no longer exists when the test makes its
// comparisons after OpenParameterDialog.
Shown Look(Window& d) {
    Shown s;
    s.caption = d.Caption();
    s.prompt = d.Get(pd::kPrompt).Text();
    s.commonCaption = d.Get(pd::kCommonRadio).Text();
    s.inputCaption = d.Get(pd::kInputRadio).Text();
    s.listShown = d.Get(pd::kCommonList).Visible();
    s.editShown = d.Get(pd::kEdit).Visible();
    s.commonShown = d.Get(pd::kCommonRadio).Visible();
    s.inputShown = d.Get(pd::kInputRadio).Visible();
    s.inputChecked = d.Get(pd::kInputRadio).Checked();
    for (int i = 0; i < d.Get(pd::kCommonList).ItemCount(); ++i)
        s.items.Append(d.Get(pd::kCommonList).ItemText(i));
    s.chosen = d.Get(pd::kCommonList).SelectedIndex();
    s.buttonsTop = d.Get(pd::kOk).Bounds().top;
    s.editLeft = d.Get(pd::kEdit).Bounds().left;
    return s;
}

}  // namespace

using ParameterDialogTest = ParameterTest;

// The request word is the title and chooses one of four layouts; the edit box starts empty with
// the typed answer chosen, a choice list starts on its first entry.
TEST_F(ParameterDialogTest, LayoutsByRequest) {
    // Layouts with the radio pair put the buttons at 92, the ones with a single list or edit box
    // at 64. List texts are compared exactly, including the trailing blank in entries such as "10V
    // ". A kind without other categories, like the switch, still gets the choice layout, with an
    // empty list.
    const struct {
        const char* request;
        const char* kind;
        bool list, edit, radios;
        const char* commonCaption;
        TextList items;
        int buttonsTop;
        const char* prompt;
    } rows[] = {
        {"修改电压表内阻", "压表单", false, true, true, "无穷大", {}, 92, "请选择或输入参数值："},
        {"修改电流计内阻", "流计单", false, true, true, "约等于零", {}, 92, "请选择或输入参数值："},
        {"修改电阻值",
         "变阻器",
         true,
         true,
         true,
         "常用规格",
         {"10Ω", "20Ω", "50Ω", "100Ω", "200Ω"},
         92,
         "请选择或输入参数值："},
        {"修改电阻值",
         "电热烧瓶",
         true,
         true,
         true,
         "常用规格",
         {"1Ω", "2Ω", "5Ω", "10Ω", "20Ω"},
         92,
         "请选择或输入参数值："},
        {"修改额定电压",
         "压表单",
         true,
         true,
         true,
         "常用规格",
         {"10V ", "15V", "30V ", "60V ", "300V"},
         92,
         "请选择或输入参数值："},
        {"修改干电池数",
         "电源",
         true,
         false,
         false,
         "",
         {"1节", "2节", "3节", "4节"},
         64,
         "请选择干电池节数："},
        {"修改元件类别", "开关", true, false, false, "", {}, 64, "请选择一种元件类别："},
        {"修改元件类别",
         "流表双",
         true,
         false,
         false,
         "",
         {"双量程电流表", "通用电流表"},
         64,
         "请选择一种元件类别："},
        {"修改金属丝长度", "电阻测试", false, true, false, "", {}, 64, "请输入0～82.4之间数值："},
        {"修改元件名称", "电灯", false, true, false, "", {}, 64, "请输入元件新名称："},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.request) + " " + r.kind);
        LabScene = Scene{};
        Add(r.kind);
        Shown s;
        // Capturing s by reference works because the script runs inside OpenParameterDialog, while
        // s is still in scope.
        ParameterDialogScriptForTests = [&](Window& d) { s = Look(d); };
        ParameterRequest = r.request;
        OpenParameterDialog();
        // The script gave no answer, yet the window must be gone once the call has returned.
        EXPECT_EQ(FindWindow(pd::kWindow), nullptr);
        EXPECT_EQ(s.caption, r.request);
        EXPECT_EQ(s.prompt, r.prompt);
        EXPECT_EQ(s.listShown, r.list);
        EXPECT_EQ(s.editShown, r.edit);
        EXPECT_EQ(s.commonShown, r.radios);
        EXPECT_EQ(s.inputShown, r.radios);
        // Without the radio pair the caption is not shown, so its text is left unchecked.
        if (r.radios) {
            EXPECT_EQ(s.commonCaption, r.commonCaption);
        }
        EXPECT_EQ(s.items, r.items);
        EXPECT_EQ(s.buttonsTop, r.buttonsTop);
        const bool choice = ParameterLayoutOf(r.request) == ParameterLayout::ChoiceList;
        EXPECT_EQ(s.inputChecked, !choice);
        // Only a choice list starts with an entry selected. A list of common values starts at -1
        // even when it has entries, because the typed answer is the active one there, and an empty
        // choice list has nothing to select.
        EXPECT_EQ(s.chosen, choice && !r.items.IsEmpty() ? 0 : -1);
    }
}

// The radio pair follows the control in use, so one source of the answer is active at OK.
TEST_F(ParameterDialogTest, RadiosFollowTheControlInUse) {
    Add("电阻");
    ParameterDialogScriptForTests = [&](Window& d) {
        Control& edit = d.Get(pd::kEdit);
        Control& list = d.Get(pd::kCommonList);
        edit.SetText("7");
        // Calls the focus handler directly in place of a real focus change. The text set above
        // must disappear, or OK would find two answers.
        OnCommonValuesFocused();
        EXPECT_TRUE(d.Get(pd::kCommonRadio).Checked());
        EXPECT_FALSE(d.Get(pd::kInputRadio).Checked());
        EXPECT_EQ(edit.Text(), "");
        list.SetSelectedIndex(2);
        OnParameterEditFocused();
        EXPECT_EQ(list.SelectedIndex(), -1);
        EXPECT_TRUE(d.Get(pd::kInputRadio).Checked());
        edit.SetText("7");
        // Clicking the radio button must clear the box just as focusing the list does.
        d.Get(pd::kCommonRadio).Click();
        EXPECT_EQ(edit.Text(), "");
    };
    ParameterRequest = "修改电阻值";
    OpenParameterDialog();
}

// A refused answer keeps the dialog open with an empty box; an accepted one closes it; cancel
// changes nothing.
TEST_F(ParameterDialogTest, OkRefusesOrClosesAndCancelChangesNothing) {
    const int s = Add("电源");
    // Setting 0 is the supply with a freely typed voltage, to which this request belongs.
    LabComponents[s].setting = 0;
    ParameterDialogScriptForTests = [&](Window& d) {
        d.Get(pd::kEdit).SetText("0");
        d.Get(pd::kOk).Click();
        // In a lambda an ASSERT leaves only the lambda, so on failure the rest of the script is
        // skipped while the checks after OpenParameterDialog still run.
        ASSERT_NE(FindWindow(pd::kWindow), nullptr);
        EXPECT_EQ(d.Get(pd::kEdit).Text(), "");
        EXPECT_EQ(dialogs.dialogs.messages.size(), 1u);
        d.Get(pd::kEdit).SetText("4.5");
        d.Get(pd::kOk).Click();
        // Looks the window up by name instead of using d, which may not be touched once the window
        // has closed.
        EXPECT_EQ(FindWindow(pd::kWindow), nullptr);
    };
    ParameterRequest = "修改电源电压";
    // The value at open differs from the 4.5 accepted later, which is what earns the single undo
    // step; the refused "0" adds none.
    ParameterValue = 6;
    OpenParameterDialog();
    EXPECT_DOUBLE_EQ(LabComponents[s].voltage, 4.5);
    EXPECT_EQ(LabUndoStack.Count(), 1);

    ParameterDialogScriptForTests = [&](Window& d) {
        d.Get(pd::kEdit).SetText("9");
        d.Get(pd::kCancel).Click();
        EXPECT_EQ(FindWindow(pd::kWindow), nullptr);
    };
    // ParameterRequest still holds the word from the first opening, so the same dialog comes up
    // again.
    OpenParameterDialog();
    EXPECT_DOUBLE_EQ(LabComponents[s].voltage, 4.5);
    EXPECT_EQ(LabUndoStack.Count(), 1);
}

// The box takes a decimal number only, as typed or pasted; Enter is OK and Esc is cancel.
TEST_F(ParameterDialogTest, TheBoxTakesADecimalNumberAndEnterAndEscAnswer) {
    const int r = Add("电阻");
    ParameterDialogScriptForTests = [&](Window& d) {
        EXPECT_TRUE(d.Get(pd::kEdit).DecimalInput());
        // Letters, the second point and the minus sign are dropped one key at a time, leaving 5,
        // 9, point, 2, 5. The keys go to the window, so the edit box must have the focus from the
        // start.
        for (const char* key : {"5", "A", "B", "C", "E", "9", ".", "2", ".", "5", "-"}) d.SimulateKey(key);
        EXPECT_EQ(d.Get(pd::kEdit).Text(), "59.25");
        d.SimulateKey("Return");
        EXPECT_EQ(FindWindow(pd::kWindow), nullptr);
    };
    ParameterRequest = "修改电阻值";
    OpenParameterDialog();
    EXPECT_DOUBLE_EQ(LabComponents[r].resistance, 59.25);
    EXPECT_EQ(LabUndoStack.Count(), 1);

    ParameterDialogScriptForTests = [&](Window& d) {
        // The 7 would be a valid answer, so the unchanged resistance below shows that Esc discards
        // it.
        d.SimulateKey("7");
        d.SimulateKey("Esc");
        EXPECT_EQ(FindWindow(pd::kWindow), nullptr);
    };
    OpenParameterDialog();
    EXPECT_DOUBLE_EQ(LabComponents[r].resistance, 59.25);
    EXPECT_EQ(LabUndoStack.Count(), 1);

    // Names are free text.
    ParameterDialogScriptForTests = [&](Window& d) {
        // The number filter depends on the request: the same box that dropped "A" above must
        // accept it for a name.
        EXPECT_FALSE(d.Get(pd::kEdit).DecimalInput());
        d.SimulateKey("A");
        d.SimulateKey("Return");
    };
    ParameterRequest = "修改元件名称";
    OpenParameterDialog();
    EXPECT_EQ(LabComponents[r].label, "A");
}

// However the dialog closes, the canvas of the asking editor gets the focus back.
TEST_F(ParameterDialogTest, FocusReturnsToTheAskingCanvas) {
    std::vector<std::string> focused;
    TheBoardPort.focusCanvas = [&] { focused.push_back("board"); };
    TheHousePort.focusCanvas = [&] { focused.push_back("house"); };
    Add("电灯", Editor::Board);
    Add("电灯", Editor::House);
    // An empty script leaves the dialog unanswered, the case in which returning the focus is
    // easiest to miss.
    ParameterDialogScriptForTests = [](Window&) {};
    for (const char* request : {"修改手绘元件名称", "修改家庭电路元件名称"}) {
        ParameterRequest = request;
        OpenParameterDialog();
    }
    EXPECT_EQ(focused, (std::vector<std::string>{"board", "house"}));
}

// Fixture for opening the dialog from the panel. Its script notes the request word and gives no
// answer, so a press leaves the component unchanged and a test can press several boxes and compare
// the list of words afterwards.
class ParameterLauncherTest : public ParameterTest {
  protected:
    void SetUp() override {
        ParameterTest::SetUp();
        Start();
        RecordFollowUps();
        ParameterDialogScriptForTests = [this](Window&) { opened.push_back(ParameterRequest); };
    }
    // Presses inside the control's top left corner, then lets pending events run so that whatever
    // the press started has happened before the caller checks.
    static void Press(const std::string& control) {
        C(control).SimulateMouse(Control::SimPress, 3, 3, MouseLeft);
        ProcessEvents();
    }
    std::vector<std::string> opened;
};

// Each panel box opens its request word with the value at open; the rated boxes choose by the
// caption the panel wrote.
TEST_F(ParameterLauncherTest, BoxesOpenTheirRequests) {
    // The supply's setting decides what its voltage box asks for: 2 the dry cells, 6 the
    // accumulators, 0 the voltage itself. In the value columns -1 means that the request leaves
    // that global alone: the bell fills only the second, and a lamp pair fills both, 10 Ω and 6 V.
    const struct {
        const char* kind;
        int setting;
        const char* ratedCaption;  // nullptr: the form's
        const char* control;
        const char* request;
        double value, value2;
    } rows[] = {
        {"电源", 2, nullptr, "电压编辑框小", "修改干电池数", 3, -1},
        {"电源", 6, nullptr, "电压编辑框大", "修改蓄电池数", 4, -1},
        {"电源", 0, nullptr, "电压标签小", "修改电源电压", 6, -1},
        {"电源", 0, nullptr, "电阻值编辑框小", "修改电源内阻", 0, -1},
        {"温变电灯", 0, nullptr, "电阻值编辑框小", "修改常温阻值", 10, 6},
        {"电灯", 0, nullptr, "额压编辑框小", "修改电灯额定电压", 10, 6},
        {"电灯", 0, nullptr, "触点位标签大", "修改元件状态", 0, -1},
        {"流计单", 0, nullptr, "电阻值编辑框小", "修改电流计内阻", 0, -1},
        {"压表双", 0, nullptr, "电阻标签大", "修改电压表内阻", 0, -1},
        {"变阻器", 50, nullptr, "电阻值编辑框小", "修改电阻值", 50, -1},
        {"电动机", 0, "额定功率(W)：", "额流编辑框小", "修改额定功率", 2, -1},
        {"电铃", 0, nullptr, "额压标签小", "修改额定电压", -1, 3},
        {"电阻测试", 106, "直径（mm)：", "额流编辑框小", "修改金属丝直径", 0.5, -1},
        {"电阻测试", 106, "长度（cm)：", "额压编辑框大", "修改金属丝长度", -1, 50},
        {"电阻测试", 106, nullptr, "电压编辑框小", "修改金属丝类别", 1, -1},
        {"二极管", 0, nullptr, "电压编辑框小", "修改二极管颜色", 0, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.kind) + " " + r.control);
        LabScene = Scene{};
        const int i = Add(r.kind);
        LabComponents[i].setting = r.setting;
        // Compared as a std::string because two char pointers would be compared by address. The
        // voltage has to suit the cell count, as with 3 V for setting 2.
        if (r.kind == std::string("电源")) LabComponents[i].voltage = r.value;
        // The caption decides the request: the same current box asks for the rated power or the
        // wire diameter according to its label. Rows without a caption get the ordinary one, so
        // the text of the previous row does not carry over.
        ForLabTwins("额流标签",
                    [&](Control& c) { c.SetText(r.ratedCaption ? r.ratedCaption : "额定电流(A)："); });
        ForLabTwins("额压标签",
                    [&](Control& c) { c.SetText(r.ratedCaption ? r.ratedCaption : "额定电压(V)："); });
        // No row expects -1 from a value that is really written, so a global still at -1 was not
        // touched.
        ParameterValue = ParameterValue2 = -1;
        opened.clear();
        Press(r.control);
        EXPECT_EQ(opened, std::vector<std::string>{r.request});
        EXPECT_DOUBLE_EQ(ParameterValue, r.value);
        EXPECT_DOUBLE_EQ(ParameterValue2, r.value2);
    }
    // The name and kind boxes hand over the texts at open.
    LabComponents[1].label = "R9";
    opened.clear();
    Press("名称编辑框小");
    Press("类别编辑框大");
    EXPECT_EQ(opened, (std::vector<std::string>{"修改元件名称", "修改元件类别"}));
    // The kind box was pressed last, so its text is the one left here.
    EXPECT_EQ(ParameterText, "二极管");
}

// Locked boxes, hidden values and kinds without a request open nothing.
TEST_F(ParameterLauncherTest, NothingOpensWhereTheBoxDoesNotAllowIt) {
    const int lamp = Add("电灯");
    LabComponents[lamp].hideValues = 1;
    Press("电阻值编辑框小");
    // The press lands on the label, but the enabled state of the edit box beside it must decide.
    // The box is enabled again afterwards so that later presses are not blocked for this reason.
    C("额压编辑框小").SetEnabled(false);
    Press("额压标签小");
    C("额压编辑框小").SetEnabled(true);
    const int source = Add("电源");
    // With this setting the box would normally ask for the dry cells, so only the lock can be what
    // stops it.
    LabComponents[source].setting = 2;
    C("电压编辑框小").SetEnabled(false);
    Press("电压标签小");
    C("电压编辑框小").SetEnabled(true);
    Add("开关");
    Press("电压编辑框小");
    Press("触点位编辑框小");
    // Index 0 means that no component is selected, so there is no name to edit.
    LabSelectedComponent = 0;
    Press("名称编辑框小");
    EXPECT_TRUE(opened.empty());
}

// A release on the contact box of an unwired diode flips its polarity and pushes one undo step.
TEST_F(ParameterLauncherTest, ContactReleaseFlipsPolarity) {
    const int d = Add("二极管");
    // Taken after the diode is added, so the check counts only the step from the flip.
    const int depth = LabUndoStack.Count();
    // Gives both sizes a known starting sign. "┼" goes with direction 0 and "─" with direction 1,
    // and a release on either size must update both boxes.
    ForLabTwins("触点位编辑框", [](Control& c) { c.SetText("┼"); });
    C("触点位标签小").SimulateMouse(Control::SimRelease, 3, 3, MouseLeft);
    EXPECT_EQ(C("触点位编辑框小").Text(), "─");
    EXPECT_EQ(C("触点位编辑框大").Text(), "─");
    EXPECT_EQ(LabComponents[d].direction, 1);
    EXPECT_EQ(LabUndoStack.Count(), depth + 1);
    EXPECT_EQ(calls, std::vector<std::string>{"redraw0"});
    // A second release, this time on the large box, must bring back the first sign and direction.
    C("触点位编辑框大").SimulateMouse(Control::SimRelease, 3, 3, MouseLeft);
    EXPECT_EQ(C("触点位编辑框小").Text(), "┼");
    EXPECT_EQ(LabComponents[d].direction, 0);
    EXPECT_TRUE(opened.empty());
}

// The resistance box of a resistance box opens its knob window, titled by its label.
TEST_F(ParameterLauncherTest, ResistanceBoxOpensItsWindow) {
    const int b = Add("电阻箱");
    Press("电阻值编辑框小");
    // The press must bypass the parameter dialog entirely, although for other kinds the same box
    // opens it.
    EXPECT_TRUE(opened.empty());
    Window* w = FindWindow(ResistanceBoxWindowName);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), LabComponents[b].label + "设置面板");
    EXPECT_EQ(ResistanceBoxName, LabComponents[b].name);
    EXPECT_EQ(ResistanceBoxWindowOpen, 1);
}

// The lab's flask double click reaches the dialog through the editing port.
TEST_F(ParameterLauncherTest, EditingPortOpensTheDialog) {
    Add("电热烧瓶");
    // The second argument must arrive as the value at open, just as when a panel box is pressed.
    TheLabControls.openParameterDialog("修改电阻值", 5);
    EXPECT_EQ(opened, std::vector<std::string>{"修改电阻值"});
    EXPECT_DOUBLE_EQ(ParameterValue, 5);
}
