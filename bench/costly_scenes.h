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
//   - the largest crowded board and household of crowded_scenes.h (a hundred windows of them).
// Each but the crowded scenes and the largest items also comes one item past its limit (`over`):
// the reader refuses it, and a fuzzer's mutation that drops a byte of that item lies at the limit
// again.
#include <cstdint>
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

namespace costly {

// The lab window's first view, and the board's and the household's form.
inline constexpr int kLabWidth = 1200, kLabHeight = 800;
inline constexpr int kGridWidth = 621, kGridHeight = 502;
// The most the lab's canvas scrolls over.
inline constexpr int kLabLargestWidth = 4096, kLabLargestHeight = 3072;

enum class Shape { Stacked, Spread, Labels, Annotations, WideInk, ThinPen, ThinPens, LargestItems, Crowded };
enum class Script { Latin, Chinese, TwoDirections };

struct CostlyScene {
    Editor editor = Editor::Lab;
    Shape shape = Shape::Stacked;
    // Stacked, Spread: the lab kind (LabKind) or the glyph code; Labels, Annotations: the bytes of each
    // text; WideInk, LargestItems: the case; ThinPen: twice the pen's width, and 1 more when it
    // turns inside the view.
    int which = 0;
    Script script = Script::Latin;
    DrawingSwitches switches;
    std::string name;
};

// ---- Texts ----

inline void AppendUtf8(std::string& text, int c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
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

// ---- Filling to a limit ----

// What the scene holds so far, against the limits.
class Room {
  public:
    explicit Room(const Scene& scene, Editor editor) : used_(UsageOf(scene, editor)) { distinct_.Add(scene); }
    bool Takes(const SceneUsage& more) const { return LimitPassed(used_ + more) == SceneLimit::None; }
    // Takes a label's characters into the count of different ones; false past that limit.
    bool TakesLabel(const std::string& label) { return distinct_.AddLabel(label) <= kMostDistinctCharacters; }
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
        large.largeLabels = true;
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
        thick.wireThickness = kWidestWire;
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
