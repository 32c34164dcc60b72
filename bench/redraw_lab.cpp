// How long a full redraw of a busy lab takes (100 components, about 150 wires, 1200 × 800):
// a slider drag redraws the lab with readings after every analysis, so both together must fit
// well inside one frame. Also labs of 100, 1,000 and 10,000 parts packed inside the canvas or
// spread far beyond it, where the redraw should cost what is visible.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/lab_analysis.h"
#include "drawn_items.h"
#include "lab_bench_main.h"
#include "labelled_parts.h"
#include "labview/animation.h"
#include "labview/lab_port.h"
#include "labview/redraw.h"
#include "largest_items.h"
#include "model/display_switches.h"
#include "model/lab_kinds.h"
#include "model/lab_state.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/canvas/canvas.h"
#include "single_calls.h"
#include "stacked_pictures.h"

namespace {

struct KindSpec {
    const char* kind;
    const char* prefix;
    int count;
    int setting;
    Point plus, minus;  // terminal offsets of the two posts the fixture wires
    const char* plusSuffix;
    const char* minusSuffix;
};

// The mix of a large classroom circuit.
const KindSpec kMix[] = {
    {"电源", "电源", 1, 4, {0, 17}, {288, 17}, "∧", "∨"},
    {"变阻器", "变阻器", 3, 50, {48, 56}, {160, 56}, "左∧", "右∨"},
    {"电阻", "电阻", 40, 0, {26, 22}, {123, 22}, "∧", "∨"},
    {"电灯", "电灯", 20, 0, {22, 96}, {128, 96}, "∧", "∨"},
    {"流表单", "电流表", 4, 0, {121, 139}, {29, 139}, "∧", "∨"},
    {"压表单", "电压表", 3, 0, {121, 139}, {29, 139}, "∧", "∨"},
    {"流计单", "电流计", 1, 0, {121, 139}, {29, 139}, "∧", "∨"},
    {"二极管", "二极管", 1, 0, {42, 158}, {58, 143}, "∧", "∨"},
    {"温变电灯", "温变电灯", 1, 0, {22, 96}, {128, 96}, "∧", "∨"},
    {"开关", "开关", 10, 1, {23, 62}, {129, 62}, "∧", "∨"},
    {"接线柱", "接线柱", 15, 0, {49, 23}, {49, 23}, "∧", "∧"},
};

struct Placed {
    std::string name;
    Point plus, minus;
    const KindSpec* spec;
};

// `copies` times the mix: spread over rows of ten at 110 × 70 pixels (1,000 parts reach 7,000
// pixels down), or packed into rows of forty at 28 × 30 so that 1,000 parts fill 1200 × 800.
void BuildBusyLab(int copies = 1, bool packed = false) {
    LabScene = Scene();
    std::vector<Placed> placed;
    int n = 0;
    for (int copy = 1; copy <= copies; ++copy)
        for (const KindSpec& k : kMix) {
            for (int i = 1; i <= k.count; ++i, ++n) {
                // One power supply in all: the copies' supplies are resistors.
                const bool source = std::string(k.kind) == "电源" && copy == 1;
                Component c;
                c.kind = std::string(k.kind) == "电源" && !source ? "电阻" : k.kind;
                c.name = std::string(k.prefix) + std::to_string(i) + "_" + std::to_string(copy);
                c.label = source ? "电源" : "R" + std::to_string(n + 1);
                c.labelIsAscii = source ? 0 : 1;
                c.setting = k.setting;
                c.x = packed ? 20 + (n % 40) * 28 : 20 + (n % 10) * 110;
                c.y = packed ? 20 + (n / 40) * 30 : 20 + (n / 10) * 70;
                c.voltage = source ? 6 : 230.8;
                c.resistance = 10;
                c.ratedCurrent = 0.6;
                c.ratedVoltage = 3.8;
                LabScene.components.Append(c);
                placed.push_back({c.name,
                                  {c.x + k.plus.x, c.y + k.plus.y},
                                  {c.x + k.minus.x, c.y + k.minus.y},
                                  source || std::string(k.kind) != "电源" ? &k : &kMix[2]});
            }
        }
    Component mm;
    mm.kind = "多用表", mm.name = "多用表1", mm.label = "多用表", mm.setting = 9, mm.direction = 6;
    mm.x = 1000, mm.y = 300, mm.aux1 = 999, mm.aux2 = 648, mm.aux3 = 1077, mm.aux4 = 648;
    LabScene.components.Append(mm);

    auto wire = [](const Placed& a, bool aPlus, const Placed& b, bool bPlus, int32_t colour) {
        Wire w;
        Point p = aPlus ? a.plus : a.minus, q = bPlus ? b.plus : b.minus;
        w.path = {p, {p.x, (p.y + q.y) / 2}, {q.x, (p.y + q.y) / 2}, q};
        w.endA = a.name + (aPlus ? a.spec->plusSuffix : a.spec->minusSuffix);
        w.endB = b.name + (bPlus ? b.spec->plusSuffix : b.spec->minusSuffix);
        w.colour = colour;
        LabScene.wires.Append(w);
    };
    for (size_t i = 0; i + 1 < placed.size(); ++i) wire(placed[i], false, placed[i + 1], true, 0x00FF0000);
    for (size_t i = 2; i + 2 < placed.size(); i += 2) wire(placed[i], true, placed[i + 2], true, 0x000000FF);
    wire(placed.back(), false, placed.front(), false, 0);

    Annotation note;
    note.left = 30, note.top = 740, note.lineHeight = 14,
    note.text = "串并联混合电路\r\n调节滑动变阻器观察电表示数";
    LabScene.annotations.Append(note);
    RestoreDerivedState(Editor::Lab);
}

// Redraws with readings on the given canvases, as after every analysis of a slider drag.
void TimeRedraws(benchmark::State& state, platform::Canvas& back, platform::Canvas& front) {
    LabBackCanvas = &back;
    LabFrontCanvas = &front;
    for (auto _ : state) {
        ForgetLabDrawing();  // the whole lab, as after an edit: a redraw with nothing changed draws nothing
        RedrawLabWindow(1);
        benchmark::DoNotOptimize(front.GetPixel(600, 400));
    }
    state.counters["components"] = LabScene.components.Count();
    state.counters["wires"] = LabScene.wires.Count();
    LabBackCanvas = LabFrontCanvas = nullptr;
}

void BM_RedrawLabWithReadings(benchmark::State& state) {
    BuildBusyLab();
    RunLabAnalysis();
    platform::Canvas back(1200, 800), front(1200, 800);
    TimeRedraws(state, back, front);
}
BENCHMARK(BM_RedrawLabWithReadings)->Unit(benchmark::kMillisecond);

// Labs of about 100, 1,000 and 10,000 parts (one, ten or a hundred copies of the mix), packed
// inside the canvas (1) or spread beyond it (0). Every repetition is one redraw.
void BM_RedrawLab(benchmark::State& state) {
    // Each repetition calls this anew: the lab and the canvases are made once per case, so that
    // every timed redraw is a warm one, as at a mouse move.
    static int64_t built = -1;
    static platform::Canvas back(1200, 800), front(1200, 800);
    const int64_t key = state.range(0) * 2 + state.range(1);
    if (built != key) {
        BuildBusyLab(static_cast<int>(state.range(0)), state.range(1) == 1);
        RunLabAnalysis();
        LabBackCanvas = &back;
        LabFrontCanvas = &front;
        RedrawLabWindow(1);
        built = key;
    }
    TimeRedraws(state, back, front);
}
BENCHMARK(BM_RedrawLab)
    ->ArgsProduct({{1, 10, 100}, {0, 1}})
    ->Iterations(1)
    ->Repetitions(50)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("p50", [](const std::vector<double>& v) {
        std::vector<double> s = v;
        std::sort(s.begin(), s.end());
        return s[s.size() / 2];
    });

// The lab of the costliest drawn items within the limits, in each style and at each ratio
// (largest_items.h), on a canvas of 1200 x 800.
void BM_RedrawLabLargestItems(benchmark::State& state) {
    static platform::Canvas back(1200, 800), front(1200, 800);
    LabBackCanvas = &back;
    LabFrontCanvas = &front;
    RedrawLargestItems(
        state, {&back, &front},
        [](LargestItems which) {
            LabScene = Scene();
            AddLargestDrawnItems(LabScene.annotations, LabScene.penDrawings, which, 1200, 800);
            RestoreDerivedState(Editor::Lab);
            RunLabAnalysis();
        },
        [] {
            ForgetLabDrawing();  // the whole lab, as after an edit
            RedrawLabWindow(1);
        });
    LabBackCanvas = LabFrontCanvas = nullptr;
}
BENCHMARK(BM_RedrawLabLargestItems)->Apply(LargestItemsCases);

// The lab of wide lines at the line area's limit, at each ratio (largest_items.h).
void BM_RedrawLabWideInk(benchmark::State& state) {
    static platform::Canvas back(1200, 800), front(1200, 800);
    LabBackCanvas = &back;
    LabFrontCanvas = &front;
    RedrawWideInk(
        state, {&back, &front},
        [](WideInk which) {
            LabScene = Scene();
            SwitchValues[DisplaySwitch::WireThickness] = 6;  // the thickest wires the display offers
            AddWideInk(LabScene, Editor::Lab, which, 1200, 800);
            RestoreDerivedState(Editor::Lab);
            RunLabAnalysis();
        },
        [] {
            ForgetLabDrawing();
            RedrawLabWindow(1);
        });
    LabBackCanvas = LabFrontCanvas = nullptr;
}
BENCHMARK(BM_RedrawLabWideInk)->Apply(WideInkCases);

// Parts stacked in view with labels of each script and amount, at each ratio (labelled_parts.h),
// in the large label text, a whole redraw each time.
void BM_RedrawLabLabels(benchmark::State& state) {
    static platform::Canvas back(1200, 800), front(1200, 800);
    LabBackCanvas = &back;
    LabFrontCanvas = &front;
    const auto script = static_cast<LabelScript>(state.range(0));
    const auto amount = static_cast<LabelAmount>(state.range(1));
    SwitchValues[DisplaySwitch::LabelTextSize] = 1;
    RedrawFirstAndWarm(
        state, {&back, &front}, 3000000 + state.range(0) * 1000 + state.range(1) * 100 + state.range(2),
        static_cast<double>(state.range(2)) / 10,
        [script, amount] {
            LabScene = Scene();
            AddLabelledParts(LabScene, Editor::Lab, "电阻", script, amount, 1100, 720);
            RestoreDerivedState(Editor::Lab);
            RunLabAnalysis();
        },
        [] {
            ForgetLabDrawing();
            RedrawLabWindow(1);
        },
        LabelledPartsName(state));
    state.counters["parts"] = LabScene.components.Count();
    SwitchValues[DisplaySwitch::LabelTextSize] = 0;
    LabBackCanvas = LabFrontCanvas = nullptr;
}
BENCHMARK(BM_RedrawLabLabels)->Apply(LabelledPartsCases);

// About 1,000 parts packed into the canvas (ten copies of the mix), each with a label of about 1 KB:
// characters of 2,000 common Chinese ones, or letters and digits (`ascii`), in the label font, up to
// 1,024 bytes (a line shaped whole) or 1,040 (a line shaped in pieces). Every label is a line some
// thousands of pixels long centred on its part, so every one crosses the view, and the canvas takes
// the lab's extent as the window's does (its widest, 4096 pixels).
// Arguments: the ratio in hundredths, 1 for letters, the label's most bytes.
void BM_RedrawLabLongLabels(benchmark::State& state) {
    static platform::Canvas back(1200, 800), front(1200, 800);
    LabBackCanvas = &back;
    LabFrontCanvas = &front;
    LabViewPort.setCanvasExtent = [](int width, int height) {
        front.Resize(std::max(width, 1200), std::max(height, 800));
    };
    const bool ascii = state.range(1) == 1;
    const size_t bytes = static_cast<size_t>(state.range(2));
    RedrawFirstAndWarm(
        state, {&back, &front}, 1000000 + state.range(2) * 10000 + state.range(0) * 10 + state.range(1),
        static_cast<double>(state.range(0)) / 100,
        [ascii, bytes] {
            BuildBusyLab(10, true);
            uint32_t seed = 11;
            for (Component& c : LabScene.components) {
                std::string label;
                while (label.size() + 3 <= bytes) {
                    seed = seed * 1664525u + 1013904223u;
                    if (ascii) {
                        label += "AR0123456789abcdefghijklmnopqrstuvwxyz"[(seed >> 8) % 38];
                        continue;
                    }
                    const int ch = 0x4E00 + static_cast<int>((seed >> 8) % 2000);
                    label += static_cast<char>(0xE0 | (ch >> 12));
                    label += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
                    label += static_cast<char>(0x80 | (ch & 0x3F));
                }
                c.label = label;
                c.labelIsAscii = ascii ? 1 : 0;
            }
            RestoreDerivedState(Editor::Lab);
            RunLabAnalysis();
        },
        [] {
            ForgetLabDrawing();
            RedrawLabWindow(1);
        },
        ascii ? "labels of 1 KB of letters" : "labels of 1 KB of Chinese");
    state.counters["width"] = front.Width();
    LabViewPort.setCanvasExtent = nullptr;
    LabBackCanvas = LabFrontCanvas = nullptr;
}
BENCHMARK(BM_RedrawLabLongLabels)
    ->ArgsProduct({{100, 125, 150, 175, 200}, {0, 1}, {1024, 1040}})
    ->Apply([](benchmark::internal::Benchmark* b) { SingleCalls(b, 3, benchmark::kMillisecond); });

// 10,000 flasks with their thermometers, at seven temperatures, stacked over the first view
// (stacked_pictures.h).
void BM_RedrawLabStackedPictures(benchmark::State& state) {
    static platform::Canvas back(1200, 800), front(1200, 800);
    LabBackCanvas = &back;
    LabFrontCanvas = &front;
    RedrawStackedPictures(
        state, {&back, &front},
        [] {
            LabScene = Scene();
            for (int n = 0; n < 10000; ++n) {
                Component c;
                c.kind = "电热烧瓶";
                c.name = "电热烧瓶" + std::to_string(n + 1);
                c.label = "R" + std::to_string(n + 1);
                c.labelIsAscii = 1;
                c.resistance = 5;
                c.direction = 1;  // the thermometer shown
                c.extra = 20 + n % 7 * 10;
                c.x = 10 + n * 37 % 1040;
                c.y = 10 + n * 53 % 360;
                LabScene.components.Append(c);
            }
            RestoreDerivedState(Editor::Lab);
            RunLabAnalysis();
        },
        [] {
            ForgetLabDrawing();
            RedrawLabWindow(1);
        },
        "10,000 flasks");
    LabBackCanvas = LabFrontCanvas = nullptr;
}
BENCHMARK(BM_RedrawLabStackedPictures)->Apply(StackedPictureCases);

// One step of a crowded lab drawn again in part, as a drag or a running lab draws it: ten copies of
// the mix packed into the canvas (about 1,000 parts), at a ratio. The step is a reading of the lab
// running (the first rheostat's contact a step further, the lab analysed: every meter's needle and
// every lamp may change; the powered-time clock shown and a tick further), or a lamp moved three
// pixels with the ends of its wires. Only the redraw is timed;
// `partial` counts the steps drawn in part, `whole_ms` is a whole redraw of the lab at that ratio.
// Arguments: the ratio in tenths, the step (0 a reading, 1 a part moved).
[[gnu::noinline]] void RedrawLabStep() {
    RedrawLabWindow(1);
}
[[gnu::noinline]] void RedrawLabWhole() {
    ForgetLabDrawing();
    RedrawLabWindow(1);
}

void BM_RedrawLabStep(benchmark::State& state) {
    static platform::Canvas back(1200, 800), front(1200, 800);
    static int64_t built = -1;
    static int offset = 0, step = 1;
    static double wholeMs = 0;
    const bool move = state.range(1) == 1;
    LabBackCanvas = &back;
    LabFrontCanvas = &front;
    SwitchValues[DisplaySwitch::Clock] = move ? 0 : 1;
    if (built != state.range(0) * 2 + state.range(1)) {
        const double ratio = static_cast<double>(state.range(0)) / 10;
        back.SetPixelRatio(ratio);
        front.SetPixelRatio(ratio);
        BuildBusyLab(10, true);
        RunLabAnalysis();
        RedrawLabWhole();
        const auto t0 = std::chrono::steady_clock::now();
        RedrawLabWhole();
        wholeMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        built = state.range(0) * 2 + state.range(1);
        offset = 0;
        step = 1;
    }
    int lamp = 0, rheostat = 0;
    for (int i = 1; i <= LabScene.components.Count(); ++i) {
        if (!lamp && LabScene.components[i].kind == "电灯") lamp = i;
        if (!rheostat && LabScene.components[i].kind == "变阻器") rheostat = i;
    }
    const int64_t partial = LabPartialRedraws;
    for (auto _ : state) {
        state.PauseTiming();
        // Right and back by up to 90 pixels, or the contact between 20 and 80 %.
        if (offset >= 30) step = -1;
        if (offset <= (move ? 0 : -30)) step = 1;
        offset += step;
        if (move) {
            Component& c = LabScene.components[lamp];
            const int d = 3 * step;
            c.x += d;
            for (Wire& w : LabScene.wires) {
                if (w.path.IsEmpty()) continue;
                if (w.endA.rfind(c.name, 0) == 0) w.path[1] = {w.path[1].x + d, w.path[1].y};
                if (w.endB.rfind(c.name, 0) == 0) w.path.Last() = {w.path.Last().x + d, w.path.Last().y};
            }
        } else {
            LabScene.components[rheostat].setting = 50 + offset;
            RunLabAnalysis();
            // Running: powered (as a warming flask would have it) and its clock a tick on.
            LabPowered = 1;
            PoweredTimeMs += AnimationIntervalMs;
        }
        state.ResumeTiming();
        RedrawLabStep();
    }
    state.counters["partial"] = static_cast<double>(LabPartialRedraws - partial);
    state.counters["whole_ms"] = wholeMs;
    SwitchValues[DisplaySwitch::Clock] = LabPowered = 0;
    LabBackCanvas = LabFrontCanvas = nullptr;
}
BENCHMARK(BM_RedrawLabStep)
    ->ArgsProduct({{10, 15, 20}, {0, 1}})
    ->Apply([](benchmark::internal::Benchmark* b) { SingleCalls(b, 40, benchmark::kMillisecond); });

// A tick of a running lab (OnAnimationTick: the clock a tick on, the flasks warmed, the motors
// turned, the lab drawn again): the busy lab of about 100 parts with a motor turning fast and a
// flask warming (their results as an analysis leaves them), alone or with 2,000 flasks more in
// view, packed over 1,800 × 1,000, at a ratio, the powered-time clock shown or hidden. `partial`
// counts the ticks drawn in part; `whole_ms` is a whole redraw of the lab at that ratio. Arguments:
// the ratio in tenths, the flasks more (0 or 2000), the clock shown (1) or hidden (0).
[[gnu::noinline]] void RunningLabTick() {
    OnAnimationTick();
}

void BM_RunningLabTick(benchmark::State& state) {
    static platform::Canvas back(1800, 1000), front(1800, 1000);
    static int64_t built = -1;
    static double wholeMs = 0;
    const int64_t key = state.range(0) * 10000 + state.range(1);
    LabBackCanvas = &back;
    LabFrontCanvas = &front;
    if (built != key) {
        const double ratio = static_cast<double>(state.range(0)) / 10;
        back.SetPixelRatio(ratio);
        front.SetPixelRatio(ratio);
        BuildBusyLab();
        RunLabAnalysis();
        Component motor;
        motor.kind = "电动机", motor.name = "电动机1", motor.label = "M1", motor.labelIsAscii = 1;
        motor.x = 300, motor.y = 470, motor.resistance = 18;
        motor.results.MotorSpeed = 3, motor.results.MotorDirection = 1;
        LabScene.components.Append(motor);
        for (int n = 0; n <= state.range(1); ++n) {
            Component flask;
            flask.kind = "电热烧瓶", flask.name = "电热烧瓶" + std::to_string(n + 1);
            flask.label = "R" + std::to_string(n + 200), flask.labelIsAscii = 1;
            flask.resistance = 5, flask.extra = 20, flask.direction = n % 2;
            flask.x = n == 0 ? 1150 : 20 + (n - 1) % 50 * 34;
            flask.y = n == 0 ? 440 : 20 + (n - 1) / 50 * 15;
            // The first warms as a flask on 6 V does; the others stand unpowered.
            if (n == 0) flask.results.Powered = 1, flask.results.Power = 7.2;
            LabScene.components.Append(flask);
        }
        RestoreDerivedState(Editor::Lab);
        ForgetLabDrawing();
        RedrawLabWindow(1);
        const auto t0 = std::chrono::steady_clock::now();
        ForgetLabDrawing();
        RedrawLabWindow(1);
        wholeMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        built = key;
    }
    SwitchValues[DisplaySwitch::Clock] = static_cast<int>(state.range(2));
    LabPowered = 1;
    ClockFrozen = 0;
    RedrawLabWindow(0);
    const int64_t partial = LabPartialRedraws;
    for (auto _ : state) RunningLabTick();
    state.counters["partial"] = static_cast<double>(LabPartialRedraws - partial);
    state.counters["whole_ms"] = wholeMs;
    SwitchValues[DisplaySwitch::Clock] = LabPowered = 0;
    LabBackCanvas = LabFrontCanvas = nullptr;
}
BENCHMARK(BM_RunningLabTick)
    ->ArgsProduct({{10, 15, 20}, {0, 2000}, {1, 0}})
    ->Apply([](benchmark::internal::Benchmark* b) { SingleCalls(b, 50, benchmark::kMillisecond); });

}  // namespace

int main(int argc, char** argv) {
    return RunLabBenchmarks(argc, argv);
}
