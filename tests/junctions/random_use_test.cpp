// A seeded random user of the connection routines: components placed, moved, flipped and deleted,
// wires drawn press by press from and to posts, wires and free nodes, ended or dropped, and wires
// deleted, as the editors call the routines. The connection rules hold after every step.
#include <gtest/gtest.h>

#include <vector>

#include "junctions/board_geometry.h"
#include "junctions/component_attachment.h"
#include "junctions/glyph_table.h"
#include "junctions_fixture.h"
#include "model/board_kinds.h"
#include "model/scene.h"
#include "random_wiring.h"

namespace {

constexpr int kSpan = 12;  // nodes 0..kSpan each way

std::vector<Point> BoardPosts(const List<Component>& components, int index) {
    std::vector<Point> nodes;
    for (const TerminalSide& side : BoardComponentTerminals(components, index))
        if (!side.name.empty()) nodes.push_back(side.node);
    return nodes;
}

class RandomUser : public RandomWiring {
  public:
    RandomUser(ConnectionLists& lists, unsigned seed)
        : RandomWiring(lists, seed, {FindBoardWireAtPoint, BoardTerminalAtPoint, JoinBoardWireAt, BoardPosts},
                       kSpan) {}

    // One step; returns its name for the failure message.
    const char* Step() {
        const int pick = Below(100);
        if (pick < 12 || l_.components.Count() < 2) return Place();
        if (pick < 22) return Move();
        if (pick < 32) return Flip();
        if (pick < 37) return DeleteComponent();
        if (pick < 85) return WirePress();
        if (pick < 92) return EndWire();
        return DeleteWire();
    }

  private:
    int GlyphOf(BoardKind kind) {
        List<int> codes;
        for (int code = 1; code <= kGlyphCount; ++code)
            if (GlyphServesKind(code, kind)) codes.Append(code);
        return codes[1 + Below(codes.Count())];
    }

    // A component lying exactly at (x, y) is detached and removed, as a drop onto it does.
    void ClearCell(int x, int y, int keep) {
        for (int i = 1; i <= l_.components.Count(); ++i)
            if (i != keep && l_.components[i].x == x && l_.components[i].y == y) {
                DetachBoardComponent(l_, i);
                l_.components.RemoveAt(i);
                return;
            }
    }

    const char* Place() {
        const BoardKindRow& row = BoardKindTable()[1 + Below(BoardKindTable().Count())];
        Component c;
        c.name = std::string(row.defaults.namePrefix) + std::to_string(++serial_);
        c.kind = row.text;
        c.x = Below(kSpan - 1);
        c.y = Below(kSpan - 1);
        c.glyph = GlyphOf(row.kind);
        ClearCell(c.x, c.y, 0);
        l_.components.Append(c);
        AttachBoardComponent(l_, l_.components.Count());
        return "place";
    }

    const char* Move() {
        const int i = 1 + Below(l_.components.Count());
        const std::string name = l_.components[i].name;
        DetachBoardComponent(l_, i);
        const int x = Below(kSpan - 1), y = Below(kSpan - 1);
        ClearCell(x, y, i);
        const int j = FindComponentByName(l_.components, name);
        l_.components[j].x = x;
        l_.components[j].y = y;
        AttachBoardComponent(l_, j);
        return "move";
    }

    const char* Flip() {
        const int i = 1 + Below(l_.components.Count());
        DetachBoardComponent(l_, i);
        l_.components[i].glyph = GlyphOf(BoardKindOf(l_.components[i].kind));
        AttachBoardComponent(l_, i);
        return "flip";
    }

    const char* DeleteComponent() {
        const int i = 1 + Below(l_.components.Count());
        DetachBoardComponent(l_, i);
        l_.components.RemoveAt(i);
        return "delete component";
    }

    int serial_ = 0;
};

void RunRandomUse(ConnectionLists& lists, unsigned seed, int steps) {
    RandomUser user(lists, seed);
    for (int step = 1; step <= steps; ++step) {
        const char* what = user.Step();
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step << ": " << what);
        ExpectConnectionRules(lists, user.Draft());
        for (const Junction& j : lists.junctions) EXPECT_GE(ConnectionCount(j), 2);
        if (testing::Test::HasFailure()) return;
    }
}

TEST(RandomUse, ConnectionRulesHoldAfterEveryStep) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        TestLists t;
        RunRandomUse(t.lists, seed, 400);
        if (testing::Test::HasFailure()) return;
    }
}

// The household lab runs the same routines on its own lists: the board's stay as they were.
TEST(RandomUse, TheHouseholdsListsLeaveTheBoardsAlone) {
    Scene board;
    Component lamp;
    lamp.name = "电灯1", lamp.kind = "电灯", lamp.x = 1, lamp.y = 1, lamp.glyph = 21;
    board.components.Append(lamp);
    board.wires.Append(Wire{4, PathOf({{0, 2}, {1, 2}}), 0, "", ""});
    board.junctions.Append(Junction{{1, 2}, 0, {}, Ints({4}), Texts({"电灯1∧"})});
    BoardScene = board;
    BoardWireSerial = 4;
    HouseScene = Scene{};
    HouseWireSerial = 0;

    ConnectionLists house = HouseConnectionLists();
    RunRandomUse(house, 7, 300);
    EXPECT_EQ(BoardScene, board);
    EXPECT_EQ(BoardWireSerial, 4);
    EXPECT_GT(HouseWireSerial, 0);

    BoardScene = HouseScene = Scene{};
    BoardWireSerial = HouseWireSerial = 0;
}

}  // namespace
