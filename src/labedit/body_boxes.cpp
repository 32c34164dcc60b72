#include "labedit/body_boxes.h"

#include "model/lab_kinds.h"
#include "model/lab_states.h"
#include "model/scene.h"
#include "platform/text.h"

namespace {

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
    const Component& c = LabScene.components[index];
    const LabKind kind = LabKindOf(c);
    if (kind == kKindOther) return 0;
    if (kind == kKindSource) {
        // The supply's picture depends on its type: battery, a row of dry cells, or accumulators.
        switch (c.setting) {
            case kSupplyHighEnergy:
                return InBody(c, X, Y, 75, 0, 110);
            case kSupplyDryCellsFirst:
            case 2:
            case 3:
            case kSupplyDryCellsLast:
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
    const LabBodyBox& b = LabKindRowOf(kind).body;
    return InBody(c, X, Y, b.w, b.top, b.h);
}

std::string ComponentOfLabTerminal(const std::string& terminal) {
    std::string owner = text::DropLastChar(terminal);
    owner = text::Replace(owner, "左", "");
    return text::Replace(owner, "右", "");
}
