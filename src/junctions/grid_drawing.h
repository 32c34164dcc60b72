#pragma once
// The one drawing of a grid editor's scene, the diagram board's and the household's: white with the
// grid's lines, the parts, the wires and the wire being drawn, the junction dots, annotations,
// arrows (and the one being drawn), pen drawings (and the stroke being drawn), then the dragged
// layer over a kept picture of the rest, all on the hidden back canvas; then shown on the front
// canvas, with the wire's rubber band drawn over it there. What the two pictures differ in is the
// editor's GridSceneLooks, held in its context.
#include <cstdint>
#include <vector>

#include "junctions/connection_lists.h"
#include "model/display_switches.h"
#include "model/records.h"
#include "platform/canvas/canvas.h"
#include "platform/window.h"

struct EditorContext;

// What a grid editor's picture is drawn with besides its scene: its grid lines shown (1), the
// display switches whose change redraws it (the others 0), and the state outside the scene its items
// are drawn in; 0 where the editor has none.
struct GridSwitches {
    int gridShown = 0;
    DisplaySwitchValues values;
    // The household's short circuit, which its items show.
    int shortCircuit = 0;
    bool operator==(const GridSwitches&) const = default;
};

// What a part's drawing reads: the scene's parts and the display switches, as the drawing's record
// holds them (grid_picture.h).
struct GridPartView {
    const List<Component>& parts;
    const GridSwitches& switches;
};

// What a grid editor's picture is made of besides what every grid editor draws alike.
struct GridSceneLooks {
    // The window whose drawing this is.
    const char* window = "";
    // The hidden canvas the scene is drawn on, and the visible one that shows it (none without a
    // window).
    platform::Canvas& (*backCanvas)() = nullptr;
    platform::Canvas* (*frontCanvas)() = nullptr;
    // The grid a canvas of this size holds, and its dotted lines.
    GridGeometry (*gridFor)(int width, int height) = nullptr;
    void (*gridLines)(platform::Canvas& canvas, const GridGeometry& grid) = nullptr;
    // The board's pixel rule for a wire's piece: one drawn to the right starts a pixel higher as
    // well as a pixel to the left.
    bool rightwardPieceStartsHigher = false;
    // Part `index` with its corner node at canvas pixel (x, y), and how far its drawing reaches
    // around that corner (a label at most labelPixelsPerByte per GBK byte wide to the right):
    // a part wholly off the canvas is not drawn.
    void (*part)(platform::Canvas& canvas, const GridPartView& view, int index, int x, int y) = nullptr;
    int64_t partBefore = 0, partAfter = 0, labelPixelsPerByte = 0;
    // The grid shown, the display switches and the state outside the scene its items are drawn in
    // (the household's short circuit), as they are now.
    GridSwitches (*switches)() = nullptr;
    // What changes on its own in a part's drawing between two redraws (the household meters' disc,
    // counter and pulse lamp, which a timer turns): the boxes, from the part's corner, where the
    // drawings of the two records differ, appended to `boxes`; false when the records differ in
    // more. Unset: nothing does.
    bool (*runningChange)(const Component& before, const Component& after,
                          std::vector<platform::CanvasBox>& boxes) = nullptr;
    // The annotation box over the front canvas while an annotation is typed: repainted after each
    // showing, so that the picture does not cover it.
    bool (*annotationBoxShown)() = nullptr;
    void (*repaintAnnotationBox)() = nullptr;
};

// One straight piece of a wire from grid node `from` to the next node `to` on `grid`, shifted by
// `pan` pixels, in the canvas's current pen, by the editor's pixel rule.
void DrawGridWirePiece(platform::Canvas& canvas, const GridSceneLooks& looks, const GridGeometry& grid,
                       Point pan, const Point& from, const Point& to);

// The grid editor's window asks for its drawing (drawn at once without a window), and the window's
// drawing is the editor's.
void RedrawGridWindow(EditorContext& editor);
void BindGridDrawing(platform::Window& window, EditorContext& editor);
// The drawing itself, at once: for a caller that has no window to ask (and the window's drawing).
void DrawGridScene(EditorContext& editor);
