// The canvas's text: lines shaped once and kept for every canvas, drawn as the painter draws their
// glyph runs, in every style and at every pixel ratio. A redraw writes the same texts in the same
// fonts every time; laying the text out was most of its cost. The glyphs the painter keeps
// ready-made it draws itself; larger ones, which it fills from their outlines every time, are
// blended from masks (glyphs.cpp). Underlines and strike-outs lie where a text layout draws
// them: below the baseline by the font's underline position rounded up and half a pixel (within the
// descent), above it by a third of the ascent, one line width wide, from the whole pixel the line
// starts at to the one its advance ends at.
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextLayout>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/canvas/parts.h"
#include "platform/canvas/kept_by_bytes.h"

namespace platform {

namespace {

// A line of text in a font, as it is shaped: its glyph runs found when it is first drawn or measured,
// and its width with them.
struct ShapedLine {
    CanvasFont font;
    std::string text;
    QList<QGlyphRun> runs;  // glyph positions relative to the start of the baseline; undecorated
    int ascent = 0;         // where drawing puts the baseline below the line's top
    qreal advance = 0;      // what its decorations span
    qreal underlineY = 0, strikeOutY = 0, lineWidth = 0;  // relative to the baseline
    QRect reach;             // every pixel drawing may touch, relative to the line's top left
    mutable int width = -1;  // found when first measured, or with the runs
    // A line far longer than any canvas is kept as the widths of its pieces, each piece shaped when
    // the line is measured and kept as a line of its own, which the drawing finds: shaping it whole
    // cost memory in proportion to its length, shaping its pieces at every redraw most of the
    // redraw's time, and measuring them apart from their shaping a third of the first drawing's.
    std::vector<int> pieceEnds;  // byte offsets, empty for an ordinary line
    std::vector<int> pieceWidths;
};

// Bytes of a line shaped whole; a longer one is shaped in pieces of at most this size.
constexpr size_t kPieceBytes = 1024;

int64_t& Shapings() {
    static int64_t shaped = 0;
    return shaped;
}

// The lines of every canvas by the hash of their font and text: as many as those of a scene within
// its limits take.
KeptByBytes<ShapedLine>& Lines() {
    static auto& lines = *new KeptByBytes<ShapedLine>;
    return lines;
}

// About what a kept line takes in memory: its record, texts, glyph runs and their glyphs.
size_t BytesOf(const ShapedLine& line) {
    size_t glyphs = 0;
    for (const QGlyphRun& run : line.runs) glyphs += static_cast<size_t>(run.glyphIndexes().size());
    return sizeof(ShapedLine) + 64 + line.text.capacity() + line.font.face.capacity() +
           384 * static_cast<size_t>(line.runs.size()) + 20 * glyphs +
           8 * (line.pieceEnds.capacity() + line.pieceWidths.capacity());
}

// The runs of a text laid out in the font, their glyphs placed from the start of the baseline,
// undecorated (the line draws its own decorations, once); and the line's advance.
QList<QGlyphRun> RunsOf(const QFont& font, const QString& q, qreal* advance) {
    ++Shapings();
    // Each character in the face found for it before, so that the layout searches for none.
    QList<QTextLayout::FormatRange> faces;
    QString laid = q;
    const bool named = FaceFormatsOf(font, laid, faces);
    QTextLayout layout(named ? laid : q, font);
    if (named) layout.setFormats(faces);
    // The layout keeps its shaped glyphs for glyphRuns, which otherwise shapes the text again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& point : positions) point.setY(point.y() - line.ascent());
        run.setPositions(positions);
        run.setUnderline(false);
        run.setStrikeOut(false);
        run.setOverline(false);
    }
    if (advance) *advance = line.horizontalAdvance();
    return runs;
}

const ShapedLine& LineOf(CanvasData& d, const std::string& text);

// The pieces of a long line, cut between characters, each shaped and kept as a line, and their
// widths; it reaches the whole cell with a glyph height to spare on every side. A piece is never
// longer than kPieceBytes, so that it is shaped whole as a line of its own (a run of stray
// continuation bytes is cut where it reaches that).
void MeasurePieces(CanvasData& d, ShapedLine& line, const QFontMetrics& metrics) {
    const std::string& t = line.text;
    const auto continues = [&t](size_t at) { return (static_cast<unsigned char>(t[at]) & 0xC0) == 0x80; };
    size_t from = 0;
    int64_t width = 0;
    while (from < t.size()) {
        size_t to = std::min(t.size(), from + kPieceBytes);
        if (to < t.size()) {
            // Back to the first byte of the character `to` falls in, at most three back.
            size_t start = to;
            while (start > from && to - start < 3 && continues(start)) --start;
            if (start > from && !continues(start)) to = start;
        }
        const ShapedLine& piece = LineOf(d, t.substr(from, to - from));
        if (piece.width < 0) piece.width = metrics.horizontalAdvance(Q(piece.text));
        const int w = piece.width;
        line.pieceEnds.push_back(static_cast<int>(to));
        line.pieceWidths.push_back(w);
        width += w;
        from = to;
    }
    line.width = static_cast<int>(std::min<int64_t>(width, INT32_MAX / 2));
    const int m = metrics.height() + 8;
    line.reach = QRect(-m, -m, line.width + 2 * m, metrics.height() + 2 * m);
}

// Whether the text's width is the advance of its line as a text layout lays it out: a text without
// the characters a layout treats apart from the font metrics' measure (controls and tabs, line and
// paragraph separators, the soft hyphen, which shows at a line's end, the string separator U+009C,
// the object replacement character).
bool MeasuredByItsLayout(const QString& q) {
    for (const QChar c : q) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0xAD || u == 0x2028 || u == 0x2029 || u == 0xFFFC)
            return false;
    }
    return true;
}

// Finds the line's runs, its reach and its decorations' places, and its width where the layout's
// advance gives what the font metrics measure (rounded as they round): one shaping for both.
void Shape(CanvasData& d, ShapedLine& line) {
    if (!line.pieceEnds.empty()) return;
    const QFont& font = d.Font();
    const QString q = Q(line.text);
    line.runs = RunsOf(font, q, &line.advance);
    if (line.width < 0 && MeasuredByItsLayout(q))
        line.width = static_cast<int>(std::floor(line.advance + 0.5));
    const QFontMetricsF metrics(font);
    const qreal underline = metrics.underlinePos();
    line.underlineY = std::ceil(underline) + 0.5;
    if (underline <= metrics.descent()) line.underlineY = std::min(line.underlineY, metrics.descent() - 0.5);
    line.strikeOutY = -metrics.ascent() / 3;
    line.lineWidth = metrics.lineWidth();
    // The glyphs' outlines, with the cell their decorations lie in; ink reaches past an outline by a
    // pixel at most (every installed face, bold and slanted ones too), and a quarter of a line's
    // height is spared for hinting and synthetic styles.
    QRectF outlines(0, 0, std::ceil(line.advance) + 1, metrics.height());
    for (const QGlyphRun& run : line.runs) outlines |= run.boundingRect().translated(0, line.ascent);
    const int spare = static_cast<int>(metrics.height() / 4) + 3;
    line.reach = outlines.toAlignedRect().adjusted(-spare, -spare, spare, spare);
}

// The line of the text (not empty) in the canvas's font, shaped and kept; a piece of a long line is
// kept the same way.
const ShapedLine& LineOf(CanvasData& d, const std::string& text) {
    const uint64_t h = TextHash(d.font, text);
    if (ShapedLine* kept =
            Lines().Find(h, [&](const ShapedLine& l) { return l.text == text && l.font == d.font; }))
        return *kept;
    ShapedLine line;
    line.font = d.font;
    line.text = text;
    const QFontMetrics metrics(d.Font());
    line.ascent = metrics.ascent();
    if (text.size() > kPieceBytes) MeasurePieces(d, line, metrics);
    Shape(d, line);
    const size_t bytes = BytesOf(line);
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

// The device pixels of a box of canvas pixels, rounded outward.
QRect DeviceBox(const QRect& box, double ratio) {
    if (ratio == 1) return box;
    const int left = static_cast<int>(std::floor(box.left() * ratio)),
              top = static_cast<int>(std::floor(box.top() * ratio));
    const int right = static_cast<int>(std::ceil((box.right() + 1) * ratio)),
              bottom = static_cast<int>(std::ceil((box.bottom() + 1) * ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The line's underline and strike-out with the baseline's start at `origin`: each the device pixels
// whose edges lie nearest its box's, filled whole. The painter rounds a line's ends one way when the
// line lies within the clip and another when the clip cuts it, so a redraw clipped to part of a line
// would start it a device pixel apart from the whole redraw where an end falls mid-pixel.
void Decorate(CanvasData& d, const ShapedLine& line, QPointF origin, qreal advance) {
    if (!line.font.underline && !line.font.strikeOut) return;
    const double ratio = d.ratio;
    const auto edge = [ratio](qreal v) { return static_cast<int>(std::floor(v * ratio + 0.5)); };
    const qreal left = std::floor(origin.x()), right = std::floor(origin.x() + advance);
    QPainter& p = d.Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QTransform world = p.worldTransform();
    if (ratio != 1) p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (bool under : {true, false}) {
        if (under ? !line.font.underline : !line.font.strikeOut) continue;
        const qreal y = origin.y() + (under ? line.underlineY : line.strikeOutY);
        const int top = edge(y - line.lineWidth / 2);
        const int bottom = std::max(top + 1, edge(y + line.lineWidth / 2));
        if (edge(right) > edge(left))
            p.fillRect(QRect(edge(left), top, edge(right) - edge(left), bottom - top),
                       ToQColor(d.textColour));
    }
    if (ratio != 1) p.setWorldTransform(world);
}

// The run's glyphs whose ink may fall on the drawable box (device pixels), with the run's origin at
// `origin` canvas pixels: the run itself when all may, else a run of those alone (empty when none).
// The painter rasterises every glyph it is given before it clips, and draws each on its own: a long
// line that crosses the canvas costs what it shows.
QGlyphRun GlyphsWithin(const QGlyphRun& run, QPointF origin, double ratio, const QRect& drawable) {
    const QList<QPointF> positions = run.positions();
    // A glyph's ink lies within its outline, itself within twice the size of its origin; a
    // synthetic style and hinting add less than another size and eight pixels.
    const double reach = 3.5 * run.rawFont().pixelSize() * ratio + 8;
    const auto within = [&](QPointF at) {
        const double x = (origin.x() + at.x()) * ratio, y = (origin.y() + at.y()) * ratio;
        return x + reach >= drawable.left() && x - reach <= drawable.right() + 1 &&
               y + reach >= drawable.top() && y - reach <= drawable.bottom() + 1;
    };
    qsizetype in = 0;
    for (const QPointF& at : positions) in += within(at);
    if (in == positions.size()) return run;
    QGlyphRun cut;
    if (in == 0) return cut;
    const QList<quint32> glyphs = run.glyphIndexes();
    QList<quint32> keptGlyphs;
    QList<QPointF> keptAt;
    keptGlyphs.reserve(in);
    keptAt.reserve(in);
    for (qsizetype i = 0; i < positions.size() && i < glyphs.size(); ++i)
        if (within(positions[i])) {
            keptGlyphs.push_back(glyphs[i]);
            keptAt.push_back(positions[i]);
        }
    cut.setRawFont(run.rawFont());
    cut.setGlyphIndexes(keptGlyphs);
    cut.setPositions(keptAt);
    return cut;
}

// Draws runs with the baseline's start at `origin`: the glyphs the painter fills from outlines
// from masks, the others by the painter, each only where it may fall on the drawable box (unless
// the canvas must draw everything with the painter).
void DrawRuns(CanvasData& d, const QList<QGlyphRun>& runs, QPointF origin, bool masks) {
    QPainter* painter = nullptr;
    const QRect drawable = masks ? DrawableBox(d) : QRect();
    for (const QGlyphRun& run : runs) {
        if (masks && FilledFromOutlines(run.rawFont(), d.ratio)) {
            BlendRunFromMasks(d, run, origin, ToQRgb(d.textColour) | 0xFF000000);
            continue;
        }
        const QGlyphRun within = masks ? GlyphsWithin(run, origin, d.ratio, drawable) : run;
        if (within.isEmpty()) continue;
        if (!painter) {
            painter = &d.Painter();
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter->setPen(ToQColor(d.textColour));
        }
        painter->drawGlyphRun(origin, within);
    }
}

// Draws a long line's pieces that can fall on the drawable box (canvas pixels), each the line it was
// kept as (shaped again if the budget let it go), with the line's top left at (x, y). The line is the
// caller's copy: keeping a piece may let go of what the kept lines held before it.
void DrawPieces(CanvasData& d, const ShapedLine& line, int x, int y, const QRect& drawable, bool masks) {
    const int reach = line.ascent * 2 + 16;  // a glyph's overhang past its advance, at most
    int64_t left = x;
    size_t from = 0;
    std::string text;
    for (size_t i = 0; i < line.pieceEnds.size(); ++i) {
        const size_t to = static_cast<size_t>(line.pieceEnds[i]);
        const int64_t right = left + line.pieceWidths[i];
        if (right + reach >= drawable.left() && left - reach <= drawable.right()) {
            text.assign(line.text, from, to - from);
            const QPointF origin(static_cast<double>(left), y + line.ascent);
            if (line.font.underline || line.font.strikeOut) {
                // A copy: the masks its glyphs are drawn from may let the kept piece go.
                const ShapedLine piece = LineOf(d, text);
                DrawRuns(d, piece.runs, origin, masks);
                Decorate(d, piece, origin, piece.advance);
            } else {
                const QList<QGlyphRun> runs = LineOf(d, text).runs;
                DrawRuns(d, runs, origin, masks);
            }
        }
        if (left - reach > drawable.right()) break;
        left = right;
        from = to;
    }
}

// Writes a line with its top left at (x, y).
void WriteLine(CanvasData& d, int x, int y, const ShapedLine& line) {
    const QRect drawable = DrawableBox(d);
    if (!DeviceBox(line.reach.translated(x, y), d.ratio).intersects(drawable)) return;
    if (!line.pieceEnds.empty()) {
        const double r = d.ratio;
        const QRect canvasBox(QPoint(static_cast<int>(std::floor(drawable.left() / r)), 0),
                              QPoint(static_cast<int>(std::ceil((drawable.right() + 1) / r)), 0));
        DrawPieces(d, ShapedLine(line), x, y, canvasBox, d.Writes());
        return;
    }
    const QPointF origin(x, y + line.ascent);
    // Copies: the masks its glyphs are drawn from may let the kept line go.
    if (line.font.underline || line.font.strikeOut) {
        const ShapedLine decorated(line);
        DrawRuns(d, decorated.runs, origin, d.Writes());
        Decorate(d, decorated, origin, decorated.advance);
        return;
    }
    const QList<QGlyphRun> runs = line.runs;
    DrawRuns(d, runs, origin, d.Writes());
}

}  // namespace

void WriteText(CanvasData& d, int x, int y, const std::string& text) {
    const std::vector<std::string> lines = LinesOf(text);
    const int lineHeight = lines.size() > 1 ? QFontMetrics(d.Font()).height() : 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty()) WriteLine(d, x, y + static_cast<int>(i) * lineHeight, LineOf(d, lines[i]));
}

int TextWidthOf(CanvasData& d, const std::string& text) {
    int widest = 0;
    for (const std::string& l : LinesOf(text)) {
        if (l.empty()) continue;
        // Shaped to be measured: the text a canvas measures it mostly draws too. The font first:
        // keeping it may let a kept line go.
        const QFont& font = d.Font();
        const ShapedLine& line = LineOf(d, l);
        if (line.width < 0) line.width = QFontMetrics(font).horizontalAdvance(Q(l));
        widest = std::max(widest, line.width);
    }
    return widest;
}

int TextHeightOf(CanvasData& d, const std::string& text) {
    return QFontMetrics(d.Font()).height() * static_cast<int>(LinesOf(text).size());
}

int64_t TextLinesShaped() {
    return Shapings();
}

void ForgetKeptTexts() {
    Lines().Clear();
    ForgetKeptFaces();
    ForgetKeptFonts();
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
