#pragma once
// A buffer of a call sized and set to one value. vector::assign takes the value at run time and
// stores it element by element; here, inlined where the value is a constant, a buffer of zeros
// (or of all ones, -1) is set as one block.
#include <algorithm>
#include <cstddef>
#include <vector>

template <typename T>
[[gnu::always_inline]] inline void Filled(std::vector<T>& v, size_t n, T value) {
    v.resize(n);
    std::fill(v.begin(), v.end(), value);
}
