#pragma once
// The diagram board's gesture state and tool settings: what its canvas handlers leave for each
// other between the events of one gesture, and what its redraw reads of the items in progress.
// Data only, like the lab's (editor_state.h); the board holds one value of each while its window
// is open, and resetting it is assigning fresh values.
#include <cstdint>
#include <string>

#include "model/editor_state.h"
#include "model/records.h"

// The board's own gestures besides the shared ones: the wire being drawn, the grabs of an arrow,
// an annotation or a component with their "moved" flags, and the pan of the whole drawing.
struct BoardGestureState : GestureState {
    int wiringInProgress = 0;
    Wire wireDraft;       // the wire being drawn: path in grid nodes, number and colour
    Point wireLastPoint;  // grid node of the wire tool's latest press, the rubber band's anchor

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

// The board's values. They live for the whole program; the board window resets them. The
// drawing reads them; the board's editor reaches them through its context.
inline BoardGestureState BoardGesture;
inline ToolSettings BoardToolSettings;

// The board editor at rest: no gesture, default settings.
inline void ResetBoardEditorState() {
    BoardGesture = BoardGestureState{};
    BoardToolSettings = ToolSettings{};
}
