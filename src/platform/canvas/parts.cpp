// What the canvas's own writers share: the drawable parts of the raster, boxes filled within them,
// and coverage blended as the painter blends its fills.
#include "platform/canvas/parts.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <cstring>
#include <cwchar>

namespace platform {

void DrawableParts(CanvasData& d, const QRect& area, std::vector<QRect>& parts) {
    parts.clear();
    const QRect inside = Meet(area, d.Raster().rect());
    if (inside.isEmpty()) return;
    if (!d.clipped) {
        parts.push_back(inside);
        return;
    }
    if (!inside.intersects(d.deviceClipBox)) return;
    const QRect* box = d.deviceClip.begin();
    const QRect* const end = d.deviceClip.end();
    // The parts keep the clip's order, so they run in bands as well.
    if (d.clipBanded)
        box = std::partition_point(box, end, [&](const QRect& b) { return b.bottom() < inside.top(); });
    for (; box != end; ++box) {
        if (d.clipBanded && box->top() > inside.bottom()) break;
        if (const QRect part = Meet(inside, *box); !part.isEmpty()) parts.push_back(part);
    }
}

QRect DrawableBox(CanvasData& d) {
    const QRect raster = d.Raster().rect();
    return d.clipped ? raster & d.deviceClipBox : raster;
}

Rows::Rows(CanvasData& d)
    : bits(d.Raster().bits()), stride(d.Raster().bytesPerLine()), banded(!d.clipped || d.clipBanded) {}

void FillPixels(QRgb* to, qsizetype count, QRgb colour) {
    // The C library's wide-character fill is vectorised for the machine it runs on, which the
    // build's own loop is not: a running lab clears the boxes it draws again at every tick.
    if constexpr (sizeof(wchar_t) == sizeof(QRgb))
        std::wmemset(reinterpret_cast<wchar_t*>(to), static_cast<wchar_t>(colour),
                     static_cast<size_t>(count));
    else
        std::fill(to, to + count, colour);
}

void FillParts(const Rows& rows, const std::vector<QRect>& parts, const QRect& box, QRgb colour) {
    uchar* const bits = rows.bits;
    const qsizetype stride = rows.stride;
    auto part = parts.begin();
    if (rows.banded)
        part =
            std::partition_point(part, parts.end(), [&](const QRect& p) { return p.bottom() < box.top(); });
    for (; part != parts.end(); ++part) {
        if (rows.banded && part->top() > box.bottom()) break;
        const QRect r = Meet(box, *part);
        if (r.isEmpty()) continue;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(bits + stride * y);
            FillPixels(row + r.left(), r.width(), colour);
        }
    }
}

std::array<int, 4> BoundsOf(const std::vector<CanvasPoint>& points) {
    int left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const CanvasPoint& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right, bottom};
}

QRect OpaqueBox(const QImage& image) {
    const int w = image.width(), h = image.height();
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < w && qAlpha(row[first]) == 0) ++first;
        if (first == w) continue;
        int last = w - 1;
        while (qAlpha(row[last]) == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void BlendRowScalar(QRgb* out, const uchar* a, int width, QRgb colour) {
    for (int x = 0; x < width; ++x)
        if (a[x] != 0) out[x] = a[x] == 255 ? colour : BlendCoverage(colour, out[x], a[x]);
}

#if defined(__SSE2__)
namespace {

// BlendCoverage over eight pixels, each with its own coverage (0 and 255 included, which leave the
// pixel and write the colour).
inline void BlendEight(QRgb* out, const uchar* a, QRgb colour) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(0x80);
    const __m128i c = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
    // x * by / 255 in each 16-bit lane, rounded as BlendCoverage rounds.
    const auto times = [&](__m128i x, __m128i by) {
        __m128i t = _mm_mullo_epi16(x, by);
        t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half);
        return _mm_srli_epi16(t, 8);
    };
    for (int k = 0; k < 8; k += 4) {
        uint32_t four;
        std::memcpy(&four, a + k, 4);
        __m128i cover = _mm_cvtsi32_si128(static_cast<int>(four));
        cover = _mm_unpacklo_epi8(cover, cover);
        cover = _mm_unpacklo_epi16(cover, cover);  // each coverage in its pixel's four bytes
        const __m128i lowCover = _mm_unpacklo_epi8(cover, zero), highCover = _mm_unpackhi_epi8(cover, zero);
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + k));
        const __m128i low = _mm_add_epi16(
            times(c, lowCover), times(_mm_unpacklo_epi8(under, zero), _mm_sub_epi16(full, lowCover)));
        const __m128i high = _mm_add_epi16(
            times(c, highCover), times(_mm_unpackhi_epi8(under, zero), _mm_sub_epi16(full, highCover)));
        // Each channel's two products add up to 255 at most: nothing saturates.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_packus_epi16(low, high));
    }
}

}  // namespace

void BlendRowSse2(QRgb* out, const uchar* a, int width, QRgb colour) {
    int x = 0;
    // Eight pixels at a time, passed over or written whole where they are all uncovered or all
    // covered: most of a large glyph's box is one or the other.
    for (; x + 8 <= width; x += 8) {
        uint64_t eight;
        std::memcpy(&eight, a + x, 8);
        if (eight == 0) continue;
        if (eight == ~uint64_t{0}) {
            std::fill(out + x, out + x + 8, colour);
            continue;
        }
        BlendEight(out + x, a + x, colour);
    }
    BlendRowScalar(out + x, a + x, width - x, colour);
}
#endif

void BlendRow(QRgb* out, const uchar* a, int width, QRgb colour) {
#if defined(__SSE2__)
    BlendRowSse2(out, a, width, colour);
#else
    BlendRowScalar(out, a, width, colour);
#endif
}

}  // namespace platform
