#pragma once
// Scenes one step short of a scene limit, filled as directly as a file would hold them (building
// ten thousand parts by hand would take long), and the round trip every editor's work must
// survive: saved through its save dialog, opened again through its open dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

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

// A loose wire of `count` points (two at least).
inline void FillPoints(Scene& scene, Editor mode, int64_t count) {
    Wire w;
    w.number = mode == Editor::Lab ? 0 : scene.wires.Count() + 1;
    for (int64_t i = 0; i < count; ++i) w.path.Append(OutOfTheWay(i));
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

// What a limit counts, and its most.
inline int64_t CountOf(const SceneUsage& u, SceneLimit limit) {
    switch (limit) {
        case SceneLimit::Components:
            return u.components;
        case SceneLimit::Wires:
            return u.wires;
        case SceneLimit::Junctions:
            return u.junctions;
        case SceneLimit::Points:
            return u.points;
        case SceneLimit::DrawnItems:
            return u.drawnItems;
        case SceneLimit::TextBytes:
            return u.textBytes;
        case SceneLimit::Characters:
            return u.characters;
        case SceneLimit::LineArea:
            return u.lineArea;
        // No count (the different characters are a set, not a sum).
        case SceneLimit::None:
        case SceneLimit::Sizes:
        case SceneLimit::Reach:
        case SceneLimit::DistinctCharacters:
            break;
    }
    return 0;
}

inline int64_t MostOf(SceneLimit limit) {
    return CountOf({kMostComponents, kMostWires, kMostJunctions, kMostPoints, kMostDrawnItems,
                    static_cast<int64_t>(kMostTextBytes), kMostCharacters, kMostLineArea},
                   limit);
}

// Fills the scene until what `limit` counts reaches `count`: parts are copies of `part`.
inline void FillUpTo(Scene& scene, Editor mode, SceneLimit limit, int64_t count, const Component& part) {
    const int64_t more = count - CountOf(UsageOf(scene, mode), limit);
    ASSERT_GE(more, 0);
    std::string prefix = part.name;
    while (!prefix.empty() && prefix.back() >= '0' && prefix.back() <= '9') prefix.pop_back();
    switch (limit) {
        case SceneLimit::Components:
            FillParts(scene, part, prefix, more);
            break;
        case SceneLimit::Wires:
            FillWires(scene, mode, more);
            break;
        case SceneLimit::Junctions:
            FillJunctions(scene, more);
            break;
        case SceneLimit::Points:
            FillPoints(scene, mode, more);
            break;
        case SceneLimit::DrawnItems:
            FillArrows(scene, more);
            break;
        case SceneLimit::TextBytes:
            FillText(scene, more);
            break;
        case SceneLimit::Characters:
            FillCharacters(scene, more);
            break;
        case SceneLimit::LineArea:
            FillLineArea(scene, more);
            break;
        case SceneLimit::None:
        case SceneLimit::Sizes:
        case SceneLimit::Reach:
        case SceneLimit::DistinctCharacters:
            break;
    }
    ASSERT_EQ(CountOf(UsageOf(scene, mode), limit), count);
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
