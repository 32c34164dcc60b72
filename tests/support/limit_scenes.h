#pragma once
// Scenes one step short of a scene limit, filled as directly as a file would hold them (building
// ten thousand parts by hand would take long), and the round trip every editor's work must
// survive: saved through its save dialog, opened again through its open dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <string>

#include "model/editor_state.h"
#include "model/files.h"
#include "model/scene.h"
#include "model/scene_limits.h"
#include "model/scene_text.h"
#include "platform/dialogs.h"

// Items that lie where no step of a test reaches: left of and above the origin.
inline Point OutOfTheWay(int64_t i) {
    return {static_cast<int32_t>(-1 - i % 1000), static_cast<int32_t>(-1 - i / 1000)};
}

// `count` copies of `part`, numbered on from its name's kind prefix ("电阻" makes 电阻1, 电阻2, ...).
inline void FillParts(Scene& scene, const Component& part, const std::string& prefix, int64_t count) {
    for (int64_t i = 1; i <= count; ++i) {
        Component c = part;
        c.name = prefix + std::to_string(scene.components.Count() + 1);
        scene.components.Append(std::move(c));
    }
}

// `count` loose wires of two points each, numbered on from the last (the lab numbers none).
inline void FillWires(Scene& scene, Editor mode, int64_t count) {
    for (int64_t i = 1; i <= count; ++i) {
        Wire w;
        w.number = mode == Editor::Lab ? 0 : scene.wires.Count() + 1;
        const Point p = OutOfTheWay(i);
        w.path = {p, {p.x, p.y - 1}};
        scene.wires.Append(std::move(w));
    }
}

// A loose wire of `count` points (two at least), each a step from the last, winding row by row out
// of the way: a path as long as its points, within the line area at the points' limit.
inline void FillPoints(Scene& scene, Editor mode, int64_t count) {
    Wire w;
    w.number = mode == Editor::Lab ? 0 : scene.wires.Count() + 1;
    for (int64_t i = 0; i < count; ++i) {
        const int64_t row = i / 1000, column = row % 2 ? 999 - i % 1000 : i % 1000;
        w.path.Append(OutOfTheWay(row * 1000 + column));
    }
    scene.wires.Append(std::move(w));
}

// `count` junctions that join nothing yet.
inline void FillJunctions(Scene& scene, int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        Junction j;
        j.point = OutOfTheWay(scene.junctions.Count());
        scene.junctions.Append(std::move(j));
    }
}

inline void FillArrows(Scene& scene, int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        Arrow a;
        const Point p = OutOfTheWay(i);
        a.startX = p.x;
        a.startY = p.y;
        a.dx = -5;
        a.headLength = 15;
        a.shaftWidth = 3;
        scene.arrows.Append(a);
    }
}

// Annotations out of the way until `amount` is used up, each given its share by `fill` (at most
// `most`) and counted by `used`.
template <typename Fill, typename Used>
void FillAnnotations(Scene& scene, int64_t amount, int64_t most, Fill fill, Used used) {
    while (amount > 0) {
        Annotation a;
        const Point p = OutOfTheWay(scene.annotations.Count());
        a.left = p.x;
        a.top = p.y;
        a.width = a.height = 1;
        fill(a, static_cast<size_t>(std::min(amount, most)));
        amount -= used(UsageOf(a));
        scene.annotations.Append(std::move(a));
    }
}

// Annotations out of the way whose faces hold `bytes` bytes together, their texts empty: a
// megabyte of text characters would pass the characters' limit long before.
inline void FillText(Scene& scene, int64_t bytes) {
    FillAnnotations(
        scene, bytes, static_cast<int64_t>(kMostTypedTextBytes),
        [](Annotation& a, size_t n) { a.font.face = std::string(n, 'f'); },
        [](const SceneUsage& u) { return u.textBytes; });
}

// Annotations out of the way whose texts hold `characters` characters together, each of one byte.
inline void FillCharacters(Scene& scene, int64_t characters) {
    FillAnnotations(
        scene, characters, 10000, [](Annotation& a, size_t n) { a.text = std::string(n, 'a'); },
        [](const SceneUsage& u) { return u.characters; });
}

// A pen drawing out of the way whose strokes cover `area` pixels together, as the line area counts
// them: strokes of width 100 whose points stand on one another (each point a join of 100 x 100),
// and one of width 1 for what is left.
inline void FillLineArea(Scene& scene, int64_t area) {
    PenDrawing d;
    for (int64_t left = area; left > 0;) {
        PenStroke s;
        s.width = left >= 100 * 100 ? 100 : 1;
        const int64_t each = int64_t{s.width} * s.width;
        for (int64_t i = 0; i < std::min<int64_t>(left / each, 5000); ++i) s.points.Append(OutOfTheWay(0));
        left -= UsageOf(s).lineArea;
        d.strokes.Append(std::move(s));
    }
    if (!d.strokes.IsEmpty()) scene.penDrawings.Append(std::move(d));
}

// A pasted text of `lines` lines of `width` characters.
inline std::string Pasted(int lines, int width) {
    std::string line(static_cast<size_t>(width), 'a'), text = line;
    for (int i = 2; i <= lines; ++i) text += "\r\n" + line;
    return text;
}

// Whether two scene texts are the same; where not, the first line that differs, cut short.
inline ::testing::AssertionResult SameText(const std::string& is, const std::string& was) {
    if (is == was) return ::testing::AssertionSuccess();
    size_t at = 0;
    while (at < is.size() && at < was.size() && is[at] == was[at]) ++at;
    const size_t line = was.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = line == std::string::npos ? 0 : line + 1;
    return ::testing::AssertionFailure()
           << "the texts differ at byte " << at << ": was \"" << was.substr(from, 160) << "\", is \""
           << is.substr(from, 160) << "\"";
}

// `count` annotations' worth of different characters out of the way, in the default font, none of
// them a character the scene holds already in that font nor one the editors' tests and the random
// user type (letters, digits and the common Chinese block): characters of the first extension of
// the Chinese block, then Korean syllables.
inline void FillDistinct(Scene& scene, int64_t count) {
    DistinctCharacterCount counted;
    counted.Add(scene);
    const int64_t wanted = counted.Count() + count;
    Annotation a;
    auto keep = [&scene, &a] {
        if (a.text.empty()) return;
        const Point p = OutOfTheWay(scene.annotations.Count());
        a.left = p.x;
        a.top = p.y;
        a.width = a.height = 1;
        scene.annotations.Append(a);
        a.text.clear();
    };
    for (int c = 0x3400; counted.Count() < wanted; c = c == 0x4DBF ? 0xAC00 : c + 1) {
        Annotation one;
        one.text = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (c & 0x3F))};
        const int64_t before = counted.Count();
        if (counted.Add(one) == before) continue;
        a.text += one.text;
        if (a.text.size() >= 3000) keep();
    }
    keep();
}

// What the limit counts in the scene: its count of the scene's usage or the different characters;
// 0 for a rule of a record's values.
inline int64_t CountOf(const SceneUsage& u, SceneLimit limit) {
    const auto counts = RowOf(limit).counts;
    return counts ? u.*counts : 0;
}

inline int64_t CountOf(const Scene& scene, Editor mode, SceneLimit limit) {
    if (limit == SceneLimit::DistinctCharacters) return DistinctCharacterCount().Add(scene);
    return CountOf(UsageOf(scene, mode), limit);
}

inline int64_t MostOf(SceneLimit limit) {
    return RowOf(limit).most;
}

// How the random user's start just below a limit is made (tests/shell/lab_soak_test.cpp): filled
// up to its room below the limit, as FillUpTo fills; the scene at the edge of the reach, with an
// annotation in the largest font and an arrow of the largest head and shaft; or household items of
// four terminals joined terminal to terminal by wires, two junctions to a wire.
enum class SoakStartKind { None, Filled, AtTheReach, JoinedItems };

// The random user's start just below a limit: how it is made, how far below the limit it lies
// (room for a few steps), the limit its steps are refused at (None where the start holds a step
// rather than refuse it), the tools the random user takes up more often after it (those that add
// what the limit counts; none, the whole scene dragged), and the editors it starts in.
struct RandomStart {
    SoakStartKind kind = SoakStartKind::None;
    int64_t room = 0;
    SceneLimit refusedAt = SceneLimit::None;
    std::array<ToolId, 3> tools{};
    int toolCount = 0;
    bool lab = true, board = true, house = true;
};

constexpr RandomStart StartOf(SoakStartKind kind, int64_t room, SceneLimit refusedAt,
                              std::initializer_list<ToolId> tools) {
    RandomStart start{kind, room, refusedAt};
    for (const ToolId tool : tools) start.tools[static_cast<size_t>(start.toolCount++)] = tool;
    return start;
}

constexpr RandomStart HouseholdOnly(RandomStart start) {
    start.lab = start.board = false;
    return start;
}

// What the tests make of each limit, one row by SceneLimit: its name in the tests' figures, how a
// scene is filled with `more` of what it counts, out of the way of every step a test takes (parts
// are copies of `part`; none for a rule of a record's values, which no amount passes), and the
// random user's start just below it.
struct LimitTestRow {
    SceneLimit limit;
    const char* name;
    void (*fill)(Scene& scene, Editor mode, int64_t more, const Component& part);
    RandomStart start;
};

// The fillers, in the table's form.
namespace limit_fill {
inline void Parts(Scene& scene, Editor, int64_t more, const Component& part) {
    std::string prefix = part.name;
    while (!prefix.empty() && prefix.back() >= '0' && prefix.back() <= '9') prefix.pop_back();
    FillParts(scene, part, prefix, more);
}
inline void Wires(Scene& scene, Editor mode, int64_t more, const Component&) {
    FillWires(scene, mode, more);
}
inline void Junctions(Scene& scene, Editor, int64_t more, const Component&) {
    FillJunctions(scene, more);
}
inline void Points(Scene& scene, Editor mode, int64_t more, const Component&) {
    FillPoints(scene, mode, more);
}
inline void DrawnItems(Scene& scene, Editor, int64_t more, const Component&) {
    FillArrows(scene, more);
}
inline void Text(Scene& scene, Editor, int64_t more, const Component&) {
    FillText(scene, more);
}
inline void Characters(Scene& scene, Editor, int64_t more, const Component&) {
    FillCharacters(scene, more);
}
inline void LineArea(Scene& scene, Editor, int64_t more, const Component&) {
    FillLineArea(scene, more);
}
inline void Distinct(Scene& scene, Editor, int64_t more, const Component&) {
    FillDistinct(scene, more);
}
}  // namespace limit_fill

inline constexpr LimitTestRow kLimitRows[] = {
    {SceneLimit::None, "none", nullptr, {}},
    {SceneLimit::Components, "components", limit_fill::Parts,
     StartOf(SoakStartKind::Filled, 3, SceneLimit::Components, {ToolId::Place})},
    {SceneLimit::Wires, "wires", limit_fill::Wires,
     StartOf(SoakStartKind::Filled, 3, SceneLimit::Wires, {ToolId::Wire})},
    // Every junction joins two of the wires' ends and the items' terminals, and an item has four
    // terminals at most: a step that would pass the junctions' limit passes the wires' first, and
    // only the household's items of four terminals bring a sound scene near it. (The fill is of
    // loose junctions, as a file may hold them.)
    {SceneLimit::Junctions, "junctions", limit_fill::Junctions,
     HouseholdOnly(StartOf(SoakStartKind::JoinedItems, 0, SceneLimit::Wires, {ToolId::Wire}))},
    {SceneLimit::Points, "points", limit_fill::Points,
     StartOf(SoakStartKind::Filled, 10, SceneLimit::Points, {ToolId::Wire, ToolId::Pen})},
    {SceneLimit::DrawnItems, "drawn items", limit_fill::DrawnItems,
     StartOf(SoakStartKind::Filled, 3, SceneLimit::DrawnItems,
             {ToolId::Annotate, ToolId::Arrow, ToolId::Pen})},
    {SceneLimit::TextBytes, "text bytes", limit_fill::Text,
     StartOf(SoakStartKind::Filled, 20, SceneLimit::TextBytes, {ToolId::Annotate})},
    // The reach's start holds the largest sizes too.
    {SceneLimit::Sizes, "sizes", nullptr, {}},
    {SceneLimit::Reach, "reach and sizes", nullptr,
     StartOf(SoakStartKind::AtTheReach, 0, SceneLimit::None, {})},
    {SceneLimit::Characters, "characters", limit_fill::Characters,
     StartOf(SoakStartKind::Filled, 10, SceneLimit::Characters, {ToolId::Annotate})},
    // Every line counts its area: the pen's strokes, the arrows and the wires.
    {SceneLimit::LineArea, "line area", limit_fill::LineArea,
     StartOf(SoakStartKind::Filled, 1000, SceneLimit::LineArea, {ToolId::Pen, ToolId::Arrow, ToolId::Wire})},
    {SceneLimit::DistinctCharacters, "different characters", limit_fill::Distinct,
     StartOf(SoakStartKind::Filled, 5, SceneLimit::DistinctCharacters, {ToolId::Annotate})},
};

// One row a limit, in the order of SceneLimit: a limit added without its row is named here.
constexpr bool EveryLimitInItsPlace(const LimitTestRow* rows, size_t count) {
    if (count != static_cast<size_t>(kSceneLimits)) return false;
    for (size_t i = 0; i < count; ++i)
        if (static_cast<size_t>(rows[i].limit) != i) return false;
    return true;
}
static_assert(EveryLimitInItsPlace(kLimitRows, std::size(kLimitRows)));

inline const LimitTestRow& TestRowOf(SceneLimit limit) {
    return kLimitRows[static_cast<size_t>(limit)];
}

// Fills the scene until what `limit` counts reaches `count`: parts are copies of `part`.
inline void FillUpTo(Scene& scene, Editor mode, SceneLimit limit, int64_t count, const Component& part) {
    const int64_t more = count - CountOf(scene, mode, limit);
    ASSERT_GE(more, 0);
    const LimitTestRow& row = TestRowOf(limit);
    if (!row.fill) {
        ASSERT_EQ(more, 0) << "no amount passes a rule of a record's values";
        return;
    }
    row.fill(scene, mode, more, part);
    ASSERT_EQ(CountOf(scene, mode, limit), count);
}

// The editor's scene saved through the save dialog to a new file and opened again through the
// open dialog, its junctions checked against `posts`: the scene text as it opened, or "" when
// the save or the open refused. The editor's scene then holds what was opened.
inline std::string SavedAndReopened(Editor mode, const PostPort& posts = {}) {
    static int files = 0;
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("limits-" + std::to_string(::getpid()) + "-" + std::to_string(++files)))
                                 .string();
    platform::ScopedScriptedDialogs scripted;
    scripted.dialogs.fileAnswers.push_back({false, path});
    if (SaveExperimentFile(mode) != 1) return "";
    const char* ext[] = {"", ".aie", ".aip", ".aij"};
    const std::string saved = path + ext[EditorNumber(mode)];
    SceneOfMode(mode) = Scene{};
    scripted.dialogs.fileAnswers.push_back({false, saved});
    const int opened = OpenExperimentFile(mode, posts);
    std::filesystem::remove(saved);
    EXPECT_TRUE(scripted.dialogs.messages.empty());
    return opened == 1 ? SerialiseExperiment(mode) : "";
}
