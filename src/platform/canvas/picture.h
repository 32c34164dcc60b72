#pragma once
// Pictures decoded from the bytes the program carries. A default-constructed (empty)
// picture draws nothing and answers 0 sizes.
#include <cstddef>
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
// program carries one. BakedPictureName names it ("baked/..."); BakePicture makes its bytes ("" when
// the picture cannot be rendered, or its bytes do not read back to the same pixels),
// BakeCarriedPicture writes them to a file (1 when written), DecodeBakedPicture reads them into a
// picture of its own.
// At pixel ratio 1 the bytes are the premultiplied pixels as drawn, after a small header that
// also holds the box of the pixels that are not fully transparent: the program draws them where
// they lie in its own data, with nothing decoded, copied or scanned. At ratio 2 (twice the size,
// for screens scaled by 2) they are a PNG, decoded when first drawn there; at other ratios other
// than 1 the SVG is rendered at that ratio on first use.
std::string BakedPictureName(const std::string& path, int w, int h, int ratio = 1);
std::string BakePicture(const std::string& path, int w, int h, int ratio = 1);
int BakeCarriedPicture(const std::string& path, int w, int h, const std::string& file, int ratio = 1);
Picture DecodeBakedPicture(const std::string& bytes);
// The baked pictures a program carries: their names and bytes, which stay in place for the whole
// run (the table the build makes registers them before main). A picture at ratio 1 whose bytes lie
// on a 4-byte boundary is drawn from them; elsewhere, and in a program without the table, the
// picture is made as DecodeBakedPicture makes it.
struct BakedBytes {
    const char* name;
    const char* bytes;
    size_t size;
};
bool CarryBakedPictures(const BakedBytes* table, size_t count);
// A baked picture drawn from `size` bytes at `bytes`, which outlive the picture; the empty
// picture when they are not a baked picture.
Picture BakedPictureInPlace(const char* bytes, size_t size);
// The raw bytes of a carried resource; "" when missing.
std::string CarriedBytes(const std::string& path);
bool CarriedExists(const std::string& path);

}  // namespace platform
