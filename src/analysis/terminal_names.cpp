#include "analysis/terminal_names.h"

#include <cstdint>

#include "platform/text.h"

std::string ComponentOfTerminal(const std::string& terminal) {
    return text::DropLastChar(terminal);
}

std::string OppositeTerminal(const std::string& terminal) {
    const std::string pole = text::LastChar(terminal);
    const std::string owner = text::DropLastChar(terminal);
    if (pole == kPoleUp) return owner + kPoleDown;
    if (pole == kPoleDown) return owner + kPoleUp;
    return kNoTerminal;
}

std::string PoleSuffix(const std::string& terminal) {
    return text::LastChar(terminal);
}

bool IsTwoPoleTerminal(const std::string& terminal) {
    const std::string pole = text::LastChar(terminal);
    if (pole != kPoleUp && pole != kPoleDown) return false;
    if (text::DropLastChar(terminal).empty()) return false;
    return HasThreeTerminalMarker(terminal) == 0;
}

int HasThreeTerminalMarker(const std::string& text) {
    return text::Contains(text, "○") || text::Contains(text, "●") || text::Contains(text, "◎") ? 1 : 0;
}

int PseudoComponentNumber(const std::string& nameOrTerminal) {
    std::string_view rest(nameOrTerminal);
    if (text::StartsWith(rest, "拟组件"))
        rest.remove_prefix(std::string_view("拟组件").size());
    else if (text::StartsWith(rest, "拟电源"))
        rest.remove_prefix(std::string_view("拟电源").size());
    else
        return 0;
    int64_t value = 0;
    size_t digits = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > INT32_MAX) return 0;
        ++digits;
    }
    return digits == 0 ? 0 : static_cast<int>(value);
}
