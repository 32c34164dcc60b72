#include "analysis/sparse_ldl.h"

#include <amd.h>

#include <algorithm>
#include <cmath>

int SparseLdl::Analyse(int n, const int* ap, const int* ai) {
    const size_t count = static_cast<size_t>(n > 0 ? n : 0);
    n_ = n > 0 ? n : 0;
    ap_ = ap;
    ai_ = ai;
    perm_.resize(count);
    reachStart_.clear();
    if (n_ > 0 && amd_order(n_, ap, ai, perm_.data(), nullptr, nullptr) < AMD_OK) return 0;
    std::vector<int> length, reached;
    Symbolic(length, reached);
    const long entries = Entries(length);
    const std::vector<int> ordered = perm_;
    if (const int moved = HalveChains(length, reached)) {
        Symbolic(length, reached);
        // Halving a chain fills at most one entry per pivot on it; were it ever to fill more, the
        // first order stays.
        if (Entries(length) > entries + moved) {
            perm_ = ordered;
            Symbolic(length, reached);
        }
    }
    lp_.assign(count + 1, 0);
    for (size_t k = 0; k < count; ++k) lp_[k + 1] = lp_[k] + length[k];
    d_.assign(count, 0.0);
    y_.assign(count, 0.0);
    z_.assign(count, 0.0);
    return 1;
}

long SparseLdl::Entries(const std::vector<int>& length) {
    long total = 0;
    for (int l : length) total += l;
    return total;
}

// The elimination tree of the present order, the length of every column of the factor and the
// number of columns every row reaches: row k reaches, from each entry left of its diagonal, the
// path up the tree to the first column it reached before.
void SparseLdl::Symbolic(std::vector<int>& length, std::vector<int>& reached) {
    const size_t count = static_cast<size_t>(n_);
    inverse_.resize(count);
    for (int k = 0; k < n_; ++k) inverse_[static_cast<size_t>(perm_[static_cast<size_t>(k)])] = k;
    parent_.assign(count, -1);
    length.assign(count, 0);
    reached.assign(count, 0);
    std::vector<int> flag(count);
    for (int k = 0; k < n_; ++k) {
        flag[static_cast<size_t>(k)] = k;
        const int column = perm_[static_cast<size_t>(k)];
        for (int p = ap_[column]; p < ap_[column + 1]; ++p) {
            for (int i = inverse_[static_cast<size_t>(ai_[p])]; i < k && flag[static_cast<size_t>(i)] != k;
                 i = parent_[static_cast<size_t>(i)]) {
                if (parent_[static_cast<size_t>(i)] == -1) parent_[static_cast<size_t>(i)] = k;
                ++length[static_cast<size_t>(i)];
                ++reached[static_cast<size_t>(k)];
                flag[static_cast<size_t>(i)] = k;
            }
        }
    }
}

// A series string of parts makes a chain in the tree, which the order from the fewest links
// first takes from one end to the other: every row then waits for the row before, in the
// factorisation and in both substitutions, and a number changed near one end changes every row
// above it. Where the top of a tree is such a chain (each pivot on it linked only to the one
// before and the one after it, the end to one alone), it is taken by halves: both halves of the
// chain first (each the same way), then the pivot that parts them. A pivot then links to at most
// the two that bound its part, so the factor fills at most one entry per pivot, while the tree is
// only as deep as the halvings: a changed number reaches a few rows, and the rows of a
// factorisation or a substitution wait on few others. The number of pivots reordered.
int SparseLdl::HalveChains(const std::vector<int>& length, const std::vector<int>& reached) {
    const size_t count = static_cast<size_t>(n_);
    std::vector<int> children(count, 0), firstChild(count, -1), lastChild(count, -1), height(count, 0);
    for (int k = 0; k < n_; ++k) {
        const size_t up = static_cast<size_t>(parent_[static_cast<size_t>(k)]);
        if (parent_[static_cast<size_t>(k)] < 0) continue;
        ++children[up];
        if (firstChild[up] < 0) firstChild[up] = k;
        lastChild[up] = k;
        height[up] = std::max(height[up], height[static_cast<size_t>(k)] + 1);
    }
    auto at = [](const std::vector<int>& v, int k) { return v[static_cast<size_t>(k)]; };
    // A pivot inside a chain: linked to its parent alone above and to its only child alone below.
    auto inside = [&](int v) { return at(length, v) == 1 && at(reached, v) == 1 && at(children, v) == 1; };
    // Per chain: its new sequence, placed where its lowest pivot was.
    std::vector<int> sequenceStart(count, -1), sequenceEnd(count, -1), sequence, chain;
    std::vector<char> moved(count, 0);
    for (int root = 0; root < n_; ++root) {
        if (at(parent_, root) != -1) continue;
        // The chain from its free end: a root linked to one child alone is that end itself; a root
        // linked to two children, the lower of them a chain down to a leaf, has that leaf as its end.
        chain.clear();
        int below = -1;
        if (at(reached, root) == 1 && at(children, root) == 1) {
            below = at(firstChild, root);
        } else if (at(reached, root) == 2 && at(children, root) == 2) {
            int top = at(firstChild, root);
            below = at(lastChild, root);
            if (at(height, top) > at(height, below)) std::swap(top, below);
            for (int v = top;; v = at(firstChild, v)) {
                if (at(length, v) != 1) break;
                chain.push_back(v);
                if (at(reached, v) == 0) break;
                if (!inside(v)) {
                    chain.clear();
                    break;
                }
            }
            if (chain.empty() || at(reached, chain.back()) != 0) continue;
            std::reverse(chain.begin(), chain.end());
        } else {
            continue;
        }
        chain.push_back(root);
        if (at(length, below) != 1) continue;
        for (int v = below;; v = at(firstChild, v)) {
            chain.push_back(v);
            if (!inside(v) || at(length, at(firstChild, v)) != 1) break;
        }
        const int m = static_cast<int>(chain.size()) - 1;
        const int bottom = chain[static_cast<size_t>(m)];
        if (m < 3) continue;
        sequenceStart[static_cast<size_t>(bottom)] = static_cast<int>(sequence.size());
        const auto halve = [&](const auto& self, int lo, int hi) -> void {
            if (lo > hi) return;
            const int middle = lo + (hi - lo) / 2;
            self(self, lo, middle - 1);
            self(self, middle + 1, hi);
            sequence.push_back(chain[static_cast<size_t>(middle)]);
        };
        halve(halve, 0, m);
        sequenceEnd[static_cast<size_t>(bottom)] = static_cast<int>(sequence.size());
        for (int v : chain) moved[static_cast<size_t>(v)] = 1;
    }
    if (sequence.empty()) return 0;
    std::vector<int> order;
    order.reserve(count);
    for (int k = 0; k < n_; ++k) {
        for (int j = sequenceStart[static_cast<size_t>(k)]; j >= 0 && j < sequenceEnd[static_cast<size_t>(k)];
             ++j)
            order.push_back(perm_[static_cast<size_t>(sequence[static_cast<size_t>(j)])]);
        if (!moved[static_cast<size_t>(k)]) order.push_back(perm_[static_cast<size_t>(k)]);
    }
    perm_.swap(order);
    return static_cast<int>(sequence.size());
}

// What every factorisation of the pattern does in the same order: the entries each row gathers,
// and the columns that reach it, each before the columns it feeds (the order of the tree's paths).
void SparseLdl::ListRows() {
    const size_t count = static_cast<size_t>(n_);
    li_.resize(static_cast<size_t>(lp_.back()));
    lx_.assign(li_.size(), 0.0);
    takeStart_.assign(count + 1, 0);
    takeRow_.clear();
    takeEntry_.clear();
    reachStart_.assign(count + 1, 0);
    reachColumn_.clear();
    reachSlot_.clear();
    std::vector<int> flag(count), filled(lp_.begin(), lp_.end() - 1), pattern(count);
    for (int k = 0; k < n_; ++k) {
        flag[static_cast<size_t>(k)] = k;
        int top = n_;
        const int column = perm_[static_cast<size_t>(k)];
        for (int p = ap_[column]; p < ap_[column + 1]; ++p) {
            int i = inverse_[static_cast<size_t>(ai_[p])];
            if (i > k) continue;
            takeRow_.push_back(i);
            takeEntry_.push_back(p);
            int len = 0;
            for (; flag[static_cast<size_t>(i)] != k; i = parent_[static_cast<size_t>(i)]) {
                pattern[static_cast<size_t>(len++)] = i;
                flag[static_cast<size_t>(i)] = k;
            }
            while (len > 0) pattern[static_cast<size_t>(--top)] = pattern[static_cast<size_t>(--len)];
        }
        takeStart_[static_cast<size_t>(k) + 1] = static_cast<int>(takeRow_.size());
        for (; top < n_; ++top) {
            const int i = pattern[static_cast<size_t>(top)];
            const int slot = filled[static_cast<size_t>(i)]++;
            li_[static_cast<size_t>(slot)] = k;
            reachColumn_.push_back(i);
            reachSlot_.push_back(slot);
        }
        reachStart_[static_cast<size_t>(k) + 1] = static_cast<int>(reachColumn_.size());
    }
}

// What the factorisation of one row reads and writes, by pointer (taken once per factorisation).
struct SparseLdl::RowLists {
    const int *takeStart, *takeRow, *takeEntry, *reachStart, *reachColumn, *reachSlot, *lp, *li;
    double *lx, *d, *y;

    // Row k of the factor and its pivot, from the row's matrix entries and the rows below it in
    // the tree. y holds the row being made and is all zeros between rows: every entry a row
    // touches is one it takes up later in the same row.
    [[gnu::always_inline]] inline bool Row(int k, const double* values) const {
        for (int q = takeStart[k]; q < takeStart[k + 1]; ++q) y[takeRow[q]] += values[takeEntry[q]];
        double dk = y[k];
        y[k] = 0;
        for (int q = reachStart[k]; q < reachStart[k + 1]; ++q) {
            const int i = reachColumn[q], slot = reachSlot[q];
            const double yi = y[i];
            y[i] = 0;
            for (int p = lp[i]; p < slot; ++p) y[li[p]] -= lx[p] * yi;
            const double l = yi / d[i];
            dk -= l * yi;
            lx[slot] = l;
        }
        if (dk == 0 || !std::isfinite(dk)) return false;
        d[k] = dk;
        return true;
    }
};

// The factorisations and the substitution start on a 64-byte line, so that their inner loops sit
// the same way in the processor's fetch windows whatever code is linked around them: two layouts
// of the same instructions differed by a tenth on a 1,000-part random network.
[[gnu::aligned(64)]] int SparseLdl::Factor(const double* values) {
    if (n_ == 0) return 1;
    if (reachStart_.empty()) ListRows();
    const RowLists rows = Lists();
    for (int k = 0; k < n_; ++k)
        if (!rows.Row(k, values)) return 0;
    return 1;
}

[[gnu::aligned(64)]] int SparseLdl::Refactor(const double* values, const std::vector<int>& unknowns) {
    if (n_ == 0) return 1;
    if (reachStart_.empty()) return Factor(values);
    // A row depends on its own entries and on the rows below it in the tree alone, so the rows
    // to make again are the paths from the changed unknowns' rows up to their roots.
    marked_.resize(static_cast<size_t>(n_));
    char* marked = marked_.data();
    const int* parent = parent_.data();
    int first = n_;
    rows_.clear();
    for (int u : unknowns) {
        int k = inverse_[static_cast<size_t>(u)];
        first = std::min(first, k);
        for (; k >= 0 && !marked[k]; k = parent[k]) {
            marked[k] = 1;
            rows_.push_back(k);
        }
    }
    const RowLists rows = Lists();
    // A shallow tree gives a few rows, taken in order from their list; a deep one, along it.
    if (rows_.size() * 16 < static_cast<size_t>(n_)) {
        std::sort(rows_.begin(), rows_.end());
        for (size_t j = 0; j < rows_.size(); ++j) {
            const int k = rows_[j];
            marked[k] = 0;
            if (!rows.Row(k, values)) {
                for (; j < rows_.size(); ++j) marked[rows_[j]] = 0;
                return 0;
            }
        }
        return 1;
    }
    for (int k = first; k < n_; ++k) {
        if (!marked[k]) continue;
        marked[k] = 0;
        if (!rows.Row(k, values)) {
            std::fill(marked_.begin() + k, marked_.end(), 0);
            return 0;
        }
    }
    return 1;
}

SparseLdl::RowLists SparseLdl::Lists() {
    return {takeStart_.data(),   takeRow_.data(),   takeEntry_.data(), reachStart_.data(),
            reachColumn_.data(), reachSlot_.data(), lp_.data(),        li_.data(),
            lx_.data(),          d_.data(),         y_.data()};
}

[[gnu::aligned(64)]] void SparseLdl::Solve(const double* b, double* x) {
    const int *perm = perm_.data(), *lp = lp_.data(), *li = li_.data(), *reachStart = reachStart_.data(),
              *reachColumn = reachColumn_.data(), *reachSlot = reachSlot_.data();
    const double *lx = lx_.data(), *d = d_.data();
    double* z = z_.data();
    // Forward by rows, each gathering from the rows that reach it: a row is written once, and no
    // row waits for the stores of a long run of columns into one entry.
    for (int k = 0; k < n_; ++k) {
        double zk = b[perm[k]];
        for (int q = reachStart[k]; q < reachStart[k + 1]; ++q) zk -= lx[reachSlot[q]] * z[reachColumn[q]];
        z[k] = zk;
    }
    // The diagonal's division and the way back to the caller's order in the same pass as the
    // backward substitution (the same operations in the same order as passes of their own).
    for (int j = n_; j-- > 0;) {
        double zj = z[j] / d[j];
        for (int p = lp[j]; p < lp[j + 1]; ++p) zj -= lx[p] * z[li[p]];
        z[j] = zj;
        x[perm[j]] = zj;
    }
}
