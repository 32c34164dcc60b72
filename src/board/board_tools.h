#pragma once
// The board window's handlers and the handlers of its tools, by the file that holds each. The
// board's tool table (board_editor.cpp) is built from these and from the shared tools of
// editing/; the window binds its controls to them.
#include <string>

#include "editing/canvas_tools.h"
#include "model/undo.h"

// --- Usage texts of the prompt box: choosing a tool writes them, and the canvas's mouse move
// puts back the wire and delete tools' texts that other hints overwrote. ---
extern const char kBoardSelectUsage[];
extern const char kBoardWireUsage[];
extern const char kBoardDeleteUsage[];
extern const char kBoardPlacingUsage[];

// --- The press on the canvas, and the select tool's press (board_press.cpp). ---
// Left press on 手绘前画板 (x, y in canvas pixels; the key state is not used).
void OnBoardCanvasLeftPressed(int x, int y, int keys);
void PressBoardSelectTool(EditorContext& editor, const CanvasEvent& event);

// --- Placing a component (board_placing.cpp). ---
void PressBoardPlaceTool(EditorContext& editor, const CanvasEvent& event);

// --- The wire tool's press (board_wire_tool.cpp). ---
void PressBoardWireTool(EditorContext& editor, const CanvasEvent& event);

// --- The delete and colour tools (board_delete_colour.cpp). ---
void PressBoardDeleteTool(EditorContext& editor, const CanvasEvent& event);
// Gives the current colour to the wire under (x, y); 1 when it coloured one.
int ColourBoardWireAt(EditorContext& editor, int x, int y);
// 1 when the board holds no component, wire, junction, annotation, arrow or pen drawing, else 0.
// A deletion that leaves the board empty starts the undo history afresh, so pen drawings count:
// otherwise the next undo would wipe drawings the user never deleted.
int IsBoardEmpty();

// --- The mouse move (board_move.cpp). ---
void OnBoardCanvasMouseMoved(int x, int y, int keys);
bool MoveBoardWireInProgress(EditorContext& editor, const CanvasEvent& event);
bool MoveBoardSelectGesture(EditorContext& editor, const CanvasEvent& event);
// Stores the arrow being drawn, from the press point to (x, y) in canvas pixels.
void AppendBoardArrow(int x, int y);

// --- The release (board_release.cpp). ---
void OnBoardCanvasLeftReleased(int x, int y, int keys);
bool ReleaseBoardSelectGesture(EditorContext& editor, const CanvasEvent& event);

// --- Double click, right button, loss of focus, the prompt box and the wire's end
// (board_buttons.cpp). ---
void OnBoardCanvasDoubleClicked(int x, int y, int keys);
void OnBoardCanvasRightPressed(int x, int y, int keys);
void OnBoardCanvasLostFocus();
void OnBoardPromptBoxPressed();
void OnBoardAnnotationBoxRightPressed();
bool DoubleClickBoardSelectTool(EditorContext& editor, const CanvasEvent& event);
bool DoubleClickBoardDeleteTool(EditorContext& editor, const CanvasEvent& event);
// Ends the wire being drawn where it stands.
void EndBoardWire();
// Which end post of rheostat `index` (1-based in the board's components) is free: 0 none, 1 or 2.
int BoardRheostatFreeEnd(int index);

// --- Flip and rotate (board_flip.cpp): the four labels of the component page and their tables
// (old glyph code to new; 0 for a code outside 1..48). ---
void OnBoardFlipLeftRightPressed();
void OnBoardFlipUpDownPressed();
void OnBoardRotateClockwisePressed();
void OnBoardRotateCounterClockwisePressed();
int FlipBoardGlyphLeftRight(int code);
int FlipBoardGlyphUpDown(int code);
int RotateBoardGlyphClockwise(int code);
int RotateBoardGlyphCounterClockwise(int code);

// --- Toolbar, menus, files and undo (board_toolbar.cpp). ---
void OnBoardToolbarButton(int index);
void OnBoardMenuToolbarButton(int index);
void OnBoardNewSelected();
void OnBoardOpenSelected();
void OnBoardSaveSelected();
void OnBoardShowNamesSelected();
void OnBoardShowMarksSelected();
void OnBoardHideMarksSelected();
void OnBoardHelpSelected();
// "隐藏元件名".
void OnHideBoardNamesSelected();
// Puts a snapshot's board back (the undo's last step).
void RestoreBoardSnapshot(EditorContext& editor, const UndoSnapshot& snapshot);

// --- Display options, grid box, annotation font, pen, colour bars, arrow spinners
// (board_options.cpp). ---
void SetBoardShowNames(int show);
void SetBoardShowMarks(int show);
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
// How the window shows a tool word: the annotation flag (-1 leaves it), the page of 手绘选择夹,
// the canvas's pointer, the colour bar whose pointer it sets ("元件", "注释", "箭头", "画笔")
// and that pointer, and the prompt box's usage text.
struct BoardToolLook {
    const char* word;
    int annotationEditing;
    int page;
    int canvasPointer;
    const char* colourBar;
    int colourBarPointer;
    const char* usage;
};
// The look of a tool word: the row of its word, or the component kinds' row for any other word.
const BoardToolLook& BoardToolLookOf(const std::string& word);
// Makes the window show `word` as the working tool, after committing a pending annotation; the
// current tool itself is not changed (its callers set it first).
void SelectBoardTool(const std::string& word);
// Makes `word` the current tool and shows it.
void ChooseBoardTool(const std::string& word);
// The select tool, with the radios and the component buttons to match. A wire in progress
// goes on.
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
