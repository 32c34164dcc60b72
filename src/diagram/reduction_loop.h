#pragma once
// The diagram's reduction: one ordered list of passes, repeated until a whole cycle changes
// nothing.
#include <cstdint>
#include <functional>
#include <string_view>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"
#include "platform/list.h"

// The lists one generation reduces.
struct DiagramReductionState {
    NodeList sourceNodes;  // the prepared nets, never reduced: free circuits attach here
    NodeList workNodes;    // what the passes rewrite
    PseudoComponentTable table;
    int32_t counter = 0;
    FreeCircuitList freeCircuits;  // in detaching order
};

enum class PassStage {
    EveryCycle,         // runs in every cycle, on the result of the pass before
    WhenNothingChanged  // runs only while nothing has changed in this cycle
};

struct DiagramPass {
    std::string_view name;
    PassStage stage;
    // 1 when it changed the work nodes, else 0.
    int (*run)(DiagramReductionState&);
};

// The passes in the order every cycle runs them.
const List<DiagramPass>& DiagramPasses();

// What a pass did, for checks that watch the reduction.
struct DiagramPassEvent {
    const DiagramPass& pass;
    int result;
    const NodeList& nodesBefore;
    const PseudoComponentTable& tableBefore;
    const DiagramReductionState& after;
};

using DiagramPassHook = std::function<void(const DiagramPassEvent&)>;

// Runs the cycles until one changes nothing. The hook, when given, sees every pass that ran.
void RunDiagramReduction(DiagramReductionState& state, const DiagramPassHook& hook = {});
