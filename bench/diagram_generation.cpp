// The simplified diagram of resistor ladders, series chains and parallel sets of 20, 40 and 80
// parts: the generation alone (the passes and the plan) and the generation with the drawing on a
// canvas, without writing a picture file. The work should grow about linearly with the parts. For
// chains and parallel sets of 250 to 9,999 parts, the generation alone and the lab's 电路图 button
// through the window's paint (bench/diagram_labs.h; `benchscenes lab-parallel N OUT` writes such a
// lab for diagramtool); through the button too, ladders of 100 and 127 rungs and the largest lab
// of each shape that the program draws, the worst diagrams it accepts. Their processor time, peak
// memory and instructions, one benchmark a process:
//   /usr/bin/time -v bin/bench_diagram_generation --benchmark_filter='DiagramButtonLargest/ladder'
//   valgrind --tool=callgrind --toggle-collect='*ButtonOnLab*' bin/bench_diagram_generation
//            --benchmark_filter='DiagramButtonLargest/ladder'
//
// FirstDiagram and SecondDiagram draw one lab each (a rheostat and a switch before a ladder), alike
// but for the parts' names, so that both draw labels never drawn before: run in a fresh process
// they show what the first diagram a user asks for costs over a later one, tables read on first
// use included. As in the program, whose window has drawn texts long before any diagram and which
// reads ahead what a first diagram needs a while after its window is up (PrepareFirstDiagram), the
// fonts and that reading are done before the benchmarks run; QUORVANE_NO_READ_AHEAD=1 leaves the
// reading ahead to the first diagram. Count instructions per benchmark with
//   valgrind --tool=callgrind --toggle-collect='*FirstDiagram*' bin/bench_diagram_generation
//            --benchmark_filter='FirstDiagram|SecondDiagram'
// and likewise for SecondDiagram.
#include "diagram/diagram_generation.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "diagram/diagram_window.h"
#include "diagram/plan_drawing.h"
#include "diagram/render/diagram_globals.h"
#include "diagram/render/first_diagram.h"
#include "diagram/render/symbols.h"
#include "diagram_labs.h"
#include "platform/app.h"
#include "platform/canvas/canvas.h"
#include "platform/dialogs.h"
#include "thread_clock.h"

namespace {

using namespace diagram_labs;

void Check(const DiagramPlan& plan, benchmark::State& state) {
    if (plan.result != 0) state.SkipWithError("the diagram was refused");
}

void PlanOnly(benchmark::State& state, Shape shape) {
    const DiagramSource source = ShapeLab(shape, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DiagramPlan plan = PlanDiagram(source, DiagramSettings{});
        benchmark::DoNotOptimize(plan.steps);
        Check(plan, state);
    }
}

void PlanAndDraw(benchmark::State& state, const DiagramSource& source) {
    platform::Canvas canvas;
    DiagramCanvas = &canvas;
    for (auto _ : state) {
        DiagramPlan plan = PlanDiagram(source, DiagramSettings{});
        Check(plan, state);
        canvas.Resize(plan.canvasWidth, plan.canvasHeight);
        DrawDiagramPlan(plan);
    }
    DiagramCanvas = nullptr;
}

void BM_FirstDiagram(benchmark::State& state) {
    PlanAndDraw(state, ClassroomLab(0));
}
void BM_SecondDiagram(benchmark::State& state) {
    PlanAndDraw(state, ClassroomLab(100));
}
// Registered before the others, so that an unfiltered run starts with them.
BENCHMARK(BM_FirstDiagram)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondDiagram)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PlanLadder(benchmark::State& state) {
    PlanOnly(state, kLadder);
}
void BM_PlanChain(benchmark::State& state) {
    PlanOnly(state, kChain);
}
void BM_PlanParallel(benchmark::State& state) {
    PlanOnly(state, kParallel);
}
BENCHMARK(BM_PlanLadder)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanChain)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanParallel)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

void BM_DrawLadder(benchmark::State& state) {
    PlanAndDraw(state, ShapeLab(kLadder, static_cast<int>(state.range(0))));
}
void BM_DrawChain(benchmark::State& state) {
    PlanAndDraw(state, ShapeLab(kChain, static_cast<int>(state.range(0))));
}
void BM_DrawParallel(benchmark::State& state) {
    PlanAndDraw(state, ShapeLab(kParallel, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DrawLadder)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawChain)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawParallel)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

// The labs of the cost's growth: 250 to 8,000 resistors, doubling, and 9,999 (with the supply, as
// many parts as a lab may hold). From 1,000 resistors on, in parallel or in a chain, the drawing
// would pass the largest diagram, and the program refuses it with its message.
void LargeSizes(benchmark::internal::Benchmark* b) {
    for (int n : {250, 500, 1000, 2000, 4000, 8000, 9999}) b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

// The generation and its plan as the window runs them, a refusal included.
void PlanLarge(benchmark::State& state, Shape shape) {
    const DiagramSource source = ShapeLab(shape, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DiagramPlan plan = PlanDiagram(source, DiagramSettings{});
        benchmark::DoNotOptimize(plan.steps);
        state.counters["refused"] = plan.result;
    }
}
void BM_PlanParallelLarge(benchmark::State& state) {
    PlanLarge(state, kParallel);
}
void BM_PlanChainLarge(benchmark::State& state) {
    PlanLarge(state, kChain);
}
BENCHMARK(BM_PlanParallelLarge)->Apply(LargeSizes);
BENCHMARK(BM_PlanChainLarge)->Apply(LargeSizes);

// Counts the paint events of the diagram window's widgets.
class PaintWatch : public QObject {
  public:
    int painted = 0;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || !o->isWidgetType()) return false;
        const QWidget* top = static_cast<QWidget*>(o)->window();
        if (platform::Window* w = DiagramWindow();
            w && top && top->windowTitle().toStdString() == w->Caption())
            ++painted;
        return false;
    }
};

// The lab's 电路图 button as a user waits for it: the button's handler opens the diagram window,
// which generates and draws, and the window is painted; or the refusal's message is shown (its
// answer scripted) and the window closed. Timed on the main thread's processor clock, from the
// press to the last event the window's showing queued. The window is closed again untimed. The
// counters: whether it was refused, the canvas drawn and the pixel ratio of its raster, and the
// process's peak memory so far (run one benchmark alone for its own peak).
void ButtonOnLab(benchmark::State& state, Shape shape, int parts) {
    SetLabScene(ShapeLab(shape, parts));
    platform::ScopedScriptedDialogs dialogs;
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    for (auto _ : state) {
        watch.painted = 0;
        const double start = ThreadSeconds();
        OnDiagramToolbarButton(1);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (DiagramWindow() && watch.painted == 0 && std::chrono::steady_clock::now() < giveUp)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.SetIterationTime(ThreadSeconds() - start);
        if (DiagramWindow() && watch.painted == 0) state.SkipWithError("the window was never painted");
        state.counters["refused"] = DiagramWindow() ? 0 : 1;
        if (platform::Window* w = DiagramWindow()) {
            const platform::Canvas& canvas = w->Get("电路图画板").Raster();
            state.counters["width"] = canvas.Width();
            state.counters["height"] = canvas.Height();
            state.counters["ratio"] = canvas.PixelRatio();
            w->Close();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["parts"] = parts;
    qApp->removeEventFilter(&watch);
    // Closing the window releases the symbol pictures the other benchmarks draw with.
    LoadDiagramSymbolPictures();
    LabScene = Scene();
}
void BM_DiagramButtonParallel(benchmark::State& state) {
    ButtonOnLab(state, kParallel, static_cast<int>(state.range(0)));
}
void BM_DiagramButtonChain(benchmark::State& state) {
    ButtonOnLab(state, kChain, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_DiagramButtonParallel)->Apply(LargeSizes)->UseManualTime()->Iterations(3);
BENCHMARK(BM_DiagramButtonChain)->Apply(LargeSizes)->UseManualTime()->Iterations(3);

void ButtonRuns(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
}

// Ladders of 100 and 127 rungs: the largest the program once drew, far larger than their parts.
void BM_DiagramButtonLadder(benchmark::State& state) {
    ButtonOnLab(state, kLadder, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_DiagramButtonLadder)->Arg(200)->Arg(254)->Apply(ButtonRuns);

// The most resistors of a shape whose diagram the program draws (a lab holds 9,999 parts, the
// supply among them), found by halving on the plan alone: in each shape the drawing grows with the
// parts. They are the same on every screen; QT_SCALE_FACTOR=1.5 or 2 runs the window at that pixel
// ratio, its raster drawn at the highest ratio within the largest diagram (the "ratio" counter).
// The most resistors of a shape whose plan `takes` (bisected: what takes a lab takes every smaller).
int LargestWhere(Shape shape, const std::function<bool(const DiagramPlan&)>& takes) {
    int drawn = 0, refused = 9999;
    while (refused - drawn > 1) {
        const int middle = (drawn + refused) / 2;
        (takes(PlanDiagram(ShapeLab(shape, middle), DiagramSettings{})) ? drawn : refused) = middle;
    }
    return drawn;
}
int LargestAccepted(Shape shape) {
    return LargestWhere(shape, [](const DiagramPlan& plan) { return plan.result == 0; });
}

// The worst diagrams the program accepts, through the button and the window's paint: the largest
// ladder (the largest drawing of the fewest parts), parallel set, chain and square of chains.
void BM_DiagramButtonLargest(benchmark::State& state, Shape shape) {
    ButtonOnLab(state, shape, LargestAccepted(shape));
}
BENCHMARK_CAPTURE(BM_DiagramButtonLargest, ladder, kLadder)->Apply(ButtonRuns);
BENCHMARK_CAPTURE(BM_DiagramButtonLargest, parallel, kParallel)->Apply(ButtonRuns);
BENCHMARK_CAPTURE(BM_DiagramButtonLargest, chain, kChain)->Apply(ButtonRuns);
BENCHMARK_CAPTURE(BM_DiagramButtonLargest, grid, kGrid)->Apply(ButtonRuns);

// The most resistors of a shape whose diagram is drawn at a ratio above 1 on a screen that has one:
// the raster and the picture kept of it then hold most beside the canvas pixels, the most memory a
// diagram takes there (run with QT_SCALE_FACTOR=1.5 or 2).
int LargestAboveRatioOne(Shape shape) {
    return LargestWhere(shape, [](const DiagramPlan& plan) {
        return plan.result == 0 && LargestDiagramRatio(plan.canvasWidth, plan.canvasHeight) > 1;
    });
}
void BM_DiagramButtonLargestAboveRatioOne(benchmark::State& state, Shape shape) {
    ButtonOnLab(state, shape, LargestAboveRatioOne(shape));
}
BENCHMARK_CAPTURE(BM_DiagramButtonLargestAboveRatioOne, ladder, kLadder)->Apply(ButtonRuns);
BENCHMARK_CAPTURE(BM_DiagramButtonLargestAboveRatioOne, parallel, kParallel)->Apply(ButtonRuns);
BENCHMARK_CAPTURE(BM_DiagramButtonLargestAboveRatioOne, chain, kChain)->Apply(ButtonRuns);

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // nothing is shown; run without a display
#endif
    platform::InitApplication(argc, argv);  // the drawing's texts need the application's fonts
    LoadDiagramSymbolPictures();
    platform::Canvas fonts;
    fonts.Text(0, 0, "电阻");
    const char* noReadAhead = std::getenv("QUORVANE_NO_READ_AHEAD");
    if (!noReadAhead || std::string(noReadAhead) != "1") PrepareFirstDiagram();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReleaseDiagramSymbolPictures();
    platform::ShutdownApplication();
    return 0;
}
