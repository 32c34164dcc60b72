// What the canvas's text asks of the font libraries: a face name's fallback set once per name (in
// any spelling) and style, each face's file once, a size once per face and pixel size, whatever
// sizes, styles and spellings the fonts of a scene take; and the faces characters are drawn in.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "platform/canvas/canvas.h"
#include "platform/canvas/parts.h"
#include "platform/canvas/text_runs.h"

using namespace platform;

namespace {

// Glyphs of a line of one character in a font, as it is laid out.
std::vector<PlacedGlyph> GlyphsOf(const std::string& face, int bold, int italic, const std::string& text,
                                  std::shared_ptr<const FaceSet>& set) {
    set = FaceSetOf(face, bold != 0, italic != 0);
    LaidOutLine line;
    LayOutLine(*set, 16, text, line);
    return line.glyphs;
}

}  // namespace

// One face at 1,000 fonts (sizes, styles, spellings of its name): its style's file opened once, its
// fallback set asked for once per style, a size made once per file and pixel size.
TEST(CanvasFontFaces, AThousandFontsOfOneFaceOpenItsFilesOnceAndAskOncePerStyle) {
    ForgetKeptTexts();
    const char* spellings[] = {"DejaVu Sans", "dejavu sans", "DEJAVU SANS", "DejaVuSans", "Dejavu  Sans"};
    const int64_t files = FontFilesOpened(), queries = FontSetQueries(), sizes = FontSizesMade();
    Canvas c(200, 100);
    // A style the machine has no file of is drawn from another style's file.
    std::set<FaceFile> styleFiles;
    for (int style = 0; style < 4; ++style)
        styleFiles.insert(FaceSetOf("DejaVu Sans", style % 2 != 0, style / 2 != 0)->Face(0).file);
    std::set<std::pair<FaceFile, int>> pixelSizes;  // file, pixel size
    for (int n = 0; n < 1000; ++n) {
        CanvasFont f = FontOf(spellings[n % 5], 4 + (n / 4) % 100 * 0.75, n % 2);
        f.italic = n / 2 % 2;
        c.SetFont(f);
        c.Text(2, 2, "R1");
        pixelSizes.insert({FaceSetOf("DejaVu Sans", n % 2 != 0, n / 2 % 2 != 0)->Face(0).file,
                           static_cast<int>(std::lround(f.size * 96 / 72))});
    }
    EXPECT_EQ(FontSetQueries() - queries, 4);  // plain, bold, italic, both
    EXPECT_EQ(FontFilesOpened() - files, static_cast<int64_t>(styleFiles.size()));
    EXPECT_EQ(FontSizesMade() - sizes, static_cast<int64_t>(pixelSizes.size()));
    // Drawn again in every font: nothing more asked.
    const int64_t again = FontSetQueries() + FontFilesOpened() + FontSizesMade();
    for (int n = 0; n < 1000; n += 7) {
        CanvasFont f = FontOf(spellings[(n + 3) % 5], 4 + (n / 4) % 100 * 0.75, n % 2);
        f.italic = n / 2 % 2;
        c.SetFont(f);
        c.Text(2, 2, "R1");
    }
    EXPECT_EQ(FontSetQueries() + FontFilesOpened() + FontSizesMade(), again);
}

// Each character in the first face of its font's set that has it; a mark in its base's face; a
// character no face holds as the first face's missing glyph, asking nothing more of the libraries.
TEST(CanvasFontFaces, CharactersAreDrawnInTheFirstFaceThatHasThem) {
    ForgetKeptTexts();
    std::shared_ptr<const FaceSet> set;
    // Chinese behind a Latin face comes from the Chinese face behind it.
    auto glyphs = GlyphsOf("Arial", 0, 0, "R电", set);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].face, 0);
    EXPECT_NE(glyphs[1].face, 0);
    EXPECT_NE(glyphs[1].glyph, 0u);
    // A character no face holds (a private use one): the first face's missing glyph.
    const int64_t queries = FontSetQueries();
    glyphs = GlyphsOf("Arial", 0, 0, "\xEE\x80\x80", set);
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_EQ(glyphs[0].face, 0);
    EXPECT_EQ(glyphs[0].glyph, 0u);
    EXPECT_EQ(FontSetQueries(), queries);
    // A face name the machine lacks stands for the one installed face of its kind, found once.
    std::shared_ptr<const FaceSet> absent, other;
    GlyphsOf("Absent Face 1", 0, 0, "R", absent);
    GlyphsOf("ABSENT face 2", 0, 0, "R", other);
    EXPECT_EQ(absent->Key(), other->Key());
    // Arabic in a slanted serif is drawn from a face that has it, slanted, not as missing glyphs.
    glyphs = GlyphsOf("Times New Roman", 0, 1, "مرحبا", set);
    for (const PlacedGlyph& g : glyphs) EXPECT_NE(g.glyph, 0u);
}

// Lines of two directions show their runs in the order the bidirectional algorithm gives: in a line
// that starts left to right, the Hebrew word's letters from right to left; in one that starts right
// to left, the Latin word on the left.
TEST(CanvasFontFaces, RightToLeftRunsShowInTheirOrder) {
    ForgetKeptTexts();
    std::shared_ptr<const FaceSet> set;
    const auto glyphOf = [&set](const std::string& c) { return GlyphsOf("Arial", 0, 0, c, set).at(0).glyph; };
    const uint32_t alef = glyphOf("א"), bet = glyphOf("ב"), gimel = glyphOf("ג"), a = glyphOf("a"),
                   b = glyphOf("b");
    const auto placeOf = [](const std::vector<PlacedGlyph>& glyphs, uint32_t glyph) {
        for (const PlacedGlyph& g : glyphs)
            if (g.glyph == glyph) return g.x;
        return -1;
    };
    auto glyphs = GlyphsOf("Arial", 0, 0, "ab אבג", set);
    EXPECT_LT(placeOf(glyphs, a), placeOf(glyphs, b));
    EXPECT_LT(placeOf(glyphs, b), placeOf(glyphs, gimel));
    EXPECT_LT(placeOf(glyphs, gimel), placeOf(glyphs, bet));
    EXPECT_LT(placeOf(glyphs, bet), placeOf(glyphs, alef));
    glyphs = GlyphsOf("Arial", 0, 0, "אבג ab", set);
    EXPECT_LT(placeOf(glyphs, a), placeOf(glyphs, b));
    EXPECT_LT(placeOf(glyphs, b), placeOf(glyphs, gimel));
    EXPECT_LT(placeOf(glyphs, gimel), placeOf(glyphs, alef));
    EXPECT_GE(placeOf(glyphs, a), 0);
}

namespace {

// The pages of a file the process holds resident, over all its mappings (kB).
int64_t ResidentKbOf(const std::string& path) {
    std::FILE* maps = std::fopen("/proc/self/smaps", "r");
    if (!maps) return -1;
    int64_t kb = 0;
    bool inFile = false;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        std::string l(line);
        if (l.find('-') < l.find(' ') && std::isxdigit(static_cast<unsigned char>(l[0]))) {
            while (!l.empty() && (l.back() == '\n' || l.back() == ' ')) l.pop_back();
            inFile = l.size() >= path.size() && l.compare(l.size() - path.size(), path.size(), path) == 0;
        } else if (inFile && l.rfind("Rss:", 0) == 0) {
            kb += std::atoll(l.c_str() + 4);
        }
    }
    std::fclose(maps);
    return kb;
}

}  // namespace

// A few hundred Chinese characters, whose outlines lie scattered over a file of tens of megabytes,
// keep a few of its pages resident, not most of the file: the outlines are read, not mapped.
TEST(CanvasFontFaces, ChineseCharactersKeepLittleOfTheirFileResident) {
    ForgetKeptTexts();
    std::string path = FaceFileName(FaceSetOf("宋体", false, false)->Face(0).file);
    path = path.substr(0, path.find('#'));
    Canvas c(400, 60);
    c.SetFont(FontOf("宋体", 12));
    c.Text(2, 2, "电");
    const int64_t before = ResidentKbOf(path);
    ASSERT_GE(before, 0);
    for (char32_t ch = 0x4E00; ch < 0x9F00; ch += 31) {
        char utf8[4] = {static_cast<char>(0xE0 | (ch >> 12)), static_cast<char>(0x80 | ((ch >> 6) & 0x3F)),
                        static_cast<char>(0x80 | (ch & 0x3F)), 0};
        c.Text(2, 2, utf8);
    }
    EXPECT_LT(ResidentKbOf(path) - before, 3 * 1024) << path;
}

// FreeType holds few font files open at once; a file let go is opened again at its next read, and
// the text drawn through it is the same.
TEST(CanvasFontFaces, AFontFileLetGoIsReadAgain) {
    const auto draw = [](Canvas& c) {
        c.Clear(0x00FFFFFF);
        int y = 2;
        for (const char* face : {"宋体", "DejaVu Sans", "黑体", "DejaVu Serif"}) {
            c.SetFont(FontOf(face, 14));
            c.Text(2, y, "R1 电阻器");
            y += 24;
        }
    };
    ForgetKeptTexts();
    Canvas whole(240, 100), held(240, 100);
    draw(whole);
    ForgetKeptTexts();
    SetMostFontFilesHeldOpen(1);
    draw(held);
    EXPECT_LE(FontFilesHeldOpen(), 1u);
    SetMostFontFilesHeldOpen(32);
    EXPECT_EQ(CanvasImage(held), CanvasImage(whole));
}
