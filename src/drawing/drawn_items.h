#pragma once
// The items every editor's scene carries besides its circuit, drawn alike by the lab, the board and
// the household: the teacher's annotations, arrows and pen drawings, the stroke and the arrow being
// drawn, and the item the select tool drags, moved as a layer of its own over a kept picture of the
// rest with what lies over it drawn again over it. An editor gives where its items lie (an origin)
// and how a dragged item stacks among the others; the rest is written here once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drawing/primitives.h"
#include "model/editor_state.h"
#include "model/records.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/kept_picture.h"
#include "platform/list.h"

// An annotation's text as written: one line per CR LF piece; no line for the empty text and none
// after a final break.
TextList AnnotationLines(const std::string& text);
// An annotation's lines in its own font and colour, the first line's cell at (x, y), each next one
// its line height lower; an empty line is counted but writes nothing. The font and colour are set
// even when nothing is written.
void WriteAnnotation(platform::Canvas& canvas, const Annotation& a, int64_t x, int64_t y);

// The kinds of item a drag moves as one layer, in the order a scene's drawn items are drawn (a grid
// editor's parts are drawn by the editor, under the others).
enum class DrawnKind { Part, Annotation, Arrow, PenDrawing };

// What a drag of the select tool moves as one layer: one part, annotation, arrow or pen drawing
// (1-based), or nothing.
struct DraggedLayer {
    DrawnKind kind = DrawnKind::Part;
    int index = 0;
    static DraggedLayer Of(DrawnKind kind, int index) {
        return index > 0 ? DraggedLayer{kind, index} : DraggedLayer{};
    }
    bool Any() const { return index != 0; }
    // The dragged item's index when it is of `k`, else 0.
    int Index(DrawnKind k) const { return kind == k ? index : 0; }
    bool operator==(const DraggedLayer&) const = default;
};

// How a dragged item lies among the others while it moves.
enum class DragStacking {
    // Where it stands in the scene's order: what is drawn after it lies over it (the lab).
    SceneOrder,
    // Over everything, but a pen drawing stays under the drawings after it (the grid editors).
    OnTop,
};

// A scene's drawn items as an editor lays them on its canvas.
struct DrawnItems {
    const List<Annotation>& annotations;
    const List<Arrow>& arrows;
    const List<PenDrawing>& drawings;
    // Canvas pixels added to every stored place: none in the lab; a grid editor's grid origin plus
    // its pan.
    WidePoint origin;
    DragStacking stacking = DragStacking::SceneOrder;
};

// The items of `kind` (not parts) that lie under the dragged layer, or all of them when nothing is
// dragged, in the canvas's pen and brush as each sets them.
void DrawDrawnKind(platform::Canvas& canvas, const DrawnItems& items, DrawnKind kind,
                   const DraggedLayer& dragged = {});

// What is being drawn: a freehand stroke (its points in canvas pixels shifted by `shift`), and an
// arrow from `start` to `end` in canvas pixels with the tool's looks.
void DrawStrokeInProgress(platform::Canvas& canvas, const PenStroke& stroke, Point shift = {});
struct ArrowLooks {
    int kind = 0;
    int32_t colour = 0;
    int headLength = 0, shaftWidth = 0;
    bool operator==(const ArrowLooks&) const = default;
};
ArrowLooks ArrowLooksOf(const ToolSettings& tools);
void DrawArrowInProgress(platform::Canvas& canvas, const ArrowLooks& looks, Point start, Point end);

// The dragged layer as an editor shows it: its items, the layer, where its grabbed item lies now,
// and how the editor draws a part (none in the lab).
struct DraggedItemLooks {
    DrawnItems items;
    DraggedLayer layer;
    // The canvas pixel of the grabbed annotation's first line, the arrow's start or the part's
    // corner node where it lies now (a drawing is shifted by the origin alone).
    WidePoint at;
    const FontRecord& labelFont;
    const List<Component>* parts = nullptr;
    // A grid editor's may read the record of the step it is made for: drawn within that step only.
    std::function<void(platform::Canvas& canvas, int index, int x, int y)> part = nullptr;
    // How far a part's drawing reaches around its corner, as the editor's culling counts it.
    int64_t partBefore = 0, partAfter = 0, labelPixelsPerByte = 0;
};

// Where the grabbed item of `layer` lies by its stored place: an editor whose drag moves the stored
// place (the lab) shows it there.
WidePoint StoredCorner(const DrawnItems& items, const DraggedLayer& layer);

// The canvas's pen, brush, text colour and font as a dragged layer is drawn with them, on the
// whole canvas and on a kept picture's part alike.
void SetUpDraggedLayer(platform::Canvas& canvas, const FontRecord& labelFont);
// The layer's grabbed item drawn shifted by (dx, dy).
void DrawDraggedItem(platform::Canvas& canvas, const DraggedItemLooks& looks, int dx, int dy);
// The dragged layer as a kept picture moves it: every pixel it may touch where it lies now, about
// how many it covers, shifted as drawn once when it is of shapes alone (a pen drawing, an arrow; not
// text). It draws through `looks`, which must outlive the step.
platform::MovingThing MovingDraggedItem(platform::Canvas& canvas, const DraggedItemLooks& looks);
// The drawn items that lie over the dragged layer by the stacking rule, kept with the picture (so
// each holds its own copy of the looks). Measured on `canvas`.
std::vector<platform::LyingOver> OverDraggedItem(platform::Canvas& canvas, const DraggedItemLooks& looks);
// A box that holds every pixel of a canvas: what lies over a dragged layer everywhere.
inline constexpr platform::CanvasBox kEverywhere{-(1 << 28), -(1 << 28), 1 << 28, 1 << 28};

// A scene's drawn items as a kept picture was drawn from them.
struct KeptDrawnItems {
    List<Annotation> annotations;
    List<Arrow> arrows;
    List<PenDrawing> drawings;
    void Keep(const DrawnItems& now);
    // Whether the items now are those kept but for the dragged layer's item, which moves.
    bool SameBut(const DrawnItems& now, const DraggedLayer& dragged) const;
    bool operator==(const KeptDrawnItems&) const = default;
};
