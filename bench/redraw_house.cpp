// How long one full redraw of a crowded household takes (621 x 502, the form's size: two meters,
// the breakers and a field of switches, lamps and sockets filling the grid, a wire along every
// row of terminals, junction dots, annotations, arrows and pen drawings). The household redraws
// whole on every mouse move of a drag and on the meters' timer, so one redraw must fit well inside
// a frame. Also the same household while an item is dragged, and while the whole scene is dragged.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "drawn_items.h"
#include "house/house_glyphs.h"
#include "house/house_view.h"
#include "labview/pictures.h"
#include "model/house_kinds.h"
#include "model/house_state.h"
#include "model/scene.h"
#include "platform/app.h"
#include "platform/canvas.h"

namespace {

const char* KindText(HouseKind kind) {
    for (const HouseKindRow& row : HouseKindTable())
        if (row.kind == kind) return row.text;
    return "电灯";
}

void AddItem(int glyph, int x, int y, int n) {
    Component c;
    c.glyph = glyph;
    c.kind = KindText(FindHouseGlyphRow(glyph)->kind);
    c.name = c.kind + std::to_string(n);
    c.label = n % 4 == 0 ? "灯" + std::to_string(n) : "L" + std::to_string(n);
    c.labelIsAscii = n % 4 == 0 ? 0 : 1;
    c.x = x;
    c.y = y;
    if (c.kind == "电能表") {
        c.CounterDigit() = 3;
        c.DiscPosition() = 60;
        c.MeterLoad() = 20;
    }
    HouseComponents.Append(c);
}

// The codes of the 60-pixel items.
constexpr int kSmallGlyphs[25] = {4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                  17, 18, 19, 20, 21, 22, 23, 24, 33, 34, 35, 36};

void BuildCrowdedHousehold() {
    HouseScene = Scene();
    int n = 0;
    AddItem(2, 0, 0, ++n);
    AddItem(3, 6, 0, ++n);
    AddItem(37, 12, 0, ++n);
    for (int i = 0; i < 6; ++i) AddItem(25 + i, 3 * i, 7, ++n);  // breakers across the middle
    for (int x = 0; x + 2 <= 18; x += 2) {                       // 60-pixel items along the bottom
        n += 1;
        AddItem(kSmallGlyphs[n % 25], x, 10, n);
        n += 1;
        AddItem(21 + n % 4, x, 12, n);
    }
    int number = 0;
    for (int y = 8; y <= 13; ++y) {  // a wire along every row of terminals, in pieces
        Wire w;
        w.number = ++number;
        w.colour = number % 2 ? 0x0000FF : 0xC00000;
        for (int x = 0; x <= 18; x += 3) w.path.Append({x, y});
        HouseWires.Append(w);
    }
    for (int x = 1; x < 18; x += 2) {  // and down every column of terminals
        Wire w;
        w.number = ++number;
        for (int y = 14; y >= 7; y -= 2) w.path.Append({x, y});
        HouseWires.Append(w);
    }
    for (int y = 8; y <= 13; ++y)
        for (int x = 0; x <= 18; x += 3) {
            Junction j;
            j.point = {x, y};
            j.dot = 1;
            HouseJunctions.Append(j);
        }
    AddDrawnItems(HouseAnnotations, HouseArrows, HousePenDrawings, 200, 20, 240, 190);
}

struct CanvasPair {
    platform::Canvas back{kHouseFormWidth, kHouseFormHeight};
    platform::Canvas front{kHouseFormWidth, kHouseFormHeight};
    CanvasPair() {
        HouseBackCanvas = &back;
        HouseFrontCanvas = &front;
    }
    ~CanvasPair() { HouseBackCanvas = HouseFrontCanvas = nullptr; }
};

void BM_RedrawCrowdedHousehold(benchmark::State& state) {
    BuildCrowdedHousehold();
    ResetHouseEditorState();
    CanvasPair canvases;
    RedrawHouse();  // decodes the pictures
    for (auto _ : state) RedrawHouse();
    state.counters["items"] = HouseComponents.Count();
}
BENCHMARK(BM_RedrawCrowdedHousehold)->Unit(benchmark::kMicrosecond);

void BM_RedrawCrowdedHouseholdDraggingAnItem(benchmark::State& state) {
    BuildCrowdedHousehold();
    ResetHouseEditorState();
    HouseSelectedComponent = HouseGesture.grabbedComponent = 12;
    HouseGesture.componentDragging = 1;
    CanvasPair canvases;
    RedrawHouse();
    int step = 0;
    for (auto _ : state) {
        HouseGesture.dragPosition = {100 + step % 300, 100 + step % 200};
        ++step;
        RedrawHouse();
    }
}
BENCHMARK(BM_RedrawCrowdedHouseholdDraggingAnItem)->Unit(benchmark::kMicrosecond);

void BM_RedrawCrowdedHouseholdSceneDragged(benchmark::State& state) {
    BuildCrowdedHousehold();
    ResetHouseEditorState();
    HouseGesture.sceneDragging = 1;
    CanvasPair canvases;
    RedrawHouse();
    int step = 0;
    for (auto _ : state) {
        HouseGesture.sceneOffsetX = step % 50;
        HouseGesture.sceneOffsetY = -(step % 30);
        ++step;
        RedrawHouse();
    }
}
BENCHMARK(BM_RedrawCrowdedHouseholdSceneDragged)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // nothing is shown; run without a display
#endif
    platform::InitApplication(argc, argv);  // text needs the application's fonts
    LoadLabPictureTables();
    LoadHousePictures();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReleaseHousePictures();
    HouseScene = Scene();
    platform::ShutdownApplication();
    return 0;
}
