// libFuzzer target: the board's and the household's drawing of any text the reader keeps, read as
// a file is opened, on the windows' canvas pair with the display switches the last byte chooses.
// The drawing must not crash or reach undefined behaviour, however far, large or crowded what it
// draws.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "../tools/common/scene_file.h"
#include "board/board_pictures.h"
#include "board/board_view.h"
#include "house/house_view.h"
#include "labview/pictures.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/app.h"
#include "platform/canvas.h"

namespace {

platform::Canvas* g_back = nullptr;
platform::Canvas* g_front = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::InitApplication(*argc, *argv);
    LoadLabPictureTables();  // the flame of a household short
    LoadBoardPictures();
    LoadHousePictures();
    g_back = new platform::Canvas(kBoardFormWidth, kBoardFormHeight);
    g_front = new platform::Canvas(kBoardFormWidth, kBoardFormHeight);
    // The fuzzer ends by exit(), whose handlers run in the reverse order of their making: the
    // texts a canvas keeps are made now, before the teardown below is registered, so that they are
    // still there when the application's teardown empties them (made by a later input, they went
    // first, and the teardown wrote into freed memory after a clean run of a million inputs).
    g_back->Text(0, 0, "电");
    // The canvases and the application go first, in the order the tools end in, before the
    // statics that the application's teardown still reads.
    std::atexit([] {
        delete g_back;
        delete g_front;
        g_back = g_front = nullptr;
        platform::ShutdownApplication();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int switches = size > 0 ? data[size - 1] : 0;

    BoardScene = Scene{};
    BoardWireSerial = 0;
    ParseExperiment(text, Editor::Board, ReadCheck::File, ToolPosts());
    BoardView().namesShown = switches & 1;
    BoardView().marksShown = (switches >> 1) & 1;
    BoardView().gridShown = (switches >> 2) & 1;
    BoardView().backCanvas = g_back;
    BoardView().frontCanvas = g_front;
    RedrawBoard();
    BoardView().backCanvas = BoardView().frontCanvas = nullptr;

    HouseScene = Scene{};
    HouseWireSerial = 0;
    ParseExperiment(text, Editor::House, ReadCheck::File, ToolPosts());
    HouseView().namesShown = (switches >> 3) & 1;
    HouseView().gridShown = (switches >> 4) & 1;
    HouseView().backCanvas = g_back;
    HouseView().frontCanvas = g_front;
    RedrawHouse();
    HouseView().backCanvas = HouseView().frontCanvas = nullptr;
    return 0;
}
