#pragma once
// The most heap memory held at once while a measurement runs, above what was held when it
// began. The test program's own operator new and delete keep the count.
#include <cstddef>

class AllocationPeak {
  public:
    AllocationPeak();
    // Bytes above the start at the highest point so far.
    size_t Bytes() const;

  private:
    size_t start_;
};
