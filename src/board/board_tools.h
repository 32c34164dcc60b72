#pragma once
// The board window's handlers and the handlers of its tools, by the file that holds each. The
// board's tool table (board_editor.cpp) is built from these and from the shared tools of
// editing/; the window binds its controls to them.
#include <string>

#include "editing/canvas_tools.h"
#include "model/display_switches.h"
#include "model/undo.h"
#include "platform/window.h"

// --- Usage texts of the prompt box: choosing a tool writes them; a hint may write over the wire
// or delete tool's text, which a mouse move over the canvas then writes again. ---
extern const char kBoardSelectUsage[];
extern const char kBoardWireUsage[];
extern const char kBoardDeleteUsage[];
extern const char kBoardPlacingUsage[];

// --- The canvas's mouse events (board_canvas.cpp), x and y in canvas pixels. ---
void OnBoardCanvasLeftPressed(int x, int y, int keys);
void OnBoardCanvasMouseMoved(int x, int y, int keys);
void OnBoardCanvasLeftReleased(int x, int y, int keys);
void OnBoardCanvasDoubleClicked(int x, int y, int keys);
void OnBoardCanvasRightPressed(int x, int y, int keys);
void OnBoardCanvasLostFocus();
void OnBoardPromptBoxPressed();
void OnBoardAnnotationBoxRightPressed();
// Which end post of rheostat `index` (1-based in the board's components) is free: 0 none, 1 or 2.
int BoardRheostatFreeEnd(int index);

// --- Placing a component (board_placing.cpp). ---
void PressBoardPlaceTool(EditorContext& editor, const CanvasEvent& event);

// --- Flip and rotate (board_flip.cpp): the four labels of the component page. ---
void OnBoardFlipLeftRightPressed();
void OnBoardFlipUpDownPressed();
void OnBoardRotateClockwisePressed();
void OnBoardRotateCounterClockwisePressed();

// --- Toolbar, menus, files and undo (board_toolbar.cpp). ---
void OnBoardToolbarButton(int index);
void OnBoardMenuToolbarButton(int index);
void OnBoardNewSelected();
void OnBoardOpenSelected();
void OnBoardSaveSelected();
void OnBoardHelpSelected();
// Puts a snapshot's board back (the undo's last step).
void RestoreBoardSnapshot(EditorContext& editor, const UndoSnapshot& snapshot);
// A step the board's history refused taken back to its present (EditorContext::takeBackStep):
// the board is not emptied, so its panels, boxes and prompt stay as they are.
void TakeBackBoardStep(EditorContext& editor, const UndoSnapshot& present);

// --- Display options, grid box, annotation font, pen, colour bars, arrow spinners
// (board_options.cpp). ---
// A display switch of the board set as its menu item sets it: held in SwitchValues, shown by the
// checks, stored at once and drawn.
void SetBoardSwitch(DisplaySwitch which, int value);
void OnBoardNameBoxPressed();
// The grid box's double click.
void OnBoardGridIconDoubleClicked();
void OnBoardGridBoxMouseMoved();
void OnBoardAnnotationTextChanged();
void OnBoardFontNameLabelPressed();
void OnBoardFontNameListLostFocus();
void OnBoardFontSizeLabelPressed();
void OnBoardFontSizeListLostFocus();
void ApplyBoardAnnotationFontName();
void ApplyBoardAnnotationFontSize();
void ToggleBoardAnnotationBold();
void ToggleBoardAnnotationItalic();
void ToggleBoardAnnotationUnderline();
void OnBoardPenWidthLabelPressed();
void OnBoardPenWidthDropLabelPressed();
void OnBoardPenWidthSelected();
void OnBoardPenWidthListLostFocus();
void OnBoardLineModeLabelPressed();
void OnBoardLineModeDropLabelPressed();
void OnBoardLineModeSelected();
void OnBoardLineModeListLostFocus();
// A press at (x, y) on one of the four colour bars, and the mouse moving over one.
void OnBoardColourBarPressed(int x, int y, int keys);
void OnBoardColourBarMouseMoved();
void PickBoardColour(int x, int y);
void ShowBoardColourBarHint();
void OnBoardArrowKindSpin(int direction);
void OnBoardHeadLengthSpin(int direction);
void OnBoardShaftWidthSpin(int direction);
// The panels' drop-down choosers by their control names: the list opened under its value label
// (or closed when open), and the list hidden.
void ToggleBoardDropDown(const char* list, const char* label);
void HideBoardList(const char* list);

// --- Choosing a tool and committing an annotation (board_tool_choice.cpp). ---
// Makes `id` the tool (with `kind` the kind to place) and shows it, as every tool choice of the
// grid editors does (ChooseGridTool).
void ChooseBoardTool(ToolId id, const std::string& kind = "");
// The select tool, with the radios and the component buttons to match.
void ResetBoardTool();
// Turns the text typed in 手绘注释编辑框 into an annotation (nothing while the box is hidden; a
// text of nothing but ASCII and full-width spaces is dropped), then empties the box.
void CommitBoardAnnotation();

// --- Reset and undo snapshot (board_reset.cpp). ---
// Empties the board: scene lists, serials, the wire being drawn and the flags of a gesture, the
// component panel's boxes and the annotation box; page 0; redraws the empty grid. The undo
// history and the tool stay.
void ClearBoard();
// The board's present state: its scene text and its selected component.
UndoSnapshot TakeBoardUndoSnapshot();
void PushBoardUndoSnapshot();
