#pragma once
// The family of costly scenes: for every editor, scenes the limits accept that cost the drawing
// most, everything in the window's first view (the lab's 1200 x 800, the form's grid on the board
// and in the household) or crossing it. bench_redraw_costly times their redraws at every pixel
// ratio; `benchscenes costly FOLDER` writes them as scene texts, the drawing fuzz target's seeds.
//
// Each scene fills one of the scene limits to its bound, item by item, as a file may hold it:
//   - every kind stacked: as many parts of one lab kind, or of one board symbol or household
//     picture, as the limits take, piled over the view (names as the editors give them); but for
//     the kinds a scene holds once (the lab's power supply and multimeter, the board's sources, the
//     household's mains entries), which the reader refuses a second of;
//   - some lab kinds spread: as many parts as the limits take over the largest extent the lab's
//     canvas scrolls over (4096 x 3072), far past the first view;
//   - labels: parts with labels of 100 bytes, 1 KiB or 64 KiB (the most a label keeps), in Latin
//     letters, in Chinese, or in words of two writing directions by turns (Hebrew, Latin, Arabic,
//     Latin), until a limit stops them;
//   - annotations: one-line annotations of 1 KiB or 64 KiB in the same scripts, the last cut to
//     what is left, so that the scene stands at the limit that stopped them;
//   - lines: the wide ink of drawn_items.h (arrows, pens of width 10 and 100, wires), the lab's
//     wires also at one pixel, and thin lines: one pen stroke of width 1, and one of the thinnest
//     width the line area counts (kThinnestCountedWidth) across the view and turning in it, each as
//     long as the limits take, and the drawn items' limit of pens of 10 points across it;
//   - the costliest annotations and pen drawing of drawn_items.h (LargestItems), in every style;
//   - the largest crowded board and household of crowded_scenes.h (a hundred windows of them);
//   - text of many scripts in many fonts at once, whose first drawing costs the fonts times the
//     scripts: annotations of a few characters, each of another of 22 scripts (some of them in no
//     face installed), in every font of a set of faces (those the machine has, eight of them, or
//     32 names it lacks) x plain, bold, italic and both x a size (each of 6 to 12 points, 24, 48
//     or 72), font after font until a limit stops them; and 10,000 labels of five characters of
//     as many scripts, as many different ones as the limit takes;
//   - many fonts of few characters each (FontsAndWords), the fonts in an order of chance: a class's
//     notes ("电阻R1=10Ω", ...), one in each font of 17 faces x 12 and 16 points, of 20 faces x 5 sizes
//     x 4 styles, and followed by greetings in five writing systems in each font of 10 faces x 4
//     sizes x 4 styles and of every face until a limit stops them; a digit in each font of every
//     face x pixel sizes 1 to 32 x 4 styles, and in 2,000 of those fonts, alone or followed by a
//     combining mark the faces lack; one character no face holds, or a digit, in the installed
//     faces' names spelled in other mixes of upper and lower case, as many as the limits take;
//     characters of no script, or of no script and no face, and words of 24 complex scripts, in
//     every face x 4 styles x 6 to 12 points until a limit; Chinese at 72 points in 16 faces x 4
//     styles until a limit; and 10,000 labels of one character each of 100 writing systems. Where a
//     limit stops a scene short of its notes or fonts, it holds what the limit takes.
// Each but the crowded scenes, the largest items and the scenes of many fonts that keep within
// every limit also comes one item past its limit (`over`): the reader refuses it, and a fuzzer's
// mutation that drops a byte of that item lies at the limit again.
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "../fuzz/drawing_switches.h"
#include "crowded_scenes.h"
#include "drawn_items.h"
#include "house/house_glyphs.h"
#include "model/ascii_path.h"
#include "model/catalogue.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "model/scene_limits.h"
#include "model/scene_text.h"
#include "platform/screen.h"

namespace costly {

// The lab window's first view, and the board's and the household's form.
inline constexpr int kLabWidth = 1200, kLabHeight = 800;
inline constexpr int kGridWidth = 621, kGridHeight = 502;
// The most the lab's canvas scrolls over.
inline constexpr int kLabLargestWidth = 4096, kLabLargestHeight = 3072;

enum class Shape {
    Stacked,
    Spread,
    Labels,
    Annotations,
    WideInk,
    ThinPen,
    ThinPens,
    LargestItems,
    Crowded,
    MixedAnnotations,
    MixedLabels,
    ManyFonts,
    WritingSystemLabels
};
enum class Script { Latin, Chinese, TwoDirections };
// The faces of the mixed annotations: every face the font database lists, eight of them spread
// over its list, or 32 names no machine has.
enum class Faces { Installed, EightInstalled, Missing };

// What each annotation of a scene of many fonts says.
enum class Words {
    Note,              // "电阻R1=10Ω", numbered on: Chinese, Latin and Greek
    NoteAndGreetings,  // a note, then greetings in Cyrillic, Hebrew, Arabic, Devanagari and Japanese
    Digit,             // one digit
    DigitAndMark,      // a digit and a combining mark of no common face (kUnheldMark)
    UnheldCharacter,   // the one character kUnheldCharacter
    NoScript,          // 13 characters of no script, each of the next run of kNoScript
    NoFace,            // 13 characters of no script and no common face, each of the next run of kNoFace
    ComplexWords,      // a word of letters and signs of one complex script, the next one's each time
    Chinese            // 6 Chinese characters not written before
};

// A scene of many fonts: short annotations, each in the next font of a set (faces x sizes x styles,
// in an order of chance), spread over the view. The faces are those the machine has, so the scenes
// follow the machine.
inline constexpr int kEveryFont = -1;
struct FontsAndWords {
    Words words = Words::Note;
    int faces = 0;               // installed faces spread over the font database's list; 0: every one
    bool spelled = false;        // the faces' names in other cases instead (SpelledFaces)
    std::vector<double> points;  // the sizes, in points
    int styles = 1;              // 1: plain; 4: plain, bold, italic and both
    // kEveryFont: one annotation in each font; more than 0: so many, the fonts again after the
    // last; 0: until a limit stops them.
    int annotations = kEveryFont;
};

struct CostlyScene {
    Editor editor = Editor::Lab;
    Shape shape = Shape::Stacked;
    // Stacked, Spread: the lab kind (LabKind) or the glyph code; Labels, Annotations: the bytes of each
    // text; WideInk, LargestItems: the case; ThinPen: twice the pen's width, and 1 more when it
    // turns inside the view; MixedAnnotations: the size in points, 0 for each of 6 to 12;
    // MixedLabels, WritingSystemLabels: the characters of each label.
    int which = 0;
    Script script = Script::Latin;
    DrawingSwitches switches;
    std::string name;
    Faces faces = Faces::Installed;  // MixedAnnotations
    FontsAndWords fonts = {};        // ManyFonts
};

// ---- Texts ----

inline void AppendUtf8(std::string& text, int c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A text of at most `bytes` bytes (and as close to it as its characters allow) in `script`: words
// of 3 to 8 letters between spaces; Chinese of 2,000 common characters, without spaces.
inline std::string TextOf(Script script, size_t bytes, uint32_t& seed) {
    const auto next = [&seed](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % below);
    };
    std::string text;
    int word = 0, left = 0;  // the word's number and the letters it has still to take
    for (;;) {
        std::string piece;
        if (script == Script::Chinese) {
            AppendUtf8(piece, 0x4E00 + next(2000));
        } else if (left == 0 && !text.empty()) {
            piece = " ";
            left = -1;
        } else {
            if (left <= 0) {
                left = 3 + next(6);
                ++word;
            }
            --left;
            // Two directions: Hebrew, Latin, Arabic, Latin, by turns of words.
            const int kind = script == Script::Latin ? 0 : word % 4 == 1 ? 1 : word % 4 == 3 ? 2 : 0;
            AppendUtf8(piece, kind == 1   ? 0x05D0 + next(27)
                              : kind == 2 ? 0x0627 + next(20)
                                          : "ARabcdefghijklmnopqrstuvwxyz0123456789"[next(38)]);
        }
        if (text.size() + piece.size() > bytes) break;
        text += piece;
    }
    return text;
}

inline const char* ScriptName(Script s) {
    switch (s) {
        case Script::Latin:
            return "Latin";
        case Script::Chinese:
            return "Chinese";
        case Script::TwoDirections:
            return "two directions";
    }
    return "";
}

inline std::string BytesName(int bytes) {
    return bytes >= 1024 ? std::to_string(bytes / 1024) + " KiB" : std::to_string(bytes) + " B";
}

// ---- Mixed scripts ----

// Letters of 22 scripts, a run of code points each: Latin, Greek, Cyrillic, Armenian, Hebrew, Arabic,
// Devanagari, Thai, Georgian, Ethiopic, Cherokee, Canadian syllabics, Runic, Mongolian, Hiragana,
// Katakana, Hangul, CJK extension A, the common CJK block, Yi, mathematical letters and emoji. A
// school's machine lacks a face for several of them: a character no face holds is drawn as the
// missing glyph once every fallback face was asked for it.
struct ScriptRun {
    int first = 0, count = 0;
};
inline constexpr ScriptRun kMixedScripts[] = {
    {0x0061, 26},    {0x03B1, 25},   {0x0430, 32},  {0x0561, 38},  {0x05D0, 27},    {0x0627, 36},
    {0x0915, 37},    {0x0E01, 46},   {0x10D0, 43},  {0x1200, 73},  {0x13A0, 85},    {0x1401, 620},
    {0x16A0, 75},    {0x1820, 88},   {0x3041, 86},  {0x30A1, 90},  {0xAC00, 11172}, {0x3400, 6592},
    {0x4E00, 20992}, {0xA000, 1165}, {0x1D400, 85}, {0x1F300, 848}};
inline constexpr int kMixedScriptCount = static_cast<int>(std::size(kMixedScripts));

// Letters of 100 writing systems, a run each, every character of its run of the run's script:
// Latin, Greek, Cyrillic, Armenian, Hebrew, Arabic, Syriac, Thaana, NKo, Samaritan, Mandaic, Devanagari,
// Bengali, Gurmukhi, Gujarati, Oriya, Tamil, Telugu, Kannada, Malayalam, Sinhala, Thai, Lao, Tibetan,
// Myanmar, Georgian, Hangul, Ethiopic, Cherokee, Canadian syllabics, Ogham, Runic, Tagalog, Hanunoo,
// Buhid, Tagbanwa, Khmer, Mongolian, Limbu, Tai Le, New Tai Lue, Buginese, Tai Tham, Balinese,
// Sundanese, Batak, Lepcha, Ol Chiki, Glagolitic, Coptic, Tifinagh, Hiragana, Katakana, Bopomofo, the
// common CJK block, Yi, Lisu, Vai, Bamum, Syloti Nagri, Phags-pa, Saurashtra, Kayah Li, Rejang,
// Javanese, Cham, Tai Viet, Meetei Mayek, Linear B, Lycian, Carian, Old Italic, Gothic, Ugaritic, Old
// Persian, Deseret, Shavian, Osmanya, Cypriot, Phoenician, Kharoshthi, Old South Arabian, Avestan, Old
// Turkic, Brahmi, Kaithi, Chakma, Sharada, Takri, Cuneiform, Egyptian hieroglyphs, Tangut, Adlam, Old
// Hungarian, Bassa Vah, Pahawh Hmong, Miao, Mende Kikakui, Osage and Warang Citi.
inline constexpr ScriptRun kWritingSystems[] = {
    {0x0100, 384},   {0x03B1, 25},    {0x0400, 130},   {0x0531, 38},  {0x05D0, 27},  {0x0671, 99},
    {0x0710, 32},    {0x0780, 38},    {0x07CA, 33},    {0x0800, 22},  {0x0840, 25},  {0x0915, 37},
    {0x0995, 20},    {0x0A15, 20},    {0x0A95, 20},    {0x0B15, 20},  {0x0BAE, 12},  {0x0C15, 20},
    {0x0C95, 20},    {0x0D15, 38},    {0x0D9A, 24},    {0x0E01, 46},  {0x0E94, 4},   {0x0F49, 36},
    {0x1000, 43},    {0x10D0, 43},    {0xAC00, 11172}, {0x1200, 73},  {0x13A0, 85},  {0x1401, 620},
    {0x1681, 26},    {0x16A0, 75},    {0x1700, 13},    {0x1720, 18},  {0x1740, 18},  {0x1760, 13},
    {0x1780, 35},    {0x1820, 88},    {0x1900, 31},    {0x1950, 30},  {0x1980, 44},  {0x1A00, 23},
    {0x1A20, 53},    {0x1B05, 47},    {0x1B83, 30},    {0x1BC0, 38},  {0x1C00, 36},  {0x1C5A, 36},
    {0x2C00, 47},    {0x2C80, 100},   {0x2D30, 56},    {0x3041, 86},  {0x30A1, 90},  {0x3105, 43},
    {0x4E00, 20992}, {0xA000, 1165},  {0xA4D0, 40},    {0xA500, 300}, {0xA6A0, 80},  {0xA800, 44},
    {0xA840, 52},    {0xA882, 50},    {0xA90A, 28},    {0xA930, 23},  {0xA984, 47},  {0xAA00, 41},
    {0xAA80, 48},    {0xABC0, 35},    {0x10000, 12},   {0x10280, 29}, {0x102A0, 49}, {0x10300, 32},
    {0x10330, 27},   {0x10380, 30},   {0x103A0, 36},   {0x10400, 80}, {0x10450, 48}, {0x10480, 30},
    {0x10800, 6},    {0x10900, 22},   {0x10A10, 4},    {0x10A60, 29}, {0x10B00, 54}, {0x10C00, 73},
    {0x11013, 37},   {0x1108D, 35},   {0x11103, 36},   {0x11191, 34}, {0x11680, 43}, {0x12000, 922},
    {0x13000, 1071}, {0x17000, 6136}, {0x1E900, 68},   {0x10C80, 51}, {0x16AD0, 30}, {0x16B00, 48},
    {0x16F00, 75},   {0x1E800, 197},  {0x104B0, 36},   {0x118A0, 64}};

// Scripts whose letters join, reorder or carry marks, as a shaper lays them out: Hebrew, Arabic,
// Syriac, Thaana, NKo, Devanagari, Bengali, Gurmukhi, Gujarati, Oriya, Tamil, Telugu, Kannada,
// Malayalam, Sinhala, Thai, Lao, Tibetan, Myanmar, Khmer, Mongolian, Tai Tham, Balinese and Javanese:
// each script's letters, and the vowel signs and points that follow them (of the script, or of none:
// Arabic's).
inline constexpr ScriptRun kComplexLetters[] = {
    {0x05D0, 27}, {0x0628, 19}, {0x0712, 30}, {0x0780, 38}, {0x07CA, 33}, {0x0915, 37},
    {0x0995, 20}, {0x0A15, 20}, {0x0A95, 20}, {0x0B15, 20}, {0x0BAE, 12}, {0x0C15, 20},
    {0x0C95, 20}, {0x0D15, 38}, {0x0D9A, 24}, {0x0E01, 46}, {0x0E94, 4},  {0x0F40, 8},
    {0x1000, 33}, {0x1780, 35}, {0x1820, 88}, {0x1A20, 53}, {0x1B05, 47}, {0xA984, 47}};
inline constexpr ScriptRun kComplexMarks[] = {
    {0x05B0, 14}, {0x064E, 5},  {0x0730, 27}, {0x07A6, 11}, {0x07EB, 9},  {0x093E, 16},
    {0x09BE, 7},  {0x0A3E, 5},  {0x0ABE, 8},  {0x0B3E, 7},  {0x0BBE, 5},  {0x0C3E, 7},
    {0x0CBE, 7},  {0x0D3E, 7},  {0x0DCF, 6},  {0x0E34, 7},  {0x0EB4, 6},  {0x0F71, 14},
    {0x102B, 11}, {0x17B6, 14}, {0x1820, 88}, {0x1A61, 15}, {0x1B35, 13}, {0xA9B4, 10}};
static_assert(std::size(kComplexLetters) == std::size(kComplexMarks));

// Characters of no script of their own, which common faces hold: ASCII punctuation and
// digits, combining marks, general punctuation, arrows, mathematical operators, box drawing,
// geometric shapes, symbols, CJK brackets, full-width punctuation and digits, enclosed numbers.
inline constexpr ScriptRun kNoScript[] = {{0x0021, 32},  {0x0300, 112}, {0x2010, 24},  {0x2030, 47},
                                          {0x2190, 112}, {0x2200, 256}, {0x2500, 128}, {0x25A0, 96},
                                          {0x2600, 256}, {0x3008, 10},  {0xFF01, 32},  {0x2460, 60}};
// Characters of no script that common faces lack (the DejaVu and Noto CJK faces hold none of them),
// so that each is looked for in every fallback face: transport and map symbols, emoji, alchemical
// symbols, mahjong tiles, Byzantine musical symbols, legacy computing, arrows and the extended
// combining marks.
inline constexpr ScriptRun kNoFace[] = {{0x1F680, 88},  {0x1F900, 256}, {0x1F700, 116}, {0x1F000, 44},
                                        {0x1D000, 246}, {0x1FB00, 147}, {0x1F800, 12},  {0x1AB0, 15}};

// The characters of runs of scripts (the 22 above unless told), each run's in turn.
class MixedScripts {
  public:
    explicit MixedScripts(std::span<const ScriptRun> runs = kMixedScripts)
        : runs_(runs), given_(runs.size()) {}
    // The next character of run `script`, from its first again after its last.
    int Next(int script) {
        const size_t s = static_cast<size_t>(script) % runs_.size();
        return runs_[s].first + given_[s]++ % runs_[s].count;
    }
    // The next character of run `script` not given before, or, once all of its characters were, of
    // the next run that has some left (the 22 scripts hold 42,281).
    int NextNew(int script) {
        for (size_t k = 0; k < runs_.size(); ++k) {
            const size_t s = (static_cast<size_t>(script) + k) % runs_.size();
            if (given_[s] < runs_[s].count) return runs_[s].first + given_[s]++;
        }
        return 0x20000 + given_[0]++;  // past them all: CJK extension B
    }

  private:
    std::span<const ScriptRun> runs_;
    std::vector<int> given_;
};

// `count` characters, each of another script, the first of script `first`.
inline std::string MixedText(MixedScripts& scripts, int first, int count, bool fresh = false) {
    std::string text;
    for (int k = 0; k < count; ++k)
        AppendUtf8(text, fresh ? scripts.NextNew(first + k) : scripts.Next(first + k));
    return text;
}

// ---- Filling to a limit ----

// What the scene holds so far, against the limits.
class Room {
  public:
    explicit Room(const Scene& scene, Editor editor) : used_(UsageOf(scene, editor)) { distinct_.Add(scene); }
    bool Takes(const SceneUsage& more) const { return LimitPassed(used_ + more) == SceneLimit::None; }
    // Takes a label's characters into the count of different ones and of the fonts' writing
    // systems; false past either limit.
    bool TakesLabel(const std::string& label) {
        distinct_.AddLabel(label);
        return distinct_.Passed() == SceneLimit::None;
    }
    void Add(const SceneUsage& more) { used_ += more; }
    const SceneUsage& Used() const { return used_; }
    DistinctCharacterCount& Distinct() { return distinct_; }

  private:
    SceneUsage used_;
    DistinctCharacterCount distinct_;
};

// Parts copied from `part`, each numbered on from its kind's name prefix and placed by `place`
// (its number from 0), until a limit stops them; `over`: one more past it.
template <typename Place, typename Label>
void FillParts(Scene& scene, Editor editor, const Component& part, const std::string& prefix, bool over,
               Place place, Label label) {
    Room room(scene, editor);
    for (int n = 0;; ++n) {
        Component c = part;
        c.name = prefix + std::to_string(n + 1);
        place(n, c);
        c.label = label(n);
        c.labelIsAscii = IsAsciiText(c.label);
        const SceneUsage more = UsageOf(c);
        const bool fits = room.Takes(more) && room.TakesLabel(c.label);
        if (fits || over) scene.components.Append(c);
        if (!fits) return;
        room.Add(more);
    }
}

// A new part of `kind` as the editor's tool makes it, at (0, 0).
inline Component NewPart(const std::string& kind, Editor editor, int glyph = 0) {
    Component c;
    InitComponentDefaults(kind, List<Component>(), editor, 1, 0, 0, c);
    if (glyph > 0) c.glyph = glyph;
    return c;
}

inline std::string NamePrefixOf(const Component& c) {
    std::string prefix = c.name;
    while (!prefix.empty() && prefix.back() >= '0' && prefix.back() <= '9') prefix.pop_back();
    return prefix;
}

// The part each editor's label scenes are made of: a resistor, a lamp in the household.
inline Component LabelledPart(Editor editor) {
    switch (editor) {
        case Editor::Lab:
            return NewPart("电阻", Editor::Lab);
        case Editor::Board:
            return NewPart("电阻", Editor::Board);
        case Editor::House:
            return NewPart("电灯", Editor::House);
    }
    return {};
}

// The kind of a household picture.
inline std::string HouseKindOfGlyph(int glyph) {
    return HouseKindRowOf(FindHouseGlyphRow(glyph)->kind).text;
}

// Part `n` placed over the view: the lab's parts on a lattice of the view (their pictures reach
// 300 pixels right and down), the grid editors' across the form's grid, each within it.
inline void PlaceInView(Editor editor, int n, Component& c) {
    if (editor == Editor::Lab) {
        c.x = 10 + (n * 89) % (kLabWidth - 320);
        c.y = 10 + (n * 53) % (kLabHeight - 220);
        return;
    }
    int columns = 2, rows = 2;  // a board symbol's cells
    if (editor == Editor::House) {
        const HouseGlyphRow* row = FindHouseGlyphRow(c.glyph);
        columns = (row->width + 2) / 30;
        rows = (row->height + 2) / 30;
    }
    const int across = std::max(1, crowded::kTileColumns - columns + 1);
    const int down = std::max(1, crowded::kTileRows - rows + 1);
    c.x = (n * 5) % across;
    c.y = (n / across * 3 + n) % down;
}

// Annotations of one line of `bytes` bytes in `script`, spread over the view, until a limit stops
// them; the last is cut to what is left, so that the scene stands at that limit. `over`: one
// annotation of one letter more.
inline void FillAnnotations(Scene& scene, Editor editor, Script script, int bytes, bool over, int width,
                            int height, uint32_t seed) {
    Room room(scene, editor);
    uint32_t place = seed;
    const auto next = [&place](int below) {
        place = place * 1664525u + 1013904223u;
        return static_cast<int>((place >> 8) % static_cast<uint32_t>(below));
    };
    for (bool last = false; !last;) {
        Annotation a;
        a.left = next(width) - 100;
        a.top = next(height - 20);
        a.font.size = kPlainCharacterSize;
        a.lineHeight = 16;
        a.text = TextOf(script, static_cast<size_t>(bytes), seed);
        const size_t whole = a.text.size();
        if (!room.Takes(UsageOf(a))) {
            const SceneUsage& used = room.Used();
            a.text = CutToCharacters(
                CutTypedText(a.text, static_cast<size_t>(std::max<int64_t>(
                                         0, static_cast<int64_t>(kMostTextBytes) - used.textBytes))),
                kMostCharacters - used.characters, CharacterWeight(a.font));
        }
        a.text = room.Distinct().AddWithin(a, a.text);
        last = a.text.size() < whole;
        if (a.text.empty() || !room.Takes(UsageOf(a))) break;
        room.Add(UsageOf(a));
        scene.annotations.Append(a);
    }
    if (over) {
        Annotation a = scene.annotations.IsEmpty() ? Annotation{} : scene.annotations.Last();
        a.text = "a";
        scene.annotations.Append(a);
    }
}

// A sequence of chance, the same from the same seed.
class Draws {
  public:
    explicit Draws(uint32_t seed) : seed_(seed) {}
    // A number from 0 up to `below`, not it.
    int Below(int below) {
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<int>((seed_ >> 8) % static_cast<uint32_t>(below));
    }

  private:
    uint32_t seed_;
};

// At most `most` (0: every one) of the faces the font database lists, spread over its list.
inline std::vector<std::string> InstalledFaces(int most = 0) {
    const TextList installed = platform::FontFamilies();
    const int count = installed.Count(), wanted = most > 0 ? std::min(most, count) : count;
    std::vector<std::string> names;
    for (int k = 0; k < wanted; ++k) names.push_back(installed[1 + k * count / wanted]);
    return names;
}

// The face names of `faces`.
inline std::vector<std::string> FaceNamesOf(Faces faces) {
    if (faces != Faces::Missing) return InstalledFaces(faces == Faces::EightInstalled ? 8 : 0);
    std::vector<std::string> names;
    for (int n = 1; n <= 32; ++n)
        names.push_back((n % 2 ? "Absent Face " : "缺少的字体") + std::to_string(n));
    return names;
}

// Up to `most` names of installed faces, each in another mix of upper and lower case than the font
// database's, the faces in turn: a name's k-th spelling turns the case of its i-th letter where bit i
// of k is set, so a name of n letters has 2^n - 1 of them (a name without Latin letters, none).
inline std::vector<std::string> SpelledFaces(size_t most) {
    const std::vector<std::string> faces = InstalledFaces();
    std::vector<std::string> names;
    for (uint64_t k = 1; names.size() < most; ++k) {
        bool any = false;
        for (const std::string& face : faces) {
            std::string name = face;
            int letter = 0;
            for (char& c : name) {
                const bool lower = c >= 'a' && c <= 'z', upper = c >= 'A' && c <= 'Z';
                if ((lower || upper) && letter < 63 && ((k >> letter++) & 1)) c = static_cast<char>(c ^ 0x20);
            }
            if (k >> letter != 0 || names.size() == most) continue;
            names.push_back(name);
            any = true;
        }
        if (!any) break;
    }
    return names;
}

// Every face of `faces` at every size of `points` in each of `styles` styles: plain, or plain, bold,
// italic and both.
inline std::vector<FontRecord> FontsOf(const std::vector<std::string>& faces,
                                       const std::vector<double>& points, int styles) {
    std::vector<FontRecord> fonts;
    for (double size : points)
        for (const std::string& face : faces)
            for (int style = 0; style < styles; ++style) {
                FontRecord f;
                f.face = face;
                f.size = size;
                f.bold = style & 1;
                f.italic = style >> 1;
                fonts.push_back(f);
            }
    return fonts;
}

// The fonts in an order of chance: a limit that stops their annotations before every font has its
// own leaves out a few of each face, style and size, not the last faces.
inline void InOrderOfChance(std::vector<FontRecord>& fonts, Draws& draws) {
    for (int k = static_cast<int>(fonts.size()) - 1; k > 0; --k)
        std::swap(fonts[k], fonts[draws.Below(k + 1)]);
}

// Appends annotation `a` cut to the room the scene has left (its characters, then the different
// characters and the fonts' writing systems); true when it was kept whole. Nothing is appended
// when nothing of it fits.
inline bool AppendWithin(Scene& scene, Room& room, Annotation a) {
    const size_t whole = a.text.size();
    if (!room.Takes(UsageOf(a)))
        a.text = CutToCharacters(a.text, kMostCharacters - room.Used().characters, CharacterWeight(a.font));
    a.text = room.Distinct().AddWithin(a, a.text);
    if (a.text.empty() || !room.Takes(UsageOf(a))) return false;
    room.Add(UsageOf(a));
    scene.annotations.Append(a);
    return a.text.size() == whole;
}

// Annotations of one line of characters each of another script (MixedText: 13 up to 12 points, 6
// above), in every font of `faces` x plain, bold, italic and both x `points` (6 to 12 for 0) in
// turn, font after font and again, spread over the view until a limit stops them; the
// last is cut to what is left, so that the scene stands at that limit. `over`: one annotation more,
// of one character, in the last one's font, which passes the limit that stopped them.
inline void FillMixedAnnotations(Scene& scene, Editor editor, Faces faces, int points, bool over, int width,
                                 int height) {
    std::vector<FontRecord> fonts = FontsOf(FaceNamesOf(faces),
                                            points > 0 ? std::vector<double>{static_cast<double>(points)}
                                                       : std::vector<double>{6, 7, 8, 9, 10, 11, 12},
                                            4);
    const int perAnnotation = points > 12 ? 6 : 13;
    Room room(scene, editor);
    MixedScripts scripts;
    Draws place(5);
    InOrderOfChance(fonts, place);
    for (size_t n = 0;; ++n) {
        Annotation a;
        a.left = place.Below(width) - 100;
        a.top = place.Below(height - 20);
        a.font = fonts[n % fonts.size()];
        a.lineHeight = static_cast<int>(a.font.size * 4 / 3);
        a.text = MixedText(scripts, static_cast<int>(n) * perAnnotation, perAnnotation);
        if (!AppendWithin(scene, room, a)) break;
    }
    if (!over || scene.annotations.IsEmpty()) return;
    // A character the last font has not drawn yet: past the different characters' limit or the
    // fonts' writing systems', as past the characters' one.
    Annotation a = scene.annotations.Last();
    for (int script = 0; script < kMixedScriptCount; ++script) {
        a.text.clear();
        AppendUtf8(a.text, scripts.NextNew(script));
        DistinctCharacterCount probe = room.Distinct();
        probe.Add(a);
        if (!room.Takes(UsageOf(a)) || probe.Passed() != SceneLimit::None) break;
    }
    scene.annotations.Append(a);
}

// ---- Many fonts ----

inline constexpr int kUnheldMark = 0x1AB0;        // combining doubled circumflex accent
inline constexpr int kUnheldCharacter = 0x1F9EA;  // test tube
inline constexpr ScriptRun kCommonChinese[] = {{0x4E00, 20992}};

// The texts of `Words`, annotation after annotation.
class WordsOf {
  public:
    explicit WordsOf(Words words) : words_(words) {}
    std::string Next(int n) {
        std::string text;
        switch (words_) {
            case Words::Note:
                return Note(n);
            case Words::NoteAndGreetings:
                return Note(n) + " Привет שלום مرحبا नमस्ते こんにちは";
            case Words::Digit:
                return std::string(1, static_cast<char>('0' + n % 10));
            case Words::DigitAndMark:
                text = std::string(1, static_cast<char>('0' + n % 10));
                AppendUtf8(text, kUnheldMark);
                return text;
            case Words::UnheldCharacter:
                AppendUtf8(text, kUnheldCharacter);
                return text;
            case Words::NoScript:
                return MixedText(noScript_, n * 13, 13);
            case Words::NoFace:
                return MixedText(noFace_, n * 13, 13);
            case Words::ComplexWords:
                // A letter, a sign, two letters and a sign: joined, reordered or stacked as the script's
                // shaping does.
                for (const bool letter : {true, false, true, true, false})
                    AppendUtf8(text, letter ? letters_.Next(n) : marks_.Next(n));
                return text;
            case Words::Chinese:
                return MixedText(chinese_, 0, 6, true);
        }
        return text;
    }

  private:
    static std::string Note(int n) { return "电阻R" + std::to_string(n + 1) + "=10Ω"; }
    Words words_;
    MixedScripts noScript_{kNoScript}, noFace_{kNoFace}, letters_{kComplexLetters}, marks_{kComplexMarks},
        chinese_{kCommonChinese};
};

// Point sizes the canvas draws at `first` to `last` pixels.
inline std::vector<double> PixelSizes(int first, int last) {
    std::vector<double> points;
    for (int pixels = first; pixels <= last; ++pixels) points.push_back(pixels * 0.75);
    return points;
}

// Fills the scene with the annotations of `f` until they are all there or a limit stops them, the
// last cut to what is left. `over`: the annotation that passed the limit added whole. False, and
// the scene left as it was, for `over` when the annotations kept within every limit: the scene has
// no form past one.
inline bool FillFontsAndWords(Scene& scene, Editor editor, const FontsAndWords& f, bool over, int width,
                              int height) {
    std::vector<FontRecord> fonts =
        FontsOf(f.spelled ? SpelledFaces(static_cast<size_t>(kMostDrawnItems) + 1) : InstalledFaces(f.faces),
                f.points, f.styles);
    if (fonts.empty()) return !over;
    Draws place(5);
    InOrderOfChance(fonts, place);
    const size_t count = f.annotations == kEveryFont ? fonts.size()
                         : f.annotations > 0         ? static_cast<size_t>(f.annotations)
                                                     : SIZE_MAX;
    Room room(scene, editor);
    WordsOf words(f.words);
    for (size_t n = 0; n < count; ++n) {
        Annotation a;
        a.font = fonts[n % fonts.size()];
        a.left = place.Below(width - 20);
        a.top = place.Below(height - 20);
        a.lineHeight = static_cast<int>(a.font.size * 4 / 3);
        a.text = words.Next(static_cast<int>(n));
        if (!AppendWithin(scene, room, a)) {
            if (over) scene.annotations.Append(a);
            return true;
        }
    }
    if (over) scene.annotations.Clear();
    return !over;
}

// One pen stroke of width `pen` whose every segment crosses the view, of as many points as the
// limits take: turning outside the view, or, `inside`, within it (where its segments are stroked
// together, the costlier); `over`: one point more.
inline void ThinPenAcross(Scene& scene, Editor editor, bool over, int width, int height, int pen = 1,
                          bool inside = false) {
    Room room(scene, editor);
    room.Add({.drawnItems = 1});
    uint32_t seed = 13;
    PenStroke s;
    s.width = pen;
    s.colour = 0x0000FF;
    for (int64_t i = 0;; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const int32_t y =
            static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(height - (inside ? 80 : 0)));
        const Point p = inside ? Point{i % 2 ? width - 40 : 40, 40 + y} : Point{i % 2 ? width + 20 : -20, y};
        const SceneUsage more{
            .points = 1,
            .lineArea = s.points.IsEmpty() ? int64_t{pen} * pen : LineArea(s.points.Last(), p, s.width)};
        const bool fits = room.Takes(more);
        if (fits || over) s.points.Append(p);
        if (!fits) break;
        room.Add(more);
    }
    PenDrawing d;
    d.strokes.Append(s);
    scene.penDrawings.Append(d);
}

// As many pen drawings of width 1 as the limits take, each of 10 points whose every segment
// crosses the view; `over`: one more.
inline void ThinPensAcross(Scene& scene, Editor editor, bool over, int width, int height) {
    Room room(scene, editor);
    uint32_t seed = 17;
    for (int k = 0;; ++k) {
        PenStroke s;
        s.width = 1;
        s.colour = k % 2 ? 0x00C000 : 0x0000FF;
        for (int i = 0; i < 10; ++i) {
            seed = seed * 1664525u + 1013904223u;
            s.points.Append({i % 2 ? width + 20 : -20,
                             static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(height))});
        }
        PenDrawing d;
        d.strokes.Append(s);
        const bool fits = room.Takes(UsageOf(d));
        if (fits || over) scene.penDrawings.Append(d);
        if (!fits) break;
        room.Add(UsageOf(d));
    }
}

// One more of the last item of the scene's drawn items or wires: past the limit it filled.
inline void OneMoreDrawnItem(Scene& scene) {
    if (!scene.penDrawings.IsEmpty())
        scene.penDrawings.Append(scene.penDrawings.Last());
    else if (!scene.arrows.IsEmpty())
        scene.arrows.Append(scene.arrows.Last());
    else if (!scene.annotations.IsEmpty())
        scene.annotations.Append(scene.annotations.Last());
    else if (!scene.wires.IsEmpty())
        scene.wires.Append(scene.wires.Last());
}

// The grid editors number their wires from 1.
inline void NumberWires(Scene& scene, Editor editor) {
    if (editor == Editor::Lab) return;
    for (int i = 1; i <= scene.wires.Count(); ++i) scene.wires[i].number = i;
}

// ---- The family ----

inline std::vector<CostlyScene> Family() {
    std::vector<CostlyScene> family;
    const char* const editorNames[] = {"", "lab", "board", "household"};
    for (Editor editor : {Editor::Lab, Editor::Board, Editor::House}) {
        const std::string in = std::string(editorNames[EditorNumber(editor)]) + " ";
        DrawingSwitches shown;  // names, marks and grid shown; the lab's wires one pixel wide
        if (editor == Editor::Lab) {
            for (const LabKindRow& row : LabKindTable())
                if (!row.refusal)
                    family.push_back({editor,
                                      Shape::Stacked,
                                      row.kind,
                                      {},
                                      shown,
                                      in + "stacked kind " + std::to_string(row.kind) + " " + row.text});
            // As many parts spread over the largest extent the lab's canvas scrolls over: the lab
            // draws its whole canvas, not only the part its window shows.
            for (LabKind kind : {kKindLamp, kKindResistanceBox, kKindGalvanometer, kKindFlask})
                family.push_back(
                    {editor,
                     Shape::Spread,
                     kind,
                     {},
                     shown,
                     in + "spread kind " + std::to_string(kind) + " " + LabKindRowOf(kind).text});
        } else if (editor == Editor::Board) {
            for (int glyph = 1; glyph <= kGlyphCount; ++glyph) {
                const BoardKind kind = BoardKindOf(crowded::BoardKindOfGlyph(glyph));
                if (kind != BoardKind::Source && kind != BoardKind::AcSource)
                    family.push_back({editor,
                                      Shape::Stacked,
                                      glyph,
                                      {},
                                      shown,
                                      in + "stacked symbol " + std::to_string(glyph) + " " +
                                          crowded::BoardKindOfGlyph(glyph)});
            }
        } else {
            for (int glyph = 1; glyph <= kHouseGlyphCount; ++glyph) {
                const HouseKind kind = FindHouseGlyphRow(glyph)->kind;
                if (kind != HouseKind::MainsTwoWire && kind != HouseKind::MainsThreeWire)
                    family.push_back(
                        {editor,
                         Shape::Stacked,
                         glyph,
                         {},
                         shown,
                         in + "stacked picture " + std::to_string(glyph) + " " + HouseKindOfGlyph(glyph)});
            }
        }
        DrawingSwitches large = shown;  // the lab's labels large
        large.values[DisplaySwitch::LabelTextSize] = 1;
        for (Script script : {Script::Latin, Script::Chinese, Script::TwoDirections}) {
            for (int bytes : {100, 1024, 65536})
                family.push_back({editor, Shape::Labels, bytes, script, large,
                                  in + "labels of " + BytesName(bytes) + ", " + ScriptName(script)});
            for (int bytes : {1024, 65536})
                family.push_back(
                    {editor, Shape::Annotations, bytes, script, shown,
                     in + "annotations of one line of " + BytesName(bytes) + ", " + ScriptName(script)});
        }
        DrawingSwitches thick = shown;
        thick.values[DisplaySwitch::WireThickness] = kWidestWire;
        for (int k = 0; k < kWideInkKinds; ++k) {
            const auto ink = static_cast<WideInk>(k);
            family.push_back(
                {editor, Shape::WideInk, k, {}, ink == WideInk::Wires ? thick : shown, in + NameOf(ink)});
            if (ink == WideInk::Wires && editor == Editor::Lab)
                family.push_back({editor, Shape::WideInk, k, {}, shown, in + NameOf(ink) + " of one pixel"});
        }
        // Lines thinner than the line area counts them cost by their length: a pen of the width
        // counted, and of width 1, as long as the count takes.
        family.push_back({editor, Shape::ThinPen, 2, {}, shown, in + "pen of width 1 across"});
        for (int inside : {0, 1})
            family.push_back({editor,
                              Shape::ThinPen,
                              static_cast<int>(2 * kThinnestCountedWidth) + inside,
                              {},
                              shown,
                              in + "pen of width " + std::to_string(kThinnestCountedWidth) +
                                  (inside ? " turning in view" : " across")});
        family.push_back({editor, Shape::ThinPens, 0, {}, shown, in + "pens of width 1 across"});
        for (int k = 0; k < kLargestItemsKinds; ++k)
            family.push_back({editor,
                              Shape::LargestItems,
                              k,
                              {},
                              shown,
                              in + "largest items, " + NameOf(static_cast<LargestItems>(k))});
        if (editor != Editor::Lab)
            family.push_back({editor, Shape::Crowded, 100, {}, shown, in + "crowded, 100 windows"});
        // Many scripts in many fonts at once.
        for (Faces faces : {Faces::Installed, Faces::Missing})
            for (int points : {0, 24, 48, 72})
                family.push_back(
                    {editor,
                     Shape::MixedAnnotations,
                     points,
                     {},
                     shown,
                     in + "mixed scripts in " + (faces == Faces::Missing ? "missing" : "installed") +
                         " faces and styles, " + (points ? std::to_string(points) : "6-12") + " pt",
                     faces});
        family.push_back({editor,
                          Shape::MixedAnnotations,
                          72,
                          {},
                          shown,
                          in + "mixed scripts in 8 installed faces and styles, 72 pt",
                          Faces::EightInstalled});
        family.push_back(
            {editor, Shape::MixedLabels, 5, {}, large, in + "labels of 5 characters, mixed scripts"});
        // Many fonts of few characters each: ordinary notes, digits in every face, size and style,
        // face names spelled in other cases, characters of no script or of no face, complex scripts,
        // Chinese at the largest size.
        const auto manyFonts = [&](const std::string& name, FontsAndWords fonts) {
            family.push_back(
                {editor, Shape::ManyFonts, 0, {}, shown, in + name, Faces::Installed, std::move(fonts)});
        };
        const std::vector<double> noteSizes{9, 10.5, 12, 14, 16}, smallSizes{6, 7, 8, 9, 10, 11, 12};
        manyFonts("notes in 17 faces x 12 and 16 pt", {Words::Note, 17, false, {12, 16}, 1});
        manyFonts("notes in 20 faces x 5 sizes x 4 styles", {Words::Note, 20, false, noteSizes, 4});
        manyFonts("notes and greetings in 10 faces x 4 sizes x 4 styles",
                  {Words::NoteAndGreetings, 10, false, {9, 10.5, 12, 14}, 4});
        manyFonts("notes and greetings in every face x 5 sizes x 4 styles",
                  {Words::NoteAndGreetings, 0, false, noteSizes, 4, 0});
        manyFonts("a digit in every face x 1-32 px x 4 styles",
                  {Words::Digit, 0, false, PixelSizes(1, 32), 4});
        manyFonts("a digit in 2000 fonts", {Words::Digit, 0, false, PixelSizes(1, 32), 4, 2000});
        manyFonts("a digit and a mark its face lacks in 2000 fonts",
                  {Words::DigitAndMark, 0, false, PixelSizes(1, 32), 4, 2000});
        manyFonts("a character no face holds in face names of other cases",
                  {Words::UnheldCharacter, 0, true, {kPlainCharacterSize}, 1, 0});
        manyFonts("a digit in face names of other cases",
                  {Words::Digit, 0, true, {kPlainCharacterSize}, 1, 0});
        manyFonts("characters of no script in every face x 6-12 pt x 4 styles",
                  {Words::NoScript, 0, false, smallSizes, 4, 0});
        manyFonts("characters of no face in every face x 6-12 pt x 4 styles",
                  {Words::NoFace, 0, false, smallSizes, 4, 0});
        manyFonts("complex scripts in every face x 6-12 pt x 4 styles",
                  {Words::ComplexWords, 0, false, smallSizes, 4, 0});
        manyFonts("Chinese at 72 pt in 16 faces x 4 styles", {Words::Chinese, 16, false, {72}, 4, 0});
        family.push_back({editor,
                          Shape::WritingSystemLabels,
                          1,
                          {},
                          large,
                          in + "labels of one character, 100 writing systems"});
    }
    return family;
}

// Fills the editor's scene (emptied first) with `s`; `over`: one item past its limit. `seed`
// chooses the characters of its texts and the places of its annotations. False for a scene that
// has no form past its limit (the crowded ones, the largest items), which leaves it empty.
inline bool Build(const CostlyScene& s, bool over = false, uint32_t seed = 1) {
    Scene& scene = SceneOfMode(s.editor);
    scene = Scene();
    if (s.editor == Editor::Board) BoardWireSerial = 0;
    if (s.editor == Editor::House) HouseWireSerial = 0;
    const bool lab = s.editor == Editor::Lab;
    const int width = lab ? kLabWidth : kGridWidth, height = lab ? kLabHeight : kGridHeight;
    switch (s.shape) {
        case Shape::Stacked: {
            Component part = lab ? NewPart(LabKindRowOf(static_cast<LabKind>(s.which)).text, s.editor)
                             : s.editor == Editor::Board
                                 ? NewPart(crowded::BoardKindOfGlyph(s.which), s.editor, s.which)
                                 : NewPart(HouseKindOfGlyph(s.which), s.editor, s.which);
            const std::string label = part.label;
            FillParts(
                scene, s.editor, part, NamePrefixOf(part), over,
                [&s](int n, Component& c) { PlaceInView(s.editor, n, c); }, [&label](int) { return label; });
            break;
        }
        case Shape::Spread: {
            const Component part = NewPart(LabKindRowOf(static_cast<LabKind>(s.which)).text, s.editor);
            const std::string label = part.label;
            FillParts(
                scene, s.editor, part, NamePrefixOf(part), over,
                [](int n, Component& c) {
                    c.x = 10 + (n * 397) % (kLabLargestWidth - 320);
                    c.y = 10 + (n * 211) % (kLabLargestHeight - 420);
                },
                [&label](int) { return label; });
            break;
        }
        case Shape::Labels: {
            const Component part = LabelledPart(s.editor);
            FillParts(
                scene, s.editor, part, NamePrefixOf(part), over,
                [&s](int n, Component& c) { PlaceInView(s.editor, n, c); },
                [&s, &seed](int) { return TextOf(s.script, static_cast<size_t>(s.which), seed); });
            break;
        }
        case Shape::Annotations:
            FillAnnotations(scene, s.editor, s.script, s.which, over, width, height, seed);
            break;
        case Shape::WideInk:
            AddWideInk(scene, s.editor, static_cast<WideInk>(s.which), width, height);
            if (over) OneMoreDrawnItem(scene);
            NumberWires(scene, s.editor);
            break;
        case Shape::ThinPen:
            ThinPenAcross(scene, s.editor, over, width, height, s.which / 2, s.which % 2 == 1);
            break;
        case Shape::ThinPens:
            ThinPensAcross(scene, s.editor, over, width, height);
            break;
        case Shape::LargestItems:
            // Their builder stops short of the limit by less than an item it makes; a copy of the
            // last may still fit.
            if (over) return false;
            AddLargestDrawnItems(scene.annotations, scene.penDrawings, static_cast<LargestItems>(s.which),
                                 width, height);
            break;
        case Shape::MixedAnnotations:
            FillMixedAnnotations(scene, s.editor, s.faces, s.which, over, width, height);
            break;
        case Shape::MixedLabels:
        case Shape::WritingSystemLabels: {
            // New characters until the different characters' limit, then the same labels again,
            // until the parts' and the characters' limits.
            const Component part = LabelledPart(s.editor);
            MixedScripts scripts(s.shape == Shape::MixedLabels ? std::span<const ScriptRun>(kMixedScripts)
                                                               : kWritingSystems);
            std::vector<std::string> fresh;
            FillParts(
                scene, s.editor, part, NamePrefixOf(part), over,
                [&s](int n, Component& c) { PlaceInView(s.editor, n, c); },
                [&](int n) {
                    if ((n + 1) * s.which > kMostDistinctCharacters) return fresh[n % fresh.size()];
                    fresh.push_back(MixedText(scripts, n * s.which, s.which, true));
                    return fresh.back();
                });
            break;
        }
        case Shape::ManyFonts:
            if (!FillFontsAndWords(scene, s.editor, s.fonts, over, width, height)) return false;
            break;
        case Shape::Crowded:
            if (over) return false;
            if (s.editor == Editor::Board)
                crowded::BuildCrowdedBoard(s.which);
            else
                crowded::BuildCrowdedHousehold(s.which);
            break;
    }
    RestoreDerivedState(s.editor);
    return true;
}

}  // namespace costly
