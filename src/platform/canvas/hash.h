#pragma once
// Private to the canvas: the one hash its caches find their values by. A key is what a value was
// made from (a font and a text, a glyph and its place, a picture and its stretch), mixed a field at
// a time; a cache still asks whether the value under a hash is the one asked for before it gives it.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace platform {

inline uint64_t HashMix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

inline uint64_t HashOf(std::initializer_list<uint64_t> fields) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const uint64_t v : fields) h = HashMix(h, v);
    return h;
}

inline uint64_t HashOf(double v) {
    return std::bit_cast<uint64_t>(v);
}

inline uint64_t HashOfBytes(std::string_view bytes) {
    // FNV-1a a word at a time, then mixed: texts are keys as often as numbers are.
    uint64_t h = 0xcbf29ce484222325ull ^ bytes.size();
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word = 0;
        for (size_t k = 0; k < 8; ++k) word |= uint64_t{static_cast<unsigned char>(bytes[i + k])} << (8 * k);
        h = (h ^ word) * 0x100000001B3ull;
        h ^= h >> 29;
    }
    uint64_t tail = 0;
    for (size_t k = 0; i + k < bytes.size(); ++k)
        tail |= uint64_t{static_cast<unsigned char>(bytes[i + k])} << (8 * k);
    return HashMix(h, tail);
}

}  // namespace platform
