#pragma once
// What every editor's kind table holds: the facts the catalogue gives a new component.
#include <cstddef>
#include <cstdint>
#include <string_view>

// How a new component's label is made: the prefix and the next free number, a fixed text, or
// the first capital letter no other component of the editor uses.
enum class LabelRule { Numbered, Fixed, Letter };

struct KindDefaults {
    const char* namePrefix;
    const char* label;  // the fixed label, or the prefix of a numbered one
    LabelRule rule;
    int32_t setting, direction;
    double voltage, resistance, ratedCurrent, ratedVoltage, extra;
};

// How much of `name` (a component's name, or one of its terminals) a kind's name prefix covers:
// the prefix's length where it starts the name, else for an ideal meter's prefix ("理想…") the
// length of the rest where that starts it (a meter with a resistance loses the "理想"); else 0.
inline size_t NamePrefixMatch(std::string_view name, std::string_view prefix) {
    constexpr std::string_view kIdeal = "理想";
    if (!prefix.empty() && name.substr(0, prefix.size()) == prefix) return prefix.size();
    if (prefix.substr(0, kIdeal.size()) != kIdeal) return 0;
    prefix.remove_prefix(kIdeal.size());
    return !prefix.empty() && name.substr(0, prefix.size()) == prefix ? prefix.size() : 0;
}
