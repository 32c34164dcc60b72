#pragma once
// The items every editor's scene carries besides its circuit, drawn alike by the lab, the board and
// the household: the teacher's annotations, arrows and pen drawings.
#include <cstdint>
#include <string>

#include "model/records.h"
#include "platform/canvas.h"
#include "platform/list.h"

// An annotation's text as written: one line per CR LF piece; no line for the empty text and none
// after a final break.
TextList AnnotationLines(const std::string& text);
// An annotation's lines in its own font and colour, the first line's cell at (x, y), each next one
// its line height lower; an empty line is counted but writes nothing. The font and colour are set
// even when nothing is written.
void WriteAnnotation(platform::Canvas& canvas, const Annotation& a, int64_t x, int64_t y);
