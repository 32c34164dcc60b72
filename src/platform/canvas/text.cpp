// The canvas's text: each line laid out once in its font (text_runs.cpp) and kept for every canvas,
// its glyphs blended from their kept masks (glyphs.cpp), in every style and at every pixel ratio. A
// redraw writes the same texts in the same fonts every time. A font is its face name's fallback set
// (font_faces.cpp) at a pixel size, with its style; the lines stand one line height apart, the
// first face's ascent and descent, each rounded to a pixel. Underlines and strike-outs lie where a
// text layout draws them: below the baseline by the font's underline position rounded up and half
// a pixel (within the descent), above it by a third of the ascent, one line width wide, from the
// whole pixel the line starts at to the one its advance ends at.
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/canvas/hash.h"
#include "platform/canvas/kept_by_bytes.h"
#include "platform/canvas/parts.h"
#include "platform/canvas/text_runs.h"

namespace platform {

namespace {

// A line of text in a font, laid out.
struct ShapedLine {
    std::shared_ptr<const FaceSet> set;
    int pixelSize = 0;
    std::string text;
    LaidOutLine laid;
    int width = 0;  // its advance, rounded
};

bool SameLine(const ShapedLine& l, const FaceSet& set, int pixelSize, const std::string& text) {
    return l.pixelSize == pixelSize && l.set->Key() == set.Key() && l.text == text;
}

// The lines of every canvas by the hash of their font and text: as many as those of a scene within
// its limits take.
KeptByBytes<std::shared_ptr<const ShapedLine>>& Lines() {
    static auto& lines = *new KeptByBytes<std::shared_ptr<const ShapedLine>>;
    return lines;
}

// The fonts the canvases were given, each resolved to its set and metrics.
KeptByBytes<std::shared_ptr<const TextFont>>& Fonts() {
    static auto& fonts = *new KeptByBytes<std::shared_ptr<const TextFont>>;
    return fonts;
}

int PixelSizeOf(double points) {
    const double px = std::round(points * 96.0 / 72.0);
    return px < 1 ? 1 : px > 100000 ? 100000 : static_cast<int>(px);
}

uint64_t FontHash(const CanvasFont& f) {
    return HashMix(HashOfBytes(f.face),
                   HashOf({HashOf(f.size), uint64_t{f.bold != 0}, uint64_t{f.italic != 0},
                           uint64_t{f.strikeOut != 0}, uint64_t{f.underline != 0}}));
}

// The line of the text (not empty) in the font, laid out and kept.
std::shared_ptr<const ShapedLine> LineOf(const TextFont& font, const std::string& text) {
    const FaceSet& set = *font.set;
    const uint64_t h =
        HashMix(HashMix(set.Number(), static_cast<uint64_t>(font.pixelSize)), HashOfBytes(text));
    if (auto* kept = Lines().Find(h, [&](const std::shared_ptr<const ShapedLine>& l) {
            return SameLine(*l, set, font.pixelSize, text);
        }))
        return *kept;
    auto line = std::make_shared<ShapedLine>();
    line->set = font.set;
    line->pixelSize = font.pixelSize;
    line->text = text;
    LayOutLine(set, font.pixelSize, text, line->laid);
    line->width = static_cast<int>(std::min<int64_t>((line->laid.advance + 32) >> 6, INT32_MAX / 2));
    const size_t bytes =
        sizeof(ShapedLine) + 96 + text.capacity() + line->laid.glyphs.capacity() * sizeof(PlacedGlyph);
    return Lines().Keep(h, std::move(line), bytes);
}

// Splits at "\r\n", "\r" and "\n": a text of n breaks has n + 1 lines.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            lines.back() += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.emplace_back();
    }
    return lines;
}

// The line's underline and strike-out with the baseline's start at `origin`: each the device pixels
// whose edges lie nearest its box's, filled whole. The painter rounds a line's ends one way when the
// line lies within the clip and another when the clip cuts it, so a redraw clipped to part of a line
// would start it a device pixel apart from the whole redraw where an end falls mid-pixel.
void Decorate(CanvasData& d, const TextFont& font, double x, double baseline, int width) {
    if (!font.underline && !font.strikeOut) return;
    const FontMetrics& m = font.metrics;
    const double lineWidth = m.lineWidth / 64.0;
    const double ascent = m.ascent / 64.0, descent = m.descent / 64.0, underline = m.underlinePosition / 64.0;
    double underlineY = std::ceil(underline) + 0.5;
    if (underline <= descent) underlineY = std::min(underlineY, descent - 0.5);
    const double ratio = d.ratio;
    const auto edge = [ratio](double v) { return static_cast<int>(std::floor(v * ratio + 0.5)); };
    const double left = std::floor(x), right = std::floor(x + width);
    QPainter& p = d.Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QTransform world = p.worldTransform();
    if (ratio != 1) p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (bool under : {true, false}) {
        if (under ? !font.underline : !font.strikeOut) continue;
        const double y = baseline + (under ? underlineY : -ascent / 3);
        const int top = edge(y - lineWidth / 2);
        const int bottom = std::max(top + 1, edge(y + lineWidth / 2));
        if (edge(right) > edge(left))
            p.fillRect(QRect(edge(left), top, edge(right) - edge(left), bottom - top),
                       ToQColor(d.textColour));
    }
    if (ratio != 1) p.setWorldTransform(world);
}

// The device pixels a line drawn with its top left at (x, y) may touch, rounded outward: its
// advance and height with three sizes to spare on every side (a glyph's ink past its advance, a
// mark above its base, a slant, hinting).
QRect ReachOf(const TextFont& font, int width, int x, int y, double ratio) {
    const double spare = 3.0 * font.pixelSize + 8;
    const double left = (x - spare) * ratio, top = (y - spare) * ratio;
    const double right = (x + static_cast<double>(width) + spare) * ratio,
                 bottom = (y + font.metrics.Height() + spare) * ratio;
    const auto clamp = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    return QRect(QPoint(clamp(std::floor(left)), clamp(std::floor(top))),
                 QPoint(clamp(std::ceil(right)), clamp(std::ceil(bottom))));
}

// Writes a line with its top left at (x, y).
void WriteLine(CanvasData& d, const TextFont& font, int x, int y, const ShapedLine& line) {
    if (!ReachOf(font, line.width, x, y, d.ratio).intersects(DrawableBox(d))) return;
    const int baseline = y + font.metrics.ascentPixels;
    BlendGlyphs(d, *line.set, font.pixelSize, line.laid.glyphs, x, baseline,
                ToQRgb(d.textColour) | 0xFF000000);
    Decorate(d, font, x, baseline, line.width);
}

}  // namespace

const TextFont& CanvasData::Font() {
    if (textFont) return *textFont;
    const uint64_t h = FontHash(font);
    if (auto* kept =
            Fonts().Find(h, [this](const std::shared_ptr<const TextFont>& f) { return f->font == font; })) {
        textFont = *kept;
        return *textFont;
    }
    auto made = std::make_shared<TextFont>();
    made->font = font;
    made->set = FaceSetOf(font.face, font.bold != 0, font.italic != 0);
    made->pixelSize = PixelSizeOf(font.size);
    made->underline = font.underline != 0;
    made->strikeOut = font.strikeOut != 0;
    made->metrics = MetricsOf(made->set->Face(0).file, made->pixelSize);
    textFont = Fonts().Keep(h, std::move(made), sizeof(TextFont) + 96 + font.face.capacity());
    return *textFont;
}

void WriteText(CanvasData& d, int x, int y, const std::string& text) {
    const std::shared_ptr<const TextFont> font = (d.Font(), d.textFont);
    const std::vector<std::string> lines = LinesOf(text);
    const int lineHeight = font->metrics.Height();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const int top = static_cast<int>(
            std::clamp<int64_t>(y + static_cast<int64_t>(i) * lineHeight, INT32_MIN / 2, INT32_MAX / 2));
        // Held while it is drawn: keeping the masks of its glyphs may let the kept line go.
        const std::shared_ptr<const ShapedLine> line = LineOf(*font, lines[i]);
        WriteLine(d, *font, x, top, *line);
    }
}

int TextWidthOf(CanvasData& d, const std::string& text) {
    const std::shared_ptr<const TextFont> font = (d.Font(), d.textFont);
    int widest = 0;
    for (const std::string& l : LinesOf(text))
        if (!l.empty()) widest = std::max(widest, LineOf(*font, l)->width);
    return widest;
}

int TextHeightOf(CanvasData& d, const std::string& text) {
    return d.Font().metrics.Height() * static_cast<int>(LinesOf(text).size());
}

int64_t TextLinesShaped() {
    return LinesLaidOut();
}

void ForgetKeptTexts() {
    Lines().Clear();
    Fonts().Clear();
    ForgetKeptFaces();
    ForgetGlyphMasks();
#if defined(__GLIBC__)
    // What was let go lies in small pieces between what stays, which the allocator keeps for later
    // small values: the pages wholly free go back, so that the next scene's rasters and large
    // values do not come on top of them.
    malloc_trim(0);
#endif
}

void Canvas::Text(int x, int y, const std::string& text) {
    if (d_->recorder) Record("Text(" + Join({x, y}) + "," + text + ")");
    if (text.empty()) return;
    WriteText(*d_, x, y, text);
    d_->Changed();
}

int Canvas::TextWidth(const std::string& text) const {
    return TextWidthOf(*d_, text);
}

int Canvas::TextHeight(const std::string& text) const {
    return TextHeightOf(*d_, text);
}

}  // namespace platform
