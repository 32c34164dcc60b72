// The comparison for the start-up: the smallest Qt widgets program that shows a maximised
// window and paints it once, built against the same Qt and in the same benchmark harness as
// bench_startup, so that the two whole processes differ only by what the lab's start-up does.
//   bench_qt_window --benchmark_min_time=0   (one window, like one start-up of bench_startup)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>

namespace {

void BM_MinimalQtWindow(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Quorvane"));
        window.showMaximized();
        QApplication::processEvents();
        window.repaint();
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_MinimalQtWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // as bench_startup: nothing is shown
#endif
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
