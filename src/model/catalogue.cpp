#include "model/catalogue.h"

#include <cmath>

#include "model/ascii_path.h"
#include "model/board_kinds.h"
#include "model/display_switches.h"
#include "model/editor_port.h"
#include "model/house_kinds.h"
#include "model/lab_kinds.h"
#include "model/physics.h"
#include "model/scene.h"
#include "platform/clock.h"

namespace {

// A kind's facts in one editor's table.
struct KindFacts {
    const KindDefaults* defaults = nullptr;
    int glyph = 0, width = 0, height = 0;
};

KindFacts FindFacts(const std::string& kind, Editor mode) {
    KindFacts f;
    switch (mode) {
        case Editor::Lab:
            if (const LabKindRow* row = FindLabKindRow(kind)) f.defaults = &row->defaults;
            break;
        case Editor::Board:
            if (const BoardKindRow* row = FindBoardKindRow(kind)) f = {&row->defaults, row->glyph, 0, 0};
            break;
        case Editor::House:
            if (const HouseKindRow* row = FindHouseKindRow(kind))
                f = {&row->defaults, row->glyph, row->width, row->height};
            break;
        default:
            break;
    }
    return f;
}

// The value of a label made of `prefix` and one or more decimal digits only (saturating),
// or -1 when the label has another form.
int64_t LabelNumber(const std::string& label, const std::string& prefix) {
    if (label.size() <= prefix.size() || label.compare(0, prefix.size(), prefix) != 0) return -1;
    int64_t v = 0;
    for (size_t i = prefix.size(); i < label.size(); ++i) {
        char ch = label[i];
        if (ch < '0' || ch > '9') return -1;
        v = v * 10 + (ch - '0');
        if (v > 2147483646) v = 2147483646;
    }
    return v;
}

std::string NextNumberedLabel(const std::string& prefix, const List<Component>& list) {
    int64_t highest = 0;
    for (const Component& other : list) {
        int64_t v = LabelNumber(other.label, prefix);
        if (v > highest) highest = v;
    }
    return prefix + std::to_string(highest + 1);
}

std::string NextLetterLabel(const List<Component>& list) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string candidate(1, letter);
        bool taken = false;
        for (const Component& other : list)
            if (other.label == candidate) {
                taken = true;
                break;
            }
        if (!taken) return candidate;
    }
    return "";
}

}  // namespace

int CatalogueRandom(int lo, int hi) {
    if (hi <= lo) return lo;
    double u = platform::RandomUnit();
    int64_t span = static_cast<int64_t>(hi) - lo + 1;
    auto k = static_cast<int64_t>(std::floor(u * static_cast<double>(span)));
    if (k < 0) k = 0;
    if (k >= span) k = span - 1;  // a source that answers 1.0 still stays in range
    return static_cast<int>(lo + k);
}

bool IsMeterKind(const std::string& kind) {
    return IsDialMeterKind(LabKindOf(kind));
}

std::string KindNamePrefix(const std::string& kind, Editor mode) {
    const KindFacts f = FindFacts(kind, mode);
    return f.defaults ? f.defaults->namePrefix : "";
}

void InitComponentDefaults(const std::string& kind, const List<Component>& list, Editor mode, int serial,
                           int x, int y, Component& c) {
    c = Component{};
    c.x = x;
    c.y = y;
    const KindFacts facts = FindFacts(kind, mode);
    if (!facts.defaults) {
        c.name = kind + std::to_string(serial);
        c.kind = kind;
        c.labelIsAscii = 1;
        return;
    }
    const KindDefaults& row = *facts.defaults;
    c.name = row.namePrefix + std::to_string(serial);
    c.kind = kind;
    c.setting = row.setting;
    c.direction = row.direction;
    c.voltage = row.voltage;
    c.resistance = row.resistance;
    c.ratedCurrent = row.ratedCurrent;
    c.ratedVoltage = row.ratedVoltage;
    c.extra = row.extra;
    c.glyph = facts.glyph;
    c.aux1 = facts.width;
    c.aux2 = facts.height;
    switch (row.rule) {
        case LabelRule::Fixed:
            c.label = row.label;
            break;
        case LabelRule::Letter:
            c.label = NextLetterLabel(list);
            break;
        case LabelRule::Numbered:
            c.label = NextNumberedLabel(row.label, list);
            break;
    }
    c.labelIsAscii = IsAsciiText(c.label);

    // The board's meters are the lab's kinds too and rest the same way.
    const LabKind k = LabKindOf(kind);
    if (IsDialMeterKind(k)) {
        c.voltage = NeedleRest;
        if (SwitchValues[DisplaySwitch::ZeroMode] == 1) {
            const double* errors = LabKindRowOf(k).dualRange ? DualRangeZeroErrors : SingleRangeZeroErrors;
            c.voltage = NeedleRest + errors[CatalogueRandom(1, 8)];
        }
    }
    if (mode != Editor::Lab) return;
    if (k == kKindMultimeter) {
        // The probes rest under the meter.
        c.aux1 = x - 1;
        c.aux2 = y + 348;
        c.aux3 = x + 77;
        c.aux4 = y + 348;
        if (SwitchValues[DisplaySwitch::ZeroMode] == 1) c.direction = CatalogueRandom(1, 10);
    } else if (k == kKindTemperatureLamp) {
        LabHasTemperatureLamp = 1;
    }
}
