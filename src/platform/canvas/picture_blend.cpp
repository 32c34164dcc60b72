// Picture pixels blended over the raster's as the painter blends a premultiplied picture over an
// opaque raster, along a row: the destination's share scaled by 255 - alpha and rounded as the
// painter rounds, the source added. A picture of glass or shading is mostly partly transparent
// pixels, so the row is blended several pixels at a time, each pair of a pixel's channels in the two
// 16-bit halves of its 32 bits: eight with AVX2 where the processor has it (found when the program
// runs), else four with SSE2.
#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "platform/canvas/parts.h"

namespace platform {

namespace {

inline QRgb BlendOver(QRgb s, QRgb d) {
    const uint a = 255 - qAlpha(s);
    uint t = (d & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    uint u = ((d >> 8) & 0xff00ff) * a;
    u = u + ((u >> 8) & 0xff00ff) + 0x800080;
    u &= 0xff00ff00;
    return s + (u | t);
}

}  // namespace

void BlendOverRowScalar(QRgb* to, const QRgb* from, int count) {
    for (int k = 0; k < count; ++k) to[k] = BlendOver(from[k], to[k]);
}

#if defined(__SSE2__)
void BlendOverRowSse2(QRgb* to, const QRgb* from, int count) {
    const __m128i pairs = _mm_set1_epi32(0x00ff00ff), full = _mm_set1_epi16(255), half = _mm_set1_epi16(0x80);
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + k));
        // 255 - alpha in both halves of each pixel.
        __m128i share = _mm_srli_epi32(s, 24);
        share = _mm_sub_epi16(full, _mm_or_si128(share, _mm_slli_epi32(share, 16)));
        // Blue and red, then green and alpha, each times the share / 255, rounded as BlendOver.
        __m128i br = _mm_mullo_epi16(_mm_and_si128(d, pairs), share);
        __m128i ga = _mm_mullo_epi16(_mm_srli_epi16(d, 8), share);
        br = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(br, _mm_srli_epi16(br, 8)), half), 8);
        ga = _mm_andnot_si128(pairs, _mm_add_epi16(_mm_add_epi16(ga, _mm_srli_epi16(ga, 8)), half));
        // A premultiplied channel is at most its alpha: no sum passes 255.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), _mm_add_epi8(s, _mm_or_si128(br, ga)));
    }
    BlendOverRowScalar(to + k, from + k, count - k);
}
#endif

#if QUORVANE_BLEND_AVX2
bool ProcessorHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

namespace {

// As BlendOverRowSse2 blends four pixels, eight.
[[gnu::target("avx2")]] inline __m256i BlendEight(__m256i s, __m256i d) {
    const __m256i pairs = _mm256_set1_epi32(0x00ff00ff), full = _mm256_set1_epi16(255),
                  half = _mm256_set1_epi16(0x80);
    __m256i share = _mm256_srli_epi32(s, 24);
    share = _mm256_sub_epi16(full, _mm256_or_si256(share, _mm256_slli_epi32(share, 16)));
    __m256i br = _mm256_mullo_epi16(_mm256_and_si256(d, pairs), share);
    __m256i ga = _mm256_mullo_epi16(_mm256_srli_epi16(d, 8), share);
    br = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(br, _mm256_srli_epi16(br, 8)), half), 8);
    ga = _mm256_andnot_si256(pairs, _mm256_add_epi16(_mm256_add_epi16(ga, _mm256_srli_epi16(ga, 8)), half));
    return _mm256_add_epi8(s, _mm256_or_si256(br, ga));
}

}  // namespace

[[gnu::target("avx2")]] void BlendOverRowAvx2(QRgb* to, const QRgb* from, int count) {
    int k = 0;
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    for (; k + 8 <= count; k += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + k));
        // Eight fully transparent pixels leave the raster as it is, eight opaque ones are copied.
        if (_mm256_testz_si256(s, s)) continue;
        if (_mm256_testc_si256(s, alphas)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + k), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + k));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + k), BlendEight(s, d));
    }
    if (k == count) return;
    // The last few through a mask of the lanes below their count: the others are neither read nor
    // written.
    const __m256i mask =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(count - k), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(from + k), mask);
    const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(to + k), mask);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(to + k), mask, BlendEight(s, d));
}
#endif

RowBlend FastestRowBlend() {
    static const RowBlend fastest = []() -> RowBlend {
#if QUORVANE_BLEND_AVX2
        if (ProcessorHasAvx2()) return &BlendOverRowAvx2;
#endif
#if defined(__SSE2__)
        return &BlendOverRowSse2;
#else
        return &BlendOverRowScalar;
#endif
    }();
    return fastest;
}

}  // namespace platform
