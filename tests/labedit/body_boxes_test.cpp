/*
 * Checks the hit test that tells whether a canvas point lies on a component's body, and the step
 * from a terminal's name to its component's name. The hit tests place a component in LabScene and
 * ask about it by the index that AddComponent returns. A body is a rectangle set off from the
 * component's position and chosen by its kind, for 电源 also by its setting, with its edges counted
 * as inside.
 */
#include "labedit/body_boxes.h"

#include <gtest/gtest.h>

#include "lab_fixture.h"

namespace {

using BodyBoxes = LabTest;

// The offset h marks the bottom edge from cy and is not a height: with t = 30 and h = 200 the body
// runs from cy + 30 to cy + 200, 170 pixels down.
struct BodyCase {
    const char* kind;
    int setting;
    int w, t, h;
};

// Every body rectangle: cx..cx + w across, cy + t..cy + h down.
const BodyCase kBodies[] = {
    {"电源", 0, 75, 0, 110},    {"电源", 1, 72, 0, 34},        {"电源", 2, 144, 0, 34},
    {"电源", 3, 216, 0, 34},    {"电源", 4, 288, 0, 34},       {"电源", 5, 150, 30, 200},
    {"电源", 6, 171, 20, 200},  {"电源", 7, 200, 0, 200},      {"开关", 0, 153, 0, 80},
    {"双掷", 0, 206, 0, 80},    {"电灯", 0, 153, 30, 113},     {"温变电灯", 0, 153, 30, 113},
    {"电铃", 0, 154, 0, 121},   {"电阻", 0, 150, 0, 45},       {"电阻箱", 0, 175, 0, 112},
    {"变阻器", 50, 210, 0, 74}, {"电动机", 0, 165, 0, 118},    {"二极管", 0, 100, 0, 158},
    {"多用表", 1, 140, 0, 251}, {"流计单", 0, 149, 0, 180},    {"流表单", 0, 149, 0, 180},
    {"压表单", 0, 149, 0, 180}, {"流表双", 0, 149, 0, 180},    {"压表双", 0, 149, 0, 180},
    {"接线柱", 0, 99, 0, 44},   {"电阻测试", 106, 578, 0, 48}, {"电热烧瓶", 0, 120, 0, 416},
};

TEST_F(BodyBoxes, EveryBodyIncludesItsEdgesAndNothingBeyond) {
    const int cx = 300, cy = 200;
    for (const BodyCase& b : kBodies) {
        // The scene is emptied so that the index belongs to the one component of this case.
        LabScene.components.Clear();
        const int i = AddComponent(b.kind, cx, cy, b.setting);
        // Middle coordinates keep the point well inside on one axis, so a failure points to a
        // single edge of the other axis.
        const int midX = cx + b.w / 2, midY = cy + (b.t + b.h) / 2;
        SCOPED_TRACE(std::string(b.kind) + " setting " + std::to_string(b.setting));
        // One pixel inside each edge, then one pixel outside it.
        EXPECT_EQ(IsPointOnLabComponent(i, cx, midY), 1);
        EXPECT_EQ(IsPointOnLabComponent(i, cx + b.w, midY), 1);
        EXPECT_EQ(IsPointOnLabComponent(i, midX, cy + b.t), 1);
        EXPECT_EQ(IsPointOnLabComponent(i, midX, cy + b.h), 1);
        EXPECT_EQ(IsPointOnLabComponent(i, cx + b.w, cy + b.h), 1);
        EXPECT_EQ(IsPointOnLabComponent(i, cx - 1, midY), 0);
        EXPECT_EQ(IsPointOnLabComponent(i, cx + b.w + 1, midY), 0);
        EXPECT_EQ(IsPointOnLabComponent(i, midX, cy + b.t - 1), 0);
        EXPECT_EQ(IsPointOnLabComponent(i, midX, cy + b.h + 1), 0);
    }
}

TEST_F(BodyBoxes, PositionsNearTheIntLimitsFromAFile) {
    struct Case {
        int cx, cy, X, Y, on;
    };
    // The largest 32-bit int. A switch is 153 wide, so at top - 10 its right edge would be top +
    // 143, and the sum cx + w does not fit an int. The comparison must still accept the point 10
    // pixels to the right of cx. At top - 50 the bottom edge, 80 down, passes the limit by 30.
    const int top = 2147483647;
    const Case cases[] = {
        {top - 10, 0, top, 40, 1},  // the right edge lies beyond the int range
        {top - 10, 0, top - 11, 40, 0},
        {0, top - 50, 40, top, 1},  // the bottom edge too
    };
    for (const Case& c : cases) {
        LabScene.components.Clear();
        const int i = AddComponent("开关", c.cx, c.cy);
        EXPECT_EQ(IsPointOnLabComponent(i, c.X, c.Y), c.on)
            << c.cx << "," << c.cy << " at " << c.X << "," << c.Y;
    }
}

// A setting outside the supply's 0 to 7 and an unknown kind have no rectangle. The point (0, 0) is
// tried as well because an empty rectangle with its edges included would still contain the
// component's own position.
TEST_F(BodyBoxes, KindsAndTypesWithoutABodyNeverAnswer) {
    const int supply = AddComponent("电源", 0, 0, 8);
    const int unknown = AddComponent("某物", 0, 0);
    const int negative = AddComponent("电源", 0, 0, -1);
    for (int i : {supply, unknown, negative}) {
        EXPECT_EQ(IsPointOnLabComponent(i, 10, 10), 0);
        EXPECT_EQ(IsPointOnLabComponent(i, 0, 0), 0);
    }
}

TEST_F(BodyBoxes, PowerSupplyBodyFollowsItsType) {
    const int i = AddComponent("电源", 100, 100, 3);
    // Setting 3 is 216 wide, so 100 + 216 = 316 is the last column inside.
    EXPECT_EQ(IsPointOnLabComponent(i, 316, 110), 1);
    EXPECT_EQ(IsPointOnLabComponent(i, 317, 110), 0);
    LabScene.components[i].setting = 0;  // now a high-energy battery
    // The width follows the setting at the time of the call, 100 + 75 = 175, so changing the field
    // is enough and the component need not be placed again.
    EXPECT_EQ(IsPointOnLabComponent(i, 175, 110), 1);
    EXPECT_EQ(IsPointOnLabComponent(i, 176, 110), 0);
}

TEST_F(BodyBoxes, LampBodyStartsThirtyPixelsDown) {
    const int i = AddComponent("电灯", 100, 100);
    // The two edges and a column between: the body spans 100 to 253, and the 30 pixels above it do
    // not answer even at the component's own x.
    for (int x : {100, 180, 253}) {
        EXPECT_EQ(IsPointOnLabComponent(i, x, 129), 0);
        EXPECT_EQ(IsPointOnLabComponent(i, x, 130), 1);
    }
}

// The closing ∧ or ∨ is dropped, and so are 左 and 右 wherever they stand, not just before the mark:
// 左灯右灯1∧ becomes 灯灯1. A component whose own name held one of these characters would therefore not
// be found under its name.
TEST(ComponentOfLabTerminal, GivesTheOwnerOfEveryTerminalName) {
    struct Case {
        const char* terminal;
        const char* owner;
    };
    const Case cases[] = {
        {"电灯1∧", "电灯1"},           {"电阻2∨", "电阻2"},
        {"变阻器1左∧", "变阻器1"},     {"变阻器1右∨", "变阻器1"},
        {"双掷开关3左∨", "双掷开关3"}, {"双掷开关3右∨", "双掷开关3"},
        {"左灯右灯1∧", "灯灯1"},       {"", ""},
        {"多用表1∧", "多用表1"},
    };
    for (const Case& c : cases) EXPECT_EQ(ComponentOfLabTerminal(c.terminal), c.owner) << c.terminal;
}

}  // namespace
