#include "analysis/sparse_ldl.h"

#include <amd.h>

#include <cmath>

int SparseLdl::Analyse(int n, const int* ap, const int* ai) {
    const size_t count = static_cast<size_t>(n > 0 ? n : 0);
    n_ = n > 0 ? n : 0;
    ap_ = ap;
    ai_ = ai;
    perm_.resize(count);
    reachStart_.clear();
    if (n_ > 0 && amd_order(n_, ap, ai, perm_.data(), nullptr, nullptr) < AMD_OK) return 0;
    inverse_.resize(count);
    for (int k = 0; k < n_; ++k) inverse_[static_cast<size_t>(perm_[static_cast<size_t>(k)])] = k;
    // The elimination tree and the length of every column of the factor: row k reaches, from each
    // entry left of its diagonal, the path up the tree to the first column it reached before.
    parent_.assign(count, -1);
    std::vector<int> flag(count), length(count, 0);
    for (int k = 0; k < n_; ++k) {
        flag[static_cast<size_t>(k)] = k;
        const int column = perm_[static_cast<size_t>(k)];
        for (int p = ap[column]; p < ap[column + 1]; ++p) {
            for (int i = inverse_[static_cast<size_t>(ai[p])]; i < k && flag[static_cast<size_t>(i)] != k;
                 i = parent_[static_cast<size_t>(i)]) {
                if (parent_[static_cast<size_t>(i)] == -1) parent_[static_cast<size_t>(i)] = k;
                ++length[static_cast<size_t>(i)];
                flag[static_cast<size_t>(i)] = k;
            }
        }
    }
    lp_.assign(count + 1, 0);
    for (size_t k = 0; k < count; ++k) lp_[k + 1] = lp_[k] + length[k];
    d_.assign(count, 0.0);
    y_.assign(count, 0.0);
    z_.assign(count, 0.0);
    return 1;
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

int SparseLdl::Factor(const double* values) {
    if (n_ == 0) return 1;
    if (reachStart_.empty()) ListRows();
    const int *takeStart = takeStart_.data(), *takeRow = takeRow_.data(), *takeEntry = takeEntry_.data();
    const int *reachStart = reachStart_.data(), *reachColumn = reachColumn_.data(),
              *reachSlot = reachSlot_.data();
    const int *lp = lp_.data(), *li = li_.data();
    double *lx = lx_.data(), *d = d_.data(), *y = y_.data();
    // y holds the row being made and is all zeros between rows: every entry a row touches is one
    // it takes up later in the same row.
    for (int k = 0; k < n_; ++k) {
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
        if (dk == 0 || !std::isfinite(dk)) return 0;
        d[k] = dk;
    }
    return 1;
}

void SparseLdl::Solve(double* x) {
    const int *perm = perm_.data(), *lp = lp_.data(), *li = li_.data();
    const double *lx = lx_.data(), *d = d_.data();
    double* z = z_.data();
    for (int k = 0; k < n_; ++k) z[k] = x[perm[k]];
    for (int j = 0; j < n_; ++j) {
        const double zj = z[j];
        for (int p = lp[j]; p < lp[j + 1]; ++p) z[li[p]] -= lx[p] * zj;
    }
    for (int j = 0; j < n_; ++j) z[j] /= d[j];
    for (int j = n_; j-- > 0;) {
        double zj = z[j];
        for (int p = lp[j]; p < lp[j + 1]; ++p) zj -= lx[p] * z[li[p]];
        z[j] = zj;
    }
    for (int k = 0; k < n_; ++k) x[perm[k]] = z[k];
}
