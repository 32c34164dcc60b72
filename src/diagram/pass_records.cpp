#include "diagram/pass_records.h"

#include "analysis/terminal_names.h"

bool IsDiagramSourceTerminal(const std::string& terminal) {
    return ComponentOfTerminal(terminal) == kDiagramSourceName;
}

PseudoComponent DiagramRecord(const std::string& kind, TextList members, const std::string& side,
                              double width, double height) {
    PseudoComponent record;
    record.kindCode = kind;
    record.members = std::move(members);
    record.sides.Append(side);
    record.width = width;
    record.height = height;
    return record;
}

GridSize SizeOfElement(const std::string& nameOrTerminal, const PseudoComponentTable& table) {
    return {ElementWidth(nameOrTerminal, table), ElementHeight(nameOrTerminal, table)};
}
