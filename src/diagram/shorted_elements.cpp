#include "diagram/shorted_elements.h"

#include "analysis/reduction/reduction.h"
#include "diagram/net_queries.h"
#include "diagram/pass_records.h"

int ReduceShortedElements(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    TextList names;
    CollectComponentNames(nodes, names);
    int result = 0;
    for (const std::string& e : names) {
        if (e == kDiagramSourceName) continue;
        const std::string up = e + "∧", down = e + "∨";
        if (!SomeNodeHoldsBoth(nodes, up, down)) continue;
        const PseudoComponent record = DiagramRecord("@", TextList{up}, "", ElementWidth(e, table) + 0.25,
                                                     ElementHeight(e, table) + 0.125);
        const std::string n = AppendPseudoComponent(table, counter, record);
        RewriteAllNodes(nodes, {{up, n + "∧"}, {down, ""}});
        result = 1;
    }
    return result;
}
