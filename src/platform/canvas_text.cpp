// The canvas's text: lines shaped once and kept for every canvas, drawn as the painter draws their
// glyph runs, in every style and at every pixel ratio. A redraw writes the same texts in the same
// fonts every time; laying the text out was most of its cost. The glyphs the painter keeps
// ready-made it draws itself; larger ones, which it fills from their outlines every time, are
// blended from masks (canvas_glyphs.cpp). Underlines and
// strike-outs are the painter's lines where a text layout draws them: below the baseline by the
// font's underline position rounded up and half a pixel (within the descent), above it by a third of
// the ascent, one line width wide, from the whole pixel the line starts at to the one its advance ends at.
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextLayout>
#include <cmath>

#include "platform/canvas_parts.h"
#include "platform/kept_by_bytes.h"

namespace platform {

namespace {

// A line of text in a font, as it is shaped: its glyph runs found when it is first drawn, its width
// when it is first measured.
struct ShapedLine {
    CanvasFont font;
    std::string text;
    bool shaped = false;
    QList<QGlyphRun> runs;  // glyph positions relative to the start of the baseline; undecorated
    int ascent = 0;         // where drawing puts the baseline below the line's top
    qreal advance = 0;      // what its decorations span
    qreal underlineY = 0, strikeOutY = 0, lineWidth = 0;  // relative to the baseline
    QRect reach;             // every pixel drawing may touch, relative to the line's top left
    mutable int width = -1;  // found when first measured
    // A line far longer than any canvas is kept as the widths of its pieces and shaped piece by
    // piece where it is drawn: shaping it whole cost memory in proportion to its length.
    std::vector<int> pieceEnds;  // byte offsets, empty for an ordinary line
    std::vector<int> pieceWidths;
};

// Bytes of a line shaped whole; a longer one is shaped in pieces of this size.
constexpr size_t kPieceBytes = 1024;

// The lines of every canvas by the hash of their font and text: as many as those of a scene within
// its limits take.
KeptByBytes<ShapedLine>& Lines() {
    static KeptByBytes<ShapedLine> lines(size_t{96} << 20);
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
    QTextLayout layout(q, font);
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

// The pieces of a long line, cut between characters, and their widths; it reaches the whole cell
// with a glyph height to spare on every side.
void MeasurePieces(ShapedLine& line, const QFontMetrics& metrics) {
    const std::string& t = line.text;
    size_t from = 0;
    int64_t width = 0;
    while (from < t.size()) {
        size_t to = std::min(t.size(), from + kPieceBytes);
        while (to < t.size() && (static_cast<unsigned char>(t[to]) & 0xC0) == 0x80) ++to;
        const int w =
            metrics.horizontalAdvance(QString::fromUtf8(t.data() + from, static_cast<qsizetype>(to - from)));
        line.pieceEnds.push_back(static_cast<int>(to));
        line.pieceWidths.push_back(w);
        width += w;
        from = to;
    }
    line.width = static_cast<int>(std::min<int64_t>(width, INT32_MAX / 2));
    const int m = metrics.height() + 8;
    line.reach = QRect(-m, -m, line.width + 2 * m, metrics.height() + 2 * m);
    line.shaped = true;
}

// Finds the line's runs, its reach and its decorations' places.
void Shape(CanvasData& d, ShapedLine& line) {
    line.shaped = true;
    if (!line.pieceEnds.empty()) return;
    const QFont& font = d.Font();
    line.runs = RunsOf(font, Q(line.text), &line.advance);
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

// The line of the text (not empty) in the canvas's font, kept; shaped when it is to be drawn (a
// line that is only measured never needs its runs).
const ShapedLine& LineOf(CanvasData& d, const std::string& text, bool shaped) {
    const uint64_t h = TextHash(d.font, text);
    ShapedLine line;
    if (ShapedLine* kept = Lines().Find(h)) {
        if (kept->text == text && kept->font == d.font) {
            if (kept->shaped || !shaped) return *kept;
            line = std::move(*kept);  // kept again below, at its size shaped
        }
        Lines().Erase(h);
    }
    if (line.text.empty()) {
        line.font = d.font;
        line.text = text;
        const QFontMetrics metrics(d.Font());
        line.ascent = metrics.ascent();
        if (text.size() > kPieceBytes) MeasurePieces(line, metrics);
    }
    if (shaped && !line.shaped) Shape(d, line);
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

// The line's underline and strike-out with the baseline's start at `origin`.
void Decorate(QPainter& p, const ShapedLine& line, QPointF origin, qreal advance, QColor colour) {
    if (!line.font.underline && !line.font.strikeOut) return;
    QPen pen(colour);
    pen.setWidthF(line.lineWidth);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const qreal left = std::floor(origin.x()), right = std::floor(origin.x() + advance);
    for (bool under : {true, false}) {
        if (under ? !line.font.underline : !line.font.strikeOut) continue;
        const qreal y = origin.y() + (under ? line.underlineY : line.strikeOutY);
        p.drawLine(QLineF(left, y, right, y));
    }
    p.setPen(colour);
}

// Draws runs with the baseline's start at `origin`: the glyphs the painter fills from outlines
// from masks (unless the canvas must draw with the painter), the others by the painter.
void DrawRuns(CanvasData& d, const QList<QGlyphRun>& runs, QPointF origin, bool masks) {
    QPainter* painter = nullptr;
    for (const QGlyphRun& run : runs) {
        if (masks && FilledFromOutlines(run.rawFont(), d.ratio)) {
            BlendRunFromMasks(d, run, origin, ToQRgb(d.textColour) | 0xFF000000);
            continue;
        }
        if (!painter) {
            painter = &d.Painter();
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter->setPen(ToQColor(d.textColour));
        }
        painter->drawGlyphRun(origin, run);
    }
}

// Draws a long line's pieces that can fall on the drawable box (canvas pixels), each shaped on its
// own, with the line's top left at (x, y).
void DrawPieces(CanvasData& d, const ShapedLine& line, int x, int y, const QRect& drawable, bool masks) {
    const int reach = line.ascent * 2 + 16;  // a glyph's overhang past its advance, at most
    int64_t left = x;
    size_t from = 0;
    for (size_t i = 0; i < line.pieceEnds.size(); ++i) {
        const size_t to = static_cast<size_t>(line.pieceEnds[i]);
        const int64_t right = left + line.pieceWidths[i];
        if (right + reach >= drawable.left() && left - reach <= drawable.right()) {
            qreal advance = 0;
            const QList<QGlyphRun> runs = RunsOf(
                d.Font(), QString::fromUtf8(line.text.data() + from, static_cast<qsizetype>(to - from)),
                &advance);
            const QPointF origin(static_cast<double>(left), y + line.ascent);
            DrawRuns(d, runs, origin, masks);
            if (line.font.underline || line.font.strikeOut)
                Decorate(d.Painter(), line, origin, advance, ToQColor(d.textColour));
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
        DrawPieces(d, line, x, y, canvasBox, d.Writes());
        return;
    }
    const QPointF origin(x, y + line.ascent);
    DrawRuns(d, line.runs, origin, d.Writes());
    if (line.font.underline || line.font.strikeOut)
        Decorate(d.Painter(), line, origin, line.advance, ToQColor(d.textColour));
}

}  // namespace

void WriteText(CanvasData& d, int x, int y, const std::string& text) {
    const std::vector<std::string> lines = LinesOf(text);
    const int lineHeight = lines.size() > 1 ? QFontMetrics(d.Font()).height() : 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty())
            WriteLine(d, x, y + static_cast<int>(i) * lineHeight, LineOf(d, lines[i], true));
}

int TextWidthOf(CanvasData& d, const std::string& text) {
    int widest = 0;
    for (const std::string& l : LinesOf(text)) {
        if (l.empty()) continue;
        const ShapedLine& line = LineOf(d, l, false);
        if (line.width < 0) line.width = QFontMetrics(d.Font()).horizontalAdvance(Q(l));
        widest = std::max(widest, line.width);
    }
    return widest;
}

int TextHeightOf(CanvasData& d, const std::string& text) {
    return QFontMetrics(d.Font()).height() * static_cast<int>(LinesOf(text).size());
}

void ForgetKeptTexts() {
    Lines().Clear();
    ForgetKeptFonts();
    ForgetGlyphMasks();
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
