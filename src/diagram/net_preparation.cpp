#include "diagram/net_preparation.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/terminal_names.h"
#include "model/lab_kinds.h"
#include "platform/text.h"

void BuildBoardNodes(const List<Wire>& wires, const List<Junction>& junctions, NodeList& nodes) {
    // Every wire joins the junctions it touches into the one that comes first, with the names of
    // the others after its own, the joined ones in their order. Kept as groups of junctions: a
    // group is named by its first junction and holds its junctions as a chain in name order, so
    // that joining two groups links one chain behind the other.
    const int count = junctions.Count();
    std::unordered_map<int32_t, std::vector<int>> touching;  // wire number -> junctions, ascending
    for (int j = 1; j <= count; ++j) {
        for (const List<int32_t>* numbers : {&junctions[j].startWires, &junctions[j].endWires})
            for (int32_t n : *numbers) {
                std::vector<int>& at = touching[n];
                if (at.empty() || at.back() != j) at.push_back(j);
            }
    }
    std::vector<int> group(static_cast<size_t>(count) + 1), next(static_cast<size_t>(count) + 1, 0),
        last(static_cast<size_t>(count) + 1);
    for (int j = 0; j <= count; ++j) group[static_cast<size_t>(j)] = last[static_cast<size_t>(j)] = j;
    auto groupOf = [&group](int j) {
        int first = j;
        while (group[static_cast<size_t>(first)] != first) first = group[static_cast<size_t>(first)];
        while (group[static_cast<size_t>(j)] != first)
            j = std::exchange(group[static_cast<size_t>(j)], first);
        return first;
    };
    std::vector<int> touched;
    for (const Wire& wire : wires) {
        const auto at = touching.find(wire.number);
        if (at == touching.end()) continue;
        touched.clear();
        for (int j : at->second) touched.push_back(groupOf(j));
        std::sort(touched.begin(), touched.end());
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
        const int into = touched.front();
        for (size_t k = 1; k < touched.size(); ++k) {
            const int from = touched[k];
            next[static_cast<size_t>(last[static_cast<size_t>(into)])] = from;
            last[static_cast<size_t>(into)] = last[static_cast<size_t>(from)];
            group[static_cast<size_t>(from)] = into;
        }
        // A later wire of the same number finds these junctions joined already.
        touching.erase(at);
    }
    for (int j = 1; j <= count; ++j) {
        if (group[static_cast<size_t>(j)] != j) continue;
        Node node;
        for (int k = j; k != 0; k = next[static_cast<size_t>(k)])
            for (const std::string& name : junctions[k].names) node.terminals.Append(name);
        nodes.Append(std::move(node));
    }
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
    // Passes over the nodes in order, each keeping a node when one of its owners has been
    // reached, until a pass keeps none: node x is kept in the first pass in which, when the pass
    // comes to it, a node kept before it shares an owner. So the time a node is kept, (pass,
    // place in the list), is the earliest over its owners o of: the pass that reached o when that
    // happened at an earlier place, else the pass after. Found for all nodes at once, earliest
    // first; the kept nodes then stand in the order of those times.
    const int count = nodes.Count();
    std::unordered_map<std::string, int> ownerNumbers;
    std::vector<std::vector<int>> ownersOf(static_cast<size_t>(count) + 1), nodesOf;
    auto numberOf = [&](std::string owner) {
        const auto [at, added] = ownerNumbers.try_emplace(std::move(owner), static_cast<int>(nodesOf.size()));
        if (added) nodesOf.emplace_back();
        return at->second;
    };
    const int source = numberOf("电源1");
    for (int i = 1; i <= count; ++i)
        for (const std::string& entry : nodes[i].terminals) {
            const int o = numberOf(ComponentOfTerminal(entry));
            std::vector<int>& holders = nodesOf[static_cast<size_t>(o)];
            if (!holders.empty() && holders.back() == i) continue;
            holders.push_back(i);
            ownersOf[static_cast<size_t>(i)].push_back(o);
        }
    ownerNumbers.clear();

    using Time = std::pair<int, int>;  // (pass, place)
    constexpr Time kNever{INT32_MAX, 0};
    std::vector<Time> keptAt(static_cast<size_t>(count) + 1, kNever);
    std::vector<char> reached(nodesOf.size(), 0), kept(static_cast<size_t>(count) + 1, 0);
    std::priority_queue<std::pair<Time, int>, std::vector<std::pair<Time, int>>, std::greater<>> waiting;
    auto reach = [&](int owner, Time when) {
        reached[static_cast<size_t>(owner)] = 1;
        for (int x : nodesOf[static_cast<size_t>(owner)]) {
            if (kept[static_cast<size_t>(x)]) continue;
            const Time t{when.second < x ? when.first : when.first + 1, x};
            if (t < keptAt[static_cast<size_t>(x)]) {
                keptAt[static_cast<size_t>(x)] = t;
                waiting.push({t, x});
            }
        }
    };
    reach(source, {1, 0});  // reached before the first pass
    std::vector<int> order;
    while (!waiting.empty()) {
        const auto [when, x] = waiting.top();
        waiting.pop();
        if (kept[static_cast<size_t>(x)]) continue;
        kept[static_cast<size_t>(x)] = 1;
        order.push_back(x);
        for (int o : ownersOf[static_cast<size_t>(x)])
            if (!reached[static_cast<size_t>(o)]) reach(o, when);
    }
    NodeList keptNodes;
    for (int x : order) keptNodes.Append(std::move(nodes[x]));
    nodes = std::move(keptNodes);
}
