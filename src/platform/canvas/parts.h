#pragma once
// Private to the canvas: what its parts share. The Canvas's operations (canvas.cpp) hand their work
// to the painter, or to one of the canvas's own writers where it gives the painter's pixels in far
// less time: stroke writers (strokes.cpp), picture writers (pictures.cpp, from the
// copies of picture_device_copies.cpp) and text (text.cpp, drawing large glyphs from the
// masks of glyphs.cpp). The writers put their
// pixels into the raster (CanvasData::Raster, raster.cpp) in device pixels, cut to the
// drawable parts found here.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QtGlobal>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/font_faces.h"
#include "platform/canvas/text_runs.h"
#include "platform/qt_bridge.h"

namespace platform {

// ---- The Canvas's operations (canvas.cpp) ----

// The recorder's forms of arguments: "1,2,3" and "1 2;3 4".
std::string Join(std::initializer_list<long long> v);
std::string PointsText(const std::vector<CanvasPoint>& points);
// The painter's composition for a copy mode.
QPainter::CompositionMode CompositionFor(int mode);

// ---- Writing into the raster (parts.cpp) ----

// Box arithmetic inline: the writers cut every run of pixels to the clip's boxes.
inline QRect Meet(const QRect& a, const QRect& b) {
    return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
                 QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

// The parts of the raster a drawing within `area` (device pixels) may touch: within the raster and,
// while clipped, within each box of the clip that meets the area, in the clip's order.
void DrawableParts(CanvasData& d, const QRect& area, std::vector<QRect>& parts);

// The box of the raster a drawing may touch: all of it, or the box of the clip.
QRect DrawableBox(CanvasData& d);

// The raster's rows, for the writers that fill many small boxes, and whether the parts found by
// DrawableParts run in bands (each band's boxes of one height, from the top).
struct Rows {
    uchar* bits;
    qsizetype stride;
    bool banded;
    explicit Rows(CanvasData& d);
};

// Writes `colour` over a box of the raster, within each of the parts (as DrawableParts found them).
void FillParts(const Rows& rows, const std::vector<QRect>& parts, const QRect& box, QRgb colour);
// Sets `count` pixels from `to` on to the colour.
void FillPixels(QRgb* to, qsizetype count, QRgb colour);

// Calls `f` with each part of `area` the canvas may be drawn in.
template <typename F>
void ForEachDrawable(CanvasData& d, const QRect& area, F&& f) {
    thread_local std::vector<QRect> parts;
    DrawableParts(d, area, parts);
    for (const QRect& part : parts) f(part);
}

// The smallest box holding every pixel of an ARGB32 image that is not fully transparent; empty
// when there is none.
QRect OpaqueBox(const QImage& image);

// The painter's blend of an opaque colour over a pixel where its fill covers `a` of 1 to 254 parts
// of 255: each channel c * a + d * (255 - a), each product divided by 255 as the painter rounds.
inline QRgb BlendCoverage(QRgb colour, QRgb under, uint a) {
    const auto times = [](uint x, uint by) {
        uint t = (x & 0xff00ff) * by;
        t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
        uint u = ((x >> 8) & 0xff00ff) * by;
        u = (u + ((u >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
        return u | t;
    };
    return times(colour, a) + times(under, 255 - a);
}

// Blends a row of coverage (0 leaves a pixel, 255 writes the colour) over a row of pixels: the
// scalar form, built everywhere; with SSE2, eight pixels at a time; BlendRow takes the faster one
// this build has.
void BlendRowScalar(QRgb* out, const uchar* a, int width, QRgb colour);
#if defined(__SSE2__)
void BlendRowSse2(QRgb* out, const uchar* a, int width, QRgb colour);
#endif
void BlendRow(QRgb* out, const uchar* a, int width, QRgb colour);

// The smallest box holding every point (of a list that is not empty): left, top, right, bottom.
std::array<int, 4> BoundsOf(const std::vector<CanvasPoint>& points);

// ---- Strokes (strokes.cpp) ----

// Solid lines of horizontal and vertical runs written straight into the raster at a pixel ratio
// of 1, as the painter's stroker covers them; false (nothing written) for any other line.
bool WroteStraightLine(CanvasData& d, int x1, int y1, int x2, int y2);
bool WroteSquarePolyline(CanvasData& d, const std::vector<CanvasPoint>& points);
bool WroteWidePolyline(CanvasData& d, const std::vector<CanvasPoint>& points);

// ---- Small shapes kept (stamps.cpp) ----

// Sets the canvas's pen on a painter, and its brush for a filled shape (`fill`).
void ApplyPenAndBrush(const CanvasData& d, QPainter& p, bool fill);
// A short line, a small box or a small ellipse drawn from its first point (x1, y1) to its second
// with the canvas's pen, `filled` with the canvas's brush colour.
enum class ShapeStamp : uint8_t { Line, Rectangle, Ellipse };
struct ShapeToStamp {
    ShapeStamp shape = ShapeStamp::Line;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool filled = false;
};
// Writes the shape from its pixels as `paint` draws it with a painter that has the canvas's pen
// (and no brush, which `paint` sets where it fills), made once per shape, pen, brush, ratio and place within
// a device pixel and kept; true when written (or nothing of it meets what may be drawn), false (nothing
// written) where the painter must draw it.
bool WroteStampedShape(CanvasData& d, const ShapeToStamp& shape, const std::function<void(QPainter&)>& paint);
// How many shapes the canvases have kept so far: a redraw that draws what it drew before keeps
// none.
int64_t ShapesStamped();
// Drops every kept shape.
void ForgetKeptShapes();

// ---- Pictures (pictures.cpp, picture_device_copies.cpp) ----

// Premultiplied pixels blended over a row of opaque ones as the painter blends them
// (picture_blend.cpp): the scalar form, built everywhere; with SSE2, four pixels at a time; with
// AVX2, where the processor has it, eight; FastestRowBlend is the fastest this processor has, found
// once.
void BlendOverRowScalar(QRgb* to, const QRgb* from, int count);
#if defined(__SSE2__)
void BlendOverRowSse2(QRgb* to, const QRgb* from, int count);
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QUORVANE_BLEND_AVX2 1
bool ProcessorHasAvx2();
void BlendOverRowAvx2(QRgb* to, const QRgb* from, int count);
#else
#define QUORVANE_BLEND_AVX2 0
#endif
using RowBlend = void (*)(QRgb* to, const QRgb* from, int count);
RowBlend FastestRowBlend();

// The runs of an image's pixels that are not fully transparent: pieces of a row written alike
// (copied when opaque, else blended), the few fully transparent pixels between short pieces within
// a blended run.
void FindRuns(const QImage& image, PictureRuns& runs);
// Writes `pixels` (premultiplied, or RGB32) by their runs with their corner at device pixel `at`,
// within `target` and the drawable parts: opaque runs copied, the others blended as the painter
// blends (when RunsBlendAsThePainter).
void WriteRuns(CanvasData& d, const QImage& pixels, const PictureRuns& runs, QPoint at, const QRect& target);
// The same from a packed copy whose rows lie in `box`: each run's pixels from `pixels` + its `pixel`.
void WritePackedRuns(CanvasData& d, const QRgb* pixels, const PictureRuns& runs, const QRect& box,
                     const QRect& target);
// Whether WriteRuns gives the painter's own pixels, found once.
bool RunsBlendAsThePainter();

// A plain copy of a premultiplied picture at a pixel ratio of 1, written run by run within the
// target box; false (nothing written) where the painter must draw it.
bool BlitPicture(CanvasData& d, const PictureData& pic, int x, int y, const QRect& target);

// A picture drawn over a box of canvas pixels (its own size, or stretched), blended; keyed: with
// every pixel of the key's colour left out.
struct PicturePlacing {
    const PictureData& pic;
    bool keyed = false;
    QRgb key = 0;  // 0x00RRGGBB
    int x = 0, y = 0, width = 0, height = 0;
};
// The scale the painter draws on the raster at: its ratio as a paint device gives it.
double PainterScale(const QImage& raster);
// Where a canvas coordinate lies on the raster: the device pixel it falls in, and its place within
// that pixel, from the product the painter maps it by.
struct DeviceCoordinate {
    int64_t pixel = 0;
    double within = 0;
};
DeviceCoordinate DeviceCoordinateOf(int v, double scale);

// The picture's pixels as drawing it writes them into the raster are kept per picture, key, pixel
// ratio, stretch and place within the device pixel (picture_device_copies.cpp): a drawing writes
// them run by run.
enum class KeptDrawing {
    Written,
    Outside,       // nothing of it meets the drawable part of the raster: nothing to draw
    ToThePainter,  // not written; the painter draws it
};
KeptDrawing WriteKeptPicture(CanvasData& d, const PicturePlacing& placing);
// The runs a drawing writes, in device pixels: their rows in `box`, written within `target` and
// the drawable parts, each run's pixels from `packed` + its `pixel`, or from row `row` of `bits`
// (`stride` bytes to a row) + its `pixel`.
struct PictureRunSource {
    const PictureRuns* runs = nullptr;
    QRect box, target;
    const QRgb* packed = nullptr;
    const uchar* bits = nullptr;
    qsizetype stride = 0;
    // What holds the pixels, when not the picture's own raster: whoever writes from them later
    // keeps it.
    std::shared_ptr<const void> holder;
    const QRgb* Row(int row) const {
        return packed ? packed : reinterpret_cast<const QRgb*>(bits + stride * static_cast<qsizetype>(row));
    }
};
// What WriteKeptPicture would write (`out`, its box empty when nothing), without writing it.
KeptDrawing KeptRunsOf(CanvasData& d, const PicturePlacing& placing, PictureRunSource& out);
// What BlitPicture would write; false where it would not.
bool PlainRunsOf(CanvasData& d, const PictureData& pic, int x, int y, PictureRunSource& out);
// While a drawing's pictures are foreseen (Canvas::ForeseePictures): writes the picture if it is
// the next foreseen, leaving out what later foreseen pictures cover; false (nothing written) for
// any other.
bool WroteForeseenPicture(CanvasData& d, const PictureData& pic, int x, int y);
// The device pixels foreseen pictures have written so far: what a stack of them writes is what
// shows of it, which the tests read before and after.
int64_t ForeseenPixelsWritten();
// The picture's raster at the ratio with every pixel of the key's colour (unpremultiplied) made
// fully transparent; kept with the pictures above.
QImage KeyedImage(const PictureData& pic, QRgb key, double ratio);
// How many keyed rasters and device pixel copies of pictures the canvases have made so far: a
// redraw that draws what it drew before makes none, which the tests read before and after.
int64_t PicturesPrepared();
// The bytes the kept pictures take.
size_t KeptPictureBytes();
// Drops every kept keyed raster and device copy.
void ForgetKeptPictures();

// ---- Text (text.cpp, text_runs.cpp, glyphs.cpp, font_faces.cpp) ----

// A canvas font as the text path draws it: its face name's fallback set at a pixel size, with its
// style and the metrics of its first face.
struct TextFont {
    CanvasFont font;
    std::shared_ptr<const FaceSet> set;
    int pixelSize = 1;
    bool underline = false, strikeOut = false;
    FontMetrics metrics;
};

// Blends the glyphs of a line in `colour` (opaque) with the start of its baseline at
// (originX, originY) canvas pixels, within the drawable parts.
void BlendGlyphs(CanvasData& d, const FaceSet& set, int pixelSize, const std::vector<PlacedGlyph>& glyphs,
                 double originX, double originY, QRgb colour);
// How many glyph masks the canvases have rendered so far.
int64_t GlyphsRendered();
// Drops every kept mask.
void ForgetGlyphMasks();

// Writes text with the top left of its first line's cell at (x, y), in the canvas's font and text
// colour; lines are broken at "\r\n", "\r" and "\n".
void WriteText(CanvasData& d, int x, int y, const std::string& text);
int TextWidthOf(CanvasData& d, const std::string& text);
int TextHeightOf(CanvasData& d, const std::string& text);
// The lines of text the canvases have laid out so far: the tests that bound what a redraw lays out
// read it before and after.
int64_t TextLinesShaped();

}  // namespace platform
