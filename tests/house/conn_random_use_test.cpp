// A seeded random user of the household's connection routines: items placed, dragged, flipped,
// switched by a double click and deleted, wires drawn press by press from and to posts, wires and
// free nodes, ended or dropped, and wires deleted, as the household editor calls the routines.
#include <gtest/gtest.h>

#include <random>

#include "conn_fixture.h"
#include "house/house_attach.h"
#include "house/house_finding.h"
#include "house/house_terminals.h"
#include "model/house_kinds.h"

namespace {

constexpr int kSpan = 14;  // nodes 0..kSpan each way

// The codes a double click switches between; the posts stay where they are.
int Toggled(int code) {
    for (auto [a, b] : {std::pair{3, 37}, {5, 6}, {7, 8}, {25, 26}, {27, 28}, {29, 30}, {31, 32}, {9, 10}}) {
        if (code == a) return b;
        if (code == b) return a;
    }
    return code;
}

class RandomHouseholder {
  public:
    RandomHouseholder(ConnectionLists& lists, unsigned seed) : l_(lists), rng_(seed) {}

    int Draft() const { return drawing_ ? draft_.number : 0; }

    const char* Step() {
        const int pick = Below(100);
        if (pick < 12 || l_.components.Count() < 2) return Place();
        if (pick < 20) return Drag();
        if (pick < 27) return Flip();
        if (pick < 32) return DoubleClick();
        if (pick < 36) return DeleteItem();
        if (pick < 85) return WirePress();
        if (pick < 92) return EndWire();
        return DeleteWire();
    }

  private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    int GlyphOf(const std::string& kind) {
        List<int> codes;
        for (int code = 1; code <= kHouseGlyphCount; ++code)
            if (kind == KindOfCode(code)) codes.Append(code);
        return codes[1 + Below(codes.Count())];
    }

    const char* Place() {
        const HouseKindRow& row = HouseKindTable()[1 + Below(HouseKindTable().Count())];
        Component c;
        c.name = std::string(row.defaults.namePrefix) + std::to_string(++serial_);
        c.kind = row.text;
        c.x = Below(kSpan - 4);
        c.y = Below(kSpan - 5);
        c.glyph = GlyphOf(row.text);
        l_.components.Append(c);
        AttachHouseComponent(l_, l_.components.Count());
        return "place";
    }

    const char* Drag() {
        const int i = 1 + Below(l_.components.Count());
        DetachHouseComponent(l_, i);
        l_.components[i].x = Below(kSpan - 4);
        l_.components[i].y = Below(kSpan - 5);
        AttachHouseComponent(l_, i);
        return "drag";
    }

    const char* Flip() {
        const int i = 1 + Below(l_.components.Count());
        DetachHouseComponent(l_, i);
        l_.components[i].glyph = GlyphOf(l_.components[i].kind);
        AttachHouseComponent(l_, i);
        return "flip";
    }

    // A double click switches the look alone: no detaching, no attaching.
    const char* DoubleClick() {
        Component& c = l_.components[1 + Below(l_.components.Count())];
        c.glyph = Toggled(c.glyph);
        return "double click";
    }

    const char* DeleteItem() {
        const int i = 1 + Below(l_.components.Count());
        DetachHouseComponent(l_, i);
        l_.components.RemoveAt(i);
        return "delete item";
    }

    // A node worth pressing: a post, a point on a wire, or any node.
    Point Target() {
        const int kind = Below(10);
        if (kind < 4) {
            const TerminalPlaces places =
                HouseComponentTerminals(l_.components, 1 + Below(l_.components.Count()));
            const TerminalPlace& p = places[static_cast<size_t>(Below(4))];
            if (!p.name.empty()) return p.node;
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

    // The wire tool's press, in grid units: a wire starts and ends on a wire or a post, and bends
    // at free nodes, straight across or down from its last point.
    const char* WirePress() {
        Point p = Target();
        if (drawing_ && p.x != anchor_.x && p.y != anchor_.y) {
            if (std::abs(p.x - anchor_.x) >= std::abs(p.y - anchor_.y))
                p.y = anchor_.y;
            else
                p.x = anchor_.x;
        }
        if (drawing_ && p == anchor_) return "wire press on its last point";
        const WireAtPoint hit = FindHouseWireAtPoint(l_.wires, p);
        const std::string terminal = hit.index ? std::string() : HouseTerminalAtPoint(l_.components, p);
        const bool connects = hit.index > 0 || !terminal.empty();
        if (!drawing_) {
            if (!connects) return "wire press on a free node";
            drawing_ = true;
            draft_ = Wire{++l_.wireSerial, PathOf({p}), 0, "", ""};
            if (hit.index)
                JoinHouseWireAt(l_, {draft_.number, 0, ""}, hit, p);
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
            JoinHouseWireAt(l_, {0, draft_.number, ""}, hit, p);
        else
            AddToJunction(l_.junctions, p, {0, 0, draft_.number, 0, terminal, {}});
        l_.wires.Append(draft_);
        return "wire ended";
    }

    const char* EndWire() {
        if (!drawing_) return "nothing to end";
        drawing_ = false;
        if (draft_.path.Count() < 2)
            UpdateJunctions(l_.junctions, StartRemoved(draft_.number));
        else
            l_.wires.Append(draft_);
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

// Every name in a junction is a terminal of an item lying at that junction's node.
void ExpectNamesAtTheirOwnNodes(const ConnectionLists& l) {
    for (const Junction& j : l.junctions)
        for (const std::string& name : j.names) {
            bool atItsNode = false;
            for (int i = 1; i <= l.components.Count() && !atItsNode; ++i)
                for (const TerminalPlace& t : HouseComponentTerminals(l.components, i))
                    if (t.name == name && t.node == j.point) atItsNode = true;
            EXPECT_TRUE(atItsNode) << name << " at (" << j.point.x << ", " << j.point.y << ")";
        }
}

TEST(HouseRandomUse, JunctionsStayWholeAndNamesStayAtTheirPosts) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        TestLists t;
        RandomHouseholder user(t.lists, seed);
        for (int step = 1; step <= 400; ++step) {
            const char* what = user.Step();
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step << ": " << what);
            ExpectConnectionRules(t.lists, user.Draft());
            for (const Junction& j : t.junctions) EXPECT_GE(ConnectionCount(j), 2);
            ExpectNamesAtTheirOwnNodes(t.lists);
            if (testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
