#pragma once
// What every reduction pass of the diagram shares: the folded source's name and the way a
// pass builds the record it appends.
#include <string>

#include "analysis/pseudo_components.h"
#include "platform/list.h"

// The power supply and the switches on its poles, folded into one element that no pass may
// fold, pair or drop.
inline const std::string kDiagramSourceName = "拟电源1";

// 1 when the terminal is a pole of the folded source.
bool IsDiagramSourceTerminal(const std::string& terminal);

// A record as the passes append it: kind, members, one side text, no value.
PseudoComponent DiagramRecord(const std::string& kind, TextList members, const std::string& side,
                              double width, double height);

// The grid size of an element named by itself or by one of its terminals: 1 × 1 for a real
// part, the record's size for a pseudo-component.
struct GridSize {
    double w = 1, h = 1;
};
GridSize SizeOfElement(const std::string& nameOrTerminal, const PseudoComponentTable& table);
