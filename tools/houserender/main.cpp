// houserender FILE OUT.png: draws a plain household scene text (no enciphering) as the household
// window shows it after one analysis, without a window: the form's 621 x 502 canvas pair, the grid
// and the item names shown. Writes the front canvas as PNG. For checking drawings by eye and in
// scripts.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../common/scene_file.h"
#include "house/analysis/house_analysis.h"
#include "house/house_view.h"
#include "labview/pictures.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/picture_export.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: houserender FILE OUT.png\n");
    return 2;
}

// Everything the tool does; the application it may start is shut down by the caller on every
// way out, so that no Qt object outlives it into the program's static destruction.
int Run(int argc, char** argv) {
    if (argc != 3) return Usage();
    HouseScene = Scene();
    if (!ReadToolScene("houserender", argv[1], Editor::House, "household")) return 1;

#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no window is ever shown; run without a display
#endif
    platform::InitApplication(argc, argv);
    LoadLabPictureTables();  // the flame of a short
    LoadHousePictures();
    HouseGridShown = 1;
    HouseShowNames = 1;
    platform::Canvas back(kHouseFormWidth, kHouseFormHeight), front(kHouseFormWidth, kHouseFormHeight);
    HouseBackCanvas = &back;
    HouseFrontCanvas = &front;
    ConnectHouseRedraw();
    AnalyseHousehold();  // ends with the redraw
    const int written = platform::SaveCanvasAsPng(front, argv[2]);
    HouseBackCanvas = HouseFrontCanvas = nullptr;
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
