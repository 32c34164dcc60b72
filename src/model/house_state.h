#pragma once
// The household lab's gesture state and tool settings: what its canvas handlers leave for each
// other between the events of one gesture, and what its redraw reads of the items in progress.
// Data only, like the board's (board_state.h); the household holds one value of each while its
// window is open, and resetting it is assigning fresh values.
//
// The household's names for the shared fields of GestureState and ToolSettings:
//   HouseGestureActive      leftButtonDown       1 from a left press with select, arrow or pen
//   HousePressPoint         arrowStart           canvas pixels of the last left press
//   HouseArrowInProgress    arrowInProgress      a new arrow is being drawn
//   HouseArrowEnd           arrowEnd             its current end, canvas pixels
//   HouseStrokeInProgress   strokeInProgress     a pen stroke is being drawn
//   HouseStrokeDraft        strokeDraft          the stroke, points relative to the grid origin
//   HouseLastDrawingIndex   lastDrawingIndex     the pen drawing made last, 1-based, 0 none
//   HouseAnnotating         annotationEditing    1 while the annotation edit box is typed in
//   HouseAnnotationDraft    annotationDraft
//   HouseGrabbedDrawing     dragDrawingIndex     grabs of the select press, 1-based, 0 none
//   HouseGrabbedArrow       dragArrowIndex
//   HouseGrabbedAnnotation  dragAnnotationIndex
//   HouseDragOrigin         dragOrigin           canvas pixels of the grabbed thing at the press
//   HouseDragDrawing        dragDrawing          copy of the grabbed pen drawing
//   HouseDeleteDone         deleteHit            1 when the last delete press removed something
//   HouseTool               HouseToolSettings.tool / placeKind
//   HouseColour, HousePenWidth, HouseLineMode, HouseArrowKind, HouseArrowHeadLength,
//   HouseArrowShaftWidth, HouseAnnotationCharWidth, HouseAnnotationLineHeight
//                           the ToolSettings fields of the same meaning
#include "model/editor_state.h"
#include "model/records.h"

// The household's own gestures besides the shared ones: the wire being drawn, the grabs of the
// select tool with their "dragging" flags, and the drag of the whole scene.
struct HouseGestureState : GestureState {
    int wiring = 0;            // HouseWiring: 1 while a wire is being drawn
    Wire wireDraft;            // HouseWireDraft: path in grid nodes, number and colour
    Point wireStart;           // HouseWireStart: grid node of the draft's last fixed point
    int grabbedComponent = 0;  // HouseGrabbedComponent: 1-based in HouseComponents, 0 none

    int drawingDragging = 0;     // HouseDrawingDragging: the grabbed pen drawing has moved
    int arrowDragging = 0;       // HouseArrowDragging: the grabbed arrow has moved
    int annotationDragging = 0;  // HouseAnnotationDragging: the grabbed annotation has moved
    int componentDragging = 0;   // HouseComponentDragging: the grabbed item has moved
    int dragDetached = 0;        // HouseDragDetached: the dragged item has left its junctions
    // HouseDragPosition: canvas pixel at which the dragged thing is drawn: an item's top-left
    // grid node, an annotation's top-left corner, an arrow's start.
    Point dragPosition;

    int sceneDragging = 0;  // HouseSceneDragging: the select tool drags the whole scene
    int sceneOffsetX = 0;   // HouseSceneOffsetX: pixels added to every stored position
    int sceneOffsetY = 0;   // HouseSceneOffsetY
};

// The household's values. They live for the whole program; the household window resets them.
// The drawing and the meter timer read them; the household editor reaches them through its
// context.
inline HouseGestureState HouseGesture;
inline ToolSettings HouseToolSettings;

// The household editor at rest: no gesture, default settings.
inline void ResetHouseEditorState() {
    HouseGesture = HouseGestureState{};
    HouseToolSettings = ToolSettings{};
}
