#include "house/analysis/pruning.h"

#include <array>

#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"
#include "house/analysis/house_analysis.h"
#include "house/analysis/house_text_lists.h"
#include "model/scene.h"

namespace {

const std::string kMains = "电源1";

bool IsSpared(const std::string& element, const std::string& item) {
    return element == kMains || element == item + "入" || element == item + "出";
}

// Removes every entry equal to the text; 1 when there was one.
int RemoveCounted(TextList& list, const std::string& text) {
    const int before = list.Count();
    RemoveFromTextList(list, text);
    return list.Count() != before ? 1 : 0;
}

}  // namespace

int DropElementsAcrossMains(NodeList& nodes, const std::string& item) {
    TextList elements;
    CollectComponentNames(nodes, elements);
    int answer = 0;
    for (const std::string& element : elements) {
        if (IsSpared(element, item)) continue;
        const std::string up = element + kPoleUp, down = element + kPoleDown;
        bool upOnMains = false, downOnMains = false;
        int upNode = 0, downNode = 0;
        for (int j = 1; j <= nodes.Count(); ++j) {
            const TextList& t = nodes.At(j).terminals;
            for (const std::string* mains : {&kHouseLive, &kHouseNeutral, &kHouseEarth}) {
                if (!TextListHasSubstring(t, *mains)) continue;
                if (TextListHasSubstring(t, up)) upNode = j, upOnMains = true;
                if (TextListHasSubstring(t, down)) downNode = j, downOnMains = true;
            }
        }
        if (!upOnMains || !downOnMains) continue;
        if (RemoveCounted(nodes.At(upNode).terminals, up)) answer = 1;
        if (RemoveCounted(nodes.At(downNode).terminals, down)) answer = 1;
    }
    return answer;
}

int DropShortedHouseElements(NodeList& nodes, const std::string& item) {
    int answer = 0;
    for (Node& node : nodes) {
        const TextList entries = node.terminals;
        if (entries.Count() < 2) continue;
        for (int j = 1; j <= entries.Count(); ++j)
            for (int k = j + 1; k <= entries.Count(); ++k) {
                const std::string &a = entries.At(j), &b = entries.At(k);
                if (a.empty() || b.empty() || OppositeTerminal(a) != b ||
                    IsSpared(ComponentOfTerminal(a), item))
                    continue;
                const int before = node.terminals.Count();
                RewriteNodeTerminals(node, a, std::string(), b);
                if (node.terminals.Count() != before) answer = 1;
            }
    }
    return answer;
}

int DropLoneItemTerminals(NodeList& nodes, const std::string& item) {
    // Sizes in the order 入∧, 入∨, 出∧, 出∨; the removals go 入∧, 出∧, 入∨, 出∨.
    const std::array<std::string, 4> terminals = {item + "入∧", item + "入∨", item + "出∧", item + "出∨"};
    std::array<int, 4> size{};
    for (const Node& node : nodes)
        for (size_t t = 0; t < terminals.size(); ++t)
            if (TextListContains(node.terminals, terminals[t])) size[t] = node.terminals.Count();
    int answer = 0;
    for (Node& node : nodes)
        for (size_t t : {0u, 2u, 1u, 3u})
            if (size[t] <= 1 && RemoveCounted(node.terminals, terminals[t])) answer = 1;
    return answer;
}

void CollectAttachedTerminals(const NodeList& nodes, int item, int node, TextList& out) {
    out.Clear();
    if (node == 0) return;
    const std::string& name = HouseScene.components.At(item).name;
    for (const std::string& entry : nodes.At(node).terminals) {
        if (entry == name + "入∧" || entry == name + "入∨" || entry == name + "出∧" || entry == name + "出∨")
            continue;
        if (ComponentOfTerminal(entry) == kMains) continue;
        out.Append(entry);
    }
}

int ClassifyNodeLink(const NodeList& nodes, int item, int nodeA, TextList& listA, int nodeB,
                     TextList& listB) {
    CollectAttachedTerminals(nodes, item, nodeA, listA);
    CollectAttachedTerminals(nodes, item, nodeB, listB);
    if (!listA.IsEmpty() && listB.IsEmpty()) return -1;
    if (listA.IsEmpty() && !listB.IsEmpty()) return -2;
    if (listA.IsEmpty() && listB.IsEmpty()) return -3;
    for (const std::string& x : listA)
        for (const std::string& y : listB)
            if (OppositeTerminal(x) == y) return 1;
    for (const std::string& x : listA) {
        const std::string farX = OppositeTerminal(x);
        for (const std::string& y : listB) {
            const std::string farY = OppositeTerminal(y);
            for (const Node& node : nodes)
                if (TextListContains(node.terminals, farX) && TextListContains(node.terminals, farY))
                    return 2;
        }
    }
    return 0;
}

int StepAcrossElements(const NodeList& nodes, int item, const TextList& terminals, TextList& out) {
    out.Clear();
    int answer = 0;
    const std::string& name = HouseScene.components.At(item).name;
    for (const std::string& t : terminals) {
        const std::string far = OppositeTerminal(t);
        for (const Node& node : nodes) {
            if (!TextListContains(node.terminals, far)) continue;
            for (const std::string& entry : node.terminals) out.Append(entry);
            if (answer == 0 && !TextListHasSubstring(node.terminals, name) &&
                !TextListHasSubstring(node.terminals, kMains))
                answer = 1;
        }
    }
    return answer;
}
