#include "analysis/pseudo_components.h"

#include <cassert>

#include "analysis/terminal_names.h"

std::string AppendPseudoComponent(PseudoComponentTable& table, int32_t& counter,
                                  const PseudoComponent& record, const std::string& name) {
    // A counter out of step with the table would name the record after another entry and
    // every later size or value lookup would read the wrong record; the entry count wins.
    assert(counter == table.Count() && "pseudo-component counter out of step with its table");
    const int32_t number = counter == table.Count() ? counter + 1 : table.Count() + 1;
    counter = number;
    PseudoComponent copy = record;
    copy.name = name.empty() ? kPseudoComponentPrefix + std::to_string(number) : name;
    table.Append(std::move(copy));
    return table.Last().name;
}

namespace {

const PseudoComponent* RecordOf(const std::string& nameOrTerminal, const PseudoComponentTable& table) {
    const int number = PseudoComponentNumber(nameOrTerminal);
    return table.IsValidIndex(number) ? &table[number] : nullptr;
}

}  // namespace

double ElementWidth(const std::string& nameOrTerminal, const PseudoComponentTable& table) {
    const PseudoComponent* record = RecordOf(nameOrTerminal, table);
    return record ? record->width : 1.0;
}

double ElementHeight(const std::string& nameOrTerminal, const PseudoComponentTable& table) {
    const PseudoComponent* record = RecordOf(nameOrTerminal, table);
    return record ? record->height : 1.0;
}

double MaxOfTwo(double a, double b) {
    return a - b >= -1e-7 ? a : b;
}

double MaxOfFive(double a, double b, double c, double d, double e) {
    double best = a;
    for (double v : {a, b, c, d, e})
        if (v - best > 1e-7) best = v;
    return best;
}
