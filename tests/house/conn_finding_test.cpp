#include <gtest/gtest.h>

#include "conn_fixture.h"
#include "house/house_finding.h"

namespace {

TEST(HouseFinding, ProbeStubsAnswerWithinFourPixelsAcrossAndNotBeyondTheirEnds) {
    const struct {
        const char* kind;
        int glyph, x, y;  // corner node
        int px, py;       // pixel from the grid origin
        const char* suffix;
    } cases[] = {
        {"开关", 5, 2, 3, 76, 124, "∧"},
        {"开关", 5, 2, 3, 77, 120, ""},   // one pixel beyond the stub's end
        {"开关", 5, 2, 3, 70, 124, "∧"},  // 4 pixels across
        {"开关", 5, 2, 3, 70, 125, ""},   // 5 across
        {"开关", 5, 2, 3, 120, 120, "∨"},
        {"空气开关", 27, 0, 0, 30, 89, "出∨"},
        {"空气开关", 27, 0, 0, 30, 90, ""},  // the standing breaker's outgoing node is on no stub
        {"空气开关", 27, 0, 0, 30, -2, "入∨"},
        {"空气开关", 27, 0, 0, 60, -3, ""},
        {"空气开关", 25, 0, 0, 91, 30, "出∧"},
        {"空气开关", 25, 0, 0, 92, 60, ""},
        {"三孔插座", 34, 0, 0, 30, 20, "⊥"},
        {"三孔插座", 34, 0, 0, 30, 10, ""},   // between the two stubs of the earth pin
        {"三孔插座", 34, 0, 0, 20, 38, "∨"},  // on the slanted stub
        {"三孔插座", 34, 0, 0, 40, 38, "∧"},
        {"二孔插座", 33, 0, 0, 30, 5, ""},
        {"二孔插座", 33, 0, 0, 22, 30, "∨"},
        {"进户二线", 1, 0, 0, 79, 26, "◇"},
        {"进户二线", 1, 0, 0, 79, 25, ""},
        {"进户二线", 1, 0, 0, 80, 90, ""},
        {"进户三线", 2, 0, 0, 80, 90, "⊥"},
        {"电能表", 3, 0, 0, 60, 160, "出∧"},
        {"电能表", 37, 0, 0, 30, 170, "入∧"},
        {"电能表", 37, 0, 0, 60, 170, "出∧"},
        {"电能表", 37, 0, 0, 90, 180, "入∨"},
        {"电能表", 37, 0, 0, 124, 159, "出∨"},
        {"电能表", 37, 0, 0, 75, 170, ""},
        {"接地", 4, 0, 0, 30, 22, "⊥"},
        {"双掷", 17, 0, 0, 15, 30, "◎"},
        {"电灯", 0, 0, 0, 30, 0, ""},  // a glyph outside the table has no stubs
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.glyph << " at (" << c.px << ", " << c.py << ")");
        TestLists t;
        t.AddComponent("甲", c.kind, c.x, c.y, c.glyph);
        const std::string expected = *c.suffix ? std::string("甲") + c.suffix : "";
        EXPECT_EQ(HouseTerminalNameAt(t.components, kHouseGrid, L + c.px, T + c.py), expected);
    }
}

TEST(HouseFinding, TerminalsOnNodesAndTheEarlierItemOnASharedOne) {
    TestLists t;
    EXPECT_EQ(HouseTerminalAtPoint(t.components, {0, 1}), "");
    EXPECT_EQ(HouseTerminalNameAt(t.components, kHouseGrid, L, T + 30), "");
    t.AddComponent("开关1", "开关", 2, 3, 5);
    t.AddComponent("空开1", "空气开关", 6, 0, 27);
    t.AddComponent("电能表1", "电能表", 10, 0, 37);
    const struct {
        Point node;
        const char* name;
    } cases[] = {
        {{2, 4}, "开关1∧"},      {{4, 4}, "开关1∨"},      {{3, 4}, ""},
        {{7, 3}, "空开1出∨"},    {{8, 0}, "空开1入∧"},    {{11, 6}, "电能表1入∧"},
        {{12, 6}, "电能表1出∧"}, {{14, 6}, "电能表1出∨"}, {{15, 6}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HouseTerminalAtPoint(t.components, c.node), c.name) << c.node.x << "," << c.node.y;

    // A lamp whose ∧ shares the switch's ∨ node: the switch, listed first, answers there and on
    // the pixels both stubs cover; listed after the lamp, it gives way.
    t.AddComponent("电灯1", "电灯", 4, 3, 21);
    EXPECT_EQ(HouseTerminalAtPoint(t.components, {4, 4}), "开关1∨");
    EXPECT_EQ(HouseTerminalNameAt(t.components, kHouseGrid, L + 120, T + 121), "开关1∨");
    EXPECT_EQ(HouseTerminalNameAt(t.components, kHouseGrid, L + 125, T + 121), "电灯1∧");
    const Component lamp = t.components[4];
    t.components.RemoveAt(4);
    t.components.InsertAt(1, lamp);
    EXPECT_EQ(HouseTerminalAtPoint(t.components, {4, 4}), "电灯1∧");
    EXPECT_EQ(HouseTerminalNameAt(t.components, kHouseGrid, L + 120, T + 121), "电灯1∧");
}

TEST(HouseFinding, WiresNearAPixel) {
    TestLists t;
    int index = -1;
    EXPECT_EQ(FindHouseWireNear(t.wires, kHouseGrid, L, T, 5, &index), 0);
    EXPECT_EQ(index, 0);
    t.AddWire(8, {{3, 3}});  // one point: no segment
    t.AddWire(4, {{0, 0}, {4, 0}});
    t.AddWire(6, {{0, 0}, {0, 2}, {2, 2}});  // shares wire 4's start, bends
    const struct {
        int px, py, tolerance;
        int number, index;
    } cases[] = {
        {60, 4, 4, 4, 2},   // 4 pixels across, within 4
        {60, 4, 5, 4, 2},   // and within 5
        {60, 5, 4, 0, 0},   // 5 across, not within 4
        {60, 5, 5, 4, 2},   // but within 5
        {121, 0, 5, 0, 0},  // one pixel beyond the end, along the wire
        {0, 0, 4, 4, 2},    // the shared vertex: the earlier wire
        {-3, 63, 5, 0, 0},  // diagonally outside the bend, beyond both segments' ends
        {30, 63, 4, 6, 3},  // on the bent wire's second segment
        {90, 90, 5, 0, 0},  // the one-point wire's node
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.px << ", " << c.py << ") within " << c.tolerance);
        index = -1;
        EXPECT_EQ(FindHouseWireNear(t.wires, kHouseGrid, L + c.px, T + c.py, c.tolerance, &index), c.number);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(FindHouseWireNear(t.wires, kHouseGrid, L + c.px, T + c.py, c.tolerance), c.number);
    }
    // A segment of no length is near within the tolerance as a straight-line distance.
    t.AddWire(9, {{9, 9}, {9, 9}});
    EXPECT_EQ(FindHouseWireNear(t.wires, kHouseGrid, L + 273, T + 274, 5), 9);
    EXPECT_EQ(FindHouseWireNear(t.wires, kHouseGrid, L + 274, T + 274, 5), 0);
    // A path point far outside the range of pixels does not overflow: the wire still crosses the canvas.
    t.AddWire(10, {{12, -100000000}, {12, 100000000}});
    EXPECT_EQ(FindHouseWireNear(t.wires, kHouseGrid, L + 362, T + 200, 4), 10);
}

}  // namespace
