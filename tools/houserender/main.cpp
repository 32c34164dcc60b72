// houserender FILE OUT.png: draws a plain household scene text (no enciphering) as the household
// window shows it after one analysis, without a window: the form's 621 x 502 canvas pair, the grid
// and the item names shown. Writes the front canvas as PNG. For checking drawings by eye and in
// scripts.
// houserender --time N FILE: the same drawing, timed: after the analysis (which ends with one
// redraw) one more redraw, then N redraws, of which the median and the 99th percentile are
// printed in microseconds: {"calls": N, "p50_us": ..., "p99_us": ..., "cpu_p50_us": ..., ...}
// (tools/common/timing.h). Nothing is written.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../common/scene_file.h"
#include "../common/timing.h"
#include "house/analysis/house_analysis.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "labview/pictures.h"
#include "model/display_switches.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/app.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/picture_export.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: houserender FILE OUT.png | houserender --time N FILE\n");
    return 2;
}

// Everything the tool does; the application it may start is shut down by the caller on every
// way out, so that no Qt object outlives it into the program's static destruction.
int Run(int argc, char** argv) {
    long calls = 0;
    const bool timing = argc == 4 && std::string(argv[1]) == "--time";
    if (!timing && argc != 3) return Usage();
    if (timing && !ParseCallCount(argv[2], calls)) {
        std::fprintf(stderr, "houserender: not a number of calls: %s\n", argv[2]);
        return 1;
    }
    const char* file = timing ? argv[3] : argv[1];
    HouseScene = Scene();
    if (!ReadToolScene("houserender", file, Editor::House)) return 1;

#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no window is ever shown; run without a display
#endif
    platform::InitApplication(argc, argv);
    LoadLabPictureTables();  // the flame of a short
    LoadHousePictures();
    HouseView().gridShown = 1;
    SwitchValues[DisplaySwitch::HouseNames] = 1;
    platform::Canvas back(kHouseFormWidth, kHouseFormHeight), front(kHouseFormWidth, kHouseFormHeight);
    HouseView().backCanvas = &back;
    HouseView().frontCanvas = &front;
    ConnectHouseRedraw();
    AnalyseHousehold();  // ends with the redraw
    if (timing) {
        PrintCallTimes(calls, TimeWarmCalls(calls, [] { RedrawHouseWindow(); }));
        HouseView().backCanvas = HouseView().frontCanvas = nullptr;
        ReleaseHousePictures();
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    const int written = platform::SaveCanvasAsPng(front, argv[2]);
    HouseView().backCanvas = HouseView().frontCanvas = nullptr;
    ReleaseHousePictures();
    if (!written) {
        std::fprintf(stderr, "houserender: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int rc = Run(argc, argv);
    platform::ShutdownApplication();
    return rc;
}
