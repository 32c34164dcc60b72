// A seeded random user of the household's connection routines: items placed, dragged, flipped,
// switched by a double click and deleted, wires drawn press by press from and to posts, wires and
// free nodes, ended or dropped, and wires deleted, as the household editor calls the routines.
#include <gtest/gtest.h>

#include <vector>

#include "conn_fixture.h"
#include "house/house_attach.h"
#include "house/house_finding.h"
#include "house/house_terminals.h"
#include "junctions/random_wiring.h"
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

std::vector<Point> HousePosts(const List<Component>& items, int index) {
    std::vector<Point> nodes;
    for (const TerminalPlace& place : HouseComponentTerminals(items, index))
        if (!place.name.empty()) nodes.push_back(place.node);
    return nodes;
}

class RandomHouseholder : public RandomWiring {
  public:
    RandomHouseholder(ConnectionLists& lists, unsigned seed)
        : RandomWiring(lists, seed, {FindHouseWireAtPoint, HouseTerminalAtPoint, JoinHouseWireAt, HousePosts},
                       kSpan) {}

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

    int serial_ = 0;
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
