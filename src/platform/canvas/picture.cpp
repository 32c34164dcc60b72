#include "platform/canvas/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/files.h"
#include "platform/qt_bridge.h"

namespace platform {

uint64_t NextPictureSerial() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

bool Picture::IsEmpty() const {
    return !data_ || data_->Image().isNull();
}

const QImage& PictureData::Image() const {
    if (pending) {
        const std::function<Picture()> decode = std::move(pending);
        pending = nullptr;
        const Picture made = decode();
        if (made.data_) {
            image = made.data_->Image();
            if (made.data_->visibleKnown) {
                visibleKnown = true;
                visible = made.data_->visible;
            }
        }
    }
    return image;
}

Picture LazyPicture(std::function<Picture()> decode) {
    Picture p;
    auto d = std::make_shared<PictureData>();
    d->pending = std::move(decode);
    p.data_ = d;
    return p;
}

int Picture::Width() const {
    return data_ ? data_->Image().width() : 0;
}
int Picture::Height() const {
    return data_ ? data_->Image().height() : 0;
}

int32_t Picture::PixelAt(int x, int y) const {
    if (!data_ || x < 0 || y < 0 || x >= Width() || y >= Height()) return -1;
    QRgb c = data_->Image().pixel(x, y);
    if (qAlpha(c) == 0) return -1;
    // Our pictures are premultiplied; pixel() hands the stored value back as it is.
    if (data_->Image().format() == QImage::Format_ARGB32_Premultiplied) c = qUnpremultiply(c);
    return FromQRgb(c);
}

int Picture::AlphaAt(int x, int y) const {
    if (!data_ || x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    return qAlpha(data_->Image().pixel(x, y));
}

namespace {

bool LooksLikeSvg(const QByteArray& bytes) {
    QByteArray head = bytes.left(512).trimmed();
    return head.startsWith("<?xml") || head.startsWith("<svg") || head.contains("<svg");
}

QImage RenderSvg(const QByteArray& bytes, int w, int h) {
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid()) return {};
    QSize size = renderer.defaultSize();
    if (w > 0 && h > 0) size = QSize(w, h);
    if (size.isEmpty()) return {};
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    renderer.render(&p, QRectF(0, 0, size.width(), size.height()));
    return img;
}

QImage DecodeRaster(const QByteArray& bytes, int w, int h) {
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf);
    reader.setAutoTransform(false);
    QImage img;
    if (!reader.read(&img)) return {};
    if (w > 0 && h > 0 && (img.width() != w || img.height() != h))
        img = img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return img;
}

using CacheKey = std::tuple<std::string, int, int>;
std::mutex g_cacheMutex;
std::map<CacheKey, Picture>& Cache() {
    static std::map<CacheKey, Picture> cache;
    return cache;
}

QString ResourcePath(const std::string& path) {
    std::string p = path;
    while (!p.empty() && p.front() == '/') p.erase(p.begin());
    if (p.rfind(":/", 0) == 0) return Q(p);
    return Q(":/" + p);
}

// A picture baked at ratio 1: this header, then its premultiplied pixels row by row without
// padding, in the byte order of the machine that built the program (the program it is built into).
struct PixelsHeader {
    char magic[4];
    int32_t width, height;
    int32_t visibleX, visibleY, visibleWidth, visibleHeight;  // the box Visible() finds
    int32_t spare;                                            // keeps the pixels on a 16-byte step
};
static_assert(sizeof(PixelsHeader) == 32);
constexpr char kPixelsMagic[4] = {'Q', 'V', 'P', 'X'};

bool StartsWithPixelsMagic(const char* bytes, size_t size) {
    return size >= sizeof kPixelsMagic && std::memcmp(bytes, kPixelsMagic, sizeof kPixelsMagic) == 0;
}

// The header when `bytes` are a whole, consistent picture baked at ratio 1.
bool ReadPixelsHeader(const char* bytes, size_t size, PixelsHeader& h) {
    if (size < sizeof h || !StartsWithPixelsMagic(bytes, size)) return false;
    std::memcpy(&h, bytes, sizeof h);
    constexpr int32_t kLargestSide = 32767;
    if (h.width <= 0 || h.height <= 0 || h.width > kLargestSide || h.height > kLargestSide) return false;
    if (size - sizeof h != static_cast<size_t>(h.width) * static_cast<size_t>(h.height) * 4) return false;
    const QRect visible(h.visibleX, h.visibleY, h.visibleWidth, h.visibleHeight);
    if (h.visibleWidth < 0 || h.visibleHeight < 0) return false;
    return visible.isEmpty() || QRect(0, 0, h.width, h.height).contains(visible);
}

std::unordered_map<std::string_view, std::string_view>& BakedTable() {
    static std::unordered_map<std::string_view, std::string_view> table;
    return table;
}

std::string_view BakedBytesOf(const std::string& name) {
    const auto& table = BakedTable();
    const auto it = table.find(name);
    return it == table.end() ? std::string_view() : it->second;
}

}  // namespace

bool CarryBakedPictures(const BakedBytes* table, size_t count) {
    for (size_t i = 0; i < count; ++i)
        BakedTable()[table[i].name] = std::string_view(table[i].bytes, table[i].size);
    return true;
}

std::string BakedPictureName(const std::string& path, int w, int h, int ratio) {
    std::string name = path;  // one folder holds them all
    for (char& c : name)
        if (c == '/') c = '+';
    const std::string size = "@" + std::to_string(w) + "x" + std::to_string(h);
    if (ratio == 1) return "baked/" + name + size + ".argb";
    return "baked/" + name + size + "@" + std::to_string(ratio) + "x.png";
}

Picture BakedPictureInPlace(const char* bytes, size_t size) {
    PixelsHeader h;
    if (!ReadPixelsHeader(bytes, size, h)) return {};
    const auto* pixels = reinterpret_cast<const uchar*>(bytes + sizeof h);
    // Qt reads the pixels as 32-bit words: off that boundary they are copied to where it can.
    QImage img(pixels, h.width, h.height, static_cast<qsizetype>(h.width) * 4,
               QImage::Format_ARGB32_Premultiplied);
    if (reinterpret_cast<uintptr_t>(pixels) % alignof(QRgb) != 0) img = img.copy();
    Picture p = PictureFromImage(img);
    p.data_->visibleKnown = true;
    p.data_->visible = QRect(h.visibleX, h.visibleY, h.visibleWidth, h.visibleHeight);
    return p;
}

// At ratio 2 the premultiplied pixels go into the PNG's channels as they are (read as straight
// ARGB): the program takes them back without a conversion, and the round trip is exact by
// construction. Either form is read back, and refused unless every pixel came back the same.
std::string BakePicture(const std::string& path, int w, int h, int ratio) {
    const Picture pic = DecodePicture(CarriedBytes(path), w * ratio, h * ratio);
    if (pic.IsEmpty()) return {};
    const QImage& img = pic.data_->Image();
    std::string bytes;
    if (ratio == 1) {
        const QRect& visible = pic.data_->Visible();
        const PixelsHeader header{{kPixelsMagic[0], kPixelsMagic[1], kPixelsMagic[2], kPixelsMagic[3]},
                                  img.width(),
                                  img.height(),
                                  visible.x(),
                                  visible.y(),
                                  visible.width(),
                                  visible.height(),
                                  0};
        const size_t row = static_cast<size_t>(img.width()) * 4;
        bytes.resize(sizeof header + row * static_cast<size_t>(img.height()));
        std::memcpy(bytes.data(), &header, sizeof header);
        for (int y = 0; y < img.height(); ++y)
            std::memcpy(bytes.data() + sizeof header + row * static_cast<size_t>(y), img.constScanLine(y),
                        row);
    } else {
        const QImage straight(img.constBits(), img.width(), img.height(), img.bytesPerLine(),
                              QImage::Format_ARGB32);
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        if (!straight.save(&buf, "PNG")) return {};
        bytes.assign(png.constData(), static_cast<size_t>(png.size()));
    }
    const Picture back = DecodeBakedPicture(bytes);
    if (back.IsEmpty() || back.data_->Image() != img) return {};
    return bytes;
}

int BakeCarriedPicture(const std::string& path, int w, int h, const std::string& file, int ratio) {
    const std::string bytes = BakePicture(path, w, h, ratio);
    return !bytes.empty() && WriteWholeFile(file, bytes);
}

Picture DecodeBakedPicture(const std::string& bytes) {
    if (StartsWithPixelsMagic(bytes.data(), bytes.size())) {
        // A picture of its own: the bytes may go once this returns.
        Picture p = BakedPictureInPlace(bytes.data(), bytes.size());
        if (!p.IsEmpty()) p.data_->image = p.data_->image.copy();
        return p;
    }
    QImage img;
    if (!img.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()),
                          "PNG"))
        return {};
    // A picture without a transparent pixel may come back without its alpha channel.
    if (img.format() != QImage::Format_ARGB32 && img.format() != QImage::Format_RGB32)
        img = img.convertToFormat(QImage::Format_ARGB32);
    img.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return PictureFromImage(img);
}

Picture DecodePicture(const std::string& bytes, int w, int h) {
    if (bytes.empty()) return {};
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QImage img = LooksLikeSvg(data) ? RenderSvg(data, w, h) : DecodeRaster(data, w, h);
    return PictureFromImage(img);
}

std::string CarriedBytes(const std::string& path) {
    QFile f(ResourcePath(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray all = f.readAll();
    return std::string(all.constData(), static_cast<size_t>(all.size()));
}

bool CarriedExists(const std::string& path) {
    return QFile::exists(ResourcePath(path));
}

Picture LoadCarriedPicture(const std::string& path, int w, int h) {
    CacheKey key{path, w, h};
    {
        std::lock_guard<std::mutex> lock(g_cacheMutex);
        auto it = Cache().find(key);
        if (it != Cache().end()) return it->second;
    }
    // A missing resource is not cached: nothing is gained and the empty entry would hide a
    // resource added later in a test.
    if (!CarriedExists(path)) return {};
    Picture pic = LazyPicture([path, w, h] {
        const std::string_view baked = BakedBytesOf(BakedPictureName(path, w, h));
        if (!baked.empty()) {
            Picture in = BakedPictureInPlace(baked.data(), baked.size());
            if (!in.IsEmpty()) return in;
        }
        return DecodePicture(CarriedBytes(path), w, h);
    });
    // On a finer raster: the raster baked at twice the size, else the SVG rendered at the ratio.
    // A raster format has no more pixels to give; it is drawn scaled.
    pic.data_->render = [path, w, h, data = pic.data_.get()](double ratio) -> QImage {
        if (ratio == 2) {
            const std::string_view baked = BakedBytesOf(BakedPictureName(path, w, h, 2));
            if (!baked.empty()) {
                const Picture sharp = DecodeBakedPicture(std::string(baked));
                if (!sharp.IsEmpty()) return sharp.data_->Image();
            }
        }
        const QByteArray bytes = QByteArray::fromStdString(CarriedBytes(path));
        if (!LooksLikeSvg(bytes)) return {};
        const QImage& plain = data->Image();
        const int rw = static_cast<int>(std::lround(plain.width() * ratio)),
                  rh = static_cast<int>(std::lround(plain.height() * ratio));
        return RenderSvg(bytes, rw, rh);
    };
    {
        std::lock_guard<std::mutex> lock(g_cacheMutex);
        Cache()[key] = pic;
    }
    return pic;
}

}  // namespace platform
