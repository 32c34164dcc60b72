#pragma once
// Private to the platform layer: the Qt forms of canvases and pictures, and the colour and
// font conversions at the boundary. Nothing outside src/platform includes this file.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/picture.h"

namespace platform {

// A picture's pixels row by row in runs: of opaque pixels, copied whole, and of partly transparent
// ones, blended; fully transparent pixels are in none. A row's runs are runs[rowStart[y]] up to
// runs[rowStart[y + 1]].
struct PictureRuns {
    struct Run {
        int start = 0, length = 0;
        bool opaque = true;
        uint32_t pixel = 0;  // where its pixels start in its row, or in a packed copy
    };
    std::vector<Run> runs;
    std::vector<uint32_t> rowStart;
    // The pieces of each row that are opaque throughout (a few pixels long at least), blended
    // runs' among them: what a drawing of the runs covers whatever lies under it.
    std::vector<std::pair<int, int>> solid;  // first and last pixel
    std::vector<uint32_t> solidRowStart;
};

// A number no other picture has had: what the canvas keeps made from a picture is kept under it, so
// that a picture made where one that went lay finds nothing of that one's.
uint64_t NextPictureSerial();

struct PictureData {
    PictureData() = default;
    PictureData(const PictureData&) = delete;
    PictureData& operator=(const PictureData&) = delete;
    // Takes what the canvas keeps made from it along.
    ~PictureData();
    const uint64_t serial = NextPictureSerial();
    // ARGB32_Premultiplied (with alpha) or RGB32; a picture made by LazyPicture is decoded here on
    // first use.
    mutable QImage image;
    mutable std::function<Picture()> pending;
    const QImage& Image() const;
    // The smallest box holding every pixel that is not fully transparent (empty when none), found
    // on first use: blending the rest changes nothing.
    mutable bool visibleKnown = false;
    mutable QRect visible;
    const QRect& Visible() const;
    // The runs of Image(), for a plain copy at a pixel ratio of 1, found on first use.
    mutable bool runsKnown = false;
    mutable PictureRuns runs;
    const PictureRuns& Runs() const;
    // Sharper rasters of the same picture, for screens with more than one device pixel per
    // pixel: made by `render` (a carried picture renders its source again) or kept by the canvas
    // the picture was taken from. Each has its device pixel ratio set.
    mutable std::function<QImage(double ratio)> render;
    mutable std::deque<QImage> sharper;  // a deque: what ImageAt answered stays where it is
    // The raster to draw at the ratio: a sharper one where there is or can be one, else Image().
    const QImage& ImageAt(double ratio) const;
};

// Revisions are counted over every canvas: a canvas and its revision name one state of its pixels,
// even on a canvas made where another was.
uint64_t NextCanvasRevision();

struct PictureForesight;

struct TextFont;

struct CanvasData {
    // The raster (Format_RGB32), made on first use: until something draws on a canvas or reads it,
    // it is white at `blankSize` and holds no pixels. `blankSize` is in the canvas's pixels; the
    // raster has `ratio` device pixels to each of them (its device pixel ratio), so that a canvas on
    // a screen scaled by 1.5 or 2 draws as sharply as the screen shows, in the same coordinates. A
    // window's layout resizes its canvases before their first paint; white written into memory only
    // to be dropped at the next size was most of the page faults of the program's start.
    mutable QImage image;
    QSize blankSize{1, 1};
    double ratio = 1;
    // The raster's size in device pixels for a size in canvas pixels.
    QSize DeviceSize(QSize size) const {
        if (ratio == 1) return size;
        return QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                     static_cast<int>(std::ceil(size.height() * ratio)));
    }
    // A canvas that shows another (Canvas::Show) holds no pixels of its own until something
    // draws on it.
    CanvasData* mirror = nullptr;
    std::vector<CanvasData*> mirroredBy;  // the canvases that show this one
    // The raster before a resize, and the part of it that every size since has kept: drawn into
    // the raster at the new size on its first use. A redraw clears first and never needs it, and
    // a window's layout resizes its canvases after their first drawing.
    mutable QImage before;
    mutable QSize beforeKept;  // in canvas pixels
    // CanvasImage's copy at the canvas's own size, when the ratio is not 1.
    mutable QImage ownSize;
    // The device pixels of `image` that nothing has written yet: white, though no white is in the
    // memory. A lab spread over its largest extent has a raster of 200 MB at ratio 2, of which its
    // window shows and draws a tenth; white written everywhere faulted in every page. White is
    // written where a drawing may reach (WriteWhiteUnderReach) and where a reader reads (ShownWithin)
    // before the pixels are used there. `beforeUnwritten` is the same of `before`.
    mutable QRegion unwritten;
    mutable QRegion beforeUnwritten;
    // The reach last made white: the drawings of one clip find it so at once.
    mutable QRect whiteReach;
    void SetUnwritten(QRegion region) const {
        unwritten = std::move(region);
        whiteReach = QRect();
    }
    // White written over what is unwritten of `area` (device pixels).
    void WriteWhiteUnder(const QRect& area) const;
    // ... of what the drawing can reach now: the clip's box, or the whole raster.
    void WriteWhiteUnderReach() const {
        if (unwritten.isEmpty()) return;
        const QRect reach = clipped ? deviceClipBox.intersected(image.rect()) : image.rect();
        if (reach.isEmpty() || whiteReach.contains(reach)) return;
        WriteWhiteUnder(reach);
        whiteReach = reach;
    }
    // The one way to the pixels for drawing on them: a canvas that shows another takes a copy of
    // what it shows first, one without a raster makes it.
    QImage& Raster() {
        if (mirror) StopMirroring(true);
        if (image.isNull()) MakeRaster(true);
        WriteWhiteUnderReach();
        return image;
    }
    // The pixels as they are shown, for reading. A canvas without a raster of its own makes it here
    // (white, and what a resize kept): what it shows does not change.
    const QImage& Shown() const { return ShownWithin(QRect(QPoint(0, 0), DeviceSize(Size()))); }
    // The same, for reading only `area` (device pixels) of it.
    const QImage& ShownWithin(const QRect& area) const {
        if (mirror) return mirror->ShownWithin(area);
        if (image.isNull()) MakeRaster(true);
        WriteWhiteUnder(area);
        return image;
    }
    // The device pixels a reader of `area` (canvas pixels) reads, with one more on each side for a
    // smoothed scaling's neighbours.
    QRect DeviceArea(const QRect& area) const;
    // The raster at blankSize, white with what a resize kept (`white`: unwritten but for what was
    // kept), or for the caller to fill whole.
    void MakeRaster(bool white) const;
    // Whether the raster from before a resize is the one MakeRaster takes over (nothing new made).
    bool BeforeFits() const;
    // White all over with no pixels of its own or kept from before a resize (nor shown from
    // another canvas that has any): shown as white without a raster.
    bool Blank() const { return mirror ? mirror->Blank() : image.isNull() && before.isNull(); }
    QSize Size() const { return mirror ? mirror->Size() : blankSize; }
    // Shows `source` from now on (its pixels are this canvas's).
    void Mirror(CanvasData& source);
    // Keeps what is shown now as this canvas's own raster (`keep`), or nothing.
    void StopMirroring(bool keep);
    // Before a resize: keeps what is shown now as the pixels from before a resize.
    void KeepShownForResize();
    // Before this canvas goes: every canvas that shows it keeps what it shows.
    void ReleaseMirrors();
    // One painter kept open across operations: creating one per call costs more than the
    // drawing itself on every mouse move.
    std::unique_ptr<QPainter> painter;
    int penType = PenSolid;
    int penWidth = 1;
    int32_t penColour = 0;
    int brushStyle = BrushNone;
    int32_t brushColour = 0x00FFFFFF;
    int32_t textColour = 0;
    CanvasFont font;
    // What the font resolves to, found on first use of text after it was set: a canvas without text
    // asks nothing of the font libraries.
    std::shared_ptr<const TextFont> textFont;
    const TextFont& Font();
    bool antialias = false;
    // A layer (Canvas::BecomeLayer): a premultiplied raster, transparent where nothing was drawn.
    // The canvas's own writers, which write opaque pixels, leave a layer to the painter.
    bool layer = false;
    // Whether the canvas's own writers may draw, or every drawing goes to the painter.
    bool Writes() const { return !layer && !PainterOnly(); }
    bool clipped = false;
    QRect clip;          // while clipped: the box of the clip
    QRegion clipRegion;  // while clipped: the clip itself, one box or several that do not overlap
    // The same in device pixels (as the painter maps it), for the canvas's own writers, with its
    // box; its boxes run in bands from the top, the boxes of a band of one height (as the region
    // keeps them; checked when it is set): a drawing finds the few boxes it meets by search.
    QRegion deviceClip;
    QRect deviceClipBox;
    bool clipBanded = true;
    // Sets the clip in device pixels from the clip and the ratio.
    void MapClip();
    uint64_t revision = 0;
    std::vector<std::string>* recorder = nullptr;
    // While a drawing's pictures are foreseen (Canvas::ForeseePictures): what shows of each.
    std::shared_ptr<PictureForesight> foresight;
    // Called with what changed after a change of the raster (a visible canvas repaints that).
    std::function<void(const QRegion&)> changed;
    // A change touches the clip while clipped, else the whole canvas. Each clip (and each size) has
    // a serial; what a serial touches is passed on once, until a canvas that shows this one takes
    // it or the control repaints (`passedOn` back to 0): a redraw of thousands of operations then
    // asks for one repaint, not thousands.
    uint64_t clipSerial = 1;
    uint64_t passedOn = 0;
    // On a canvas that shows another: what changed there since it was last shown.
    QRegion unshown;
    mutable QRegion whole;  // the whole canvas, kept at its size
    const QRegion& Whole() const {
        const QRect all(QPoint(0, 0), Size());
        if (whole.rectCount() != 1 || whole.boundingRect() != all) whole = QRegion(all);
        return whole;
    }
    void AddUnshown(const QRegion& damage) {
        unshown += damage;
        for (CanvasData* m : mirroredBy) m->AddUnshown(damage);
    }

    QPainter& Painter();
    void EndPainter();
    // Clips the painter to the device pixels of the clip.
    void ClipPainter();
    void PassOn(const QRegion& damage) {
        for (CanvasData* m : mirroredBy) m->AddUnshown(damage);
        if (changed) changed(damage);
    }
    void Changed() {
        revision = NextCanvasRevision();
        if (passedOn == clipSerial) return;
        passedOn = clipSerial;
        PassOn(clipped ? clipRegion : Whole());
    }
};

inline QColor ToQColor(int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
inline QRgb ToQRgb(int32_t bgr) {
    return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
inline int32_t FromQRgb(QRgb c) {
    return static_cast<int32_t>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}
inline int32_t FromQColor(const QColor& c) {
    return FromQRgb(c.rgb());
}

// The installed face for a face name of the program, sized in points at 96 dpi.
QFont QtFontFor(const CanvasFont& f);
// The reverse, for reading a control's font.
CanvasFont CanvasFontOf(const QFont& f);
// The installed family that stands for a face name ("宋体" -> a serif CJK face).
QString MapFaceName(const std::string& face);

inline QString Q(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string S(const QString& s) {
    return s.toStdString();
}

// A picture made from an image (converted to ARGB32_Premultiplied).
Picture PictureFromImage(const QImage& img);
// The canvas's pixels as an image of its size in canvas pixels (for pictures written to files; at
// a device pixel ratio other than 1 a copy made smaller). Do not keep it past the canvas.
const QImage& CanvasImage(const Canvas& c);
// The raster itself, at the device pixel ratio (what the screen shows). No copy.
const QImage& CanvasRaster(const Canvas& c);
// The same, for reading only `area` (canvas pixels) of it: a window repaints what it exposes.
const QImage& CanvasRasterWithin(const Canvas& c, const QRect& area);

}  // namespace platform
