// Counts the bytes the program holds through operator new, so that a test can see how much
// memory a routine needs at its peak. Every other form of new and delete ends in these.
#include "allocation_peak.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> g_held{0};
std::atomic<size_t> g_peak{0};

void Count(void* p) {
    const size_t held = g_held += malloc_usable_size(p);
    size_t peak = g_peak.load();
    while (held > peak && !g_peak.compare_exchange_weak(peak, held)) {
    }
}

}  // namespace

void* operator new(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    Count(p);
    return p;
}

void operator delete(void* p) noexcept {
    if (!p) return;
    g_held -= malloc_usable_size(p);
    std::free(p);
}

void operator delete(void* p, size_t) noexcept { operator delete(p); }

AllocationPeak::AllocationPeak() : start_(g_held.load()) { g_peak = start_; }

size_t AllocationPeak::Bytes() const { return g_peak.load() - start_; }
