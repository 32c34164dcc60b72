#pragma once
// What every editor's kind table holds: the facts the catalogue gives a new component.
#include <cstdint>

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
