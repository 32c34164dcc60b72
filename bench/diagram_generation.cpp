// The simplified diagram of resistor ladders, series chains and parallel sets of 20, 40 and 80
// parts: the generation alone (the passes and the plan) and the generation with the drawing on a
// canvas, without writing a picture file. The work should grow about linearly with the parts.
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

#include <cstdlib>
#include <string>

#include "diagram/plan_drawing.h"
#include "diagram/render/diagram_globals.h"
#include "diagram/render/first_diagram.h"
#include "diagram/render/symbols.h"
#include "platform/app.h"
#include "platform/canvas.h"

namespace {

enum Shape { kLadder, kChain, kParallel };

class LabOf {
  public:
    explicit LabOf(int firstResistor = 0) : resistors_(firstResistor) {
        source_.mode = 1;
        Part("电源", "电源1");
    }
    std::string Resistor() {
        const std::string name = "电阻" + std::to_string(++resistors_);
        Part("电阻", name);
        return name;
    }
    void Part(const std::string& kind, const std::string& name) {
        Component c;
        c.kind = kind;
        c.name = name;
        c.label = name;
        source_.parts.Append(c);
    }
    void Wire(const std::string& a, const std::string& b) {
        ::Wire w;
        w.endA = a;
        w.endB = b;
        w.path = {{0, 0}, {10, 0}};
        source_.wires.Append(w);
    }
    const DiagramSource& Source() const { return source_; }

  private:
    DiagramSource source_;
    int resistors_ = 0;
};

// `parts` resistors between the source's poles, starting from the terminal `from`.
void AddShape(LabOf& lab, Shape shape, int parts, std::string from) {
    const std::string down = "电源1∨";
    switch (shape) {
        case kLadder:
            // Series resistors along the top, each followed by a shunt to the bottom rail.
            for (int k = 0; k < parts / 2; ++k) {
                const std::string series = lab.Resistor(), shunt = lab.Resistor();
                lab.Wire(from, series + "∧");
                lab.Wire(series + "∨", shunt + "∧");
                lab.Wire(shunt + "∨", down);
                from = series + "∨";
            }
            break;
        case kChain:
            for (int k = 0; k < parts; ++k) {
                const std::string r = lab.Resistor();
                lab.Wire(from, r + "∧");
                from = r + "∨";
            }
            lab.Wire(from, down);
            break;
        case kParallel:
            for (int k = 0; k < parts; ++k) {
                const std::string r = lab.Resistor();
                lab.Wire(from, r + "∧");
                lab.Wire(r + "∨", down);
            }
            break;
    }
}

DiagramSource ShapeLab(Shape shape, int parts) {
    LabOf lab;
    AddShape(lab, shape, parts, "电源1∧");
    return lab.Source();
}

// A switch and a rheostat wired as a divider before a ladder: the first diagram of such a lab
// reads every table the generation and the drawing use.
DiagramSource ClassroomLab(int firstResistor) {
    LabOf lab(firstResistor);
    lab.Part("开关", "开关1");
    lab.Part("变阻器", "变阻器1");
    lab.Wire("电源1∧", "开关1∧");
    lab.Wire("开关1∨", "变阻器1左∧");
    lab.Wire("变阻器1右∨", "电源1∨");
    AddShape(lab, kLadder, 20, "变阻器1右∧");
    return lab.Source();
}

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
