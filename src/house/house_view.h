#pragma once
// The household lab's picture: the grid, the items, wires, junction dots, annotations, arrows, pen
// drawings and what a gesture is drawing, painted on the hidden back canvas (whole, or a turn of
// the meters' displays alone) and then shown on the front one, which receives the mouse. It is asked for
// (RedrawHouseWindow) after each change of the household and at each step of a drag or of a wire, arrow or
// stroke being drawn.
#include <vector>

#include "junctions/connection_lists.h"
#include "junctions/grid_drawing.h"
#include "model/display_switches.h"
#include "model/records.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/picture.h"
#include "platform/hook.h"
#include "platform/list.h"

inline constexpr int kHouseFormWidth = 621, kHouseFormHeight = 502;

// What the household's drawing and window keep besides the scene, the gesture and the display
// switches of its menu (SwitchValues): the grid's switch, the two canvases, and what the drawing
// needs of the window. One value, part of the household's editor (HouseViewOf(HouseEditor()) is
// the same record).
struct HouseViewRecord {
    // The grid lines (the box 家电问对框 toggles them).
    int gridShown = 1;
    // 家电后画板 and 家电前画板, set by the household window (or by a headless caller). Without a
    // back canvas the drawing uses one of its own, of the form's size; without a front canvas
    // nothing is shown.
    platform::Canvas* backCanvas = nullptr;
    platform::Canvas* frontCanvas = nullptr;
    // The annotation edit box 家电注释编辑框 that lies over the front canvas while an annotation
    // is typed, repainted after each copy so that the picture does not cover it.
    Hook<bool()> annotationBoxShown;
    Hook<void()> repaintAnnotationBox;
};
// The household's view record.
HouseViewRecord& HouseView();

// The grid the back canvas holds at its size, as the drawing lays it: node (c, r) lies at canvas
// pixel (grid.left + 30c, grid.top + 30r) for c = 0..grid.columns, r = 0..grid.rows. Every household
// routine converts between grid nodes and canvas pixels through it, with or without a drawing.
GridGeometry HouseGrid();
// The grid of a canvas of this size: as many 30-pixel cells as fit inside a 20-pixel margin on
// every side, an even number each way (an odd cell goes into the margins), centred.
GridGeometry HouseGridFor(int width, int height);
platform::Canvas& HouseBackCanvasRef();

// The pictures the drawing needs, held while the household window is open: member n of
// HousePictures is the picture of glyph code n; the meters' counter digits 1..5 (19 x 19) and
// the electronic meter's lit pulse lamp (15 x 15).
inline List<platform::Picture> HousePictures;
inline List<platform::Picture> HouseMeterDigitPictures;
inline platform::Picture HouseMeterLampPicture;
// Fills the three in glyph order (emptying them first). The pictures decode when first drawn.
void LoadHousePictures();
void ReleaseHousePictures();

// Makes the household's drawing (RedrawHouseWindow) the household analysis's redraw, so that every
// analysis ends with it.
void ConnectHouseRedraw();

// What the household's picture is made of, for the grid editors' one drawing.
GridSceneLooks HouseSceneLooks();

// Item `index` (1-based in the household's items) with its top-left grid node at canvas pixel
// (x, y): its picture, a meter's display, its label while the names are shown, its terminal ticks (or the
// mains entry's flames after a short).
// `index` is 1-based in the view's parts; the form without a view draws the household's scene with
// its switches as they are now.
void DrawHouseComponent(platform::Canvas& canvas, const GridPartView& view, int index, int x, int y);
void DrawHouseComponent(platform::Canvas& canvas, int index, int x, int y);
void DrawHouseComponentLabel(platform::Canvas& canvas, const GridPartView& view, int index, int x, int y);
void DrawHouseTerminalTicks(platform::Canvas& canvas, const GridPartView& view, int index, int x, int y);
// Where a meter's display (its counter digit, its disc's bar or its pulse lamp), from its corner,
// draws otherwise after the meters' timer turned it from `before` to `after`, appended to `boxes`;
// false unless the two are the same meter but for what that timer turns.
bool HouseMeterTurned(const Component& before, const Component& after,
                      std::vector<platform::CanvasBox>& boxes);

// One period of the meters' timer 电能表时钟 (150 ms): turns every loaded meter's disc, counts its
// turns and digit, and redraws once when some meter's picture changed. Still while the analysis
// runs or a wire, stroke or drag of the select tool is under way.
void OnMeterDiscTick();
// A meter's disc position as its display reads it: rounded to whole units, halves away from zero;
// -1 for a value that is not a number.
double RoundedDiscPosition(double position);
