#pragma once
// What every editor's kind table holds: the facts the catalogue gives a new component.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/list.h"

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

// What every kind table answers the same way, from its rows (each with `kind`, `serialSlot` and
// `defaults`).
// The number of serial slots: the highest serialSlot of the table.
template <typename Row>
int SerialSlotCountOf(const List<Row>& table) {
    int most = 0;
    for (const Row& row : table) most = std::max(most, row.serialSlot);
    return most;
}

// The kind whose name prefix starts `name`, the longest deciding (of two rows sharing a prefix,
// the first); `none` for none.
template <typename Row, typename Kind>
Kind KindOfNameIn(const List<Row>& table, std::string_view name, Kind none) {
    Kind best = none;
    size_t longest = 0;
    for (const Row& row : table)
        if (const size_t n = NamePrefixMatch(name, row.defaults.namePrefix); n > longest) {
            best = row.kind;
            longest = n;
        }
    return best;
}

// The kinds of the rows with a place in a box (a 1-based column of the row), in the order of
// their places; the places run 1, 2, ... without a gap.
template <typename Row>
auto KindsByPlace(const List<Row>& table, int Row::*place) {
    List<decltype(Row::kind)> kinds;
    for (int at = 1;; ++at) {
        const Row* found = nullptr;
        for (const Row& row : table)
            if (row.*place == at) found = &row;
        if (!found) break;
        kinds.Append(found->kind);
    }
    return kinds;
}
