#pragma once
// Saving what a canvas shows as a JPEG, BMP or GIF picture.
#include <cstdint>
#include <string>

#include "platform/canvas/picture_export.h"

// Mode 1 the lab canvas, 2 the board's, 3 the household's, 4 the circuit diagram's.
void SaveCanvasPicture(int mode);

// The message that refuses a picture of width x height pixels too large for the format (naming
// BMP where BMP holds it), empty when the format holds it.
std::string PictureTooLargeMessage(platform::PictureFormat format, int64_t width, int64_t height);
