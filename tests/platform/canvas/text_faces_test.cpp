// Text in many scripts and fonts at once: each character's face is found once per family list,
// style and script, and the lines drawn with the faces so found give the painter's pixels.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/parts.h"
#include "platform/qt_bridge.h"

using namespace platform;

namespace {

void AppendUtf8(std::string& s, char32_t c) {
    s += QString::fromUcs4(&c, 1).toStdString();
}

// Letters of scripts spread over the installed faces and past them (a script no face here holds
// is drawn as the first face's missing glyph): Latin, Greek, Cyrillic, Armenian, Hebrew, Arabic,
// Devanagari, Thai, Georgian, Ethiopic, Cherokee, Canadian syllabics, Runic, Mongolian, Hiragana,
// Katakana, Hangul, CJK extension A, CJK, Yi, mathematical letters, emoji.
constexpr char32_t kScripts[] = {0x0061, 0x03B1, 0x0430, 0x0561, 0x05D0,  0x0627, 0x0915, 0x0E01,
                                 0x10D0, 0x1200, 0x13A0, 0x1401, 0x16A0,  0x1820, 0x3041, 0x30A1,
                                 0xAC00, 0x3400, 0x4E00, 0xA000, 0x1D400, 0x1F300};
constexpr int kScriptCount = static_cast<int>(std::size(kScripts));

constexpr int32_t Blue = 0x00FF0000;  // as the canvas takes colours: 0x00BBGGRR

// `count` characters, each of the next script from `script` on, `nth` along in its script (each
// script's letters reach past the 19th).
std::string Mixed(int script, int count, int nth) {
    std::string text;
    for (int k = 0; k < count; ++k) AppendUtf8(text, kScripts[(script + k) % kScriptCount] + nth);
    return text;
}

struct Font {
    const char* face;
    int bold, italic;
};
// Faces that stand for installed faces of each kind the program maps to, and names no machine has.
constexpr Font kFonts[] = {{"宋体", 0, 0}, {"Arial", 1, 0},         {"Times New Roman", 0, 1},
                           {"黑体", 1, 1}, {"Absent Face 1", 0, 0}, {"缺少的字体 2", 1, 0}};

CanvasFont FontFor(const Font& font, double size) {
    CanvasFont f = FontOf(font.face, size, font.bold);
    f.italic = font.italic;
    return f;
}

}  // namespace

// Lines mixing scripts, directions, marks and characters common to all scripts, in faces found
// once, give what the painter draws with the font itself: the same faces, glyphs and places.
TEST(CanvasTextFaces, MixedScriptsDrawThePaintersPixels) {
    ForgetKeptTexts();
    std::vector<std::string> texts = {"R=12.5Ω 电灯 (12)", "abc אבג דהו 12, مرحبا بك!",
                                      "e\u0301 a\u0308 ñ 가각", "x² ∑ 𝐀𝐁 → 3.0A",
                                      // Scripts no face here holds, drawn as the missing glyph.
                                      "Ꭰᐁꀀሀ 5 ᚠᠠ a", "אב ꀀሀ 7"};
    // The scripts the installed faces hold, several to a line, with spaces and digits between them.
    // (A character no face holds is drawn as the first face's missing glyph, where the painter
    // draws some scripts' as boxes of its own.)
    const int held[] = {0, 1, 2, 3, 4, 5, 8, 11, 14, 15, 16, 17, 18, 20};
    for (int from = 0; from < 14; from += 3) {
        std::string text;
        for (int k = 0; k < 5; ++k) {
            AppendUtf8(text, kScripts[held[(from + k) % 14]] + 2 + k);
            if (k == 2) text += " 7 ";
        }
        texts.push_back(text);
    }
    int compared = 0;
    for (const Font& font : kFonts)
        for (double size : {8.0, 12.0})
            for (const std::string& text : texts) {
                const CanvasFont f = FontFor(font, size);
                QImage expected(360, 40, QImage::Format_RGB32);
                expected.fill(Qt::white);
                {
                    const QFont q = QtFontFor(f);
                    QPainter p(&expected);
                    p.setRenderHint(QPainter::TextAntialiasing, true);
                    p.setFont(q);
                    p.setPen(ToQColor(Blue));
                    p.drawText(5, 4 + QFontMetrics(q).ascent(), Q(text));
                }
                Canvas c(360, 40);
                c.SetFont(f);
                c.SetTextColour(Blue);
                c.Text(5, 4, text);
                ASSERT_EQ(expected, CanvasImage(c)) << font.face << " " << size << " " << text;
                ++compared;
            }
    EXPECT_EQ(6 * 2 * 11, compared);
}

// A character's face is searched for once per family list, style and script: lines of other
// characters of the same scripts, at other sizes, and under other names that stand for the same
// face search for none; every line is laid out with its faces named, none left to the search the
// font machinery makes for each font of its own.
TEST(CanvasTextFaces, TheSameFontsAndScriptsSearchForNoFaceAgain) {
    ForgetKeptTexts();
    Canvas c(400, 40);
    const auto draw = [&c](const Font& font, double size, int nth) {
        c.SetFont(FontFor(font, size));
        for (int script = 0; script < kScriptCount; script += 5) {
            const std::string text = Mixed(script, 5, nth) + " " + Mixed(script + 5, 1, nth);
            c.Text(0, 0, text);
            QList<QTextLayout::FormatRange> formats;
            QString laid = Q(text);
            EXPECT_TRUE(FaceFormatsOf(QtFontFor(FontFor(font, size)), laid, formats)) << text;
        }
    };
    const int64_t before = FontResolutions();
    for (const Font& font : kFonts) draw(font, 9, 0);
    const int64_t first = FontResolutions() - before;
    EXPECT_GT(first, 0);
    // Every font's scripts once each, a block more where a script's face lacks a character.
    EXPECT_LE(first, 6 * 2 * kScriptCount);
    for (const Font& font : kFonts)
        for (double size : {9.0, 11.0, 24.0}) draw(font, size, static_cast<int>(size) % 7 + 1);
    for (const char* absent : {"Absent Face 3", "缺少的字体 4"}) draw({absent, 0, 0}, 10, 2);
    EXPECT_EQ(FontResolutions() - before, first);
}
