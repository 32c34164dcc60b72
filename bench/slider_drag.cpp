// One step of a rheostat slider drag as the handler alone makes it: the mouse moves one pixel
// over the canvas, the contact follows by one percent, the lab is analysed and drawn again with
// its readings, onto a canvas pair with no window behind it (no paint, no flush: the whole step in
// the program's window is bench_window_drag's). The labs are those of lab_scenes.h (the F100
// circuit, or ten copies of it fed by one source, packed over one another or spread below), read
// back by the program's reader, with the program's default wire width; the first copy's
// potentiometer is dragged. Every repetition is one step: the figures are the median and the 99th
// percentile of a step's time.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/lab_analysis.h"
#include "lab_bench_main.h"
#include "lab_scenes.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labview/lab_port.h"
#include "labview/redraw.h"
#include "model/display_switches.h"
#include "model/editor_state.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/canvas/canvas.h"
#include "single_calls.h"

namespace {

// Arguments: copies of the circuit (1 or 10), packed (1) or spread (0). Each case builds its lab
// and grabs the slider once, at its first repetition; every repetition then moves it one step.
void BM_SliderDragStepHandlerOnly(benchmark::State& state) {
    struct Drag {
        int64_t key = -1;
        platform::Canvas back{1400, 900}, front{1400, 900};
        Point grab;
        int offset = 0, step = 1;
    };
    static Drag drag;
    const int64_t key = state.range(0) * 2 + state.range(1);
    if (drag.key != key) {
        if (drag.key >= 0) OnLabCanvasLeftReleased(drag.grab.x + drag.offset, drag.grab.y, 0);
        SwitchValues[DisplaySwitch::WireThickness] = 4;  // the program's default
        const std::string pot =
            lab_scenes::BuildF100Lab(static_cast<int>(state.range(0)), state.range(1) == 1).pot;
        std::string why;
        if (lab_scenes::AcceptedSceneText(Editor::Lab, why).empty()) {
            state.SkipWithError(why.c_str());
            return;
        }
        LabBackCanvas = &drag.back;
        LabFrontCanvas = &drag.front;
        ResetLabEditorState();
        AnalyseCircuit();
        // The press on the knob at 40 %, as the user grabs it.
        const Component& p = lab_scenes::Named(pot);
        drag.grab = {p.x + p.setting + 55, p.y + 10};
        drag.offset = 0;
        drag.step = 1;
        OnLabCanvasLeftPressed(drag.grab.x, drag.grab.y, 0);
        if (LabGesture.rheostatSliding != 1) {
            state.SkipWithError("the press did not grab the slider");
            return;
        }
        drag.key = key;
    }
    // The contact sweeps between 20 and 80 %, one pixel and one percent a step.
    const int64_t partial = LabPartialRedraws;
    for (auto _ : state) {
        if (drag.offset >= 40) drag.step = -1;
        if (drag.offset <= -20) drag.step = 1;
        drag.offset += drag.step;
        OnLabCanvasMouseMoved(drag.grab.x + drag.offset, drag.grab.y, 0);
    }
    state.counters["drawn in part"] = static_cast<double>(LabPartialRedraws - partial);
    state.counters["components"] = LabScene.components.Count();
    state.counters["wires"] = LabScene.wires.Count();
}
BENCHMARK(BM_SliderDragStepHandlerOnly)
    ->Args({1, 1})
    ->Args({10, 1})
    ->Args({10, 0})
    ->Apply([](benchmark::internal::Benchmark* b) { SingleCalls(b, 400, benchmark::kMillisecond); });

}  // namespace

int main(int argc, char** argv) {
    return RunLabBenchmarks(argc, argv);
}
