#pragma once
// The main of a benchmark that draws the lab: the application (fonts for the texts) and the lab's
// pictures are set up before the benchmarks run, with the lab port drawing for real.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "labview/lab_port.h"
#include "labview/pictures.h"
#include "platform/app.h"

inline int RunLabBenchmarks(int argc, char** argv) {
#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // nothing is shown; run without a display
#endif
    platform::InitApplication(argc, argv);  // text needs the application's fonts
    LoadLabPictureTables();
    InstallLabViewPort();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::ShutdownApplication();
    return 0;
}
