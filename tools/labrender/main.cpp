// labrender FILE OUT.png [WIDTH HEIGHT]: draws a plain lab scene text (no enciphering) as the lab
// shows it after an analysis, without a window, and writes the picture as PNG. For checking
// drawings by eye and in scripts.
// labrender --time N FILE [WIDTH HEIGHT]: the same drawing, timed: after the analysis one whole
// redraw, then N whole redraws, of which the median and the 99th percentile are printed as
// {"calls": N, "p50_us": ..., "p99_us": ..., "cpu_p50_us": ..., ...} (tools/common/timing.h).
// Nothing is written.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../common/scene_file.h"
#include "../common/timing.h"
#include "analysis/lab_analysis.h"
#include "labview/lab_port.h"
#include "labview/pictures.h"
#include "labview/redraw.h"
#include "model/files.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/app.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/picture_export.h"
#include "platform/text.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: labrender FILE OUT.png [WIDTH HEIGHT] | labrender --time N FILE [WIDTH HEIGHT]\n");
    return 2;
}

// Everything the tool does; the application it may start is shut down by the caller on every
// way out, so that no Qt object outlives it into the program's static destruction.
int Run(int argc, char** argv) {
    long calls = 0;
    const bool timing = argc >= 2 && std::string(argv[1]) == "--time";
    if (timing) {
        if (argc != 4 && argc != 6) return Usage();
        if (!ParseCallCount(argv[2], calls)) {
            std::fprintf(stderr, "labrender: not a number of calls: %s\n", argv[2]);
            return 1;
        }
        ++argv, --argc;  // FILE and the size where a picture's name would stand
    }
    if (argc != 3 && argc != 5) return Usage();
    int width = 1200, height = 800;
    if (argc == 5 && (!text::ParseInt(argv[3], width) || !text::ParseInt(argv[4], height) || width < 1 ||
                      height < 1 || width > 10000 || height > 10000))
        return Usage();
    const char* file = timing ? argv[2] : argv[1];

    if (!ReadToolScene("labrender", file, Editor::Lab, nullptr, PartialText::Kept)) return 1;

#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no window is ever shown; run without a display
#endif
    platform::InitApplication(argc, argv);
    LoadLabPictureTables();
    RunLabAnalysis();

    platform::Canvas canvas(width, height);
    LabBackCanvas = &canvas;
    RedrawLabWindow(1);
    if (timing) {
        // Each timed redraw draws the whole lab, as after a change of the drawn items.
        PrintCallTimes(calls, TimeWarmCalls(calls, [] {
                           ForgetLabDrawing();
                           RedrawLabWindow(0);
                       }));
        LabBackCanvas = nullptr;
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    LabBackCanvas = nullptr;
    if (!platform::SaveCanvasAsPng(canvas, argv[2])) {
        std::fprintf(stderr, "labrender: cannot write %s\n", argv[2]);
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
