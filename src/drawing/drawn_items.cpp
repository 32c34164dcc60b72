#include "drawing/drawn_items.h"

#include "drawing/primitives.h"
#include "platform/text.h"

TextList AnnotationLines(const std::string& text) {
    TextList lines;
    if (text.empty()) return lines;
    lines = text::Split(text, "\r\n");
    if (!lines.IsEmpty() && lines.Last().empty()) lines.RemoveAt(lines.Count());
    return lines;
}

void WriteAnnotation(platform::Canvas& canvas, const Annotation& a, int64_t x, int64_t y) {
    canvas.SetFont(CanvasFontOf(a.font));
    canvas.SetTextColour(a.colour);
    const TextList lines = AnnotationLines(a.text);
    for (int i = 1; i <= lines.Count(); ++i)
        if (!lines[i].empty())
            canvas.Text(CanvasCoordinate(x), CanvasCoordinate(y + int64_t{a.lineHeight} * (i - 1)), lines[i]);
}
