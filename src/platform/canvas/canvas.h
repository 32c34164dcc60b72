#pragma once
// A canvas: a raster with pen, brush, text colour and font, and the drawing operations
// every editor uses. Colours are 0x00BBGGRR. Coordinates are canvas pixels.
//
// At a pixel ratio other than 1 (SetPixelRatio) coordinates stay canvas pixels and the shapes
// cover the same canvas pixels, each drawn with that many device pixels.
//
// Pixel rules the drawings rely on: shapes are drawn without antialiasing unless
// SetAntialias(true); a line covers both of its end points; the boxes of Rectangle,
// FillRect, Ellipse and Arc include their left and top edges and leave the right
// and bottom ones out (a box 10,10,20,15 covers x 10..19, y 10..14). Font sizes are points at
// 96 dpi (9 points are 12 pixels); "宋体" and other Chinese faces map to the installed serif
// CJK face, "黑体" to the sans CJK face, "Arial" to a sans face.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/picture.h"
#include "platform/list.h"

namespace platform {

enum PenType { PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3, PenDashDotDot = 4, PenNull = 5 };
enum BrushStyle { BrushNone = 0, BrushSolid = 1 };
// How a picture or another canvas is put onto this one.
enum CopyMode {
    CopySource = 1,  // plain copy; a picture's alpha is blended
    CopyAnd = 2,     // destination AND source
    CopyOr = 3,      // destination OR source
    CopyXor = 4,     // destination XOR source
    CopyInvert = 5,  // NOT source
};

struct CanvasFont {
    int bold = 0, italic = 0, strikeOut = 0, underline = 0;
    double size = 9;  // points
    std::string face = "宋体";
    bool operator==(const CanvasFont&) const = default;
};

// A font of the given face, size and weight, the other attributes off.
inline CanvasFont FontOf(const std::string& face, double size, int bold = 0) {
    CanvasFont f;
    f.face = face;
    f.size = size;
    f.bold = bold;
    return f;
}

struct CanvasPoint {
    int x = 0, y = 0;
};

// A box of canvas pixels: left and top included, right and bottom left out.
struct CanvasBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct CanvasData;

// A picture a drawing is about to draw with DrawPicture (CopySource) at (x, y). `drawing`, when
// given, holds all that is drawn with it (itself included) before the next picture foreseen: the
// canvas pixels of a part, its overlays and texts.
struct ForeseenPicture {
    const Picture* picture = nullptr;
    int x = 0, y = 0;
    CanvasBox drawing{};
};

// The largest raster a canvas makes: a side of at most kLargestCanvasSide pixels (what picture
// files can hold) and at most kLargestCanvasPixels pixels (512 MiB). A canvas asked for more is
// made at the largest size that fits; drawings that could need more check CanvasSizeFits first.
inline constexpr int kLargestCanvasSide = 1000000;
inline constexpr int64_t kLargestCanvasPixels = int64_t{128} << 20;
bool CanvasSizeFits(int64_t width, int64_t height);
// The device pixels of every raster the canvases have made so far: the tests that bound what a
// drawing step allocates read it before and after.
int64_t RasterPixelsMade();
// The device pixels the canvases have written white where nothing had written yet: a raster is
// white where nothing drew without white written there, until a drawing or a reader reaches it.
int64_t RasterPixelsWhitened();

// The canvas stands in for the painter where that costs far less: stroke writers and picture copies
// that write the painter's own pixels into the raster, lines parted where they lie outside the
// canvas (or the clip) and shapes wholly outside it passed over, which change no pixel the painter
// gives; large glyphs blended from kept masks (an edge pixel may differ by one level of a channel)
// and long solid lines stroked in pieces (a few pixels on the stroke's edge where two pieces meet).
// With this on, every shape, picture and text goes to the painter whole instead, for tests and
// benchmarks that compare the two; what fills or copies the raster itself (Clear, SetPixel at a
// ratio of 1, CopyFrom of a whole canvas of the same size and ratio, Show) stays the canvas's own,
// which is the painter's pixels.
void SetPainterOnly(bool on);
bool PainterOnly();

// Drops what the canvases keep of texts (shaped lines, fonts, fallback sets, open font files and
// their sizes, glyph masks; a face in use stays open until it is let go) and gives the freed memory
// back: before the application goes, and when a file replaces a scene, whose texts are mostly
// others.
void ForgetKeptTexts();
// Drops everything the canvases keep (texts, pictures' copies, shapes), with what their budget has
// learnt of how they are used: the canvases then draw as in a program just started. For a driver
// that runs one session after another in one program and must have each draw as it would alone.
void ForgetEverythingKept();

class Canvas {
  public:
    Canvas(int width = 1, int height = 1);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const;
    int Height() const;
    // Resizes the raster; the content is kept where it fits, the rest is white.
    void Resize(int width, int height);
    // Resizes it all white, the content let go at once: for a canvas drawn anew right after, which
    // would otherwise hold its old raster beside the new one until its first drawing.
    void ResizeBlank(int width, int height);
    // Device pixels per canvas pixel (1 unless set): the raster is that much finer, in the same
    // coordinates, so that lines, text and pictures are sharp on a scaled screen. Changing it keeps
    // the content, scaled. A canvas control takes its screen's ratio.
    void SetPixelRatio(double ratio);
    double PixelRatio() const;

    // State. Pen width 0 draws one pixel.
    void SetPen(int type, int width, int32_t colour);
    void SetPenType(int type);
    void SetPenWidth(int width);
    void SetPenColour(int32_t colour);
    int PenType() const;
    int PenWidth() const;
    int32_t PenColour() const;
    void SetBrush(int style, int32_t colour = 0);
    int BrushStyle() const;
    int32_t BrushColour() const;
    void SetTextColour(int32_t colour);
    int32_t TextColour() const;
    void SetFont(const CanvasFont& font);
    const CanvasFont& Font() const;
    void SetAntialias(bool on);
    // Confines every operation (Clear too) to the box, left and top edges included, until
    // ClearClip: redrawing what meets the box gives there the pixels a whole redraw gives. At a
    // pixel ratio where an edge of the box falls inside a device pixel (1.25, 1.5), the clip takes
    // that device pixel whole, so that nothing of the box keeps what it showed before; part of such
    // a pixel belongs to a canvas pixel beside the box, so the whole redraw's pixels come there
    // from redrawing what meets the box grown by a pixel.
    void SetClip(int x1, int y1, int x2, int y2);
    // The same for the union of several boxes, which may overlap: each pixel in it is drawn once
    // per operation.
    void SetClipBoxes(const std::vector<CanvasBox>& boxes);
    void ClearClip();
    // Grows at every change of the raster: whoever keeps a drawing tells from it whether anything
    // else has drawn since. A canvas control repaints only what changed: the clip of each change
    // made while clipped, else the whole canvas; one that shows another (Show) repaints what
    // changed there since it last showed it.
    uint64_t Revision() const;

    // Operations.
    void Clear(int32_t colour = 0x00FFFFFF);
    void SetPixel(int x, int y, int32_t colour);
    int32_t GetPixel(int x, int y) const;  // -1 outside
    void Line(int x1, int y1, int x2, int y2);
    void Polyline(const std::vector<CanvasPoint>& points);
    // Shapes take their bounding box; filled with the brush, outlined with the pen.
    void Ellipse(int x1, int y1, int x2, int y2);
    // Arc of the ellipse in the box, from startDeg sweeping sweepDeg (degrees, clockwise on screen
    // for positive sweep, 0 = three o'clock).
    void Arc(int x1, int y1, int x2, int y2, double startDeg, double sweepDeg);
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2, int32_t colour);
    void Polygon(const std::vector<CanvasPoint>& points);
    void DrawPicture(const Picture& pic, int x, int y, int mode = CopySource);
    void DrawPictureStretched(const Picture& pic, int x, int y, int w, int h);
    // Draws the picture leaving out every pixel of the given colour.
    void DrawPictureTransparent(const Picture& pic, int x, int y, int32_t transparentColour);
    // The pictures a drawing is about to draw with DrawPicture (CopySource), in its order, whatever
    // else it draws between them: each is then written but for the pixels a later one of them
    // covers with opaque pixels, which that one writes whole whatever lies between, so that a
    // stack of pictures costs what shows of it. EndForeseenPictures ends it and tells whether
    // each was drawn, in that order, with the clip and the raster as they were foreseen; when one
    // was not, what was drawn since may lack pixels a later picture was to cover, and is to be
    // drawn again.
    void ForeseePictures(const std::vector<ForeseenPicture>& pictures);
    bool EndForeseenPictures();
    // Whether the k-th picture foreseen is hidden with all of its `drawing`: the later pictures
    // cover every pixel of it that may be drawn (within the raster and the clip) with opaque
    // pixels, so that the drawing may leave it, and what goes with it, out.
    bool ForeseenHidden(size_t k) const;
    // Text with the top-left corner of its cell at (x, y), transparent background; lines broken at
    // "\r\n", "\r" and "\n" stand one line height apart.
    void Text(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    // Makes this canvas a layer, at its size and pixel ratio as they are: transparent all over,
    // each pixel keeping how much of it was drawn. Put onto another canvas with CopyFrom, a layer
    // blends over what is there: shapes of an opaque colour drawn without antialiasing give the
    // pixels their drawing there gives; the edges of text do not (the painter blends glyphs over
    // opaque pixels otherwise).
    void BecomeLayer();
    // Copies the whole of `src` (or its part) onto this canvas at (x, y); a layer is blended.
    void CopyFrom(const Canvas& src, int x = 0, int y = 0, int mode = CopySource);
    // The same with the copy's corner at device pixel (x, y) of this canvas's raster, which lies
    // between canvas pixels at a ratio that is not whole; `src` has this canvas's ratio.
    void CopyFromDevicePixel(const Canvas& src, int x, int y);
    // From now on shows `source` as it is drawn, with no raster of its own (the visible canvas of
    // a hidden one the program draws on: a full-screen raster less, and no full-screen copy per
    // redraw), until something draws on this canvas, which then starts from what it shows. When
    // `source` is resized or destroyed this canvas keeps what it shows. A source of another size
    // is copied at (0, 0).
    void Show(const Canvas& source);
    // A snapshot of the raster as a picture.
    Picture ToPicture() const;

    // A test double's view: when set, every operation and state change appends its name and
    // arguments, e.g. "SetPen(0,2,255)", "Line(1,2,3,4)", "Text(5,5,电灯)",
    // "Polygon(1 2;3 4;5 6)", "CopyFrom(0,0,1)", "Show". Drawing still happens.
    void SetRecorder(std::vector<std::string>* log);

    CanvasData* data() { return d_.get(); }
    const CanvasData* data() const { return d_.get(); }

  private:
    void Record(const std::string& op) const;
    std::unique_ptr<CanvasData> d_;
};

// A copy of a canvas that is one colour but for a few pixels (a grid's dotted lines on white): the
// colour and the runs of the other pixels. Such a canvas on a large screen at a ratio of 2 is a
// raster of 25 MB, its copy a few.
class CopyOverColour {
  public:
    // Takes `canvas`'s pixels as they are now.
    CopyOverColour(const Canvas& canvas, int32_t colour);
    ~CopyOverColour();
    CopyOverColour(const CopyOverColour&) = delete;
    CopyOverColour& operator=(const CopyOverColour&) = delete;

    // Whether `canvas` has the size and pixel ratio the copy was taken at.
    bool Fits(const Canvas& canvas) const;
    // Puts the copy onto `canvas`, which Fits, within its clip: the pixels the canvas it was taken
    // from had.
    void PutOn(Canvas& canvas) const;
    // The bytes it holds.
    size_t Bytes() const;

  private:
    struct Data;
    std::unique_ptr<Data> d_;
};

}  // namespace platform
