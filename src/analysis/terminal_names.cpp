#include "analysis/terminal_names.h"

#include <cstdint>

#include "platform/text.h"

namespace {

// The pole suffix. A tail of continuation bytes with no lead byte within a character's four
// bytes is malformed; it gives up only its last byte, so an owner never loses more than one.
std::string LastCharacter(const std::string& terminal) {
    std::string last = text::LastChar(terminal);
    if (!last.empty() && (static_cast<unsigned char>(last.front()) & 0xC0) == 0x80)
        return terminal.substr(terminal.size() - 1);
    return last;
}

std::string WithoutLastCharacter(const std::string& terminal) {
    return terminal.substr(0, terminal.size() - LastCharacter(terminal).size());
}

}  // namespace

std::string ComponentOfTerminal(const std::string& terminal) {
    return WithoutLastCharacter(terminal);
}

std::string OppositeTerminal(const std::string& terminal) {
    const std::string pole = LastCharacter(terminal);
    const std::string owner = WithoutLastCharacter(terminal);
    if (pole == kPoleUp) return owner + kPoleDown;
    if (pole == kPoleDown) return owner + kPoleUp;
    return kNoTerminal;
}

std::string PoleSuffix(const std::string& terminal) {
    return LastCharacter(terminal);
}

bool IsTwoPoleTerminal(const std::string& terminal) {
    const std::string pole = LastCharacter(terminal);
    if (pole != kPoleUp && pole != kPoleDown) return false;
    if (WithoutLastCharacter(terminal).empty()) return false;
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
