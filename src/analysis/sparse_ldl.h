#pragma once
// The LDLᵀ factorisation of a sparse symmetric matrix with a fill-reducing order of its pivots,
// row by row along the elimination tree. The pattern is analysed once: the order and the pattern
// of the factor, and with the first factorisation, per row, the matrix entries it gathers and the
// columns it is reached by, in the order they are taken. Factorising new numbers of that pattern
// then follows those lists and allocates nothing. The pivots are the diagonal in the analysed
// order, so the factors depend on the matrix alone.
#include <vector>

class SparseLdl {
  public:
    // Analyses the pattern of an n × n matrix in compressed columns (both triangles, rows sorted,
    // every diagonal entry present). The arrays must stay in place, with their pattern, for the
    // calls below. 0 when the ordering fails.
    int Analyse(int n, const int* columnStart, const int* rowIndex);
    // Entries of the factor below its diagonal, known after the analysis.
    long FactorEntries() const { return static_cast<long>(lp_.empty() ? 0 : lp_.back()); }
    // Factorises the numbers of the analysed pattern (in its order of entries): 0 when a pivot is
    // zero or not a finite number.
    int Factor(const double* values);
    // The same after a factorisation of this pattern, when only the entries in the columns of
    // the given unknowns changed: only the rows that depend on them are made again (0 as above,
    // and then the next call must be a whole Factor).
    int Refactor(const double* values, const std::vector<int>& unknowns);
    // x := A⁻¹ x with the last factorisation.
    void Solve(double* x) { Solve(x, x); }
    // x := A⁻¹ b (b may be x).
    void Solve(const double* b, double* x);

  private:
    void Symbolic(std::vector<int>& length, std::vector<int>& reached);
    int HalveChains(const std::vector<int>& length, const std::vector<int>& reached);
    static long Entries(const std::vector<int>& length);
    void ListRows();
    struct RowLists;
    RowLists Lists();

    int n_ = 0;
    const int* ap_ = nullptr;
    const int* ai_ = nullptr;
    std::vector<int> perm_, inverse_, parent_;  // pivot k is unknown perm_[k]; the elimination tree
    std::vector<int> lp_, li_;  // the factor's columns: their rows below the diagonal, ascending
    std::vector<int> takeStart_, takeRow_, takeEntry_;       // per pivot the matrix entries it gathers
    std::vector<int> reachStart_, reachColumn_, reachSlot_;  // per pivot the columns that reach it
    std::vector<double> lx_, d_, y_, z_;
    std::vector<char> marked_;  // rows to make again, all 0 between calls
    std::vector<int> rows_;     // and their list
};
