#pragma once
// The board's 48 symbol pictures, member i the picture of glyph code i, held while the board
// window is open.
#include "platform/list.h"
#include "platform/canvas/picture.h"

inline List<platform::Picture> BoardPictures;

// Fills BoardPictures in glyph order (emptying it first). The pictures decode when first drawn.
void LoadBoardPictures();
void ReleaseBoardPictures();
