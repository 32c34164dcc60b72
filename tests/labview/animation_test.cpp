// The animation tick: bring-to-front of a command-line start, flasks and clock, motors, the
// bell's loop, and a redraw only when something moved.
#include "labview/animation.h"

#include "analysis/lab_analysis.h"
#include "analysis/lab_fixture_test.h"
#include "lab_fixture.h"
#include "model/display_switches.h"
#include "model/lab_state.h"

namespace {

// Gives each test zeroed tick counters and bell flags, and a port that notes the names of windows
// to be raised in place of raising them.
class AnimationTest : public LabCanvasTest {
  protected:
    std::vector<std::string> raised;
    LabBench bench;

    void SetUp() override {
        LabCanvasTest::SetUp();
        InstallLabInstruments();
        // The callback holds this fixture's address, so TearDown must put back an empty port
        // before the fixture goes away.
        AnimationPort.bringWindowToFront = [this](const std::string& name) { raised.push_back(name); };
        ResetAnimation();
    }
    void TearDown() override {
        // Resetting the flags does not silence a loop that is playing, so the loop is stopped
        // explicitly first.
        StopBellLoop();
        ResetAnimation();
        AnimationPort = AnimationPortRecord();
        LabCanvasTest::TearDown();
    }
    static void ResetAnimation() {
        AnalysisBusy = 0;
        LabBellRinging = 0;
        BellPlaying = 0;
        MotorTickCount = 0;
        PoweredTimeMs = 0;
    }

    // Appends a motor with its results filled in by hand, so motor tests need no circuit and no
    // analysis run.
    static Component& Motor(int speed, int direction, int frame) {
        Component c = Make("电动机", 10, 10);
        c.results.MotorSpeed = speed;
        c.results.MotorDirection = direction;
        c.results.MotorFrame = frame;
        LabScene.components.Append(c);
        return LabScene.components.Last();
    }

    // A 6 V source driving a 5 Ω flask: 7.2 W while powered.
    Component& PoweredFlask() {
        // The source becomes component 1 and the flask component 2, an order that other tests rely
        // on. The power follows from 6 V squared over 5 Ω.
        bench.Source("电源1", 6, 0);
        Component& f = bench.Add("电热烧瓶", "电热烧瓶1");
        f.resistance = 5;
        f.extra = 20;
        bench.Wires({"电源1∧", "电热烧瓶1∧", "电热烧瓶1∨", "电源1∨"});
        bench.Run();
        return LabBench::C("电热烧瓶1");
    }

    // A Clear call in the canvas log is taken as the sign of a redraw; call Record() before the
    // tick, so that an earlier redraw is not found.
    bool Redrawn() const { return Find("Clear(") >= 0; }
};

TEST_F(AnimationTest, FlaskAndClockAdvanceByTheHeatingModelAndAreDrawn) {
    Component& flask = PoweredFlask();
    ASSERT_EQ(1, LabPowered);
    const double power = flask.results.Power;
    ASSERT_NEAR(7.2, power, 1e-9);
    SwitchValues[DisplaySwitch::Clock] = 1;
    double expected = flask.extra;
    Record();
    for (int i = 0; i < 15; ++i) {
        OnAnimationTick();
        // Stepped tick by tick like the code under test, with the same cap at ThermometerTop, so
        // that rounding agrees and the exact comparison below can hold.
        expected = std::min(ThermometerTop,
                            expected + power * (AnimationIntervalMs / 1000.0) / KeroseneHeatCapacity);
    }
    EXPECT_EQ(expected, flask.extra);
    // Fifteen ticks of 100 ms make 1500 ms, which the clock shows as 00:01.5.
    EXPECT_EQ(1500, PoweredTimeMs);
    EXPECT_GE(Find("Text(" + std::to_string(canvas.Width() - 124) + ",24,00:01.5)"), 0);

    // Frozen: nothing advances and nothing is redrawn.
    ClockFrozen = 1;
    Record();
    OnAnimationTick();
    EXPECT_EQ(expected, flask.extra);
    EXPECT_EQ(1500, PoweredTimeMs);
    EXPECT_FALSE(Redrawn());
}

// Everything a tick could advance is made ready at once: a heated flask, a fast motor, a ringing
// bell and a window waiting to come forward. None of it may move while AnalysisBusy is set.
TEST_F(AnimationTest, NothingAdvancesWhileTheAnalysisRuns) {
    PoweredFlask();
    Motor(3, 1, 17);
    const Component& flask = LabScene.components[2];
    // Guards the fixed index 2 above, so a change in the bench's order fails here and not in a
    // misleading temperature check.
    ASSERT_EQ("电热烧瓶", flask.kind);
    LabBellRinging = 1;
    BringToFrontAtSecondTick("BoardWindow");
    AnalysisBusy = 1;
    Record();
    for (int i = 0; i < 5; ++i) OnAnimationTick();
    EXPECT_EQ(20.0, flask.extra);
    EXPECT_EQ(0, PoweredTimeMs);
    EXPECT_EQ(17, LabScene.components.Last().results.MotorFrame);
    EXPECT_EQ(0, MotorTickCount);
    EXPECT_EQ(0, BellPlaying);
    EXPECT_FALSE(BellLoopPlaying());
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(Redrawn());
    // The ticks while it ran counted nothing: the window comes forward at the second tick after.
    AnalysisBusy = 0;
    OnAnimationTick();
    EXPECT_TRUE(raised.empty());
    OnAnimationTick();
    EXPECT_EQ(raised, std::vector<std::string>{"BoardWindow"});
}

// Motor pictures run through frames 16 to 19 and wrap round in both directions. Speed 3 steps on
// each tick, speed 2 on every second and speed 1 on every fourth.
TEST_F(AnimationTest, MotorsStepByTheirSpeedAndDirection) {
    struct Case {
        int speed, direction, frame, ticks;
        std::vector<int> frames;  // the frame after each tick
    };
    const Case cases[] = {
        {3, 1, 19, 2, {16, 17}},                          // fast: a frame a tick, round from 19
        {3, -1, 16, 2, {19, 18}},                         // anticlockwise
        {1, 1, 16, 8, {16, 16, 16, 17, 17, 17, 17, 18}},  // slow: every fourth tick
        {2, 1, 0, 4, {0, 17, 17, 18}},                    // medium; frame 0 counts as 16
        {0, 1, 18, 3, {18, 18, 18}},                      // standing
        {2, 0, 18, 3, {18, 18, 18}},                      // no direction
    };
    for (const Case& c : cases) {
        LabScene.components.Clear();
        // Slow and medium motors take their step from this shared count, so a count left by the
        // case before would shift the ticks on which they move.
        MotorTickCount = 0;
        Motor(c.speed, c.direction, c.frame);
        for (int t = 0; t < c.ticks; ++t) {
            Record();
            OnAnimationTick();
            const int frame = LabScene.components[1].results.MotorFrame;
            EXPECT_EQ(c.frames[size_t(t)], frame)
                << "speed " << c.speed << " dir " << c.direction << " tick " << t;
            // The frame before the first tick is the one the case started with. Comparing with it
            // ties each redraw to a real change, so a medium motor at frame 0 causes none on its
            // first tick.
            const int before = t == 0 ? c.frame : c.frames[size_t(t) - 1];
            EXPECT_EQ(frame != before, Redrawn()) << "tick " << t;
        }
    }
    // The count belongs to the last case, whose motor has no direction: three ticks were counted
    // although no frame changed.
    EXPECT_EQ(3, MotorTickCount);
}

TEST_F(AnimationTest, NothingMovingIsNotRedrawn) {
    LabScene.components.Append(Make("电阻", 10, 10));
    Record();
    OnAnimationTick();
    EXPECT_FALSE(Redrawn());
    // The tick is counted even with no motor in the lab.
    EXPECT_EQ(1, MotorTickCount);
}

// The cases run without a reset in between, so each also needs the requests of the one before to
// be fully used up.
TEST_F(AnimationTest, CommandLineWindowsComeForwardOnTheSecondTick) {
    struct Case {
        int board, house;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {1, 0, {"BoardWindow"}},
        {0, 1, {"HouseWindow"}},
        {1, 1, {"BoardWindow", "HouseWindow"}},
    };
    for (const Case& c : cases) {
        raised.clear();
        if (c.board) BringToFrontAtSecondTick("BoardWindow");
        if (c.house) BringToFrontAtSecondTick("HouseWindow");
        // Repeats a request already pending; a second entry for the same window would show up as
        // an extra name in raised.
        BringToFrontAtSecondTick(c.house ? "HouseWindow" : "BoardWindow");  // asked twice: once
        OnAnimationTick();
        EXPECT_TRUE(raised.empty());
        OnAnimationTick();
        EXPECT_EQ(c.raised, raised);
        // Forward once: the next ticks leave it.
        OnAnimationTick();
        EXPECT_EQ(c.raised, raised);
    }
}

TEST_F(AnimationTest, TheBellLoopsWhileABellRingsAndTheClearingStopsIt) {
    LabBellRinging = 1;
    OnAnimationTick();
    EXPECT_EQ(1, BellPlaying);
    EXPECT_TRUE(BellLoopPlaying());
    // A further tick with the bell still ringing must leave the loop running.
    OnAnimationTick();
    EXPECT_TRUE(BellLoopPlaying());

    // The bell stops ringing: the next tick stops the loop.
    LabBellRinging = 0;
    OnAnimationTick();
    EXPECT_EQ(0, BellPlaying);
    EXPECT_FALSE(BellLoopPlaying());

    // Ringing again, then the lab is cleared.
    LabBellRinging = 1;
    OnAnimationTick();
    ASSERT_TRUE(BellLoopPlaying());
    // Unlike the tick above, this also clears LabBellRinging. Were that flag left at 1, the next
    // tick would start the loop again.
    StopBellSound();
    EXPECT_FALSE(BellLoopPlaying());
    EXPECT_EQ(0, BellPlaying);
    EXPECT_EQ(0, LabBellRinging);
    OnAnimationTick();
    EXPECT_FALSE(BellLoopPlaying());
}

}  // namespace
