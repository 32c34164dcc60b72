/*
 * Answers every hit test here with 0, the index for no item, and zeroes both indexes
 * FindPenStrokeAt hands back.
 */
#include "labedit/lab_tools.h"

int IsPointNearSegment(Point, Point, Point, double) {
    return 0;
}

int FindPenStrokeAt(int, int, const List<PenDrawing>&, int& drawing, int& stroke, int, int) {
    drawing = stroke = 0;
    return 0;
}

int FindArrowAt(const List<Arrow>&, int, int, int, int) {
    return 0;
}

int FindLabAnnotationAt(int, int) {
    return 0;
}
