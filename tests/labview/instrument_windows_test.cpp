// The magnified-dial, resistance-box and multimeter windows, opened headless: their knobs and
// selector change the component, the analysis and the drawing, and push no undo snapshot.
#include <algorithm>
#include <cmath>

#include "analysis/lab_analysis.h"
#include "analysis/lab_fixture_test.h"
#include "analysis/lab_results.h"
#include "drawing/labels.h"
#include "lab_fixture.h"
#include "labview/animation.h"
#include "labview/dial_window.h"
#include "labview/meters.h"
#include "labview/multimeter_window.h"
#include "labview/redraw.h"
#include "labview/resistance_box_window.h"
#include "model/display_switches.h"
#include "model/editor_port.h"
#include "model/undo.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {

// The fixture behind these tests. Window handlers ask for a redraw through TheLabPort, so SetUp
// puts counting callbacks there and TearDown puts the former port back. Instrument state lives in
// globals (meter names, reading texts, open flags, switches), so it is reset both before and after
// a test; otherwise one test's dial or reading would show up in the next.
class InstrumentWindowsTest : public LabCanvasTest {
  protected:
    // Number of redrawLab requests so far. The tests read it as the number of analyses, so a knob
    // turn that should touch the circuit must raise it by exactly one.
    int analyses = 0;
    // One entry for each request to show a component in the property panel: the editor's number,
    // then the component's index.
    std::vector<std::pair<int, int>> panelShows;
    LabPort savedPort;

    void SetUp() override {
        LabCanvasTest::SetUp();
        InstallLabInstruments();
        // Saved after InstallLabInstruments, so TearDown restores the port as that call left it.
        savedPort = TheLabPort;
        TheLabPort = LabPort();
        // The callback captures this fixture, so TearDown must take it out of the global port
        // before the fixture is destroyed. It counts first and then runs the real redraw, so that
        // the needles and readings checked later come from a real analysis.
        TheLabPort.redrawLab = [this](int readings) {
            ++analyses;
            RedrawLabWindow(readings);
        };
        TheLabPort.showComponentProperties = [this](Editor mode, int index) {
            panelShows.push_back({EditorNumber(mode), index});
        };
        ResetInstruments();
        LabUndoStack.Clear();
        // Components are numbered from 1, so 0 means that nothing is selected.
        LabSelectedComponent = 0;
    }
    void TearDown() override {
        // The windows go first, while the port still holds this fixture's callbacks.
        // ResetInstruments then runs CloseInstrumentWindows with no window left, which that
        // function has to tolerate.
        platform::DestroyAllWindows();
        ResetInstruments();
        TheLabPort = savedPort;
        LabCanvasTest::TearDown();
    }
    // CloseInstrumentWindows itself clears the meter names, the open flags and the dial states, as
    // the last test here checks. The reading texts, the digit pictures and the two switches are
    // put back by hand.
    static void ResetInstruments() {
        CloseInstrumentWindows();
        DialReadingName1.clear();
        DialReadingName2.clear();
        DialReadingText1.clear();
        DialReadingText2.clear();
        MultimeterReadingText.clear();
        ReleaseResistanceBoxPictures();
        SwitchValues[DisplaySwitch::ZeroMode] = 0;
        SwitchValues[DisplaySwitch::BigMeterNames] = 0;
    }

    // The main window's parts that the instrument windows read: the lab canvas and the property
    // panel's resistance box.
    static platform::Window* FakeMainWindow(const std::string& resistanceText) {
        platform::WindowForm f;
        f.name = "LabWindow";
        f.x = 100;
        f.y = 120;
        f.w = 842;
        f.h = 621;
        f.controls = {{"实物前画板", platform::ControlCanvas, 84, 69, 621, 502},
                      {"电阻值编辑框小", platform::ControlEdit, 0, 0, 80, 20, resistanceText}};
        platform::Window* w = platform::CreateFormWindow(f);
        BindLabDrawing(*w);
        w->Show();
        return w;
    }

    // Gives null once a window has been destroyed, which the closing tests compare against.
    // CanvasOf dereferences the result unchecked, so a test must open the window before asking for
    // its canvas.
    static platform::Window* Win(const std::string& name) { return platform::FindWindow(name); }
    static platform::Control& CanvasOf(const std::string& window, const std::string& canvas) {
        return Win(window)->Get(canvas);
    }
    // Appends a meter and returns a reference to the element inside the scene, so a test sees what
    // a knob does to it. The tests that keep the reference append nothing afterwards. For a meter
    // the voltage field holds the needle's rest angle in degrees, 230.8 being the dial's zero.
    static Component& AddMeter(const std::string& kind, const std::string& name, double range,
                               double rest = 230.8) {
        Component c = Make(kind, 100, 100);
        c.name = name;
        c.voltage = rest;
        // A prefix test: kinds that begin with this character are voltmeters and take the range as
        // a voltage, the others take it as a current.
        if (kind.rfind("压", 0) == 0)
            c.ratedVoltage = range;
        else
            c.ratedCurrent = range;
        LabScene.components.Append(c);
        return LabScene.components.Last();
    }
    static bool Has(const std::vector<std::string>& ops, const std::string& op) {
        return std::find(ops.begin(), ops.end(), op) != ops.end();
    }
    // A text written anywhere: "Text(x,y,<text>)".
    static bool HasText(const std::vector<std::string>& ops, const std::string& text) {
        // The leading comma makes the whole text match: looking for "2" does not find
        // "Text(5,5,0.2)", because the tail is ",2)". The size check in the loop keeps the
        // unsigned subtraction from wrapping on a short entry.
        const std::string tail = "," + text + ")";
        for (const auto& op : ops)
            if (op.rfind("Text(", 0) == 0 && op.size() >= tail.size() &&
                op.compare(op.size() - tail.size(), tail.size(), tail) == 0)
                return true;
        return false;
    }
};

int Half() {
    return static_cast<int>(std::floor(platform::ScreenWidth() / 2.0));
}

// --- dial windows ---

TEST_F(InstrumentWindowsTest, DialWindowsStandSideBySideAndTheSurvivorReturnsToTheMiddle) {
    // One window alone is centred, and a second one moves both. The names and CurrentDialWindow
    // are set before OpenDialWindow because the window finds its meter by name.
    AddMeter("流表单", "流表单1", 1);
    AddMeter("压表单", "压表单1", 3);
    DialMeterName1 = "流表单1";
    CurrentDialWindow = 1;
    OpenDialWindow(1);
    platform::FinishRedraws();
    ASSERT_NE(nullptr, Win("DialWindow1"));
    EXPECT_EQ(1, DialWindow1Open);
    EXPECT_EQ(0, Dial1State);
    // On the 800-wide headless screen Half() is 400, so a lone window starts at 172.
    EXPECT_EQ(Half() - 228, Win("DialWindow1")->OuterBounds().left);
    EXPECT_EQ(0, Win("DialWindow1")->OuterBounds().top);
    EXPECT_EQ("放大表盘—通用电流表", Win("DialWindow1")->Caption());
    EXPECT_EQ(DialFaceHeight, CanvasOf("DialWindow1", "放大表盘画板").Bounds().height);

    DialMeterName2 = "压表单1";
    CurrentDialWindow = 2;
    OpenDialWindow(2);
    // Side by side about the middle, as far as the screen has room for both (the headless
    // screen is 800 wide): no window stands beyond its edges.
    EXPECT_EQ(std::max(0, Half() - 462), Win("DialWindow2")->OuterBounds().left);
    EXPECT_EQ(std::min(Half() + 6, platform::ScreenWidth() - Win("DialWindow1")->OuterBounds().width),
              Win("DialWindow1")->OuterBounds().left);
    EXPECT_EQ(0, Win("DialWindow2")->OuterBounds().top);

    // Closing the left one (the one used last) hands everything to the other.
    Win("DialWindow2")->Close();
    EXPECT_EQ(0, DialWindow2Open);
    EXPECT_EQ("", DialMeterName2);
    EXPECT_EQ("", DialReadingName2);
    EXPECT_EQ(1, CurrentDialWindow);
    EXPECT_EQ(Half() - 228, Win("DialWindow1")->OuterBounds().left);

    Win("DialWindow1")->Close();
    EXPECT_EQ(0, CurrentDialWindow);
    EXPECT_EQ(0, DialWindow1Open);
}

TEST_F(InstrumentWindowsTest, ZeroKnobStepsTheRestWithoutDriftAndStopsAtTheLimit) {
    // Set before the window opens, because the dial's height follows the mode: DialKnobHeight with
    // manual zeroing, DialFaceHeight without it.
    SwitchValues[DisplaySwitch::ZeroMode] = 1;
    // 228.4 lies four knob steps of 0.6° below the zero at 230.8, so the four presses below should
    // land on it: 229.0, 229.6, 230.2, 230.8.
    Component& meter = AddMeter("流表单", "流表单1", 1, 228.4);
    DialMeterName1 = "流表单1";
    OpenDialWindow(1);
    platform::FinishRedraws();
    platform::Control& dial = CanvasOf("DialWindow1", "放大表盘画板");
    EXPECT_EQ(DialKnobHeight, dial.Bounds().height);
    EXPECT_EQ(DialKnobHeight, Win("DialWindow1")->ClientBounds().height);
    const std::string before = DialReadingText1;
    EXPECT_EQ(MeterReadingText(meter), before);

    for (int i = 0; i < 4; ++i) {
        dial.SimulateMouse(platform::Control::SimPress, 240, 280);  // the knob's right half
        // Compared without FinishRedraws, so the press itself has to refresh the reading text and
        // not leave it to the queued redraw.
        EXPECT_EQ(MeterReadingText(meter), DialReadingText1);
    }
    EXPECT_EQ(230.8, meter.voltage);  // exactly, not 228.4 + 4 × 0.6
    EXPECT_EQ(1, ZeroKnobIndex(MeterRestAngle(meter)));
    EXPECT_NE(before, DialReadingText1);

    // Nine more steps reach 230.8 + 5.4 = 236.2, the upper limit. The tenth press must leave the
    // angle unchanged to the last bit, and one press on the left half then gives 235.6.
    for (int i = 0; i < 9; ++i) OnDialCanvasLeftPressed(1, 240, 280);
    EXPECT_NEAR(230.8 + 5.4, meter.voltage, 1e-9);
    const double top = meter.voltage;
    OnDialCanvasLeftPressed(1, 240, 280);
    EXPECT_EQ(top, meter.voltage);
    OnDialCanvasLeftPressed(1, 200, 280);  // the left half turns it back
    EXPECT_NEAR(230.8 + 4.8, meter.voltage, 1e-9);

    // Off the knob nothing turns; no analysis and no snapshot either way.
    OnDialCanvasLeftPressed(1, 100, 100);
    EXPECT_NEAR(230.8 + 4.8, meter.voltage, 1e-9);
    EXPECT_EQ(0, analyses);
    EXPECT_EQ(0, LabUndoStack.Count());
}

TEST_F(InstrumentWindowsTest, WithoutManualZeroingTheDialHasNoKnobAndIgnoresPresses) {
    Component& meter = AddMeter("流表单", "流表单1", 1);
    DialMeterName1 = "流表单1";
    OpenDialWindow(1);
    platform::FinishRedraws();
    platform::Control& dial = CanvasOf("DialWindow1", "放大表盘画板");
    EXPECT_EQ(DialFaceHeight, dial.Bounds().height);
    EXPECT_EQ(DialFaceHeight, Win("DialWindow1")->ClientBounds().height);
    std::vector<std::string> ops;
    // Installed after the opening redraw has been flushed, so an entry in ops can come only from
    // the mouse. Both points lie on the knob when manual zeroing is on: (200,250) on its left
    // half, (240,280) on its right.
    dial.Raster().SetRecorder(&ops);
    dial.SimulateMouse(platform::Control::SimMove, 200, 250);
    dial.SimulateMouse(platform::Control::SimPress, 240, 280);
    platform::FinishRedraws();
    // The canvas keeps a pointer to the local vector, so it is detached before the vector goes out
    // of scope.
    dial.Raster().SetRecorder(nullptr);
    EXPECT_EQ(0, Dial1State);
    EXPECT_EQ(230.8, meter.voltage);
    EXPECT_TRUE(ops.empty());
}

TEST_F(InstrumentWindowsTest, HoveringTheKnobHighlightsItsHalf) {
    SwitchValues[DisplaySwitch::ZeroMode] = 1;
    AddMeter("流表单", "流表单1", 1);
    DialMeterName1 = "流表单1";
    OpenDialWindow(1);
    platform::FinishRedraws();
    platform::Control& dial = CanvasOf("DialWindow1", "放大表盘画板");
    std::vector<std::string> ops;
    dial.Raster().SetRecorder(&ops);
    struct Step {
        int what, x, y, state;
        bool redrawn;
    };
    // The steps depend on their order, since a redraw is expected only when the state differs from
    // the one before. State 0 is off the knob, 1 its left half and 2 its right half; moving from
    // (200,250) to (205,260) stays in state 1 and must draw nothing. Leaving the canvas counts as
    // leaving the knob.
    const Step steps[] = {
        {platform::Control::SimMove, 200, 250, 1, true},   // left half
        {platform::Control::SimMove, 205, 260, 1, false},  // still left: no redraw
        {platform::Control::SimMove, 230, 250, 2, true},   // right half
        {platform::Control::SimMove, 100, 100, 0, true},   // off the knob
        {platform::Control::SimMove, 222, 300, 2, true},  {platform::Control::SimLeave, 0, 0, 0, true},
    };
    for (const Step& s : steps) {
        ops.clear();
        dial.SimulateMouse(s.what, s.x, s.y);
        // A hover only queues the redraw, so the queue is flushed before ops is examined.
        platform::FinishRedraws();
        EXPECT_EQ(s.state, Dial1State) << s.x << "," << s.y;
        EXPECT_EQ(s.redrawn, !ops.empty()) << s.x << "," << s.y;
        if (s.redrawn) {
            // The highlight is drawn at the same corner for both halves, so this entry shows only
            // that one is lit; which one is told by Dial1State above.
            EXPECT_EQ(s.state != 0, Has(ops, "DrawPicture(178,233,1)")) << s.x << "," << s.y;
        }
    }
    dial.Raster().SetRecorder(nullptr);
}

TEST_F(InstrumentWindowsTest, DialShowsScaleTextsOnlyOnFacesWithoutNumbers) {
    Component& meter = AddMeter("流表单", "流表单1", 1);
    meter.label = "A1";
    SwitchValues[DisplaySwitch::BigMeterNames] = 1;
    DialMeterName1 = "流表单1";
    OpenDialWindow(1);
    platform::FinishRedraws();
    platform::Canvas& raster = CanvasOf("DialWindow1", "放大表盘画板").Raster();
    std::vector<std::string> ops;
    raster.SetRecorder(&ops);
    RedrawDialWindow(1);
    platform::FinishRedraws();
    // A range of 1 A is split into five equal steps of 0.2, with the unit written separately.
    for (const char* t : {"0", "0.2", "0.4", "0.6", "0.8", "1", "A"}) EXPECT_TRUE(HasText(ops, t)) << t;
    EXPECT_TRUE(Has(ops, "Text(16,168,A1)"));
    EXPECT_EQ("放大表盘—A1", Win("DialWindow1")->Caption());

    // Converted to the dual-range ammeter: its face prints the numbers itself.
    meter.kind = "流表双";
    ops.clear();
    // Changing the component directly triggers no drawing, so the redraw is asked for by hand. It
    // looks the meter up again by DialMeterName1 and so picks up the new kind.
    RedrawDialWindow(1);
    platform::FinishRedraws();
    EXPECT_FALSE(HasText(ops, "0.2"));
    EXPECT_FALSE(HasText(ops, "A"));

    // A name that matches no meter shows an empty dial.
    DialMeterName1 = "流表单9";
    ops.clear();
    RedrawDialWindow(1);
    platform::FinishRedraws();
    raster.SetRecorder(nullptr);
    EXPECT_EQ("放大表盘", Win("DialWindow1")->Caption());
    // The recorder writes colours in decimal, hence the conversion: 0x00E0E0E0 appears as
    // 14737632.
    EXPECT_TRUE(Has(ops, "Clear(" + std::to_string(0x00E0E0E0) + ")"));
}

// --- resistance box ---

TEST_F(InstrumentWindowsTest, ResistanceBoxDigitsAreTenthsRoundedAndHeld) {
    struct Case {
        double r;
        std::vector<int> digits;
    };
    // The value is turned into whole tenths and split into five digits, from ×1000 down to ×0.1.
    // So 2350 becomes 23500, and 0.25 is 2.5 tenths, rounded up to 3. Values above 9999.9 are held
    // there and negative ones at 0; NaN and infinity show zeros, so infinity does not count as a
    // large value.
    const Case cases[] = {
        {2350, {2, 3, 5, 0, 0}},     {0.25, {0, 0, 0, 0, 3}}, {9999.9, {9, 9, 9, 9, 9}},
        {123456, {9, 9, 9, 9, 9}},   {-4, {0, 0, 0, 0, 0}},   {NAN, {0, 0, 0, 0, 0}},
        {INFINITY, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        int d[5];
        ResistanceBoxDigits(c.r, d);
        EXPECT_EQ(c.digits, std::vector<int>(d, d + 5)) << c.r;
    }
}

TEST_F(InstrumentWindowsTest, ResistanceBoxKnobsTurnWithoutCarryAnalyseAndPushNoSnapshot) {
    platform::Window* main = FakeMainWindow("2350");
    (void)main;
    Component box = Make("电阻箱", 50, 50);
    box.resistance = 2350;
    LabScene.components.Append(box);
    // The box is made the selected component so that a turn also has to refresh the property
    // panel, which panelShows counts at the end.
    LabSelectedComponent = 1;
    LabUndoStack.Push(TakeLabUndoSnapshot());
    // A copy of the top snapshot from before the turns. Comparing it again at the end catches a
    // replaced snapshot as well as an added one, which the count alone would miss.
    const UndoSnapshot snapshot = LabUndoStack.Peek();
    ResistanceBoxName = box.name;
    OpenResistanceBoxWindow();
    ASSERT_NE(nullptr, Win(ResistanceBoxWindowName));
    EXPECT_EQ(1, ResistanceBoxWindowOpen);
    for (const platform::Picture& p : ResistanceBoxDigitPictures) EXPECT_FALSE(p.IsEmpty());

    platform::Control& control = CanvasOf(ResistanceBoxWindowName, "电阻箱画板");
    std::vector<std::string> ops;
    control.Raster().SetRecorder(&ops);
    DrawResistanceBox(2350);
    EXPECT_TRUE(Has(ops, "Text(20,134,当前电阻值：2350.0Ω)"));
    // The five knobs stand 78 apart: x = 20, 98, 176, 254 and 332.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Has(ops, "DrawPicture(" + std::to_string(20 + 78 * i) + ",50,1)")) << i;

    struct Press {
        int x, y;
        double after;
    };
    // Each press starts from the value the last one left, so the order matters. From 2350, digit 2
    // goes to 1 (1350), then digit 3 to 4 (1450). At x 350 the knob that starts at 332 is hit and
    // its 0 wraps to 9 (1450.9); the next press wraps it back to 0 and leaves the ×1 digit alone.
    const Press presses[] = {
        {30, 80, 1350},     // ×1000, left half
        {160, 121, 1450},   // ×100, right half, bottom edge
        {350, 60, 1450.9},  // ×0.1, left half: 0 turns back to 9
        {380, 60, 1450.0},  // ×0.1, right half: 9 turns to 0 without a carry
        {95, 80, 1450.0},   // between two knobs: nothing
        {30, 125, 1450.0},  // under the knobs: nothing
    };
    int expectedAnalyses = 0;
    for (const Press& p : presses) {
        ops.clear();
        control.SimulateMouse(platform::Control::SimPress, p.x, p.y);
        EXPECT_NEAR(p.after, LabScene.components[1].resistance, 1e-9) << p.x << "," << p.y;
        // The two misses, beside and under the knobs. For them ops must not hold the status line
        // even though the value it would show is right, which proves that nothing was redrawn.
        const bool turned = !(p.x == 95 || p.y == 125);
        if (turned) ++expectedAnalyses;
        EXPECT_EQ(expectedAnalyses, analyses) << p.x << "," << p.y;
        // The text takes about 39 bytes in UTF-8, where a Chinese character needs three, so 64 is
        // enough for the values used here.
        char status[64];
        std::snprintf(status, sizeof status, "Text(20,134,当前电阻值：%.1fΩ)", p.after);
        EXPECT_EQ(turned, Has(ops, status)) << status;
    }
    // The selected box is shown again in the panel after each turn.
    EXPECT_EQ(4u, panelShows.size());
    control.Raster().SetRecorder(nullptr);

    // No snapshot of its own: the undo history still ends at the state before the turns.
    EXPECT_EQ(1, LabUndoStack.Count());
    EXPECT_EQ(snapshot, LabUndoStack.Peek());
}

TEST_F(InstrumentWindowsTest, ResistanceBoxPressWithoutItsBoxChangesNothing) {
    FakeMainWindow("100");
    Component box = Make("电阻箱", 50, 50);
    box.resistance = 100;
    LabScene.components.Append(box);
    // No component has this name, so the press finds nothing to turn. With the right name the same
    // point would turn the ×1000 digit from 0 back to 9 and make the value 9100.
    ResistanceBoxName = "电阻箱7";
    OpenResistanceBoxWindow();
    OnResistanceBoxCanvasLeftPressed(30, 80);
    EXPECT_EQ(100, LabScene.components[1].resistance);
    EXPECT_EQ(0, analyses);
}

TEST_F(InstrumentWindowsTest, ResistanceBoxWindowOwnsItsPicturesAndSitsInTheCanvasCorner) {
    platform::Window* main = FakeMainWindow("47.5");
    ResistanceBoxName = "电阻箱1";
    OpenResistanceBoxWindow();
    platform::Window* w = Win(ResistanceBoxWindowName);
    ASSERT_NE(nullptr, w);
    PlaceResistanceBoxWindow();
    // Both rectangles are taken in screen coordinates, and right and bottom edges are compared, so
    // the check holds whatever size the box window has.
    const platform::Rect lab = main->Get("实物前画板").ScreenBounds();
    const platform::Rect outer = w->OuterBounds();
    EXPECT_EQ(lab.left + lab.width, outer.left + outer.width);
    EXPECT_EQ(lab.top + lab.height, outer.top + outer.height);

    // Closed by its own close button, then the lab is cleared: released once, names reset.
    w->Close();
    EXPECT_EQ(0, ResistanceBoxWindowOpen);
    EXPECT_EQ("", ResistanceBoxName);
    for (const platform::Picture& p : ResistanceBoxDigitPictures) EXPECT_TRUE(p.IsEmpty());
    // Runs after the window's own close has already released the pictures, so a second release
    // must do no harm.
    CloseInstrumentWindows();
    EXPECT_EQ(nullptr, Win(ResistanceBoxWindowName));
    DrawResistanceBox(5);  // a closed window draws nothing
}

// --- multimeter ---

TEST_F(InstrumentWindowsTest, SelectorPressesTurnToTheDirectionPressed) {
    struct Case {
        int x, y, position;
    };
    // The selector's centre is (190,372) and its 20 positions lie 18° apart, clockwise from
    // position 1 at the top. Straight right is 90°, so 90 / 18 + 1 = 6; (119,301) is 315°, or 17.5
    // steps, rounded up to position 19. The last four give 0: the centre, a point 10 away from it,
    // and two points 122 and about 166 away, beyond the dial.
    const Case cases[] = {
        {190, 300, 1}, {290, 372, 6}, {190, 472, 11}, {90, 372, 16}, {119, 301, 19},
        {190, 372, 0}, {198, 378, 0}, {190, 250, 0},  {340, 300, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.position, SelectorPositionAt(c.x, c.y)) << c.x << "," << c.y;

    const std::pair<int, const char*> names[] = {
        {1, "关闭"}, {6, "欧姆档×10K"}, {11, "直流电压档5V"}, {19, "直流电流档250mA"}};
    for (const auto& [p, name] : names) EXPECT_EQ(name, MultimeterRangeName(p));
}

TEST_F(InstrumentWindowsTest, TurningTheSelectorAnalysesOnceAndShowsTheReading) {
    FakeMainWindow("");
    LabBench bench;
    bench.Source("电源1", 6, 0);
    bench.Multimeter(1);
    bench.Wire("多用表1∧", "电源1∧");
    bench.Wire("多用表1∨", "电源1∨");
    OpenMultimeterWindow();
    ASSERT_NE(nullptr, Win(MultimeterWindowName));
    EXPECT_EQ(1, MultimeterWindowOpen);
    platform::Control& control = CanvasOf(MultimeterWindowName, "多用表画板");
    std::vector<std::string> ops;
    control.Raster().SetRecorder(&ops);

    // Position 12 (10 V) lies at 198° from the top.
    control.SimulateMouse(platform::Control::SimPress, 159, 467);
    platform::FinishRedraws();
    const Component& mm = LabBench::C("多用表1");
    EXPECT_EQ(12, mm.setting);
    EXPECT_EQ(1, analyses);
    // The scale sweeps 78.4° from the zero at 230.8°. 6 V on the 10 V range is 0.6 of that, so the
    // needle stands at 277.84°.
    EXPECT_NEAR(230.8 + 78.4 * 0.6, MeterNeedleAngle(mm), 1e-9);
    EXPECT_EQ("6.0V", MultimeterReadingText);
    EXPECT_TRUE(Has(ops, "Text(10,246,档位：直流电压档10V)"));
    EXPECT_TRUE(HasText(ops, "示数：6.0V"));
    // The needle is 200 long, turns about (190,228), and its offsets are truncated toward zero:
    // 27.28 becomes 27 and −198.13 becomes −198, so the line ends at (217,30).
    const double a = (230.8 + 78.4 * 0.6) * 0.01745329251944;
    EXPECT_TRUE(Has(ops, "Line(190,228," + std::to_string(190 + static_cast<int>(200 * std::cos(a))) + "," +
                             std::to_string(228 + static_cast<int>(200 * std::sin(a))) + ")"));

    // The position already set, and the centre, run nothing.
    control.SimulateMouse(platform::Control::SimPress, 159, 467);
    control.SimulateMouse(platform::Control::SimPress, 190, 372);
    EXPECT_EQ(1, analyses);
    control.Raster().SetRecorder(nullptr);
    EXPECT_EQ(0, LabUndoStack.Count());

    // Closed, the circuit changed, opened again: the reading is the present one, not the last
    // one the window showed.
    Win(MultimeterWindowName)->Close();
    // Removes the second wire, which opens the circuit. AnalyseCircuit does not touch the reading
    // text while the window is closed, so the old 6.0V is still there until the window is opened
    // again.
    LabScene.wires.RemoveAt(2);
    AnalyseCircuit();
    EXPECT_EQ("6.0V", MultimeterReadingText);
    OpenMultimeterWindow();
    EXPECT_EQ(MeterReadingText(LabBench::C("多用表1")), MultimeterReadingText);
    EXPECT_NE("6.0V", MultimeterReadingText);
}

TEST_F(InstrumentWindowsTest, OhmKnobTurnsWithinItsStops) {
    FakeMainWindow("");
    // The last argument is the direction field, which for a multimeter holds the ohm-zero knob's
    // position; 10 is its upper stop.
    Component mm = Make("多用表", 300, 100, 3, 10);
    LabScene.components.Append(mm);
    OpenMultimeterWindow();
    struct Press {
        int x, knob, analyses;
    };
    // The presses build on one another. Analyses are counted as a running total, so the press
    // against the stop and the one beside the knob must leave it unchanged.
    const Press presses[] = {
        {350, 10, 0},  // right half at the stop
        {330, 9, 1},   // left half
        {340, 10, 2},  // x 340 belongs to the right half
        {315, 10, 2},  // left of the knob
    };
    for (const Press& p : presses) {
        OnMultimeterCanvasLeftPressed(p.x, 290);
        EXPECT_EQ(p.knob, LabScene.components[1].direction) << p.x;
        EXPECT_EQ(p.analyses, analyses) << p.x;
    }
    EXPECT_EQ(0, LabUndoStack.Count());
}

TEST_F(InstrumentWindowsTest, MultimeterHintIsWrappedInsideTheWindow) {
    LabBench bench;
    bench.Multimeter(11);
    OpenMultimeterWindow();
    platform::Canvas& canvas = CanvasOf(MultimeterWindowName, "多用表画板").Raster();
    std::vector<std::string> ops;
    canvas.SetRecorder(&ops);
    DrawMultimeterWindow();
    canvas.SetRecorder(nullptr);
    // The hint's lines: the Chinese texts written below the selector.
    struct Line {
        int x, y;
        std::string text;
    };
    std::vector<Line> lines;
    for (const std::string& op : ops) {
        if (op.rfind("Text(", 0) != 0) continue;
        // An entry reads "Text(x,y,text)", so x starts at character 5 and only the first two
        // commas are separators. The text runs from there to the closing bracket and may contain
        // commas itself.
        const size_t c1 = op.find(','), c2 = op.find(',', c1 + 1);
        Line l{std::stoi(op.substr(5, c1 - 5)), std::stoi(op.substr(c1 + 1, c2 - c1 - 1)),
               op.substr(c2 + 1, op.size() - c2 - 2)};
        // Keeps the hint apart from the range line higher up, at y 246, and from plain ASCII
        // texts.
        if (l.y > 400 && !text::IsAscii(l.text)) lines.push_back(l);
    }
    std::string all;
    for (const Line& l : lines) all += l.text;
    // Joining the lines must give the full sentence, so wrapping may neither drop nor add a
    // character.
    EXPECT_EQ("单击选择开关某一方向的档位，开关即转到该档；单击欧姆调零旋钮左、右半边可左、右旋转。", all);
    // Widths depend on the font set on the canvas, so the hint's font is selected before
    // measuring.
    canvas.SetFont(platform::FontOf(LabelFont.face, 9));
    const int charHeight = canvas.TextWidth("单");  // a Chinese character is square
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].text);
        EXPECT_GE(lines[i].x, 0);
        EXPECT_LE(lines[i].x + canvas.TextWidth(lines[i].text), canvas.Width());
        EXPECT_LE(lines[i].y + canvas.TextHeight(lines[i].text), canvas.Height());
        if (i > 0) {
            EXPECT_GE(lines[i].y - lines[i - 1].y, charHeight);
        }
    }
}

TEST_F(InstrumentWindowsTest, MultimeterWindowWithoutAMultimeterIsGreyAndInert) {
    OpenMultimeterWindow();
    platform::Control& control = CanvasOf(MultimeterWindowName, "多用表画板");
    EXPECT_EQ(0x00F0F0F0, control.Raster().GetPixel(200, 300));
    // With a multimeter in the scene this point would select position 1; without one it must not
    // ask for an analysis.
    OnMultimeterCanvasLeftPressed(190, 300);
    EXPECT_EQ(0, analyses);
    Win(MultimeterWindowName)->Close();
    EXPECT_EQ(0, MultimeterWindowOpen);
}

TEST_F(InstrumentWindowsTest, ClearingTheLabDestroysEveryInstrumentWindow) {
    FakeMainWindow("10");
    AddMeter("流表单", "流表单1", 1);
    AddMeter("压表单", "压表单1", 3);
    DialMeterName1 = "流表单1";
    DialMeterName2 = "压表单1";
    CurrentDialWindow = 2;
    OpenDialWindow(1);
    OpenDialWindow(2);
    ResistanceBoxName = "电阻箱1";
    OpenResistanceBoxWindow();
    OpenMultimeterWindow();
    // The windows are left open on purpose, so this one call has to destroy them and also clear
    // the names, flags and hover states checked below.
    CloseInstrumentWindows();
    for (const char* name : {"DialWindow1", "DialWindow2", "ResistanceBoxWindow", "MultimeterWindow"})
        EXPECT_EQ(nullptr, Win(name)) << name;
    EXPECT_EQ("", DialMeterName1);
    EXPECT_EQ("", DialMeterName2);
    EXPECT_EQ("", ResistanceBoxName);
    EXPECT_EQ(0, DialWindow1Open + DialWindow2Open + ResistanceBoxWindowOpen + MultimeterWindowOpen);
    EXPECT_EQ(0, CurrentDialWindow);
    EXPECT_EQ(0, Dial1State + Dial2State);
}

}  // namespace
