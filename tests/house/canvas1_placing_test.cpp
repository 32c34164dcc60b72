// Placing household items with the item tools: where each kind lands, its name, the one mains
// entry, the grid's edges, and what a press on an item or off the grid does instead.
#include "canvas1_fixture.h"
#include "house/house_terminals.h"
#include "model/catalogue.h"
#include "model/scene_text.h"

namespace {

// The tests here press through the real tool and canvas handlers and then read the global scene,
// so a case that needs an empty household calls Fresh() or clears the list itself.
class HousePlacingTest : public HouseCanvasPressTest {
  protected:
    static void PlaceAt(const std::string& kind, int column, int row) {
        Choose(kind);
        Press(column, row);
    }
    // Scene lists count from 1, so `index` 1 is the first item. Unnamed places are skipped, and an
    // item without a named terminal gives an empty place.
    static TerminalPlace FirstTerminal(int index) {
        for (const TerminalPlace& p : HouseComponentTerminals(HouseScene.components, index))
            if (!p.name.empty()) return p;
        return {};
    }
    // Two cells out from a terminal, away from its item.
    static Point Outside(const TerminalPlace& p) {
        // `inward` points into the item, so the step goes the opposite way: a terminal on (2, 3)
        // with Inward::Right gives (0, 3).
        switch (p.inward) {
            case Inward::Left:
                return {p.node.x + 2, p.node.y};
            case Inward::Right:
                return {p.node.x - 2, p.node.y};
            case Inward::Up:
                return {p.node.x, p.node.y + 2};
            case Inward::Down:
                return {p.node.x, p.node.y - 2};
        }
        return p.node;
    }
    // Slots 1 and 2 serve as flags for the two-wire and the three-wire entry, 1 while that kind
    // stands.
    static IntList MainsFlags() { return {HouseKindSerials[1], HouseKindSerials[2]}; }
};

TEST_F(HousePlacingTest, EachKindLandsAtItsAnchorAttachedSelectedAnalysedAndPushedOnce) {
    struct Case {
        const char* kind;
        const char* name;
        // How far the item's corner lies left of and above the pressed node: a meter (3, 3)
        // pressed at (10, 8) has its corner on (7, 5).
        int anchorColumns, anchorRows;
    } cases[] = {
        {"进户二线", "电源1", 1, 2}, {"进户三线", "电源1", 1, 2}, {"电能表", "电能表1", 3, 3},
        {"接地", "接地1", 1, 1},     {"开关", "开关1", 1, 1},     {"双掷", "双掷开关1", 1, 1},
        {"电灯", "电灯1", 1, 1},     {"空气开关", "空开1", 2, 2}, {"漏保开关", "漏保1", 2, 2},
        {"二孔插座", "两孔1", 1, 1}, {"三孔插座", "三孔1", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Fresh();
        // A wire ends where the item's first terminal will lie, so attaching it shows.
        Component expected;
        InitComponentDefaults(c.kind, HouseScene.components, Editor::House, 1, 10 - c.anchorColumns,
                              8 - c.anchorRows, expected);
        // Terminals are looked up through the component list, so the expected item stands there
        // just long enough to find its first one. It must be gone before the press, or the item
        // placed would not be number 1.
        HouseScene.components.Append(expected);
        const TerminalPlace first = FirstTerminal(1);
        HouseScene.components.Clear();
        PutWire(1, {Outside(first), first.node});

        PlaceAt(c.kind, 10, 8);

        ASSERT_EQ(HouseScene.components.Count(), 1);
        EXPECT_EQ(HouseScene.components[1], expected);
        EXPECT_EQ(HouseScene.components[1].name, c.name);
        EXPECT_EQ(HouseSelectedComponent, 1);
        EXPECT_EQ(shown, std::vector<int>{1});
        const Junction* j = JunctionAt(first.node);
        ASSERT_NE(j, nullptr);
        EXPECT_TRUE(j->names.Contains(first.name));
        // One element means a single analysis ran; its value 0 means the undo stack was still
        // empty at that moment.
        EXPECT_EQ(undoDepthAtAnalysis, std::vector<int>{0});  // analysed, then pushed
        EXPECT_EQ(Undos(), 1);
        EXPECT_EQ(Tool(), c.kind);  // the tool stays for the next item
    }
}

TEST_F(HousePlacingTest, SerialsCountEachKindOnAndTheMainsEntryIsAlwaysOne) {
    PlaceAt("开关", 4, 4);
    PlaceAt("开关", 10, 4);
    PlaceAt("电灯", 4, 10);
    EXPECT_EQ(HouseScene.components[1].name, "开关1");
    EXPECT_EQ(HouseScene.components[2].name, "开关2");
    EXPECT_EQ(HouseScene.components[3].name, "电灯1");
    // The next number is the slot's value plus one, not a count of the switches standing: two
    // stand here, yet the new one becomes 8.
    HouseKindSerials[5] = 7;  // as after reading a household whose highest switch is 7
    PlaceAt("开关", 10, 10);
    EXPECT_EQ(HouseScene.components[4].name, "开关8");
}

TEST_F(HousePlacingTest, AMainsEntryReplacesTheOtherKindInOneStep) {
    struct Case {
        const char* first;
        const char* second;
        // True presses the node the first entry was placed from. The replacement must win there
        // over the picking that a press on an item otherwise does.
        bool pressOnTheEntry;
    } cases[] = {
        {"进户二线", "进户三线", false}, {"进户三线", "进户二线", false}, {"进户二线", "进户三线", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second + (c.pressOnTheEntry ? " on it" : ""));
        Fresh();
        PlaceAt(c.first, 3, 4);
        // A wire joined at the entry's live terminal stays when the entry goes.
        const TerminalPlace live = FirstTerminal(1);
        ASSERT_EQ(live.name, "电源1◇");
        PutWire(1, {live.node, Outside(live)});
        // The wire is laid after the entry was placed, so the test has to join the two itself.
        ConnectionLists lists = HouseConnectionLists();
        AttachHouseComponent(lists, 1);
        // The junction must exist beforehand, or its absence after the replacement would prove
        // nothing.
        ASSERT_NE(JunctionAt(live.node), nullptr);
        const int undos = Undos();

        Choose(c.second);
        if (c.pressOnTheEntry)
            Press(3, 4);
        else
            Press(14, 9);

        ASSERT_EQ(HouseScene.components.Count(), 1);
        EXPECT_EQ(HouseScene.components[1].kind, c.second);
        EXPECT_EQ(HouseScene.components[1].name, "电源1");
        EXPECT_EQ(HouseSelectedComponent, 1);
        // The old kind's flag has to fall as the new one rises, or the entry that has gone would
        // still count as standing.
        EXPECT_EQ(MainsFlags(), (IntList{c.second == std::string("进户二线") ? 1 : 0,
                                         c.second == std::string("进户三线") ? 1 : 0}));
        EXPECT_EQ(HouseScene.wires.Count(), 1);
        // Only an entry placed elsewhere must leave the old live node without a junction; for a
        // press on the old place that node is not checked.
        if (!c.pressOnTheEntry) {
            EXPECT_EQ(JunctionAt(live.node), nullptr);
        }
        // Removing the old entry and placing the new one share one snapshot, so a single undo
        // takes back both.
        EXPECT_EQ(Undos(), undos + 1);
        EXPECT_EQ(Tool(), c.second);
    }
}

TEST_F(HousePlacingTest, ASecondEntryOfTheSameKindIsRefusedWithTheMessageAndTheSelectTool) {
    for (const char* kind : {"进户二线", "进户三线"}) {
        SCOPED_TRACE(kind);
        Fresh();
        PlaceAt(kind, 3, 4);
        const std::string before = SerialiseExperiment(Editor::House);
        // The tool stayed chosen after the first placing, so this press tries a second entry of
        // the same kind.
        Press(14, 9);
        ASSERT_EQ(dialogs.dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.dialogs.messages[0].title, "提示：");
        EXPECT_EQ(dialogs.dialogs.messages[0].text, "家电电路图目前只支持一个电源。");
        // Comparing the whole scene text shows that the refusal altered nothing in it, not just
        // that no item was added.
        EXPECT_EQ(SerialiseExperiment(Editor::House), before);
        EXPECT_EQ(Undos(), 1);
        EXPECT_EQ(Tool(), "");
    }
}

TEST_F(HousePlacingTest, AFlagThatOutlivedItsEntryDoesNotStopANewEntry) {
    HouseKindSerials[2] = 1;  // a three-wire entry once stood, but none is left
    PutWire(1, {{2, 2}, {6, 2}});
    PlaceAt("进户二线", 3, 4);
    ASSERT_EQ(HouseScene.components.Count(), 1);
    EXPECT_EQ(HouseScene.components[1].kind, "进户二线");
    // The stale three-wire flag is cleared while the new entry sets its own, so the flags match
    // the scene again.
    EXPECT_EQ(MainsFlags(), (IntList{1, 0}));
    EXPECT_EQ(HouseScene.wires.Count(), 1);
    EXPECT_EQ(Undos(), 1);
}

TEST_F(HousePlacingTest, TheGridsLastNodesAreCorrectedColumnFirst) {
    // Nodes count from 0, so a press at column `cols` is on the right border. With 40 columns, a
    // press on (40, 5) is moved to (39, 5), and the switch's corner lies one cell in, on (38, 4).
    const int cols = HouseGrid().columns, rows = HouseGrid().rows;
    struct Case {
        int column, row;
        Point corner;  // of a switch, anchored one cell in
    } cases[] = {
        {cols, 5, {cols - 2, 4}},            // the right border
        {5, rows, {4, rows - 2}},            // the bottom border
        {cols, rows, {cols - 2, rows - 1}},  // the corner: only the column is corrected
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
        // An earlier switch left standing would spoil the count, and a press on it would pick it
        // instead of placing another.
        HouseScene.components.Clear();
        PlaceAt("开关", c.column, c.row);
        ASSERT_EQ(HouseScene.components.Count(), 1);
        EXPECT_EQ((Point{HouseScene.components[1].x, HouseScene.components[1].y}), c.corner);
    }
}

// Column 0 and row 0 get no correction like the one at the far borders, so the meter's anchor of
// three cells gives 0 - 3 = -3 both ways. Code that reads item positions has to accept negative
// ones.
TEST_F(HousePlacingTest, AMeterAtTheFirstNodeHangsOffTheGrid) {
    PlaceAt("电能表", 0, 0);
    ASSERT_EQ(HouseScene.components.Count(), 1);
    EXPECT_EQ((Point{HouseScene.components[1].x, HouseScene.components[1].y}), (Point{-3, -3}));
}

TEST_F(HousePlacingTest, APressOnAnItemPicksItAndAPressOffTheGridDoesNothing) {
    Put("电灯", 21, 4, 4);
    Choose("开关");
    Press(5, 5);  // the lamp's middle
    EXPECT_EQ(HouseScene.components.Count(), 1);
    EXPECT_EQ(HouseSelectedComponent, 1);
    EXPECT_EQ(shown, std::vector<int>{1});
    EXPECT_EQ(Tool(), "");
    EXPECT_EQ(Undos(), 0);

    // Picking the lamp put the tool away, so it is chosen again.
    Choose("开关");
    // This goes straight to the handler in pixels, 20 left of and above the grid's origin, which
    // is more than half a 30-pixel cell.
    OnHouseCanvasLeftPressed(HouseGrid().left - 20, HouseGrid().top - 20, 0);
    EXPECT_EQ(HouseScene.components.Count(), 1);
    EXPECT_EQ(Tool(), "开关");
    // The count covers both presses: neither picking an item nor missing the grid runs the
    // analysis.
    EXPECT_EQ(Analyses(), 0);
}

}  // namespace
