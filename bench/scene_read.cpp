// What reading one large record of a file costs: a pen drawing of many strokes (three fields a
// stroke), and the largest record of each kind that the scene limits let through. Each is one file
// of that record alone, read as a file is opened (ReadCheck::File, every limit checked); each
// repetition is one read, reported with the file's bytes. A record reads in time linear in its
// size whatever order its fields are asked for (BM_FieldsInAnyOrder: the largest pen drawing's
// fields front to back, back to front and at random): 30,000 strokes within 0.1 s, 100,000 (the
// points' limit, a point a stroke) within 0.5 s; when each field before the one the cursor stood
// at was found from the record's start, 9 s and 100 s.
//
// Instructions of the reads alone, of the 20 repetitions of a case together:
//   valgrind --tool=callgrind --toggle-collect='*ParseSceneText*' bin/bench_scene_read
//     --benchmark_filter=BM_ReadRecord/2/
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/record_fields.h"
#include "model/scene.h"
#include "model/scene_limits.h"
#include "model/scene_text.h"
#include "single_calls.h"

namespace {

enum Which {
    kStrokes10000,
    kStrokes30000,
    kStrokesAtTheLimit,  // 100,000 strokes of a point each
    kPointsOfAStroke,    // one stroke of 100,000 points
    kPointsOfALabWire,
    kPointsOfABoardWire,
    kLongestLabel,     // the characters' limit of a label, each written as an escape
    kLongestFace,      // the text limit of an annotation's face, each byte an escape
    kLongestJunction,  // 64 MB of wire numbers naming no wire, dropped as they are read
    kCases,
};

std::string Points(int64_t count) {
    std::string s;
    for (int64_t i = 0; i < count; ++i) s += (i ? ";" : "") + std::to_string(i % 2) + ",7";
    return s;
}

std::string Repeated(const std::string& piece, int64_t count) {
    std::string s;
    s.reserve(piece.size() * static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) s += piece;
    return s;
}

std::string Strokes(int64_t count) {
    return "SCENE|1|1‖\n§" + std::to_string(count) + Repeated("|0|1|0,0", count) + "‖\n";
}

std::pair<std::string, Editor> TextOf(Which which) {
    switch (which) {
        case kStrokes10000:
            return {Strokes(10000), Editor::Lab};
        case kStrokes30000:
            return {Strokes(30000), Editor::Lab};
        case kStrokesAtTheLimit:
            return {Strokes(kMostPoints), Editor::Lab};
        case kPointsOfAStroke:
            return {"SCENE|1|1‖\n§1|0|1|" + Points(kMostPoints) + "‖\n", Editor::Lab};
        case kPointsOfALabWire:
            return {"SCENE|1|1‖\n●0|" + Points(kMostPoints) + "|0||‖\n", Editor::Lab};
        case kPointsOfABoardWire:
            return {"SCENE|1|2‖\n●1|" + Points(kMostPoints) + "|0||‖\n", Editor::Board};
        case kLongestLabel:
            return {"SCENE|1|1‖\n■电阻1|" + Repeated("\\007C", kMostCharacters) +
                        "|0|电阻|0|0|0|0|0|5|0|0|0|0|0|0|0|0|0‖\n",
                    Editor::Lab};
        case kLongestFace:
            return {"SCENE|1|2‖\n★10|10|100|20|6|12|0|0|0|0|0|9|" +
                        Repeated("\\0066", static_cast<int64_t>(kMostTextBytes)) + "|0|‖\n",
                    Editor::Board};
        case kLongestJunction: {
            const size_t members = (MaxSceneTextBytes - 100) / 2 / 2;
            return {"SCENE|1|2‖\n⊙0|0|0|" + Repeated("1;", static_cast<int64_t>(members)) + "1|" +
                        Repeated("2;", static_cast<int64_t>(members)) + "2|‖\n",
                    Editor::Board};
        }
        case kCases:
            break;
    }
    return {};
}

void BM_ReadRecord(benchmark::State& state) {
    const auto [text, editor] = TextOf(static_cast<Which>(state.range(0)));
    for (auto _ : state) {
        Scene scene;
        const ParseResult r = ParseSceneText(text, editor, scene, ReadCheck::File);
        if (r.status != ParseStatus::Complete) state.SkipWithError(r.reason.c_str());
        benchmark::DoNotOptimize(scene);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

void Cases(benchmark::internal::Benchmark* b) {
    for (int w = 0; w < kCases; ++w) b->Arg(w);
    SingleCalls(b, 20, benchmark::kMillisecond);
}

BENCHMARK(BM_ReadRecord)->Apply(Cases);

enum Order { kFrontToBack, kBackToFront, kAtRandom };

// The fields of the largest pen drawing's record (300,001 of them) found in each order, each once.
void BM_FieldsInAnyOrder(benchmark::State& state) {
    const std::string text = Strokes(kMostPoints);
    const size_t from = text.find("§") + std::string_view("§").size();
    const std::string_view body = std::string_view(text).substr(from, text.rfind("‖") - from);
    const size_t count = 1 + 3 * static_cast<size_t>(kMostPoints);
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i) order[i] = i;
    if (state.range(0) == kBackToFront) std::reverse(order.begin(), order.end());
    if (state.range(0) == kAtRandom) std::shuffle(order.begin(), order.end(), std::mt19937(117));
    for (auto _ : state) {
        const RecordFields f(body, count);
        size_t bytes = 0;
        for (size_t i : order) bytes += f[i].size();
        benchmark::DoNotOptimize(bytes);
    }
}

BENCHMARK(BM_FieldsInAnyOrder)->Arg(kFrontToBack)->Arg(kBackToFront)->Arg(kAtRandom)->Apply([](auto* b) {
    SingleCalls(b, 20, benchmark::kMillisecond);
});

}  // namespace

BENCHMARK_MAIN();
