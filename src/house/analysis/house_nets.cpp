#include "house/analysis/house_nets.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

template <typename T>
void CopyDistinct(const List<T>& values, List<T>& distinct) {
    List<T> out;
    if (values.Count() <= 16) {
        for (const T& v : values)
            if (!out.Contains(v)) out.Append(v);
        distinct = std::move(out);
        return;
    }
    std::unordered_set<T> seen;
    for (const T& v : values)
        if (seen.insert(v).second) out.Append(v);
    distinct = std::move(out);
}

template <typename T>
int ListsOverlap(const List<T>& a, const List<T>& b) {
    if (a.IsEmpty() || b.IsEmpty()) return 0;
    if (a.Count() * b.Count() <= 64) {
        for (const T& x : a)
            for (const T& y : b)
                if (x == y) return 1;
        return 0;
    }
    const std::unordered_set<T> inB(b.begin(), b.end());
    for (const T& x : a)
        if (inB.count(x)) return 1;
    return 0;
}

}  // namespace

void CopyDistinctInts(const IntList& values, IntList& distinct) {
    CopyDistinct(values, distinct);
}

void CopyDistinctTexts(const TextList& texts, TextList& distinct) {
    CopyDistinct(texts, distinct);
}

int TextListsOverlap(const TextList& a, const TextList& b) {
    return ListsOverlap(a, b);
}

int IntListsOverlap(const IntList& a, const IntList& b) {
    return ListsOverlap(a, b);
}

// The passes are simulated without rescanning: every name and wire number knows the nets that hold
// it, so when the head takes in an entry, the nets holding it become due, in this pass when they
// stand after the net the pass has reached, else in the next. Each pass takes its due nets in list
// order, as a scan would; the work grows with the number of entries, not with entries times passes.
void MergeHouseNets(const HouseNetList& nets, HouseNetList& merged) {
    const int count = nets.Count();
    // Every distinct name and wire number becomes a key. Each net lists the keys of its entries in
    // its own order, repeats kept; each key lists its nets in list order.
    struct NetKeys {
        std::vector<int> names, wires;
    };
    std::unordered_map<std::string, int> nameKeys;
    std::unordered_map<int32_t, int> wireKeys;
    std::vector<NetKeys> keysOf(static_cast<size_t>(count));
    std::vector<std::vector<int>> netsOf;
    auto keyOf = [&](auto& keys, const auto& value) {
        const auto [at, added] = keys.emplace(value, static_cast<int>(netsOf.size()));
        if (added) netsOf.emplace_back();
        return at->second;
    };
    for (int i = 0; i < count; ++i) {
        NetKeys& own = keysOf[static_cast<size_t>(i)];
        for (const std::string& name : nets[i + 1].terminals) own.names.push_back(keyOf(nameKeys, name));
        for (int32_t wire : nets[i + 1].wires) own.wires.push_back(keyOf(wireKeys, wire));
        for (const std::vector<int>* list : {&own.names, &own.wires})
            for (int key : *list) {
                std::vector<int>& holders = netsOf[static_cast<size_t>(key)];
                if (holders.empty() || holders.back() != i) holders.push_back(i);
            }
    }

    std::vector<char> taken(static_cast<size_t>(count), 0), held(netsOf.size(), 0);
    HouseNetList result;
    for (int head = 0; head < count; ++head) {
        if (taken[static_cast<size_t>(head)]) continue;
        taken[static_cast<size_t>(head)] = 1;
        HouseNet grown = nets[head + 1];
        // Due nets of this pass (a min-heap of list places) and of the next.
        std::vector<int> due, later;
        int reached = head;
        auto reach = [&](int key) {
            for (int other : netsOf[static_cast<size_t>(key)]) {
                if (taken[static_cast<size_t>(other)]) continue;
                if (other > reached) {
                    due.push_back(other);
                    std::push_heap(due.begin(), due.end(), std::greater<int>());
                } else {
                    later.push_back(other);
                }
            }
        };
        std::vector<int> fresh;
        for (const std::vector<int>* list :
             {&keysOf[static_cast<size_t>(head)].names, &keysOf[static_cast<size_t>(head)].wires})
            for (int key : *list)
                if (!held[static_cast<size_t>(key)]) {
                    held[static_cast<size_t>(key)] = 1;
                    fresh.push_back(key);
                }
        for (int key : fresh) reach(key);
        bool absorbed = false;
        while (!due.empty() || !later.empty()) {
            if (due.empty()) {  // the next pass starts again after the head
                reached = head;
                due.swap(later);
                std::make_heap(due.begin(), due.end(), std::greater<int>());
            }
            std::pop_heap(due.begin(), due.end(), std::greater<int>());
            const int net = due.back();
            due.pop_back();
            if (taken[static_cast<size_t>(net)]) continue;
            taken[static_cast<size_t>(net)] = 1;
            reached = net;
            if (!absorbed) {  // a head that grows lists each entry once
                CopyDistinct(grown.terminals, grown.terminals);
                CopyDistinct(grown.wires, grown.wires);
                absorbed = true;
            }
            // The entries not yet held, in the order the net lists them.
            const HouseNet& x = nets[net + 1];
            const NetKeys& keys = keysOf[static_cast<size_t>(net)];
            fresh.clear();
            for (size_t e = 0; e < keys.names.size(); ++e)
                if (!held[static_cast<size_t>(keys.names[e])]) {
                    held[static_cast<size_t>(keys.names[e])] = 1;
                    grown.terminals.Append(x.terminals[static_cast<int>(e) + 1]);
                    fresh.push_back(keys.names[e]);
                }
            for (size_t e = 0; e < keys.wires.size(); ++e)
                if (!held[static_cast<size_t>(keys.wires[e])]) {
                    held[static_cast<size_t>(keys.wires[e])] = 1;
                    grown.wires.Append(x.wires[static_cast<int>(e) + 1]);
                    fresh.push_back(keys.wires[e]);
                }
            for (int key : fresh) reach(key);
        }
        result.Append(std::move(grown));
    }
    merged = std::move(result);
}
