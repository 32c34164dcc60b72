// Switching between meters zeroed by hand and meters zeroed already.
#include "labview/zero_mode.h"

#include "analysis/lab_analysis.h"
#include "analysis/lab_fixture_test.h"
#include "analysis/lab_results.h"
#include "lab_fixture.h"
#include "labview/animation.h"
#include "labview/dial_window.h"
#include "labview/meters.h"
#include "labview/multimeter_window.h"
#include "labview/redraw.h"
#include "model/display_switches.h"
#include "model/editor_port.h"
#include "model/undo.h"
#include "platform/window.h"

namespace {

// Replaces both ports the mode switch reports through, so that a test can look at the preferences
// written, the menu items ticked and the analyses asked for. The analysis counter goes up only
// when redrawLab is called through TheLabPort; a redraw made directly leaves it alone.
class ZeroModeTest : public LabCanvasTest {
  protected:
    int analyses = 0;
    std::vector<std::pair<std::string, std::string>> preferences;
    std::map<std::string, bool> menuChecks;
    LabPort savedPort;

    void SetUp() override {
        LabCanvasTest::SetUp();
        InstallLabInstruments();
        LabViewPort.writePreference = [this](const std::string& k, const std::string& v) {
            preferences.push_back({k, v});
        };
        LabViewPort.setMenuCheck = [this](const std::string& item, bool on) { menuChecks[item] = on; };
        // The port is global, so it is kept for TearDown to put back. Starting from an empty
        // LabPort leaves redrawLab as the one hook this fixture sets.
        savedPort = TheLabPort;
        TheLabPort = LabPort();
        TheLabPort.redrawLab = [this](int readings) {
            ++analyses;
            RedrawLabWindow(readings);
        };
        // Windows, meter names and reading texts are globals too; leftovers from an earlier test
        // could pass for results of this one.
        CloseInstrumentWindows();
        DialReadingName1.clear();
        DialReadingText1.clear();
        MultimeterReadingText.clear();
    }
    void TearDown() override {
        platform::DestroyAllWindows();
        CloseInstrumentWindows();
        TheLabPort = savedPort;
        LabCanvasTest::TearDown();
    }

    // `voltage` holds the angle at which a meter's needle rests. The reference returned is to the
    // list's own element, not to the local copy.
    static Component& Ammeter(double rest) {
        Component c = Make("流表单", 100, 100);
        c.ratedCurrent = 1;
        c.voltage = rest;
        LabScene.components.Append(c);
        return LabScene.components.Last();
    }
    // The dial window must be open, since what FindWindow returns is dereferenced at once.
    static int DialHeight() {
        return platform::FindWindow("DialWindow1")->Get("放大表盘画板").Bounds().height;
    }
};

TEST_F(ZeroModeTest, PreZeroingPutsEveryNeedleAtZeroAndShrinksTheDials) {
    // The switch is set directly, not through SetZeroMode, so that the preference list stays empty
    // until the call under test.
    SwitchValues[DisplaySwitch::ZeroMode] = 1;
    const std::string meterName = Ammeter(227.2).name;
    Component volts = Make("压表双", 300, 100);
    volts.voltage = 233.2;
    LabScene.components.Append(volts);
    // A resistor has the same `voltage` field but no needle; its 5 shows that the reset goes by
    // kind.
    Component other = Make("电阻", 500, 100);
    other.voltage = 5;
    LabScene.components.Append(other);
    DialMeterName1 = meterName;
    OpenDialWindow(1);
    platform::FinishRedraws();
    ASSERT_EQ(DialKnobHeight, DialHeight());
    const std::string withError = DialReadingText1;
    EXPECT_NEAR(227.2, MeterNeedleAngle(LabScene.components[1]), 1e-9);

    // Recording starts after the dial window is drawn, so a Clear found later comes from the
    // switch.
    Record();
    SetZeroMode(0);
    StopRecording();
    EXPECT_EQ(0, SwitchValues[DisplaySwitch::ZeroMode]);
    // One rest lay below 230.8 (227.2) and one above (233.2); both must land exactly on it.
    EXPECT_EQ(230.8, LabScene.components[1].voltage);
    EXPECT_EQ(230.8, LabScene.components[2].voltage);
    EXPECT_EQ(5, LabScene.components[3].voltage);  // not a meter
    EXPECT_NEAR(230.8, MeterNeedleAngle(LabScene.components[1]), 1e-9);
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"SDTL", ""}}), preferences);
    EXPECT_FALSE(menuChecks.at("需手动调零"));
    EXPECT_TRUE(menuChecks.at("已调零免操作"));
    EXPECT_GE(Find("Clear("), 0);  // the lab was redrawn
    EXPECT_EQ(0, analyses);        // without a multimeter reading the knob, no analysis
    // No FinishRedraws follows the switch, so the dial's new height and reading text must be in
    // place when SetZeroMode returns.
    EXPECT_EQ(DialFaceHeight, DialHeight());
    EXPECT_EQ(MeterReadingText(LabScene.components[1]), DialReadingText1);
    EXPECT_NE(withError, DialReadingText1);
}

TEST_F(ZeroModeTest, ManualZeroingKeepsTheRestsAndGrowsTheDials) {
    Ammeter(230.8);
    DialMeterName1 = LabScene.components[1].name;
    OpenDialWindow(1);
    platform::FinishRedraws();
    ASSERT_EQ(DialFaceHeight, DialHeight());
    platform::Canvas& raster = platform::FindWindow("DialWindow1")->Get("放大表盘画板").Raster();
    std::vector<std::string> ops;
    raster.SetRecorder(&ops);
    SetZeroMode(1);
    // Pending drawing has to finish while the recorder is still attached. The recorder is then
    // detached because `ops` is a local and is gone before TearDown destroys the window.
    platform::FinishRedraws();
    raster.SetRecorder(nullptr);
    EXPECT_EQ(1, SwitchValues[DisplaySwitch::ZeroMode]);
    EXPECT_EQ(230.8, LabScene.components[1].voltage);
    EXPECT_EQ(DialKnobHeight, DialHeight());
    EXPECT_EQ(1, ZeroKnobIndex(MeterRestAngle(LabScene.components[1])));
    EXPECT_NE(ops.end(), std::find(ops.begin(), ops.end(), "DrawPicture(198,252,1)"));
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"SDTL", "Z"}}), preferences);
    EXPECT_TRUE(menuChecks.at("需手动调零"));
    EXPECT_FALSE(menuChecks.at("已调零免操作"));
}

TEST_F(ZeroModeTest, AMultimeterReadingItsKnobIsAnalysedAgainAtOnce) {
    // Probes touching on one binding post, ×10 range, the knob at its right stop.
    LabBench bench;
    bench.Add("接线柱", "接线柱1");
    bench.Multimeter(3, 10);
    bench.Wire("多用表1∧", "接线柱1∧");
    bench.Wire("多用表1∨", "接线柱1∧");
    SwitchValues[DisplaySwitch::ZeroMode] = 1;
    AnalyseCircuit();
    OpenMultimeterWindow();
    ASSERT_EQ(1, MultimeterWindowOpen);
    // With manual zeroing the knob at 10 pushes the needle past 309.2, the angle it has at 0Ω once
    // meters are zeroed already.
    EXPECT_GT(MeterNeedleAngle(LabBench::C("多用表1")), 309.2 + 1e-6);

    // Opening the window or the first analysis may have counted, so counting restarts here.
    analyses = 0;
    SetZeroMode(0);
    EXPECT_EQ(1, analyses);
    EXPECT_NEAR(309.2, MeterNeedleAngle(LabBench::C("多用表1")), 1e-9);
    EXPECT_EQ("0Ω", MultimeterReadingText);

    // The knob in its middle, or a range that does not read it: only a redraw.
    struct Case {
        int position, knob;
    };
    // Against the bench's 3 and 10, the first case changes the knob, the second the range, the
    // third both. Switching there and back leaves mode 0 for the next case.
    for (const Case c : {Case{3, 6}, Case{12, 10}, Case{1, 2}}) {
        LabBench::C("多用表1").setting = c.position;
        LabBench::C("多用表1").direction = c.knob;
        analyses = 0;
        SetZeroMode(1);
        SetZeroMode(0);
        EXPECT_EQ(0, analyses) << c.position << "/" << c.knob;
    }
    // Changing the mode is not a step the user can undo, however often it is switched.
    EXPECT_EQ(0, LabUndoStack.Count());
}

}  // namespace
