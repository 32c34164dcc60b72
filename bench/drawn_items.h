#pragma once
// The annotations, arrows and pen drawings a crowded scene of the board or the household carries
// besides its parts: six of each, in rows that start at the given heights. And the costliest drawn
// items within the limits.
#include <algorithm>
#include <cstdint>
#include <string>

#include "model/records.h"
#include "model/scene.h"
#include "model/scene_limits.h"
#include "platform/list.h"

inline void AddDrawnItems(List<Annotation>& annotations, List<Arrow>& arrows, List<PenDrawing>& drawings,
                          int annotationTop, int annotationStep, int arrowY, int strokeY) {
    for (int i = 0; i < 6; ++i) {
        Annotation a;
        a.left = 20 + 80 * i;
        a.top = annotationTop + annotationStep * i;
        a.lineHeight = 14;
        a.text = "注释第一行\r\n\r\nsecond line";
        annotations.Append(a);
        Arrow arrow;
        arrow.kind = i % 2;
        arrow.colour = 0x0000FF;
        arrow.headLength = 15;
        arrow.shaftWidth = 3;
        arrow.startX = 40 + 70 * i;
        arrow.startY = arrowY;
        arrow.dx = 50;
        arrow.dy = -40;
        arrows.Append(arrow);
        PenDrawing d;
        PenStroke s;
        s.width = 3;
        for (int k = 0; k < 40; ++k) s.points.Append({30 + 80 * i + k * 2, strokeY + (k % 7) * 3});
        d.strokes.Append(s);
        drawings.Append(d);
    }
}

// The costliest drawn items a scene within its limits holds, all in a view of width x height: as
// many annotations of one line of 32 CJK characters (96 bytes) as the limits take (at most
// 10,000, the drawn items' limit, and as many characters as their limit takes), in one style of
// those the editors offer or a file holds, or one pen drawing at width 100 (the widest a file holds)
// of as many points as the stroke ink's limit takes, walking at random over the view. The
// characters come from 2,000 common ones, as a class's notes would; the walk moves up to 7 pixels
// a step. `Annotations` is the plain style at 72 points; `Lines` are annotations of 19 lines of one
// character each, broken by a line feed alone as a file may hold them. The last four cost most the
// first time they are drawn: every annotation of five characters at a size of its own between 1
// and 12 points (`ManySizes`), or in a face of its own at 12 (`ManyFaces`: made-up names, Chinese
// and Latin by turns); or annotations of 32 characters at 12 points no two alike (characters of the
// Chinese faces), plain or in all styles. Each stops at the characters' limit or at the different
// characters' limit, whichever comes first.
enum class LargestItems {
    Annotations,
    PenDrawing,
    Bold,
    Italic,
    Underlined,
    StruckOut,
    AllStyles,  // bold, italic, underlined and struck out
    Turned,     // a file's angle of 45 degrees, drawn level as every annotation is
    Lines,
    Size12,
    Size16,  // past the plain size, where characters count by their area
    Size36,
    Size48,
    ManySizes,
    ManyFaces,
    DistinctCharacters,
    DistinctAllStyles,
};
inline constexpr int kLargestItemsKinds = static_cast<int>(LargestItems::DistinctAllStyles) + 1;

inline const char* NameOf(LargestItems which) {
    constexpr const char* names[] = {"plain 72 pt",
                                     "pen",
                                     "bold",
                                     "italic",
                                     "underlined",
                                     "struck out",
                                     "all styles",
                                     "turned",
                                     "lines",
                                     "12 pt",
                                     "16 pt",
                                     "36 pt",
                                     "48 pt",
                                     "many sizes",
                                     "many faces",
                                     "distinct 12 pt",
                                     "distinct all styles"};
    return names[static_cast<int>(which)];
}

inline void AddLargestDrawnItems(List<Annotation>& annotations, List<PenDrawing>& drawings,
                                 LargestItems which, int width, int height) {
    uint32_t seed = 7;
    const auto next = [&seed](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % below);
    };
    const bool distinct =
        which == LargestItems::DistinctCharacters || which == LargestItems::DistinctAllStyles;
    int drawn = 0;  // of the different characters
    const auto character = [&](std::string& text) {
        // 20,992 of the common block, 6,592 of its first extension, 11,172 Korean syllables (the
        // Chinese faces hold them all), then the second extension's.
        const int k = drawn++;
        const int c = !distinct   ? 0x4E00 + next(2000)
                      : k < 20992 ? 0x4E00 + k
                      : k < 27584 ? 0x3400 + (k - 20992)
                      : k < 38756 ? 0xAC00 + (k - 27584)
                                  : 0x20000 + (k - 38756);
        if (c >= 0x10000) {
            text += static_cast<char>(0xF0 | (c >> 18));
            text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (c >> 12));
        }
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    };
    if (which != LargestItems::PenDrawing) {
        using enum LargestItems;
        const double size = which == Size16                                     ? 16
                            : which == Size36                                   ? 36
                            : which == Size48                                   ? 48
                            : which == Size12 || which == ManyFaces || distinct ? 12
                                                                                : 72;
        const bool allStyles = which == AllStyles || which == DistinctAllStyles;
        const int characters = which == Lines ? 19 : which == ManySizes || which == ManyFaces ? 5 : 32;
        SceneUsage used;
        DistinctCharacterCount different;
        for (const Annotation& a : annotations) {
            used += UsageOf(a);
            different.Add(a);
        }
        for (int n = 0;; ++n) {
            Annotation a;
            a.left = next(static_cast<uint32_t>(width) + 100) - 100;
            a.top = next(static_cast<uint32_t>(height) + 40) - 40;
            a.font.size = which == ManySizes ? 12 - 0.0011 * n : size;
            if (which == ManyFaces) a.font.face = (n % 2 ? "字体" : "Face ") + std::to_string(n);
            a.lineHeight = static_cast<int>(a.font.size * 4 / 3);
            a.font.bold = which == Bold || allStyles;
            a.font.italic = which == Italic || allStyles;
            a.font.underline = which == Underlined || allStyles;
            a.font.strikeOut = which == StruckOut || allStyles;
            a.font.angle = which == Turned ? 450 : 0;
            for (int k = 0; k < characters; ++k) {
                if (which == Lines && k > 0) a.text += '\n';
                character(a.text);
            }
            different.Add(a);
            if (LimitPassed(used + UsageOf(a)) != SceneLimit::None || different.Passed() != SceneLimit::None)
                break;
            used += UsageOf(a);
            annotations.Append(a);
        }
        return;
    }
    PenDrawing d;
    PenStroke s;
    s.width = 100;
    s.colour = 0x0000FF;
    int x = width / 2, y = height / 2;
    // As many points as the line area takes beside the drawings there are.
    int64_t area = 0;
    for (const PenDrawing& other : drawings) area += UsageOf(other).lineArea;
    for (;;) {
        const Point p{std::clamp(x + next(15) - 7, 0, width), std::clamp(y + next(15) - 7, 0, height)};
        const int64_t more =
            s.points.IsEmpty() ? int64_t{s.width} * s.width : LineArea(s.points.Last(), p, s.width);
        if (area + more > kMostLineArea || s.points.Count() >= kMostPoints) break;
        area += more;
        s.points.Append(p);
        x = p.x;
        y = p.y;
    }
    d.strokes.Append(s);
    drawings.Append(d);
}

// Wide ink at the line area's limit, over a view of width x height, every line in view or across it:
// arrows of the largest head and shaft across the view; 10,000 arrows across it; one pen stroke at
// width 10, and one at width 100, whose every segment crosses the view; 10,000 pen drawings at
// width 10 within the view; wires of the widest lab width across it (in the lab; in the grid
// editors, wires of cells across it); and the thin pen: one stroke at width 1 of as many points as a
// scene holds, every segment across the view and every point inside it, which the line area counts
// at its width but a finer raster strokes as a polygon crossing itself at every segment.
enum class WideInk { BigArrows, ManyArrows, PenAcross, WidePenAcross, PenDrawings, Wires, ThinPenAcross };
inline constexpr int kWideInkKinds = static_cast<int>(WideInk::ThinPenAcross) + 1;

inline const char* NameOf(WideInk which) {
    constexpr const char* names[] = {"arrows of 1,000 px",
                                     "10,000 arrows across",
                                     "pen of width 10 across",
                                     "pen of width 100 across",
                                     "10,000 pens in view",
                                     "wires across",
                                     "pen of width 1 turning in view"};
    return names[static_cast<int>(which)];
}

inline void AddWideInk(Scene& scene, Editor editor, WideInk which, int width, int height) {
    uint32_t seed = 11;
    const auto next = [&seed](int below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(below));
    };
    int64_t area = 0;
    const auto room = [&](const SceneUsage& more) {
        if (area + more.lineArea > kMostLineArea) return false;
        area += more.lineArea;
        return true;
    };
    switch (which) {
        case WideInk::BigArrows:
        case WideInk::ManyArrows:
            for (int i = 0; i < kMostDrawnItems; ++i) {
                Arrow a;
                a.kind = 1;
                a.colour = i % 2 ? 0x0000FF : 0xFF0000;
                const bool big = which == WideInk::BigArrows;
                a.headLength = big ? kMostArrowSize : 30;
                a.shaftWidth = big ? kMostArrowSize : 10;
                a.startX = -50;
                a.startY = next(height);
                a.dx = width + 100;
                a.dy = next(height) - a.startY;
                if (!room(UsageOf(a))) break;
                scene.arrows.Append(a);
            }
            return;
        case WideInk::PenAcross:
        case WideInk::WidePenAcross:
        case WideInk::ThinPenAcross: {
            PenDrawing d;
            PenStroke s;
            s.width = which == WideInk::PenAcross ? 10 : which == WideInk::ThinPenAcross ? 1 : 100;
            s.colour = 0x0000FF;
            // The thin pen turns inside the view (in the grid editors too, whose drawings lie a
            // margin in from the canvas's corner), so that no part of it lies outside.
            const bool thin = which == WideInk::ThinPenAcross;
            for (int64_t i = 0; i < kMostPoints; ++i) {
                const Point p = thin ? Point{i % 2 ? width - 40 : 40, 40 + next(height - 80)}
                                     : Point{i % 2 ? width + 20 : -20, next(height)};
                const int64_t more =
                    s.points.IsEmpty() ? int64_t{s.width} * s.width : LineArea(s.points.Last(), p, s.width);
                if (!room({.lineArea = more})) break;
                s.points.Append(p);
            }
            d.strokes.Append(s);
            scene.penDrawings.Append(d);
            return;
        }
        case WideInk::PenDrawings:
            for (int k = 0; k < kMostDrawnItems; ++k) {
                PenDrawing d;
                PenStroke s;
                s.width = 10;
                s.colour = k % 2 ? 0x00C000 : 0x0000FF;
                const int64_t each = kMostLineArea / kMostDrawnItems;
                int64_t mine = 0;
                for (int i = 0; i < kMostPoints / kMostDrawnItems; ++i) {
                    const Point p{next(width), next(height)};
                    const int64_t more = s.points.IsEmpty() ? 100 : LineArea(s.points.Last(), p, s.width);
                    if (mine + more > each) break;
                    mine += more;
                    s.points.Append(p);
                }
                d.strokes.Append(s);
                if (!room(UsageOf(d))) break;
                scene.penDrawings.Append(d);
            }
            return;
        case WideInk::Wires:
            for (int i = 0; i < kMostWires; ++i) {
                Wire w;
                w.colour = i % 2 ? 0x0000FF : 0xFF0000;
                if (editor == Editor::Lab)
                    w.path = {{-20, next(height)}, {width + 20, next(height)}};
                else {
                    constexpr int cell = 30;  // a grid cell's pixels
                    const int y = next(height / cell);
                    w.path = {{0, y}, {width / cell, y}};
                }
                if (!room(UsageOf(w, editor))) break;
                scene.wires.Append(w);
            }
            return;
    }
}
