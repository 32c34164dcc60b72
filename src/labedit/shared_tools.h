#pragma once
// What the pen, arrow, annotation, colour and delete tools do to the items every editor shares
// (pen drawings, arrows, annotations), written against the editor's context so that each
// editor's table holds the same rows.
#include <cstdint>

#include "labedit/canvas_tools.h"

// 1-based index of the annotation whose box holds (x, y), the box shifted by `origin`; the
// list is searched from its last member, so the one drawn on top wins. Edges are outside.
// 0 when none.
int FindAnnotationAt(const List<Annotation>& annotations, int x, int y, Point origin = {});

// Appends the arrow from the press point (the gesture's arrowStart) to (x, y) with the current
// arrow settings and colour, forgets the arrow's ends and pushes an undo snapshot. Nothing is
// redrawn: the moves have drawn it.
void AppendArrow(EditorContext& editor, int x, int y);

// Removes stroke `stroke` of drawing `drawing` (1-based), and the drawing with its last stroke.
// The index of the drawing that the next stroke may join keeps pointing at the same drawing,
// or becomes 0 when that drawing went.
void RemovePenStroke(EditorContext& editor, int drawing, int stroke);

// Makes `colour` the current colour and shows it on the swatch and in the annotation box.
void TakeColour(EditorContext& editor, int32_t colour);

// The lab's details of the shared tools: its canvas, the drawing over its picture, its wires'
// colouring.
void SetLabToolDetails(EditorContext& editor);
