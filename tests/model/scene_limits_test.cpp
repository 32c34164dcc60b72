// What one scene may hold: a file beyond a limit is refused whole, early and in little memory,
// whichever editor reads it; a drag never takes a position beyond the reach the reader accepts.
#include "model/scene_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "allocation_peak.h"
#include "model/files.h"
#include "model/scene_text.h"
#include "model_fixture.h"
#include "platform/dialogs.h"
#include "support/huge_scenes.h"

namespace {

class SceneLimitsTest : public ModelTest {};

std::string Head(Editor mode) {
    return "SCENE|1|" + std::to_string(EditorNumber(mode)) + "‖\n";
}

// `count` records made by `record` from their 1-based number.
template <typename Record>
std::string Records(int64_t count, Record record) {
    std::string s;
    for (int64_t i = 1; i <= count; ++i) s += record(i) + "‖\n";
    return s;
}

std::string Resistor(int64_t i, Editor mode, int64_t x = 0, int64_t y = 0) {
    const std::string glyph = mode == Editor::Board ? "25" : "0";
    return "■电阻" + std::to_string(i) + "|R|1|电阻|0|0|" + std::to_string(x) + "|" + std::to_string(y) +
           "|0|5|0|0|0|0|" + glyph + "|0|0|0|0";
}

// A part of the editor's kind with the label.
std::string Labelled(int64_t i, Editor mode, const std::string& label) {
    const bool ascii = std::none_of(label.begin(), label.end(), [](char c) { return (c & 0x80) != 0; });
    const std::string isAscii = ascii ? "1" : "0";
    if (mode == Editor::House)
        return "■电灯" + std::to_string(i) + "|" + label + "|" + isAscii +
               "|电灯|0|0|0|0|0|0|0|0|0|0|21|60|60|0|0";
    return "■电阻" + std::to_string(i) + "|" + label + "|" + isAscii + "|电阻|0|0|0|0|0|5|0|0|0|0|" +
           (mode == Editor::Board ? "25" : "0") + "|0|0|0|0";
}

std::string Lamp(int64_t i, int64_t x = 0, int64_t y = 0) {
    return "■电灯" + std::to_string(i) + "|L|1|电灯|0|0|" + std::to_string(x) + "|" + std::to_string(y) +
           "|0|0|0|0|0|0|21|60|60|0|0";
}

std::string BoardWire(int64_t number, const std::string& path) {
    return "●" + std::to_string(number) + "|" + path + "|0||";
}

// `count` points back and forth a step apart: a path as long as its points, within the line area
// at the points' limit.
std::string Points(int64_t count) {
    std::string s;
    for (int64_t i = 0; i < count; ++i) s += (i ? ";" : "") + std::to_string(i % 2) + ",7";
    return s;
}

std::string AnnotationWith(const std::string& text, const std::string& size = "9", int64_t left = 10,
                           int64_t width = 100, const std::string& face = "宋体") {
    return "★" + std::to_string(left) + "|10|" + std::to_string(width) + "|20|6|12|0|0|0|0|0|" + size + "|" +
           face + "|0|" + text;
}

// `count` different Chinese characters, from the `first`th of their block on.
std::string Different(int64_t count, int64_t first = 0) {
    std::string s;
    for (int64_t k = first; k < first + count; ++k) {
        const auto c = static_cast<int>(0x4E00 + k);
        s += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
              static_cast<char>(0x80 | (c & 0x3F))};
    }
    return s;
}

// A class's notes, each in a face of its own and in a script of its own after the Chinese, Latin
// and Greek of the note: `count` annotations of as many fonts.
std::string NotesInFaces(int64_t count) {
    const char* greetings[] = {"Привет", "שלום", "مرحبا", "नमस्ते", "こんにちは"};
    std::string s;
    for (int64_t k = 0; k < count; ++k)
        s += AnnotationWith("电阻R" + std::to_string(k) + "=10Ω " + greetings[k % 5], k % 2 ? "12" : "16", 10,
                            100, "面" + std::to_string(k)) +
             "‖\n";
    return s;
}

std::string ArrowWith(int64_t head, int64_t shaft, int64_t x, int64_t dx, int64_t dy = 5) {
    return "▲0|255|" + std::to_string(head) + "|" + std::to_string(shaft) + "|" + std::to_string(x) + "|5|" +
           std::to_string(dx) + "|" + std::to_string(dy);
}

// `count` points at one place.
std::string Repeated(int64_t count, const std::string& point) {
    std::string s;
    for (int64_t i = 0; i < count; ++i) s += (i ? ";" : "") + point;
    return s;
}

std::string LabWire(const std::string& path) {
    return "●0|" + path + "|0||";
}

std::string Stroke(const std::string& points, int width = 3) {
    return "§1|255|" + std::to_string(width) + "|" + points;
}

// A pen drawing of `count` strokes of a point each: the largest record the points' limit lets
// through, 300,001 fields.
std::string Strokes(int64_t count) {
    std::string s = "§" + std::to_string(count);
    for (int64_t i = 0; i < count; ++i)
        s += "|" + std::to_string(i % 256) + "|" + std::to_string(1 + i % 3) + "|" + std::to_string(i % 600) +
             ",7";
    return s;
}

struct LimitCase {
    const char* what;
    Editor mode;
    std::string text;
    SceneLimit limit;  // None: the text reads whole
};

// Each limit at its value reads; one beyond it refuses the whole text with the limit named, and a
// target that held a scene before holds it still. The editors' check of a whole scene finds the
// same limit in what the text holds.
TEST_F(SceneLimitsTest, ATextBeyondALimitIsRefusedWholeWithTheLimitNamed) {
    const int64_t reach = kCanvasReach, grid = kGridReach;
    const std::string manyWires = Records(kMostWires, [](int64_t i) { return BoardWire(i, "0,0;1,0"); });
    const std::string manyJunctions = Records(kMostJunctions, [](int64_t i) {
        return "⊙" + std::to_string(i % 30000) + "|" + std::to_string(i / 30000) + "|0|||";
    });
    // Two annotations whose faces hold the scene's text to the byte, of no characters (texts of
    // as many bytes pass the characters' limit long before).
    const std::string halfFace(kMostTextBytes / 2, 'f');
    const std::string turned = "★0|0|0|0|0|0|450|0|0|0|0|9|宋体|0|";
    const LimitCase cases[] = {
        {"components", Editor::Board,
         Head(Editor::Board) + Records(kMostComponents, [](int64_t i) { return Resistor(i, Editor::Board); }),
         SceneLimit::None},
        {"one component more", Editor::Lab,
         Head(Editor::Lab) + Records(kMostComponents + 1, [](int64_t i) { return Resistor(i, Editor::Lab); }),
         SceneLimit::Components},
        {"one item more", Editor::House,
         Head(Editor::House) + Records(kMostComponents + 1, [](int64_t i) { return Lamp(i); }),
         SceneLimit::Components},
        {"wires", Editor::Board, Head(Editor::Board) + manyWires, SceneLimit::None},
        {"one wire more", Editor::House,
         Head(Editor::House) + manyWires + BoardWire(kMostWires + 1, "0,0;1,0") + "‖\n", SceneLimit::Wires},
        {"junctions", Editor::Board, Head(Editor::Board) + manyJunctions, SceneLimit::None},
        {"one junction more", Editor::Board, Head(Editor::Board) + manyJunctions + "⊙-1|0|0|||‖\n",
         SceneLimit::Junctions},
        {"points of a wire", Editor::Board, Head(Editor::Board) + BoardWire(1, Points(kMostPoints)) + "‖\n",
         SceneLimit::None},
        {"one point more, in a stroke", Editor::Board,
         Head(Editor::Board) + BoardWire(1, Points(kMostPoints - 1)) + "‖\n" + Stroke(Points(2)) + "‖\n",
         SceneLimit::Points},
        {"strokes of a pen drawing", Editor::Lab, Head(Editor::Lab) + Strokes(kMostPoints) + "‖\n",
         SceneLimit::None},
        {"one stroke more", Editor::House, Head(Editor::House) + Strokes(kMostPoints + 1) + "‖\n",
         SceneLimit::Points},
        {"a lab wire's points, dropped or not", Editor::Lab,
         Head(Editor::Lab) + "●0|" + Points(kMostPoints + 1) + "|0||‖\n", SceneLimit::Points},
        {"drawn items", Editor::Lab,
         Head(Editor::Lab) + Records(kMostDrawnItems, [](int64_t i) { return ArrowWith(15, 3, i, 5); }),
         SceneLimit::None},
        {"one drawn item more", Editor::House,
         Head(Editor::House) +
             Records(kMostDrawnItems - 1,
                     [](int64_t i) { return AnnotationWith("注" + std::to_string(i)); }) +
             ArrowWith(15, 3, 0, 5) + "‖\n" + Stroke("1,1") + "‖\n",
         SceneLimit::DrawnItems},
        {"text", Editor::Board,
         Head(Editor::Board) + AnnotationWith("", "9", 10, 100, halfFace) + "‖\n" +
             AnnotationWith("", "9", 10, 100, halfFace) + "‖\n",
         SceneLimit::None},
        {"characters", Editor::House,
         Head(Editor::House) + AnnotationWith(std::string(kMostCharacters - 2, 'a')) + "‖\n" +
             AnnotationWith("电灯") + "‖\n",
         SceneLimit::None},
        {"one character more", Editor::Lab,
         Head(Editor::Lab) + AnnotationWith(std::string(kMostCharacters - 2, 'a')) + "‖\n" +
             AnnotationWith("电灯泡") + "‖\n",
         SceneLimit::Characters},
        // A turned annotation is drawn level, and its characters count as level ones.
        {"turned characters", Editor::Board,
         Head(Editor::Board) + turned + std::string(kMostCharacters - 1, 'a') + "‖\n" + AnnotationWith("a") +
             "‖\n",
         SceneLimit::None},
        {"one turned character more", Editor::Board,
         Head(Editor::Board) + AnnotationWith("ab") + "‖\n" + turned + std::string(kMostCharacters - 1, 'a') +
             "‖\n",
         SceneLimit::Characters},
        // A character of 48 points counts (48 / 12)² = 16.
        {"large characters", Editor::Lab,
         Head(Editor::Lab) + AnnotationWith(std::string(kMostCharacters / 16 - 1, 'a'), "48") + "‖\n" +
             AnnotationWith(std::string(16, 'a')) + "‖\n",
         SceneLimit::None},
        {"one large character more", Editor::House,
         Head(Editor::House) + AnnotationWith(std::string(kMostCharacters / 16 - 1, 'a'), "48") + "‖\n" +
             AnnotationWith(std::string(17, 'a')) + "‖\n",
         SceneLimit::Characters},
        // A character counts once in each font: a size drawn at the same pixels (9 and 9.2 points
        // at 12) is the same font; another pixel size, bold or italic another; the labels are one.
        {"different characters", Editor::Board,
         Head(Editor::Board) + AnnotationWith(Different(kMostDistinctCharacters)) + "‖\n" +
             AnnotationWith(Different(1000) + Different(1000, 500), "9.2") + "‖\n",
         SceneLimit::None},
        {"one different character more, at another pixel size", Editor::House,
         Head(Editor::House) + AnnotationWith(Different(kMostDistinctCharacters)) + "‖\n" +
             AnnotationWith(Different(1), "10") + "‖\n",
         SceneLimit::DistinctCharacters},
        {"one different character more, in bold", Editor::Lab,
         Head(Editor::Lab) + AnnotationWith(Different(kMostDistinctCharacters)) +
             "‖\n★10|10|100|20|6|12|0|1|0|0|0|9|宋体|0|" + Different(1) + "‖\n",
         SceneLimit::DistinctCharacters},
        // A character of 36 points counts three (a quarter of 9, rounded up), the characters'
        // limit nine.
        {"large different characters", Editor::Board,
         Head(Editor::Board) + AnnotationWith(Different(3000), "36") + "‖\n" +
             AnnotationWith(Different(kMostDistinctCharacters - 9000)) + "‖\n",
         SceneLimit::None},
        {"one large different character more", Editor::Board,
         Head(Editor::Board) + AnnotationWith(Different(3000), "36") + "‖\n" +
             AnnotationWith(Different(kMostDistinctCharacters - 8999)) + "‖\n",
         SceneLimit::DistinctCharacters},
        {"one different character more, in italic", Editor::Board,
         Head(Editor::Board) + AnnotationWith(Different(kMostDistinctCharacters)) +
             "‖\n★10|10|100|20|6|12|0|0|1|0|0|9|宋体|0|" + Different(1) + "‖\n",
         SceneLimit::DistinctCharacters},
        {"one different character more, in a label", Editor::Lab,
         Head(Editor::Lab) + "■电阻1|" + Different(kMostDistinctCharacters / 2 + 1) +
             "|0|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖\n" +
             AnnotationWith(Different(kMostDistinctCharacters / 2)) + "‖\n",
         SceneLimit::DistinctCharacters},
        // However many fonts and writing systems the characters are in; a face is its name without
        // regard to case and blanks.
        {"notes in many fonts and writing systems", Editor::Board, Head(Editor::Board) + NotesInFaces(400),
         SceneLimit::None},
        {"one face spelled in other cases", Editor::House,
         Head(Editor::House) + AnnotationWith(Different(kMostDistinctCharacters), "9", 10, 100, "Arial") +
             "‖\n" + AnnotationWith(Different(kMostDistinctCharacters), "9", 10, 100, "A RIAL") + "‖\n",
         SceneLimit::None},
        {"one different character more, in another face", Editor::Lab,
         Head(Editor::Lab) + AnnotationWith(Different(kMostDistinctCharacters), "9", 10, 100, "Arial") +
             "‖\n" + AnnotationWith(Different(1), "9", 10, 100, "Arial Black") + "‖\n",
         SceneLimit::DistinctCharacters},
        // The lines' area: a stroke of points on one another, each a join of its width squared.
        {"line area", Editor::House,
         Head(Editor::House) + Stroke(Repeated(kMostLineArea / 10000, "5,7"), 100) + "‖\n", SceneLimit::None},
        {"one pixel of line more", Editor::Lab,
         Head(Editor::Lab) + Stroke(Repeated(kMostLineArea / 10000, "5,7"), 100) + "‖\n" + Stroke("5,5", 1) +
             "‖\n",
         SceneLimit::LineArea},
        // A long wide piece: its length times its width, and a join at each end.
        {"a long wide piece", Editor::Board, Head(Editor::Board) + Stroke("-700000,7;799800,7", 100) + "‖\n",
         SceneLimit::None},
        {"a pixel longer", Editor::Board, Head(Editor::Board) + Stroke("-700000,7;799801,7", 100) + "‖\n",
         SceneLimit::LineArea},
        // An arrow: its shaft and the sides of its head, each of the shaft's width, its head filled,
        // three joins.
        {"a wide arrow", Editor::Lab, Head(Editor::Lab) + ArrowWith(1000, 1000, 0, 144000, 0) + "‖\n",
         SceneLimit::None},
        {"a pixel longer arrow", Editor::House,
         Head(Editor::House) + ArrowWith(1000, 1000, 0, 144001, 0) + "‖\n", SceneLimit::LineArea},
        // A thin line counts kThinnestCountedWidth (30) for each pixel of its length, and each
        // point its own width squared: a stroke of width 1 of 999,999 pixels, 29,999,972, with
        // width 100's joins and width 1's dots for the rest.
        {"a long thin piece", Editor::House,
         Head(Editor::House) + Stroke("-200000,7;799999,7", 1) + "‖\n" + Stroke(Repeated(12000, "5,7"), 100) +
             "‖\n" + Stroke(Repeated(28, "5,5"), 1) + "‖\n",
         SceneLimit::None},
        {"a thin piece a pixel longer", Editor::Lab,
         Head(Editor::Lab) + Stroke("-200000,7;800000,7", 1) + "‖\n" + Stroke(Repeated(12000, "5,7"), 100) +
             "‖\n" + Stroke(Repeated(28, "5,5"), 1) + "‖\n",
         SceneLimit::LineArea},
        {"a piece of width 29 a pixel longer", Editor::Board,
         Head(Editor::Board) + Stroke("-200000,7;800000,7", 29) + "‖\n" +
             Stroke(Repeated(12000, "5,7"), 100) + "‖\n",
         SceneLimit::LineArea},
        // A thin arrow: its shaft and the sides of a head of 30, 1,333,303 pixels at 30, the head
        // filled, three joins of 1: 39,999,993.
        {"a thin arrow", Editor::Board,
         Head(Editor::Board) + ArrowWith(30, 1, 0, 1333243, 0) + "‖\n" + Stroke(Repeated(11000, "5,7"), 100) +
             "‖\n" + Stroke(Repeated(7, "5,5"), 1) + "‖\n",
         SceneLimit::None},
        {"a thin arrow a pixel longer", Editor::House,
         Head(Editor::House) + ArrowWith(30, 1, 0, 1333244, 0) + "‖\n" + Stroke(Repeated(11000, "5,7"), 100) +
             "‖\n" + Stroke(Repeated(7, "5,5"), 1) + "‖\n",
         SceneLimit::LineArea},
        // Lab wires at the thickest wire's width, counted 30 wide: two across the reach (each two
        // joins of 6 x 6 and 2,000,000 pixels) and one of the rest.
        {"long wires", Editor::Lab,
         Head(Editor::Lab) +
             Records(2,
                     [](int64_t i) {
                         return LabWire("-1000000," + std::to_string(i) + ";1000000," + std::to_string(i));
                     }) +
             LabWire("-500000,20;499992,20") + "‖\n",
         SceneLimit::None},
        {"a pixel longer wire", Editor::Lab,
         Head(Editor::Lab) +
             Records(2,
                     [](int64_t i) {
                         return LabWire("-1000000," + std::to_string(i) + ";1000000," + std::to_string(i));
                     }) +
             LabWire("-500000,20;499993,20") + "‖\n",
         SceneLimit::LineArea},
        // A board or household wire: 30 pixels a cell counted 30 across (its width is 2), a join of
        // 2 x 2 at each point; a wire across the whole reach and strokes that make up the rest.
        {"a board wire's line area", Editor::Board,
         Head(Editor::Board) + BoardWire(1, "-33333,0;33333,0") + "‖\n" + Stroke(Repeated(9000, "5,7"), 100) +
             "‖\n" + Stroke(Repeated(592, "5,5"), 1) + "‖\n",
         SceneLimit::None},
        {"a board wire a cell longer", Editor::Board,
         Head(Editor::Board) + BoardWire(1, "-33333,0;33333,1") + "‖\n" + Stroke(Repeated(9000, "5,7"), 100) +
             "‖\n" + Stroke(Repeated(592, "5,5"), 1) + "‖\n",
         SceneLimit::LineArea},
        {"a household wire's line area", Editor::House,
         Head(Editor::House) + BoardWire(1, "0,-33333;0,33333") + "‖\n" + Stroke(Repeated(9000, "5,7"), 100) +
             "‖\n" + Stroke(Repeated(592, "5,5"), 1) + "‖\n",
         SceneLimit::None},
        {"a household wire a cell longer", Editor::House,
         Head(Editor::House) + BoardWire(1, "0,-33333;1,33333") + "‖\n" + Stroke(Repeated(9000, "5,7"), 100) +
             "‖\n" + Stroke(Repeated(592, "5,5"), 1) + "‖\n",
         SceneLimit::LineArea},
        // The reader gives an empty face the default one (six bytes), and counts that, as the
        // editors do.
        {"one byte of text more, in an empty face", Editor::House,
         Head(Editor::House) + AnnotationWith("", "9", 10, 100, std::string(kMostTextBytes - 7, 'f')) +
             "‖\n" + AnnotationWith("ab", "9", 10, 100, "") + "‖\n",
         SceneLimit::TextBytes},
        {"one byte of text more, in a font's face", Editor::Board,
         Head(Editor::Board) + AnnotationWith("", "9", 10, 100, std::string(kMostTextBytes, 'f')) +
             "‖\n★0|0|0|0|0|0|0|0|0|0|0|9|x|0|‖\n",
         SceneLimit::TextBytes},
        {"a label of a megabyte", Editor::Lab,
         Head(Editor::Lab) + "■电阻1|" + std::string(kMostTextBytes + 1, 'R') +
             "|1|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖\n",
         SceneLimit::TextBytes},
        {"the largest font and arrow", Editor::Lab,
         Head(Editor::Lab) + AnnotationWith("A", "72") + "‖\n" +
             ArrowWith(kMostArrowSize, kMostArrowSize, 0, 9) + "‖\n",
         SceneLimit::None},
        {"a larger font", Editor::Lab, Head(Editor::Lab) + AnnotationWith("A", "72.5") + "‖\n",
         SceneLimit::Sizes},
        {"a wider shaft", Editor::Board,
         Head(Editor::Board) + ArrowWith(15, kMostArrowSize + 1, 0, 9) + "‖\n", SceneLimit::Sizes},
        {"positions at the reach", Editor::Board,
         Head(Editor::Board) + Resistor(1, Editor::Board, -grid, grid) + "‖\n" +
             BoardWire(1, std::to_string(grid) + ",0;-" + std::to_string(grid) + ",0") + "‖\n⊙" +
             std::to_string(-grid) + "|" + std::to_string(grid) + "|0|||‖\n" +
             AnnotationWith("A", "9", -reach, reach) + "‖\n" +
             ArrowWith(15, 3, reach, -2 * reach, 2 * reach) + "‖\n" +
             Stroke(std::to_string(reach) + "," + std::to_string(-reach)) + "‖\n",
         SceneLimit::None},
        {"a household item at the far end of the integers", Editor::House,
         Head(Editor::House) + Lamp(1, -2147483648LL, 0) + "‖\n", SceneLimit::Reach},
        {"a board part a cell beyond", Editor::Board,
         Head(Editor::Board) + Resistor(1, Editor::Board, 0, grid + 1) + "‖\n", SceneLimit::Reach},
        {"a lab part a pixel beyond", Editor::Lab,
         Head(Editor::Lab) + Resistor(1, Editor::Lab, reach + 1, 0) + "‖\n", SceneLimit::Reach},
        {"a multimeter's probe beyond", Editor::Lab,
         Head(Editor::Lab) + "■多用表1|M|1|多用表|1|1|0|0|0|0|0|0|0|0|0|" + std::to_string(-reach - 1) +
             "|0|0|0‖\n",
         SceneLimit::Reach},
        {"a wire point beyond", Editor::House,
         Head(Editor::House) + BoardWire(1, "0,0;0," + std::to_string(grid + 1)) + "‖\n", SceneLimit::Reach},
        {"a lab wire point beyond", Editor::Lab,
         Head(Editor::Lab) + "●0|0,0;" + std::to_string(reach + 1) + ",0|0||‖\n", SceneLimit::Reach},
        {"a junction beyond", Editor::House,
         Head(Editor::House) + "⊙0|" + std::to_string(-grid - 1) + "|0|||‖\n", SceneLimit::Reach},
        {"an annotation's box beyond", Editor::Lab,
         Head(Editor::Lab) + AnnotationWith("A", "9", 0, reach + 1) + "‖\n", SceneLimit::Reach},
        {"an arrow's end beyond", Editor::Board,
         Head(Editor::Board) + ArrowWith(15, 3, 0, 2 * reach + 1) + "‖\n", SceneLimit::Reach},
        {"an arrow's end beyond, below", Editor::Lab,
         Head(Editor::Lab) + ArrowWith(15, 3, 0, 9, 2 * reach + 1) + "‖\n", SceneLimit::Reach},
        {"a stroke's point beyond", Editor::House,
         Head(Editor::House) + Stroke("0,0;" + std::to_string(-reach - 1) + ",0") + "‖\n", SceneLimit::Reach},
    };
    // A label's characters count one each, with the annotations', in every editor: labels and an
    // annotation that take the characters' limit to the character, and one character more.
    std::vector<LimitCase> all(std::begin(cases), std::end(cases));
    for (Editor mode : {Editor::Lab, Editor::Board, Editor::House})
        for (const int64_t more : {0, 1})
            all.push_back({more ? "one label character more" : "labels' characters", mode,
                           Head(mode) + Labelled(1, mode, std::string(30000, 'R')) + "‖\n" +
                               Labelled(2, mode, "电阻") + "‖\n" +
                               AnnotationWith(std::string(kMostCharacters - 30002 + more, 'a')) + "‖\n",
                           more ? SceneLimit::Characters : SceneLimit::None});
    for (const LimitCase& c : all) {
        SCOPED_TRACE(std::string(c.what) + " in editor " + std::to_string(EditorNumber(c.mode)));
        // A refused text leaves what the target held before; at the limit it starts empty.
        Scene target;
        if (c.limit != SceneLimit::None) target.arrows.Append(Arrow{});
        const Scene before = target;
        const ParseResult r = ParseSceneText(c.text, c.mode, target, ReadCheck::File);
        if (c.limit == SceneLimit::None) {
            EXPECT_EQ(r.status, ParseStatus::Complete) << r.reason;
            // The editors count what was read as the reader did: within every limit.
            EXPECT_EQ(LimitPassed(UsageOf(target, c.mode)), SceneLimit::None);
            EXPECT_EQ(SceneLimitOf(target, c.mode), SceneLimit::None);
            continue;
        }
        EXPECT_EQ(r.status, ParseStatus::Rejected);
        EXPECT_EQ(r.limit, c.limit) << r.reason;
        EXPECT_EQ(r.reason, SceneLimitReason(c.limit));
        EXPECT_EQ(r.recordsRead, 0);
        EXPECT_TRUE(target == before);
        // The program's own text (an undo snapshot) is read as it stands.
        Scene own;
        EXPECT_EQ(ParseSceneText(c.text, c.mode, own).status, ParseStatus::Complete);
        EXPECT_EQ(SceneLimitOf(own, c.mode), c.limit);
    }
}

// The texts that hung the tools past a minute: refused at the record that goes beyond, before
// the rest of the text costs time or memory. The peak is what the limit lets in before the refusal
// (10,000 parts hold about 8 MB); reading them whole took from 8 MB (the pen drawing's points) to
// hundreds of megabytes.
TEST_F(SceneLimitsTest, HugeTextsAreRefusedInLittleMemory) {
    for (const HugeScene& c : HugeScenes()) {
        SCOPED_TRACE(c.what);
        Scene s;
        AllocationPeak peak;
        const ParseResult r = ParseSceneText(c.text, c.mode, s, ReadCheck::File);
        EXPECT_EQ(r.status, ParseStatus::Rejected);
        EXPECT_EQ(r.limit, c.limit);
        EXPECT_LT(peak.Bytes(), size_t{16} << 20);
    }
}

// An annotation's characters are counted as they are drawn, one each whatever its bytes, a line
// break of the editors' two bytes as one; a cut keeps whole characters.
TEST_F(SceneLimitsTest, AnnotationCharactersCountOneEachAndCutWhole) {
    const struct {
        std::string text;
        int64_t count;
        int64_t cutTo;
        std::string cut;
    } cases[] = {
        {"", 0, 1, ""},
        {"R1", 2, 1, "R"},
        {"电灯", 2, 1, "电"},
        {"a\r\nb", 3, 2, "a\r\n"},
        {"\r\n\r\n", 2, 1, "\r\n"},
        {"a\nb\rc", 5, 4, "a\nb\r"},
        {"\r\r\n", 2, 1, "\r"},
        {"Ω电\xF0\x9F\x94\x8Bx", 4, 3, "Ω电\xF0\x9F\x94\x8B"},
        {"电灯", 2, 5, "电灯"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharactersOf(c.text), c.count) << c.text;
        EXPECT_EQ(CutToCharacters(c.text, c.cutTo), c.cut) << c.text;
    }
    // Weighted, a line break (of two bytes or one) counts one whatever the weight, which the
    // prompt says; a cut keeps the longest start within the count.
    const struct {
        std::string text;
        int64_t weight, count, cutTo;
        std::string cut;
    } weighted[] = {
        {"aa\r\nb", 16, 49, 33, "aa\r\n"},      {"aa\r\nb", 16, 49, 32, "aa"},
        {"aa\r\nb", 16, 49, 48, "aa\r\n"},      {"a\nb\r", 16, 34, 17, "a\n"},
        {"\r\n\r\n\r\n", 36, 3, 2, "\r\n\r\n"}, {"电灯", 4, 8, 7, "电"},
    };
    for (const auto& c : weighted) {
        EXPECT_EQ(CharactersOf(c.text, c.weight), c.count) << c.text;
        EXPECT_EQ(CutToCharacters(c.text, c.cutTo, c.weight), c.cut) << c.text << " " << c.cutTo;
    }
    Annotation a;
    a.text = "电灯\r\n";
    EXPECT_EQ(UsageOf(a).characters, 3);
    a.font.size = 48;
    EXPECT_EQ(UsageOf(a).characters, 2 * 16 + 1);
    a.font.angle = 900;
    EXPECT_EQ(UsageOf(a).characters, 2 * 16 + 1);  // turned, as level
    // By size: at most the plain size a character counts one, above it the square of its share,
    // rounded up, turned or not; a size the reader refuses as the largest.
    const struct {
        double size;
        int angle;
        int64_t weight;
    } weights[] = {{1, 0, 1},     {12, 0, 1},  {12.5, 0, 2},   {24, 0, 4}, {48, 0, 16},          {72, 0, 36},
                   {72, 450, 36}, {9, 450, 1}, {1e300, 0, 36}, {-5, 0, 1}, {std::nan(""), 0, 36}};
    for (const auto& w : weights) {
        FontRecord f;
        f.size = w.size;
        f.angle = w.angle;
        EXPECT_EQ(CharacterWeight(f), w.weight) << w.size << " " << w.angle;
    }
}

// The limits' table: every limit's row in its place, and every count of a scene's usage held to its
// most by one row, at the most and one beyond, in the order of the limits.
TEST_F(SceneLimitsTest, EveryCountOfAScenesUsageIsOneLimitsRow) {
    int counted = 0;
    for (int i = 0; i < kSceneLimits; ++i) {
        const auto limit = static_cast<SceneLimit>(i);
        const SceneLimitRow& row = RowOf(limit);
        EXPECT_EQ(row.limit, limit) << i;
        if (!row.counts) continue;
        ++counted;
        SceneUsage u;
        u.*row.counts = row.most;
        EXPECT_EQ(LimitPassed(u), SceneLimit::None) << row.reason;
        u.*row.counts = row.most + 1;
        EXPECT_EQ(LimitPassed(u), limit) << row.reason;
        // An earlier limit passed with it is named first.
        for (int j = 1; j < i; ++j)
            if (const SceneLimitRow& before = RowOf(static_cast<SceneLimit>(j)); before.counts) {
                SceneUsage both = u;
                both.*before.counts = before.most + 1;
                EXPECT_EQ(LimitPassed(both), before.limit) << row.reason << " after " << before.reason;
            }
    }
    // A count the usage holds that no row limits would never be checked.
    EXPECT_EQ(counted * sizeof(int64_t), sizeof(SceneUsage));
}

// The one quick bound of every check of the different characters holds what they count: a scene or
// a text whose characters keep within the different characters' limit never passes it, in any
// font, at any size, with line breaks, in labels and annotations alike.
TEST_F(SceneLimitsTest, TheCharactersBoundTheDifferentCharacters) {
    const struct {
        const char* what;
        double size;
        int bold, italic;
        std::string text, label;
    } cases[] = {
        {"plain", 9, 0, 0, Different(300), ""},
        {"the largest, every character once", kMostFontSize, 1, 1, Different(300), ""},
        {"sizes at a step of the weight", 24.1, 0, 1, Different(50) + "\r\n" + Different(50, 20), ""},
        {"line breaks alone", 48, 0, 0, "\r\n\n\r", ""},
        {"labels", 9, 0, 0, "", Different(400)},
        {"labels and annotations", 36, 1, 0, Different(200, 100), Different(200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        for (int k = 0; k < 3; ++k) {
            Annotation a;
            a.text = c.text;
            a.font.size = c.size - k;
            a.font.bold = c.bold;
            a.font.italic = (c.italic + k) % 2;
            scene.annotations.Append(a);
            Component part;
            part.label = c.label;
            scene.components.Append(part);
        }
        const SceneUsage usage = UsageOf(scene, Editor::Lab);
        EXPECT_LE(DistinctCharacterCount().Add(scene), DistinctCharactersAtMost(usage));
    }
}

// A label given to a part is cut, at a character's end, to what one typed text keeps and to the
// room the scene's other texts leave in bytes, characters and different characters; the part's own
// label makes room for it, and the limit that cut it is named.
TEST_F(SceneLimitsTest, ALabelIsCutToTheRoomTheOtherTextsLeave) {
    std::string many;
    while (many.size() <= kMostTypedTextBytes) many += "灯";
    const struct {
        const char* what;
        SceneLimit fill;  // what the scene's other texts take all but `room` of
        int64_t room;
        std::string own, typed, kept;
        SceneLimit cut;
    } cases[] = {
        {"kept whole", SceneLimit::None, 0, "R1", "灯2", "灯2", SceneLimit::None},
        {"one typed text's share", SceneLimit::None, 0, "", many, many.substr(0, kMostTypedTextBytes / 3 * 3),
         SceneLimit::TextBytes},
        {"the bytes left", SceneLimit::TextBytes, 4, "", "灯灯", "灯", SceneLimit::TextBytes},
        {"the bytes left and the part's own", SceneLimit::TextBytes, 4, "R1", "灯灯", "灯灯",
         SceneLimit::None},
        {"the characters left", SceneLimit::Characters, 2, "", "灯abc", "灯a", SceneLimit::Characters},
        {"the characters left and the part's own", SceneLimit::Characters, 2, "AB", "灯abc", "灯abc",
         SceneLimit::None},
        {"the different characters left", SceneLimit::DistinctCharacters, 2, "", "aaabc", "aaab",
         SceneLimit::DistinctCharacters},
        {"no room for another", SceneLimit::DistinctCharacters, 0, "", "aaa", "",
         SceneLimit::DistinctCharacters},
        {"characters the scene has already", SceneLimit::DistinctCharacters, 0, "", "灯一", "灯一",
         SceneLimit::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        Component part;
        part.label = c.own;
        scene.components.Append(part);
        switch (c.fill) {
            case SceneLimit::TextBytes: {
                Annotation a;
                a.font.face = std::string(kMostTextBytes - static_cast<size_t>(c.room) - c.own.size(), 'f');
                scene.annotations.Append(a);
                break;
            }
            case SceneLimit::Characters: {
                Annotation a;
                a.text =
                    std::string(static_cast<size_t>(kMostCharacters - c.room - CharactersOf(c.own)), 'x');
                scene.annotations.Append(a);
                break;
            }
            case SceneLimit::DistinctCharacters: {
                Component other;
                other.label = Different(kMostDistinctCharacters - c.room);
                scene.components.Append(other);
                break;
            }
            default:
                break;
        }
        SceneLimit cut = SceneLimit::None;
        EXPECT_EQ(LabelWithinRoom(scene, Editor::Board, scene.components[1], c.typed, cut), c.kept);
        EXPECT_EQ(cut, c.cut);
    }
}

TEST_F(SceneLimitsTest, EveryLimitHasItsMessage) {
    for (int i = 1; i < kSceneLimits; ++i) {
        const auto limit = static_cast<SceneLimit>(i);
        const std::string message = SceneLimitMessage(limit);
        EXPECT_EQ(message.rfind("无法打开该文件：文件中", 0), 0u) << message;
        EXPECT_NE(SceneLimitReason(limit), "");
        EXPECT_EQ(SceneLimitSaveMessage(limit).rfind("无法保存：场景中", 0), 0u)
            << SceneLimitSaveMessage(limit);
        EXPECT_NE(SceneLimitPrompt(limit), "");
    }
    EXPECT_EQ(SceneLimitMessage(SceneLimit::Components),
              "无法打开该文件：文件中的元件超过 10000 个，超出了本程序能显示的范围。");
    // The measures a pupil does not count by hand are said in plain words, with what makes them grow.
    EXPECT_EQ(SceneLimitPrompt(SceneLimit::Points), "场景中的导线和画笔图形已经太多、太长，不能再增加。");
    EXPECT_EQ(SceneLimitPrompt(SceneLimit::Characters),
              "场景中的标签和注释文字已经太多（字号越大，一个字算得越多），不能再增加。");
    EXPECT_EQ(
        SceneLimitMessage(SceneLimit::Characters),
        "无法打开该文件：文件中的标签和注释文字太多（字号越大，一个字算得越多），超出了本程序能显示的范围。");
    EXPECT_EQ(SceneLimitSaveMessage(SceneLimit::LineArea),
              "无法保存：场景中的导线、箭头和画笔图形太多（线越长越粗，算得越多），保存的文件将无法再打开。请"
              "先删去一些"
              "内容。");
    EXPECT_EQ(SceneLimitPrompt(SceneLimit::TextBytes),
              "场景中的标签和注释文字已经太多（合计最多 1 MB），不能再增加。");
    EXPECT_EQ(SceneLimitMessage(SceneLimit::None), "");
    EXPECT_EQ(SceneLimitPrompt(SceneLimit::None), "");
}

// A scene its opening would refuse is not saved, in any editor: the message names the limit,
// before any dialog, and nothing is written.
TEST_F(SceneLimitsTest, ASceneBeyondALimitIsNotSaved) {
    platform::ScopedScriptedDialogs scripted;
    for (Editor mode : {Editor::Lab, Editor::Board, Editor::House}) {
        SCOPED_TRACE(EditorNumber(mode));
        ResetModelState();
        scripted.dialogs.messages.clear();
        for (int64_t i = 0; i <= kMostDrawnItems; ++i) SceneOfMode(mode).arrows.Append(Arrow{});
        EXPECT_EQ(SaveExperimentFile(mode), 0);
        EXPECT_TRUE(scripted.dialogs.fileRequests.empty());
        ASSERT_EQ(scripted.dialogs.messages.size(), 1u);
        EXPECT_EQ(scripted.dialogs.messages[0].title, "提示");
        EXPECT_EQ(scripted.dialogs.messages[0].text, SceneLimitSaveMessage(SceneLimit::DrawnItems));
        EXPECT_EQ(LastFileOfMode(mode), "");
    }
}

// A drag moves a position as far as it asks, up to the reach; what lies beyond the reach already
// (a scene built in code) is moved no further out, and nothing passes the integer range.
TEST_F(SceneLimitsTest, AShiftStopsAtTheReach) {
    const int32_t r = kCanvasReach;
    const struct {
        int32_t v;
        int64_t d;
        int32_t is;
    } cases[] = {
        {0, 5, 5},
        {r - 2, 5, r},
        {-r + 2, -5, -r},
        {r, 1, r},
        {INT32_MAX, 5, INT32_MAX},
        {INT32_MAX, -5, INT32_MAX - 5},
        {INT32_MIN, -5, INT32_MIN},
        {INT32_MIN, INT64_MAX, r},
        {0, INT64_MIN, -r},
    };
    for (const auto& c : cases) EXPECT_EQ(ShiftedWithinReach(c.v, c.d), c.is) << c.v << " + " << c.d;
}

TEST_F(SceneLimitsTest, AWholeSceneMovesAsOneUpToTheReach) {
    const int32_t grid = kGridReach, reach = kCanvasReach;
    Scene board;
    board.components.Append(MakeComponent("电阻1", "R", "电阻", 0, 0, -grid + 2, 0, 25));
    board.wires.Append(Wire{1, Path({{0, 0}, {0, grid - 4}}), 0, "", ""});
    Arrow arrow;
    arrow.startX = reach - 65;  // two whole cells and a bit
    board.arrows.Append(arrow);
    EXPECT_EQ(SceneShiftWithinReach(board, Editor::Board, {-5, 9}), (Point{-2, 4}));
    EXPECT_EQ(SceneShiftWithinReach(board, Editor::Board, {5, -9}), (Point{2, -9}));
    EXPECT_EQ(SceneShiftWithinReach(board, Editor::House, {1, 1}), (Point{1, 1}));

    // In the lab every position is a pixel, the multimeter's probe tips among them.
    Scene lab;
    Component meter = MakeComponent("多用表1", "M", "多用表", 1, 1, 0, 0);
    meter.aux3 = reach - 3;
    lab.components.Append(meter);
    EXPECT_EQ(SceneShiftWithinReach(lab, Editor::Lab, {7, 7}), (Point{3, 7}));

    // Beyond the reach on both sides: no way to move keeps everything within it, so nothing moves.
    Scene wide;
    wide.components.Append(MakeComponent("电阻1", "R", "电阻", 0, 0, INT32_MIN, 0, 25));
    EXPECT_EQ(SceneShiftWithinReach(wide, Editor::House, {-3, 0}), (Point{0, 0}));
    EXPECT_EQ(SceneShiftWithinReach(wide, Editor::House, {3, 0}), (Point{3, 0}));
    wide.components.Append(MakeComponent("电阻2", "R", "电阻", 0, 0, INT32_MAX, 0, 25));
    EXPECT_EQ(SceneShiftWithinReach(wide, Editor::House, {3, 0}), (Point{0, 0}));
}

TEST_F(SceneLimitsTest, ATypedTextIsCutAtACharactersEnd) {
    EXPECT_EQ(CutTypedText("短"), "短");
    const std::string latin(kMostTypedTextBytes + 15, 'x');
    std::string many;
    while (many.size() <= kMostTypedTextBytes) many += "注";
    const std::string cut = CutTypedText(many);
    EXPECT_LE(cut.size(), kMostTypedTextBytes);
    EXPECT_EQ(cut.size() % 3, 0u);
    EXPECT_EQ(CutTypedText(latin).size(), kMostTypedTextBytes);
}

}  // namespace
