#include "house/analysis/pruning.h"

#include <array>
#include <string_view>
#include <vector>

#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"
#include "house/analysis/flat_keys.h"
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

namespace {

// Where every text stands: the nodes holding it, ascending, each once.
class NodesHolding {
  public:
    explicit NodesHolding(const NodeList& nodes) {
        for (int n = 1; n <= nodes.Count(); ++n)
            for (const std::string& t : nodes.At(n).terminals) {
                bool added = false;
                const int key = texts_.Key(t, &added);
                if (added) holders_.emplace_back();
                std::vector<int>& at = holders_[static_cast<size_t>(key)];
                if (at.empty() || at.back() != n) at.push_back(n);
            }
    }
    const std::vector<int>& Of(const std::string& text) const {
        static const std::vector<int> none;
        const int key = texts_.Find(text);
        return key < 0 ? none : holders_[static_cast<size_t>(key)];
    }

  private:
    FlatKeys<std::string_view> texts_;
    std::vector<std::vector<int>> holders_;
};

}  // namespace

int ClassifyNodeLink(const NodeList& nodes, int item, int nodeA, TextList& listA, int nodeB,
                     TextList& listB) {
    CollectAttachedTerminals(nodes, item, nodeA, listA);
    CollectAttachedTerminals(nodes, item, nodeB, listB);
    if (!listA.IsEmpty() && listB.IsEmpty()) return -1;
    if (listA.IsEmpty() && !listB.IsEmpty()) return -2;
    if (listA.IsEmpty() && listB.IsEmpty()) return -3;
    // One element straight across: a pole at A whose other pole is at B.
    FlatKeys<std::string_view> atB(static_cast<size_t>(listB.Count()));
    for (const std::string& y : listB) atB.Key(y);
    for (const std::string& x : listA)
        if (atB.Find(OppositeTerminal(x)) >= 0) return 1;
    // Two elements meeting: a node holding the other pole of one at A and of one at B.
    const NodesHolding holding(nodes);
    std::vector<char> reachedFromA(static_cast<size_t>(nodes.Count()) + 1, 0);
    for (const std::string& x : listA)
        for (int n : holding.Of(OppositeTerminal(x))) reachedFromA[static_cast<size_t>(n)] = 1;
    for (const std::string& y : listB)
        for (int n : holding.Of(OppositeTerminal(y)))
            if (reachedFromA[static_cast<size_t>(n)]) return 2;
    return 0;
}

int StepAcrossElements(const NodeList& nodes, int item, const TextList& terminals, TextList& out) {
    out.Clear();
    int answer = 0;
    const std::string& name = HouseScene.components.At(item).name;
    const NodesHolding holding(nodes);
    // Whether a node touches neither the item nor the mains, found once per node reached.
    std::vector<char> stray(static_cast<size_t>(nodes.Count()) + 1, 2);
    for (const std::string& t : terminals) {
        for (int n : holding.Of(OppositeTerminal(t))) {
            const TextList& entries = nodes.At(n).terminals;
            for (const std::string& entry : entries) out.Append(entry);
            char& s = stray[static_cast<size_t>(n)];
            if (s == 2) s = !TextListHasSubstring(entries, name) && !TextListHasSubstring(entries, kMains);
            if (s == 1) answer = 1;
        }
    }
    return answer;
}
