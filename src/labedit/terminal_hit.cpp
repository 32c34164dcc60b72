#include "labedit/terminal_hit.h"

#include "model/lab_kinds.h"
#include "model/lab_states.h"
#include "model/scene.h"

namespace {

constexpr double kTolerance = 1e-7;

// A terminal box a..b across and c..d down from the component's corner, edges included unless
// the box says strict; the terminal point (p, q); the dual-range meter's post number.
struct TerminalBox {
    int a, b, c, d;
    const char* suffix;
    int p, q;
    int post = -1;
    bool strictLeft = false;  // X > x + a - 1 rather than X >= x + a (the meter's right post)
    bool strictTop = false;   // Y > y + c - 1 rather than Y >= y + c (the rheostat's "右∨")
};

bool InBox(const TerminalBox& b, double dx, double dy) {
    const bool left = b.strictLeft ? dx - (b.a - 1) > kTolerance : dx - b.a >= -kTolerance;
    const bool top = b.strictTop ? dy - (b.c - 1) > kTolerance : dy - b.c >= -kTolerance;
    return left && top && dx - b.b <= kTolerance && dy - b.d <= kTolerance;
}

const TerminalBox kSwitch[] = {{3, 43, 42, 82, "∧", 23, 62}, {109, 149, 42, 82, "∨", 129, 62}};
const TerminalBox kDoubleThrow[] = {
    {3, 43, 42, 82, "左∧", 23, 62}, {74, 114, 47, 87, "左∨", 94, 67}, {162, 202, 42, 82, "右∨", 182, 62}};
const TerminalBox kLamp[] = {{2, 42, 76, 106, "∧", 22, 96}, {108, 148, 76, 116, "∨", 128, 96}};
const TerminalBox kBell[] = {{42, 75, 85, 125, "∧", 62, 105}, {76, 109, 85, 126, "∨", 89, 105}};
const TerminalBox kResistor[] = {{6, 46, 2, 42, "∧", 26, 22}, {103, 143, 2, 42, "∨", 123, 22}};
const TerminalBox kResistanceBox[] = {{0, 40, 28, 68, "∧", 20, 48}, {134, 174, 28, 68, "∨", 154, 48}};
const TerminalBox kRheostat[] = {{28, 68, 36, 76, "左∧", 48, 56},
                                 {-11, 29, -8, 32, "左∨", 9, 12},
                                 {180, 220, -8, 32, "右∧", 200, 12},
                                 {140, 180, 37, 76, "右∨", 160, 56, -1, false, true}};
const TerminalBox kMotor[] = {{8, 48, 69, 109, "∨", 28, 89}, {84, 124, 83, 123, "∧", 104, 103}};
const TerminalBox kSingleMeter[] = {{9, 49, 119, 159, "∨", 29, 139}, {101, 141, 119, 159, "∧", 121, 139}};
const TerminalBox kDualMeter[] = {{9, 49, 119, 159, "∨", 29, 139, 0},
                                  {54, 94, 119, 159, "∧", 74, 139, 1},
                                  {102, 141, 119, 159, "∧", 121, 139, 2, true}};
const TerminalBox kPost[] = {{29, 69, 3, 43, "∧", 49, 23}};
// The wire test bench's clips, relative to each clip's offset along the bench.
const TerminalBox kBenchClip1[] = {{-3, 37, -3, 37, "∧", 17, 17}};
const TerminalBox kBenchClip2[] = {{6, 46, -3, 37, "∨", 26, 17}};
const TerminalBox kFlask[] = {{20, 60, 205, 245, "∧", 40, 225}, {60, 100, 205, 245, "∨", 80, 225}};

// The boxes of the accumulators (settings 5 and 7) by setting and direction.
const TerminalBox kAccumulator5Dir0[] = {{95, 135, 40, 80, "∧", 115, 60}, {18, 58, 28, 68, "∨", 38, 48}};
const TerminalBox kAccumulator5Dir1[] = {{19, 59, 31, 71, "∧", 39, 51}, {96, 136, 43, 63, "∨", 116, 63}};
const TerminalBox kAccumulator7Dir0[] = {{95, 135, 40, 80, "∧", 115, 60}, {64, 104, 1, 41, "∨", 84, 21}};
const TerminalBox kAccumulator7Dir1[] = {{65, 105, 3, 43, "∧", 85, 23}, {95, 135, 43, 83, "∨", 115, 63}};

const TerminalBox kDiodeDir0[] = {{22, 50, 138, 178, "∧", 42, 158}, {51, 78, 123, 163, "∨", 58, 143}};
const TerminalBox kDiodeDir1[] = {{23, 51, 123, 163, "∨", 43, 143}, {52, 80, 138, 178, "∧", 60, 158}};

struct Hit {
    std::string suffix;
    double p = 0, q = 0;
    int post = -1;
};

template <size_t N>
bool FindBox(const TerminalBox (&boxes)[N], double dx, double dy, Hit& hit) {
    for (const TerminalBox& b : boxes) {
        if (!InBox(b, dx, dy)) continue;
        hit.suffix = b.suffix;
        hit.p = b.p;
        hit.q = b.q;
        hit.post = b.post;
        return true;
    }
    return false;
}

// Two accumulators: two triangles cut apart by a diagonal y' = x' - k; the point on the
// diagonal belongs to the upper triangle.
bool FindAccumulator6(int direction, double dx, double dy, Hit& hit) {
    auto onUpperSide = [&](int k) { return dy - (dx - k) >= -kTolerance; };
    if (direction == 0) {
        if (dx - 96 >= -kTolerance && dy - 80 <= kTolerance && onUpperSide(80)) {
            hit = {"∧", 116, 60};
            return true;
        }
        if (dx - 158 <= kTolerance && dy - 27 >= -kTolerance && !onUpperSide(80)) {
            hit = {"∨", 138, 47};
            return true;
        }
        return false;
    }
    if (direction == 1) {
        if (dx - 157 <= kTolerance && dy - 29 >= -kTolerance && !onUpperSide(77)) {
            hit = {"∧", 137, 49};
            return true;
        }
        if (dx - 98 >= -kTolerance && dy - 84 <= kTolerance && onUpperSide(77)) {
            hit = {"∨", 116, 64};
            return true;
        }
    }
    return false;
}

bool FindPowerSupply(const Component& c, double dx, double dy, Hit& hit) {
    const bool reversed = c.direction != 0;
    const char* first = reversed ? "∨" : "∧";
    const char* second = reversed ? "∧" : "∨";
    if (c.setting == kSupplyHighEnergy) {
        const TerminalBox battery[] = {{1, 37, -15, 25, first, 21, 5}, {38, 74, -15, 25, second, 54, 5}};
        return FindBox(battery, dx, dy, hit);
    }
    if (IsDryCellSupply(c.setting)) {
        // A row of dry cells 72 pixels apart: one end at the first cell, the other after the last.
        const int end = 72 * c.setting;
        const TerminalBox cells[] = {{-20, 20, -3, 37, first, 0, 17},
                                     {end - 20, end + 20, -3, 37, second, end, 17}};
        return FindBox(cells, dx, dy, hit);
    }
    if (c.direction != 0 && c.direction != 1) return false;
    switch (c.setting) {
        case 5:
            return c.direction == 0 ? FindBox(kAccumulator5Dir0, dx, dy, hit)
                                    : FindBox(kAccumulator5Dir1, dx, dy, hit);
        case 6:
            return FindAccumulator6(c.direction, dx, dy, hit);
        case 7:
            return c.direction == 0 ? FindBox(kAccumulator7Dir0, dx, dy, hit)
                                    : FindBox(kAccumulator7Dir1, dx, dy, hit);
        default:
            return false;
    }
}

bool FindTerminal(const Component& c, double dx, double dy, Hit& hit) {
    switch (LabKindOf(c)) {
        case kKindSource:
            return FindPowerSupply(c, dx, dy, hit);
        case kKindDiode:
            if (c.direction == 0) return FindBox(kDiodeDir0, dx, dy, hit);
            if (c.direction == 1) return FindBox(kDiodeDir1, dx, dy, hit);
            return false;
        case kKindSwitch:
            return FindBox(kSwitch, dx, dy, hit);
        case kKindDoubleThrow:
            return FindBox(kDoubleThrow, dx, dy, hit);
        case kKindLamp:
        case kKindTemperatureLamp:
            return FindBox(kLamp, dx, dy, hit);
        case kKindBell:
            return FindBox(kBell, dx, dy, hit);
        case kKindResistor:
            return FindBox(kResistor, dx, dy, hit);
        case kKindResistanceBox:
            return FindBox(kResistanceBox, dx, dy, hit);
        case kKindRheostat:
            return FindBox(kRheostat, dx, dy, hit);
        case kKindMotor:
            return FindBox(kMotor, dx, dy, hit);
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindVoltmeter:
            return FindBox(kSingleMeter, dx, dy, hit);
        case kKindDualAmmeter:
        case kKindDualVoltmeter:
            return FindBox(kDualMeter, dx, dy, hit);
        case kKindBindingPost:
            return FindBox(kPost, dx, dy, hit);
        case kKindWireBench:
            // The bench's two clips slide along it: their offsets are the setting and direction
            // words. The point is measured from each clip in doubles, since a word read from a
            // file may be too large for an int sum.
            if (FindBox(kBenchClip1, dx - c.setting, dy, hit)) {
                hit.p += c.setting;
                return true;
            }
            if (FindBox(kBenchClip2, dx - c.direction, dy, hit)) {
                hit.p += c.direction;
                return true;
            }
            return false;
        case kKindFlask:
            return FindBox(kFlask, dx, dy, hit);
        case kKindMultimeter:  // its probes are wired, not its body
        case kKindOther:
            return false;
    }
    return false;
}

}  // namespace

int LabTerminalAtPoint(int index, int X, int Y, std::string& terminal, int& tx, int& ty, int* post) {
    const Component& c = LabScene.components[index];
    Hit hit;
    if (!FindTerminal(c, static_cast<double>(X) - c.x, static_cast<double>(Y) - c.y, hit)) return 0;
    terminal = c.name + hit.suffix;
    tx = static_cast<int>(static_cast<double>(c.x) + hit.p);
    ty = static_cast<int>(static_cast<double>(c.y) + hit.q);
    if (post && hit.post >= 0) *post = hit.post;
    return 1;
}

LabTerminalUnder FindLabTerminalUnder(int X, int Y) {
    LabTerminalUnder t;
    for (int i = 1; i <= LabScene.components.Count(); ++i)
        if (LabTerminalAtPoint(i, X, Y, t.terminal, t.x, t.y, &t.post) != 0) {
            t.index = i;
            return t;
        }
    return {};
}
