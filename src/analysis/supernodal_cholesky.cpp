#include "analysis/supernodal_cholesky.h"

#include <cholmod.h>

#include <cstring>

#include "platform/shared_library.h"

namespace {

// CHOLMOD and the BLAS under it are large and only a densely filling network needs them: they are
// opened with the first such network, not with the program.
//
// CHOLMOD's numeric factorisation forks a fixed team of four OpenMP threads around its copy and
// assembly loops, a count built into the library that no thread count the program sets
// overrides. Their wait between loops is the OpenMP runtime's, fixed when the runtime loads
// (with the Qt libraries, before the program starts) and spinning by default: on a machine busy
// with other work the spinning threads hold the cores the others need, and one factorisation of
// a random network of 10,000 parts took seconds in place of milliseconds. Those loops are
// memory copies over independent rows, short beside the BLAS kernels, so the factorisation runs
// on the calling thread alone: no OpenMP region may be active while it runs (the runtime then
// runs each region on the thread that meets it). Each loop writes the same places in the same
// order on one thread as on four, so the factor is the same to the last bit.
struct OpenMp {  // the runtime's own entry points (its header is the compiler's, not every one's)
    int (*getMaxActiveLevels)() = nullptr;
    void (*setMaxActiveLevels)(int) = nullptr;
};

const OpenMp& OpenMpRuntime() {
    static const OpenMp omp = [] {
        OpenMp o;
        if (!platform::SharedLibraryFunction("libgomp.so.1", "omp_get_max_active_levels",
                                             o.getMaxActiveLevels) ||
            !platform::SharedLibraryFunction("libgomp.so.1", "omp_set_max_active_levels",
                                             o.setMaxActiveLevels))
            o = OpenMp{};
        return o;
    }();
    return omp;
}

// The library's work on the calling thread alone for the lifetime of the value: the limit is
// the calling thread's (the runtime keeps it per thread), so it is set around each call, which
// costs nothing beside a dense factorisation, and the thread's own limit is put back after.
class OneThread {
  public:
    OneThread() : omp_(OpenMpRuntime()) {
        if (!omp_.setMaxActiveLevels) return;
        before_ = omp_.getMaxActiveLevels();
        omp_.setMaxActiveLevels(0);
    }
    ~OneThread() {
        if (omp_.setMaxActiveLevels) omp_.setMaxActiveLevels(before_);
    }
    OneThread(const OneThread&) = delete;
    OneThread& operator=(const OneThread&) = delete;

  private:
    const OpenMp& omp_;
    int before_ = 0;
};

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
        OpenMpRuntime();  // the runtime's entry points found before the library is opened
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
    const OneThread oneThread;
    d.factor = d.lib.analyze(&a, &d.common);
    return d.factor && d.common.status == CHOLMOD_OK ? 1 : 0;
}

int SupernodalCholesky::Factor(const double* values) {
    Data& d = *d_;
    if (!d.factor) return 0;
    d.matrix.xtype = CHOLMOD_REAL;
    d.matrix.x = const_cast<double*>(values);
    d.common.status = CHOLMOD_OK;
    const OneThread oneThread;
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
    const OneThread oneThread;
    if (!d.lib.solve2(CHOLMOD_A, d.factor, &b, nullptr, &d.x, nullptr, &d.y, &d.e, &d.common)) return;
    std::memcpy(x, d.x->x, static_cast<size_t>(d.n) * sizeof(double));
}
