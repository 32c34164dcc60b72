#pragma once
// Saving a canvas as a picture file. Each answers 1 on success, 0 on failure (the path
// could not be written, or the canvas could not be encoded).
#include <cstdint>
#include <string>

#include "platform/canvas/canvas.h"

namespace platform {

enum class PictureFormat { Jpeg, Bmp, Gif };

// The longest side each format holds: a GIF's sides are 16-bit numbers, and the JPEG coder takes
// sides of at most 65,500 pixels. A BMP's sides are 31-bit numbers and its size in bytes a 32-bit
// one (kLargestBmpBytes, the header included).
inline constexpr int64_t kLargestGifSide = 65535;
inline constexpr int64_t kLargestJpegSide = 65500;
inline constexpr int64_t kLargestBmpBytes = 0xFFFFFFFF;
// Whether a file of the format holds a picture of width x height pixels. Each encoder below
// refuses, as a failed save, a picture its format does not hold, never writing one cut short.
bool PictureFormatHolds(PictureFormat format, int64_t width, int64_t height);

// JPEG with a quality from 0 to 100 (clamped).
int SaveCanvasAsJpeg(const Canvas& c, const std::string& path, int quality);
// PNG, lossless (the command-line renderer's output).
int SaveCanvasAsPng(const Canvas& c, const std::string& path);
// The canvas picture's own bytes: an uncompressed 24-bit BMP.
int SaveCanvasAsBmp(const Canvas& c, const std::string& path);
// GIF with a 256-colour palette quantised from the canvas.
int SaveCanvasAsGif(const Canvas& c, const std::string& path);
// The pixel size of a picture file (any format the platform decodes): 1 and w, h, or 0.
int ReadImageFileSize(const std::string& path, int& w, int& h);

}  // namespace platform
