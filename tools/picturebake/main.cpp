// picturebake DIR: rasterises every SVG picture the lab's picture tables, the lab window's
// toolbar and pointers, and the board window's faces, toolbar and pointers name at a fixed size, and at twice
// that size for screens scaled by 2, into DIR and lists them in DIR/baked.qrc under their carried paths
// (platform::BakedPictureName), for the program to carry. The build runs it, so that the program neither
// renders these pictures nor opens the fonts of their captions when it starts.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/board_window.h"
#include "labview/pictures.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/text.h"
#include "shell/lab_window.h"
#include "shell/startup.h"

namespace {

int Run(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picturebake DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // nothing is shown; run without a display
#endif
    platform::InitApplication(argc, argv);

    // A knob's pictures are the one file turned by many angles; they stay rendered on use.
    std::vector<ManifestEntry> wanted;
    for (const auto& table : LabPictureManifest)
        for (const auto& e : table.entries)
            if (!e.rotorAngle) wanted.push_back(e);
    for (const char* path : LabToolbarPictures)
        if (*path) wanted.push_back({path, LabToolbarPictureSize, LabToolbarPictureSize, std::nullopt});
    for (const char* path : LabPointerPictures)
        wanted.push_back({path, LabPointerPictureSize, LabPointerPictureSize, std::nullopt});
    for (const BoardWindowPicture& p : BoardWindowPictures())
        wanted.push_back({p.path, p.width, p.height, std::nullopt});

    std::set<std::tuple<std::string, int, int>> done;
    std::string qrc = "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const auto& e : wanted) {
        if (!text::EndsWith(e.path, ".svg") || e.width <= 0 || e.height <= 0) continue;
        if (!done.insert({e.path, e.width, e.height}).second) continue;
        // At its size, and at twice its size for screens scaled by 2.
        for (int ratio : {1, 2}) {
            const std::string name = platform::BakedPictureName(e.path, e.width, e.height, ratio);
            const std::string file = platform::FileNameOfPath(name);
            if (!platform::BakeCarriedPicture(e.path, e.width, e.height, dir + "/" + file, ratio)) {
                std::fprintf(stderr, "picturebake: cannot rasterise %s at %dx%d (x%d)\n", e.path.c_str(),
                             e.width, e.height, ratio);
                return 1;
            }
            qrc += "    <file alias=\"" + name + "\">" + file + "</file>\n";
        }
    }
    qrc += "  </qresource>\n</RCC>\n";
    if (!platform::WriteWholeFile(dir + "/baked.qrc", qrc)) {
        std::fprintf(stderr, "picturebake: cannot write %s/baked.qrc\n", dir.c_str());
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
