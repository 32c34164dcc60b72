#pragma once
// The records that the reduction passes make: every merge of elements becomes one
// pseudo-component, numbered by the counter kept beside the caller's table.
#include <cstdint>
#include <string>

#include "platform/list.h"

// Kind codes of the records the shared passes make; the diagram renderer draws by them.
inline const std::string kSeriesKind = "-";
inline const std::string kParallelKind = "|";
inline const std::string kBridgeKind = "#";

inline const std::string kPseudoComponentPrefix = "拟组件";

struct PseudoComponent {
    std::string name;      // "拟组件" + N, or "拟电源1"
    std::string kindCode;  // one character
    TextList members;      // terminal names of the joined elements, in the kind's order
    TextList sides;
    double value = 0;   // equivalent resistance in ohms, where the mode computes one
    double width = 0;   // diagram grid units
    double height = 0;  // diagram grid units
    bool operator==(const PseudoComponent&) const = default;
};

// Entry N is the record whose name carries N; the counter beside it equals its entry count.
using PseudoComponentTable = List<PseudoComponent>;

// An element that the diagram detached because it leads nowhere.
struct FreeCircuit {
    std::string name;  // the detached element's pole that was still in a node
    double width = 0;
    double height = 0;
    bool operator==(const FreeCircuit&) const = default;
};

using FreeCircuitList = List<FreeCircuit>;

// Numbers a copy of record as entry counter + 1, named "拟组件" + N unless a name is given,
// advances the counter and returns the name.
std::string AppendPseudoComponent(PseudoComponentTable& table, int32_t& counter,
                                  const PseudoComponent& record, const std::string& name = {});

// Grid size of an element: the record's size for a pseudo-component name or terminal whose
// number lies in the table, else 1.0.
double ElementWidth(const std::string& nameOrTerminal, const PseudoComponentTable& table);
double ElementHeight(const std::string& nameOrTerminal, const PseudoComponentTable& table);

// a, unless b exceeds it by more than 1e-7: the first argument wins a near tie.
double MaxOfTwo(double a, double b);
// The largest of up to five values, starting from a: a later value replaces the current
// maximum only when it exceeds it by more than 1e-7; an omitted value counts as 0.
double MaxOfFive(double a, double b, double c = 0, double d = 0, double e = 0);
