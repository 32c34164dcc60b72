#include "house/analysis/house_nets.h"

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

// One list of the head net during a pass. A long list keeps a set of its entries, so that the
// touch test and the growth cost a look-up per entry of the other net; a short one is searched.
// Growing a head makes its list distinct first, as the merge promises for every net that
// absorbed another.
template <typename T>
class HeadList {
  public:
    explicit HeadList(List<T>& list) : list_(list) {
        if (list_.Count() > kShort) MakeSet();
    }

    bool Touches(const List<T>& other) const {
        for (const T& x : other)
            if (Holds(x)) return true;
        return false;
    }

    void Absorb(const List<T>& other) {
        if (!distinct_) {
            CopyDistinct(list_, list_);
            distinct_ = true;
            if (setBuilt_) seen_ = std::unordered_set<T>(list_.begin(), list_.end());
        }
        for (const T& x : other) {
            if (Holds(x)) continue;
            list_.Append(x);
            if (setBuilt_) seen_.insert(x);
            if (!setBuilt_ && list_.Count() > kShort) MakeSet();
        }
    }

  private:
    static constexpr int kShort = 12;
    bool Holds(const T& x) const { return setBuilt_ ? seen_.count(x) != 0 : list_.Contains(x); }
    void MakeSet() {
        seen_ = std::unordered_set<T>(list_.begin(), list_.end());
        setBuilt_ = true;
    }
    List<T>& list_;
    std::unordered_set<T> seen_;
    bool setBuilt_ = false;
    bool distinct_ = false;
};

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

void MergeHouseNets(const HouseNetList& nets, HouseNetList& merged) {
    std::vector<HouseNet> work(nets.begin(), nets.end());
    HouseNetList result;
    // Each pass finishes its head or absorbs at least one net, so the working list shrinks.
    while (work.size() >= 2) {
        HouseNet head = std::move(work.front());
        HeadList<std::string> names(head.terminals);
        HeadList<int32_t> wires(head.wires);
        bool absorbed = false;
        std::vector<HouseNet> rest;
        rest.reserve(work.size());
        for (size_t k = 1; k < work.size(); ++k) {
            HouseNet& x = work[k];
            if (names.Touches(x.terminals) || wires.Touches(x.wires)) {
                absorbed = true;
                names.Absorb(x.terminals);
                wires.Absorb(x.wires);
            } else {
                rest.push_back(std::move(x));
            }
        }
        if (absorbed)
            rest.insert(rest.begin(), std::move(head));  // tested again against what it left
        else
            result.Append(std::move(head));
        work = std::move(rest);
    }
    if (work.size() == 1) result.Append(std::move(work.front()));
    merged = std::move(result);
}
