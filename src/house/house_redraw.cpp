// The household's looks as a grid editor draws them (grid_drawing.h): its grid and its items, whose
// looks follow the analysis's short circuit.
#include <array>
#include <cstdint>

#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "junctions/grid_drawing.h"

namespace {

constexpr int32_t kGridColour = 0x00ECECEC;

void DrawGridLines(platform::Canvas& canvas, const GridGeometry& g) {
    canvas.SetPen(platform::PenDot, 1, kGridColour);
    const int right = g.left + kGridCell * g.columns;
    const int bottom = g.top + kGridCell * g.rows;
    for (int i = 0; i <= g.rows; ++i)
        canvas.Line(g.left, g.top + kGridCell * i, right, g.top + kGridCell * i);
    for (int j = 0; j <= g.columns; ++j)
        canvas.Line(g.left + kGridCell * j, g.top, g.left + kGridCell * j, bottom);
}

// What lies wholly off the canvas is not drawn. The margins hold everything an item draws around
// its corner node: the flames of a short above and left of the mains entry, the largest picture,
// and a label at most kLabelPixelsPerByte per GBK byte wide.
constexpr int64_t kItemMarginBefore = 100, kItemMarginAfter = 300, kLabelPixelsPerByte = 16;

}  // namespace

GridSceneLooks HouseSceneLooks() {
    return {
        .window = house_controls::kWindow,
        .backCanvas = HouseBackCanvasRef,
        .frontCanvas = [] { return HouseView().frontCanvas; },
        .gridFor = HouseGridFor,
        .gridLines = DrawGridLines,
        .rightwardPieceStartsHigher = false,
        .part = DrawHouseComponent,
        .partBefore = kItemMarginBefore,
        .partAfter = kItemMarginAfter,
        .labelPixelsPerByte = kLabelPixelsPerByte,
        .switches =
            [] {
                return GridSwitches{.gridShown = HouseView().gridShown,
                                    .values = SwitchValues.DrawnBy(kRedrawsHouse),
                                    .shortCircuit = HouseShortCircuit};
            },
        .runningChange = HouseMeterTurned,
        .annotationBoxShown = [] { return HouseView().annotationBoxShown(); },
        .repaintAnnotationBox = [] { HouseView().repaintAnnotationBox(); },
    };
}

// Beside the drawing, which nothing else reaches.
void RedrawHouseWindow() {
    RedrawGridWindow(HouseEditor());
}

void BindHouseDrawing(platform::Window& window) {
    BindGridDrawing(window, HouseEditor());
}

void ConnectHouseRedraw() {
    TheHouseAnalysisPort.redrawHouse = RedrawHouseWindow;
}
