#pragma once
// A grid editor's picture while the select tool drags an item: the scene drawn without what the
// drag shows over it (the dragged layer), kept at the canvas's device pixels, with what that
// picture was drawn from. A redraw that finds the rest of the scene as it was composes the layer
// over the kept picture in the boxes it left and now covers, and only those repaint; any other
// redraw draws the whole scene and keeps it anew. Both grid editors' redraws use it; the kept
// picture lives in their context and is let go at the first redraw after the drag.
#include <cstdint>

#include "drawing/drawn_items.h"
#include "drawing/seen_list.h"
#include "junctions/connection_lists.h"
#include "junctions/grid_drawing.h"
#include "model/editor_state.h"
#include "model/grid_state.h"
#include "model/records.h"
#include "platform/canvas/kept_picture.h"

// The scene's lists a grid editor's picture is drawn from: its parts, wires, junctions and drawn
// items, the one a drag moves left out of the comparison (it is drawn from the dragged layer).
struct GridSceneLists {
    SeenList<Component> components;
    SeenList<Wire> wires;
    SeenList<Junction> junctions;
    SeenList<Annotation> annotations;
    SeenList<Arrow> arrows;
    SeenList<PenDrawing> drawings;
    bool operator==(const GridSceneLists&) const = default;
};
// The scene's own lists, the item of `dragged` as the one that moves.
GridSceneLists GridSceneListsOf(const Scene& scene, const DraggedLayer& dragged);

// What a grid editor's picture is drawn from besides the canvas: the scene's lists, the gesture's
// drafts, the pan, the arrow tool's looks, the display switches, the label font and the dragged
// layer. The drawing reads them from this one record, and a kept picture is used again only while
// the record is the same whole, so that no input can be left out of the check. A copy holds copies
// of the lists (SeenList): the record of a kept picture owns what it was drawn from.
struct GridDrawingState {
    GridSceneLists lists;
    Wire wireDraft;
    int strokeInProgress = 0;
    PenStroke strokeDraft;
    int arrowInProgress = 0;
    Point arrowStart, arrowEnd, panOffset;
    ArrowLooks arrow;
    GridSwitches switches;
    FontRecord labelFont;
    DraggedLayer layer;
    bool operator==(const GridDrawingState&) const = default;
};

// Everything a grid editor's picture is drawn from besides the canvas's size and ratio.
struct GridPictureInputs {
    const GridDrawingState& state;
    // The dragged layer as the editor shows it (its items, the layer, where it lies now).
    const DraggedItemLooks& looks;
};

class GridDragPicture {
  public:
    // The step of a drag when nothing but the dragged layer changed since the picture was kept:
    // the layer composed where it was and where it is. False when the whole scene must be drawn.
    bool Compose(platform::Canvas& canvas, const GridPictureInputs& now);
    // After a whole drawing of the scene without the layer: keeps it, then draws the layer.
    void KeepAndDraw(platform::Canvas& canvas, const GridPictureInputs& now);
    // No drag: the kept picture and its sources go.
    void Release();
    bool Held() const { return picture_.Held(); }

  private:
    platform::KeptPicture picture_;
    // What the kept picture was drawn from, its lists copies.
    GridDrawingState kept_;
};

// What the last whole redraw of a grid editor drew, from what and on what canvas: a redraw that finds
// nothing changed but what runs on its own in the parts' drawings (GridSceneLooks::runningChange)
// draws only the boxes that changes, clipped, and only they repaint.
struct GridLastDrawing {
    GridDrawingState state;  // its lists copies
    const platform::Canvas* canvas = nullptr;
    uint64_t revision = 0;
    int width = 0, height = 0;
    double ratio = 0;
    // The canvas holds that drawing still: nothing else drew on it, at the same size and ratio.
    bool Holds(const platform::Canvas& c) const {
        return canvas == &c && revision == c.Revision() && width == c.Width() && height == c.Height() &&
               ratio == c.PixelRatio();
    }
    void Keep(const platform::Canvas& c, const GridDrawingState& drawn) {
        state = drawn;
        canvas = &c;
        revision = c.Revision();
        width = c.Width();
        height = c.Height();
        ratio = c.PixelRatio();
    }
    void Forget() { *this = GridLastDrawing(); }
};
// Redraws of a grid editor that drew only what ran on its own (tests, benchmarks).
inline int64_t GridPartialRedraws = 0;

// What the gesture shows as its dragged layer: the arrow, annotation or part (`component`, the one
// the press grabbed) once moved, or the pen drawing once moved with those after it.
DraggedLayer GridDraggedNow(const Scene& scene, const GridGestureState& gesture, int component);
