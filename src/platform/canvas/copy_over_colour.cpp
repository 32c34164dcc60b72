// A canvas kept as its colour and the runs of its other pixels.
#include <QImage>

#include "platform/canvas/canvas.h"
#include "platform/canvas/parts.h"
#include "platform/qt_bridge.h"

namespace platform {

struct CopyOverColour::Data {
    int width = 0, height = 0;
    double ratio = 1;
    QRgb colour = 0;
    QRect box;  // the raster's device pixels
    PictureRuns runs;
    std::vector<QRgb> pixels;
};

CopyOverColour::CopyOverColour(const Canvas& canvas, int32_t colour) : d_(std::make_unique<Data>()) {
    // Pixels of the colour between others in a row go into their run when the gap is short: the
    // colour is put down first, so copying them changes nothing, and a dotted line is one run.
    constexpr int kGap = 16;
    Data& k = *d_;
    k.width = canvas.Width();
    k.height = canvas.Height();
    k.ratio = canvas.PixelRatio();
    k.colour = ToQRgb(colour) | 0xFF000000u;
    const QImage& raster = CanvasRaster(canvas);
    k.box = raster.rect();
    const int width = raster.width();
    k.runs.rowStart.assign(static_cast<size_t>(raster.height()) + 1, 0);
    for (int y = 0; y < raster.height(); ++y) {
        k.runs.rowStart[static_cast<size_t>(y)] = static_cast<uint32_t>(k.runs.runs.size());
        const QRgb* row = reinterpret_cast<const QRgb*>(raster.constScanLine(y));
        PictureRuns::Run* last = nullptr;
        for (int x = 0; x < width; ++x) {
            if ((row[x] | 0xFF000000u) == k.colour) continue;
            if (last && x - (last->start + last->length) <= kGap) {
                for (int g = last->start + last->length; g <= x; ++g)
                    k.pixels.push_back(row[g] | 0xFF000000u);
                last->length = x + 1 - last->start;
            } else {
                k.runs.runs.push_back({x, 1, true, static_cast<uint32_t>(k.pixels.size())});
                k.pixels.push_back(row[x] | 0xFF000000u);
                last = &k.runs.runs.back();
            }
        }
    }
    k.runs.rowStart.back() = static_cast<uint32_t>(k.runs.runs.size());
    k.runs.runs.shrink_to_fit();
    k.pixels.shrink_to_fit();
}

CopyOverColour::~CopyOverColour() = default;

bool CopyOverColour::Fits(const Canvas& canvas) const {
    return canvas.Width() == d_->width && canvas.Height() == d_->height && canvas.PixelRatio() == d_->ratio;
}

void CopyOverColour::PutOn(Canvas& canvas) const {
    canvas.Clear(FromQRgb(d_->colour));
    if (d_->runs.runs.empty()) return;
    CanvasData& d = *canvas.data();
    WritePackedRuns(d, d_->pixels.data(), d_->runs, d_->box, d_->box);
    d.Changed();
}

size_t CopyOverColour::Bytes() const {
    return d_->pixels.capacity() * sizeof(QRgb) + d_->runs.runs.capacity() * sizeof(PictureRuns::Run) +
           d_->runs.rowStart.capacity() * sizeof(uint32_t);
}

}  // namespace platform
