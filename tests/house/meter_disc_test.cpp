// The meters' timer: the disc's step, the turns, the counter digit every 251st turn, and one
// redraw at most, only when some meter's picture changes and never during a gesture it would
// disturb.
#include <functional>
#include <string>
#include <vector>

#include "house_canvas_fixture.h"
#include "house/house_window.h"
#include "junctions/grid_editor.h"
#include "model/house_states.h"
#include "support/device_pixels.h"

namespace {

class MeterDiscTest : public HouseCanvasTest {
  protected:
    int redraws = 0;
    void SetUp() override {
        HouseCanvasTest::SetUp();
        HouseView().annotationBoxShown = [this] {
            ++redraws;  // asked once at the end of every redraw
            return false;
        };
    }
    int Meter(int glyph, double load, double position = 0) {
        const int i = AddItem("电能表", glyph);
        HouseScene.components[i].MeterLoad() = load;
        HouseScene.components[i].DiscPosition() = position;
        return i;
    }
    // Runs `ticks` ticks; answers the 1-based numbers of those that redrew.
    std::vector<int> Ticks(int ticks) {
        std::vector<int> drew;
        for (int t = 1; t <= ticks; ++t) {
            const int before = redraws;
            OnMeterDiscTick();
            if (redraws != before) drew.push_back(t);
        }
        return drew;
    }
};

// A tick that turns the meters draws only their displays (the disc's bar, the pulse lamp, the
// counter digit), with a lamp, a wire and the grid under them, at every ratio with the device pixels
// of a whole redraw; a change of a meter beside what the timer turns draws the whole household.
TEST_F(MeterDiscTest, ATickDrawsOnlyTheMetersDisplaysWithTheWholeRedrawsPixels) {
    auto whole = [] {
        static_cast<GridEditorContext&>(HouseEditor()).lastDrawing.Forget();
        DrawGridScene(HouseEditor());
    };
    int64_t drawnInPart = 0;
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        Reset();
        HouseView().annotationBoxShown = [this] {
            ++redraws;
            return false;
        };
        back.SetPixelRatio(ratio);
        front.SetPixelRatio(ratio);
        const int disc = Meter(kHouseMeterDisc, 7, 150), electronic = Meter(kHouseMeterElectronic, 9, 20);
        HouseScene.components[disc].x = 1, HouseScene.components[disc].y = 1;
        HouseScene.components[electronic].x = 7, HouseScene.components[electronic].y = 2;
        HouseScene.components[disc].TurnCount() = 250;  // its next turn steps the counter
        AddItem("电灯", 23, 3, 3);
        AddWire({{0, 4}, {14, 4}});
        whole();
        int drew = 0;
        for (int tick = 1; tick <= 30; ++tick) {
            const int64_t partBefore = GridPartialRedraws;
            const int redrawsBefore = redraws;
            if (tick == 20) {
                HouseScene.components[electronic].label = "表";  // not the timer's: drawn whole
                RedrawHouseWindow();
                EXPECT_EQ(partBefore, GridPartialRedraws);
            } else {
                OnMeterDiscTick();
                EXPECT_EQ(redraws - redrawsBefore, GridPartialRedraws - partBefore) << "tick " << tick;
                drew += redraws - redrawsBefore;
            }
            if (tick % 5 == 0) {
                const DevicePixels stepped = DevicePixelsOf(back);
                whole();
                ASSERT_EQ(0, DifferingPixels(stepped, DevicePixelsOf(back))) << "tick " << tick;
            }
        }
        EXPECT_GT(HouseScene.components[disc].CounterDigit(), 0);
        EXPECT_GT(drew, 10);
        drawnInPart += drew;
    }
    EXPECT_GT(drawnInPart, 30);
    back.SetPixelRatio(1);
    front.SetPixelRatio(1);
}

TEST_F(MeterDiscTest, LoadOnePinsTheDiscAndCountsATurnEachTick) {
    const int m = Meter(3, 1);
    EXPECT_EQ(Ticks(1).size(), 1u);                                  // from 0 to 200, over the window
    EXPECT_DOUBLE_EQ(HouseScene.components[m].DiscPosition(), 200);  // 200 - 200 is not above the tolerance
    EXPECT_DOUBLE_EQ(HouseScene.components[m].TurnCount(), 0);
    EXPECT_TRUE(Ticks(5).empty());
    EXPECT_DOUBLE_EQ(HouseScene.components[m].DiscPosition(), 200);
    EXPECT_DOUBLE_EQ(HouseScene.components[m].TurnCount(), 5);
}

TEST_F(MeterDiscTest, RedrawsOnlyWhileThePictureChanges) {
    // The mechanical face: the bar shows for 26..95; two units a tick.
    Meter(3, 100);
    std::vector<int> expected;
    for (int t = 13; t <= 48; ++t) expected.push_back(t);  // 24 -> 26 up to 94 -> 96
    EXPECT_EQ(Ticks(101), expected);                       // and nothing over the wrap at 200
    EXPECT_DOUBLE_EQ(HouseScene.components[1].DiscPosition(), 2);
    EXPECT_DOUBLE_EQ(HouseScene.components[1].TurnCount(), 1);
    // The next turn redraws the same ticks again.
    EXPECT_EQ(Ticks(100).size(), expected.size());

    // The electronic face: the lamp lights at 26 and goes out at 91; one unit a tick.
    HouseScene.components.Clear();
    Meter(37, 200);
    EXPECT_EQ(Ticks(150), (std::vector<int>{26, 91}));
}

TEST_F(MeterDiscTest, TheDigitStepsEvery251TurnsAndWrapsAfterFive) {
    const int m = Meter(37, 1, 200);  // a turn every tick, the lamp never changing
    EXPECT_TRUE(Ticks(250).empty());
    EXPECT_DOUBLE_EQ(HouseScene.components[m].TurnCount(), 250);
    EXPECT_DOUBLE_EQ(HouseScene.components[m].CounterDigit(), 0);
    EXPECT_EQ(Ticks(1), std::vector<int>{1});  // the 251st turn
    EXPECT_DOUBLE_EQ(HouseScene.components[m].TurnCount(), 0);
    EXPECT_DOUBLE_EQ(HouseScene.components[m].CounterDigit(), 1);

    HouseScene.components[m].CounterDigit() = 5;
    HouseScene.components[m].TurnCount() = 250;
    Ticks(1);
    EXPECT_DOUBLE_EQ(HouseScene.components[m].CounterDigit(), 0);
}

TEST_F(MeterDiscTest, StillDuringTheAnalysisAndTheGesturesItWouldDisturb) {
    struct Case {
        const char* what;
        std::function<void()> set;
        bool turns;
    } cases[] = {
        {"analysis", [] { HouseAnalysisBusy = 1; }, false},
        {"wire", [] { GridGestureOf(HouseEditor()).wiringInProgress = 1; }, false},
        {"stroke", [] { GridGestureOf(HouseEditor()).strokeInProgress = 1; }, false},
        {"item drag", [] { GridGestureOf(HouseEditor()).componentMoved = 1; }, false},
        {"annotation drag", [] { GridGestureOf(HouseEditor()).annotationMoved = 1; }, false},
        {"arrow drag", [] { GridGestureOf(HouseEditor()).arrowMoved = 1; }, false},
        {"drawing drag", [] { GridGestureOf(HouseEditor()).drawingMoved = 1; }, false},
        {"new arrow", [] { GridGestureOf(HouseEditor()).arrowInProgress = 1; }, true},
        {"scene drag", [] { GridGestureOf(HouseEditor()).panning = 1; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HouseScene.components.Clear();
        ResetHouseEditorState();
        HouseAnalysisBusy = 0;
        const int m = Meter(3, 100, 30);
        c.set();
        redraws = 0;
        OnMeterDiscTick();
        EXPECT_DOUBLE_EQ(HouseScene.components[m].DiscPosition(), c.turns ? 32 : 30);
        EXPECT_EQ(redraws, c.turns ? 1 : 0);
    }
    HouseAnalysisBusy = 0;
}

TEST_F(MeterDiscTest, ManyMetersOneRedrawAndOnlyLoadedMetersTurn) {
    const int a = Meter(3, 100, 30), b = Meter(37, 50, 24), idle = Meter(3, 0, 40);
    const int lamp = AddItem("电灯", 21);
    HouseScene.components[lamp].MeterLoad() = 100;
    HouseScene.components[lamp].DiscPosition() = 30;
    EXPECT_EQ(Ticks(1), std::vector<int>{1});
    EXPECT_DOUBLE_EQ(HouseScene.components[a].DiscPosition(), 32);
    EXPECT_DOUBLE_EQ(HouseScene.components[b].DiscPosition(), 28);
    EXPECT_DOUBLE_EQ(HouseScene.components[idle].DiscPosition(), 40);
    EXPECT_DOUBLE_EQ(HouseScene.components[lamp].DiscPosition(), 30);

    // A household without a loaded meter never redraws.
    HouseScene.components[a].MeterLoad() = HouseScene.components[b].MeterLoad() = 0;
    EXPECT_TRUE(Ticks(300).empty());
}

}  // namespace
