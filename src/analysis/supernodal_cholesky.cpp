#include "analysis/supernodal_cholesky.h"

#include <cholmod.h>

#include <cstring>

#include "platform/shared_library.h"

namespace {

// CHOLMOD and the BLAS under it are large and only a densely filling network needs them: they are
// opened with the first such network, not with the program.
struct Cholmod {
    decltype(&cholmod_start) start = nullptr;
    decltype(&cholmod_finish) finish = nullptr;
    decltype(&cholmod_analyze) analyze = nullptr;
    decltype(&cholmod_factorize) factorize = nullptr;
    decltype(&cholmod_solve2) solve2 = nullptr;
    decltype(&cholmod_free_factor) freeFactor = nullptr;
    decltype(&cholmod_free_dense) freeDense = nullptr;
    bool ok = false;
};

const Cholmod& Library() {
    static const Cholmod lib = [] {
        Cholmod c;
        auto get = [](auto& fn, const char* name) {
            return platform::SharedLibraryFunction("libcholmod.so.3", name, fn);
        };
        c.ok = get(c.start, "cholmod_start") && get(c.finish, "cholmod_finish") &&
               get(c.analyze, "cholmod_analyze") && get(c.factorize, "cholmod_factorize") &&
               get(c.solve2, "cholmod_solve2") && get(c.freeFactor, "cholmod_free_factor") &&
               get(c.freeDense, "cholmod_free_dense");
        return c;
    }();
    return lib;
}

}  // namespace

struct SupernodalCholesky::Data {
    cholmod_common common{};
    cholmod_sparse matrix{};  // a view of the caller's arrays
    cholmod_factor* factor = nullptr;
    cholmod_dense* x = nullptr;  // the solve's result and work vectors, kept for the next solve
    cholmod_dense* y = nullptr;
    cholmod_dense* e = nullptr;
    int n = 0;

    const Cholmod& lib = Library();
    Data() {
        if (!lib.ok) return;
        lib.start(&common);
        common.supernodal = CHOLMOD_SUPERNODAL;
        common.nmethods = 1;
        common.method[0].ordering = CHOLMOD_AMD;
        common.postorder = 1;
        common.print = 0;
        common.error_handler = nullptr;
    }
    ~Data() {
        if (!lib.ok) return;
        Release();
        lib.finish(&common);
    }
    void Release() {
        if (factor) lib.freeFactor(&factor, &common);
        if (x) lib.freeDense(&x, &common);
        if (y) lib.freeDense(&y, &common);
        if (e) lib.freeDense(&e, &common);
    }
};

SupernodalCholesky::SupernodalCholesky() : d_(std::make_unique<Data>()) {}
SupernodalCholesky::~SupernodalCholesky() = default;

int SupernodalCholesky::Analyse(int n, const int* columnStart, const int* rowIndex) {
    Data& d = *d_;
    if (!d.lib.ok) return 0;
    d.Release();
    d.n = n;
    cholmod_sparse& a = d.matrix;
    a = cholmod_sparse{};
    a.nrow = a.ncol = static_cast<size_t>(n);
    a.nzmax = static_cast<size_t>(columnStart[n]);
    a.p = const_cast<int*>(columnStart);
    a.i = const_cast<int*>(rowIndex);
    a.stype = 1;  // symmetric: the upper triangle is read, the lower one ignored
    a.itype = CHOLMOD_INT;
    a.xtype = CHOLMOD_PATTERN;  // the numbers come with Factor
    a.dtype = CHOLMOD_DOUBLE;
    a.sorted = 1;
    a.packed = 1;
    d.factor = d.lib.analyze(&a, &d.common);
    return d.factor && d.common.status == CHOLMOD_OK ? 1 : 0;
}

int SupernodalCholesky::Factor(const double* values) {
    Data& d = *d_;
    if (!d.factor) return 0;
    d.matrix.xtype = CHOLMOD_REAL;
    d.matrix.x = const_cast<double*>(values);
    d.common.status = CHOLMOD_OK;
    if (!d.lib.factorize(&d.matrix, d.factor, &d.common)) return 0;
    return d.common.status == CHOLMOD_OK && d.factor->minor == d.factor->n ? 1 : 0;
}

void SupernodalCholesky::Solve(double* x) {
    Data& d = *d_;
    cholmod_dense b{};
    b.nrow = static_cast<size_t>(d.n);
    b.ncol = 1;
    b.nzmax = static_cast<size_t>(d.n);
    b.d = static_cast<size_t>(d.n);
    b.x = x;
    b.xtype = CHOLMOD_REAL;
    b.dtype = CHOLMOD_DOUBLE;
    if (!d.lib.solve2(CHOLMOD_A, d.factor, &b, nullptr, &d.x, nullptr, &d.y, &d.e, &d.common)) return;
    std::memcpy(x, d.x->x, static_cast<size_t>(d.n) * sizeof(double));
}
