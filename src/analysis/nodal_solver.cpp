#include "analysis/nodal_solver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "analysis/kept_few.h"
#include "analysis/sparse_ldl.h"
#include "analysis/supernodal_cholesky.h"

namespace {

constexpr double kEps = 1e-7;

// A symmetric positive definite system assembled from conductance stamps and factorised as LDLᵀ.
// The patterns of the last few calls are kept with their analyses and factors (the rounds of one
// run alternate between a few structures as a diode switches): a call with the stamps of a kept
// pattern, in the same order, only puts the new numbers into place and factorises them again
// (nothing when the numbers are the same too). Pivots are the diagonal in the order of the
// analysis (a nodal matrix needs no others), so the factors depend on the matrix alone and never
// on the numbers an earlier call factorised.
class SpdSystem {
  public:
    SpdSystem() = default;
    SpdSystem(const SpdSystem&) = delete;
    SpdSystem& operator=(const SpdSystem&) = delete;

    // The stamps are compared with those of the latest pattern as they come: while they match,
    // only their numbers are kept, and the pattern is written out only where they part.
    // `shape`, when not 0, names the caller's network shape, whose stamps are the same every time:
    // when the latest pattern was made or found for it, they are taken as they come.
    void Begin(int n, uint64_t shape = 0) {
        n_ = n;
        shape_ = shape;
        stampA_.clear();
        stampB_.clear();
        // A kept pattern last used for this shape is taken on trust (and becomes the latest);
        // otherwise the stamps are compared with the latest's.
        match_ = shape != 0 ? kept_.Find([&](const Factorisation& f) { return f.shape == shape && f.n == n; })
                            : nullptr;
        trusted_ = match_ != nullptr;
        // Trusted stamps are written in their places, in a list sized for the pattern's without
        // clearing it first (every place is written, or the stamps are refused).
        taken_ = 0;
        if (trusted_)
            value_.resize(match_->stampA.size());
        else
            value_.clear();
        if (!match_ && !kept_.Empty() && kept_.Latest().n == n) match_ = &kept_.Latest();
    }
    // How many patterns to keep: as many as a run passes through, while their unknowns add up to
    // no more than kKeptUnknowns (the factors of large networks are kept a few at a time).
    void Keep(int patterns) {
        keep_ = std::max(patterns, 1);
        kept_.Limit(KeptMost());
    }
    // Conductance g between unknowns a and b (-1: a node of known potential).
    void Stamp(int a, int b, double g) {
        if (!Takes(a, b)) return;
        if (trusted_) {
            if (taken_ < value_.size()) value_[taken_] = g;
            ++taken_;
        } else {
            StampChecked(a, b, g);
        }
    }

    // Whether Stamp takes a stamp between a and b (others add nothing to the matrix).
    static bool Takes(int a, int b) { return (a >= 0 || b >= 0) && a != b; }
    // The places of all `count` stamps' numbers, to be written in order in full, when the stamps
    // are taken on trust and are as many as the pattern's; null otherwise (Stamp them then).
    double* TrustedValues(size_t count) {
        if (!trusted_ || count != value_.size() || taken_ != 0) return nullptr;
        taken_ = count;
        return value_.data();
    }

    // A stamp compared with the latest pattern's.
    void StampChecked(int a, int b, double g) {
        if (match_) {
            const size_t k = value_.size();
            if (k < match_->stampA.size() && match_->stampA[k] == a && match_->stampB[k] == b) {
                value_.push_back(g);
                return;
            }
            WriteOutMatched();
        }
        stampA_.push_back(a);
        stampB_.push_back(b);
        value_.push_back(g);
    }

    // 1 when the matrix is factorised.
    int Factor() {
        if (n_ <= 0) return 1;
        // Stamps taken on trust that are not the pattern's: a caller's fault, never wrong numbers.
        if (trusted_ && taken_ != value_.size()) return 0;
        f_ = &Find();
        Factorisation& f = *f_;
        // The numbers factorised last, stamp by stamp (by their bits), make the matrix it holds.
        if (f.factored && f.factoredValues.size() == value_.size()) {
            const int changed = ChangedStamps(f);
            if (changed == 0) {
                rowNorm_ = f.rowNorm;
                return 1;
            }
            if (changed > 0 && f.sparse) return Refactor(f);
        }
        f.factored = false;
        for (size_t p = 0; p < f.ax.size(); ++p) f.ax[p] = EntrySum(f, p);
        for (int c = 0; c < n_; ++c)
            if (!MeasureColumn(f, c)) return Fail(f);
        rowNorm_ = LargestColumnSum(f);
        if (!f.sparse && !f.dense) {
            f.sparse = std::make_unique<SparseLdl>();
            if (!f.sparse->Analyse(n_, f.ap.data(), f.ai.data())) {
                f.sparse.reset();
                return Fail(f);
            }
            ++analyses;
            // A factor whose columns fill long on average (links between far-apart points) is
            // factorised in dense blocks: for a random network of 10,000 parts 27 ms against 105.
            // Grids and chains stay below the mark, where the row-by-row factorisation wins.
            if (n_ >= kSupernodalMinimum && f.sparse->FactorEntries() >= kSupernodalFill * n_) {
                f.dense = std::make_unique<SupernodalCholesky>();
                if (f.dense->Analyse(n_, f.ap.data(), f.ai.data()))
                    f.sparse.reset();
                else
                    f.dense.reset();
            }
        }
        if (!(f.dense ? f.dense->Factor(f.ax.data()) : f.sparse->Factor(f.ax.data()))) return Fail(f);
        ++factorisations;
        f.factoredValues.assign(value_.begin(), value_.end());
        f.rowNorm = rowNorm_;
        f.factored = true;
        return 1;
    }

    // x := A⁻¹ b, without refinement.
    void SolvePlain(const std::vector<double>& b, std::vector<double>& x) {
        if (n_ > 0 && !f_->dense) {
            x.resize(b.size());
            f_->sparse->Solve(b.data(), x.data());
            return;
        }
        x.assign(b.begin(), b.end());
        if (n_ > 0) SolveInPlace(x.data());
    }

    // 1 when x solves A x = b within the residual bound, after at most one step of refinement
    // (the residual is taken in extended precision, so that the step gains digits).
    int Solve(const std::vector<double>& b, std::vector<double>& x) {
        SolvePlain(b, x);
        // The first step's norms in one pass over b and x (of the same size); x told finite by
        // one sum (v · 0 is 0 for a finite v and not a number otherwise).
        double bNorm = 0, xNorm = 0, zero = 0;
        // Loops of a short body over every unknown, node or branch of a solve are unrolled by
        // four, here and further on: their count and jump are then paid once for four.
#pragma GCC unroll 4
        for (size_t i = 0; i < x.size(); ++i) {
            bNorm = std::max(bNorm, std::abs(b[i]));
            xNorm = std::max(xNorm, std::abs(x[i]));
            zero += x[i] * 0.0;
        }
        if (zero != 0) return 0;
        for (int step = 0; step < 2; ++step) {
            if (step == 1) {
                xNorm = 0;
                for (double v : x) {
                    if (!std::isfinite(v)) return 0;
                    xNorm = std::max(xNorm, std::abs(v));
                }
            }
            const double bound = 1e-9 * (rowNorm_ * xNorm + bNorm);
            // A residual summed in double errs by at most (entries of a row + 1) roundings of the
            // row's |b| + Σ|a||x|, far below the bound: one that passes with half the bound to
            // spare passes in extended precision too, and x stays as it is. Otherwise (and near the
            // smallest numbers, where that error is not relative) the extended sum decides.
            if (bound >= kPlainResidualFloor && bound < HUGE_VAL && PlainResidualNorm(b, x) <= 0.5 * bound)
                return 1;
            Residual(b, x);
            double rNorm = 0;
            for (double v : residual_) rNorm = std::max(rNorm, std::abs(v));
            if (rNorm <= bound) return 1;
            if (step == 0) {
                SolveInPlace(residual_.data());
                for (int i = 0; i < n_; ++i) x[static_cast<size_t>(i)] += residual_[static_cast<size_t>(i)];
            }
        }
        return 0;
    }

    int analyses = 0;
    int factorisations = 0;

  private:
    struct Factorisation {
        int n = 0;
        uint64_t shape = 0;  // the shape of the caller's network whose stamps it was last used for
        std::vector<int> stampA, stampB;          // the pattern's key
        std::vector<int> ap, ai, slot;            // compressed columns; per stamp the places of its entries
        int longestColumn = 0;                    // the most entries in one column (= row)
        std::vector<int> entryStart, entryStamp;  // per entry its stamps (4 k + which of k's entries)
        std::vector<double> ax, columnSum;
        std::vector<double> factoredValues;         // the stamps' numbers of the factorisation it holds
        double rowNorm = 0;                         // and the largest row sum of their matrix
        std::unique_ptr<SparseLdl> sparse;          // none of the two before the pattern is analysed
        std::unique_ptr<SupernodalCholesky> dense;  // in place of `sparse` for a densely filling factor
        bool factored = false;
    };
    // The dense-block factorisation from this many unknowns, when the factor holds at least
    // kSupernodalFill entries per column on average (measured on random networks and grids).
    static constexpr int kSupernodalMinimum = 1000;
    static constexpr double kSupernodalFill = 40;
    static constexpr int kKeptUnknowns = 32768;
    size_t KeptMost() const {
        return static_cast<size_t>(std::min(keep_, kKeptUnknowns / std::max(n_, 1)));
    }

    // Entry p of the matrix: the numbers of its stamps summed in stamp order, as the stamps
    // come (both entries of a pair take the same stamps in the same order, so the matrix is
    // symmetric to the bit).
    double EntrySum(const Factorisation& f, size_t p) const {
        const double* value = value_.data();
        double v = 0;
        for (int q = f.entryStart[p]; q < f.entryStart[p + 1]; ++q) {
            const int from = f.entryStamp[static_cast<size_t>(q)];
            if ((from & 3) < 2)
                v += value[from >> 2];
            else
                v -= value[from >> 2];
        }
        return v;
    }

    // Column c's sum of magnitudes, kept in f.columnSum (a column's sum in row order is its row's
    // sum in column order, the matrix being symmetric to the bit); 0 when an entry is not a
    // finite number, which makes v · 0 not a number: one sum tells for the column.
    static bool MeasureColumn(Factorisation& f, int c) {
        double sum = 0, zero = 0;
        for (int p = f.ap[static_cast<size_t>(c)]; p < f.ap[static_cast<size_t>(c) + 1]; ++p) {
            const double v = f.ax[static_cast<size_t>(p)];
            zero += v * 0.0;
            sum += std::abs(v);
        }
        f.columnSum[static_cast<size_t>(c)] = sum;
        return zero == 0;
    }

    // The largest row sum of the matrix, from its columns' sums.
    static double LargestColumnSum(const Factorisation& f) {
        double largest = 0;
        for (double sum : f.columnSum) largest = std::max(largest, sum);
        return largest;
    }

    // The stamps whose numbers differ (by their bits) from those factorised last, listed in
    // changed_: their count, or -1 when there are too many for a partial update to pay.
    int ChangedStamps(const Factorisation& f) {
        changed_.clear();
        const size_t m = value_.size(), limit = std::max<size_t>(8, m / 16);
        const double* now = value_.data();
        const double* was = f.factoredValues.data();
        size_t k = 0;
        for (; k + 8 <= m; k += 8) {
            uint64_t differ = 0;
            for (size_t j = 0; j < 8; ++j)
                differ |= std::bit_cast<uint64_t>(now[k + j]) ^ std::bit_cast<uint64_t>(was[k + j]);
            if (differ == 0) continue;
            for (size_t j = k; j < k + 8; ++j)
                if (std::bit_cast<uint64_t>(now[j]) != std::bit_cast<uint64_t>(was[j]))
                    changed_.push_back(static_cast<int>(j));
            if (changed_.size() > limit) return -1;
        }
        for (; k < m; ++k)
            if (std::bit_cast<uint64_t>(now[k]) != std::bit_cast<uint64_t>(was[k]))
                changed_.push_back(static_cast<int>(k));
        return changed_.size() > limit ? -1 : static_cast<int>(changed_.size());
    }

    // A few stamps changed: only their entries are summed again (from all their stamps, in the
    // same order as the full assembly), only their columns measured again, and only the rows of
    // the factor that depend on them factorised again. Every number comes out as a full
    // factorisation would make it, to the bit.
    int Refactor(Factorisation& f) {
        f.factored = false;
        const double* value = value_.data();
        // Each entry and each column once, however many of the changed stamps share it (the
        // diagonal of a rail that many of them touch).
        touched_.resize(std::max(f.ax.size(), static_cast<size_t>(n_)));
        changedSlots_.clear();
        changedUnknowns_.clear();
        for (int k : changed_) {
            for (int s = 0; s < 4; ++s) {
                const int slot = f.slot[static_cast<size_t>(4 * k + s)];
                if (slot >= 0 && !touched_[static_cast<size_t>(slot)]) {
                    touched_[static_cast<size_t>(slot)] = 1;
                    changedSlots_.push_back(slot);
                }
            }
        }
        for (int slot : changedSlots_) {
            touched_[static_cast<size_t>(slot)] = 0;
            f.ax[static_cast<size_t>(slot)] = EntrySum(f, static_cast<size_t>(slot));
        }
        for (int k : changed_)
            for (const int c : {f.stampA[static_cast<size_t>(k)], f.stampB[static_cast<size_t>(k)]})
                if (c >= 0 && !touched_[static_cast<size_t>(c)]) {
                    touched_[static_cast<size_t>(c)] = 1;
                    changedUnknowns_.push_back(c);
                }
        // The largest sum is the last one's, or a changed column's: only a column that held the
        // largest and shrank asks for all of them again (a maximum is the same in any order).
        bool finite = true, rescan = false;
        double largest = f.rowNorm;
        for (int c : changedUnknowns_) {
            touched_[static_cast<size_t>(c)] = 0;
            const double before = f.columnSum[static_cast<size_t>(c)];
            finite = MeasureColumn(f, c) && finite;
            const double after = f.columnSum[static_cast<size_t>(c)];
            rescan = rescan || (before == f.rowNorm && after < before);
            largest = std::max(largest, after);
        }
        if (!finite) return 0;
        rowNorm_ = rescan ? LargestColumnSum(f) : largest;
        if (!f.sparse->Refactor(f.ax.data(), changedUnknowns_)) return 0;
        ++factorisations;
        for (int k : changed_) f.factoredValues[static_cast<size_t>(k)] = value[k];
        f.rowNorm = rowNorm_;
        f.factored = true;
        return 1;
    }

    // x := A⁻¹ x with the last factorisation.
    void SolveInPlace(double* x) {
        if (f_->dense)
            f_->dense->Solve(x);
        else
            f_->sparse->Solve(x);
    }

    int Fail(Factorisation& f) {
        f.factored = false;
        return 0;
    }

    void Release(Factorisation& f) {
        f.sparse.reset();
        f.dense.reset();
        f.factored = false;
    }

    // The kept factorisation of this call's pattern, most recent first; a new pattern takes the
    // place of the one used longest ago.
    Factorisation& Find() {
        if (match_) {
            if (value_.size() == match_->stampA.size()) {
                kept_.Latest().shape = shape_;
                return kept_.Latest();
            }
            WriteOutMatched();
        }
        if (Factorisation* kept = kept_.Find([&](const Factorisation& f) {
                return f.n == n_ && f.stampA == stampA_ && f.stampB == stampB_;
            })) {
            kept->shape = shape_;
            return *kept;
        }
        kept_.Limit(KeptMost());
        Factorisation& f = kept_.Replace();
        Release(f);
        f.shape = shape_;
        f.n = n_;
        f.stampA = stampA_;
        f.stampB = stampB_;
        BuildPattern(f);
        return f;
    }

    // The stamps so far, which matched the latest pattern's first ones, as a pattern of their own.
    void WriteOutMatched() {
        const auto count = static_cast<long>(value_.size());
        stampA_.assign(match_->stampA.begin(), match_->stampA.begin() + count);
        stampB_.assign(match_->stampB.begin(), match_->stampB.begin() + count);
        match_ = nullptr;
    }

    // The compressed columns of the pattern (the diagonal of every unknown included) and, per
    // stamp, the places of its four entries.
    void BuildPattern(Factorisation& f) {
        const size_t n = static_cast<size_t>(n_);
        const size_t m = stampA_.size();
        f.ap.assign(n + 1, 0);
        for (size_t i = 0; i < n; ++i) ++f.ap[i + 1];
        for (size_t k = 0; k < m; ++k) {
            const int a = stampA_[k], b = stampB_[k];
            if (a >= 0 && b >= 0) {
                ++f.ap[static_cast<size_t>(b) + 1];
                ++f.ap[static_cast<size_t>(a) + 1];
            }
        }
        for (size_t c = 0; c < n; ++c) f.ap[c + 1] += f.ap[c];
        f.ai.assign(static_cast<size_t>(f.ap[n]), 0);
        fill_.assign(f.ap.begin(), f.ap.end() - 1);
        auto put = [&](int row, int col) {
            f.ai[static_cast<size_t>(fill_[static_cast<size_t>(col)]++)] = row;
        };
        for (int i = 0; i < n_; ++i) put(i, i);
        for (size_t k = 0; k < m; ++k) {
            const int a = stampA_[k], b = stampB_[k];
            if (a >= 0 && b >= 0) {
                put(a, b);
                put(b, a);
            }
        }
        // Sorted rows without repeats, compacted in place.
        int out = 0;
        for (size_t c = 0; c < n; ++c) {
            const int begin = f.ap[c], end = f.ap[c + 1];
            std::sort(f.ai.begin() + begin, f.ai.begin() + end);
            f.ap[c] = out;
            for (int p = begin; p < end; ++p)
                if (p == begin || f.ai[static_cast<size_t>(p)] != f.ai[static_cast<size_t>(p) - 1])
                    f.ai[static_cast<size_t>(out++)] = f.ai[static_cast<size_t>(p)];
        }
        f.ap[n] = out;
        f.ai.resize(static_cast<size_t>(out));
        f.longestColumn = 0;
        for (size_t c = 0; c < n; ++c) f.longestColumn = std::max(f.longestColumn, f.ap[c + 1] - f.ap[c]);
        auto slot = [&](int row, int col) {
            if (row < 0 || col < 0) return -1;
            const auto first = f.ai.begin() + f.ap[static_cast<size_t>(col)];
            const auto last = f.ai.begin() + f.ap[static_cast<size_t>(col) + 1];
            return static_cast<int>(std::lower_bound(first, last, row) - f.ai.begin());
        };
        f.slot.resize(4 * m);
        for (size_t k = 0; k < m; ++k) {
            const int a = stampA_[k], b = stampB_[k];
            f.slot[4 * k] = slot(a, a);
            f.slot[4 * k + 1] = slot(b, b);
            f.slot[4 * k + 2] = a >= 0 && b >= 0 ? slot(a, b) : -1;
            f.slot[4 * k + 3] = a >= 0 && b >= 0 ? slot(b, a) : -1;
        }
        f.entryStart.assign(f.ai.size() + 1, 0);
        for (int s : f.slot)
            if (s >= 0) ++f.entryStart[static_cast<size_t>(s) + 1];
        for (size_t p = 0; p < f.ai.size(); ++p) f.entryStart[p + 1] += f.entryStart[p];
        f.entryStamp.resize(static_cast<size_t>(f.entryStart.back()));
        fill_.assign(f.entryStart.begin(), f.entryStart.end() - 1);
        for (size_t q = 0; q < f.slot.size(); ++q)
            if (f.slot[q] >= 0)
                f.entryStamp[static_cast<size_t>(fill_[static_cast<size_t>(f.slot[q])]++)] =
                    static_cast<int>(q);
        f.ax.assign(f.ai.size(), 0.0);
        f.columnSum.assign(n, 0.0);
        f.factoredValues.clear();
    }

    static constexpr double kPlainResidualFloor = 1e-280;

    // The largest magnitude of b − A x summed in double; infinite when the pattern's rows are
    // too long for the error bound above or a sum is not a number. The matrix is symmetric, so
    // each row is its column: a gather per unknown, in any order, as the bound holds for any.
    double PlainResidualNorm(const std::vector<double>& b, const std::vector<double>& x) const {
        const Factorisation& f = *f_;
        if (f.longestColumn > 100000) return HUGE_VAL;
        const int* ap = f.ap.data();
        const int* ai = f.ai.data();
        const double* ax = f.ax.data();
        const double* xs = x.data();
        double norm = 0;
        for (int c = 0; c < n_; ++c) {
            double r = b[static_cast<size_t>(c)];
            for (int p = ap[c]; p < ap[c + 1]; ++p) r -= ax[p] * xs[ai[p]];
            const double v = std::abs(r);
            if (!(v <= norm)) norm = v == v ? v : HUGE_VAL;
        }
        return norm;
    }

    // residual_ := b − A x, summed in extended precision.
    void Residual(const std::vector<double>& b, const std::vector<double>& x) {
        const Factorisation& f = *f_;
        residualWide_.resize(static_cast<size_t>(n_));
        residual_.resize(static_cast<size_t>(n_));
        for (int i = 0; i < n_; ++i) residualWide_[static_cast<size_t>(i)] = b[static_cast<size_t>(i)];
        for (int c = 0; c < n_; ++c) {
            const long double xc = x[static_cast<size_t>(c)];
            for (int p = f.ap[static_cast<size_t>(c)]; p < f.ap[static_cast<size_t>(c) + 1]; ++p)
                residualWide_[static_cast<size_t>(f.ai[static_cast<size_t>(p)])] -=
                    static_cast<long double>(f.ax[static_cast<size_t>(p)]) * xc;
        }
        for (int i = 0; i < n_; ++i)
            residual_[static_cast<size_t>(i)] = static_cast<double>(residualWide_[static_cast<size_t>(i)]);
    }

    KeptFew<Factorisation> kept_;
    Factorisation* f_ = nullptr;  // the factorisation of the last Factor
    int keep_ = 4;
    int n_ = 0;
    std::vector<int> stampA_, stampB_, fill_, changed_, changedSlots_, changedUnknowns_;
    std::vector<char> touched_;             // entries or unknowns already listed, all 0 between calls
    const Factorisation* match_ = nullptr;  // the latest pattern while this call's stamps match it
    uint64_t shape_ = 0;
    bool trusted_ = false;  // the stamps are those of the latest pattern, by the caller's shape
    std::vector<double> value_, residual_;
    size_t taken_ = 0;  // the trusted stamps so far
    std::vector<long double> residualWide_;
    double rowNorm_ = 0;
};

// The buffers of the bridge search, and the answers for the last few edge lists: the bridges
// depend on the edges alone, which a slider drag or a typed value leaves as they were.
struct BridgeBuffers {
    std::vector<int> start, adjacent, fill, discovered, low;
    struct Frame {
        int node, viaEdge, next;
    };
    std::vector<Frame> stack;
    struct Answer {
        int nodeCount = -1;
        std::vector<std::pair<int, int>> edges;
        std::vector<char> bridge;
    };
    KeptFew<Answer> kept;
};

void FindBridgesInto(int nodeCount, const std::vector<std::pair<int, int>>& edges, std::vector<char>& bridge,
                     BridgeBuffers& w) {
    const size_t m = edges.size();
    bridge.assign(m, 0);
    if (nodeCount <= 0) return;
    const size_t nodes = static_cast<size_t>(nodeCount);
    w.start.assign(nodes + 1, 0);
    for (const auto& [a, b] : edges)
        if (a != b) ++w.start[static_cast<size_t>(a) + 1], ++w.start[static_cast<size_t>(b) + 1];
    for (size_t i = 0; i < nodes; ++i) w.start[i + 1] += w.start[i];
    w.adjacent.resize(static_cast<size_t>(w.start.back()));
    w.fill.assign(w.start.begin(), w.start.end() - 1);
    for (size_t e = 0; e < m; ++e) {
        const auto [a, b] = edges[e];
        if (a == b) continue;
        w.adjacent[static_cast<size_t>(w.fill[static_cast<size_t>(a)]++)] = static_cast<int>(e);
        w.adjacent[static_cast<size_t>(w.fill[static_cast<size_t>(b)]++)] = static_cast<int>(e);
    }
    // Depth-first search without recursion: discovery times and the lowest time reachable.
    w.discovered.assign(nodes, -1);
    w.low.assign(nodes, 0);
    w.stack.clear();
    auto& discovered = w.discovered;
    auto& low = w.low;
    int time = 0;
    for (int root = 0; root < nodeCount; ++root) {
        if (discovered[static_cast<size_t>(root)] >= 0) continue;
        discovered[static_cast<size_t>(root)] = low[static_cast<size_t>(root)] = time++;
        w.stack.push_back({root, -1, w.start[static_cast<size_t>(root)]});
        while (!w.stack.empty()) {
            const size_t top = w.stack.size() - 1;
            const int u = w.stack[top].node;
            if (w.stack[top].next < w.start[static_cast<size_t>(u) + 1]) {
                const int e = w.adjacent[static_cast<size_t>(w.stack[top].next++)];
                if (e == w.stack[top].viaEdge) continue;
                const int v = edges[static_cast<size_t>(e)].first == u ? edges[static_cast<size_t>(e)].second
                                                                       : edges[static_cast<size_t>(e)].first;
                if (discovered[static_cast<size_t>(v)] < 0) {
                    discovered[static_cast<size_t>(v)] = low[static_cast<size_t>(v)] = time++;
                    w.stack.push_back({v, e, w.start[static_cast<size_t>(v)]});
                } else {
                    low[static_cast<size_t>(u)] =
                        std::min(low[static_cast<size_t>(u)], discovered[static_cast<size_t>(v)]);
                }
                continue;
            }
            const int via = w.stack[top].viaEdge;
            w.stack.pop_back();
            if (w.stack.empty()) break;
            const int parent = w.stack.back().node;
            low[static_cast<size_t>(parent)] =
                std::min(low[static_cast<size_t>(parent)], low[static_cast<size_t>(u)]);
            if (low[static_cast<size_t>(u)] > discovered[static_cast<size_t>(parent)])
                bridge[static_cast<size_t>(via)] = 1;
        }
    }
}

// FindBridgesInto, answered from the kept answers when the edges are those of one of them.
void KeptBridges(int nodeCount, const std::vector<std::pair<int, int>>& edges, std::vector<char>& bridge,
                 BridgeBuffers& w) {
    if (const BridgeBuffers::Answer* kept = w.kept.Find(
            [&](const BridgeBuffers::Answer& a) { return a.nodeCount == nodeCount && a.edges == edges; })) {
        bridge.assign(kept->bridge.begin(), kept->bridge.end());
        return;
    }
    FindBridgesInto(nodeCount, edges, bridge, w);
    BridgeBuffers::Answer& a = w.kept.Replace();
    a.nodeCount = nodeCount;
    a.edges.assign(edges.begin(), edges.end());
    a.bridge.assign(bridge.begin(), bridge.end());
}

// Union-find with the potential of every node relative to its tree's root, for the trees of
// ideal sources: V(node) = V(root) + offset(node).
struct OffsetForest {
    std::vector<int> parent;
    std::vector<double> offset;  // relative to the parent until Find has run on the node
    void Reset(int n) {
        parent.resize(static_cast<size_t>(n));
        offset.assign(static_cast<size_t>(n), 0.0);
        for (int i = 0; i < n; ++i) parent[static_cast<size_t>(i)] = i;
    }
    int Find(int x) {
        int r = x;
        double total = 0;
        while (parent[static_cast<size_t>(r)] != r) {
            total += offset[static_cast<size_t>(r)];
            r = parent[static_cast<size_t>(r)];
        }
        // Every node on the path now hangs from the root directly.
        while (parent[static_cast<size_t>(x)] != r) {
            const int next = parent[static_cast<size_t>(x)];
            const double own = offset[static_cast<size_t>(x)];
            offset[static_cast<size_t>(x)] = total;
            parent[static_cast<size_t>(x)] = r;
            total -= own;
            x = next;
        }
        return r;
    }
};

// The spanning forest of the balance: a plain union-find over nodes.
void ResetForest(std::vector<int>& parent, int n) {
    parent.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) parent[static_cast<size_t>(i)] = i;
}

int ForestRoot(std::vector<int>& parent, int x) {
    while (parent[static_cast<size_t>(x)] != x) {
        parent[static_cast<size_t>(x)] = parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
        x = parent[static_cast<size_t>(x)];
    }
    return x;
}

// 1 when a and b were in different trees.
int JoinForest(std::vector<int>& parent, int a, int b) {
    a = ForestRoot(parent, a);
    b = ForestRoot(parent, b);
    if (a == b) return 0;
    parent[static_cast<size_t>(a)] = b;
    return 1;
}

// A spanning forest of the balance: each node's incident edges in the order of conductance, the
// visit of every tree from its lowest node outwards and each node's edge to its parent, with the
// nodes, the edges and the order they were built from.
struct BalanceForest {
    int nodes = -1;
    std::vector<int> order;
    std::vector<std::pair<int, int>> edges;
    std::vector<int> incidentStart, incident, parentEdge, visit;
    // The balance over the forest as flat steps, leaves first: each step sums its terms (a
    // branch's current, its sign turned for its direction) into the current of a tree branch
    // (its sign turned as well). Made for the branches of one list of edges, and used while it
    // stays. A sign is turned by negation: exactly what a product with −1 gives, without the
    // product's wait.
    uint64_t stepsEdges = 0;  // the serial of that list, 0 none
    std::vector<int> upBranch, termStart, termBranch;
    std::vector<char> upTurned, termTurned;  // 1: the sign turned
};

// A list of edges as the balance made it, with its bridges (a kept answer of the bridge search),
// per edge its branch and whether that is a source (the balance's signs), and the serial that
// names the list.
struct EdgeList : BridgeBuffers::Answer {
    std::vector<int> edgeBranch;
    std::vector<char> source;
    uint64_t serial = 0;
};

}  // namespace

namespace {

// What a branch contributes to the choice of unknowns and to the edges, as three words: its type
// and ends, whether it is stamped or open, and which side of the thresholds its numbers lie (an
// ideal source, a resistance too small to be a branch of its own). The fields are read as they
// are stored, so a shape is compared with a few instructions a branch.
struct BranchShape {
    uint64_t typeAndP, qAndSmall, flags;
    explicit BranchShape(const NodalBranch& br) {
        static_assert(offsetof(NodalBranch, p) == offsetof(NodalBranch, type) + 4 &&
                      offsetof(NodalBranch, open) == offsetof(NodalBranch, stamped) + 4);
        std::memcpy(&typeAndP, &br.type, sizeof typeAndP);
        std::memcpy(&flags, &br.stamped, sizeof flags);
        const bool small = br.type == NodalBranchType::Source ? br.r <= kEps : br.value <= kEps;
        qAndSmall = static_cast<uint32_t>(br.q) | static_cast<uint64_t>(small) << 32;
    }
    uint64_t Differs(const BranchShape& other) const {
        return (typeAndP ^ other.typeAndP) | (qAndSmall ^ other.qAndSmall) | (flags ^ other.flags);
    }
};

// What decided the unknowns and the edges of a solve, per branch (see BranchShape), with what it
// decided. While a network keeps its shape (a drag or a typed value changes numbers only) the
// next solve takes them as they are.
struct NetworkShape {
    std::vector<BranchShape> words;
    std::vector<int> grounded;
    int nodes = -1;
    bool valid = false;   // recorded and decided without ideal sources, whose trees hold numbers
    uint64_t serial = 0;  // names the shape: every one recorded has its own
    // Per node: its unknown (-1 when its potential is known), and its potential minus its
    // unknown's value (the potential itself when known).
    std::vector<int> column;
    std::vector<double> shift;
    std::vector<char> active, ideal;  // per branch
    int unknowns = 0, temperature = -1;
    // What the stamping of a valid shape does, recorded by its first solve, so that the next ones
    // only take the branches' numbers: per branch what it contributes (kConducts, kSource,
    // kStamps), and per stamp its two unknowns.
    std::vector<char> stampCode;
    std::vector<int> stampA, stampB;
    bool stampsRecorded = false;
};

// The contributions of a branch to the stamping: a conductance of its own, a source's
// injections, a stamp into the matrix (an open branch's with no conductance).
constexpr char kConducts = 1, kSource = 2, kStamps = 4;

}  // namespace

struct NodalWorkspaceData {
    SpdSystem nodal, links;
    OffsetForest trees;
    std::vector<int> heldNode;  // per tree root: its node held at 0 V, -1 none
    std::vector<int> unknownOfRoot;
    std::vector<double> rhs, x, u, z, openedUnit;
    std::vector<int> rhsInjected;  // the unknowns the last solve injected into: 0 elsewhere in rhs
    std::vector<double> conductance;
    std::vector<double> inverseOf, inverse;  // per branch a number and its inverse
    int solved = 0;                          // the last solve succeeded without a temperature resistor
    // Opened branches: per branch its unit vector's solve, the couplings and the voltages.
    std::vector<int> openedBranches;
    std::vector<double> openedZ, openedZMax, system, voltage, step, allPotentials;
    std::vector<int> allNodes;
    // The nodes whose potentials were asked last: per node its place among their distinct unknowns.
    std::vector<int> pickedNodes, pickedSlot, pickedColumn, slotOfColumn;
    std::vector<double> pickedValue, pickedShift;
    int pickedValid = 0;    // 0 after a solve: the unknowns may be numbered anew
    double openedBase = 0;  // the largest magnitudes of the solution and of the shifts, summed
    // Branch-current balance.
    std::vector<int> edgeBranch, order, forest, incidentFill;
    std::vector<std::pair<int, int>> edges;
    std::vector<char> bridge, inTree, seen, inOrder;
    std::vector<int> bridgeBranches;  // the branches of the bridges among the edges
    uint64_t edgesSerial = 0;         // names the list of edges, their branches and sources
    std::vector<char> edgeSource;     // per edge: its branch is a source
    KeptFew<EdgeList> edgeLists;      // the last few lists, with their serials
    uint64_t edgeListsMade = 0;
    // The shape of the last solve, and the valid ones before it set aside, latest first: the
    // rounds of a run alternate between two shapes as lamps burn (open in one, in place in the
    // next) and pass through one more for every diode that switches, and the solve takes one set
    // aside back as it was.
    NetworkShape shape;
    std::vector<NetworkShape> aside;
    size_t asideMost = 1;
    uint64_t shapesMade = 0;
    bool balancedShape = false;            // the last solve's balance ran on that shape
    KeptFew<std::vector<int>> keptOrders;  // the last calls' orders by conductance
    std::vector<int> sorted;               // the insertion's buffer
    std::vector<double> sortedBy;          // per branch the conductance the latest order was sorted by
    std::vector<int> edgeOfBranch;         // per branch its edge, -1 none
    std::vector<int> changedEdges;
    std::vector<double> sortedConductance;  // and the conductances in its order
    KeptFew<BalanceForest> forests;         // the last calls' forests
    BridgeBuffers bridges;
    // Zero-link flows.
    std::vector<int> linkParent, local;
    std::vector<char> touched, groundedSeen;
    std::vector<double> linkRhs, phi;
    // The links the groups, the unknowns and the factorisation above were made for, and what came
    // of them: the unknowns' count, or -1 when the factorisation failed (none made yet: -2).
    std::vector<std::pair<int, int>> linksMadeFor;
    int linkNodes = 0, linkUnknowns = -2;
};

NodalWorkspace::NodalWorkspace() : d_(std::make_unique<NodalWorkspaceData>()) {}
NodalWorkspace::~NodalWorkspace() = default;
void NodalWorkspace::KeepStructures(int count) {
    NodalWorkspaceData& w = *d_;
    count = std::max(count, 2);
    const auto most = static_cast<size_t>(count);
    w.asideMost = most - 1;
    if (w.aside.size() > w.asideMost) w.aside.resize(w.asideMost);
    w.nodal.Keep(count);
    w.links.Keep(count);
    w.edgeLists.Limit(most);
    w.keptOrders.Limit(most);
    w.forests.Limit(most);
    w.bridges.kept.Limit(most);
}
int NodalWorkspace::Analyses() const {
    return d_->nodal.analyses + d_->links.analyses;
}
int NodalWorkspace::Factorisations() const {
    return d_->nodal.factorisations + d_->links.factorisations;
}

namespace {

// The last call's order (over the same edges, sorted by the conductances in w.sortedBy) sorted
// anew where only a few branches' conductances changed, as a drag or a typed value changes them:
// each changed edge is taken out where its old conductance put it and put back where its new one
// does. The order by falling conductance, ties by edge, is total, so this is the order any sort
// gives. False, with `order` as it was, when too many changed or one is not a number.
bool MoveChangedEdges(NodalWorkspaceData& w, const std::vector<int>& edgeBranch, std::vector<int>& order) {
    constexpr size_t kMost = 16;
    const size_t nb = w.conductance.size();
    if (w.sortedBy.size() != nb) return false;
    w.changedEdges.clear();
#pragma GCC unroll 4
    for (size_t k = 0; k < nb; ++k) {
        if (std::bit_cast<uint64_t>(w.conductance[k]) == std::bit_cast<uint64_t>(w.sortedBy[k])) continue;
        const int j = w.edgeOfBranch[k];
        if (j < 0 || w.bridge[static_cast<size_t>(j)]) continue;  // not in the order
        if (std::isnan(w.conductance[k]) || w.changedEdges.size() == kMost) return false;
        w.changedEdges.push_back(j);
    }
    auto before = [&](const std::vector<double>& g, int a, int b) {
        const double ga = g[static_cast<size_t>(edgeBranch[static_cast<size_t>(a)])];
        const double gb = g[static_cast<size_t>(edgeBranch[static_cast<size_t>(b)])];
        return ga > gb || (!(gb > ga) && a < b);
    };
    // Out, each found by its old place among the old conductances (which every edge still in the
    // order keeps until it is taken out).
    for (int j : w.changedEdges) {
        const auto at = std::lower_bound(order.begin(), order.end(), j,
                                         [&](int a, int b) { return before(w.sortedBy, a, b); });
        if (at == order.end() || *at != j) return false;  // not as it was left: sort in full
        order.erase(at);
        w.sortedBy[static_cast<size_t>(edgeBranch[static_cast<size_t>(j)])] =
            w.conductance[static_cast<size_t>(edgeBranch[static_cast<size_t>(j)])];
    }
    // Back in, among the edges that now all hold their new conductances.
    for (int j : w.changedEdges)
        order.insert(std::upper_bound(order.begin(), order.end(), j,
                                      [&](int a, int b) { return before(w.conductance, a, b); }),
                     j);
    return true;
}

// Sorts w.order (the edges that are no bridges, ascending) by falling conductance, ties by edge.
// That order is total, so its result is the same however it is reached: when the edges are those
// of one of the last few calls (the rounds of a run alternate between a few sets of branches as
// lamps burn), that call's order is sorted again by insertion, which costs little when a few
// conductances changed (a slider drag, a typed value); past a budget of moves, or with a
// conductance that is not a number, the full sort takes over.
void SortByConductance(NodalWorkspaceData& w, const std::vector<int>& edgeBranch, bool sameEdges) {
    auto g = [&](int j) { return w.conductance[static_cast<size_t>(edgeBranch[static_cast<size_t>(j)])]; };
    auto before = [&](int a, int b) {
        const double ga = g(a), gb = g(b);
        return ga > gb || (!(gb > ga) && a < b);
    };
    const size_t m = w.order.size();
    bool marked = false, numbers = true;
    auto sameSet = [&](const std::vector<int>& last) {
        if (m == 0 || last.size() != m || !numbers) return false;
        if (!marked) {
            w.inOrder.assign(edgeBranch.size(), 0);
            for (int j : w.order) {
                w.inOrder[static_cast<size_t>(j)] = 1;
                if (std::isnan(g(j))) numbers = false;
            }
            marked = true;
            if (!numbers) return false;
        }
        for (int j : last)
            if (j < 0 || static_cast<size_t>(j) >= edgeBranch.size() || !w.inOrder[static_cast<size_t>(j)])
                return false;
        return true;
    };
    // The last call's order, the latest, holds these edges when they are the same.
    std::vector<int>* kept = !sameEdges                       ? w.keptOrders.Find(sameSet)
                             : m > 0 && !w.keptOrders.Empty() ? &w.keptOrders.Latest()
                                                              : nullptr;
    bool sorted = false;
    if (kept && sameEdges && MoveChangedEdges(w, edgeBranch, *kept)) {
        w.order.assign(kept->begin(), kept->end());
        w.sortedBy.assign(w.conductance.begin(), w.conductance.end());
        return;
    }
    if (kept) {
        // The same edges: insertion from that call's order, with a budget of moves, on their
        // conductances gathered in that order. A conductance that is not a number sends them to
        // the full sort.
        w.sorted.assign(kept->begin(), kept->end());
        w.sortedConductance.resize(m);
        int* order = w.sorted.data();
        double* gs = w.sortedConductance.data();
        for (size_t i = 0; i < m; ++i) {
            gs[i] = g(order[i]);
            numbers &= !std::isnan(gs[i]);
        }
        size_t budget = 8 * m + 64;
        sorted = numbers;
        for (size_t i = 1; i < m && sorted; ++i) {
            const int j = order[i];
            const double gj = gs[i];
            size_t k = i;
            for (; k > 0 && (gj > gs[k - 1] || (!(gs[k - 1] > gj) && j < order[k - 1])); --k) {
                order[k] = order[k - 1];
                gs[k] = gs[k - 1];
                if (--budget == 0) break;
            }
            order[k] = j;
            gs[k] = gj;
            if (budget == 0) sorted = false;
        }
        if (sorted) w.order.swap(w.sorted);
    }
    if (!sorted) std::sort(w.order.begin(), w.order.end(), before);
    // This call's order is kept; a new set of edges takes the place of the one used longest ago.
    std::vector<int>& latest = kept ? *kept : w.keptOrders.Replace();
    latest.assign(w.order.begin(), w.order.end());
    w.sortedBy.assign(w.conductance.begin(), w.conductance.end());
}

// The forest of w.order's edges taken in that order.
void BuildBalanceForest(int nodes, NodalWorkspaceData& w, BalanceForest& f) {
    const size_t nodeCount = static_cast<size_t>(nodes);
    const auto& edges = w.edges;
    ResetForest(w.forest, nodes);
    w.inTree.assign(edges.size(), 0);
    for (int j : w.order)
        if (JoinForest(w.forest, edges[static_cast<size_t>(j)].first, edges[static_cast<size_t>(j)].second))
            w.inTree[static_cast<size_t>(j)] = 1;

    // Each node's incident edges in the order above; then every tree from its lowest node outwards.
    f.incidentStart.assign(nodeCount + 1, 0);
    for (int j : w.order) {
        ++f.incidentStart[static_cast<size_t>(edges[static_cast<size_t>(j)].first) + 1];
        ++f.incidentStart[static_cast<size_t>(edges[static_cast<size_t>(j)].second) + 1];
    }
    for (size_t i = 0; i < nodeCount; ++i) f.incidentStart[i + 1] += f.incidentStart[i];
    f.incident.resize(static_cast<size_t>(f.incidentStart.back()));
    w.incidentFill.assign(f.incidentStart.begin(), f.incidentStart.end() - 1);
    for (int j : w.order) {
        f.incident[static_cast<size_t>(
            w.incidentFill[static_cast<size_t>(edges[static_cast<size_t>(j)].first)]++)] = j;
        f.incident[static_cast<size_t>(
            w.incidentFill[static_cast<size_t>(edges[static_cast<size_t>(j)].second)]++)] = j;
    }
    auto incidentOf = [&](int u) {
        return std::pair(f.incident.begin() + f.incidentStart[static_cast<size_t>(u)],
                         f.incident.begin() + f.incidentStart[static_cast<size_t>(u) + 1]);
    };
    f.parentEdge.assign(nodeCount, -1);
    w.seen.assign(nodeCount, 0);
    f.visit.clear();
    for (int root = 0; root < nodes; ++root) {
        if (w.seen[static_cast<size_t>(root)] ||
            f.incidentStart[static_cast<size_t>(root)] == f.incidentStart[static_cast<size_t>(root) + 1])
            continue;
        w.seen[static_cast<size_t>(root)] = 1;
        const size_t first = f.visit.size();
        f.visit.push_back(root);
        for (size_t head = first; head < f.visit.size(); ++head) {
            const int u = f.visit[head];
            const auto [begin, end] = incidentOf(u);
            for (auto it = begin; it != end; ++it) {
                const int j = *it;
                if (!w.inTree[static_cast<size_t>(j)]) continue;
                const auto& e = edges[static_cast<size_t>(j)];
                const int v = e.first == u ? e.second : e.first;
                if (w.seen[static_cast<size_t>(v)]) continue;
                w.seen[static_cast<size_t>(v)] = 1;
                f.parentEdge[static_cast<size_t>(v)] = j;
                f.visit.push_back(v);
            }
        }
    }
    f.nodes = nodes;
    f.order.assign(w.order.begin(), w.order.end());
    f.edges.assign(edges.begin(), edges.end());
    f.stepsEdges = 0;
}

// The steps of the balance over forest f, for the edges and branches of w.
void MakeBalanceSteps(const NodalNetwork& net, const NodalWorkspaceData& w, BalanceForest& f) {
    // Flow through each branch from p to q (a source's current is delivered out of p): a source's
    // current turned, and turned again where the step's node is the branch's first end.
    auto source = [&](int k) { return net.branches[static_cast<size_t>(k)].type == NodalBranchType::Source; };
    const auto& edges = w.edges;
    const auto& edgeBranch = w.edgeBranch;
    f.upBranch.clear();
    f.upTurned.clear();
    f.termStart.assign(1, 0);
    f.termBranch.clear();
    f.termTurned.clear();
    for (size_t i = f.visit.size(); i-- > 0;) {
        const int u = f.visit[i];
        const int up = f.parentEdge[static_cast<size_t>(u)];
        if (up < 0) continue;
        for (int p = f.incidentStart[static_cast<size_t>(u)]; p < f.incidentStart[static_cast<size_t>(u) + 1];
             ++p) {
            const int j = f.incident[static_cast<size_t>(p)];
            if (j == up) continue;
            const int k = edgeBranch[static_cast<size_t>(j)];
            // -1: the tree branch of the step before, whose current is still at hand.
            f.termBranch.push_back(!f.upBranch.empty() && f.upBranch.back() == k ? -1 : k);
            f.termTurned.push_back(edges[static_cast<size_t>(j)].first == u ? source(k) : !source(k));
        }
        f.termStart.push_back(static_cast<int>(f.termBranch.size()));
        const int k = edgeBranch[static_cast<size_t>(up)];
        f.upBranch.push_back(k);
        f.upTurned.push_back(edges[static_cast<size_t>(up)].first == u ? !source(k) : source(k));
    }
    f.stepsEdges = w.edgesSerial;
}

// Makes the branch currents keep the current balance at every node. A current taken from its
// end potentials carries their rounding divided by its resistance, which for a very small
// resistance leaves visible imbalances, and a branch on no closed path shows a current where
// there is none. So a branch on no closed path carries 0; the others keep the currents of their
// potentials only on the chords of a spanning forest that holds the largest conductances, and
// the forest's branches take what the balance of their nodes leaves over, from the leaves
// inwards. Every forest branch then differs from its own potential current by no more than the
// rounding of the chords across it, which conduct no better than the branch itself. An ideal
// source conducts best of all, so its current is always the one its nodes' balance leaves.
// `sameEdges`: the edges are those of the last call's balance (a network of the same shape), and
// so are their bridges and w.order's edges, as that call left them sorted. False when a current it
// sets is not a finite number.
bool BalanceBranchCurrents(const NodalNetwork& net, NodalWorkspaceData& w, NodalSolution& out,
                           bool sameEdges) {
    const int nb = static_cast<int>(net.branches.size());
    const int nodes = net.nodeCount;
    if (!sameEdges) {
        w.edgeBranch.clear();
        w.edges.clear();
        w.edgeSource.clear();
        for (int k = 0; k < nb; ++k) {
            const NodalBranch& br = net.branches[static_cast<size_t>(k)];
            if (!w.shape.active[static_cast<size_t>(k)] || br.p == br.q) continue;
            w.edgeBranch.push_back(k);
            w.edges.emplace_back(br.p, br.q);
            w.edgeSource.push_back(br.type == NodalBranchType::Source ? 1 : 0);
        }
        // The serial and the bridges of this list of edges, their branches and which are sources:
        // those of one of the last few when it is the same (the rounds of a run alternate between
        // a few as lamps burn), so that the steps its forests hold still serve.
        if (const EdgeList* kept = w.edgeLists.Find([&](const EdgeList& l) {
                return l.nodeCount == nodes && l.edges == w.edges && l.edgeBranch == w.edgeBranch &&
                       l.source == w.edgeSource;
            })) {
            w.edgesSerial = kept->serial;
            w.bridge.assign(kept->bridge.begin(), kept->bridge.end());
        } else {
            FindBridgesInto(nodes, w.edges, w.bridge, w.bridges);
            EdgeList& made = w.edgeLists.Replace();
            made.nodeCount = nodes;
            made.edges.assign(w.edges.begin(), w.edges.end());
            made.edgeBranch.assign(w.edgeBranch.begin(), w.edgeBranch.end());
            made.source.assign(w.edgeSource.begin(), w.edgeSource.end());
            made.bridge.assign(w.bridge.begin(), w.bridge.end());
            made.serial = w.edgesSerial = ++w.edgeListsMade;
        }
        w.edgeOfBranch.assign(static_cast<size_t>(nb), -1);
        for (size_t j = 0; j < w.edgeBranch.size(); ++j)
            w.edgeOfBranch[static_cast<size_t>(w.edgeBranch[j])] = static_cast<int>(j);
        w.order.clear();
        w.bridgeBranches.clear();
        for (size_t j = 0; j < w.edges.size(); ++j) {
            if (w.bridge[j])
                w.bridgeBranches.push_back(w.edgeBranch[j]);
            else
                w.order.push_back(static_cast<int>(j));
        }
    }
    const auto& edges = w.edges;
    const auto& edgeBranch = w.edgeBranch;
    for (int k : w.bridgeBranches) out.current[static_cast<size_t>(k)] = 0;
    // Largest conductance first; among equal ones, the branch order.
    SortByConductance(w, edgeBranch, sameEdges);
    // The forest depends on the nodes, the edges and their order alone: a call with those of one
    // of the last few (a drag or a typed value that kept the order, or went back to an order it
    // had) takes its forest instead of building one. A forest whose steps were made for this
    // list of edges was built from these edges, which need no comparing then.
    BalanceForest* kept = w.forests.Find(
        [&](const BalanceForest& f) { return f.stepsEdges == w.edgesSerial && f.order == w.order; });
    if (!kept)
        kept = w.forests.Find([&](const BalanceForest& f) {
            return f.nodes == nodes && f.order == w.order && f.edges == edges;
        });
    if (!kept) {
        BalanceForest& made = w.forests.Replace();
        BuildBalanceForest(nodes, w, made);
        kept = &made;
    }
    // Leaves first: a node's tree branch to its parent carries what its other branches leave.
    BalanceForest& steps = *kept;
    if (steps.stepsEdges != w.edgesSerial) MakeBalanceSteps(net, w, steps);
    double* current = out.current.data();
    const int* termStart = steps.termStart.data();
    const int* termBranch = steps.termBranch.data();
    const char* termTurned = steps.termTurned.data();
    auto turned = [](double x, char turn) { return turn ? -x : x; };
    // Along a chain each step takes the current the step before set: from a register, not back
    // from memory, which would make every step wait for the store before it.
    // Each current it sets told finite as it is set (v · 0 is 0 for a finite v and not a number
    // otherwise); the others are as they came.
    double last = 0, zero = 0;
    const int* const upBranch = steps.upBranch.data();
    const char* const upTurned = steps.upTurned.data();
    const size_t count = steps.upBranch.size();
    for (size_t i = 0; i < count; ++i) {
        double outflow = 0;
        for (int t = termStart[i]; t < termStart[i + 1]; ++t) {
            const int k = termBranch[t];
            outflow += turned(k < 0 ? last : current[k], termTurned[t]);
        }
        last = turned(outflow, upTurned[i]);
        current[upBranch[i]] = last;
        zero += last * 0.0;
    }
    return zero == 0;
}

}  // namespace

std::vector<char> FindBridges(int nodeCount, const std::vector<std::pair<int, int>>& edges) {
    std::vector<char> bridge;
    BridgeBuffers buffers;
    FindBridgesInto(nodeCount, edges, bridge, buffers);
    return bridge;
}

void FindBridges(int nodeCount, const std::vector<std::pair<int, int>>& edges, std::vector<char>& bridge,
                 NodalWorkspace& workspace) {
    KeptBridges(nodeCount, edges, bridge, workspace.Data().bridges);
}

namespace {

// 2 when the network has the shape the last solve recorded; 1 when it has the one set aside
// before, now taken back; 0 otherwise, when the solve then records this one's (setting the last
// one aside) and completes it with what it decides. Every branch is compared: a difference is
// rare, and a loop that stops at none runs without waiting on each comparison.
int SameShape(const NodalNetwork& net, NodalWorkspaceData& w) {
    const size_t nb = net.branches.size();
    auto same = [&](const NetworkShape& shape) {
        if (!shape.valid || shape.nodes != net.nodeCount || shape.words.size() != nb ||
            !std::equal(net.grounded.begin(), net.grounded.end(), shape.grounded.begin(),
                        shape.grounded.end()))
            return false;
        uint64_t differ = 0;
#pragma GCC unroll 4
        for (size_t k = 0; k < nb; ++k) differ |= BranchShape(net.branches[k]).Differs(shape.words[k]);
        return differ == 0;
    };
    if (same(w.shape)) return 2;
    auto& aside = w.aside;
    for (size_t i = 0; i < aside.size(); ++i)
        if (same(aside[i])) {
            // Taken back; the last one goes aside as the latest there.
            std::swap(w.shape, aside[i]);
            std::rotate(aside.begin(), aside.begin() + static_cast<long>(i),
                        aside.begin() + static_cast<long>(i) + 1);
            return 1;
        }
    if (w.shape.valid) {
        // Set aside in the place of the one set aside longest ago, whose buffers the new one takes.
        if (aside.size() < w.asideMost) aside.emplace_back();
        std::rotate(aside.begin(), aside.end() - 1, aside.end());
        std::swap(w.shape, aside.front());
    }
    NetworkShape& shape = w.shape;
    shape.valid = false;
    shape.stampsRecorded = false;
    shape.serial = ++w.shapesMade;
    shape.nodes = net.nodeCount;
    shape.grounded.assign(net.grounded.begin(), net.grounded.end());
    shape.words.clear();
    for (const NodalBranch& br : net.branches) shape.words.emplace_back(br);
    return 0;
}

}  // namespace

int SolveLabNetwork(const NodalNetwork& net, NodalSolution& out) {
    NodalWorkspace fresh;
    return SolveLabNetwork(net, out, fresh);
}

// Ideal sources are not unknowns of their own: each tree of them holds its nodes at fixed
// differences, so the tree is one unknown (or none, when it holds a node at 0 V) and the matrix
// stays the symmetric positive definite one of the conductances. Their currents are what the
// balance of their nodes leaves.
int SolveLabNetwork(const NodalNetwork& net, NodalSolution& out, NodalWorkspace& workspace) {
    NodalWorkspaceData& w = workspace.Data();
    const int nodes = net.nodeCount;
    const int nb = static_cast<int>(net.branches.size());
    const size_t nodeCount = static_cast<size_t>(std::max(nodes, 0));
    w.solved = 0;
    w.openedBranches.clear();
    w.openedZMax.clear();
    w.pickedValid = 0;
    out.ok = 0;
    // Every potential and current is written once the solve succeeds; a failure before leaves
    // them all 0.
    out.potential.resize(nodeCount);
    out.current.resize(static_cast<size_t>(nb));
    auto fail = [&] {
        out.potential.assign(nodeCount, 0.0);
        out.current.assign(static_cast<size_t>(nb), 0.0);
        return 0;
    };
    out.temperatureBranch = -1;
    out.temperatureResistance = 0;
    const bool balancedBefore = w.balancedShape;
    w.balancedShape = false;
    // Without ideal sources the unknowns depend on the shape alone, and so do the edges.
    const int shapeSeen = SameShape(net, w);
    const bool sameShape = shapeSeen > 0;

    auto held = [&](int node) {
        return node < static_cast<int>(net.grounded.size()) && net.grounded[static_cast<size_t>(node)];
    };
    auto validEnds = [&](const NodalBranch& br) {
        return br.p >= 0 && br.q >= 0 && br.p < nodes && br.q < nodes;
    };

    int n = 0;
    bool shifted = false;  // a node's potential differs from its unknown's value (ideal sources)
    if (sameShape) {
        n = w.shape.unknowns;
        out.temperatureBranch = w.shape.temperature;
        if (out.temperatureBranch >= 0)
            out.temperatureResistance = net.branches[static_cast<size_t>(out.temperatureBranch)].value;
    } else {
        // Which branches take part; the trees of ideal sources.
        // The trees are made at the first ideal source; without one every node is a tree of its own.
        OffsetForest& trees = w.trees;
        bool treesMade = false;
        auto makeTrees = [&] {
            trees.Reset(nodes);
            w.heldNode.assign(nodeCount, -1);
            for (int i = 0; i < nodes; ++i)
                if (held(i)) w.heldNode[static_cast<size_t>(i)] = i;
            treesMade = true;
        };
        w.shape.active.assign(static_cast<size_t>(nb), 0);
        w.shape.ideal.assign(static_cast<size_t>(nb), 0);
        for (int k = 0; k < nb; ++k) {
            const NodalBranch& br = net.branches[static_cast<size_t>(k)];
            if (!br.stamped || br.open || !validEnds(br)) continue;
            if (br.type == NodalBranchType::Source && br.r <= kEps) {
                // An ideal source across one node, or between two held nodes, has no equation of its own.
                if (br.p == br.q || (held(br.p) && held(br.q))) continue;
                if (!treesMade) makeTrees();
                const int rp = trees.Find(br.p), rq = trees.Find(br.q);
                // A loop of ideal sources, or a path of them between two held nodes, fixes a
                // difference twice: the network has no solution.
                if (rp == rq) return fail();
                const int hp = w.heldNode[static_cast<size_t>(rp)], hq = w.heldNode[static_cast<size_t>(rq)];
                if (hp >= 0 && hq >= 0) return fail();
                // V(p) − V(q) = E, so V(rq) = V(rp) + offset(p) − offset(q) − E.
                trees.parent[static_cast<size_t>(rq)] = rp;
                trees.offset[static_cast<size_t>(rq)] = trees.offset[static_cast<size_t>(br.p)] -
                                                        trees.offset[static_cast<size_t>(br.q)] - br.value;
                if (hp < 0) w.heldNode[static_cast<size_t>(rp)] = hq;
                w.shape.ideal[static_cast<size_t>(k)] = 1;
            } else if (br.type != NodalBranchType::Source && br.value <= kEps) {
                continue;
            }
            w.shape.active[static_cast<size_t>(k)] = 1;
            if (br.type == NodalBranchType::TemperatureResistor && out.temperatureBranch < 0) {
                out.temperatureBranch = k;
                // Cold until the solve below heats it; a lamp with both ends in one node stays cold
                // and carries nothing.
                out.temperatureResistance = br.value;
            }
        }

        // Unknowns in node order: a node outside every tree, or the first node of a tree without a
        // held node.
        w.shape.column.assign(nodeCount, -1);
        w.shape.shift.assign(nodeCount, 0.0);
        if (!treesMade) {
            // Each node its own tree: an unknown unless held, and no shift.
            for (int i = 0; i < nodes; ++i)
                if (!held(i)) w.shape.column[static_cast<size_t>(i)] = n++;
        } else {
            w.unknownOfRoot.assign(nodeCount, -1);
        }
        for (int i = 0; i < nodes && treesMade; ++i) {
            const int r = trees.Find(i);
            const double offset = r == i ? 0.0 : trees.offset[static_cast<size_t>(i)];
            const int h = w.heldNode[static_cast<size_t>(r)];
            if (h >= 0) {
                // Known: V(held) = 0, so V(root) = −offset(held).
                const double heldOffset = h == r ? 0.0 : trees.offset[static_cast<size_t>(h)];
                w.shape.shift[static_cast<size_t>(i)] = offset - heldOffset;
                continue;
            }
            int& unknown = w.unknownOfRoot[static_cast<size_t>(r)];
            if (unknown < 0) unknown = n++;
            w.shape.column[static_cast<size_t>(i)] = unknown;
            w.shape.shift[static_cast<size_t>(i)] = offset;
        }
        // A network with ideal sources is set up anew each time: their trees' offsets are numbers.
        w.shape.valid = !treesMade;
        shifted = treesMade;
        w.shape.unknowns = n;
        w.shape.temperature = out.temperatureBranch;
    }
    // The lists' places taken once: the stores of the loops below would otherwise make every
    // branch load them again.
    const int* const column = w.shape.column.data();
    const double* const shift = w.shape.shift.data();
    const char* const active = w.shape.active.data();
    const char* const ideal = w.shape.ideal.data();
    const NodalBranch* const branches = net.branches.data();
    auto C = [column](int node) { return column[node]; };
    auto S = [shift](int node) { return shift[node]; };

    SpdSystem& sys = w.nodal;
    // Without shifts the stamps follow from the shape alone.
    sys.Begin(n, w.shape.valid ? w.shape.serial : 0);
    // Every branch's conductance is written below, 0 where it takes no part.
    w.conductance.resize(static_cast<size_t>(nb));
    // 1 / x per branch, kept with its x: a drag or a typed value changes one branch's number, and
    // a division costs more than looking up the last one (compared by bits, so the same number
    // gives the same inverse).
    w.inverseOf.resize(static_cast<size_t>(nb), 1.0);
    w.inverse.resize(static_cast<size_t>(nb), 1.0);
    double* const conductance = w.conductance.data();
    double* const inverseOf = w.inverseOf.data();
    double* const inverseValue = w.inverse.data();
    auto inverse = [&](int k, double x) {
        if (std::bit_cast<uint64_t>(inverseOf[k]) != std::bit_cast<uint64_t>(x)) {
            inverseOf[k] = x;
            inverseValue[k] = 1 / x;
        }
        return inverseValue[k];
    };
    // The right side is 0 but where the injections of the last solve went: those are cleared,
    // not every unknown's place (a network of one source injects into two).
    if (w.rhs.size() == static_cast<size_t>(n))
        for (int u : w.rhsInjected) w.rhs[static_cast<size_t>(u)] = 0;
    else
        w.rhs.assign(static_cast<size_t>(n), 0.0);
    w.rhsInjected.clear();
    double* const rhs = w.rhs.data();
    auto inject = [&](int node, double i) {
        if (C(node) < 0) return;
        rhs[C(node)] += i;
        w.rhsInjected.push_back(C(node));
    };
    // A shape solved before stamps as its first solve recorded, the same stamps in the same order
    // with the same injections, without telling the branches apart again.
    NetworkShape& shape = w.shape;
    if (sameShape && shape.stampsRecorded) {
        const char* const code = shape.stampCode.data();
        const int* const stampA = shape.stampA.data();
        const int* const stampB = shape.stampB.data();
        double* const values = sys.TrustedValues(shape.stampA.size());
        size_t j = 0;
#pragma GCC unroll 4
        for (int k = 0; k < nb; ++k) {
            const NodalBranch& br = branches[k];
            const char c = code[k];
            const double g = c & kConducts ? inverse(k, c & kSource ? br.r : br.value) : 0.0;
            conductance[k] = g;
            if (c & kStamps) {
                if (values)
                    values[j] = g;
                else
                    sys.Stamp(stampA[j], stampB[j], g);
                ++j;
            }
            if (c & kSource) {
                inject(br.p, br.value / br.r);
                inject(br.q, -br.value / br.r);
            }
        }
    } else {
        const bool record = shape.valid;
        if (record) {
            shape.stampCode.assign(static_cast<size_t>(nb), 0);
            shape.stampA.clear();
            shape.stampB.clear();
        }
        // A stamp is recorded only where the system takes it, so that a replay's stamps are the
        // pattern's one for one.
        auto recordStamp = [&](int k, char c, int a, int b) {
            if (!record) return;
            if (!SpdSystem::Takes(a, b)) c = static_cast<char>(c & ~kStamps);
            shape.stampCode[static_cast<size_t>(k)] = c;
            if (!(c & kStamps)) return;
            shape.stampA.push_back(a);
            shape.stampB.push_back(b);
        };
        for (int k = 0; k < nb; ++k) {
            const NodalBranch& br = branches[k];
            conductance[k] = 0;
            if (br.open && br.stamped && validEnds(br) && br.p != br.q) {
                sys.Stamp(C(br.p), C(br.q), 0.0);
                recordStamp(k, kStamps, C(br.p), C(br.q));
                continue;
            }
            if (!active[k] || ideal[k]) continue;
            const bool source = br.type == NodalBranchType::Source;
            const double g = inverse(k, source ? br.r : br.value);
            // Kept for the balance below, which orders the branches by conductance.
            conductance[k] = g;
            // Conductance g from p to q: g (x_a + shift_p − x_b − shift_q) leaves p.
            const int a = C(br.p), b = C(br.q);
            recordStamp(k, static_cast<char>(kConducts | (source ? kSource : 0) | (a != b ? kStamps : 0)), a,
                        b);
            if (a != b) {
                sys.Stamp(a, b, g);
                const double fixed = shifted ? g * (S(br.p) - S(br.q)) : 0.0;
                if (fixed != 0) {
                    inject(br.p, -fixed);
                    inject(br.q, fixed);
                }
            }
            if (source) {
                inject(br.p, br.value / br.r);
                inject(br.q, -br.value / br.r);
            }
        }
        if (record) shape.stampsRecorded = true;
    }

    w.x.resize(static_cast<size_t>(n));  // the solve below writes every value
    if (n > 0) {
        if (!sys.Factor()) return fail();
        if (!sys.Solve(w.rhs, w.x)) return fail();
    }
    const int tb = out.temperatureBranch;
    if (tb >= 0) {
        const NodalBranch& br = net.branches[static_cast<size_t>(tb)];
        const double r0 = br.value, ur = br.r, hot = net.hotRatio;
        double rStar = r0;
        w.u.assign(static_cast<size_t>(n), 0.0);
        const int a = C(br.p), b = C(br.q);
        if (a >= 0) w.u[static_cast<size_t>(a)] += 1;
        if (b >= 0) w.u[static_cast<size_t>(b)] -= 1;
        const bool coupled = a != b;
        const double fixed = S(br.p) - S(br.q);
        if (br.p != br.q && (coupled || fixed != 0) && ur > kEps && hot > 1) {
            // The lamp's voltage for a conductance g is U0 / (1 + (g − g0) s), s the resistance
            // the rest of the network shows at its terminals with the lamp in place.
            double s = 0, u0 = fixed;
            if (coupled) {
                if (!sys.Solve(w.u, w.z)) return fail();
                for (int i = 0; i < n; ++i) {
                    s += w.u[static_cast<size_t>(i)] * w.z[static_cast<size_t>(i)];
                    u0 += w.u[static_cast<size_t>(i)] * w.x[static_cast<size_t>(i)];
                }
            }
            const double g0 = 1 / r0;
            const double ratedPower = ur * ur / (hot * r0);
            const double k = (hot - 1) / ratedPower;
            auto f = [&](double r) {
                const double du = 1 + (1 / r - g0) * s;
                const double volts = u0 / du;
                return r - r0 * (1 + k * volts * volts / r);
            };
            double lo = r0, hi = 2 * r0;
            for (int i = 0; i < 200 && f(hi) <= 0; ++i) {
                lo = hi;
                hi *= 2;
            }
            for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
                const double mid = (lo + hi) / 2;
                if (f(mid) <= 0)
                    lo = mid;
                else
                    hi = mid;
            }
            rStar = (lo + hi) / 2;
            if (coupled) {
                const double dg = 1 / rStar - g0;
                const double step = dg * u0 / (1 + dg * s);
                for (int i = 0; i < n; ++i) w.x[static_cast<size_t>(i)] -= step * w.z[static_cast<size_t>(i)];
                for (double v : w.x)
                    if (!std::isfinite(v)) return fail();
            }
        }
        out.temperatureResistance = rStar;
    }

    double* const potential = out.potential.data();
    double* const current = out.current.data();
    const double* const x = w.x.data();
#pragma GCC unroll 4
    for (int i = 0; i < nodes; ++i) potential[i] = C(i) >= 0 ? x[C(i)] + S(i) : S(i);
    const int temperatureBranch = out.temperatureBranch;
    // Each current told finite as it is written: v · 0 is 0 for a finite v and not a number
    // otherwise, so one sum tells for all.
    double zero = 0;
#pragma GCC unroll 4
    for (int k = 0; k < nb; ++k) {
        if (!active[k]) {
            current[k] = 0;
            continue;
        }
        const NodalBranch& br = branches[k];
        const double v = potential[br.p] - potential[br.q];
        double i = 0;
        if (br.type == NodalBranchType::Source) {
            if (ideal[k])
                conductance[k] = HUGE_VAL;
            else
                i = (br.value - v) / br.r;
        } else if (k == temperatureBranch) {
            const double r = out.temperatureResistance;
            i = v / r;
            conductance[k] = 1 / r;
        } else {
            i = v / br.value;
        }
        current[k] = i;
        zero += i * 0.0;
    }
    if (zero != 0) return 0;
    // A shape taken back has its edges found again: the balances since were on another.
    const bool balanced = BalanceBranchCurrents(net, w, out, shapeSeen == 2 && balancedBefore);
    w.balancedShape = w.shape.valid;
    if (!balanced) return 0;
    w.solved = out.temperatureBranch < 0 ? 1 : 0;
    out.ok = 1;
    return 1;
}

namespace {

// The largest magnitude of a range of numbers; infinite when one is not a finite number.
template <typename It>
double LargestMagnitude(It first, It last) {
    double m = 0;
    for (; first != last; ++first) {
        if (!std::isfinite(*first)) return HUGE_VAL;
        m = std::max(m, std::abs(*first));
    }
    return m;
}

}  // namespace

// With conductances g_i removed, A x' = rhs + Σ g_i u_i V_i, V_i the voltage across branch i in
// the new solution, so x' = x + Σ g_i V_i z_i (z_i = A⁻¹ u_i) and the voltages solve
// (I − S G) V = V0, S_ji = u_jᵀ z_i, V0 the voltages of the old solution.
int OpenBranches(const NodalNetwork& net, const std::vector<int>& branches, NodalWorkspace& workspace) {
    NodalWorkspaceData& w = workspace.Data();
    if (!w.solved || branches.empty()) return 0;
    const size_t n = w.x.size(), k = branches.size();
    auto C = [&](int node) { return w.shape.column[static_cast<size_t>(node)]; };
    auto S = [&](int node) { return w.shape.shift[static_cast<size_t>(node)]; };
    // The solves of the branches opened before are kept while the list only grows.
    if (w.openedBranches.size() > k ||
        !std::equal(w.openedBranches.begin(), w.openedBranches.end(), branches.begin())) {
        w.openedBranches.clear();
        w.openedZMax.clear();
    }
    if (w.openedBranches.empty())
        w.openedBase = LargestMagnitude(w.x.begin(), w.x.end()) +
                       LargestMagnitude(w.shape.shift.begin(), w.shape.shift.end());
    for (size_t i = w.openedBranches.size(); i < k; ++i) {
        const int b = branches[i];
        if (b < 0 || b >= static_cast<int>(net.branches.size())) return 0;
        const NodalBranch& br = net.branches[static_cast<size_t>(b)];
        if (br.type != NodalBranchType::Resistor || !w.shape.active[static_cast<size_t>(b)]) return 0;
        // Only grown: the solve below writes every number of its place.
        if (w.openedZ.size() < (i + 1) * n) w.openedZ.resize((i + 1) * n);
        const auto into = w.openedZ.begin() + static_cast<long>(i * n);
        // Branches side by side (lamps in parallel) share their unit vector and so its solve.
        size_t twin = i;
        for (size_t j = 0; j < i && twin == i; ++j) {
            const NodalBranch& other = net.branches[static_cast<size_t>(w.openedBranches[j])];
            if (C(other.p) == C(br.p) && C(other.q) == C(br.q)) twin = j;
        }
        if (twin < i) {
            std::copy(w.openedZ.begin() + static_cast<long>(twin * n),
                      w.openedZ.begin() + static_cast<long>((twin + 1) * n), into);
            w.openedZMax.push_back(w.openedZMax[twin]);
        } else {
            // The branch's unit vector in a list kept all 0 between uses.
            std::vector<double>& unit = w.openedUnit;
            if (unit.size() != n) unit.assign(n, 0.0);
            if (C(br.p) >= 0) unit[static_cast<size_t>(C(br.p))] += 1;
            if (C(br.q) >= 0) unit[static_cast<size_t>(C(br.q))] -= 1;
            if (n > 0) w.nodal.SolvePlain(unit, w.z);
            if (C(br.p) >= 0) unit[static_cast<size_t>(C(br.p))] = 0;
            if (C(br.q) >= 0) unit[static_cast<size_t>(C(br.q))] = 0;
            std::copy(w.z.begin(), w.z.end(), into);
            w.openedZMax.push_back(LargestMagnitude(w.z.begin(), w.z.end()));
        }
        w.openedBranches.push_back(b);
    }
    const double* z = w.openedZ.data();
    // u_jᵀ v for a vector over the unknowns.
    auto across = [&](size_t j, const double* v) {
        const NodalBranch& br = net.branches[static_cast<size_t>(branches[j])];
        double sum = 0;
        if (C(br.p) >= 0) sum += v[C(br.p)];
        if (C(br.q) >= 0) sum -= v[C(br.q)];
        return sum;
    };
    w.system.assign(k * k, 0.0);
    w.voltage.resize(k);
    for (size_t j = 0; j < k; ++j) {
        const NodalBranch& br = net.branches[static_cast<size_t>(branches[j])];
        w.voltage[j] = across(j, w.x.data()) + S(br.p) - S(br.q);
        for (size_t i = 0; i < k; ++i) {
            const double g = 1 / net.branches[static_cast<size_t>(branches[i])].value;
            w.system[j * k + i] = (i == j ? 1.0 : 0.0) - across(j, z + i * n) * g;
        }
    }
    // Gaussian elimination with partial pivoting on the small system; a pivot near zero means a
    // branch whose opening cuts the network.
    for (size_t c = 0; c < k; ++c) {
        size_t pivot = c;
        for (size_t r = c + 1; r < k; ++r)
            if (std::abs(w.system[r * k + c]) > std::abs(w.system[pivot * k + c])) pivot = r;
        if (!(std::abs(w.system[pivot * k + c]) > 1e-9)) return 0;
        if (pivot != c) {
            for (size_t i = 0; i < k; ++i) std::swap(w.system[c * k + i], w.system[pivot * k + i]);
            std::swap(w.voltage[c], w.voltage[pivot]);
        }
        for (size_t r = c + 1; r < k; ++r) {
            const double f = w.system[r * k + c] / w.system[c * k + c];
            for (size_t i = c; i < k; ++i) w.system[r * k + i] -= f * w.system[c * k + i];
            w.voltage[r] -= f * w.voltage[c];
        }
    }
    for (size_t c = k; c-- > 0;) {
        double v = w.voltage[c];
        for (size_t i = c + 1; i < k; ++i) v -= w.system[c * k + i] * w.voltage[i];
        w.voltage[c] = v / w.system[c * k + c];
    }
    w.step.resize(k);
    for (size_t i = 0; i < k; ++i)
        w.step[i] = w.voltage[i] / net.branches[static_cast<size_t>(branches[i])].value;
    // Every potential is finite when the bound of its sum is: then none needs checking.
    double bound = w.openedBase;
    for (size_t i = 0; i < k; ++i) bound += std::abs(w.step[i]) * w.openedZMax[i];
    if (bound < 1e300) return 1;
    w.allNodes.resize(static_cast<size_t>(std::max(net.nodeCount, 0)));
    for (int i = 0; i < net.nodeCount; ++i) w.allNodes[static_cast<size_t>(i)] = i;
    OpenedNodePotentials(w.allNodes, w.allPotentials, workspace);
    for (double v : w.allPotentials)
        if (!std::isfinite(v)) return 0;
    return 1;
}

void OpenedNodePotentials(const std::vector<int>& nodes, std::vector<double>& potential,
                          NodalWorkspace& workspace) {
    NodalWorkspaceData& w = workspace.Data();
    const size_t n = w.x.size(), count = nodes.size();
    // The distinct unknowns of the nodes, found again only when the nodes or the numbering changed
    // (a caller asks for the same nodes round after round).
    if (!w.pickedValid || w.pickedNodes != nodes) {
        w.pickedNodes.assign(nodes.begin(), nodes.end());
        w.slotOfColumn.assign(n, -1);
        w.pickedColumn.clear();
        w.pickedSlot.resize(count);
        w.pickedShift.resize(count);
        for (size_t j = 0; j < count; ++j) {
            const int c = nodes[j] >= 0 ? w.shape.column[static_cast<size_t>(nodes[j])] : -1;
            w.pickedSlot[j] = -1;
            w.pickedShift[j] = nodes[j] >= 0 ? w.shape.shift[static_cast<size_t>(nodes[j])] : 0.0;
            if (c < 0) continue;
            int& slot = w.slotOfColumn[static_cast<size_t>(c)];
            if (slot < 0) {
                slot = static_cast<int>(w.pickedColumn.size());
                w.pickedColumn.push_back(c);
            }
            w.pickedSlot[j] = slot;
        }
        w.pickedValid = 1;
    }
    // Per unknown the same sum, in the same order, as a whole new solution vector would take.
    const size_t picked = w.pickedColumn.size();
    w.pickedValue.resize(picked);
    for (size_t u = 0; u < picked; ++u) w.pickedValue[u] = w.x[static_cast<size_t>(w.pickedColumn[u])];
    for (size_t i = 0; i < w.step.size(); ++i) {
        const double step = w.step[i];
        const double* z = w.openedZ.data() + i * n;
        for (size_t u = 0; u < picked; ++u) w.pickedValue[u] += step * z[w.pickedColumn[u]];
    }
    potential.resize(count);
    for (size_t j = 0; j < count; ++j) {
        const int slot = w.pickedSlot[j];
        const double shift = w.pickedShift[j];
        potential[j] = slot >= 0 ? w.pickedValue[static_cast<size_t>(slot)] + shift : shift;
    }
}

int OpenedBranchPotentials(const NodalNetwork& net, const std::vector<int>& branches,
                           std::vector<double>& potential, NodalWorkspace& workspace) {
    if (!OpenBranches(net, branches, workspace)) return 0;
    NodalWorkspaceData& w = workspace.Data();
    w.allNodes.resize(static_cast<size_t>(std::max(net.nodeCount, 0)));
    for (int i = 0; i < net.nodeCount; ++i) w.allNodes[static_cast<size_t>(i)] = i;
    OpenedNodePotentials(w.allNodes, potential, workspace);
    return 1;
}

namespace {

// The groups of nodes tied by links, their unknowns (w.local) and the factorisation of their
// Laplacian in w.links: the unknowns' count, or -1 when the factorisation fails.
int MakeLinkSystem(int nodeCount, const std::vector<std::pair<int, int>>& links, NodalWorkspaceData& w) {
    const size_t nodes = static_cast<size_t>(nodeCount);
    // Groups of nodes tied by links, each named by its lowest node.
    auto& parent = w.linkParent;
    parent.resize(nodes);
    for (int i = 0; i < nodeCount; ++i) parent[static_cast<size_t>(i)] = i;
    auto find = [&](int x) {
        while (parent[static_cast<size_t>(x)] != x) {
            parent[static_cast<size_t>(x)] = parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
            x = parent[static_cast<size_t>(x)];
        }
        return x;
    };
    for (const auto& [a, b] : links) {
        if (a == b) continue;
        const int ra = find(a), rb = find(b);
        if (ra != rb) parent[static_cast<size_t>(std::max(ra, rb))] = std::min(ra, rb);
    }
    w.touched.assign(nodes, 0);
    for (const auto& [a, b] : links)
        if (a != b) w.touched[static_cast<size_t>(a)] = w.touched[static_cast<size_t>(b)] = 1;
    // The lowest node of a group is held; the others are unknowns in node order.
    w.local.assign(nodes, -1);
    w.groundedSeen.assign(nodes, 0);
    int n = 0;
    for (int i = 0; i < nodeCount; ++i) {
        if (!w.touched[static_cast<size_t>(i)]) continue;
        char& first = w.groundedSeen[static_cast<size_t>(find(i))];
        if (!first)
            first = 1;
        else
            w.local[static_cast<size_t>(i)] = n++;
    }
    if (n == 0) return 0;
    SpdSystem& sys = w.links;
    sys.Begin(n);
    for (const auto& [a, b] : links)
        if (a != b) sys.Stamp(w.local[static_cast<size_t>(a)], w.local[static_cast<size_t>(b)], 1.0);
    return sys.Factor() ? n : -1;
}

}  // namespace

void SpreadZeroLinkFlows(int nodeCount, const std::vector<std::pair<int, int>>& links,
                         const std::vector<double>& injection, std::vector<double>& flows) {
    NodalWorkspace fresh;
    SpreadZeroLinkFlows(nodeCount, links, injection, flows, fresh);
}

// All groups of links in one Laplacian, each group's lowest node held at 0: the groups share no
// unknown, so the one factorisation solves each on its own.
void SpreadZeroLinkFlows(int nodeCount, const std::vector<std::pair<int, int>>& links,
                         const std::vector<double>& injection, std::vector<double>& flows,
                         NodalWorkspace& workspace) {
    NodalWorkspaceData& w = workspace.Data();
    flows.assign(links.size(), 0.0);
    if (links.empty() || nodeCount <= 0) return;
    // The groups, the unknowns and the factorisation (every link a unit conductance) depend on the
    // links alone, which a drag or a typed value keeps, and so does every call of a round after
    // the first: they are made again only for other links.
    if (w.linkUnknowns == -2 || w.linkNodes != nodeCount || w.linksMadeFor != links) {
        w.linkUnknowns = MakeLinkSystem(nodeCount, links, w);
        w.linkNodes = nodeCount;
        w.linksMadeFor.assign(links.begin(), links.end());
    }
    const int n = w.linkUnknowns;
    if (n <= 0) return;
    SpdSystem& sys = w.links;
    w.linkRhs.assign(static_cast<size_t>(n), 0.0);
    for (int i = 0; i < nodeCount; ++i)
        if (w.local[static_cast<size_t>(i)] >= 0)
            w.linkRhs[static_cast<size_t>(w.local[static_cast<size_t>(i)])] =
                injection[static_cast<size_t>(i)];
    sys.SolvePlain(w.linkRhs, w.phi);
    auto potential = [&](int node) {
        const int l = w.local[static_cast<size_t>(node)];
        return l >= 0 ? w.phi[static_cast<size_t>(l)] : 0.0;
    };
    for (size_t k = 0; k < links.size(); ++k) {
        const auto [a, b] = links[k];
        if (a == b) continue;
        const double f = potential(a) - potential(b);
        flows[k] = std::isfinite(f) ? f : 0.0;
    }
}
