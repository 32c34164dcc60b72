// boardrender FILE OUT.png: draws a plain board scene text (no enciphering) as the board window
// shows it, without a window: the form's 621 x 502 canvas, names shown, "P" marks hidden, the grid
// shown. Writes the picture as PNG. For checking drawings by eye and in scripts.
// boardrender --time N FILE: the same drawing, timed: one redraw, then N redraws, of which the
// median and the 99th percentile are printed in microseconds:
// {"calls": N, "p50_us": ..., "p99_us": ..., "cpu_p50_us": ..., ...} (tools/common/timing.h). Nothing is
// written.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../common/scene_file.h"
#include "../common/timing.h"
#include "board/board_pictures.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "model/display_switches.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/app.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/picture_export.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: boardrender FILE OUT.png | boardrender --time N FILE\n");
    return 2;
}

// Everything the tool does; the application it may start is shut down by the caller on every
// way out, so that no Qt object outlives it into the program's static destruction.
int Run(int argc, char** argv) {
    long calls = 0;
    const bool timing = argc == 4 && std::string(argv[1]) == "--time";
    if (!timing && argc != 3) return Usage();
    if (timing && !ParseCallCount(argv[2], calls)) {
        std::fprintf(stderr, "boardrender: not a number of calls: %s\n", argv[2]);
        return 1;
    }
    if (!ReadToolScene("boardrender", timing ? argv[3] : argv[1], Editor::Board)) return 1;

#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no window is ever shown; run without a display
#endif
    platform::InitApplication(argc, argv);
    LoadBoardPictures();
    SwitchValues[DisplaySwitch::BoardNames] = 1;
    SwitchValues[DisplaySwitch::BoardMarks] = 0;
    BoardView().gridShown = 1;
    platform::Canvas back(kBoardFormWidth, kBoardFormHeight), front(kBoardFormWidth, kBoardFormHeight);
    BoardView().backCanvas = &back;
    BoardView().frontCanvas = &front;
    if (timing) {
        PrintCallTimes(calls, TimeWarmCalls(calls, [] { RedrawBoardWindow(); }));
        BoardView().backCanvas = BoardView().frontCanvas = nullptr;
        ReleaseBoardPictures();
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    RedrawBoardWindow();
    const int written = platform::SaveCanvasAsPng(front, argv[2]);
    BoardView().backCanvas = BoardView().frontCanvas = nullptr;
    ReleaseBoardPictures();
    if (!written) {
        std::fprintf(stderr, "boardrender: cannot write %s\n", argv[2]);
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
