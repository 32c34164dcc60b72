// Operating items with the select tool's double click and its press on the test button, and the
// delete tool's double click that clears the drawing.
#include "canvas3_fixture.h"
#include "house/house_attach.h"
#include "house/house_glyphs.h"
#include "house/house_operate.h"
#include "model/scene.h"

namespace {

using HouseOperate = HouseGestureTest;

TEST_F(HouseOperate, ADoubleClickGivesTheItemItsNextCodeAndState) {
    struct Case {
        const char* kind;
        int glyph;
        Point at;  // pixels from the item's corner node
        int after, state;
    };
    const Case cases[] = {
        {"开关", 5, {20, 20}, 6, 1},       {"开关", 6, {20, 20}, 5, 0},
        {"双掷", 9, {31, 20}, 11, 3},      {"双掷", 11, {31, 20}, 9, 0},
        {"双掷", 11, {30, 20}, 10, 1},  // the middle line counts to the left
        {"双掷", 16, {20, 31}, 17, 3},     {"双掷", 17, {20, 30}, 16, 1},  // and to the upper half
        {"空气开关", 25, {40, 40}, 26, 0}, {"漏保开关", 29, {40, 40}, 30, 0},
        {"漏保开关", 29, {69, 21}, 29, 0},  // on the test button: unchanged, still an operation
        {"漏保开关", 31, {80, 69}, 31, 0}, {"电能表", 3, {60, 60}, 37, 1},
        {"电能表", 37, {60, 60}, 3, 0},
    };
    for (const Case& c : cases) {
        HouseScene = Scene{};
        HouseUndoStack.Clear();
        shown.clear();
        analyses = 0;
        const int item = Add(c.kind, c.glyph, 3, 3);
        HouseScene.components[item].setting = 5;
        Use(ToolId::Select);
        DoubleClick(Node(3, 3, c.at.x, c.at.y));
        const std::string what = std::string(c.kind) + " " + std::to_string(c.glyph);
        EXPECT_EQ(c.after, HouseScene.components[item].glyph) << what;
        EXPECT_EQ(c.state, HouseScene.components[item].setting) << what;
        EXPECT_EQ(1, Steps()) << what;
        EXPECT_EQ(1, analyses) << what;
        EXPECT_EQ((std::vector<int>{item}), shown) << what;
    }
}

// Every code of the glyph table against the click table by its kind: a code of a kind a pupil
// switches gives another code of its kind in each quarter of its picture, and a residual-current
// device has its test button; no other code answers.
TEST(HouseClickTable, EveryCodeOfASwitchedKindHasItsRow) {
    for (int code = 1; code <= kHouseGlyphCount; ++code) {
        SCOPED_TRACE(code);
        const HouseKind kind = FindHouseGlyphRow(code)->kind;
        bool switched = false, testButton = false;
        switch (kind) {
            case HouseKind::Meter:  // between its two looks
            case HouseKind::Switch:
            case HouseKind::DoubleThrow:
            case HouseKind::AirBreaker:
                switched = true;
                break;
            case HouseKind::ResidualCurrentDevice:
                switched = testButton = true;
                break;
            // Nothing to switch: the analysis lights the lamps, the rest have one position.
            case HouseKind::MainsTwoWire:
            case HouseKind::MainsThreeWire:
            case HouseKind::Earth:
            case HouseKind::Lamp:
            case HouseKind::TwoPinSocket:
            case HouseKind::ThreePinSocket:
            case HouseKind::Other:
                break;
        }
        for (const Point at : {Point{10, 10}, Point{50, 10}, Point{10, 50}, Point{50, 50}}) {
            SCOPED_TRACE(testing::Message() << "at " << at.x << "," << at.y);
            const int after = HouseGlyphAfterDoubleClick(code, at.x, at.y);
            if (!switched) {
                EXPECT_EQ(after, 0);
                continue;
            }
            const HouseGlyphRow* row = FindHouseGlyphRow(after);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->kind, kind);
            EXPECT_NE(after, code);
        }
        int onButton = 0;
        for (int dy = 0; dy < 90; ++dy)
            for (int dx = 0; dx < 90; ++dx) onButton += IsOnHouseTestButton(code, dx, dy);
        EXPECT_EQ(onButton > 0, testButton);
    }
}

TEST_F(HouseOperate, ADoubleClickOnALampOnlySelectsIt) {
    Add("开关", 5, 10, 10);
    const int lamp = Add("电灯", 21, 3, 3);
    Use(ToolId::Select);
    DoubleClick(Node(3, 3, 20, 20));
    EXPECT_EQ(lamp, HouseSelectedComponent);
    EXPECT_EQ(21, HouseScene.components[lamp].glyph);
    EXPECT_EQ(0, Steps());
    EXPECT_EQ(0, analyses);
    DoubleClick(Node(20, 1));  // on nothing
    EXPECT_EQ(lamp, HouseSelectedComponent);
    // Another tool: nothing is operated.
    Use(ToolId::Wire);
    DoubleClick(Node(10, 10, 20, 20));
    EXPECT_EQ(5, HouseScene.components[1].glyph);
}

TEST_F(HouseOperate, TheTestButtonTripsOnlyAnArmedDevice) {
    struct Case {
        int glyph, armed;
        Point at;
        int after, steps;
    };
    const Case cases[] = {
        {29, 1, {69, 10}, 30, 1}, {29, 1, {80, 21}, 30, 1}, {31, 1, {75, 75}, 32, 1},
        {29, 1, {81, 15}, 29, 0}, {29, 1, {75, 22}, 29, 0}, {29, 0, {75, 15}, 29, 0},
        {30, 1, {75, 15}, 30, 0},
    };
    for (const Case& c : cases) {
        HouseScene = Scene{};
        HouseUndoStack.Clear();
        shown.clear();
        const int rcd = Add("漏保开关", c.glyph, 3, 3);
        HouseScene.components[rcd].TestButtonArmed() = c.armed;
        Use(ToolId::Select);
        const Point at = Node(3, 3, c.at.x, c.at.y);
        Press(at);
        const std::string what = std::to_string(c.glyph) + " at " + std::to_string(c.at.x) + "," +
                                 std::to_string(c.at.y) + " armed " + std::to_string(c.armed);
        EXPECT_EQ(c.after, HouseScene.components[rcd].glyph) << what;
        EXPECT_EQ(c.steps, Steps()) << what;
        EXPECT_EQ(rcd, HouseSelectedComponent) << what;
        EXPECT_EQ((std::vector<int>{rcd}), shown) << what;
        // A tripped device stays where it is; an untouched one is grabbed.
        EXPECT_EQ(c.steps == 1 ? 0 : rcd, g.grabbedComponent) << what;
        Release(at);
    }
}

TEST_F(HouseOperate, TheDeleteToolsDoubleClickClearsTheDrawingButTheItems) {
    const auto drawSomething = [] {
        AddWire({{1, 1}, {1, 4}});
        Arrow a;
        HouseScene.arrows.Append(a);
        PenDrawing d;
        d.strokes.Append(PenStroke{});
        HouseScene.penDrawings.Append(d);
    };
    Use(ToolId::Delete);
    HouseWindowState().canvasPointer = PointerHouseEraser;

    // With an item left the clearing is one undo step.
    Add("开关", 5, 10, 10);
    drawSomething();
    g.lastDrawingIndex = 1;
    HouseUndoStack.Push(UndoSnapshot{});
    DoubleClick(Node(20, 2));
    EXPECT_TRUE(HouseScene.wires.IsEmpty());
    EXPECT_TRUE(HouseScene.arrows.IsEmpty());
    EXPECT_TRUE(HouseScene.penDrawings.IsEmpty());
    EXPECT_EQ(1, HouseScene.components.Count());
    EXPECT_EQ(0, g.lastDrawingIndex);
    EXPECT_EQ(2, Steps());
    EXPECT_EQ(1, analyses);

    // Without items the history starts afresh from the emptied household.
    HouseScene.components.Clear();
    drawSomething();
    DoubleClick(Node(20, 2));
    EXPECT_TRUE(HouseScene.wires.IsEmpty());
    EXPECT_EQ(1, Steps());

    // Nothing to clear, or a first click that deleted something: nothing happens.
    DoubleClick(Node(20, 2));
    drawSomething();
    g.deleteHit = 1;
    DoubleClick(Node(20, 2));
    EXPECT_EQ(1, HouseScene.wires.Count());
    EXPECT_EQ(1, Steps());
    EXPECT_EQ(2, analyses);
}

TEST_F(HouseOperate, ItemsWhoseTerminalsTouchStayJoinedWhenTheDrawingIsCleared) {
    Use(ToolId::Delete);
    HouseWindowState().canvasPointer = PointerHouseEraser;
    // Two lying lamps end to end: the first one's right terminal is the second one's left.
    const int first = Add("电灯", 21, 2, 2);
    const int second = Add("电灯", 21, 4, 2);
    ConnectionLists lists = HouseConnectionLists();
    AttachHouseComponent(lists, first);
    AttachHouseComponent(lists, second);
    AddWire({{1, 1}, {1, 4}});
    DoubleClick(Node(20, 2));
    EXPECT_TRUE(HouseScene.wires.IsEmpty());
    ASSERT_EQ(1, HouseScene.junctions.Count());
    EXPECT_EQ((Point{4, 3}), HouseScene.junctions[1].point);
    EXPECT_EQ(2, HouseScene.junctions[1].names.Count());
}

}  // namespace
