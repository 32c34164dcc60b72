// The random user's look at the canvas in front: what the waiting redraws left, device pixel by
// device pixel, against a whole redraw of it with what the last drawing kept let go, both drawn
// over a colour no drawing uses.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "board/board_editor.h"
#include "board/board_window.h"
#include "house/house_editor.h"
#include "house/house_window.h"
#include "junctions/grid_background.h"
#include "junctions/grid_editor.h"
#include "junctions/grid_picture.h"
#include "lab_soak_parts.h"
#include "labview/redraw.h"
#include "platform/controls.h"
#include "platform/qt_bridge.h"
#include "platform/window.h"
#include "support/device_pixels.h"

using namespace soak_parts;

namespace {

using platform::Control;

// A colour no drawing uses, which a whole redraw must paint over everywhere.
constexpr int32_t kUnpaintedColour = 0x0007FB03;

// What the window shows of a canvas: the lab draws only the part of its canvas its window shows
// (scrolling uncovers the rest), at a ratio that is not whole with every device pixel that part
// touches; the grid editors draw their whole canvas.
QImage ShownRasterOf(SoakEditor editor, Control* canvas) {
    const QImage& raster = platform::CanvasRaster(canvas->Raster());
    if (editor != SoakEditor::Lab) return raster.copy();
    const platform::Rect r = canvas->ShownCanvasArea();
    const double ratio = canvas->Raster().PixelRatio();
    const int left = static_cast<int>(std::floor(r.left * ratio)),
              top = static_cast<int>(std::floor(r.top * ratio));
    const int right = static_cast<int>(std::ceil((r.left + r.width) * ratio)),
              bottom = static_cast<int>(std::ceil((r.top + r.height) * ratio));
    return raster.copy(QRect(left, top, right - left, bottom - top) & raster.rect());
}

}  // namespace

void LabSoak::LookAtCanvas(const char* when) {
    Control* canvas = Canvas(shown_);
    if (!canvas || fault_) return;
    ++looks;
    if (watch) watch(event_, SoakMoment::Look);
    platform::FinishRedraws();
    // Held apart from the canvas, which draws on in its own raster.
    const QImage shownRaster = ShownRasterOf(shown_, canvas);
    // Both canvases filled first with a colour no drawing uses, so that a pixel the whole redraw
    // leaves undrawn shows as that colour rather than as what was there, which may be right.
    uint32_t unpainted = 0;
    for (const char* name : {FaceOf(shown_).backCanvas, FaceOf(shown_).canvas}) {
        platform::Canvas& raster = WindowOf(shown_)->Get(name).Raster();
        raster.Clear(kUnpaintedColour);
        unpainted = platform::CanvasRaster(raster).pixel(0, 0) & 0x00FFFFFFu;
    }
    // What the last drawing kept goes (the lab's looks and kept picture, the grid editors' picture
    // of a drag and background), so that the redraw asked now draws the whole scene.
    switch (shown_) {
        case SoakEditor::Lab:
            ForgetLabDrawing();
            RedrawLabWindow();
            break;
        case SoakEditor::Board:
            GridDragPictureOf(BoardEditor()).Release();
            GridBackgroundOf(BoardEditor()).Release();
            RedrawBoardWindow();
            break;
        case SoakEditor::House:
            GridDragPictureOf(HouseEditor()).Release();
            GridBackgroundOf(HouseEditor()).Release();
            RedrawHouseWindow();
            break;
    }
    platform::FinishRedraws();
    static const char* const names[] = {"the lab's", "the board's", "the household's"};
    const QImage wholeRaster = ShownRasterOf(shown_, canvas);
    const DevicePixels whole = DevicePixelsOf(wholeRaster);
    if (const auto undrawn = std::count(whole.pixels.begin(), whole.pixels.end(), unpainted); undrawn > 0) {
        std::ostringstream what;
        what << names[static_cast<int>(shown_)] << " whole redraw " << when << " leaves " << undrawn
             << " device pixels of the canvas undrawn at a pixel ratio of " << canvas->Raster().PixelRatio();
        fault_ = what.str();
        return;
    }
    // The rasters compared whole first; where they differ, pixel by pixel without the alpha.
    if (shownRaster == wholeRaster) return;
    const DevicePixels shown = DevicePixelsOf(shownRaster);
    std::ostringstream what;
    what << names[static_cast<int>(shown_)] << " canvas " << when << " differs from a whole redraw";
    if (shown.width != whole.width || shown.height != whole.height) {
        what << ": " << shown.width << " x " << shown.height << " device pixels, whole " << whole.width
             << " x " << whole.height;
    } else {
        // How many pixels, within which box, and the first of them.
        int left = whole.width, top = whole.height, right = -1, bottom = -1;
        size_t first = whole.pixels.size();
        for (size_t i = 0; i < whole.pixels.size(); ++i) {
            if (shown.pixels[i] == whole.pixels[i]) continue;
            const int x = static_cast<int>(i % static_cast<size_t>(whole.width)),
                      y = static_cast<int>(i / static_cast<size_t>(whole.width));
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x),
            bottom = std::max(bottom, y);
            first = std::min(first, i);
        }
        char colours[64];
        std::snprintf(colours, sizeof colours, "%06X where whole %06X", shown.pixels[first],
                      whole.pixels[first]);
        what << " in " << DifferingPixels(shown, whole) << " device pixels, within (" << left << "," << top
             << ")-(" << right << "," << bottom << ") at a pixel ratio of " << canvas->Raster().PixelRatio()
             << "; the first shown " << colours;
    }
    fault_ = what.str();
}
