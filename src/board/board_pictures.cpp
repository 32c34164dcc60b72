/*
 * Turns each glyph table row's picture name into a carried SVG picture.
 */
#include "board/board_pictures.h"

#include <string>

#include "junctions/glyph_table.h"

// Without the first clear, a repeated load would append duplicates.
void LoadBoardPictures() {
    BoardPictures.Clear();
    for (const GlyphRow& row : BoardGlyphTable())
        BoardPictures.Append(platform::LoadCarriedPicture(std::string("board/") + row.picture + ".svg"));
}

void ReleaseBoardPictures() {
    BoardPictures.Clear();
}
