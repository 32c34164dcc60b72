#include "model/scene_limits.h"

#include <algorithm>
#include <limits>

#include "model/lab_kinds.h"

namespace {

// The grid's cell in pixels: a shift of the board's or household's scene by one cell moves what
// they store in pixels by this much.
constexpr int32_t kCellPixels = 30;

const char* const kRefused = "无法打开该文件：";
const char* const kBeyond = "，超出了本程序能显示的范围。";

}  // namespace

std::string SceneLimitMessage(SceneLimit limit) {
    const std::string n = [&]() -> std::string {
        switch (limit) {
            case SceneLimit::None:
                return {};
            case SceneLimit::Components:
                return "文件中的元件超过 " + std::to_string(kMostComponents) + " 个";
            case SceneLimit::Wires:
                return "文件中的导线超过 " + std::to_string(kMostWires) + " 条";
            case SceneLimit::Junctions:
                return "文件中的连接点超过 " + std::to_string(kMostJunctions) + " 个";
            case SceneLimit::Points:
                return "文件中导线和画笔图形的点合计超过 " + std::to_string(kMostPoints) + " 个";
            case SceneLimit::DrawnItems:
                return "文件中的注释、箭头和画笔图形合计超过 " + std::to_string(kMostDrawnItems) + " 个";
            case SceneLimit::TextBytes:
                return "文件中的标签、字体名和注释文字合计超过 " + std::to_string(kMostTextBytes >> 20) +
                       " MB";
            case SceneLimit::Sizes:
                return "文件中有注释的字号大于 " + std::to_string(static_cast<int>(kMostFontSize)) +
                       "，或有箭头的尺寸大于 " + std::to_string(kMostArrowSize) + " 像素";
            case SceneLimit::Reach:
                return "文件中有内容的位置或大小超出了画布能容纳的范围（距原点 " +
                       std::to_string(kCanvasReach) + " 像素）";
        }
        return {};
    }();
    return n.empty() ? n : kRefused + n + kBeyond;
}

std::string SceneLimitReason(SceneLimit limit) {
    switch (limit) {
        case SceneLimit::None:
            return {};
        case SceneLimit::Components:
            return "more than " + std::to_string(kMostComponents) + " components";
        case SceneLimit::Wires:
            return "more than " + std::to_string(kMostWires) + " wires";
        case SceneLimit::Junctions:
            return "more than " + std::to_string(kMostJunctions) + " junctions";
        case SceneLimit::Points:
            return "more than " + std::to_string(kMostPoints) + " points in wires and pen strokes";
        case SceneLimit::DrawnItems:
            return "more than " + std::to_string(kMostDrawnItems) + " annotations, arrows and pen drawings";
        case SceneLimit::TextBytes:
            return "more than " + std::to_string(kMostTextBytes) +
                   " bytes of labels, font faces and annotations";
        case SceneLimit::Sizes:
            return "an annotation font over " + std::to_string(static_cast<int>(kMostFontSize)) +
                   " points or an arrow over " + std::to_string(kMostArrowSize) + " pixels";
        case SceneLimit::Reach:
            return "a position or size beyond " + std::to_string(kCanvasReach) + " pixels (" +
                   std::to_string(kGridReach) + " grid cells) from the origin";
    }
    return {};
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

std::string CutTypedText(const std::string& text) {
    if (text.size() <= kMostTypedTextBytes) return text;
    size_t end = kMostTypedTextBytes;
    // Back to the first byte of the character that would be cut.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}
