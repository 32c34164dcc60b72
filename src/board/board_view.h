#pragma once
// The diagram board's picture: the grid, the components, wires, junction dots, annotations,
// arrows, pen drawings and the items a gesture is drawing, painted whole on the hidden back canvas
// and then shown on the front one, which receives the mouse. Every change of the board, and every
// mouse move of a drag, ends in asking for it (RedrawBoardWindow).
#include "junctions/connection_lists.h"
#include "junctions/grid_drawing.h"
#include "model/display_switches.h"
#include "model/records.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/picture.h"
#include "platform/hook.h"
#include "platform/list.h"

inline constexpr int kBoardFormWidth = 621, kBoardFormHeight = 502;

// What the board's drawing reads besides the scene, the gesture and the display switches of its
// menus (SwitchValues): its grid box's switch, its two canvases, and what it needs of the board
// window. One value, part of the board's editor (BoardViewOf(BoardEditor()) is the same record).
struct BoardViewRecord {
    // 1 shows the grid lines.
    int gridShown = 1;

    // 手绘后画板 and 手绘前画板, set by the board window (or by a headless caller). Without a
    // back canvas the drawing uses one of its own, of the form's size; without a front canvas
    // nothing is shown.
    platform::Canvas* backCanvas = nullptr;
    platform::Canvas* frontCanvas = nullptr;

    // The annotation edit box that lies over the front canvas while an annotation is typed,
    // repainted after each copy so that the picture does not cover it.
    Hook<bool()> annotationBoxShown;
    Hook<void()> repaintAnnotationBox;

    // The component box: the words behind its buttons and their faces (71 x 23), in the same
    // order, set up when the window is created (the faces are released when it closes); every
    // component button's control name in row order, the form's 手绘父按钮 first (the button of
    // row k carries tag k); its scroll, 0 at its top; 1 while the scroll label shows its up
    // picture, the box scrolled to its end.
    TextList toolNames;
    List<platform::Picture> toolPictures;
    TextList pressedButtons;
    int toolScroll = 0;
    int scrollPictureUp = 0;
    // 1 while the window's last reported state is not minimised; kept across closings.
    int windowRestored = 0;
    // 1 from the end of the window's created handler to its destroyed handler (TheBoardPort's
    // windowOpen answers it).
    int windowOpen = 0;
};

// The board's view record.
BoardViewRecord& BoardView();

platform::Canvas& BoardBackCanvasRef();

// The grid of a canvas of this size: as many 30-pixel cells as fit inside a 20-pixel margin on
// every side, an even number each way (an odd cell goes into the margins), centred.
GridGeometry BoardGridFor(int width, int height);
// The grid of the back canvas as it is now; every board routine converts between grid nodes and
// canvas pixels through it.
GridGeometry BoardGridNow();

// What the board's picture is made of, for the grid editors' one drawing.
GridSceneLooks BoardSceneLooks();
