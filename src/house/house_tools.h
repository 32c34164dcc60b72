#pragma once
// The household's own canvas tools and the window handlers that drive them: the press of each
// tool, the gestures that outlive a press (a wire, a drag, the test pen), and the mouse events of
// 家电前画板. The editor's tool table (house_editor.cpp) registers the tools; the window binds the
// canvas events and the side panel's controls.
#include "editing/canvas_tools.h"
#include "junctions/glyph_table.h"
#include "platform/window.h"

// --- Canvas events of 家电前画板 (x, y in canvas pixels). ---
void OnHouseCanvasLeftPressed(int x, int y, int keys);
void OnHouseCanvasLeftReleased(int x, int y, int keys);
void OnHouseCanvasMouseMoved(int x, int y, int keys);
void OnHouseCanvasDoubleClicked(int x, int y, int keys);
void OnHouseCanvasRightPressed(int x, int y, int keys);
void OnHouseCanvasLostFocus();

// --- The household's own tools besides those of every grid editor (junctions/grid_editor.h),
// as its tool rows hold them. ---
void PressHouseTestPen(EditorContext& editor, const CanvasEvent& event);
bool MoveHouseTestPen(EditorContext& editor, const CanvasEvent& event);
void PlaceHouseItem(EditorContext& editor, const CanvasEvent& event);

// --- The side panel's own controls (flip and rotate, test pen and grid, annotation font, line,
// arrow and colour settings): binds their handlers on the household window. ---
void BindHousePanelHandlers(platform::Window& window);
// The four flip and rotate labels of the item page.
void BindHouseFlipLabels(platform::Window& window);
// Their presses: the select tool, then the selected item mirrored or turned, joined again where
// its terminals now lie, analysed and kept as one undo step.
void OnHouseFlipLeftRightPressed();
void OnHouseFlipUpDownPressed();
void OnHouseRotateClockwisePressed();
void OnHouseRotateCounterclockwisePressed();
// The glyph code after a flip or quarter turn; 0 for a code outside 1..37, which has no picture
// to turn.
int HouseGlyphAfterMove(int code, GlyphMove move);
// The italic switch of the annotation page: flips it and measures the box again.
void ToggleHouseAnnotationItalic();

// --- The test pen (house_test_pen.cpp). Its grip is held only in the pointer of 家电前画板:
// held rightly with the lamp dark or lit, or held wrongly. ---
enum HouseTestPenPointer {
    TestPenOffCursor = 111,
    TestPenLitCursor = 112,
    TestPenWrongGripCursor = 113,
};
// 1 when the pen's tip at (x, y) touches a wire or a terminal stub of the live net: a wire
// within 4 pixels, a stub within 4 pixels. With no live net nothing is live.
int IsHousePointLive(int x, int y);
// Shows the pen held that way: the canvas pointer and the large picture 大电笔图片框.
void ShowHouseTestPen(int pointer);
// Unchecks the tool radios and every item button: a tool chosen from the side panel.
void ReleaseHouseToolButtons();
void OnHouseCorrectGripPressed();
void OnHouseWrongGripPressed();

// --- The colour bars and the annotation font (house_panels.cpp). ---
// The hint over a colour bar: what a press on it does with the current tool.
void ShowHouseColourBarHint();
// The colour of the palette at (x, y) of a bar becomes the current colour; a tool other than
// the wire, annotation, arrow and pen becomes the colour brush.
void PickHouseColour(int x, int y);
void ToggleHouseAnnotationBold();
void ToggleHouseAnnotationUnderline();
void OnHouseGridIconDoubleClicked();

// --- The arrow page's spinners (house_arrow_panel.cpp), each stepping by +1 or -1 and storing
// its preference at once. ---
void OnHouseArrowKindSpinnerPressed(int step);
void OnHouseArrowHeadSpinnerPressed(int step);
void OnHouseArrowShaftSpinnerPressed(int step);
