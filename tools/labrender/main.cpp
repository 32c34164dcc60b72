// labrender FILE OUT.png [WIDTH HEIGHT]: draws a plain lab scene text (no enciphering) as the lab
// shows it after an analysis, without a window, and writes the picture as PNG. For checking
// drawings by eye and in scripts.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../common/scene_file.h"
#include "analysis/lab_analysis.h"
#include "labview/lab_port.h"
#include "labview/pictures.h"
#include "labview/redraw.h"
#include "model/files.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/picture_export.h"
#include "platform/text.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: labrender FILE OUT.png [WIDTH HEIGHT]\n");
    return 2;
}

// Everything the tool does; the application it may start is shut down by the caller on every
// way out, so that no Qt object outlives it into the program's static destruction.
int Run(int argc, char** argv) {
    if (argc != 3 && argc != 5) return Usage();
    int width = 1200, height = 800;
    if (argc == 5 && (!text::ParseInt(argv[3], width) || !text::ParseInt(argv[4], height) || width < 1 ||
                      height < 1 || width > 10000 || height > 10000))
        return Usage();

    if (!ReadToolScene("labrender", argv[1], Editor::Lab, nullptr, PartialText::Kept)) return 1;

#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no window is ever shown; run without a display
#endif
    platform::InitApplication(argc, argv);
    LoadLabPictureTables();
    RunLabAnalysis();

    platform::Canvas canvas(width, height);
    LabBackCanvas = &canvas;
    RedrawLab(1);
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
