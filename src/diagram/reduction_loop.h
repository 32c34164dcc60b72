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

// Whether a record, once made, is already too large to draw: the drawing of the circuit would be
// at least as large, since every record is drawn, within the load or a free circuit as a member,
// or gives way to a larger one (a merged pair of three-terminal runs), and every kind is at
// least as large as each of its members. Only records of the kinds "!" and "$" change their size
// afterwards (a branch extends them into a record that may be smaller), so they are not judged.
using DiagramRecordTooLarge = std::function<bool(const PseudoComponent&)>;

// Runs the cycles until one changes nothing, or until a pass makes a record too large to draw
// (when that test is given): then false, the lists left as that pass left them. The hook, when
// given, sees every pass that ran.
bool RunDiagramReduction(DiagramReductionState& state, const DiagramPassHook& hook = {},
                         const DiagramRecordTooLarge& tooLarge = {});
