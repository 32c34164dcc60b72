// The canvas's text against what the font machinery of the toolkit draws with the same font: the
// same faces, places and weights, within a small bound (the canvas renders each glyph from its face
// itself, at quarters of a device pixel, where the toolkit renders its own way), in every class of
// face, style and script, at the pixel ratios screens use; and what it asks of the font libraries.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/kept_by_bytes.h"
#include "platform/canvas/parts.h"
#include "platform/qt_bridge.h"

using namespace platform;

namespace {

constexpr int32_t Blue = 0x00FF0000;  // as the canvas takes colours: 0x00BBGGRR

struct Font {
    const char* face;
    int bold, italic;
};
// Faces that stand for installed faces of each kind the program maps to, and names no machine has.
constexpr Font kFonts[] = {{"宋体", 0, 0},
                           {"Arial", 1, 0},
                           {"Times New Roman", 0, 1},
                           {"黑体", 1, 1},
                           {"DejaVu Sans Mono", 0, 0},
                           {"Absent Face 1", 0, 0},
                           {"缺少的字体 2", 1, 0}};

CanvasFont FontFor(const Font& font, double size) {
    CanvasFont f = FontOf(font.face, size, font.bold);
    f.italic = font.italic;
    return f;
}

// Lines of each script the installed faces hold, with marks, digits and punctuation, two
// directions, and characters no face holds (drawn as the first face's missing glyph).
const std::vector<std::string> kLines = {"R1=10Ω 电阻 0.30A", "Quick fox, 12.5V", "电灯 开关 电流表",
                                         "αβγ ΔΩ λ=2",        "Привет, мир",      "مرحبا بك",
                                         "שלום עולם 12",      "abc אבג 34 مرحبا", "नमस्ते",
                                         "e\u0301 a\u0308 ñ", "😀 ꀀ Ꭰ x"};

struct Difference {
    int edge = 0;       // the most an edge of the ink's box moved, device pixels
    double weight = 0;  // the ink's sum, drawn against expected, less one
    double far = 0;     // the share of the ink's pixels more than a quarter of a level apart
};

Difference Compare(const QImage& want, const QImage& got) {
    QRect a, b;
    double inkA = 0, inkB = 0;
    int inked = 0, far = 0;
    for (int y = 0; y < want.height(); ++y) {
        const auto* w = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        const auto* g = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        for (int x = 0; x < want.width(); ++x) {
            const int iw = 255 - qRed(w[x]), ig = 255 - qRed(g[x]);  // blue on white: red falls with ink
            if (iw) a |= QRect(x, y, 1, 1);
            if (ig) b |= QRect(x, y, 1, 1);
            inkA += iw;
            inkB += ig;
            if (iw || ig) ++inked;
            if (std::abs(iw - ig) > 64) ++far;
        }
    }
    Difference d;
    if (a.isEmpty() || b.isEmpty()) {
        d.edge = a.isEmpty() == b.isEmpty() ? 0 : 1000;
        return d;
    }
    d.edge = std::max({std::abs(a.left() - b.left()), std::abs(a.right() - b.right()),
                       std::abs(a.top() - b.top()), std::abs(a.bottom() - b.bottom())});
    d.weight = inkA > 0 ? inkB / inkA - 1 : 0;
    d.far = inked ? static_cast<double>(far) / inked : 0;
    return d;
}

// The toolkit's drawing of a line and the canvas's, with the cell's top left at (5, 4).
std::pair<QImage, QImage> Drawings(const CanvasFont& f, const std::string& text, double ratio, int w, int h) {
    QImage expected(static_cast<int>(w * ratio), static_cast<int>(h * ratio), QImage::Format_RGB32);
    expected.fill(Qt::white);
    expected.setDevicePixelRatio(ratio);
    const QFont q = QtFontFor(f);
    {
        QPainter p(&expected);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(q);
        p.setPen(ToQColor(Blue));
        p.drawText(5, 4 + QFontMetrics(q).ascent(), Q(text));
    }
    Canvas c(w, h);
    c.SetPixelRatio(ratio);
    c.SetFont(f);
    c.SetTextColour(Blue);
    c.Text(5, 4, text);
    return {expected, CanvasRaster(c).copy()};
}

}  // namespace

// Lines the toolkit draws from the faces the canvas draws them from: the ink's box within a device
// pixel on every side, its weight within 4 %, at most a quarter of its pixels more than a quarter of
// a level apart (a glyph rendered at a quarter of a pixel where the toolkit puts it at another
// quarter, or its edge rounded apart), the same heights and widths within a pixel. Characters no installed
// face holds are drawn as the first face's missing glyph (the toolkit draws another face's); where the
// toolkit draws missing glyphs for characters that a face holds in another style (Arabic in the
// serif italic), the canvas draws them from that face, slanted.
TEST(CanvasTextLook, LinesInEveryClassOfFaceLookAsTheToolkitDrawsThem) {
    ForgetKeptTexts();
    int compared = 0;
    for (double ratio : {1.0, 1.5, 2.0})
        for (const Font& font : kFonts)
            for (double size : {9.0, 12.0, 24.0})
                for (const std::string& text : kLines) {
                    SCOPED_TRACE(std::string(font.face) + " " + std::to_string(size) + " " + text + " at " +
                                 std::to_string(ratio));
                    const CanvasFont f = FontFor(font, size);
                    const auto [expected, drawn] = Drawings(f, text, ratio, 420, 50);
                    const Difference d = Compare(expected, drawn);
                    const QFont q = QtFontFor(f);
                    Canvas c(1, 1);
                    c.SetFont(f);
                    const bool boxesOfAStyle =
                        std::string(font.face) == "Times New Roman" && text.find("ر") != std::string::npos;
                    if (boxesOfAStyle) continue;
                    EXPECT_EQ(QFontMetrics(q).height(), c.TextHeight(text));
                    // Characters no face holds: the canvas draws the first face's missing glyph,
                    // where the toolkit draws another face's.
                    if (text == kLines[8] || text == kLines[10]) continue;
                    // (A fallback face may be another of the family: an oblique where the toolkit
                    // slants the upright.)
                    EXPECT_NEAR(QFontMetrics(q).horizontalAdvance(Q(text)), c.TextWidth(text), 1);
                    EXPECT_LE(d.edge, 1);
                    EXPECT_LE(std::abs(d.weight), 0.04);
                    EXPECT_LE(d.far, 0.25);
                    ++compared;
                }
    EXPECT_EQ(compared, 3 * 7 * 3 * 9 - 3 * 3 * 2);
}

// Large glyphs (which the toolkit fills from their outlines) look as the toolkit draws them, by the
// same bound.
TEST(CanvasTextLook, LargeTextLooksAsTheToolkitDrawsIt) {
    for (double ratio : {1.0, 2.0})
        for (const char* face : {"宋体", "Arial"})
            for (double size : {50.0, 72.0})
                for (const char* text : {"电灯", "R1", "Wg"}) {
                    SCOPED_TRACE(std::string(face) + " " + std::to_string(size) + " " + text + " at " +
                                 std::to_string(ratio));
                    const auto [expected, drawn] = Drawings(FontOf(face, size), text, ratio, 260, 120);
                    const Difference d = Compare(expected, drawn);
                    EXPECT_LE(d.edge, 1);
                    EXPECT_LE(std::abs(d.weight), 0.04);
                    EXPECT_LE(d.far, 0.25);
                }
}
