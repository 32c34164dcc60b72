#include "analysis/nodes.h"

#include <functional>
#include <queue>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "analysis/terminal_names.h"

void BuildWireNodes(const List<Wire>& wires, NodeList& nodes) {
    for (const Wire& wire : wires) {
        if (wire.endA.empty() || wire.endB.empty()) continue;
        Node node;
        node.terminals.Append(wire.endA);
        node.terminals.Append(wire.endB);
        nodes.Append(std::move(node));
    }
}

void MergeNodes(NodeList& nodes) {
    // Each distinct terminal gets a number; per node its entries without repeats (two wires
    // between the same two terminals must not make that joint count three entries: a doubled
    // entry would stop the series rule and the two-entry layout checks), per terminal the nodes
    // that hold it.
    const int count = nodes.Count();
    std::unordered_map<std::string_view, int> numbers;
    std::vector<std::string*> names;
    std::vector<std::vector<int>> entries(static_cast<size_t>(count) + 1);
    std::vector<std::vector<int>> holders;
    for (int i = 1; i <= count; ++i) {
        for (std::string& entry : nodes[i].terminals) {
            const auto [at, added] = numbers.try_emplace(entry, static_cast<int>(names.size()));
            if (added) {
                names.push_back(&entry);
                holders.emplace_back();
            }
            std::vector<int>& holding = holders[static_cast<size_t>(at->second)];
            if (!holding.empty() && holding.back() == i) continue;  // repeated in this node
            holding.push_back(i);
            entries[static_cast<size_t>(i)].push_back(at->second);
        }
    }
    numbers.clear();

    // Node i absorbs, again and again, the lowest-numbered later node that shares a terminal
    // with it as it has grown, appending that node's new entries: a walk of its component that
    // always takes the lowest node number next. Every earlier node is finished by then and
    // shares nothing with it, so the merged node keeps the place of its component's first node.
    std::vector<char> absorbed(static_cast<size_t>(count) + 1, 0), taken(names.size(), 0);
    std::priority_queue<int, std::vector<int>, std::greater<int>> next;
    NodeList merged;
    for (int first = 1; first <= count; ++first) {
        if (absorbed[static_cast<size_t>(first)]) continue;
        Node node;
        next.push(first);
        while (!next.empty()) {
            const int i = next.top();
            next.pop();
            if (absorbed[static_cast<size_t>(i)]) continue;
            absorbed[static_cast<size_t>(i)] = 1;
            for (const int t : entries[static_cast<size_t>(i)]) {
                if (taken[static_cast<size_t>(t)]) continue;
                taken[static_cast<size_t>(t)] = 1;
                // Each name is moved out exactly once, the first time its terminal is taken.
                node.terminals.Append(std::move(*names[static_cast<size_t>(t)]));
                for (const int j : holders[static_cast<size_t>(t)])
                    if (!absorbed[static_cast<size_t>(j)]) next.push(j);
            }
        }
        merged.Append(std::move(node));
    }
    nodes = std::move(merged);
}

void RewriteNodeTerminals(Node& node, const List<TerminalRewrite>& pairs) {
    // A merge of many elements rewrites one node with a pair per element: the pairs are then
    // looked up by their finds (the first pair of a find decides), not tried one by one.
    constexpr int kPairsTriedInTurn = 8;
    std::unordered_map<std::string_view, const TerminalRewrite*> byFind;
    if (pairs.Count() > kPairsTriedInTurn)
        for (const TerminalRewrite& pair : pairs)
            if (!pair.find.empty()) byFind.try_emplace(pair.find, &pair);
    TextList rebuilt;
    for (std::string& entry : node.terminals) {
        const TerminalRewrite* match = nullptr;
        if (pairs.Count() > kPairsTriedInTurn) {
            const auto at = byFind.find(entry);
            if (at != byFind.end()) match = at->second;
        } else {
            for (const TerminalRewrite& pair : pairs) {
                if (!pair.find.empty() && pair.find == entry) {
                    match = &pair;
                    break;
                }
            }
        }
        if (match == nullptr)
            rebuilt.Append(std::move(entry));
        else if (!match->replacement.empty())
            rebuilt.Append(match->replacement);
    }
    node.terminals = std::move(rebuilt);
}

void CollectComponentNames(const NodeList& nodes, TextList& names) {
    names.Clear();
    std::unordered_set<std::string> seen;
    for (const Node& node : nodes) {
        for (const std::string& entry : node.terminals) {
            std::string owner = ComponentOfTerminal(entry);
            if (!owner.empty() && seen.insert(owner).second) names.Append(std::move(owner));
        }
    }
}
