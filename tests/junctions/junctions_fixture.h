/*
 * Gives each test its own components, wires, junctions and wire serial, bundled as the
 * ConnectionLists the routines take, so that tests share no state. A test fills the lists with the
 * Add methods, runs a routine on `lists`, and reads the result from the members, which the routine
 * has changed through that bundle. ExpectConnectionRules then checks that junctions and wires
 * agree with each other, whatever the operation was.
 */
#pragma once
// A set of lists of its own for the connection routines, and the checks every test shares.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>

#include "junctions/connection_lists.h"
#include "junctions/junction_records.h"

struct TestLists {
    List<Component> components;
    List<Wire> wires;
    List<Junction> junctions;
    int wireSerial = 0;
    // Refers to the four members above rather than holding copies, so it must be declared after
    // them, and changes made through it show in them.
    ConnectionLists lists{components, wires, junctions, wireSerial};

    TestLists() = default;
    // A copied bundle would still refer to the lists of the object it was copied from, so copying
    // is ruled out.
    TestLists(const TestLists&) = delete;
    TestLists& operator=(const TestLists&) = delete;

    // Returns the position, counted from 1, that the attach and detach routines take. Nothing is
    // attached yet.
    int AddComponent(const std::string& name, const std::string& kind, int x, int y, int glyph) {
        Component c;
        c.name = name;
        c.kind = kind;
        c.x = x;
        c.y = y;
        c.glyph = glyph;
        components.Append(c);
        return components.Count();
    }
    int AddWire(int number, std::initializer_list<Point> points) {
        Wire w;
        w.number = number;
        for (const Point& p : points) w.path.Append(p);
        wires.Append(w);
        // Keeps the serial at the highest number in use, so numbers given out later are new: after
        // wires 4 and 9 it is 9, and adding 4 again leaves it there.
        if (number > wireSerial) wireSerial = number;
        return wires.Count();
    }
    // The number must exist: for an unknown one the lookup gives 0, which is no position in the
    // list.
    const Wire& WireNumbered(int number) const { return wires[FindWireByNumber(wires, number)]; }
    // The junction at the node, nullptr for none.
    const Junction* At(Point p) const {
        // The pointer leads into `junctions`, so use it before the list changes.
        for (const Junction& j : junctions)
            if (j.point == p) return &j;
        return nullptr;
    }
};

inline List<Point> PathOf(std::initializer_list<Point> points) {
    List<Point> l;
    for (const Point& p : points) l.Append(p);
    return l;
}

inline IntList Ints(std::initializer_list<int32_t> v) {
    return IntList(v);
}
inline TextList Texts(std::initializer_list<std::string> v) {
    return TextList(v);
}

// The rules every operation keeps, `draft` being the number of a wire still being drawn (0 for
// none), which a junction may name before the wire exists.
inline void ExpectConnectionRules(const ConnectionLists& t, int draft = 0) {
    std::set<std::pair<int, int>> points;
    for (const Junction& j : t.junctions) {
        SCOPED_TRACE("junction at (" + std::to_string(j.point.x) + ", " + std::to_string(j.point.y) + ")");
        EXPECT_TRUE(points.insert({j.point.x, j.point.y}).second) << "two junctions at one node";
        EXPECT_EQ(j.dot, ConnectionCount(j) >= 3 ? 1 : 0);
        // A set folds repeats together, so a size below the list's count means an entry stands
        // there twice.
        std::set<int> starts(j.startWires.begin(), j.startWires.end());
        std::set<int> ends(j.endWires.begin(), j.endWires.end());
        std::set<std::string> names(j.names.begin(), j.names.end());
        EXPECT_EQ(starts.size(), static_cast<size_t>(j.startWires.Count())) << "repeated start wire";
        EXPECT_EQ(ends.size(), static_cast<size_t>(j.endWires.Count())) << "repeated end wire";
        EXPECT_EQ(names.size(), static_cast<size_t>(j.names.Count())) << "repeated terminal";
        for (int32_t n : j.startWires) {
            // The draft is excused among start wires only; as an end wire it would fail below,
            // since a wire being drawn has no end yet.
            if (n == draft) continue;
            const int w = FindWireByNumber(t.wires, n);
            // Stops the whole check here, because position 0 could not be read on the next line.
            ASSERT_GT(w, 0) << "start wire " << n << " names no wire";
            EXPECT_EQ(t.wires[w].path[1], j.point) << "wire " << n << " does not start here";
        }
        for (int32_t n : j.endWires) {
            const int w = FindWireByNumber(t.wires, n);
            ASSERT_GT(w, 0) << "end wire " << n << " names no wire";
            EXPECT_EQ(t.wires[w].path.Last(), j.point) << "wire " << n << " does not end here";
        }
        for (const std::string& name : j.names) EXPECT_FALSE(name.empty());
    }
    std::set<int> numbers;
    for (const Wire& w : t.wires) {
        EXPECT_GE(w.path.Count(), 2) << "wire " << w.number;
        EXPECT_TRUE(numbers.insert(w.number).second) << "wire number " << w.number << " twice";
        // A wire numbered above the serial could have its number given out a second time.
        EXPECT_LE(w.number, t.wireSerial);
    }
}

inline void ExpectConnectionRules(const TestLists& t, int draft = 0) {
    ExpectConnectionRules(t.lists, draft);
}
