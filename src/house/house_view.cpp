/*
 * Works out the household's grid from the back canvas's size and holds the pictures its drawing
 * needs. The grid is computed anew on each call, so it follows a resized canvas.
 */
#include "house/house_view.h"

#include <string>

#include "house/house_glyphs.h"

namespace {

constexpr int kMargin = 40;      // taken from the canvas size before counting cells
constexpr int kHalfMargin = 20;  // added to half the space left over

// Cells that fit into `size`, made even, and where the first one starts.
void FitCells(int size, int& count, int& start) {
    // A width of 621 gives 581 / 30 = 19 cells, made 18; the 41 pixels left over put the start at
    // 20 + 20 = 40.
    count = (size - kMargin) / kGridCell;
    if (count % 2 != 0) count -= 1;
    start = (size - kMargin - kGridCell * count) / 2 + kHalfMargin;
}

}  // namespace

GridGeometry HouseGrid() {
    const platform::Canvas& canvas = HouseBackCanvasRef();
    return HouseGridFor(canvas.Width(), canvas.Height());
}

GridGeometry HouseGridFor(int width, int height) {
    GridGeometry g;
    FitCells(height, g.rows, g.top);
    FitCells(width, g.columns, g.left);
    return g;
}

platform::Canvas& HouseBackCanvasRef() {
    // The fallback canvas is made when first needed, then kept for later calls.
    if (HouseView().backCanvas) return *HouseView().backCanvas;
    static platform::Canvas own(kHouseFormWidth, kHouseFormHeight);
    return own;
}

void LoadHousePictures() {
    // Otherwise a second load would append behind the old pictures.
    ReleaseHousePictures();
    for (const HouseGlyphRow& row : HouseGlyphTable())
        HousePictures.Append(platform::LoadCarriedPicture(std::string("house/") + row.picture + ".svg"));
    for (int digit = 1; digit <= 5; ++digit)
        HouseMeterDigitPictures.Append(
            platform::LoadCarriedPicture("house/meter-digit-" + std::to_string(digit) + ".svg"));
    HouseMeterLampPicture = platform::LoadCarriedPicture("house/meter-pulse-lit.svg");
}

void ReleaseHousePictures() {
    HousePictures.Clear();
    HouseMeterDigitPictures.Clear();
    HouseMeterLampPicture = platform::Picture();
}
