// The Canvas's operations and state. Each operation draws with the painter, or hands its work to one
// of the canvas's parts (parts.h): the raster (raster.cpp), shapes and their stroke
// writers (shapes.cpp, strokes.cpp), pictures (pictures.cpp), text and fonts
// (text.cpp, fonts.cpp, glyphs.cpp).
#include "platform/canvas/canvas.h"

#include <algorithm>

#include "platform/canvas/parts.h"

namespace platform {

namespace {
bool painterOnly = false;
}  // namespace

void SetPainterOnly(bool on) {
    painterOnly = on;
}

bool PainterOnly() {
    return painterOnly;
}

void ForgetEverythingKept() {
    ForgetKeptPictures();
    ForgetKeptShapes();
    ForgetKeptTexts();
}

std::string Join(std::initializer_list<long long> v) {
    std::string out;
    for (long long x : v) {
        if (!out.empty()) out += ",";
        out += std::to_string(x);
    }
    return out;
}

std::string PointsText(const std::vector<CanvasPoint>& points) {
    std::string out;
    for (const auto& p : points) {
        if (!out.empty()) out += ";";
        out += std::to_string(p.x) + " " + std::to_string(p.y);
    }
    return out;
}

QPainter::CompositionMode CompositionFor(int mode) {
    switch (mode) {
        case CopyAnd:
            return QPainter::RasterOp_SourceAndDestination;
        case CopyOr:
            return QPainter::RasterOp_SourceOrDestination;
        case CopyXor:
            return QPainter::RasterOp_SourceXorDestination;
        case CopyInvert:
            return QPainter::RasterOp_NotSource;
        default:
            return QPainter::CompositionMode_SourceOver;
    }
}

void Canvas::SetPen(int type, int width, int32_t colour) {
    if (d_->recorder) Record("SetPen(" + Join({type, width, colour}) + ")");
    d_->penType = type;
    d_->penWidth = width;
    d_->penColour = colour;
}
void Canvas::SetPenType(int type) {
    if (d_->recorder) Record("SetPenType(" + Join({type}) + ")");
    d_->penType = type;
}
void Canvas::SetPenWidth(int width) {
    if (d_->recorder) Record("SetPenWidth(" + Join({width}) + ")");
    d_->penWidth = width;
}
void Canvas::SetPenColour(int32_t colour) {
    if (d_->recorder) Record("SetPenColour(" + Join({colour}) + ")");
    d_->penColour = colour;
}
int Canvas::PenType() const {
    return d_->penType;
}
int Canvas::PenWidth() const {
    return d_->penWidth;
}
int32_t Canvas::PenColour() const {
    return d_->penColour;
}
void Canvas::SetBrush(int style, int32_t colour) {
    if (d_->recorder) Record("SetBrush(" + Join({style, colour}) + ")");
    d_->brushStyle = style;
    d_->brushColour = colour;
}
int Canvas::BrushStyle() const {
    return d_->brushStyle;
}
int32_t Canvas::BrushColour() const {
    return d_->brushColour;
}
void Canvas::SetTextColour(int32_t colour) {
    if (d_->recorder) Record("SetTextColour(" + Join({colour}) + ")");
    d_->textColour = colour;
}
int32_t Canvas::TextColour() const {
    return d_->textColour;
}
void Canvas::SetFont(const CanvasFont& font) {
    if (d_->recorder) Record("SetFont(" + font.face + "," + std::to_string(font.size) + ")");
    if (font == d_->font) return;
    d_->font = font;
    d_->textFont.reset();
}
const CanvasFont& Canvas::Font() const {
    return d_->font;
}

void Canvas::SetAntialias(bool on) {
    d_->antialias = on;
    if (d_->painter) {
        d_->painter->setRenderHint(QPainter::Antialiasing, on);
        d_->painter->setRenderHint(QPainter::SmoothPixmapTransform, on);
    }
}

void Canvas::SetClip(int x1, int y1, int x2, int y2) {
    if (d_->recorder) Record("SetClip(" + Join({x1, y1, x2, y2}) + ")");
    const QRect box(QPoint(std::min(x1, x2), std::min(y1, y2)),
                    QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    // The painter's clip goes from one box to another in place; a painter clipped to several
    // boxes is made anew instead (the painter mishandles a change from a clip of several boxes,
    // or to one after clipping was turned off).
    if (d_->clipRegion.rectCount() > 1) d_->EndPainter();
    d_->clipped = true;
    d_->clip = box;
    d_->clipRegion = QRegion(box);
    d_->MapClip();
    ++d_->clipSerial;
    if (d_->painter) d_->ClipPainter();
}

void Canvas::SetClipBoxes(const std::vector<CanvasBox>& boxes) {
    if (d_->recorder) {
        std::string text;
        for (const CanvasBox& b : boxes)
            text += (text.empty() ? "" : ";") + Join({b.left, b.top, b.right, b.bottom});
        Record("SetClipBoxes(" + text + ")");
    }
    QRegion region;
    for (const CanvasBox& b : boxes)
        if (b.right > b.left && b.bottom > b.top)
            region += QRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
    d_->EndPainter();  // the next operation's painter starts with the clip
    d_->clipped = true;
    d_->clipRegion = region;
    d_->clip = region.boundingRect();
    d_->MapClip();
    ++d_->clipSerial;
}

void Canvas::ClearClip() {
    if (d_->recorder) Record("ClearClip");
    if (d_->clipRegion.rectCount() > 1) d_->EndPainter();
    d_->clipped = false;
    d_->clipRegion = QRegion();
    d_->deviceClip = QRegion();
    ++d_->clipSerial;
    if (d_->painter) d_->painter->setClipping(false);
}

void Canvas::Clear(int32_t colour) {
    if (d_->recorder) Record("Clear(" + Join({colour}) + ")");
    if (d_->clipped) {  // a part of a redraw
        std::vector<QRect> parts;
        DrawableParts(*d_, d_->Raster().rect(), parts);
        FillParts(Rows(*d_), parts, d_->Raster().rect(), ToQRgb(colour));
        d_->Changed();
        return;
    }
    if (d_->mirror) d_->StopMirroring(false);
    if (d_->image.isNull()) {
        // White over a canvas without a raster of its own leaves it blank: a raster is made when
        // something is drawn. Fresh memory is the costly part of a raster (every page of it is
        // faulted in), and an empty lab, board or household draws nothing on its white.
        if (ToQRgb(colour) == qRgb(255, 255, 255) && !d_->BeforeFits()) {
            d_->before = QImage();
            d_->Changed();
            return;
        }
        d_->MakeRaster(false);  // filled once, below
    }
    d_->image.fill(ToQColor(colour));
    d_->SetUnwritten(QRegion());
    d_->Changed();
}

void Canvas::SetPixel(int x, int y, int32_t colour) {
    if (d_->recorder) Record("SetPixel(" + Join({x, y, colour}) + ")");
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    if (d_->ratio != 1) {
        // The painter's clip decides: a canvas pixel beside the clip may share a device pixel with it.
        QPainter& p = d_->Painter();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRect(x, y, 1, 1), ToQColor(colour));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        if (d_->clipped && !d_->clipRegion.contains(QPoint(x, y))) return;
        reinterpret_cast<QRgb*>(d_->Raster().scanLine(y))[x] = ToQRgb(colour);
    }
    d_->Changed();
}

int32_t Canvas::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return -1;
    // At another ratio: the device pixel at the canvas pixel's centre.
    const double r = d_->mirror ? d_->mirror->ratio : d_->ratio;
    if (r != 1) {
        const QSize device = d_->DeviceSize(d_->Size());
        x = std::min(static_cast<int>((x + 0.5) * r), device.width() - 1);
        y = std::min(static_cast<int>((y + 0.5) * r), device.height() - 1);
    }
    const QImage& shown = d_->ShownWithin(QRect(x, y, 1, 1));
    return FromQRgb(reinterpret_cast<const QRgb*>(shown.constScanLine(y))[x]);
}

void Canvas::SetRecorder(std::vector<std::string>* log) {
    d_->recorder = log;
}

void Canvas::Record(const std::string& op) const {
    if (d_->recorder) d_->recorder->push_back(op);
}

}  // namespace platform
