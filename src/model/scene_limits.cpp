#include "model/scene_limits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "model/lab_kinds.h"
#include "platform/text.h"

namespace {

// The grid's cell in pixels: a shift of the board's or household's scene by one cell moves what
// they store in pixels by this much.
constexpr int32_t kCellPixels = 30;

const char* const kRefused = "无法打开该文件：";
const char* const kBeyond = "，超出了本程序能显示的范围。";

}  // namespace

namespace {

// A count, said with its most ("的元件", "10000 个"), and in the tools' few words ("components").
SceneLimitRow Counted(int64_t SceneUsage::*counts, int64_t most, const std::string& what, const char* unit,
                      const std::string& reason) {
    const std::string n = std::to_string(most) + " " + unit;
    return {.counts = counts,
            .most = most,
            .excess = what + "超过 " + n,
            .prompt = "场景中" + what + "最多 " + n + "，不能再增加。",
            .reason = "more than " + std::to_string(most) + " " + reason};
}

// A measure a pupil does not count by hand (weighted characters, points, bytes): said in plain
// words, with what makes it grow; the exact rules stand in scene_limits.h and in the tools' words.
SceneLimitRow Measured(int64_t SceneUsage::*counts, int64_t most, const std::string& what,
                       const std::string& more, const std::string& reason) {
    return {.counts = counts,
            .most = most,
            .excess = what + "太多" + more,
            .prompt = "场景中" + what + "已经太多" + more + "，不能再增加。",
            .reason = reason};
}

SceneLimitRow RowFor(SceneLimit limit) {
    const std::string font = std::to_string(static_cast<int>(kMostFontSize));
    const std::string arrow = std::to_string(kMostArrowSize);
    const std::string reach = std::to_string(kCanvasReach);
    const std::string plain = std::to_string(static_cast<int>(kPlainCharacterSize));
    switch (limit) {
        case SceneLimit::None:
            return {};
        case SceneLimit::Components:
            return Counted(&SceneUsage::components, kMostComponents, "的元件", "个", "components");
        case SceneLimit::Wires:
            return Counted(&SceneUsage::wires, kMostWires, "的导线", "条", "wires");
        case SceneLimit::Junctions:
            return Counted(&SceneUsage::junctions, kMostJunctions, "的连接点", "个", "junctions");
        case SceneLimit::Points:
            return Measured(&SceneUsage::points, kMostPoints, "的导线和画笔图形", "、太长",
                            "more than " + std::to_string(kMostPoints) + " points in wires and pen strokes");
        case SceneLimit::DrawnItems:
            return Counted(&SceneUsage::drawnItems, kMostDrawnItems, "的注释、箭头和画笔图形合计", "个",
                           "annotations, arrows and pen drawings");
        case SceneLimit::TextBytes:
            return Measured(&SceneUsage::textBytes, static_cast<int64_t>(kMostTextBytes), "的标签和注释文字",
                            "（合计最多 " + std::to_string(kMostTextBytes >> 20) + " MB）",
                            "more than " + std::to_string(kMostTextBytes) +
                                " bytes of labels, font faces and annotations");
        case SceneLimit::Sizes:
            return {.excess = "有注释的字号大于 " + font + "，或有箭头的尺寸大于 " + arrow + " 像素",
                    .prompt = "注释的字号最大为 " + font + "，箭头的尺寸最大为 " + arrow + " 像素。",
                    .reason =
                        "an annotation font over " + font + " points or an arrow over " + arrow + " pixels"};
        case SceneLimit::Reach:
            return {.excess = "有内容的位置或大小超出了画布能容纳的范围（距原点 " + reach + " 像素）",
                    .prompt = "内容的位置不能超出画布能容纳的范围（距原点 " + reach + " 像素）。",
                    .reason = "a position or size beyond " + reach + " pixels (" +
                              std::to_string(kGridReach) + " grid cells) from the origin"};
        case SceneLimit::Characters:
            return Measured(&SceneUsage::characters, kMostCharacters, "的标签和注释文字",
                            "（字号越大，一个字算得越多）",
                            "more than " + std::to_string(kMostCharacters) +
                                " characters of labels and annotations (a line break counting one, and an "
                                "annotation's character larger than " +
                                plain + " points the square of its size's share of that, rounded up)");
        case SceneLimit::LineArea:
            return Measured(&SceneUsage::lineArea, kMostLineArea, "的导线、箭头和画笔图形",
                            "（线越长越粗，算得越多）",
                            "wires, arrows and pen strokes covering more than " +
                                std::to_string(kMostLineArea) + " pixels");
        case SceneLimit::DistinctCharacters:
            return Measured(
                nullptr, kMostDistinctCharacters, "的注释和标签里不同的字",
                "（同一个字换一种字体、字号、粗体或斜体，算另一个字；字号越大，算得越多）",
                "more than " + std::to_string(kMostDistinctCharacters) +
                    " different characters in annotations and labels (one counting once in each face, pixel "
                    "size and style it is written in, a quarter of the characters' limit's weight, rounded "
                    "up)");
    }
    return {};
}

using SceneLimitTable = std::array<SceneLimitRow, kSceneLimits>;

const SceneLimitTable& Rows() {
    static const SceneLimitTable rows = [] {
        SceneLimitTable t;
        for (int i = 0; i < kSceneLimits; ++i) {
            t[i] = RowFor(static_cast<SceneLimit>(i));
            t[i].limit = static_cast<SceneLimit>(i);
        }
        return t;
    }();
    return rows;
}

}  // namespace

const SceneLimitRow& RowOf(SceneLimit limit) {
    const int i = static_cast<int>(limit);
    return Rows()[i >= 0 && i < kSceneLimits ? i : 0];
}

std::string SceneLimitMessage(SceneLimit limit) {
    const std::string& n = RowOf(limit).excess;
    return n.empty() ? n : kRefused + std::string("文件中") + n + kBeyond;
}

std::string SceneLimitSaveMessage(SceneLimit limit) {
    const std::string& n = RowOf(limit).excess;
    return n.empty() ? n : "无法保存：场景中" + n + "，保存的文件将无法再打开。请先删去一些内容。";
}

std::string SceneLimitPrompt(SceneLimit limit) {
    return RowOf(limit).prompt;
}

std::string SceneLimitReason(SceneLimit limit) {
    return RowOf(limit).reason;
}

SceneUsage& SceneUsage::operator+=(const SceneUsage& more) {
    components += more.components;
    wires += more.wires;
    junctions += more.junctions;
    points += more.points;
    drawnItems += more.drawnItems;
    textBytes += more.textBytes;
    characters += more.characters;
    lineArea += more.lineArea;
    return *this;
}

SceneUsage operator+(SceneUsage a, const SceneUsage& b) {
    return a += b;
}

SceneUsage UsageOf(const Component& c) {
    return {.components = 1,
            .textBytes = static_cast<int64_t>(c.label.size()),
            .characters = CharactersOf(c.label)};
}

int64_t LengthArea(int64_t length, int64_t width) {
    return length * std::max(width, kThinnestCountedWidth);
}

int64_t LineArea(Point a, Point b, int64_t width) {
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const auto length = static_cast<int64_t>(std::ceil(std::sqrt(dx * dx + dy * dy)));
    const int64_t w = std::max<int64_t>(width, 1);
    return LengthArea(length, w) + w * w;
}

int64_t LineArea(const List<Point>& points, int64_t width) {
    if (points.IsEmpty()) return 0;
    const int64_t w = std::max<int64_t>(width, 1);
    int64_t area = w * w;
    for (int i = 2; i <= points.Count(); ++i) area += LineArea(points[i - 1], points[i], w);
    return area;
}

SceneUsage UsageOf(const Wire& w, Editor editor) {
    if (editor == Editor::Lab)
        return {.wires = 1, .points = w.path.Count(), .lineArea = LineArea(w.path, kWidestWire)};
    // Grid cells, each kCellPixels long.
    int64_t area = w.path.IsEmpty() ? 0 : int64_t{kGridWireWidth} * kGridWireWidth;
    for (int i = 2; i <= w.path.Count(); ++i) {
        const int64_t cells = std::llabs(int64_t{w.path[i].x} - w.path[i - 1].x) +
                              std::llabs(int64_t{w.path[i].y} - w.path[i - 1].y);
        area += LengthArea(cells * kCellPixels, kGridWireWidth) + int64_t{kGridWireWidth} * kGridWireWidth;
    }
    return {.wires = 1, .points = w.path.Count(), .lineArea = area};
}

SceneUsage UsageOf(const Junction&) {
    return {.junctions = 1};
}

SceneUsage UsageOf(const Annotation& a) {
    const size_t face = a.font.face.empty() ? FontRecord{}.face.size() : a.font.face.size();
    return {.drawnItems = 1,
            .textBytes = static_cast<int64_t>(face + a.text.size()),
            .characters = CharactersOf(a.text, CharacterWeight(a.font))};
}

SceneUsage UsageOf(const Arrow& a) {
    // The shaft and the two sides of an open head, each a line of the shaft's width, and the head
    // filled.
    const int64_t w = std::max<int64_t>(std::llabs(int64_t{a.shaftWidth}), 1),
                  head = std::llabs(int64_t{a.headLength});
    const double dx = a.dx, dy = a.dy;
    const auto length = static_cast<int64_t>(std::ceil(std::sqrt(dx * dx + dy * dy)));
    return {.drawnItems = 1, .lineArea = LengthArea(length + 2 * head, w) + head * head + 3 * w * w};
}

SceneUsage UsageOf(const PenStroke& s) {
    return {.points = s.points.Count(), .lineArea = LineArea(s.points, s.width)};
}

SceneUsage UsageOf(const PenDrawing& d) {
    SceneUsage u{.drawnItems = 1};
    for (const PenStroke& s : d.strokes) u += UsageOf(s);
    return u;
}

SceneUsage UsageOf(const Scene& scene, Editor editor) {
    SceneUsage u;
    for (const Component& c : scene.components) u += UsageOf(c);
    for (const Wire& w : scene.wires) u += UsageOf(w, editor);
    u.junctions += scene.junctions.Count();
    for (const Annotation& a : scene.annotations) u += UsageOf(a);
    for (const Arrow& a : scene.arrows) u += UsageOf(a);
    for (const PenDrawing& d : scene.penDrawings) u += UsageOf(d);
    return u;
}

SceneLimit LimitPassed(const SceneUsage& u) {
    for (const SceneLimitRow& row : Rows())
        if (row.counts && u.*row.counts > row.most) return row.limit;
    return SceneLimit::None;
}

SceneLimit LimitPassedBy(const Scene& scene, Editor editor, const SceneUsage& added) {
    return LimitPassed(UsageOf(scene, editor) + added);
}

namespace {

bool PointWithinReach(int64_t x, int64_t y, int64_t reach) {
    return WithinReach(x, reach) && WithinReach(y, reach);
}

// How far a part, a wire or a junction may lie: grid cells on the board and in the household,
// pixels in the lab.
int32_t NodeReach(Editor editor) {
    return editor == Editor::Lab ? kCanvasReach : kGridReach;
}

SceneLimit ReachUnless(bool within) {
    return within ? SceneLimit::None : SceneLimit::Reach;
}

}  // namespace

SceneLimit RecordLimit(const Component& c, Editor editor) {
    const int32_t reach = NodeReach(editor);
    if (!PointWithinReach(c.x, c.y, reach)) return SceneLimit::Reach;
    // The multimeter's probe tips move with the scene as its position does.
    return ReachUnless(editor != Editor::Lab || LabKindOf(c) != kKindMultimeter ||
                       (PointWithinReach(c.aux1, c.aux2, reach) && PointWithinReach(c.aux3, c.aux4, reach)));
}

SceneLimit RecordLimit(const Wire& w, Editor editor) {
    const int32_t reach = NodeReach(editor);
    for (const Point& p : w.path)
        if (!PointWithinReach(p.x, p.y, reach)) return SceneLimit::Reach;
    return SceneLimit::None;
}

SceneLimit RecordLimit(const Junction& j, Editor editor) {
    return ReachUnless(PointWithinReach(j.point.x, j.point.y, NodeReach(editor)));
}

SceneLimit RecordLimit(const Annotation& a) {
    if (a.font.size > kMostFontSize) return SceneLimit::Sizes;
    return ReachUnless(PointWithinReach(a.left, a.top, kCanvasReach) &&
                       PointWithinReach(a.width, a.height, kCanvasReach) &&
                       PointWithinReach(a.charWidth, a.lineHeight, kCanvasReach));
}

SceneLimit RecordLimit(const Arrow& a) {
    if (a.headLength > kMostArrowSize || a.shaftWidth > kMostArrowSize) return SceneLimit::Sizes;
    // Its end may lie as far again beyond its start: an arrow from one end of the reach to the other.
    return ReachUnless(PointWithinReach(a.startX, a.startY, kCanvasReach) &&
                       PointWithinReach(a.dx, a.dy, 2 * int64_t{kCanvasReach}));
}

SceneLimit RecordLimit(const PenStroke& s) {
    for (const Point& p : s.points)
        if (!PointWithinReach(p.x, p.y, kCanvasReach)) return SceneLimit::Reach;
    return SceneLimit::None;
}

namespace {

// The first record of the list that breaks a rule of its values.
template <typename Record, typename... Editors>
SceneLimit FirstRecordLimit(const List<Record>& records, Editors... editor) {
    for (const Record& r : records)
        if (const SceneLimit limit = RecordLimit(r, editor...); limit != SceneLimit::None) return limit;
    return SceneLimit::None;
}

}  // namespace

SceneLimit SceneLimitOf(const Scene& scene, Editor editor) {
    constexpr SceneLimit kNone = SceneLimit::None;
    const SceneUsage usage = UsageOf(scene, editor);
    SceneLimit limit = LimitPassed(usage);
    if (limit == kNone) limit = FirstRecordLimit(scene.components, editor);
    if (limit == kNone) limit = FirstRecordLimit(scene.wires, editor);
    // The lab's text holds no junctions.
    if (limit == kNone && editor != Editor::Lab) limit = FirstRecordLimit(scene.junctions, editor);
    if (limit == kNone) limit = FirstRecordLimit(scene.annotations);
    if (limit == kNone) limit = FirstRecordLimit(scene.arrows);
    for (const PenDrawing& d : scene.penDrawings) {
        if (limit != kNone) break;
        limit = FirstRecordLimit(d.strokes);
    }
    if (limit == kNone) limit = DistinctCharactersLimit(scene, usage);
    return limit;
}

int32_t ShiftedWithinReach(int32_t v, int64_t d, int32_t reach) {
    const int64_t lo = std::min<int64_t>(v, -int64_t{reach}), hi = std::max<int64_t>(v, reach);
    return static_cast<int32_t>(std::clamp(int64_t{v} + d, lo, hi));
}

namespace {

// The shifts of one axis that keep every position taken within its reach: each position limits the
// shift from below and above by how far it may move, in steps of `step` units.
class ShiftRange {
  public:
    void Take(int32_t v, int32_t reach, int32_t step) {
        // The least and most whole steps that keep v within reach (division rounding toward the
        // inside of the range).
        const int64_t down = -int64_t{reach} - v, up = int64_t{reach} - v;
        lo_ = std::max(lo_, down >= 0 ? (down + step - 1) / step : -((-down) / step));
        hi_ = std::min(hi_, up >= 0 ? up / step : -((-up + step - 1) / step));
    }
    // The wanted shift held within the range; what already lies beyond its reach is moved no
    // further out, so a scene that cannot keep within reach either way does not move.
    int32_t Clamp(int64_t wanted) const {
        return static_cast<int32_t>(std::clamp(wanted, std::min<int64_t>(lo_, 0), std::max<int64_t>(hi_, 0)));
    }

  private:
    int64_t lo_ = std::numeric_limits<int32_t>::min(), hi_ = std::numeric_limits<int32_t>::max();
};

}  // namespace

Point SceneShiftWithinReach(const Scene& scene, Editor editor, Point shift) {
    return SceneShiftWithinReach(scene.components, scene.wires, scene.junctions, scene.annotations,
                                 scene.arrows, scene.penDrawings, editor, shift);
}

Point SceneShiftWithinReach(const List<Component>& components, const List<Wire>& wires,
                            const List<Junction>& junctions, const List<Annotation>& annotations,
                            const List<Arrow>& arrows, const List<PenDrawing>& drawings, Editor editor,
                            Point shift) {
    const bool grid = editor != Editor::Lab;
    // Positions the scene stores in grid cells (on the board and in the household) or pixels.
    const int32_t nodeReach = grid ? kGridReach : kCanvasReach;
    const int32_t pixelStep = grid ? kCellPixels : 1;
    ShiftRange x, y;
    auto node = [&](int32_t px, int32_t py) {
        x.Take(px, nodeReach, 1);
        y.Take(py, nodeReach, 1);
    };
    auto pixel = [&](int32_t px, int32_t py) {
        x.Take(px, kCanvasReach, pixelStep);
        y.Take(py, kCanvasReach, pixelStep);
    };
    for (const Component& c : components) {
        node(c.x, c.y);
        // The lab's multimeter keeps its probes' tips in its last four numbers, and they move with it.
        if (!grid && LabKindOf(c) == kKindMultimeter) {
            node(c.aux1, c.aux2);
            node(c.aux3, c.aux4);
        }
    }
    for (const Wire& w : wires)
        for (const Point& p : w.path) node(p.x, p.y);
    for (const Junction& j : junctions) node(j.point.x, j.point.y);
    for (const Annotation& a : annotations) pixel(a.left, a.top);
    for (const Arrow& a : arrows) pixel(a.startX, a.startY);
    for (const PenDrawing& d : drawings)
        for (const PenStroke& s : d.strokes)
            for (const Point& p : s.points) pixel(p.x, p.y);
    return {x.Clamp(shift.x), y.Clamp(shift.y)};
}

std::string CutTypedText(const std::string& text, size_t most) {
    if (text.size() <= most) return text;
    size_t end = most;
    // Back to the first byte of the character that would be cut.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

namespace {

// Where the character that starts at `at` ends, a line break "\r\n" taken as one.
size_t CharacterEnd(const std::string& text, size_t at) {
    if (text.compare(at, 2, "\r\n") == 0) return at + 2;
    size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end;
}

// What the character that starts at `at` counts: a line break ("\r\n", or a lone "\r" or "\n",
// each of which the drawing breaks the line at) draws nothing and counts one, any other `weight`.
int64_t CharacterCount(const std::string& text, size_t at, int64_t weight) {
    return text[at] == '\r' || text[at] == '\n' ? 1 : weight;
}

}  // namespace

int64_t CharacterWeight(const FontRecord& font) {
    // A size the reader refuses (beyond the largest, or not a number) weighs as the largest, so
    // the weight stays a small whole number whatever a file holds.
    const double size = std::isfinite(font.size) ? std::clamp(font.size, 0.0, kMostFontSize) : kMostFontSize;
    const double share = size / kPlainCharacterSize;
    // The angle plays no part: annotations are drawn level whatever angle a file gives them.
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(share * share)));
}

int64_t CharactersOf(const std::string& text, int64_t weight) {
    int64_t n = 0;
    for (size_t at = 0; at < text.size(); at = CharacterEnd(text, at)) n += CharacterCount(text, at, weight);
    return n;
}

std::string CutToCharacters(const std::string& text, int64_t most, int64_t weight) {
    size_t at = 0;
    for (int64_t n = 0; at < text.size(); at = CharacterEnd(text, at)) {
        n += CharacterCount(text, at, weight);
        if (n > most) break;
    }
    return text.substr(0, at);
}

uint64_t DistinctCharacterCount::FontOf(const FontRecord& f) {
    // The pixel size the canvas draws the font at, from a size kept finite and within the largest
    // as CharacterWeight keeps it.
    const double size = std::isfinite(f.size) ? std::clamp(f.size, 0.0, kMostFontSize) : kMostFontSize;
    const long pixels = std::max(1L, std::lround(size * 96.0 / 72.0));
    // The canvas takes a face name without regard to case and blanks, as the reader does.
    std::string key = text::FoldedName(f.face);
    key += '\0';
    key += std::to_string(pixels);
    key += f.bold != 0 ? 'b' : '-';
    key += f.italic != 0 ? 'i' : '-';
    // Font 0 is the labels'.
    return fonts_.try_emplace(std::move(key), fonts_.size() + 1).first->second;
}

namespace {

// Laying a glyph out costs the same at every size, making it in proportion to its area.
int64_t DistinctWeight(const FontRecord& font) {
    return (CharacterWeight(font) + 3) / 4;
}

// A character in a font: the font's number and the character's bytes (four at most in UTF-8; a
// longer run of stray bytes draws as one replacement character).
uint64_t CharacterKey(uint64_t font, const std::string& text, size_t at, size_t end) {
    uint64_t bytes = 0;
    for (size_t i = at; i < end && i < at + 4; ++i) bytes = bytes << 8 | static_cast<unsigned char>(text[i]);
    return font << 32 | bytes;
}

}  // namespace

int64_t DistinctCharacterCount::Add(const Annotation& a) {
    return AddText(a.text, FontOf(a.font), DistinctWeight(a.font));
}

int64_t DistinctCharacterCount::Add(const Scene& scene) {
    for (const Annotation& a : scene.annotations) Add(a);
    for (const Component& c : scene.components) AddLabel(c.label);
    return count_;
}

std::string DistinctCharacterCount::AddWithin(const Annotation& a, const std::string& text) {
    return AddTextWithin(text, FontOf(a.font), DistinctWeight(a.font));
}

std::string DistinctCharacterCount::AddLabelWithin(const std::string& text) {
    return AddTextWithin(text, 0, 1);
}

std::string DistinctCharacterCount::AddTextWithin(const std::string& text, uint64_t font, int64_t weight) {
    cut_ = SceneLimit::None;
    size_t at = 0;
    for (size_t end = 0; at < text.size(); at = end) {
        end = CharacterEnd(text, at);
        if (text[at] == '\r' || text[at] == '\n') continue;
        const uint64_t key = CharacterKey(font, text, at, end);
        if (seen_.contains(key)) continue;
        if (count_ + weight > kMostDistinctCharacters) {
            cut_ = SceneLimit::DistinctCharacters;
            break;
        }
        seen_.insert(key);
        count_ += weight;
    }
    return text.substr(0, at);
}

int64_t DistinctCharacterCount::AddLabel(const std::string& label) {
    return AddText(label, 0, 1);
}

int64_t DistinctCharacterCount::AddText(const std::string& text, uint64_t font, int64_t weight) {
    for (size_t at = 0, end = 0; at < text.size(); at = end) {
        end = CharacterEnd(text, at);
        if (text[at] == '\r' || text[at] == '\n') continue;  // a line break draws nothing
        if (!seen_.insert(CharacterKey(font, text, at, end)).second) continue;
        count_ += weight;
    }
    return count_;
}

SceneLimit DistinctCharacterCount::Passed() const {
    if (count_ > kMostDistinctCharacters) return SceneLimit::DistinctCharacters;
    return SceneLimit::None;
}

std::string LabelWithinRoom(const Scene& scene, Editor editor, const Component& c, const std::string& typed,
                            SceneLimit& cut) {
    SceneUsage others = UsageOf(scene, editor);
    others.textBytes -= static_cast<int64_t>(c.label.size());
    others.characters -= CharactersOf(c.label);
    const std::string whole = CutTypedText(typed);
    const std::string bytes = CutTypedText(
        whole,
        static_cast<size_t>(std::max<int64_t>(static_cast<int64_t>(kMostTextBytes) - others.textBytes, 0)));
    std::string kept = CutToCharacters(bytes, std::max<int64_t>(kMostCharacters - others.characters, 0));
    cut = kept.size() < bytes.size()    ? SceneLimit::Characters
          : bytes.size() < typed.size() ? SceneLimit::TextBytes
                                        : SceneLimit::None;
    if (!MayPassTextCounts(others + SceneUsage{.characters = CharactersOf(kept)})) return kept;
    DistinctCharacterCount distinct;
    for (const Annotation& a : scene.annotations) distinct.Add(a);
    for (const Component& other : scene.components)
        if (&other != &c) distinct.AddLabel(other.label);
    const std::string within = distinct.AddLabelWithin(kept);
    if (within.size() < kept.size()) cut = distinct.Cut();
    return within;
}

SceneLimit DistinctCharactersLimit(const Scene& scene, const SceneUsage& usage) {
    if (!MayPassTextCounts(usage)) return SceneLimit::None;
    DistinctCharacterCount count;
    count.Add(scene);
    return count.Passed();
}
