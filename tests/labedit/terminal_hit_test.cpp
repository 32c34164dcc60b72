/*
 * Checks `LabTerminalAtPoint`, which tells whether a canvas point lies on a component's terminal
 * and, if so, gives the terminal's name, its point and, for dual-range meters, a post. `kBoxes`
 * holds the hit areas as offsets from the component's corner. The first test places a component
 * for every row, probes around the edges through `Ask`, and takes the wanted result from
 * `Expected`. The later tests give their expected values by hand for what the table can't show: a
 * diagonal split, kinds or directions without terminals, huge offsets and the optional post
 * argument. Outputs start at marker values, so that a write on a miss is noticed.
 */
#include "labedit/terminal_hit.h"

#include <gtest/gtest.h>

#include <string>

#include "lab_fixture.h"

namespace {

using TerminalHit = LabTest;

// A terminal box a..b across and c..d down from the component's corner, the terminal's suffix,
// its point (p, q) and, for dual-range meters, the post.
struct BoxCase {
    // The three words `kind`, `setting` and `direction` together select a component's rows. A row
    // counts only when all three are equal, so a shape needs its own rows for each combination
    // tested.
    const char* kind;
    int setting, direction;
    int a, b, c, d;
    const char* suffix;
    int p, q;
    // -1 marks a row whose terminal has no post; the test then expects the caller's post to be
    // left as it was.
    int post = -1;
};

// Edges are inclusive, and the order of rows with equal kind, setting and direction matters where
// boxes overlap. For setting 7, direction 0, the "∧" box (95..135, 40..80) and the "∨" box
// (64..104, 1..41) share the pixels 95..104 by 40..41, which go to "∧" because its row comes
// first. Swapping two such rows changes what the test demands.
const BoxCase kBoxes[] = {
    // High-energy battery, both polarities.
    {"电源", 0, 0, 1, 37, -15, 25, "∧", 21, 5},
    {"电源", 0, 0, 38, 74, -15, 25, "∨", 54, 5},
    {"电源", 0, 1, 1, 37, -15, 25, "∨", 21, 5},
    {"电源", 0, 1, 38, 74, -15, 25, "∧", 54, 5},
    // Dry cells: one end at the first cell, the other 72 pixels on per cell.
    {"电源", 1, 0, -20, 20, -3, 37, "∧", 0, 17},
    {"电源", 1, 0, 52, 92, -3, 37, "∨", 72, 17},
    {"电源", 2, 1, -20, 20, -3, 37, "∨", 0, 17},
    {"电源", 2, 1, 124, 164, -3, 37, "∧", 144, 17},
    {"电源", 3, 0, 196, 236, -3, 37, "∨", 216, 17},
    {"电源", 4, 0, 268, 308, -3, 37, "∨", 288, 17},
    {"电源", 4, 5, 268, 308, -3, 37, "∧", 288, 17},  // any non-zero direction is reversed
    // One and three accumulators.
    {"电源", 5, 0, 95, 135, 40, 80, "∧", 115, 60},
    {"电源", 5, 0, 18, 58, 28, 68, "∨", 38, 48},
    {"电源", 5, 1, 19, 59, 31, 71, "∧", 39, 51},
    {"电源", 5, 1, 96, 136, 43, 63, "∨", 116, 63},
    {"电源", 7, 0, 95, 135, 40, 80, "∧", 115, 60},
    {"电源", 7, 0, 64, 104, 1, 41, "∨", 84, 21},
    {"电源", 7, 1, 65, 105, 3, 43, "∧", 85, 23},
    {"电源", 7, 1, 95, 135, 43, 83, "∨", 115, 63},
    {"二极管", 0, 0, 22, 50, 138, 178, "∧", 42, 158},
    {"二极管", 0, 0, 51, 78, 123, 163, "∨", 58, 143},
    {"二极管", 0, 1, 23, 51, 123, 163, "∨", 43, 143},
    {"二极管", 0, 1, 52, 80, 138, 178, "∧", 60, 158},
    {"开关", 0, 0, 3, 43, 42, 82, "∧", 23, 62},
    {"开关", 0, 0, 109, 149, 42, 82, "∨", 129, 62},
    {"双掷", 0, 0, 3, 43, 42, 82, "左∧", 23, 62},
    {"双掷", 0, 0, 74, 114, 47, 87, "左∨", 94, 67},
    {"双掷", 0, 0, 162, 202, 42, 82, "右∨", 182, 62},
    {"电灯", 0, 0, 2, 42, 76, 106, "∧", 22, 96},
    {"电灯", 0, 0, 108, 148, 76, 116, "∨", 128, 96},
    {"温变电灯", 7, 0, 2, 42, 76, 106, "∧", 22, 96},
    {"温变电灯", 7, 0, 108, 148, 76, 116, "∨", 128, 96},
    {"电铃", 0, 0, 42, 75, 85, 125, "∧", 62, 105},
    {"电铃", 0, 0, 76, 109, 85, 126, "∨", 89, 105},
    {"电阻", 0, 0, 6, 46, 2, 42, "∧", 26, 22},
    {"电阻", 0, 0, 103, 143, 2, 42, "∨", 123, 22},
    {"电阻箱", 0, 0, 0, 40, 28, 68, "∧", 20, 48},
    {"电阻箱", 0, 0, 134, 174, 28, 68, "∨", 154, 48},
    {"变阻器", 50, 0, 28, 68, 36, 76, "左∧", 48, 56},
    {"变阻器", 50, 0, -11, 29, -8, 32, "左∨", 9, 12},
    {"变阻器", 50, 0, 180, 220, -8, 32, "右∧", 200, 12},
    {"变阻器", 50, 0, 140, 180, 37, 76, "右∨", 160, 56},
    {"电动机", 0, 0, 8, 48, 69, 109, "∨", 28, 89},
    {"电动机", 0, 0, 84, 124, 83, 123, "∧", 104, 103},
    {"流计单", 0, 1, 9, 49, 119, 159, "∨", 29, 139},
    {"流计单", 0, 1, 101, 141, 119, 159, "∧", 121, 139},
    {"流表单", 0, 1, 9, 49, 119, 159, "∨", 29, 139},
    {"流表单", 0, 1, 101, 141, 119, 159, "∧", 121, 139},
    {"压表单", 0, 1, 9, 49, 119, 159, "∨", 29, 139},
    {"压表单", 0, 1, 101, 141, 119, 159, "∧", 121, 139},
    {"流表双", 0, 1, 9, 49, 119, 159, "∨", 29, 139, 0},
    {"流表双", 0, 1, 54, 94, 119, 159, "∧", 74, 139, 1},
    {"流表双", 0, 1, 102, 141, 119, 159, "∧", 121, 139, 2},
    {"压表双", 2, 1, 9, 49, 119, 159, "∨", 29, 139, 0},
    {"压表双", 2, 1, 54, 94, 119, 159, "∧", 74, 139, 1},
    {"压表双", 2, 1, 102, 141, 119, 159, "∧", 121, 139, 2},
    {"接线柱", 0, 0, 29, 69, 3, 43, "∧", 49, 23},
    // The bench's clips sit at the setting and direction words.
    {"电阻测试", 106, 428, 103, 143, -3, 37, "∧", 123, 17},
    {"电阻测试", 106, 428, 434, 474, -3, 37, "∨", 454, 17},
    {"电阻测试", 0, 200, -3, 37, -3, 37, "∧", 17, 17},
    {"电阻测试", 0, 200, 206, 246, -3, 37, "∨", 226, 17},
    {"电热烧瓶", 0, 0, 20, 60, 205, 245, "∧", 40, 225},
    {"电热烧瓶", 0, 0, 60, 100, 205, 245, "∨", 80, 225},
};

struct Answer {
    int hit = 0;
    // The marker text and the -999 below are values no case expects from a hit, so an output that
    // still holds them was not written.
    std::string terminal = "(unset)";
    int tx = -999, ty = -999, post = -999;
};

// Takes canvas coordinates, not offsets from the corner; callers add the component's x and y
// themselves. The post pointer is always passed, so an unwanted write to it shows in the answer.
Answer Ask(int index, int X, int Y) {
    Answer a;
    a.hit = LabTerminalAtPoint(index, X, Y, a.terminal, a.tx, a.ty, &a.post);
    return a;
}

// The first box of the component's kind, setting and direction that holds the point (the
// table lists each component's boxes in the order they are tried).
const BoxCase* Expected(const BoxCase& like, int dx, int dy) {
    for (const BoxCase& b : kBoxes) {
        if (std::string(b.kind) != like.kind || b.setting != like.setting || b.direction != like.direction)
            continue;
        // Both ends of each range belong to the box. The point need not be in the row passed as
        // `like`: one pixel right of the battery's "∧" box (1..37) is 38, the first column of its
        // "∨" box, so the wanted answer there is a hit on "∨".
        if (dx >= b.a && dx <= b.b && dy >= b.c && dy <= b.d) return &b;
    }
    // A miss means that the point is outside all boxes of this component, not merely outside the
    // one being probed.
    return nullptr;
}

TEST_F(TerminalHit, EveryBoxAtItsEdgesOnePixelInAndOut) {
    // A corner away from the origin makes a mix-up of offsets and canvas coordinates visible, and
    // keeps points at negative offsets on positive coordinates.
    const int x = 300, y = 200;
    for (const BoxCase& box : kBoxes) {
        LabScene.components.Clear();
        // The name differs from the kind, so the check on the terminal's text proves that it is
        // built from the component's name: "件7∧", not a form of "电源".
        const int i = AddComponent(box.kind, x, y, box.setting, box.direction, "件7");
        const int midX = (box.a + box.b) / 2, midY = (box.c + box.d) / 2;
        // Four points on the middles of the edges, four one pixel beyond them, and two opposite
        // corners. The corners matter for overlaps: (104, 41) closes the "∨" box of setting 7,
        // direction 0, yet also lies in its "∧" box, which wins.
        const int probes[][2] = {{box.a, midY},     {box.b, midY},     {midX, box.c},     {midX, box.d},
                                 {box.a - 1, midY}, {box.b + 1, midY}, {midX, box.c - 1}, {midX, box.d + 1},
                                 {box.a, box.c},    {box.b, box.d}};
        for (const auto& pr : probes) {
            SCOPED_TRACE(std::string(box.kind) + " " + box.suffix + " s" + std::to_string(box.setting) +
                         " d" + std::to_string(box.direction) + " at " + std::to_string(pr[0]) + "," +
                         std::to_string(pr[1]));
            const BoxCase* want = Expected(box, pr[0], pr[1]);
            const Answer got = Ask(i, x + pr[0], y + pr[1]);
            if (!want) {
                EXPECT_EQ(got.hit, 0);
                EXPECT_EQ(got.terminal, "(unset)");
                continue;
            }
            EXPECT_EQ(got.hit, 1);
            EXPECT_EQ(got.terminal, std::string("件7") + want->suffix);
            EXPECT_EQ(got.tx, x + want->p);
            EXPECT_EQ(got.ty, y + want->q);
            // Translates the table's -1 into the marker that `Ask` put into the answer.
            EXPECT_EQ(got.post, want->post < 0 ? -999 : want->post);
        }
    }
}

TEST_F(TerminalHit, EdgeCasesOfSharedAndStrictEdges) {
    const int flask = AddComponent("电热烧瓶", 0, 0);
    EXPECT_EQ(Ask(flask, 60, 225).terminal, "电热烧瓶1∧");  // the shared column belongs to "∧"
    EXPECT_EQ(Ask(flask, 61, 225).terminal, "电热烧瓶1∨");

    // With one dry cell the end terminal stands at 100 + 72 = 172, so its box reaches 192. The
    // first terminal is at 100, and its box begins at 80.
    const int cell = AddComponent("电源", 100, 100, 1, 0);
    EXPECT_EQ(Ask(cell, 192, 117).terminal, "电源1∨");  // 20 pixels beside the end terminal
    EXPECT_EQ(Ask(cell, 193, 117).hit, 0);              // 21 pixels
    EXPECT_EQ(Ask(cell, 80, 117).terminal, "电源1∧");
    EXPECT_EQ(Ask(cell, 79, 117).hit, 0);

    const int meter = AddComponent("流表双", 0, 0, 0, 1);
    // Between the boxes 54..94 and 102..141 lies a gap. The last box reaches 20 pixels right of
    // its terminal at 121 but only 19 to the left, so 101 is already a miss.
    EXPECT_EQ(Ask(meter, 101, 139).hit, 0);
    const Answer high = Ask(meter, 102, 139);
    EXPECT_EQ(high.terminal, "流表双1∧");
    EXPECT_EQ(high.post, 2);
    EXPECT_EQ(high.tx, 121);

    const int rheostat = AddComponent("变阻器", 0, 0, 50);
    EXPECT_EQ(Ask(rheostat, 40, 36).terminal, "变阻器1左∧");
    EXPECT_EQ(Ask(rheostat, 160, 36).hit, 0);  // "右∨" starts one row lower
    EXPECT_EQ(Ask(rheostat, 160, 37).terminal, "变阻器1右∨");
}

TEST_F(TerminalHit, TwoAccumulatorsSplitAlongTheDiagonal) {
    struct Case {
        int direction, dx, dy;
        const char* terminal;  // "" for a miss
        int p, q;
    };
    // In direction 0 a point with dy at or above dx - 80 goes to "∧", otherwise to "∨". At dx =
    // 130 the limit is 50, so dy = 40 gives "∨"; at dx = 150 it is 70, so dy = 80 gives "∧". The
    // outer edges still lie 20 pixels from the terminals: 60 + 20 = 80 down for "∧", 138 + 20 =
    // 158 across for "∨".
    const Case cases[] = {
        {0, 120, 40, "电源1∧", 116, 60},  // on the diagonal y' = x' - 80
        {0, 130, 40, "电源1∨", 138, 47},  // below it
        {0, 90, 40, "", 0, 0},           {0, 96, 16, "电源1∧", 116, 60},
        {0, 95, 16, "", 0, 0},           {0, 150, 80, "电源1∧", 116, 60},
        {0, 150, 81, "", 0, 0},          {0, 158, 27, "电源1∨", 138, 47},
        {0, 159, 27, "", 0, 0},          {0, 158, 26, "", 0, 0},
        {1, 120, 43, "电源1∨", 116, 64},  // on the diagonal y' = x' - 77
        {1, 120, 42, "电源1∧", 137, 49}, {1, 157, 29, "电源1∧", 137, 49},
        {1, 158, 29, "", 0, 0},          {1, 157, 28, "", 0, 0},
        {1, 98, 21, "电源1∨", 116, 64},  {1, 97, 21, "", 0, 0},
        {1, 130, 84, "电源1∨", 116, 64}, {1, 130, 85, "", 0, 0},
        {2, 120, 40, "", 0, 0},  // a direction other than 0 or 1 has no terminals
    };
    for (const Case& c : cases) {
        LabScene.components.Clear();
        const int i = AddComponent("电源", 500, 300, 6, c.direction);
        SCOPED_TRACE(std::to_string(c.direction) + ": " + std::to_string(c.dx) + "," + std::to_string(c.dy));
        const Answer a = Ask(i, 500 + c.dx, 300 + c.dy);
        if (std::string(c.terminal).empty()) {
            EXPECT_EQ(a.hit, 0);
            continue;
        }
        EXPECT_EQ(a.terminal, c.terminal);
        EXPECT_EQ(a.tx, 500 + c.p);
        EXPECT_EQ(a.ty, 300 + c.q);
    }
}

TEST_F(TerminalHit, KindsWithoutTerminalsLeaveTheOutputsAlone) {
    const int multimeter = AddComponent("多用表", 0, 0, 1, 6);
    // Three accumulators have rows for directions 0 and 1 in the table, as this single one does,
    // but direction 2 matches neither. Dry cells differ: there any non-zero direction counts as
    // reversed.
    const int odd = AddComponent("电源", 0, 0, 5, 2);
    const int diode = AddComponent("二极管", 0, 0, 0, 3);
    const int unknown = AddComponent("某物", 0, 0);
    for (int i : {multimeter, odd, diode, unknown}) {
        // The grid steps by 4 pixels and covers the areas where the diode and the accumulator have
        // their boxes in directions 0 and 1, so falling back to one of those directions would
        // produce hits.
        for (int X = -20; X <= 200; X += 4) {
            for (int Y = -20; Y <= 260; Y += 4) {
                const Answer a = Ask(i, X, Y);
                ASSERT_EQ(a.hit, 0) << i << " at " << X << "," << Y;
                ASSERT_EQ(a.terminal, "(unset)");
                ASSERT_EQ(a.tx, -999);
                ASSERT_EQ(a.post, -999);
            }
        }
    }
}

TEST_F(TerminalHit, BenchClipsFarAlongTheBenchFromAFile) {
    struct Case {
        int x, setting, direction, X;
        const char* terminal;  // "" for a miss
        int tx;
    };
    // Clip offsets so large that the clip's box edges lie beyond the int range, on a bench
    // placed far to the left so the clips still land on the canvas.
    const int far = 2147483640;
    const Case cases[] = {
        {100 - far, far, 0, 117, "电阻测试1∧", 117},
        {100 - far, far, 0, 137, "电阻测试1∧", 117},
        {100 - far, far, 0, 138, "", 0},
        {100 - far, 0, far, 132, "电阻测试1∨", 126},
        {100 - far, 0, far, 146, "电阻测试1∨", 126},
        {100 - far, 0, far, 147, "", 0},
    };
    for (const Case& c : cases) {
        LabScene.components.Clear();
        const int i = AddComponent("电阻测试", c.x, 50, c.setting, c.direction);
        SCOPED_TRACE(std::to_string(c.setting) + "/" + std::to_string(c.direction) + " at " +
                     std::to_string(c.X));
        // The clips lie 17 pixels below the corner at 50, so y = 67 meets them in the middle and x
        // alone decides.
        const Answer a = Ask(i, c.X, 67);
        if (std::string(c.terminal).empty()) {
            EXPECT_EQ(a.hit, 0);
            continue;
        }
        EXPECT_EQ(a.terminal, c.terminal);
        EXPECT_EQ(a.tx, c.tx);
        EXPECT_EQ(a.ty, 67);
    }
}

TEST_F(TerminalHit, PostIsOnlyWrittenForDualRangeMeters) {
    const int lamp = AddComponent("电灯", 0, 0);
    // Starts at a value that is none of the posts 0, 1 and 2, so any of these being written would
    // show.
    int post = 42;
    std::string t;
    int tx = 0, ty = 0;
    ASSERT_EQ(LabTerminalAtPoint(lamp, 22, 96, t, tx, ty, &post), 1);
    EXPECT_EQ(post, 42);
    EXPECT_EQ(LabTerminalAtPoint(lamp, 22, 96, t, tx, ty), 1);  // no post asked for
}

}  // namespace
