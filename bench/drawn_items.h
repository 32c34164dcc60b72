#pragma once
// The annotations, arrows and pen drawings a crowded scene of the board or the household carries
// besides its parts: six of each, in rows that start at the given heights.
#include "model/records.h"
#include "platform/list.h"

inline void AddDrawnItems(List<Annotation>& annotations, List<Arrow>& arrows, List<PenDrawing>& drawings,
                          int annotationTop, int annotationStep, int arrowY, int strokeY) {
    for (int i = 0; i < 6; ++i) {
        Annotation a;
        a.left = 20 + 80 * i;
        a.top = annotationTop + annotationStep * i;
        a.lineHeight = 14;
        a.text = "注释第一行\r\n\r\nsecond line";
        annotations.Append(a);
        Arrow arrow;
        arrow.kind = i % 2;
        arrow.colour = 0x0000FF;
        arrow.headLength = 15;
        arrow.shaftWidth = 3;
        arrow.startX = 40 + 70 * i;
        arrow.startY = arrowY;
        arrow.dx = 50;
        arrow.dy = -40;
        arrows.Append(arrow);
        PenDrawing d;
        PenStroke s;
        s.width = 3;
        for (int k = 0; k < 40; ++k) s.points.Append({30 + 80 * i + k * 2, strokeY + (k % 7) * 3});
        d.strokes.Append(s);
        drawings.Append(d);
    }
}
