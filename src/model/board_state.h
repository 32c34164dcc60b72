#pragma once
// The diagram board's gesture state and tool settings: what its canvas handlers leave for each
// other between the events of one gesture, and what its redraw reads of the items in progress.
// Data only, like the lab's (editor_state.h); the board holds one value of each, its editor
// (BoardEditor()) points to them, and resetting one is assigning a fresh value.
#include <cstdint>
#include <string>

#include "model/editor_state.h"
#include "model/records.h"

// The board's gestures. What every editor shares lives in GestureState under its shared name:
//   press point (start of a new arrow, reference of every drag and of the pan)  arrowStart
//   left button held since a press with the select, arrow or pen tool           leftButtonDown
//   arrow being drawn, its end                                                  arrowInProgress, arrowEnd
//   pen stroke being drawn, its press and release times, the drawing it joins  strokeInProgress,
//       strokeDraft, strokePressTime, strokeReleaseTime, lastDrawingIndex, newPenDrawing
//   grabbed pen drawing (index and its copy at the press), arrow, annotation   dragDrawingIndex,
//       dragDrawing, dragArrowIndex, dragAnnotationIndex
//   place of the grabbed item at the press                                     dragOrigin
//   the delete tool's last press removed something                            deleteHit
//   the annotation tool takes text, its box's size and caret inset            annotationEditing,
//       annotationBoxWidth, annotationBoxHeight, annotationOffset, annotationDraft
// Below are the board's own: the wire being drawn, the grabbed component, the "moved" flags of
// the grabs, and the pan of the whole drawing.
struct BoardGestureState : GestureState {
    int wiringInProgress = 0;  // 1 while a wire is being drawn into wireDraft
    Wire wireDraft;            // the wire being drawn: path in grid nodes, number and colour
    Point wireLastPoint;       // grid node of the wire tool's latest press, the rubber band's anchor

    int drawingMoved = 0;     // 1 once the grabbed pen drawing has been moved
    int arrowMoved = 0;       // 1 once the grabbed arrow has been dragged
    int annotationMoved = 0;  // 1 once the grabbed annotation has been dragged
    int dragComponent = 0;    // 1-based in the board's components, 0 none
    int componentMoved = 0;   // 1 once the grabbed component has been dragged
    int dragDetached = 0;     // 1 once the dragged component has left its junctions
    // Canvas pixel at which the dragged item is drawn: the top-left corner of a component's cell
    // block, an annotation's top-left, an arrow's start.
    Point dragPosition;

    int panning = 0;  // 1 while the select tool drags the whole drawing
    Point panOffset;  // pixels added to every stored item while the drawing is dragged
};

// The board's values. They live for the whole program; the board window sets them up when it
// opens. The drawing reads them; the board's handlers reach them through the board's editor.
// The current tool (the tool word, a kind to place, or "染色" set by the colour bars), the
// colour of new items, the pen's width and line mode, the arrow settings and the annotation
// font's measures are the shared ToolSettings.
inline BoardGestureState BoardGesture;
inline ToolSettings BoardToolSettings;

// The board editor at rest: no gesture, default settings.
inline void ResetBoardEditorState() {
    BoardGesture = BoardGestureState{};
    BoardToolSettings = ToolSettings{};
}
