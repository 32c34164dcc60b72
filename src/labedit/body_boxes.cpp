#include "labedit/body_boxes.h"

#include "model/scene.h"
#include "platform/text.h"

namespace {

// A body: cx..cx + w across, cy + t..cy + h down.
struct Body {
    const char* kind;
    int w, t, h;
};

const Body kBodies[] = {
    {"开关", 153, 0, 80},    {"双掷", 206, 0, 80},     {"电灯", 153, 30, 113},    {"温变电灯", 153, 30, 113},
    {"电铃", 154, 0, 121},   {"电阻", 150, 0, 45},     {"电阻箱", 175, 0, 112},   {"变阻器", 210, 0, 74},
    {"电动机", 165, 0, 118}, {"二极管", 100, 0, 158},  {"多用表", 140, 0, 251},   {"流计单", 149, 0, 180},
    {"流表单", 149, 0, 180}, {"压表单", 149, 0, 180},  {"流表双", 149, 0, 180},   {"压表双", 149, 0, 180},
    {"接线柱", 99, 0, 44},   {"电阻测试", 578, 0, 48}, {"电热烧瓶", 120, 0, 416},
};

constexpr double kTolerance = 1e-7;

// In doubles: a position read from a file may lie so far out that an int sum would overflow.
int InBody(const Component& c, int X, int Y, int w, int t, int h) {
    const double x = X, y = Y, cx = c.x, cy = c.y;
    return x - cx >= -kTolerance && x - (cx + w) <= kTolerance && y - (cy + t) >= -kTolerance &&
                   y - (cy + h) <= kTolerance
               ? 1
               : 0;
}

}  // namespace

int IsPointOnLabComponent(int index, int X, int Y) {
    const Component& c = LabComponents[index];
    if (c.kind == "电源") {
        // The supply's picture depends on its type: battery, a row of dry cells, or accumulators.
        switch (c.setting) {
            case 0:
                return InBody(c, X, Y, 75, 0, 110);
            case 1:
            case 2:
            case 3:
            case 4:
                return InBody(c, X, Y, 72 * c.setting, 0, 34);
            case 5:
                return InBody(c, X, Y, 150, 30, 200);
            case 6:
                return InBody(c, X, Y, 171, 20, 200);
            case 7:
                return InBody(c, X, Y, 200, 0, 200);
            default:
                return 0;
        }
    }
    for (const Body& b : kBodies)
        if (c.kind == b.kind) return InBody(c, X, Y, b.w, b.t, b.h);
    return 0;
}

std::string ComponentOfLabTerminal(const std::string& terminal) {
    std::string owner = text::DropLastChar(terminal);
    owner = text::Replace(owner, "左", "");
    return text::Replace(owner, "右", "");
}
