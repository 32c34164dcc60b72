#pragma once
// The redraw benchmarks of the two grid editors. The board and the household draw through one grid
// drawing, so both are timed in the same cases: a crowded scene redrawn still, while an item is
// dragged and while the scene is panned; the crowded scenes of crowded_scenes.h at each size, the
// redraw and one step of a drag as the user makes it; and the costly scenes within the limits at
// each ratio. Each editor's file builds its own crowded scene and names its benchmarks; what it
// says of its editor is one GridBench.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "crowded_scenes.h"
#include "editing/canvas_tools.h"
#include "junctions/grid_editor.h"
#include "labelled_parts.h"
#include "largest_items.h"
#include "model/editor.h"
#include "model/records.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/canvas/canvas.h"
#include "single_calls.h"
#include "stacked_pictures.h"

// What the benchmarks need of a grid editor.
struct GridBench {
    Editor editor;
    Scene& scene;
    EditorContext& (*context)();
    int& selected;
    UndoStack& undo;
    // Sets the view record's two canvases (null for none).
    void (*setCanvases)(platform::Canvas* back, platform::Canvas* front);
    int width, height;
    void (*reset)();
    void (*redraw)();
    // What a crowded scene of `tiles` tiles is readied with once built, as opening it readies it.
    void (*buildCrowded)(int tiles);
    void (*readyCrowded)();
    // The words the reports use: the counter of the scene's parts, the kind of the labelled parts.
    const char* partsCounter;
    const char* labelledKind;
};

// The form's canvas pair, the view's while it lives.
struct GridCanvasPair {
    const GridBench& grid;
    platform::Canvas back{grid.width, grid.height};
    platform::Canvas front{grid.width, grid.height};
    explicit GridCanvasPair(const GridBench& g) : grid(g) { grid.setCanvases(&back, &front); }
    ~GridCanvasPair() { grid.setCanvases(nullptr, nullptr); }
};

// The crowded scene of `tiles` tiles on the form's canvas pair, readied once, built again only when
// the size changes or another case has put a scene of its own in its place (ForgetSizedScene);
// `steps` counts the drag steps made on it.
struct SizedGridScene {
    const GridBench& grid;
    GridCanvasPair canvases{grid};
    int64_t tiles = 0;
    int64_t steps = 0;
    explicit SizedGridScene(const GridBench& g) : grid(g) {}
    void Use(int64_t size) {
        grid.setCanvases(&canvases.back, &canvases.front);
        if (tiles == size) return;
        grid.buildCrowded(static_cast<int>(size));
        grid.reset();
        grid.undo.Clear();
        grid.selected = 0;
        grid.readyCrowded();
        tiles = size;
        steps = 0;
    }
};

template <const GridBench& grid>
SizedGridScene& SizedScene() {
    static SizedGridScene scene(grid);
    return scene;
}

// Every case that puts a scene of its own in the editor says so, so that the sized cases build
// theirs again rather than time (or drag in) what another case left.
template <const GridBench& grid>
void ForgetSizedScene() {
    SizedScene<grid>().tiles = 0;
}

template <const GridBench& grid>
void RedrawCrowded(benchmark::State& state, void (*build)()) {
    ForgetSizedScene<grid>();
    build();
    grid.reset();
    GridCanvasPair canvases(grid);
    grid.redraw();  // decodes the pictures
    for (auto _ : state) grid.redraw();
    state.counters[grid.partsCounter] = grid.scene.components.Count();
}

// The crowded scene while `component` is dragged about the view.
template <const GridBench& grid>
void RedrawCrowdedDragging(benchmark::State& state, void (*build)(), int component) {
    ForgetSizedScene<grid>();
    build();
    grid.reset();
    GridGestureState& gesture = GridGestureOf(grid.context());
    grid.selected = gesture.grabbedComponent = component;
    gesture.componentMoved = 1;
    GridCanvasPair canvases(grid);
    grid.redraw();
    int step = 0;
    for (auto _ : state) {
        gesture.dragPosition = {100 + step % 300, 100 + step % 200};
        ++step;
        grid.redraw();
    }
}

// The crowded scene while the whole of it is panned.
template <const GridBench& grid>
void RedrawCrowdedPanned(benchmark::State& state, void (*build)()) {
    ForgetSizedScene<grid>();
    build();
    grid.reset();
    GridGestureState& gesture = GridGestureOf(grid.context());
    gesture.panning = 1;
    GridCanvasPair canvases(grid);
    grid.redraw();
    int step = 0;
    for (auto _ : state) {
        gesture.panOffset = {step % 50, -(step % 30)};
        ++step;
        grid.redraw();
    }
}

inline void GridSizeSeries(benchmark::internal::Benchmark* b) {
    for (int tiles : crowded::kSizes) b->Arg(tiles);
    SingleCalls(b, 200, benchmark::kMicrosecond);
}

template <const GridBench& grid>
void RedrawAtSize(benchmark::State& state) {
    SizedScene<grid>().Use(state.range(0));
    for (auto _ : state) grid.redraw();
    state.counters[grid.partsCounter] = grid.scene.components.Count();
}

// One step of a drag as the user makes it, through the canvas's handlers: press at `at` (the centre
// of an item clear of the drawn items, on the sized scene), move one cell right, release; the next
// step moves it back. `intact` tells that the drag changed nothing but the item's place, and
// `changedMore` says otherwise.
struct GridDragHandlers {
    void (*press)(int x, int y, int shift);
    void (*move)(int x, int y, int shift);
    void (*release)(int x, int y, int shift);
};

template <const GridBench& grid>
void DragStep(benchmark::State& state, const GridDragHandlers& handlers, Point (*at)(int64_t tiles),
              bool (*intact)(), const char* changedMore) {
    SizedGridScene& sized = SizedScene<grid>();
    sized.Use(state.range(0));
    grid.context().settings->tool = ToolId::Select;
    const int parts = grid.scene.components.Count();
    const bool there = sized.steps % 2 == 0;
    const int dx = there ? 30 : -30;
    const Point centre = at(sized.tiles);
    const Point from{centre.x + (there ? 0 : 30), centre.y};
    for (auto _ : state) {
        handlers.press(from.x, from.y, 0);
        handlers.move(from.x + dx, from.y, 0);
        handlers.release(from.x + dx, from.y, 0);
    }
    ++sized.steps;
    if (grid.scene.components.Count() != parts || grid.selected == 0 || !intact())
        state.SkipWithError(changedMore);
    state.counters[grid.partsCounter] = parts;
    state.counters["wires"] = grid.scene.wires.Count();
}

// A case's own scene: the sized scenes are forgotten, the editor's scene emptied, filled by `add`
// and the editor reset, as opening a file does.
template <const GridBench& grid, typename Add>
void PutCaseScene(const Add& add) {
    ForgetSizedScene<grid>();
    grid.scene = Scene();
    add();
    grid.reset();
}

// The canvas pair of one kind of costly case (named by its function), kept across its cases (each
// sets its ratio), made the view's.
template <const GridBench& grid, auto kind>
GridCanvasPair& CaseCanvases() {
    static GridCanvasPair canvases(grid);
    grid.setCanvases(&canvases.back, &canvases.front);
    return canvases;
}

// The costliest drawn items within the limits, in each style and at each ratio (largest_items.h).
template <const GridBench& grid>
void RedrawLargestItemsCase(benchmark::State& state) {
    GridCanvasPair& canvases = CaseCanvases<grid, &RedrawLargestItemsCase<grid>>();
    RedrawLargestItems(
        state, {&canvases.back, &canvases.front},
        [](LargestItems which) {
            PutCaseScene<grid>([which] {
                AddLargestDrawnItems(grid.scene.annotations, grid.scene.penDrawings, which, grid.width,
                                     grid.height);
            });
        },
        grid.redraw);
}

// Wide arrows and pen strokes across the view, at each ratio (largest_items.h).
template <const GridBench& grid>
void RedrawWideInkCase(benchmark::State& state) {
    GridCanvasPair& canvases = CaseCanvases<grid, &RedrawWideInkCase<grid>>();
    RedrawWideInk(
        state, {&canvases.back, &canvases.front},
        [](WideInk which) {
            PutCaseScene<grid>(
                [which] { AddWideInk(grid.scene, grid.editor, which, grid.width, grid.height); });
        },
        grid.redraw);
}

// Parts stacked in view with labels of each script and amount, at each ratio (labelled_parts.h).
template <const GridBench& grid>
void RedrawLabelsCase(benchmark::State& state) {
    GridCanvasPair& canvases = CaseCanvases<grid, &RedrawLabelsCase<grid>>();
    const auto script = static_cast<LabelScript>(state.range(0));
    const auto amount = static_cast<LabelAmount>(state.range(1));
    RedrawFirstAndWarm(
        state, {&canvases.back, &canvases.front},
        3000000 + state.range(0) * 1000 + state.range(1) * 100 + state.range(2),
        static_cast<double>(state.range(2)) / 10,
        [script, amount] {
            PutCaseScene<grid>([script, amount] {
                AddLabelledParts(grid.scene, grid.editor, grid.labelledKind, script, amount, 18, 14);
            });
        },
        grid.redraw, LabelledPartsName(state));
    state.counters["parts"] = grid.scene.components.Count();
}

// 10,000 pictures stacked over the form's view, added by `add` (stacked_pictures.h).
template <const GridBench& grid>
void RedrawStackedPicturesCase(benchmark::State& state, void (*add)(), const std::string& parts) {
    GridCanvasPair& canvases = CaseCanvases<grid, &RedrawStackedPicturesCase<grid>>();
    RedrawStackedPictures(
        state, {&canvases.back, &canvases.front}, [add] { PutCaseScene<grid>(add); }, grid.redraw, parts);
}
