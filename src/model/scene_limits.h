#pragma once
// What one scene may hold, the same for every editor. The reader refuses a file beyond any of
// these (the program's opening and every tool), so that whatever a file holds is read, drawn and
// analysed within seconds, in memory bounded by what is kept, and every position lies where a
// canvas can draw it and a drag can move it without leaving the range of its numbers. The rules
// are written here once, as counts (SceneUsage) and as checks of each record's values
// (RecordLimit); the reader asks them of every record of a file, and the editors of their whole
// scene at every step they record (SceneLimitOf), refusing a step that would go beyond, so what
// the editors make opens again; a save checks it once more. The program's own texts (undo
// snapshots) are read as they stand, so undo never refuses what an editor holds. The counts lie
// far beyond what a pupil builds by hand: the largest crowded board the benchmarks write (a
// hundred windows of it side by side) holds 6,300 parts and 5,217 wires, the largest household
// 5,076 items and 7,561 wires.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "model/editor.h"
#include "model/records.h"
#include "platform/canvas/canvas.h"

// Which limit a text goes beyond; None when it keeps to all of them. Each limit is one row of the
// limits' table (RowOf): what it counts, its most and its words.
enum class SceneLimit {
    None,
    Components,
    Wires,
    Junctions,
    Points,
    DrawnItems,
    TextBytes,
    Sizes,
    Reach,
    Characters,
    LineArea,
    DistinctCharacters,
};
// The limits and None, for what is kept by limit.
inline constexpr int kSceneLimits = static_cast<int>(SceneLimit::DistinctCharacters) + 1;

inline constexpr int kMostComponents = 10000;
inline constexpr int kMostWires = 20000;
// Two for every wire: a junction at each end.
inline constexpr int kMostJunctions = 2 * kMostWires;
// Annotations, arrows and pen drawings together.
inline constexpr int kMostDrawnItems = 10000;
// The points of every wire path and every pen stroke together. The widest pen stroke costs a few
// microseconds a point to draw.
inline constexpr int64_t kMostPoints = 100000;
// The free texts together: labels, font faces and annotation texts (names and kinds follow their
// rules and are short). Every byte of a shown text is measured when it is drawn.
inline constexpr size_t kMostTextBytes = size_t{1} << 20;
// The most an annotation typed or a label given keeps, so that one pasted text cannot fill a
// scene's share alone.
inline constexpr size_t kMostTypedTextBytes = size_t{64} << 10;
// The characters of the labels and the annotations together, an annotation's each weighted by what
// it takes to draw it (CharacterWeight), a line break counting one. A character's drawing costs in
// proportion to its area in device pixels, so one larger than kPlainCharacterSize points counts the
// square of its size's share of that, rounded up: what the limit lets through covers about the
// same area at every size, and is drawn in well under a second, the first drawing included, in
// every style at pixel ratios 1, 1.5 and 2 (bench_redraw_board, LargestItems). An annotation is
// drawn level whatever angle a file gives it (the angle is kept, never drawn), so a turned one
// counts as a level one. A label is drawn at every redraw as an annotation is, in the label font
// at 14 points at most, and each of its characters counts one: the limit's worth of labels, on
// 10,000 parts or on fewer longer ones, in letters, Chinese or two writing directions by turns,
// is drawn again in well under a second, and the first time within one at pixel ratio 1 and two
// above (bench_redraw_lab, _board and _house, Labels), where a megabyte of labels, which their
// bytes alone let through, was a million glyphs and seconds at every redraw. A class's notes of 200
// annotations of 100 characters at the editors' usual sizes hold 20,000; a title of 100 characters at 48
// points, 1,600; a class's 50 parts' labels a few hundred, and even 10,000 parts numbered "R1" to "R10000"
// 48,894.
inline constexpr int64_t kMostCharacters = 50000;
inline constexpr double kPlainCharacterSize = 12;
// The area the lines of a scene cover together, in canvas pixels: every wire, arrow and pen stroke
// (LineArea), each piece its length times its width, counted kThinnestCountedWidth wide at least,
// and each point a join of its width squared. A wide line costs the painter in proportion to the
// pixels it covers, whatever its points, and four times as many device pixels at a ratio of 2: what
// this lets through is drawn within a second there (bench_redraw_lab, WideLines). The editors draw
// pens of widths 1 to 10, arrows with heads of 30 at most and wires at most kWidestWire wide; a
// class's drawing of 100,000 points at width 10, 10,000 arrows of 30 pixels across or 20,000 wires
// of a hundred pixels cover a few tens of millions.
inline constexpr int64_t kMostLineArea = 150000000;
// The width a line is counted at when it is thinner. A thin line costs the painter by its length,
// not by the pixels it covers: the painter walks it pixel by pixel along its length at a ratio of 1
// and fills its outline a row at a time above. Lines across the view cost 70 to 140 instructions a
// canvas pixel of their length at every width from 1 to 20 at a ratio of 1, and 80 to 260 at 1.5 to
// 2, growing with the width by about two a pixel and with the rows a line spans (170 to 230 at width
// 20 across the view, 260 for pens of width 10 every way in view); see bench_line_cost. Counted at
// its width alone, the line area let a pen of width 1 back and forth across the view take 5 seconds
// to draw; counted at 20, the line area's worth of pens of width 20 took 0.9 s at a ratio of 2.
// Counted at least this wide, what the limit lets through of lines of any width costs about ten
// instructions a pixel counted at most, well within a second at every ratio (bench_redraw_costly).
// A class's strokes, arrows and wires of a few thousand pixels each count a hundred thousand or
// so.
inline constexpr int64_t kThinnestCountedWidth = 30;
// The widest a lab wire is drawn (its thickest display setting), and the grid editors' wires.
inline constexpr int kWidestWire = 6;
inline constexpr int kGridWireWidth = 2;
// The largest font an annotation is written in, in points (the editors offer up to 48): a line's
// pixels grow with the square of its size, and one line of a thousand points cost gigabytes.
inline constexpr double kMostFontSize = 72;
// The longest arrow head and the widest arrow shaft, in pixels (the editors draw heads of 30 at
// most).
inline constexpr int32_t kMostArrowSize = 1000;
// How far from the origin a position may lie: a canvas's largest side, in pixels, and in grid
// cells of 30 pixels for the board's and the household's parts, wires and junctions. An
// annotation's box keeps within the same bound, an arrow's end within twice it of its start.
inline constexpr int32_t kCanvasReach = platform::kLargestCanvasSide;
inline constexpr int32_t kGridReach = kCanvasReach / 30;

// What a scene holds of what the counts limit, counted one way for the reader of a file and for
// the editors' steps. A free text counts its bytes; an annotation's empty face counts as the
// default face the reader gives it.
struct SceneUsage {
    int64_t components = 0, wires = 0, junctions = 0;
    int64_t points = 0;      // of every wire path and pen stroke
    int64_t drawnItems = 0;  // annotations, arrows and pen drawings
    int64_t textBytes = 0;   // labels, annotation font faces and annotation texts
    int64_t characters = 0;  // of the labels and annotations' texts, weighted as kMostCharacters says
    int64_t lineArea = 0;    // the pixels wires, arrows and pen strokes cover (kMostLineArea)
    SceneUsage& operator+=(const SceneUsage& more);
    bool operator==(const SceneUsage&) const = default;
};
SceneUsage operator+(SceneUsage a, const SceneUsage& b);
SceneUsage UsageOf(const Component& c);
// A wire's path lies in pixels in the lab, in grid cells on the board and in the household.
SceneUsage UsageOf(const Wire& w, Editor editor);
SceneUsage UsageOf(const Annotation& a);
SceneUsage UsageOf(const PenStroke& s);
SceneUsage UsageOf(const PenDrawing& d);
// A junction counts one; an arrow one drawn item and its area.
SceneUsage UsageOf(const Junction& j);
SceneUsage UsageOf(const Arrow& a);
// Everything the scene of the editor holds. Its cost grows with the items, points and bytes, a
// fraction of a snapshot's: a press may ask it, a mouse move keeps what its press counted.
SceneUsage UsageOf(const Scene& scene, Editor editor);

// What a line of `length` pixels and `width` pixels (1 at least) counts for its length: the length
// times the width, kThinnestCountedWidth at least.
int64_t LengthArea(int64_t length, int64_t width);
// The pixels a line of `width` pixels (1 at least) covers from a to b as kMostLineArea counts
// them: its length, rounded up, counted by LengthArea, and the join or cap at b, its width
// squared. A line's first point counts its width squared alone.
int64_t LineArea(Point a, Point b, int64_t width);
int64_t LineArea(const List<Point>& points, int64_t width);

// One limit, whole: the count of SceneUsage it holds to its most (none for the rules of a
// record's values, Sizes and Reach, and for the different characters, a set rather than a sum:
// DistinctCharacterCount), and its words: for the user what a file
// or a scene holds beyond it (after "文件中" or "场景中") and what an editor's prompt says of a step refused
// there, and in a few words for the tools' error output and the logs. Every place that speaks of a limit
// reads its row; a limit added to SceneLimit without one is named by the compiler, a count of SceneUsage
// without one by the table's test.
struct SceneLimitRow {
    SceneLimit limit = SceneLimit::None;
    int64_t SceneUsage::*counts = nullptr;
    int64_t most = 0;
    std::string excess, prompt;
    std::string reason;
};
// The limit's row; None's says nothing.
const SceneLimitRow& RowOf(SceneLimit limit);

// The first count that `usage` takes beyond its limit, in the order of SceneLimit (components,
// wires, junctions, points, drawn items, text, characters, line area); None when it keeps to all
// of them.
SceneLimit LimitPassed(const SceneUsage& usage);
// The limit a step adding `added` to the scene would pass; None when the scene has room for it.
SceneLimit LimitPassedBy(const Scene& scene, Editor editor, const SceneUsage& added);

// The message that refuses a file beyond the limit, for the user; and the same in a few words
// for the tools' error output and the logs.
std::string SceneLimitMessage(SceneLimit limit);
std::string SceneLimitReason(SceneLimit limit);
// What an editor's prompt says of a step refused at the limit, and the message that refuses to
// save a scene beyond it.
std::string SceneLimitPrompt(SceneLimit limit);
std::string SceneLimitSaveMessage(SceneLimit limit);

inline bool WithinReach(int64_t v, int64_t reach) {
    return v >= -reach && v <= reach;
}

// The first rule of a record's own values that it breaks, None when it keeps to them all: an
// annotation's font and an arrow's head and shaft no larger than their most (Sizes), and every
// position and extent within reach (Reach), an arrow's end within twice the reach of its start.
// Parts, wires and junctions lie in grid cells on the board and in the household, in pixels in
// the lab (with the multimeter's probe tips); everything else in pixels.
SceneLimit RecordLimit(const Component& c, Editor editor);
SceneLimit RecordLimit(const Wire& w, Editor editor);
SceneLimit RecordLimit(const Junction& j, Editor editor);
SceneLimit RecordLimit(const Annotation& a);
SceneLimit RecordLimit(const Arrow& a);
SceneLimit RecordLimit(const PenStroke& s);

// The limit a file of the scene would go beyond, None when it opens: a count (LimitPassed of
// UsageOf), else the first record that breaks a rule of its values, walked in the records
// without writing the text. Its cost grows with the items and points, a fraction of the cost of
// the snapshot each step takes.
SceneLimit SceneLimitOf(const Scene& scene, Editor editor);

// `v` moved by `d`, held within ±reach; a value already beyond it moves no further out. A drag
// so never takes a position where the reader would refuse it, nor past the integer range.
int32_t ShiftedWithinReach(int32_t v, int64_t d, int32_t reach = kCanvasReach);

// The part of a shift of the whole scene by (dx, dy) that keeps it within reach, the scene moved
// as one: in the lab (dx, dy) are pixels; on the board and in the household grid cells, which
// move what is stored in pixels (annotations, arrows, strokes) by 30 pixels each.
Point SceneShiftWithinReach(const Scene& scene, Editor editor, Point shift);
// The same for a scene's lists kept apart (the base a drag moves from).
Point SceneShiftWithinReach(const List<Component>& components, const List<Wire>& wires,
                            const List<Junction>& junctions, const List<Annotation>& annotations,
                            const List<Arrow>& arrows, const List<PenDrawing>& drawings, Editor editor,
                            Point shift);

// The text cut to at most `most` bytes (kMostTypedTextBytes unless less room is left), at a
// character's end.
std::string CutTypedText(const std::string& text, size_t most = kMostTypedTextBytes);
// What one character of an annotation in `font` counts towards kMostCharacters.
int64_t CharacterWeight(const FontRecord& font);
// The characters of an annotation's text as the characters' limit counts them: `weight` each
// (CharacterWeight of its font), a line break one.
int64_t CharactersOf(const std::string& text, int64_t weight = 1);
// The text cut to its longest start that CharactersOf counts at most `most`, at a character's end.
std::string CutToCharacters(const std::string& text, int64_t most, int64_t weight = 1);

// The different characters of the annotations and labels, each counted once in every font it is
// written in: a character is shaped and its glyph rendered the first time it is drawn in a font, a
// cost that the characters' limit does not weigh when every character is another. Shaping costs the
// same at every size and rendering grows with the glyph's area, so a character weighs a quarter of
// CharacterWeight, rounded up (1 up to 24 points, 4 at 48). Fonts are told apart by face (its name
// without regard to case and blanks, as the canvas finds it), pixel size (sizes the canvas draws at
// the same pixels count as one), bold and italic; the labels count as one font, the label font's,
// each character one. What else a font costs does not grow with the file: the canvas asks the font
// database once per installed family and style, opens each font file once and sets up a size of
// it once per pixel size. What the limit lets through, characters of 22 or 100 writing systems in
// every installed face, 4 styles and 6 to 72 points, a digit in every face at 32 pixel sizes, or
// 10,000 labels of five scripts, is first drawn within 0.66 s at pixel ratio 1 and 1.4 s above, warm
// within 0.3 s (bench_redraw_costly, the scenes of many fonts). It never refuses a scene within
// 10,000 characters as the characters' limit counts them; a class's notes of 200 annotations of
// 100 characters in a few fonts hold a few thousand different ones.
inline constexpr int64_t kMostDistinctCharacters = 10000;

// The count, taken a record at a time (the reader of a file) or of a whole scene.
class DistinctCharacterCount {
  public:
    // Each adds the record's characters and gives the count so far.
    int64_t Add(const Annotation& a);
    int64_t AddLabel(const std::string& label);
    // The annotations' and the labels' characters of a whole scene.
    int64_t Add(const Scene& scene);
    int64_t Count() const { return count_; }
    // DistinctCharacters when the count passes its most, else None.
    SceneLimit Passed() const;
    // The longest start of `text` that, written in annotation `a`'s font (or as a label), keeps
    // the count within kMostDistinctCharacters, cut at a character's end; the count takes that start, and Cut
    // names the limit that cut it (None when the text was kept whole).
    std::string AddWithin(const Annotation& a, const std::string& text);
    std::string AddLabelWithin(const std::string& text);
    SceneLimit Cut() const { return cut_; }

  private:
    uint64_t FontOf(const FontRecord& font);
    int64_t AddText(const std::string& text, uint64_t font, int64_t weight);
    std::string AddTextWithin(const std::string& text, uint64_t font, int64_t weight);
    std::unordered_map<std::string, uint64_t> fonts_;  // face, pixel size and style: a number
    std::unordered_set<uint64_t> seen_;                // font number and character's bytes
    int64_t count_ = 0;
    SceneLimit cut_ = SceneLimit::None;
};

// The label `typed` for the part `c`, one of the scene's, as the scene keeps it in place of its
// label: cut at a character's end to kMostTypedTextBytes and to the room the scene's other texts
// leave in bytes, in characters and in different characters. `cut` names the limit that cut it,
// None when it is kept whole.
std::string LabelWithinRoom(const Scene& scene, Editor editor, const Component& c, const std::string& typed,
                            SceneLimit& cut);

// The most the different characters of a scene of `usage` can count: every character of the labels
// and annotations counts towards the characters' limit at least what it can towards the different
// ones (its weight, or a quarter of it rounded up; a line break one, or nothing), so the count of
// the characters bounds theirs. A scene or a text within kMostDistinctCharacters by it is not
// walked character by character: the one quick bound of every check of the different characters.
inline int64_t DistinctCharactersAtMost(const SceneUsage& usage) {
    return usage.characters;
}

// Whether a scene or a text of `usage` may pass the different characters' limit, so that it has
// to be walked character by character.
inline bool MayPassTextCounts(const SceneUsage& usage) {
    return DistinctCharactersAtMost(usage) > kMostDistinctCharacters;
}

// DistinctCharacters when the annotations and labels of the scene, whose usage is `usage`, pass
// the different characters' limit, else None.
SceneLimit DistinctCharactersLimit(const Scene& scene, const SceneUsage& usage);
