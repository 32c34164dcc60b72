#pragma once
// Saving a canvas as a picture file. Each answers 1 on success, 0 on failure (the path
// could not be written, or the canvas could not be encoded).
#include <string>

#include "platform/canvas.h"

namespace platform {

// JPEG with a quality from 0 to 100 (clamped).
int SaveCanvasAsJpeg(const Canvas& c, const std::string& path, int quality);
// The canvas picture's own bytes: an uncompressed 24-bit BMP.
// PNG, lossless (the command-line renderer's output).
int SaveCanvasAsPng(const Canvas& c, const std::string& path);
int SaveCanvasAsBmp(const Canvas& c, const std::string& path);
// GIF with a 256-colour palette quantised from the canvas.
int SaveCanvasAsGif(const Canvas& c, const std::string& path);
// The pixel size of a picture file (any format the platform decodes): 1 and w, h, or 0.
int ReadImageFileSize(const std::string& path, int& w, int& h);

}  // namespace platform
