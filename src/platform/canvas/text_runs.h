#pragma once
// Private to the canvas: a line of text laid out, as its glyphs are to be drawn. The line is cut into
// runs of one face, one writing system and one direction: each character in the first face of its
// font's fallback set that has it (a combining mark in its base's face where that face has it), a
// character no face has in the first face, whose missing glyph stands for it; the runs are put in
// the order the bidirectional algorithm shows them (ICU), and each is shaped by HarfBuzz at the
// font's pixel size, unhinted, so that the glyphs' places are the same at every pixel ratio.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/canvas/font_faces.h"

namespace platform {

// A glyph of a line: its face in the font's set, and where its origin lies from the start of the
// line's baseline, in 64ths of a pixel (y downward).
struct PlacedGlyph {
    uint32_t glyph = 0;
    int32_t x = 0, y = 0;
    uint16_t face = 0;
};

struct LaidOutLine {
    std::vector<PlacedGlyph> glyphs;  // from left to right as they show
    int64_t advance = 0;              // 64ths of a pixel
};

// Lays out `text` (one line, UTF-8) in the set at the pixel size.
void LayOutLine(const FaceSet& set, int pixelSize, std::string_view text, LaidOutLine& out);

// Lines laid out so far: the tests that bound what a redraw lays out read it before and after.
int64_t LinesLaidOut();

}  // namespace platform
