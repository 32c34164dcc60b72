// Laying household wires press by press: the start on a terminal or a wire, bends along the grid,
// the end on a wire or a terminal, and the ways a wire in progress ends without one.
#include "canvas1_fixture.h"
#include "junctions/junction_records.h"
#include "model/scene_text.h"

namespace {

class HouseWireTest : public HouseCanvasPressTest {
  protected:
    // The draft dropped whole: its start leaves the junctions.
    static void Abandon() {
        GridGestureState& g = Gesture();
        g.wiringInProgress = 0;
        UpdateJunctions(HouseScene.junctions, StartRemoved(g.wireDraft.number));
        g.wireDraft.path.Clear();
    }
    void SetUp() override {
        HouseCanvasPressTest::SetUp();
        // An earth whose terminal lies on node (2, 3), its body below it.
        Put("接地", 4, 1, 3);
        Choose("导线");
    }
};

TEST_F(HouseWireTest, EachBendRunsAlongTheLargerDistanceATieHorizontally) {
    struct Case {
        Point press, bend;
    } cases[] = {{{6, 5}, {6, 3}}, {{4, 7}, {2, 7}}, {{5, 6}, {5, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press.x << "," << c.press.y);
        Press(2, 3);
        ASSERT_EQ(Gesture().wiringInProgress, 1);
        Press(c.press.x, c.press.y);
        EXPECT_EQ(Path(Gesture().wireDraft.path), (std::vector<Point>{{2, 3}, c.bend}));
        EXPECT_EQ(Gesture().wireAnchor, c.bend);
        EXPECT_EQ(Gesture().wiringInProgress, 1);
        Abandon();
    }
    // Starting and bending keep no step and run no analysis.
    EXPECT_EQ(Undos(), 0);
    EXPECT_EQ(Analyses(), 0);
}

TEST_F(HouseWireTest, AStartInsideAWireCutsItUnderTheNextNumbers) {
    PutWire(5, {{8, 10}, {14, 10}});
    HouseWireSerial = 7;
    Press(11, 10);
    EXPECT_EQ(Gesture().wireDraft.number, 8);
    ASSERT_EQ(HouseScene.wires.Count(), 2);
    EXPECT_EQ(HouseScene.wires[1].number, 5);
    EXPECT_EQ(Path(HouseScene.wires[1].path), (std::vector<Point>{{8, 10}, {11, 10}}));
    EXPECT_EQ(HouseScene.wires[2].number, 9);
    EXPECT_EQ(Path(HouseScene.wires[2].path), (std::vector<Point>{{11, 10}, {14, 10}}));
    const Junction* j = JunctionAt({11, 10});
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->startWires.Count(), 2);
    EXPECT_TRUE(j->startWires.Contains(8));
    EXPECT_TRUE(j->startWires.Contains(9));
    EXPECT_EQ(j->endWires, List<int32_t>{5});
}

TEST_F(HouseWireTest, AWireEndsOnATerminalWhereAnotherWireEnds) {
    // A lamp with its left terminal on (10, 3); wire 1 already ends there.
    const int lamp = Put("电灯", 21, 10, 2);
    PutWire(1, {{10, 8}, {10, 3}});
    ConnectionLists lists = HouseConnectionLists();
    AttachHouseComponent(lists, lamp);
    Press(2, 3);
    Press(10, 3);
    EXPECT_EQ(Gesture().wiringInProgress, 0);
    ASSERT_EQ(HouseScene.wires.Count(), 2);
    EXPECT_EQ(HouseScene.wires[2].number, 2);
    EXPECT_EQ(Path(HouseScene.wires[2].path), (std::vector<Point>{{2, 3}, {10, 3}}));
    const Junction* j = JunctionAt({10, 3});
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->endWires, (List<int32_t>{1, 2}));
    EXPECT_TRUE(j->names.Contains("电灯2∧"));
    EXPECT_EQ(undoDepthAtAnalysis, std::vector<int>{0});  // analysed, then pushed
    EXPECT_EQ(Undos(), 1);
    EXPECT_EQ(Tool(), "导线");
}

TEST_F(HouseWireTest, AWireMayNotReturnToItsStartTerminalButMayEndAtItsItemsOther) {
    // A switch: "∧" on (8, 9), "∨" on (10, 9).
    Put("开关", 5, 8, 8);
    Press(8, 9);
    Press(8, 12);
    Press(8, 9);  // back at the start terminal, refused
    EXPECT_EQ(Gesture().wiringInProgress, 1);
    EXPECT_EQ(Path(Gesture().wireDraft.path), (std::vector<Point>{{8, 9}, {8, 12}}));
    Press(10, 12);
    Press(10, 9);
    EXPECT_EQ(Gesture().wiringInProgress, 0);
    ASSERT_EQ(HouseScene.wires.Count(), 1);
    EXPECT_EQ(Path(HouseScene.wires[1].path), (std::vector<Point>{{8, 9}, {8, 12}, {10, 12}, {10, 9}}));
    EXPECT_EQ(Undos(), 1);
}

TEST_F(HouseWireTest, APressThatStartsNothingPicksTheItemUnderItOrDoesNothing) {
    Press(6, 8);  // an empty node
    EXPECT_EQ(Gesture().wiringInProgress, 0);
    EXPECT_EQ(Tool(), "导线");
    Press(2, 4);  // inside the earth, on no terminal
    EXPECT_EQ(Gesture().wiringInProgress, 0);
    EXPECT_EQ(HouseSelectedComponent, 1);
    EXPECT_EQ(shown, std::vector<int>{1});
    EXPECT_EQ(Tool(), "");

    HouseScene.components.Clear();
    HouseScene.junctions.Clear();
    PutWire(1, {{2, 3}, {6, 3}});
    Choose("导线");
    Press(2, 3);  // the wire tool does nothing in a household without items
    EXPECT_EQ(Gesture().wiringInProgress, 0);
    EXPECT_EQ(HouseScene.junctions.Count(), 0);
}

TEST_F(HouseWireTest, ARightPressDropsAOnePointWireAndTheNextLeavesTheTool) {
    Press(2, 3);
    ASSERT_NE(JunctionAt({2, 3}), nullptr);
    OnHouseCanvasRightPressed(0, 0, 0);
    EXPECT_EQ(Gesture().wiringInProgress, 0);
    EXPECT_EQ(Gesture().wireDraft.path.Count(), 0);
    EXPECT_EQ(HouseScene.wires.Count(), 0);
    EXPECT_EQ(JunctionAt({2, 3}), nullptr);
    EXPECT_EQ(Undos(), 0);
    EXPECT_EQ(Tool(), "导线");
    OnHouseCanvasRightPressed(0, 0, 0);
    EXPECT_EQ(Tool(), "");

    // The dropped wire's number stays used.
    Choose("导线");
    Press(2, 3);
    EXPECT_EQ(Gesture().wireDraft.number, 2);
}

TEST_F(HouseWireTest, ALongerWireEndedWithoutATerminalIsKeptAsOneStepThenAnalysed) {
    struct Case {
        const char* how;
        void (*end)();
    } cases[] = {
        {"right press", [] { OnHouseCanvasRightPressed(0, 0, 0); }},
        // After the press and release of its first click, on the point that press fixed.
        {"double click", [] { OnHouseCanvasDoubleClicked(PixelX(6), PixelY(7), 0); }},
        {"lost focus", [] { OnHouseCanvasLostFocus(); }},
        // Leaving the tool while a wire is drawn keeps the wire as it stands.
        {"flip label", [] { OnHouseFlipLeftRightPressed(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        HouseScene.wires.Clear();
        HouseUndoStack.Clear();
        undoDepthAtAnalysis.clear();
        Choose("导线");
        Press(2, 3);
        Press(6, 3);
        Press(6, 7);
        c.end();
        EXPECT_EQ(Gesture().wiringInProgress, 0);
        EXPECT_EQ(Gesture().wireDraft.path.Count(), 0);
        ASSERT_EQ(HouseScene.wires.Count(), 1);
        EXPECT_EQ(Path(HouseScene.wires[1].path), (std::vector<Point>{{2, 3}, {6, 3}, {6, 7}}));
        EXPECT_EQ(Undos(), 1);
        EXPECT_EQ(undoDepthAtAnalysis, std::vector<int>{1});  // pushed, then analysed
    }
    // Without a wire in progress losing the focus changes nothing.
    Choose("导线");
    OnHouseCanvasLostFocus();
    EXPECT_EQ(Undos(), 1);
    EXPECT_EQ(HouseScene.junctions.Count(), 1);
}

TEST_F(HouseWireTest, AWireWithAFreeEndIsRecordedAsTheAnalysisLeavesTheHousehold) {
    // A lamp lit from the mains alone, both placed with their tools onto the wires: the entry's
    // live on (7, 7), neutral on (7, 8); the lamp's "∧" on (12, 7), "∨" on (14, 7).
    Fresh();
    PutWire(1, {{7, 7}, {12, 7}});
    PutWire(2, {{7, 8}, {14, 8}, {14, 7}});
    Choose("进户二线");
    Press(5, 8);
    Choose("电灯");
    Press(13, 7);
    ASSERT_EQ(HouseScene.components.Count(), 2);
    const int lit = HouseScene.components[2].glyph;
    ASSERT_NE(lit, 21);
    ASSERT_EQ(Undos(), 2);

    // A wire from the lamp's live terminal ends in the air: its snapshot, taken before the
    // analysis, holds what the analysis then leaves, since a free end joins nothing new.
    Choose("导线");
    Press(12, 7);
    Press(12, 11);
    OnHouseCanvasRightPressed(0, 0, 0);
    ASSERT_EQ(Undos(), 3);
    const std::string withWire = SerialiseExperiment(Editor::House);
    EXPECT_EQ(HouseUndoStack.Peek().GetText(kSnapshotSceneText), withWire);

    // The step after it taken back: the household as the wire left it, analysed again.
    Press(14, 7);
    Press(16, 7);
    OnHouseCanvasRightPressed(0, 0, 0);
    ASSERT_EQ(Undos(), 4);
    HouseEditor().UndoStep();
    EXPECT_EQ(SerialiseExperiment(Editor::House), withWire);
    EXPECT_EQ(HouseScene.components[2].glyph, lit);
}

}  // namespace
