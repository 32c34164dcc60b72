// What the lab's view keeps beside its canvas: the prompt box and its mask, the readings of the
// instrument windows (written only by a redraw that asks for them), and the port's entries that
// close the instruments, stop the bell and tell the display's state.
#include <string>
#include <vector>

#include "analysis/lab_analysis.h"
#include "analysis/lab_results.h"
#include "labview/lab_port.h"
#include "labview/lab_view_state.h"
#include "labview/prompt_mask.h"
#include "labview/redraw.h"
#include "model/display_switches.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "redraw_fixture.h"

namespace {

// The same lab is redrawn with argument 0 and then 1. The first may change only the mask's sign,
// while the second also writes the prompt box and the open dial window's name and reading.
TEST_F(RedrawTest, OnlyReadingsTouchThePromptAndTheInstruments) {
    // Without a wire the box would show the placement hint instead of the message expected below.
    LabScene.wires.Append(MakeWire({{0, 0}, {10, 0}}, "a∧", "b∨"));
    LabPromptText = "电路畅通，电路中有电流。";
    Component meter = Make("流表单", 0, 0);
    meter.name = "电流表1";
    LabScene.components.Append(meter);
    DialMeterName1 = "电流表1";
    DialWindow1Open = 1;
    // A stale value, so that a redraw that wrongly wrote the reading would show.
    DialReadingText1 = "old";

    PromptHidden = 1;
    RedrawLabWindow(0);
    EXPECT_EQ(box, "hint");
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(signShown, 1);  // the sign follows the mask at every redraw
    PromptHidden = 0;
    EXPECT_TRUE(dialRedraws.empty());
    EXPECT_EQ(DialReadingText1, "old");

    RedrawLabWindow(1);
    EXPECT_EQ(box, LabPromptText);
    EXPECT_EQ(signShown, 0);
    EXPECT_EQ(dialRedraws, std::vector<int>{1});
    EXPECT_EQ(DialReadingName1, "电流表1");
    // Lists count from 1, so index 1 is the meter, the one component appended here.
    EXPECT_EQ(DialReadingText1, MeterReadingText(LabScene.components[1]));
    EXPECT_EQ(multimeterRedraws, 0);

    // Same text again: the box is not rewritten.
    RedrawLabWindow(1);
    // The count was 0 after the first redraw, so the one write is that of the first
    // RedrawLabWindow(1).
    EXPECT_EQ(writes, 1);
}

TEST_F(RedrawTest, PromptCasesInOrder) {
    struct Case {
        int wiring;
        std::string tool;
        bool wires;
        std::string message;
        int hidden;
        std::string shown;
    };
    // Earlier conditions win: wiring in progress beats the delete tool, which beats the hint for a
    // lab without wires, and only then does the message count. The first row has both the tool and
    // no wires, yet shows the wiring hint. The mask replaces an ordinary message but not the
    // ohm-range warning.
    const Case cases[] = {
        {1, "删除元素", false, "电路畅通，电路中有电流。", 0, WiringHintText},
        {0, "删除元素", true, "电路畅通，电路中有电流。", 0, DeleteHintText},
        {0, "", false, "电路畅通，电路中有电流。", 0, "放置提示"},
        {0, "", true, "电路畅通，电路中有电流。", 0, "电路畅通，电路中有电流。"},
        {0, "", true, "电路畅通，电路中有电流。", 1, MaskedPromptText},
        {0, "", true, "多用表欧姆档不能测量带电的电路，请先断开电源再测电阻。", 1,
         "多用表欧姆档不能测量带电的电路，请先断开电源再测电阻。"},
        {0, "", true, "", 0, ""},
    };
    for (const Case& c : cases) {
        LabGesture.wiringInProgress = c.wiring;
        SetToolWord(LabToolSettings, c.tool);
        LabScene.wires.Clear();
        if (c.wires) LabScene.wires.Append(MakeWire({{0, 0}, {10, 0}}, "a∧", "b∨"));
        LabPromptText = c.message;
        PromptHidden = c.hidden;
        RedrawLabWindow(1);
        EXPECT_EQ(box, c.shown) << c.wiring << c.tool << c.message;
        // The sign follows the flag and not the text: it shows for the ohm-range warning too,
        // though that stays readable.
        EXPECT_EQ(signShown, c.hidden);
    }
    LabGesture.wiringInProgress = 0;
    PromptHidden = 0;
}

TEST_F(RedrawTest, DoubleClickTogglesTheMaskButKeepsAHint) {
    LabScene.wires.Append(MakeWire({{0, 0}, {10, 0}}, "a∧", "b∨"));
    LabPromptText = "电路畅通，电路中有电流。";
    RedrawLabWindow(1);
    // No redraw follows, so the handler itself must update the flag, the box and the sign.
    OnPromptBoxDoubleClicked();
    EXPECT_EQ(PromptHidden, 1);
    EXPECT_EQ(box, MaskedPromptText);
    EXPECT_EQ(signShown, 1);
    OnPromptBoxDoubleClicked();
    EXPECT_EQ(PromptHidden, 0);
    EXPECT_EQ(box, LabPromptText);
    EXPECT_EQ(signShown, 0);

    // The hint is put straight into the box with no wiring gesture begun. The double click still
    // turns the flag from 0 to 1 and shows the sign, but leaves the text alone.
    box = WiringHintText;
    OnPromptBoxDoubleClicked();
    EXPECT_EQ(box, WiringHintText);
    EXPECT_EQ(signShown, 1);
    PromptHidden = 0;
}

TEST(LabPort, ClosingTheInstrumentsAndStoppingTheBell) {
    DialMeterName1 = "电流表1";
    DialMeterName2 = "电压表1";
    ResistanceBoxName = "电阻箱1";
    DialWindow1Open = DialWindow2Open = ResistanceBoxWindowOpen = MultimeterWindowOpen = 1;
    // Nonzero values, summing to 5, so that the zero sum checked below proves they were cleared.
    Dial1State = 1, Dial2State = 2, CurrentDialWindow = 2;
    int destroyed = 0, stopped = 0;
    // These lambdas hold references to the local counters, so the record must be replaced before
    // the test returns.
    LabViewPort.destroyInstrumentWindows = [&] { ++destroyed; };
    LabViewPort.stopBellLoop = [&] { ++stopped; };
    CloseInstrumentWindows();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(DialMeterName1.empty() && DialMeterName2.empty() && ResistanceBoxName.empty());
    EXPECT_EQ(DialWindow1Open + DialWindow2Open + ResistanceBoxWindowOpen + MultimeterWindowOpen, 0);
    EXPECT_EQ(Dial1State + Dial2State + CurrentDialWindow, 0);

    BellPlaying = 1;
    LabBellRinging = 1;
    StopBellSound();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(BellPlaying, 0);
    EXPECT_EQ(LabBellRinging, 0);

    ClockFrozen = LabPowered = 1;
    ResetLabDisplayState();
    EXPECT_EQ(ClockFrozen + LabPowered, 0);
    LabViewPort = LabViewPortRecord();
}

TEST(LabPort, InstallFillsTheDrawingsEntries) {
    LabPort saved = TheLabPort;
    // Starting from an empty port, the entries checked below can come only from the install call.
    TheLabPort = LabPort();
    InstallLabViewPort();
    ASSERT_TRUE(TheLabPort.stopBellSound && TheLabPort.closeInstrumentWindows &&
                TheLabPort.resetDisplayState && TheLabPort.redrawLab && TheLabPort.canvasImage &&
                TheLabPort.displayState);
    // Set after the install, so displayState has to read the switch and the name when it is
    // called, not when it is installed.
    SwitchValues[DisplaySwitch::ZeroMode] = 1;
    DialMeterName2 = "电压表1";
    LabDisplayState s = TheLabPort.displayState();
    EXPECT_EQ(s.manualZeroing, 1);
    EXPECT_EQ(s.dialMeterName2, "电压表1");
    EXPECT_NE(TheLabPort.canvasImage(), nullptr);
    SwitchValues[DisplaySwitch::ZeroMode] = 0;
    DialMeterName2.clear();
    TheLabPort = saved;
}

}  // namespace
