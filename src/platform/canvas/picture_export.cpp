/*
 * Encodes a canvas's pixels as JPEG, PNG, BMP or GIF in memory, then hands the finished bytes to
 * the file writer. JPEG and PNG go through Qt's writers, BMP is laid out by hand, and GIF goes
 * through giflib after the colours are reduced to a palette. A step that fails ends in empty bytes
 * or an early return, so the save answers 0 and no write is started. The reverse direction is
 * limited to measuring an image file's width and height.
 */
#include "platform/canvas/picture_export.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/files.h"
#include "platform/qt_bridge.h"

namespace platform {
namespace {

// Every file is written whole through the platform's one file writer, so a failed save (a
// full disk included) never leaves a truncated picture under the user's name.
int WriteBytes(const std::string& path, const QByteArray& bytes) {
    // Empty bytes are how GifBytes reports failure, so they become a 0 here instead of an empty
    // file.
    if (bytes.isEmpty() || path.empty()) return 0;
    return WriteWholeFile(path, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// Low byte first whatever the machine's own order: 0x1234 is appended as 34 12.
void PutLe16(QByteArray& b, int v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}
void PutLe32(QByteArray& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The size fields are 32 bits wide, so SaveCanvasAsBmp asks PictureFormatHolds before calling
// this.
QByteArray Bmp24(const QImage& img) {
    const int w = img.width(), h = img.height();
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3 gives
    // 16; 4 pixels take 12 and stay 12.
    const int stride = (w * 3 + 3) & ~3;
    const uint32_t pixelBytes = static_cast<uint32_t>(stride) * static_cast<uint32_t>(h);
    QByteArray b;
    b.reserve(static_cast<qsizetype>(54 + pixelBytes));
    b.append("BM");
    PutLe32(b, 54 + pixelBytes);
    PutLe32(b, 0);
    // The pixels start after the 14-byte file header and the 40-byte info header.
    PutLe32(b, 54);
    PutLe32(b, 40);  // BITMAPINFOHEADER
    PutLe32(b, static_cast<uint32_t>(w));
    PutLe32(b, static_cast<uint32_t>(h));  // positive: rows bottom-up
    PutLe16(b, 1);
    PutLe16(b, 24);
    PutLe32(b, 0);  // no compression
    PutLe32(b, pixelBytes);
    PutLe32(b, 3780);  // 96 dpi
    PutLe32(b, 3780);
    PutLe32(b, 0);
    PutLe32(b, 0);
    // One buffer serves for the whole picture: the loop overwrites only the first 3 * w bytes, so
    // the padding stays zero.
    QByteArray row(stride, '\0');
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        char* o = row.data();
        for (int x = 0; x < w; ++x) {
            o[3 * x] = static_cast<char>(qBlue(s[x]));
            o[3 * x + 1] = static_cast<char>(qGreen(s[x]));
            o[3 * x + 2] = static_cast<char>(qRed(s[x]));
        }
        b.append(row);
    }
    return b;
}

// giflib's output callback. UserData is the QByteArray given to EGifOpen, and returning fewer than
// len bytes would count as a failed write.
int GifWrite(GifFileType* gif, const GifByteType* data, int len) {
    auto* out = static_cast<QByteArray*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(data), len);
    return len;
}

// Palette and indices: exact when the picture has at most 256 colours (most drawings),
// otherwise median-cut quantised.
bool Quantise(const QImage& img, std::vector<GifColorType>& palette, std::vector<GifByteType>& indices) {
    const int w = img.width(), h = img.height();
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    indices.resize(n);
    std::unordered_map<QRgb, int> seen;
    bool exact = true;
    for (int y = 0; y < h && exact; ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Alpha is dropped, so pixels that differ only in alpha share one palette entry.
            QRgb c = s[x] & 0x00FFFFFF;
            auto it = seen.find(c);
            if (it == seen.end()) {
                // A 257th colour ends the exact attempt. The indices filled so far don't matter,
                // as the quantiser overwrites them.
                if (seen.size() == 256) {
                    exact = false;
                    break;
                }
                // The size is taken before the insertion, so colours are numbered from 0 in order
                // of appearance and the last possible index, 255, still fits a byte.
                it = seen.emplace(c, static_cast<int>(seen.size())).first;
            }
            indices[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                static_cast<GifByteType>(it->second);
        }
    }
    if (exact) {
        // Filled out to 256 entries even for a few colours, because GifBytes builds its colour map
        // from 256.
        palette.assign(256, GifColorType{0, 0, 0});
        for (const auto& [c, i] : seen)
            palette[static_cast<size_t>(i)] =
                GifColorType{static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                             static_cast<GifByteType>(qBlue(c))};
        return true;
    }
    // GifQuantizeBuffer takes the channels as three separate planes.
    std::vector<GifByteType> r(n), g(n), b(n);
    for (int y = 0; y < h; ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            size_t k = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            r[k] = static_cast<GifByteType>(qRed(s[x]));
            g[k] = static_cast<GifByteType>(qGreen(s[x]));
            b[k] = static_cast<GifByteType>(qBlue(s[x]));
        }
    }
    palette.assign(256, GifColorType{0, 0, 0});
    int size = 256;
    return GifQuantizeBuffer(static_cast<unsigned>(w), static_cast<unsigned>(h), &size, r.data(), g.data(),
                             b.data(), indices.data(), palette.data()) == GIF_OK;
}

QByteArray GifBytes(const QImage& img) {
    // A wider picture (a long diagram) would be written with its sides cut short, a picture no
    // viewer reads back.
    if (!PictureFormatHolds(PictureFormat::Gif, img.width(), img.height())) return {};
    std::vector<GifColorType> palette;
    std::vector<GifByteType> indices;
    if (!Quantise(img, palette, indices)) return {};
    QByteArray out;
    int err = 0;
    GifFileType* gif = EGifOpen(&out, GifWrite, &err);
    if (!gif) return {};
    ColorMapObject* map = GifMakeMapObject(256, palette.data());
    // The null local map makes the image use the screen's global one.
    bool ok = map && EGifPutScreenDesc(gif, img.width(), img.height(), 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, img.width(), img.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < img.height(); ++y)
        ok = EGifPutLine(gif, indices.data() + static_cast<size_t>(y) * static_cast<size_t>(img.width()),
                         img.width()) == GIF_OK;
    // The screen descriptor holds its own copy of the map, so this one is freed whether or not the
    // writing worked.
    if (map) GifFreeMapObject(map);
    // Closing also writes the GIF's trailer and releases the handle, so it runs after a failure
    // too, and its own failure discards the bytes.
    if (EGifCloseFile(gif, &err) != GIF_OK) ok = false;
    return ok ? out : QByteArray();
}

// The bytes a 24-bit BMP of width x height takes: its rows padded to four bytes, and the header.
int64_t BmpBytes(int64_t width, int64_t height) {
    // For 5 x 2 pixels: 54 + 16 * 2 = 86.
    return 54 + ((width * 3 + 3) & ~int64_t{3}) * height;
}

}  // namespace

bool PictureFormatHolds(PictureFormat format, int64_t width, int64_t height) {
    switch (format) {
        case PictureFormat::Jpeg:
            return width <= kLargestJpegSide && height <= kLargestJpegSide;
        case PictureFormat::Gif:
            return width <= kLargestGifSide && height <= kLargestGifSide;
        case PictureFormat::Bmp:
            return width <= INT32_MAX && height <= INT32_MAX && BmpBytes(width, height) <= kLargestBmpBytes;
    }
    return false;
}

int SaveCanvasAsJpeg(const Canvas& c, const std::string& path, int quality) {
    if (!PictureFormatHolds(PictureFormat::Jpeg, c.Width(), c.Height())) return 0;
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter writer(&buf, "jpeg");
    // Out-of-range values are pulled to the nearest end: 150 becomes 100, and -1, which Qt would
    // take as its default quality, becomes 0.
    writer.setQuality(std::clamp(quality, 0, 100));
    if (!writer.write(CanvasImage(c))) return 0;
    buf.close();
    return WriteBytes(path, bytes);
}

int SaveCanvasAsPng(const Canvas& c, const std::string& path) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    if (!CanvasImage(c).save(&buf, "png")) return 0;
    buf.close();
    return WriteBytes(path, bytes);
}

int SaveCanvasAsBmp(const Canvas& c, const std::string& path) {
    if (!PictureFormatHolds(PictureFormat::Bmp, c.Width(), c.Height())) return 0;
    return WriteBytes(path, Bmp24(CanvasImage(c)));
}

// The size check sits in GifBytes, whose empty result WriteBytes turns into 0.
int SaveCanvasAsGif(const Canvas& c, const std::string& path) {
    return WriteBytes(path, GifBytes(CanvasImage(c)));
}

// On failure w and h keep the caller's values.
int ReadImageFileSize(const std::string& path, int& w, int& h) {
    QImageReader reader(Q(path));
    QSize size = reader.size();
    // Some formats can't tell their size without decoding, so the picture is then read in full.
    if (!size.isValid()) {
        QImage img = reader.read();
        if (img.isNull()) return 0;
        size = img.size();
    }
    w = size.width();
    h = size.height();
    return 1;
}

}  // namespace platform
