#include "house/analysis/house_nets.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "house/analysis/flat_keys.h"

namespace {

// The key type a value is found by: a text by a view of it.
template <typename T>
using KeyOf = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

template <typename T>
void CopyDistinct(const List<T>& values, List<T>& distinct) {
    List<T> out;
    if (values.Count() <= 16) {
        for (const T& v : values)
            if (!out.Contains(v)) out.Append(v);
        distinct = std::move(out);
        return;
    }
    FlatKeys<KeyOf<T>> seen(static_cast<size_t>(values.Count()));
    for (const T& v : values) {
        bool added = false;
        seen.Key(v, &added);
        if (added) out.Append(v);
    }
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

namespace {

// The passes are simulated without rescanning: every name and wire number knows the nets that hold
// it, so when the head takes in an entry, the nets holding it become due, in this pass when they
// stand after the net the pass has reached, else in the next. Each pass takes its due nets in list
// order, as a scan would; the work grows with the number of entries, not with entries times passes.
// `Source` is the input list; with `Move` its entries are moved into the result rather than copied.
template <bool Move, typename Source>
HouseNetList Merge(Source& nets) {
    const int count = nets.Count();
    size_t names = 0, wires = 0;
    for (const HouseNet& net : nets) {
        names += static_cast<size_t>(net.terminals.Count());
        wires += static_cast<size_t>(net.wires.Count());
    }
    // Every entry's key, net by net: its names' keys, then its wire numbers' (after all names' keys).
    std::vector<int> keyOfEntry;
    std::vector<uint32_t> firstEntry;
    firstEntry.reserve(static_cast<size_t>(count) + 1);
    keyOfEntry.reserve(names + wires);
    size_t keys = 0;
    {
        FlatKeys<std::string_view> nameTable(names);
        FlatKeys<int32_t> wireTable(wires);
        std::vector<int> wireKey;
        wireKey.reserve(wires);
        for (int i = 0; i < count; ++i) {
            const HouseNet& net = nets[i + 1];
            for (const std::string& name : net.terminals) keyOfEntry.push_back(nameTable.Key(name));
            for (int32_t wire : net.wires) wireKey.push_back(wireTable.Key(wire));
        }
        const int nameKeys = nameTable.Count();
        // Interleave: each net's names, then its wires, wire keys after the name keys.
        std::vector<int> all;
        all.reserve(names + wires);
        size_t n = 0, w = 0;
        for (int i = 0; i < count; ++i) {
            const HouseNet& net = nets[i + 1];
            firstEntry.push_back(static_cast<uint32_t>(all.size()));
            for (int e = 0; e < net.terminals.Count(); ++e) all.push_back(keyOfEntry[n++]);
            for (int e = 0; e < net.wires.Count(); ++e) all.push_back(nameKeys + wireKey[w++]);
        }
        firstEntry.push_back(static_cast<uint32_t>(all.size()));
        keyOfEntry.swap(all);
        keys = static_cast<size_t>(nameKeys + wireTable.Count());
    }
    // The nets holding each key, in list order, each once.
    std::vector<uint32_t> firstHolder;
    const std::unique_ptr<int[]> holders = ListKeyHolders(keyOfEntry, firstEntry, keys, 0, firstHolder);

    std::vector<char> taken(static_cast<size_t>(count), 0), held(keys, 0);
    HouseNetList result;
    result.Items().reserve(static_cast<size_t>(count));
    std::vector<int> due, later, fresh;
    std::vector<size_t> headDistinct;  // the head's entries that are the first of their key
    // A grown net's entries as they are taken in: its names by net and place, its wire numbers.
    std::vector<std::pair<int, int>> pickedNames;
    std::vector<int32_t> pickedWires;
    for (int head = 0; head < count; ++head) {
        if (taken[static_cast<size_t>(head)]) continue;
        taken[static_cast<size_t>(head)] = 1;
        HouseNet grown;
        if constexpr (Move)
            grown = std::move(nets[head + 1]);
        else
            grown = nets[head + 1];
        const size_t headFirst = firstEntry[static_cast<size_t>(head)];
        const int headNames = grown.terminals.Count();
        // Due nets of this pass (a min-heap of list places) and of the next.
        due.clear();
        later.clear();
        int reached = head;
        auto reach = [&](int key) {
            const size_t k = static_cast<size_t>(key);
            for (size_t h = firstHolder[k]; h < firstHolder[k + 1]; ++h) {
                const int other = holders[h];
                if (taken[static_cast<size_t>(other)]) continue;
                if (other > reached) {
                    due.push_back(other);
                    std::push_heap(due.begin(), due.end(), std::greater<int>());
                } else {
                    later.push_back(other);
                }
            }
        };
        // No key of a head is held yet (a net holding a key of an earlier group was taken into
        // it), so the entries that take their keys here are the first of each.
        fresh.clear();
        headDistinct.clear();
        for (size_t e = headFirst; e < firstEntry[static_cast<size_t>(head) + 1]; ++e) {
            const size_t k = static_cast<size_t>(keyOfEntry[e]);
            if (held[k]) continue;
            held[k] = 1;
            fresh.push_back(keyOfEntry[e]);
            headDistinct.push_back(e);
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
            if (!absorbed) {  // a head that grows lists each entry once, at its first place
                pickedNames.clear();
                pickedWires.clear();
                for (size_t e : headDistinct) {
                    const int at = static_cast<int>(e - headFirst);
                    if (at < headNames)
                        pickedNames.emplace_back(head, at);
                    else
                        pickedWires.push_back(grown.wires.Items()[static_cast<size_t>(at - headNames)]);
                }
                absorbed = true;
            }
            // The entries not yet held, in the order the net lists them.
            const auto& x = nets[net + 1];
            const size_t first = firstEntry[static_cast<size_t>(net)];
            const int xNames = x.terminals.Count();
            fresh.clear();
            for (size_t e = first; e < firstEntry[static_cast<size_t>(net) + 1]; ++e) {
                const size_t k = static_cast<size_t>(keyOfEntry[e]);
                if (held[k]) continue;
                held[k] = 1;
                const int at = static_cast<int>(e - first);
                if (at < xNames)
                    pickedNames.emplace_back(net, at);
                else
                    pickedWires.push_back(x.wires.Items()[static_cast<size_t>(at - xNames)]);
                fresh.push_back(keyOfEntry[e]);
            }
            for (int key : fresh) reach(key);
        }
        if (absorbed) {
            // The grown net's names are gathered once it is complete, into a list of their number:
            // one grown by appending moves every name it holds each time it doubles.
            TextList names;
            names.Items().reserve(pickedNames.size());
            for (const auto& [from, at] : pickedNames) {
                if (from == head)
                    names.Append(std::move(grown.terminals.Items()[static_cast<size_t>(at)]));
                else if constexpr (Move)
                    names.Append(std::move(nets[from + 1].terminals.Items()[static_cast<size_t>(at)]));
                else
                    names.Append(nets[from + 1].terminals.Items()[static_cast<size_t>(at)]);
            }
            grown.terminals = std::move(names);
            grown.wires.Items().assign(pickedWires.begin(), pickedWires.end());
        }
        result.Append(std::move(grown));
    }
    return result;
}

}  // namespace

std::unique_ptr<int[]> ListKeyHolders(const std::vector<int>& entryKey,
                                      const std::vector<uint32_t>& entryStart, size_t keys, int base,
                                      std::vector<uint32_t>& first) {
    const int lists = static_cast<int>(entryStart.size()) - 1;
    first.assign(keys + 1, 0);
    // The list that last took each key: i in the count, -2 - i in the placing, so that neither
    // pass mistakes the other's mark for its own.
    std::vector<int> last(keys, -1);
    for (int i = 0; i < lists; ++i)
        for (size_t e = entryStart[static_cast<size_t>(i)]; e < entryStart[static_cast<size_t>(i) + 1]; ++e) {
            const size_t k = static_cast<size_t>(entryKey[e]);
            if (last[k] == i) continue;
            last[k] = i;
            ++first[k + 1];
        }
    for (size_t k = 0; k < keys; ++k) first[k + 1] += first[k];
    // Every place is written below: the list is not cleared first.
    auto holders = std::make_unique_for_overwrite<int[]>(first[keys]);
    // Each key's start serves as its place to write, which ends at the next key's start: the
    // starts are shifted back after (no copy of them to write through).
    for (int i = 0; i < lists; ++i)
        for (size_t e = entryStart[static_cast<size_t>(i)]; e < entryStart[static_cast<size_t>(i) + 1]; ++e) {
            const size_t k = static_cast<size_t>(entryKey[e]);
            if (last[k] == -2 - i) continue;
            last[k] = -2 - i;
            holders[first[k]++] = i + base;
        }
    for (size_t k = keys; k > 0; --k) first[k] = first[k - 1];
    first[0] = 0;
    return holders;
}

void AppendPassThroughNets(HouseNetList& nets, const std::string& item) {
    nets.Append(HouseNet{{}, {item + "入∧", item + "出∧"}});
    nets.Append(HouseNet{{}, {item + "入∨", item + "出∨"}});
}

void MergeHouseNets(const HouseNetList& nets, HouseNetList& merged) {
    merged = Merge<false>(nets);
}

void MergeHouseNets(HouseNetList&& nets, HouseNetList& merged) {
    HouseNetList input = std::move(nets);
    merged = Merge<true>(input);
}
