// The masks of glyphs: each glyph's coverage rendered by FreeType once per face, glyph, device size,
// style drawn from the face and place within a device pixel (a quarter of a pixel across; lines
// stand on whole device pixels), and kept on the canvas's account; a drawing blends them in the
// text's colour. A mask that would only take the place of masks in use is rendered, blended and let
// go.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <cmath>
#include <cstdlib>

#include "platform/canvas/hash.h"
#include "platform/canvas/kept_by_bytes.h"
#include "platform/canvas/parts.h"

namespace platform {

namespace {

int64_t rendered = 0;

// What a glyph's mask is made from.
struct GlyphKey {
    FaceInFont face;
    uint32_t glyph = 0;
    int pixelSize = 0;
    int64_t ratio = 0;  // the pixel ratio, 16.16
    int quarter = 0;    // its origin's place within a device pixel, quarters of it across
    bool operator==(const GlyphKey&) const = default;
};

struct Mask {
    GlyphKey key;
    bool gamma = false;  // blended in light's own measure (a face of the compact outline format)
    int left = 0, top = 0, width = 0, height = 0;  // from the origin's device pixel, y downward
    std::vector<uint8_t> coverage;
};

KeptByBytes<Mask>& Masks() {
    static auto& masks = *new KeptByBytes<Mask>;
    return masks;
}

uint64_t HashOfKey(const GlyphKey& k) {
    return HashOf({k.face.file, uint64_t{k.face.embolden} << 1 | uint64_t{k.face.slant}, k.glyph,
                   static_cast<uint64_t>(k.pixelSize), static_cast<uint64_t>(k.ratio),
                   static_cast<uint64_t>(k.quarter)});
}

// A slanted style leans its glyphs by a fifth of their height, as the font libraries slant a face
// that has no italic.
constexpr FT_Fixed kSlant = 0x10000 / 5;
// The largest glyph (its pixel size times the ratio) rendered as small text is.
constexpr int kLargestHinted = 64;

// `m` may be a scratch mask that held another glyph: a glyph without ink (a blank) leaves it empty.
void Render(const GlyphKey& key, Mask& m) {
    ++rendered;
    m.key = key;
    m.gamma = false;
    m.left = m.top = m.width = m.height = 0;
    m.coverage.clear();
    const auto open = OpenFaceOf(key.face.file);
    // At the font's own size, as the toolkit draws text: hinted lightly (up and down alone) on a
    // screen of one device pixel to a pixel; on a scaled screen scaled to the device's size, unhinted,
    // so that the text keeps its weight. Glyphs larger than the toolkit keeps (64 device pixels) it
    // fills from their plain outlines, unhinted and blended plainly.
    FT_Face face = SizedFaceOf(*open, int64_t{key.pixelSize} * 64);
    if (!face) return;
    FT_Matrix scale{key.ratio, key.face.slant ? FT_MulFix(key.ratio, kSlant) : 0, 0, key.ratio};
    FT_Vector shift{key.quarter * 16, 0};
    FT_Set_Transform(face, &scale, &shift);
    const bool large = int64_t{key.pixelSize} * key.ratio > int64_t{kLargestHinted} << 16;
    const FT_Int32 hinting = key.ratio == 0x10000 && !large ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    const FT_Error loaded = FT_Load_Glyph(face, key.glyph, hinting | FT_LOAD_NO_BITMAP);
    FT_Set_Transform(face, nullptr, nullptr);
    if (loaded != 0) return;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
    m.gamma = !large && DarkenedStems(*open);
    if (key.face.embolden) FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
    const FT_Bitmap& b = slot->bitmap;
    if (b.pixel_mode != FT_PIXEL_MODE_GRAY || b.width == 0 || b.rows == 0) return;
    m.left = slot->bitmap_left;
    m.top = -slot->bitmap_top;
    m.width = static_cast<int>(b.width);
    m.height = static_cast<int>(b.rows);
    m.coverage.resize(static_cast<size_t>(m.width) * static_cast<size_t>(m.height));
    for (int y = 0; y < m.height; ++y) {
        const unsigned char* row = b.buffer + static_cast<ptrdiff_t>(y) * b.pitch;
        std::copy(row, row + m.width,
                  m.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(m.width));
    }
}

// The faces of the compact outline format have their stems darkened by FreeType, made for a blend in
// light's own measure: their edges are blended with the measure screens show taken off and put back
// (a gamma of 1.7), so that the text keeps its weight. The painter's own blend is the same.
constexpr double kTextGamma = 1.7;

struct GammaTables {
    uint16_t toLinear[256];
    uint8_t fromLinear[65536];
    GammaTables() {
        for (int v = 0; v < 256; ++v)
            toLinear[v] = static_cast<uint16_t>(std::lround(std::pow(v / 255.0, kTextGamma) * 65535));
        for (int l = 0; l < 65536; ++l)
            fromLinear[l] = static_cast<uint8_t>(std::lround(std::pow(l / 65535.0, 1 / kTextGamma) * 255));
    }
};

const GammaTables& Gamma() {
    static const auto& tables = *new GammaTables;
    return tables;
}

void BlendRowGamma(QRgb* out, const uchar* a, int width, QRgb colour) {
    const GammaTables& g = Gamma();
    const uint32_t sr = g.toLinear[qRed(colour)], sg = g.toLinear[qGreen(colour)],
                   sb = g.toLinear[qBlue(colour)];
    for (int x = 0; x < width; ++x) {
        const uint32_t c = a[x];
        if (c == 0) continue;
        const QRgb d = out[x];
        if (c == 255) {
            out[x] = colour;
        } else if (qAlpha(d) != 255) {
            // A layer's pixel not yet opaque: blended plainly.
            out[x] = BlendCoverage(colour, d, c);
        } else {
            const auto mix = [&](uint32_t s, uint32_t under) {
                return g.fromLinear[(s * c + g.toLinear[under] * (255 - c) + 127) / 255];
            };
            out[x] = qRgb(mix(sr, qRed(d)), mix(sg, qGreen(d)), mix(sb, qBlue(d)));
        }
    }
}

}  // namespace

void BlendGlyphs(CanvasData& d, const FaceSet& set, int pixelSize, const std::vector<PlacedGlyph>& glyphs,
                 double originX, double originY, QRgb colour) {
    if (glyphs.empty()) return;
    const double ratio = d.ratio;
    const QRect raster = d.Raster().rect(), drawable = DrawableBox(d);
    if (drawable.isEmpty()) return;
    const int64_t ratio16 = std::llround(ratio * 65536);
    // A glyph's ink lies within its outline, itself within three sizes of its origin; a style drawn
    // from the face and hinting add less than another size and eight pixels.
    const double reach = 4.0 * pixelSize * ratio + 8;
    const Rows rows(d);
    const double ox = originX * ratio, oy = originY * ratio;
    Mask scratch;
    for (const PlacedGlyph& g : glyphs) {
        const double x = ox + g.x * ratio / 64.0, y = oy + g.y * ratio / 64.0;
        if (x + reach < drawable.left() || y + reach < drawable.top() || y - reach > drawable.bottom() + 1)
            continue;
        if (x - reach > drawable.right() + 1) {
            // Glyphs stand left to right, a mark at most a size back from its base.
            if (x - 2 * reach > drawable.right() + 1) break;
            continue;
        }
        int ix = static_cast<int>(std::floor(x));
        int quarter = static_cast<int>(std::lround((x - ix) * 4));
        if (quarter == 4) {
            ++ix;
            quarter = 0;
        }
        const int iy = static_cast<int>(std::lround(y));
        const GlyphKey key{set.Face(g.face), g.glyph, pixelSize, ratio16, quarter};
        const uint64_t hash = HashOfKey(key);
        const Mask* m = Masks().Find(hash, [&key](const Mask& k) { return k.key == key; });
        if (!m) {
            if (Masks().Full()) {
                Render(key, scratch);
                m = &scratch;
            } else {
                Mask made;
                Render(key, made);
                const size_t bytes = sizeof(Mask) + 64 + made.coverage.capacity();
                m = &Masks().Keep(hash, std::move(made), bytes);
            }
        }
        if (m->coverage.empty()) continue;
        const QRect placed = Meet(QRect(ix + m->left, iy + m->top, m->width, m->height), raster);
        if (placed.isEmpty()) continue;
        const int left = ix + m->left, top = iy + m->top;
        const auto blend = m->gamma ? BlendRowGamma : BlendRow;
        ForEachDrawable(d, placed, [&](const QRect& part) {
            for (int row = part.top(); row <= part.bottom(); ++row)
                blend(reinterpret_cast<QRgb*>(rows.bits + rows.stride * row) + part.left(),
                      m->coverage.data() + static_cast<size_t>(row - top) * static_cast<size_t>(m->width) +
                          static_cast<size_t>(part.left() - left),
                      part.width(), colour);
        });
    }
}

int64_t GlyphsRendered() {
    return rendered;
}

void ForgetGlyphMasks() {
    Masks().Clear();
}

}  // namespace platform
