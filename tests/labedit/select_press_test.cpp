#include <gtest/gtest.h>

#include "labview/lab_port.h"
#include "model/display_switches.h"
#include "select_fixture.h"

namespace {

using SelectPress = SelectTest;

TEST_F(SelectPress, TheClockCornerTogglesTheFreezeOnlyWhileTheClockRuns) {
    const int right = LabBackCanvasRef().Width();
    struct Case {
        int shown, powered;
        Point at;
        int frozen;
    } cases[] = {
        {1, 1, {right - 135, 77}, 1}, {1, 1, {right - 136, 77}, 0}, {1, 1, {right - 135, 78}, 0},
        {0, 1, {right - 10, 10}, 0},  {1, 0, {right - 10, 10}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x * 1000 + c.at.y);
        SwitchValues[DisplaySwitch::Clock] = c.shown;
        LabPowered = c.powered;
        ClockFrozen = 0;
        Press(c.at);
        EXPECT_EQ(ClockFrozen, c.frozen);
        // The corner's press arms no drag; any other press grabs at least the whole scene.
        EXPECT_EQ(LabGesture.leftButtonDown, c.frozen ? 0 : 1);
        Release(c.at);
    }
    SwitchValues[DisplaySwitch::Clock] = LabPowered = 1;
    Press({right - 135, 0});
    EXPECT_EQ(ClockFrozen, 1);
    Press({right - 135, 0});
    EXPECT_EQ(ClockFrozen, 0);
    EXPECT_EQ(Snapshots(), 0);
}

TEST_F(SelectPress, TheComponentDrawnLastIsGrabbedAndItsSliderOnlyWhenOnTop) {
    const int rheostat = AddComponent("变阻器", 100, 100, 0);
    const int lamp = AddLamp(100, 60);  // its body covers the rheostat's knob at 141..169
    AddLamp(400, 60, "电灯2");
    const int lower = AddLamp(420, 70, "电灯3");
    AddWire("", "电灯2∨", {{600, 600}, {700, 600}});

    Press({150, 110});
    EXPECT_EQ(LabSelectedComponent, lamp);
    EXPECT_EQ(LabGesture.componentDragging, 1);
    EXPECT_EQ(LabGesture.rheostatSliding, 0);
    Release({150, 110});

    Press({500, 120});
    EXPECT_EQ(LabSelectedComponent, lower);
    Release({500, 120});

    // A wire that the press selects stays selected when a component is grabbed, not when a
    // slider is.
    AddWire("", "电灯2∨", {{460, 110}, {700, 610}});
    Press({455, 115});
    EXPECT_EQ(LabGesture.selectedWire, 2);
    EXPECT_EQ(LabSelectedComponent, lower);
    Release({455, 115});
    C(lamp).x = 900;  // uncover the knob
    AddWire("", "电灯2∨", {{150, 118}, {700, 620}});
    Press({150, 110});
    EXPECT_EQ(LabSelectedComponent, rheostat);
    EXPECT_EQ(LabGesture.rheostatSliding, 1);
    EXPECT_EQ(LabGesture.selectedWire, 0);
}

}  // namespace
