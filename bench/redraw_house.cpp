// How long one full redraw of a crowded household takes (621 x 502, the form's size: two meters,
// the breakers and a field of switches, lamps and sockets filling the grid, a wire along every
// row of terminals, junction dots, annotations, arrows and pen drawings). The household redraws
// whole on every mouse move of a drag and on the meters' timer, so one redraw must fit well inside
// a frame. Also the same household while an item is dragged, and while the whole scene is dragged.
// Then the crowded, wired households of crowded_scenes.h at each size (tiles of the form's grid,
// the window showing the last): the redraw after an analysis, and one step of an item's drag as
// the user makes it (press on a lamp, move one cell, release: the drop attaches it, analyses,
// redraws and keeps the undo step; the next step moves it back). Each repetition is one call, so
// the p50 and p99 statistics are those of single calls.
//
// The analysis and redraw figures from outside, one process per probe and size (the scenes
// written by benchscenes, timed by houseprobe, houserender and boardrender --time N FILE):
//   bench/time_sizes.sh build/bin [CALLS]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "crowded_scenes.h"
#include "drawn_items.h"
#include "grid_redraw.h"
#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_glyphs.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "labview/pictures.h"
#include "model/house_kinds.h"
#include "model/house_states.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/app.h"
#include "platform/canvas/canvas.h"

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
    HouseScene.components.Append(c);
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
        HouseScene.wires.Append(w);
    }
    for (int x = 1; x < 18; x += 2) {  // and down every column of terminals
        Wire w;
        w.number = ++number;
        for (int y = 14; y >= 7; y -= 2) w.path.Append({x, y});
        HouseScene.wires.Append(w);
    }
    for (int y = 8; y <= 13; ++y)
        for (int x = 0; x <= 18; x += 3) {
            Junction j;
            j.point = {x, y};
            j.dot = 1;
            HouseScene.junctions.Append(j);
        }
    AddDrawnItems(HouseScene.annotations, HouseScene.arrows, HouseScene.penDrawings, 200, 20, 240, 190);
}

void SetHouseCanvases(platform::Canvas* back, platform::Canvas* front) {
    HouseView().backCanvas = back;
    HouseView().frontCanvas = front;
}

void BuildSizedHousehold(int tiles) {
    crowded::BuildCrowdedHousehold(tiles);
}

// Opened, the household is analysed, which redraws it.
void AnalyseSizedHousehold() {
    ConnectHouseRedraw();
    AnalyseHousehold();
}

constexpr GridBench kHousehold{Editor::House,
                               HouseScene,
                               HouseEditor,
                               HouseSelectedComponent,
                               HouseUndoStack,
                               SetHouseCanvases,
                               kHouseFormWidth,
                               kHouseFormHeight,
                               ResetHouseEditorState,
                               [] { RedrawHouseWindow(); },
                               BuildSizedHousehold,
                               AnalyseSizedHousehold,
                               "items",
                               "电灯"};

void BM_RedrawCrowdedHousehold(benchmark::State& state) {
    RedrawCrowded<kHousehold>(state, BuildCrowdedHousehold);
}
BENCHMARK(BM_RedrawCrowdedHousehold)->Unit(benchmark::kMicrosecond);

void BM_RedrawCrowdedHouseholdDraggingAnItem(benchmark::State& state) {
    RedrawCrowdedDragging<kHousehold>(state, BuildCrowdedHousehold, 12);
}
BENCHMARK(BM_RedrawCrowdedHouseholdDraggingAnItem)->Unit(benchmark::kMicrosecond);

void BM_RedrawCrowdedHouseholdSceneDragged(benchmark::State& state) {
    RedrawCrowdedPanned<kHousehold>(state, BuildCrowdedHousehold);
}
BENCHMARK(BM_RedrawCrowdedHouseholdSceneDragged)->Unit(benchmark::kMicrosecond);

void BM_RedrawHouseholdAtSize(benchmark::State& state) {
    RedrawAtSize<kHousehold>(state);
}

// The lamp in the middle of the lowest row of lamps in the window, clear of the drawn items.
Point DraggedLampCentre(int64_t tiles) {
    const int row = tiles == 1 ? 11 : 12;
    return {HouseGrid().left + 30 * 12 + 30, HouseGrid().top + 30 * row + 30};
}

void BM_HouseholdDragStep(benchmark::State& state) {
    DragStep<kHousehold>(
        state, {OnHouseCanvasLeftPressed, OnHouseCanvasMouseMoved, OnHouseCanvasLeftReleased},
        DraggedLampCentre, [] { return HouseShortCircuit == 0; },
        "the drag changed more than the lamp's place");
}

BENCHMARK(BM_RedrawHouseholdAtSize)->Apply(GridSizeSeries);

void BM_RedrawHouseholdLargestItems(benchmark::State& state) {
    RedrawLargestItemsCase<kHousehold>(state);
}
BENCHMARK(BM_RedrawHouseholdLargestItems)->Apply(LargestItemsCases);

void BM_RedrawHouseholdLabels(benchmark::State& state) {
    RedrawLabelsCase<kHousehold>(state);
}
BENCHMARK(BM_RedrawHouseholdLabels)->Apply(LabelledPartsCases);

void BM_RedrawHouseholdWideInk(benchmark::State& state) {
    RedrawWideInkCase<kHousehold>(state);
}
BENCHMARK(BM_RedrawHouseholdWideInk)->Apply(WideInkCases);
BENCHMARK(BM_HouseholdDragStep)->Apply(GridSizeSeries);

// 10,000 meters, the two kinds by turns, stacked over the form's view at every cell they fit.
void AddStackedMeters() {
    for (int n = 0; n < 10000; ++n)
        AddItem(n % 2 == 0 ? kHouseMeterDisc : kHouseMeterElectronic, n % 13, n / 13 % 8, n + 1);
}

void BM_RedrawHouseholdStackedPictures(benchmark::State& state) {
    RedrawStackedPicturesCase<kHousehold>(state, AddStackedMeters, "10,000 meters");
}
BENCHMARK(BM_RedrawHouseholdStackedPictures)->Apply(StackedPictureCases);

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
    SetHouseCanvases(nullptr, nullptr);
    ReleaseHousePictures();
    HouseScene = Scene();
    platform::ShutdownApplication();
    return 0;
}
