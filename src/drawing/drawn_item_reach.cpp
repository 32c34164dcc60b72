#include "drawing/drawn_item_reach.h"

#include <algorithm>
#include <cstdlib>

#include "drawing/drawn_items.h"
#include "drawing/primitives.h"
#include "platform/text.h"

namespace {

// The box that holds every box taken.
struct Boxes {
    bool any = false;
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    void Take(int64_t l, int64_t t, int64_t r, int64_t b) {
        left = any ? std::min(left, l) : l;
        top = any ? std::min(top, t) : t;
        right = any ? std::max(right, r) : r;
        bottom = any ? std::max(bottom, b) : b;
        any = true;
    }
    platform::CanvasBox All() const {
        return any ? HeldCanvasBox(left, top, right, bottom) : platform::CanvasBox{};
    }
};

}  // namespace

platform::CanvasBox AnnotationReach(platform::Canvas& canvas, const Annotation& a, int64_t x, int64_t y) {
    const TextList lines = AnnotationLines(a.text);
    canvas.SetFont(CanvasFontOf(a.font));
    Boxes boxes;
    for (int i = 1; i <= lines.Count(); ++i) {
        if (lines[i].empty()) continue;
        const int64_t width = canvas.TextWidth(lines[i]), height = canvas.TextHeight(lines[i]);
        const int64_t lx = CanvasCoordinate(x), ly = CanvasCoordinate(y + int64_t{a.lineHeight} * (i - 1));
        // A slanted or bold glyph may reach past its advance, and an underline below its cell.
        const int64_t room = height / 2 + 4;
        boxes.Take(lx - room, ly - room, lx + width + room, ly + height + room);
    }
    return boxes.All();
}

platform::CanvasBox ArrowReach(const Arrow& a, int64_t x, int64_t y) {
    const int64_t reach = std::llabs(int64_t{a.headLength}) + std::llabs(int64_t{a.shaftWidth}) + 4;
    const int64_t tx = x + a.dx, ty = y + a.dy;
    return HeldCanvasBox(std::min(x, tx) - reach, std::min(y, ty) - reach, std::max(x, tx) + reach + 1,
                         std::max(y, ty) + reach + 1);
}

platform::CanvasBox PenDrawingReach(const PenDrawing& d, int64_t dx, int64_t dy) {
    Boxes boxes;
    for (const PenStroke& s : d.strokes) {
        const int64_t reach = std::llabs(int64_t{s.width}) / 2 + 4;
        for (const Point& p : s.points)
            boxes.Take(p.x + dx - reach, p.y + dy - reach, p.x + dx + reach + 1, p.y + dy + reach + 1);
    }
    return boxes.All();
}

platform::CanvasBox PlacedReach(int64_t x, int64_t y, int64_t before, int64_t after, const std::string& label,
                                int64_t pixelsPerByte) {
    return HeldCanvasBox(x - before, y - before, x + after + pixelsPerByte * text::GbkWidth(label) + 1,
                         y + after + 1);
}

int64_t DrawnInk(const PenDrawing& d) {
    int64_t ink = 0;
    for (const PenStroke& s : d.strokes) {
        const int64_t width = std::max<int64_t>(std::llabs(int64_t{s.width}), 1);
        // Each point a round end or join, each piece its length (at most the sum of its sides).
        ink += s.points.Count() * width * width;
        for (int i = 1; i < s.points.Count(); ++i)
            ink += (std::llabs(int64_t{s.points[i + 1].x} - s.points[i].x) +
                    std::llabs(int64_t{s.points[i + 1].y} - s.points[i].y)) *
                   width;
    }
    return ink;
}

int64_t DrawnInk(const Arrow& a) {
    const int64_t head = std::llabs(int64_t{a.headLength}),
                  shaft = std::max<int64_t>(std::llabs(int64_t{a.shaftWidth}), 1);
    return (std::llabs(int64_t{a.dx}) + std::llabs(int64_t{a.dy})) * shaft + head * head;
}
