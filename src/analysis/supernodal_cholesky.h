#pragma once
// The Cholesky factorisation of a large symmetric positive definite matrix whose factor is dense
// enough for blocked dense kernels to pay: a network with links between far-apart points (a
// random network) fills its factor with long columns, where a column-by-column sparse
// factorisation spends most of its time in short loops. Supernodes gather columns of the same
// pattern into dense blocks factorised by the BLAS.
#include <memory>

class SupernodalCholesky {
  public:
    SupernodalCholesky();
    ~SupernodalCholesky();
    SupernodalCholesky(const SupernodalCholesky&) = delete;
    SupernodalCholesky& operator=(const SupernodalCholesky&) = delete;

    // Analyses the pattern of an n × n matrix in compressed columns (both triangles, rows sorted,
    // every diagonal entry present; only the upper triangle is read). The arrays must stay in
    // place, with their pattern, for the calls below. 0 when the analysis fails or the library
    // that does the work is not installed.
    int Analyse(int n, const int* columnStart, const int* rowIndex);
    // Factorises the numbers of that pattern: 0 when the matrix is not positive definite.
    int Factor(const double* values);
    // x := A⁻¹ x with the last factorisation.
    void Solve(double* x);

  private:
    struct Data;
    std::unique_ptr<Data> d_;
};
