// A seeded random user of the connection routines: components placed, moved, flipped and deleted,
// wires drawn press by press from and to posts, wires and free nodes, ended or dropped, and wires
// deleted, as the editors call the routines. The connection rules hold after every step.
#include <gtest/gtest.h>

#include <random>

#include "junctions/board_geometry.h"
#include "junctions/component_attachment.h"
#include "junctions/glyph_table.h"
#include "junctions/wire_joining.h"
#include "junctions_fixture.h"
#include "model/board_kinds.h"
#include "model/scene.h"

namespace {

constexpr int kSpan = 12;  // nodes 0..kSpan each way

class RandomUser {
  public:
    RandomUser(ConnectionLists& lists, unsigned seed) : l_(lists), rng_(seed) {}

    int Draft() const { return drawing_ ? draft_.number : 0; }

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
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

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

    // A node worth pressing: a post, a point on a wire, or any node.
    Point Target() {
        const int kind = Below(10);
        if (kind < 4 && !l_.components.IsEmpty()) {
            const ComponentTerminals sides =
                BoardComponentTerminals(l_.components, 1 + Below(l_.components.Count()));
            return sides[static_cast<size_t>(Below(4))].node;
        }
        if (kind < 7 && !l_.wires.IsEmpty()) {
            const List<Point>& path = l_.wires[1 + Below(l_.wires.Count())].path;
            const int k = 1 + Below(path.Count());
            if (k == 1 || Below(2) == 0) return path[k];
            const Point a = path[k - 1], b = path[k];  // somewhere along the segment
            const int step = Below(1 + std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)));
            return {a.x + (b.x > a.x   ? step
                           : b.x < a.x ? -step
                                       : 0),
                    a.y + (b.y > a.y   ? step
                           : b.y < a.y ? -step
                                       : 0)};
        }
        return {Below(kSpan + 1), Below(kSpan + 1)};
    }

    // The wire tool's press, in grid units.
    const char* WirePress() {
        if (l_.components.IsEmpty()) return "wire press on an empty board";
        Point p = Target();
        if (!draft_.path.IsEmpty() && p.x != anchor_.x && p.y != anchor_.y) {
            if (std::abs(p.x - anchor_.x) >= std::abs(p.y - anchor_.y))
                p.y = anchor_.y;
            else
                p.x = anchor_.x;
        }
        if (drawing_ && p == anchor_) return "wire press on the anchor";
        const WireAtPoint hit = FindBoardWireAtPoint(l_.wires, p);
        const std::string terminal = hit.index ? std::string() : BoardTerminalAtPoint(l_.components, p);
        const bool connects = hit.index > 0 || !terminal.empty();
        if (!drawing_) {
            if (!connects) return "wire press on a free node";
            drawing_ = true;
            draft_ = Wire{++l_.wireSerial, PathOf({p}), 0, "", ""};
            if (hit.index)
                JoinBoardWireAt(l_, {draft_.number, 0, ""}, hit, p);
            else
                AddToJunction(l_.junctions, p, {draft_.number, 0, 0, 0, terminal, {}});
            anchor_ = p;
            return "wire begun";
        }
        draft_.path.Append(p);
        anchor_ = p;
        if (!connects) return "wire bend";
        drawing_ = false;
        if (hit.index)
            JoinBoardWireAt(l_, {0, draft_.number, ""}, hit, p);
        else
            AddToJunction(l_.junctions, p, {0, 0, draft_.number, 0, terminal, {}});
        l_.wires.Append(draft_);
        draft_.path.Clear();
        return "wire ended";
    }

    const char* EndWire() {
        if (!drawing_) return "nothing to end";
        drawing_ = false;
        if (draft_.path.Count() < 2)
            UpdateJunctions(l_.junctions, StartRemoved(draft_.number));
        else
            l_.wires.Append(draft_);
        draft_.path.Clear();
        return "wire ended where it is";
    }

    const char* DeleteWire() {
        if (l_.wires.IsEmpty()) return "no wire to delete";
        const int i = 1 + Below(l_.wires.Count());
        UpdateJunctions(l_.junctions, WireRemoved(l_.wires[i].number));
        l_.wires.RemoveAt(i);
        return "delete wire";
    }

    ConnectionLists& l_;
    std::mt19937 rng_;
    int serial_ = 0;
    bool drawing_ = false;
    Wire draft_;
    Point anchor_;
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
