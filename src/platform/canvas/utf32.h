#pragma once
// Private to the canvas: the characters of a UTF-8 text, as its text path reads them. A byte that
// begins no well-formed character stands for one U+FFFD, as the font libraries read it.
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// Appends the text's characters and, when asked, where each begins in the text.
inline void DecodeUtf8(std::string_view s, std::vector<char32_t>& out, std::vector<uint32_t>* at = nullptr) {
    const auto byte = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto follows = [&](size_t i) { return i < s.size() && (byte(i) & 0xC0) == 0x80; };
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = byte(i);
        char32_t c = 0xFFFD;
        size_t n = 1;
        if (b < 0x80) {
            c = b;
        } else if (b >= 0xC2 && b < 0xE0 && follows(i + 1)) {
            c = (b & 0x1Fu) << 6 | (byte(i + 1) & 0x3Fu);
            n = 2;
        } else if (b >= 0xE0 && b < 0xF0 && follows(i + 1) && follows(i + 2)) {
            const char32_t v = (b & 0x0Fu) << 12 | (byte(i + 1) & 0x3Fu) << 6 | (byte(i + 2) & 0x3Fu);
            if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) {
                c = v;
                n = 3;
            }
        } else if (b >= 0xF0 && b < 0xF5 && follows(i + 1) && follows(i + 2) && follows(i + 3)) {
            const char32_t v = (b & 0x07u) << 18 | (byte(i + 1) & 0x3Fu) << 12 | (byte(i + 2) & 0x3Fu) << 6 |
                               (byte(i + 3) & 0x3Fu);
            if (v >= 0x10000 && v <= 0x10FFFF) {
                c = v;
                n = 4;
            }
        }
        out.push_back(c);
        if (at) at->push_back(static_cast<uint32_t>(i));
        i += n;
    }
}

}  // namespace platform
