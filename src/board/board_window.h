#pragma once
// The board window ("电路图手绘板"): its form, its lifecycle, its tool box and component box,
// and its layout. The window is created on request (the lab's and the household's toolbar, or
// an ".aip" named on the command line) and discards its scene when it closes.
#include <string>

#include "board/board_view.h"
#include "platform/canvas/picture.h"
#include "platform/forms.h"
#include "platform/list.h"

namespace platform {
class Window;
}

// The window's size outside its frame as the layout's numbers expect it, with the frame those
// numbers assume (the client area is 842 x 621), and the smallest size the layout keeps.
inline constexpr int kBoardDesignWidth = 850, kBoardDesignHeight = 655;
inline constexpr int kBoardDesignFrameWidth = 8, kBoardDesignFrameHeight = 34;
inline constexpr int kBoardMinimumWidth = 840, kBoardMinimumHeight = 648;

// The pictures of the window, under resources/: what the tool box's three radios, the component
// box, its scroll label, the grid switch, the drop-down labels, the toolbar and the two carried
// pointers show. Every entry has its size.
struct BoardWindowPicture {
    const char* path;
    int width, height;
};
inline constexpr BoardWindowPicture kBoardSelectFace{"board/window/tool-select.svg", 71, 23};
inline constexpr BoardWindowPicture kBoardDeleteFace{"board/window/tool-delete.svg", 71, 23};
inline constexpr BoardWindowPicture kBoardWireFace{"board/window/tool-wire.svg", 71, 23};
inline constexpr BoardWindowPicture kBoardTickPicture{"board/window/tick.svg", 12, 12};
inline constexpr BoardWindowPicture kBoardQueryPicture{"board/window/query.svg", 12, 12};
inline constexpr BoardWindowPicture BoardScrollDownPicture{"board/window/scroll-down.svg", 23, 24};
inline constexpr BoardWindowPicture BoardScrollUpPicture{"board/window/scroll-up.svg", 23, 24};
inline constexpr BoardWindowPicture kBoardDropDownPicture{"board/window/drop-down.svg", 18, 16};
inline constexpr BoardWindowPicture BrushPointer{"board/window/cursor-brush.svg", 32, 32};
inline constexpr BoardWindowPicture EraserPointer{"board/window/cursor-eraser.svg", 32, 32};
// The toolbar's picture strip, in strip order (24 x 24 each).
inline constexpr const char* kBoardToolbarPictures[9] = {
    "board/window/toolbar-0-open.svg", "board/window/toolbar-1-diagram.svg",
    "board/window/toolbar-2-exit.svg", "board/window/toolbar-3-undo.svg",
    "board/window/toolbar-4-new.svg",  "board/window/toolbar-5-save-picture.svg",
    "board/window/toolbar-6-help.svg", "board/window/toolbar-7-save.svg",
    "board/window/toolbar-8-lab.svg",
};
inline constexpr int kBoardToolbarPictureSize = 24;
// The component box's faces are 71 x 23: the kinds' faces of the board's kind table, then those
// of the annotation, the arrow and the pen.
inline constexpr int kBoardFaceWidth = 71, kBoardFaceHeight = 23;
inline constexpr const char* kBoardSharedToolFaces[3] = {
    "board/window/face-15-annotation.svg",
    "board/window/face-16-arrow.svg",
    "board/window/face-17-pen.svg",
};
// The words of the component box's entries and their faces, in the box's order: the board's
// kinds in table order, then "注释", "箭头", "画笔".
TextList BoardToolWords();
TextList BoardToolFaces();
// Every picture of the window with its size (the picture baker rasterises them).
List<BoardWindowPicture> BoardWindowPictures();
// The grid switch's picture: the tick while the grid is shown, else the question mark.
platform::Picture BoardGridBoxPicture(int gridShown);

// The number of entries of the component box, once the window has set it up.
inline int BoardToolCount() {
    return BoardView().toolPictures.Count();
}

// The window's form: every control of the board's panels at its form place.
platform::WindowForm BoardWindowForm();

// Opens the board window on the scene already in the board's lists (the lab's toolbar, the
// household's toolbar and the command-line start come here); an open window is brought to the
// front. False when it cannot be made.
bool OpenBoardWindow();

// Fills the model's board port (clear, tool, redraw, focus, open, picture) with the board's
// routines.
void InstallBoardPorts();
// Asks for the board's drawing through its window (platform::Window::RedrawSoon): the whole board
// painted on the back canvas from the board's lists, gesture state and display switches, on the
// grid of the back canvas's size, and shown on the front canvas. Without a window (the render
// tool, tests of the drawing alone) nothing can wait: drawn at once.
void RedrawBoardWindow();
// Makes the board's drawing that window's drawing (`handlers.redraw`); nothing else reaches it.
void BindBoardDrawing(platform::Window& window);

// The window's handlers.
void OnBoardWindowCreated();
void OnBoardWindowDestroyed();
void OnBoardWindowMoved();
void OnBoardWindowResized();

// The tool box and the component box.
void OnBoardSelectToolClicked();
void OnBoardDeleteToolClicked();
void OnBoardWireToolClicked();
void OnBoardWireLabelPressed();
// A component button of row `row` (its tag) was clicked.
void OnBoardToolButtonClicked(int row);
// The scroll label turns the component box's pages.
void OnBoardScrollLabelPressed();
// The box shows its entries from `scroll` + 1 on, its scroll label pointing up on the last page.
void ShowBoardComponentBoxFrom(int scroll);
void LayOutBoardComponentBox();
void RefreshBoardComponentButtons();
