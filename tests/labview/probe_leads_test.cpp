// Wires that follow a moved part, and probes lifted off a terminal that moves away.
#include "labview/probe_leads.h"

#include <gtest/gtest.h>

#include "model/editor_state.h"
#include "model/scene.h"

namespace {

// Drives the functions that make wires follow a moved part and lift multimeter probes, working
// straight on the global LabScene and LabGesture. A test adds wires with AddWire, stores copies of
// them from LeadOf in the follow lists, calls the relay, mark, remove or move function, then
// checks paths, probe positions and flags. Wires in leadWiresA shift whole, while those in
// leadWiresB and leadWiresC stretch from one end. Wire indexes start at 1, so the count after an
// append is the new wire's index. As the state is global, Reset runs before and after a test and
// again between the rows of a table.
class ProbeLeadsTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        LabScene = Scene();
        ResetLabEditorState();
    }

    static int AddWire(List<Point> path, const std::string& a, const std::string& b) {
        Wire w;
        w.path = std::move(path);
        w.endA = a;
        w.endB = b;
        LabScene.wires.Append(w);
        return LabScene.wires.Count();
    }
    // Take the entry before anything moves: the relay shifts this copied path, not the wire's
    // current one, and the index and end names say which wire it belongs to.
    static TestLead LeadOf(int i) {
        return TestLead{i, LabScene.wires[i].path, LabScene.wires[i].endA, LabScene.wires[i].endB};
    }
    static Component& AddMultimeter(int x1, int y1, int x2, int y2) {
        Component mm;
        mm.kind = "多用表";
        mm.name = "多用表1";
        mm.setting = 1;
        mm.direction = 6;
        mm.aux1 = x1, mm.aux2 = y1, mm.aux3 = x2, mm.aux4 = y2;
        LabScene.components.Append(mm);
        return LabScene.components.Last();
    }
    // True when `want` appear in `path` in this order (the stretched paths are smoothed through
    // their kept points, so those points remain on the path).
    static bool PassesThrough(const List<Point>& path, const std::vector<Point>& want) {
        size_t k = 0;
        // Matches greedily, moving on to the next wanted point only after a hit, so points added
        // by smoothing in between are passed over. An empty `want` would pass.
        for (const Point& p : path)
            if (k < want.size() && p == want[k]) ++k;
        return k == want.size();
    }
};

// Five points 100 pixels apart, so that smoothing keeps every one of them.
List<Point> FivePoints() {
    return {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}};
}

// With five points the shares fall in quarters from the moving end to the fixed one. For B -5 they
// are -5, -3.75, -2.5, -1.25 and 0, which round down to -5, -4, -3, -2 and 0. Negative shifts are
// in the table because rounding toward zero would give -3 instead of -4.
TEST_F(ProbeLeadsTest, StretchedWiresShiftEachPointByItsShareRoundedDown) {
    struct Case {
        const char* name;
        int list;  // 2 B (end A follows), 3 C (end B follows)
        int dx, dy;
        std::vector<int> shiftX, shiftY;
    };
    const Case cases[] = {
        {"B +40", 2, 40, 0, {40, 30, 20, 10, 0}, {0, 0, 0, 0, 0}},
        {"B -5", 2, -5, 0, {-5, -4, -3, -2, 0}, {0, 0, 0, 0, 0}},
        {"C +40", 3, 40, 0, {0, 10, 20, 30, 40}, {0, 0, 0, 0, 0}},
        {"C dy -7", 3, 0, -7, {0, 0, 0, 0, 0}, {0, -2, -4, -6, -7}},
    };
    for (const Case& c : cases) {
        Reset();
        // The switch is the part that moves, so its terminal is end A for list B and end B for
        // list C.
        const int i =
            AddWire(FivePoints(), c.list == 2 ? "开关1∧" : "电灯1∨", c.list == 2 ? "电灯1∨" : "开关1∧");
        (c.list == 2 ? LabGesture.leadWiresB : LabGesture.leadWiresC).Append(LeadOf(i));
        RelayProbeLeads(c.dx, c.dy);
        std::vector<Point> want;
        for (int k = 0; k < 5; ++k) want.push_back({100 * k + c.shiftX[size_t(k)], c.shiftY[size_t(k)]});
        // The two ends are compared by position as well, since PassesThrough would accept extra
        // points before the first wanted one or after the last.
        EXPECT_EQ(want.front(), LabScene.wires[i].path[1]) << c.name;
        EXPECT_EQ(want.back(), LabScene.wires[i].path.Last()) << c.name;
        EXPECT_TRUE(PassesThrough(LabScene.wires[i].path, want)) << c.name;
    }
}

TEST_F(ProbeLeadsTest, WholeWiresAndSinglePointsShiftExactlyFromTheirCopy) {
    const int whole = AddWire({{10, 10}, {20, 30}, {5, 70}}, "开关1∧", "开关1∨");
    // A path of one point has no length to spread the shift over, so it takes all of it even in a
    // stretching list: (50,50) becomes (57,48).
    const int single = AddWire({{50, 50}}, "开关1∧", "");
    LabGesture.leadWiresA.Append(LeadOf(whole));
    LabGesture.leadWiresB.Append(LeadOf(single));
    // Every move recomputes from the copy, so two moves do not add up.
    RelayProbeLeads(3, 4);
    // Only this last shift counts: (10,10) becomes (17,8), where adding both moves would give
    // (20,12).
    RelayProbeLeads(7, -2);
    EXPECT_EQ((List<Point>{{17, 8}, {27, 28}, {12, 68}}), LabScene.wires[whole].path);
    EXPECT_EQ((List<Point>{{57, 48}}), LabScene.wires[single].path);
}

TEST_F(ProbeLeadsTest, EntriesThatNoLongerMatchTheirWireAreSkipped) {
    const int a = AddWire({{0, 0}, {10, 0}}, "开关1∧", "电灯1∧");
    const int b = AddWire({{0, 50}, {10, 50}}, "电阻1∧", "电阻2∨");
    const List<Point> pathB = LabScene.wires[b].path;
    // Keeps the path and ends of wire a while pointing at wire b, so the index is valid and only
    // the contents give the mismatch away.
    TestLead foreign = LeadOf(a);
    foreign.wireIndex = b;  // an index now naming another wire
    TestLead gone = LeadOf(a);
    gone.wireIndex = 9;  // past the list
    // Index and end names still fit wire a, but the copy has no points left to shift.
    TestLead empty = LeadOf(a);
    empty.path.Clear();
    LabGesture.leadWiresA.Append(foreign);
    LabGesture.leadWiresB.Append(gone);
    LabGesture.leadWiresC.Append(empty);
    RelayProbeLeads(25, 25);
    EXPECT_EQ(pathB, LabScene.wires[b].path);
    EXPECT_EQ((List<Point>{{0, 0}, {10, 0}}), LabScene.wires[a].path);
}

// Both probes start at (100,200). They rise by 20 and part by 10 to either side, to (110,180) and
// (90,180). Only the second probe has a joint on the moved terminal, yet both are lifted because
// they share the point.
TEST_F(ProbeLeadsTest, ProbesOnOnePointAreLiftedApartAndTheirJointRemoved) {
    AddMultimeter(100, 200, 100, 200);
    AddWire({{0, 0}, {50, 0}}, "电源1∧", "电灯1∨");
    AddWire({}, "多用表1∨", "电灯1∧");
    // Probes are lifted only while this is set; the call clears it again.
    LabGesture.leadsStale = 1;
    MoveProbeLeadsAtTerminal("电灯1∧", 0);
    const Component& mm = LabScene.components[1];
    EXPECT_EQ(110, mm.aux1);
    EXPECT_EQ(180, mm.aux2);
    EXPECT_EQ(90, mm.aux3);
    EXPECT_EQ(180, mm.aux4);
    ASSERT_EQ(1, LabScene.wires.Count());
    EXPECT_EQ("电源1∧", LabScene.wires[1].endA);
    EXPECT_EQ(0, LabGesture.leadsStale);
}

// Probes that stand apart rise by 20 and keep their x, unlike two on one point. The multimeter is
// end B of one joint and end A of the other, so a probe must be found at either end.
TEST_F(ProbeLeadsTest, MarkingLiftsOnlyTheProbeOfTheWireAndKeepsTheOtherFlag) {
    AddMultimeter(100, 200, 300, 200);
    const int upJoint = AddWire({}, "电灯1∧", "多用表1∧");
    const int downJoint = AddWire({}, "多用表1∨", "电灯1∨");
    const int plain = AddWire({{0, 0}, {5, 5}}, "电灯1∧", "电源1∧");
    // `down` starts at 1 to show that marking the other probe's joint does not clear it.
    int up = 0, down = 1;
    MarkProbeLeadWire(upJoint, up, down);
    EXPECT_EQ(1, up);
    EXPECT_EQ(1, down);
    EXPECT_EQ(180, LabScene.components[1].aux2);
    EXPECT_EQ(200, LabScene.components[1].aux4);
    up = 0, down = 0;
    MarkProbeLeadWire(downJoint, up, down);
    MarkProbeLeadWire(plain, up, down);
    MarkProbeLeadWire(99, up, down);  // no such wire: nothing
    EXPECT_EQ(0, up);
    EXPECT_EQ(1, down);
    EXPECT_EQ(100, LabScene.components[1].aux1);
    // Still 180 and not 160: marking the second joint does not lift the first probe again.
    EXPECT_EQ(180, LabScene.components[1].aux2);
    EXPECT_EQ(180, LabScene.components[1].aux4);
}

// Taking out wire 2 moves wires 3 and 4 down to 2 and 3, so stored indexes must be matched anew.
// The entry for wire 1 keeps its index, while the one for wire 3 and the selection both become 2.
TEST_F(ProbeLeadsTest, RemovingJointsRematchesFollowListsAndTheSelection) {
    AddMultimeter(100, 200, 300, 200);
    const int w1 = AddWire({{0, 0}, {10, 0}}, "开关1∧", "电灯1∧");
    const int joint = AddWire({}, "多用表1∧", "开关1∨");
    const int w3 = AddWire({{0, 40}, {100, 40}, {200, 40}}, "开关1∨", "电阻1∧");
    AddWire({}, "多用表1∨", "电阻1∨");  // the other probe stays: down = 0
    LabGesture.leadWiresA.Append(LeadOf(w1));
    LabGesture.leadWiresB.Append(LeadOf(w3));
    LabGesture.leadWiresC.Append(LeadOf(joint));
    TestLead stale = LeadOf(w1);
    stale.wireIndex = 17;
    LabGesture.leadWiresC.Append(stale);
    LabGesture.selectedWire = w3;

    // The first flag takes out joints of the ∧ probe, the second those of the ∨ probe.
    RemoveProbeLeadWires(1, 0);

    ASSERT_EQ(3, LabScene.wires.Count());
    EXPECT_EQ("多用表1∨", LabScene.wires[3].endA);
    ASSERT_EQ(1, LabGesture.leadWiresA.Count());
    EXPECT_EQ(1, LabGesture.leadWiresA[1].wireIndex);
    ASSERT_EQ(1, LabGesture.leadWiresB.Count());
    EXPECT_EQ(2, LabGesture.leadWiresB[1].wireIndex);
    EXPECT_TRUE(LabGesture.leadWiresC.IsEmpty());  // the removed joint and the stale entry are dropped
    EXPECT_EQ(2, LabGesture.selectedWire);

    // The relay now bends the wire the entry was taken from.
    RelayProbeLeads(20, 0);
    // Had the entry kept index 3 it would no longer fit its wire and the relay would skip it. Here
    // the first point moves from 0 to 20 and the last stays at 200.
    EXPECT_EQ((Point{20, 40}), LabScene.wires[2].path[1]);
    EXPECT_EQ((Point{200, 40}), LabScene.wires[2].path.Last());
    EXPECT_EQ((List<Point>{{20, 0}, {30, 0}}), LabScene.wires[1].path);
}

// Index 0 means no wire is selected. The drag flags must go with the selection, as they refer to
// the wire just removed.
TEST_F(ProbeLeadsTest, ASelectedJointThatIsRemovedLeavesNoSelectionOrDrag) {
    AddMultimeter(100, 200, 300, 200);
    AddWire({{0, 0}, {10, 0}}, "开关1∧", "电灯1∧");
    LabGesture.selectedWire = AddWire({}, "电灯1∨", "多用表1∨");
    LabGesture.wireEndDragging = 1;
    LabGesture.wirePointDragging = 2;
    RemoveProbeLeadWires(0, 1);
    EXPECT_EQ(1, LabScene.wires.Count());
    EXPECT_EQ(0, LabGesture.selectedWire);
    EXPECT_EQ(0, LabGesture.wireEndDragging);
    EXPECT_EQ(0, LabGesture.wirePointDragging);
}

// Each row breaks one condition for lifting: the flag is unset, there is no multimeter, or the
// moved terminal has no probe joint. The joints and probe positions must then stay as they were.
TEST_F(ProbeLeadsTest, ProbesStayOnTheirTerminalsUnlessTheirTerminalMovesWithFreshLists) {
    struct Case {
        const char* name;
        int stale, multimeter;
        const char* moved;
    };
    const Case cases[] = {
        {"lists not fresh", 0, 1, "开关1∨"},
        {"no multimeter", 1, 0, "开关1∨"},
        {"another terminal moves", 1, 1, "开关1∧"},
    };
    for (const Case& c : cases) {
        Reset();
        if (c.multimeter) AddMultimeter(100, 200, 100, 200);
        const int joint = AddWire({}, "多用表1∧", "开关1∨");
        AddWire({}, "多用表1∨", "开关1∨");
        const int w = AddWire({{0, 0}, {10, 0}}, "开关1∧", "电灯1∧");
        LabGesture.leadWiresA.Append(LeadOf(w));
        LabGesture.leadsStale = c.stale;
        MoveProbeLeadsAtTerminal(c.moved, 5);
        EXPECT_EQ(3, LabScene.wires.Count()) << c.name;
        EXPECT_EQ("多用表1∧", LabScene.wires[joint].endA) << c.name;
        if (c.multimeter) {
            const Component& mm = LabScene.components[1];
            EXPECT_EQ((std::vector<int>{100, 200, 100, 200}),
                      (std::vector<int>{mm.aux1, mm.aux2, mm.aux3, mm.aux4}))
                << c.name;
        }
        // The follow lists are relayed even when no probe is lifted, with the second argument as
        // the horizontal shift: x goes from 0 and 10 to 5 and 15.
        EXPECT_EQ((List<Point>{{5, 0}, {15, 0}}), LabScene.wires[w].path) << c.name;
        EXPECT_EQ(0, LabGesture.leadsStale) << c.name;
    }
}

}  // namespace
