// The comparisons for the start-up, built against the same Qt and in the same benchmark harness
// as bench_startup, so that the whole processes differ only by what the lab's start-up does:
// - BM_MinimalQtWindow: the smallest Qt widgets program that shows a maximised window and paints
//   it once. It draws no text, so it never loads a font.
// - BM_MinimalQtWindowWithChineseText: the same window showing one line of Chinese text in the
//   lab's control face, the least a program with a Chinese interface pays to show itself: the
//   font database, one Chinese font file and its glyphs.
//   bench_qt_window --benchmark_filter='MinimalQtWindow$' --benchmark_min_time=0   (one window)
//   bench_qt_window --benchmark_filter=ChineseText --benchmark_min_time=0
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdlib>

namespace {

void ShowOnce(QWidget& window) {
    window.setWindowTitle(QStringLiteral("Quorvane"));
    window.showMaximized();
    QApplication::processEvents();
    window.repaint();
}

void BM_MinimalQtWindow(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        ShowOnce(window);
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_MinimalQtWindow)->Unit(benchmark::kMillisecond);

void BM_MinimalQtWindowWithChineseText(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* line = new QLabel(QStringLiteral("电源、开关、灯泡和电流表串联"), &window);
        // The face the lab's controls are written in where it is installed (as the lab chooses
        // it: by name, never by a fallback search).
        QFont font;
        const QString face = QStringLiteral("Noto Serif CJK SC");
        if (QFontDatabase::hasFamily(face)) font.setFamily(face);
        font.setPixelSize(12);
        line->setFont(font);
        layout->addWidget(line);
        ShowOnce(window);
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_MinimalQtWindowWithChineseText)->Unit(benchmark::kMillisecond);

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
