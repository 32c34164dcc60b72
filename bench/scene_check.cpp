// What the check of a whole scene costs, which every editing step makes where it is recorded
// (EditorContext::PushUndoSnapshot, SceneLimitOf), beside the scene text the same step's snapshot
// writes anyway, on the largest scenes: the crowded board and household of 100 tiles
// (crowded_scenes.h, the largest tools/benchscenes writes), the lab of ten F100 circuits spread
// out (lab_scenes.h), and a lab filled to every limit at once (10,000 parts, 20,000 wires,
// 100,000 points, 10,000 drawn items, the most characters of text). The lab's text is also what a step
// without a snapshot (a wheel notch, a knob) keeps of the present. Each repetition is one call.
//
// Instructions of the check alone:
//   valgrind --tool=callgrind --toggle-collect='*SceneLimitOf*' bin/bench_scene_check
//     --benchmark_filter=BM_SceneCheck --benchmark_repetitions=1
#include <benchmark/benchmark.h>

#include <string>

#include "crowded_scenes.h"
#include "lab_scenes.h"
#include "model/scene.h"
#include "model/scene_limits.h"
#include "model/scene_text.h"
#include "single_calls.h"

namespace {

enum Which { kBoard, kHousehold, kLab, kFullLab };

// A lab at every count's most: every wire of two points but the last, which takes the points the
// strokes leave; the characters' limit's text in the annotations.
void BuildFullLab() {
    Scene& s = LabScene;
    s = Scene();
    for (int i = 1; i <= kMostComponents; ++i) {
        Component c;
        c.kind = "电阻";
        c.name = "电阻" + std::to_string(i);  // unlabelled: the annotations take the characters
        c.x = i % 1000;
        c.y = i / 1000;
        s.components.Append(c);
    }
    const int drawings = 1000, strokePoints = 50, annotations = 4000;
    const int64_t wirePoints = kMostPoints - int64_t{drawings} * strokePoints;
    for (int i = 1; i <= kMostWires; ++i) {
        Wire w;
        const int64_t points = i < kMostWires ? 2 : wirePoints - 2 * (kMostWires - 1);
        for (int64_t k = 0; k < points; ++k) w.path.Append({static_cast<int32_t>(k % 800), i % 600});
        s.wires.Append(w);
    }
    // As many characters as the characters' limit takes, each of three bytes, in one font and one
    // script (a megabyte of text is past that limit).
    const int64_t charactersEach = kMostCharacters / annotations;
    std::string text;
    for (int64_t k = 0; k < charactersEach; ++k) text += "电";
    for (int i = 0; i < annotations; ++i) {
        Annotation a;
        a.left = i % 600;
        a.top = i / 600;
        a.width = 200;
        a.height = 40;
        a.text = text;
        s.annotations.Append(a);
    }
    for (int i = 0; i < kMostDrawnItems - annotations - drawings; ++i)
        s.arrows.Append(Arrow{.headLength = 15, .shaftWidth = 3, .startX = i % 600, .dx = 40});
    for (int i = 0; i < drawings; ++i) {
        PenStroke stroke;
        stroke.width = 3;
        for (int k = 0; k < strokePoints; ++k) stroke.points.Append({k, i % 500});
        PenDrawing d;
        d.strokes.Append(stroke);
        s.penDrawings.Append(d);
    }
}

// The scene of the case, built at its first repetition.
std::pair<const Scene*, Editor> SceneOf(Which which) {
    static int built = -1;
    if (built != which) {
        switch (which) {
            case kBoard:
                crowded::BuildCrowdedBoard(100);
                break;
            case kHousehold:
                crowded::BuildCrowdedHousehold(100);
                break;
            case kLab:
                lab_scenes::BuildF100Lab(10, false);
                break;
            case kFullLab:
                BuildFullLab();
                break;
        }
        built = which;
    }
    switch (which) {
        case kBoard:
            return {&BoardScene, Editor::Board};
        case kHousehold:
            return {&HouseScene, Editor::House};
        case kLab:
        case kFullLab:
            break;
    }
    return {&LabScene, Editor::Lab};
}

void Count(benchmark::State& state, const Scene& s, Editor editor) {
    const SceneUsage u = UsageOf(s, editor);
    state.counters["components"] = static_cast<double>(u.components);
    state.counters["wires"] = static_cast<double>(u.wires);
    state.counters["points"] = static_cast<double>(u.points);
    state.counters["drawn items"] = static_cast<double>(u.drawnItems);
}

void BM_SceneCheck(benchmark::State& state) {
    const auto [scene, editor] = SceneOf(static_cast<Which>(state.range(0)));
    for (auto _ : state) {
        const SceneLimit limit = SceneLimitOf(*scene, editor);
        if (limit != SceneLimit::None) state.SkipWithError(SceneLimitReason(limit).c_str());
    }
    Count(state, *scene, editor);
}

void BM_SceneText(benchmark::State& state) {
    const auto [scene, editor] = SceneOf(static_cast<Which>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SerialiseScene(*scene, editor));
    Count(state, *scene, editor);
}

void Cases(benchmark::internal::Benchmark* b) {
    for (Which w : {kBoard, kHousehold, kLab, kFullLab}) b->Arg(w);
    SingleCalls(b, 200, benchmark::kMicrosecond);
}

BENCHMARK(BM_SceneCheck)->Apply(Cases);
BENCHMARK(BM_SceneText)->Apply(Cases);

}  // namespace

BENCHMARK_MAIN();
