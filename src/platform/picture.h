#pragma once
// Pictures decoded from the bytes the program carries. A default-constructed (empty)
// picture draws nothing and answers 0 sizes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct PictureData;  // the decoded image, owned by the platform

class Picture {
  public:
    Picture() = default;
    bool IsEmpty() const;
    int Width() const;
    int Height() const;
    // Colour 0x00BBGGRR at (x, y); -1 outside the picture or where it is fully transparent.
    int32_t PixelAt(int x, int y) const;
    // Alpha 0..255 at (x, y); 0 outside.
    int AlphaAt(int x, int y) const;

    std::shared_ptr<const PictureData> data_;
};

// A carried resource by its path below resources/ (e.g. "lab/c03-switch-open.svg").
// Raster formats (BMP, ICO, GIF, JPEG, PNG) decode at their own size, or scaled when
// w and h are given; SVG renders antialiased at w x h (its viewBox size when 0).
// A missing or undecodable resource gives the empty picture. The decoding waits for the
// picture's first use (drawn, measured or asked whether it is empty), so that a program starts
// without rendering pictures it may never show.
Picture LoadCarriedPicture(const std::string& path, int w = 0, int h = 0);
// A picture that `decode` makes on the picture's first use.
Picture LazyPicture(std::function<Picture()> decode);
// The same from bytes in memory.
Picture DecodePicture(const std::string& bytes, int w = 0, int h = 0);
// A carried picture can be rasterised when the program is built, so that it is not rendered (nor
// its fonts opened) when the program runs: LoadCarriedPicture takes the baked raster when the
// program carries one. BakedPictureName is its carried path ("baked/..."); BakeCarriedPicture writes
// it to a file (1 when written and read back to the same pixels), DecodeBakedPicture reads it.
// A picture drawn on a canvas of pixel ratio 2 takes the raster baked at that ratio (twice the
// size: `ratio` 2), at other ratios other than 1 it renders its SVG at that ratio on first use.
std::string BakedPictureName(const std::string& path, int w, int h, int ratio = 1);
int BakeCarriedPicture(const std::string& path, int w, int h, const std::string& file, int ratio = 1);
Picture DecodeBakedPicture(const std::string& bytes);
// The raw bytes of a carried resource; "" when missing.
std::string CarriedBytes(const std::string& path);
bool CarriedExists(const std::string& path);

}  // namespace platform
