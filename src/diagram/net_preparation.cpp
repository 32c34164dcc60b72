#include "diagram/net_preparation.h"

#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"
#include "model/lab_kinds.h"
#include "platform/text.h"

void BuildBoardNodes(const List<Wire>& wires, const List<Junction>& junctions, NodeList& nodes) {
    List<Junction> joined = junctions;
    for (const Wire& wire : wires) {
        IntList touched;
        for (int j = 1; j <= joined.Count(); ++j)
            if (IntListContains(joined[j].startWires, wire.number) ||
                IntListContains(joined[j].endWires, wire.number))
                touched.Append(j);
        // Folding from the highest index down keeps the lower indices valid and leaves every
        // name in junction order in the lowest junction.
        while (touched.Count() >= 2) {
            Junction& into = joined[touched[touched.Count() - 1]];
            const Junction& from = joined[touched.Last()];
            for (int32_t n : from.startWires) into.startWires.Append(n);
            for (int32_t n : from.endWires) into.endWires.Append(n);
            for (const std::string& name : from.names) into.names.Append(name);
            joined.RemoveAt(touched.Last());
            touched.RemoveAt(touched.Count());
        }
    }
    for (const Junction& junction : joined) nodes.Append(Node{junction.names});
}

void MapRheostatPosts(Node& node) {
    for (std::string& entry : node.terminals) {
        entry = text::Replace(entry, "左∧", "○");
        entry = text::Replace(entry, "左∨", "◎");
        entry = text::Replace(entry, "右∧", "◎");
        entry = text::Replace(entry, "右∨", "●");
    }
}

void RemoveBindingPosts(NodeList& nodes) {
    const char* const post = LabKindRowOf(kKindBindingPost).defaults.namePrefix;
    NodeList kept;
    for (const Node& node : nodes) {
        Node rest;
        for (const std::string& entry : node.terminals)
            if (!text::Contains(entry, post)) rest.terminals.Append(entry);
        if (!rest.terminals.IsEmpty()) kept.Append(std::move(rest));
    }
    nodes = std::move(kept);
}

void KeepSourceNodes(NodeList& nodes) {
    TextList reached{"电源1"};
    NodeList kept;
    NodeList pending = std::move(nodes);
    bool keptSome = true;
    while (keptSome) {
        keptSome = false;
        NodeList left;
        for (Node& node : pending) {
            bool touches = false;
            for (const std::string& entry : node.terminals)
                if (TextListContains(reached, ComponentOfTerminal(entry))) touches = true;
            if (!touches) {
                left.Append(std::move(node));
                continue;
            }
            for (const std::string& entry : node.terminals) {
                const std::string owner = ComponentOfTerminal(entry);
                if (!TextListContains(reached, owner)) reached.Append(owner);
            }
            kept.Append(std::move(node));
            keptSome = true;
        }
        pending = std::move(left);
    }
    nodes = std::move(kept);
}
