#include "diagram/reduction_loop.h"

#include "analysis/reduction/reduction.h"
#include "diagram/bridged_three_terminals.h"
#include "diagram/dangling_branches.h"
#include "diagram/pair_merge.h"
#include "diagram/pairs/pair_pass.h"
#include "diagram/parallel_groups.h"
#include "diagram/shorted_elements.h"
#include "diagram/slider_branches.h"
#include "diagram/slider_extension.h"
#include "diagram/three_terminal_groups.h"

namespace {

constexpr ReductionMode kDiagramMode = 4;

template <int (*Pass)(NodeList&, PseudoComponentTable&, int32_t&)>
int RunPass(DiagramReductionState& s) {
    return Pass(s.workNodes, s.table, s.counter);
}

template <int (*Pass)(NodeList&, ReductionMode, PseudoComponentTable&, int32_t&, const ReductionOptions&)>
int RunEnginePass(DiagramReductionState& s) {
    return Pass(s.workNodes, kDiagramMode, s.table, s.counter, {});
}

int RunDropDangling(DiagramReductionState& s) {
    ReductionOptions options;
    options.freeCircuits = &s.freeCircuits;
    return DropDanglingElements(s.workNodes, kDiagramMode, s.table, s.counter, options);
}

}  // namespace

const List<DiagramPass>& DiagramPasses() {
    using enum PassStage;
    static const List<DiagramPass> passes = {
        {"ReduceSeries", EveryCycle, RunEnginePass<ReduceSeries>},
        {"ReduceParallel", EveryCycle, RunPass<MergeParallelGroups>},
        {"MergeThreeTerminalPairs", EveryCycle, RunPass<MergeThreeTerminalPairs>},
        {"ReduceThreeTerminalGroups", EveryCycle, RunPass<ReduceThreeTerminalGroups>},
        {"ReduceThreeTerminalPairs", EveryCycle, RunPass<ReduceThreeTerminalPairs>},
        {"ReduceShortedElements", EveryCycle, RunPass<ReduceShortedElements>},
        {"ReduceDanglingBranches", EveryCycle, RunPass<ReduceDanglingBranches>},
        {"ReduceSliderBranches", EveryCycle, RunPass<ReduceSliderBranches>},
        {"ExtendSliderBranches", EveryCycle, RunPass<ExtendSliderBranches>},
        {"DropDanglingElements", WhenNothingChanged, RunDropDangling},
        {"ReduceBridgedThreeTerminals", WhenNothingChanged, RunPass<ReduceBridgedThreeTerminals>},
        {"ReduceBridge", WhenNothingChanged, RunEnginePass<ReduceBridge>},
    };
    return passes;
}

namespace {

// Whether a record made since `checked` (the table's count when last looked at) is too large.
bool MadeTooLarge(const PseudoComponentTable& table, int& checked, const DiagramRecordTooLarge& tooLarge) {
    bool found = false;
    for (; checked < table.Count() && !found; ++checked) {
        const PseudoComponent& record = table[checked + 1];
        found = record.kindCode != "!" && record.kindCode != "$" && tooLarge(record);
    }
    return found;
}

}  // namespace

bool RunDiagramReduction(DiagramReductionState& state, const DiagramPassHook& hook,
                         const DiagramRecordTooLarge& tooLarge) {
    int checked = state.table.Count();
    bool changed = true;
    while (changed) {
        changed = false;
        for (const DiagramPass& pass : DiagramPasses()) {
            if (pass.stage == PassStage::WhenNothingChanged && changed) continue;
            int result = 0;
            if (!hook) {
                result = pass.run(state);
            } else {
                const NodeList nodesBefore = state.workNodes;
                const PseudoComponentTable tableBefore = state.table;
                result = pass.run(state);
                hook(DiagramPassEvent{pass, result, nodesBefore, tableBefore, state});
            }
            if (result == 0) continue;
            changed = true;
            if (tooLarge && MadeTooLarge(state.table, checked, tooLarge)) return false;
        }
    }
    return true;
}
