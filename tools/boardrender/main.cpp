// boardrender FILE OUT.png: draws a plain board scene text (no enciphering) as the board window
// shows it, without a window: the form's 621 x 502 canvas, names shown, "P" marks hidden, the grid
// shown. Writes the picture as PNG. For checking drawings by eye and in scripts.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/board_pictures.h"
#include "board/board_view.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/picture_export.h"
#include "platform/text.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: boardrender FILE OUT.png\n");
    return 2;
}

// Everything the tool does; the application it may start is shut down by the caller on every
// way out, so that no Qt object outlives it into the program's static destruction.
int Run(int argc, char** argv) {
    if (argc != 3) return Usage();
    std::string bytes;
    if (!platform::ReadWholeFile(argv[1], bytes)) {
        std::fprintf(stderr, "boardrender: cannot read %s\n", argv[1]);
        return 1;
    }
    // Scene texts are UTF-8 in memory and GB18030 in files; take either.
    std::string sceneText;
    if (text::SanitizeUtf8(bytes) == bytes)
        sceneText = bytes;
    else if (!text::FromGb18030(bytes, sceneText)) {
        std::fprintf(stderr, "boardrender: %s is neither UTF-8 nor GB18030 text\n", argv[1]);
        return 1;
    }
    const ParseResult parsed = ParseExperiment(sceneText, Editor::Board);
    if (parsed.status == ParseStatus::Rejected) {
        std::fprintf(stderr, "boardrender: %s is not a board scene text (%s)\n", argv[1],
                     parsed.reason.c_str());
        return 1;
    }
    if (parsed.status == ParseStatus::Partial) {
        std::fprintf(stderr, "boardrender: %s: record %d cannot be read (%s)\n", argv[1],
                     parsed.firstBadRecord, parsed.reason.c_str());
        return 1;
    }

#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no window is ever shown; run without a display
#endif
    platform::InitApplication(argc, argv);
    LoadBoardPictures();
    BoardView().namesShown = 1;
    BoardView().marksShown = 0;
    BoardView().gridShown = 1;
    platform::Canvas back(kBoardFormWidth, kBoardFormHeight), front(kBoardFormWidth, kBoardFormHeight);
    BoardView().backCanvas = &back;
    BoardView().frontCanvas = &front;
    RedrawBoard();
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
