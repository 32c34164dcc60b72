#include "platform/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/files.h"
#include "platform/qt_bridge.h"

namespace platform {

bool Picture::IsEmpty() const {
    return !data_ || data_->Image().isNull();
}

const QImage& PictureData::Image() const {
    if (pending) {
        const std::function<Picture()> decode = std::move(pending);
        pending = nullptr;
        const Picture made = decode();
        if (made.data_) image = made.data_->Image();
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

}  // namespace

std::string BakedPictureName(const std::string& path, int w, int h, int ratio) {
    std::string name = path;  // one folder holds them all
    for (char& c : name)
        if (c == '/') c = '+';
    const std::string scale = ratio == 1 ? "" : "@" + std::to_string(ratio) + "x";
    return "baked/" + name + "@" + std::to_string(w) + "x" + std::to_string(h) + scale + ".png";
}

// The premultiplied pixels go into the PNG's channels as they are (read as straight ARGB): the
// program takes them back without a conversion, and the round trip is exact by construction.
// The bake reads its file back and fails unless every pixel came back the same.
int BakeCarriedPicture(const std::string& path, int w, int h, const std::string& file, int ratio) {
    const Picture pic = DecodePicture(CarriedBytes(path), w * ratio, h * ratio);
    if (pic.IsEmpty()) return 0;
    const QImage& img = pic.data_->Image();
    const QImage straight(img.constBits(), img.width(), img.height(), img.bytesPerLine(),
                          QImage::Format_ARGB32);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    if (!straight.save(&buf, "PNG")) return 0;
    const std::string bytes(png.constData(), static_cast<size_t>(png.size()));
    const Picture back = DecodeBakedPicture(bytes);
    if (back.IsEmpty() || back.data_->Image() != img) return 0;
    return WriteWholeFile(file, bytes);
}

Picture DecodeBakedPicture(const std::string& bytes) {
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
        const std::string baked = CarriedBytes(BakedPictureName(path, w, h));
        if (!baked.empty()) return DecodeBakedPicture(baked);
        return DecodePicture(CarriedBytes(path), w, h);
    });
    // On a finer raster: the raster baked at twice the size, else the SVG rendered at the ratio.
    // A raster format has no more pixels to give; it is drawn scaled.
    pic.data_->render = [path, w, h, data = pic.data_.get()](double ratio) -> QImage {
        if (ratio == 2) {
            const std::string baked = CarriedBytes(BakedPictureName(path, w, h, 2));
            if (!baked.empty()) {
                const Picture sharp = DecodeBakedPicture(baked);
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
