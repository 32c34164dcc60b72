#pragma once
// Moving what every editor shares: pen drawings, arrows and annotations. A press grabs one of
// them (or takes copies of all of them for a whole-scene drag), every move places it at its
// press-time position shifted by the mouse's offset from the press point (or, where the editor
// shows the drag as a picture, only the release does), and the release ends the drag with one
// undo snapshot when the item moved. Written against the editor's context, so the lab, the board
// and the household lab run the same code.
#include <functional>

#include "editing/canvas_tools.h"

// Grabs the pen drawing, else the arrow, else the annotation under (x, y): the first that lies
// there wins. `annotationAt` is the editor's annotation search (index, 0 for none); `origin` is
// added to every stored point before the strokes and arrows are tested. True when one was grabbed.
bool GrabDrawnItem(EditorContext& editor, int x, int y, const std::function<int(int x, int y)>& annotationAt,
                   Point origin = {});

// The move of a grabbed drawing, arrow or annotation to the mouse point; false when none is grabbed.
// The stored item itself moves: each move places it as PlaceDrawnItem does and redraws.
bool MoveDrawnItem(EditorContext& editor, int x, int y);

// Puts the grabbed drawing, arrow or annotation at its place at the press shifted by `d`: where
// a drag shown as a picture until the release stores it, and where every move puts it otherwise.
void PlaceDrawnItem(EditorContext& editor, Point d);

// Ends the drag of a drawing, arrow or annotation; false when none is grabbed. The moves drew the
// item over everything else: the redraw puts it among the others.
bool ReleaseDrawnItem(EditorContext& editor);

// A whole-scene drag of the shared items: copies of them at the press, every move places each
// at its copy shifted by (dx, dy), the release lets the copies go.
void KeepDrawnItemsBase(EditorContext& editor);
void ShiftDrawnItemsFromBase(EditorContext& editor, int dx, int dy);
void ForgetDrawnItemsBase(EditorContext& editor);

// Pushes one undo snapshot when the drag changed the scene, and clears the mark.
void PushSnapshotIfDragChanged(EditorContext& editor);
