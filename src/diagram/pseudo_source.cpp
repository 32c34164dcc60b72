#include "diagram/pseudo_source.h"

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "diagram/pass_records.h"
#include "model/lab_kinds.h"

namespace {

const std::string kSourceUp = "电源1∧";
const std::string kSourceDown = "电源1∨";

bool IsSwitchTerminal(const std::string& entry) {
    return LabKindOfName(entry) == kKindSwitch;
}

}  // namespace

void MakePseudoSource(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    std::string upSwitch;    // the switch terminal that becomes "拟电源1∧"
    std::string downSwitch;  // the switch terminal beside "电源1∨"
    int folded = 0;
    for (const Node& node : nodes) {
        if (node.terminals.Count() != 2) continue;
        const std::string& e1 = node.terminals[1];
        const std::string& e2 = node.terminals[2];
        // One switch is folded on one pole only: a switch straight across the supply stays on
        // the pole found first.
        if (e1 == kSourceUp && IsSwitchTerminal(e2) &&
            ComponentOfTerminal(e2) != ComponentOfTerminal(downSwitch)) {
            upSwitch = OppositeTerminal(e2);
            ++folded;
        } else if (e2 == kSourceUp && IsSwitchTerminal(e1) &&
                   ComponentOfTerminal(e1) != ComponentOfTerminal(downSwitch)) {
            upSwitch = OppositeTerminal(e1);
            ++folded;
        } else if (e1 == kSourceDown && IsSwitchTerminal(e2) &&
                   ComponentOfTerminal(e2) != ComponentOfTerminal(upSwitch)) {
            downSwitch = e2;
            ++folded;
        } else if (e2 == kSourceDown && IsSwitchTerminal(e1) &&
                   ComponentOfTerminal(e1) != ComponentOfTerminal(upSwitch)) {
            downSwitch = e1;
            ++folded;
        }
    }

    // The empty entries stay: the renderer reads the members by their places.
    PseudoComponent record = DiagramRecord("*", TextList{upSwitch, kSourceUp, downSwitch}, "", folded + 1, 1);
    AppendPseudoComponent(table, counter, record, kDiagramSourceName);

    const std::string up = kDiagramSourceName + "∧", down = kDiagramSourceName + "∨";
    List<TerminalRewrite> pairs;
    if (!upSwitch.empty())
        pairs = {{upSwitch, up}, {OppositeTerminal(upSwitch), ""}};
    else
        pairs = {{kSourceUp, up}};
    if (!downSwitch.empty()) {
        pairs.Append({OppositeTerminal(downSwitch), down});
        pairs.Append({downSwitch, ""});
    } else {
        pairs.Append({kSourceDown, down});
    }
    pairs.Append({kSourceUp, ""});
    pairs.Append({kSourceDown, ""});
    RewriteAllNodes(nodes, pairs);
}
