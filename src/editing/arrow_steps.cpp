#include "editing/arrow_steps.h"

#include <cmath>

#include "platform/text.h"

namespace {

// Far beyond every range, so that a huge typed number is held like any other out of range.
constexpr double kFarOut = 1e6;

int Stepped(const std::string& typed, int step) {
    double v = std::trunc(text::LeadingNumber(typed));
    if (!(v > -kFarOut)) v = -kFarOut;
    if (v > kFarOut) v = kFarOut;
    return static_cast<int>(v) + step;
}

}  // namespace

int ArrowShaftCap(int headLength) {
    return static_cast<int>(std::floor(headLength / 2.0)) - 3;
}

int SteppedArrowKind(int kind, int step) {
    const int k = kind + step;
    if (k > 1) return 0;
    if (k < 0) return 1;
    return k;
}

int SteppedArrowHead(const std::string& headText, int step) {
    const int head = Stepped(headText, step);
    if (head < ArrowHeadMin) return ArrowHeadMin;
    if (head > ArrowHeadMax) return ArrowHeadMax;
    return head;
}

int SteppedArrowShaft(const std::string& shaftText, int step, int cap) {
    const int shaft = Stepped(shaftText, step);
    if (shaft < 1) return 1;
    if (shaft > cap) return cap;
    return shaft;
}

bool ArrowShaftAboveCap(const std::string& shaftText, int cap) {
    return text::LeadingNumber(shaftText) - cap > 1e-7;
}

std::string ArrowShaftCapHint(int cap) {
    return "当前箭刃长对应的箭柄粗上限值为" + std::to_string(cap) + "。";
}
