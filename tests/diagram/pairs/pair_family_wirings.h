#pragma once
// Wirings of two three-terminal elements run through the whole pair pass, each with the record
// it must make and the nodes it must leave.
#include <string>
#include <vector>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"
#include "platform/list.h"

namespace pair_family {

inline const std::string A = "变阻器1";
inline const std::string B = "双掷2";
// The rest of the circuit, where the pair's two outer nodes lead.
inline const std::string Up = "拟电源1∧";
inline const std::string Down = "拟电源1∨";

struct Wiring {
    const char* what;
    NodeList nodes;
    // The record's kind; "" when no rule of the family may fire on the wiring (a rule of
    // another family still may).
    std::string kind;
    TextList members, sides;
    double width = 0, height = 0;
    // The nodes afterwards; "N∧" and "N∨" stand for the terminals of the record made.
    NodeList after;
};

// A record of the given size, as an earlier reduction would have left it.
PseudoComponent Record(int number, const std::string& kind, double width, double height);

// Runs each wiring through ReduceThreeTerminalPairs, on a table of the folded source followed by
// `records` (the records that the wirings' elements refer to, numbered on from 2), and checks
// the one record it makes against the wiring's expectations; `familyKinds` (blank-separated)
// are the kinds that a wiring without a kind must not make.
void ExpectWirings(const std::vector<Wiring>& wirings, const std::string& familyKinds,
                   const List<PseudoComponent>& records = {});

}  // namespace pair_family
