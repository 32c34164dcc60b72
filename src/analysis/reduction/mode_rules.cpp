#include <cassert>

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "platform/text.h"

namespace {
const std::string kMainsName = "电源1";
const std::string kDiagramSourceName = "拟电源1";
}  // namespace

bool IsReductionModeBuilt(ReductionMode mode) {
    const bool built = mode >= 4 && mode <= 7;
    assert(built && "the reduction engine runs in modes 4 to 7 only");
    return built;
}

bool IsProtectedOwner(const std::string& owner, ReductionMode mode, const ReductionOptions& options) {
    switch (mode) {
        case 4:
            return owner == kDiagramSourceName;
        case 5:
            return owner == kMainsName;
        case 6:
        case 7:
            if (owner == kMainsName) return true;
            if (options.protectedName.empty()) return false;
            return owner == options.protectedName + "入" || owner == options.protectedName + "出";
        default:
            return false;
    }
}

bool IsMergeableTerminal(const std::string& terminal, ReductionMode mode, const ReductionOptions& options) {
    return IsTwoPoleTerminal(terminal) && !IsProtectedOwner(ComponentOfTerminal(terminal), mode, options);
}

double MemberValue(const std::string& member, const PseudoComponentTable& table,
                   const List<Component>* components) {
    const std::string owner = ComponentOfTerminal(member);
    if (text::StartsWith(owner, kPseudoComponentPrefix)) {
        const int number = PseudoComponentNumber(owner);
        return table.IsValidIndex(number) ? table[number].value : 0.0;
    }
    if (components == nullptr) return 0.0;
    for (const Component& component : *components)
        if (component.name == owner) return component.resistance;
    return 0.0;
}

int FindNodeHolding(const NodeList& nodes, const std::string& terminal) {
    for (int i = 1; i <= nodes.Count(); ++i)
        if (nodes[i].terminals.Contains(terminal)) return i;
    return 0;
}

void RewriteAllNodes(NodeList& nodes, const List<TerminalRewrite>& pairs) {
    for (Node& node : nodes) RewriteNodeTerminals(node, pairs);
}
