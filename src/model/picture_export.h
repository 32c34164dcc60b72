#pragma once
// Saving what a canvas shows as a JPEG, BMP or GIF picture.

// Mode 1 the lab canvas, 2 the board's, 3 the household's, 4 the circuit diagram's.
void SaveCanvasPicture(int mode);
