#pragma once
// The board window opened as the program opens it, with its preferences kept in a folder of the
// test's own; the board's scene, history and gesture state at rest before and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board/board_editor.h"
#include "board/board_pictures.h"
#include "board/board_shell_port.h"
#include "board/board_tools.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/app.h"
#include "platform/preferences.h"
#include "platform/window.h"

class BoardWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quorvane-board-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        platform::UsePreferenceFolderForTests(folder_.string());
        Rest();
    }

    void TearDown() override {
        if (platform::Window* w = Board()) w->Close();
        platform::ProcessEvents();
        Rest();
        platform::UsePreferenceFolderForTests("");
        std::filesystem::remove_all(folder_);
    }

    static void Rest() {
        BoardScene = Scene();
        BoardUndoStack.Clear();
        BoardSelectedComponent = 0;
        BoardWireSerial = 0;
        ResetBoardEditorState();
        BoardView().windowRestored = 0;
    }

    static platform::Window* Board() { return platform::FindWindow(board_controls::kWindow); }

    static platform::Window& Open() {
        EXPECT_TRUE(OpenBoardWindow());
        platform::ProcessEvents();
        return *Board();
    }

    static void Close() {
        Board()->Close();
        platform::ProcessEvents();
    }

    // Gives the window a normal state and this client size, as a user dragging its frame would.
    static void Resize(platform::Window& w, int clientW, int clientH) {
        w.SetState(platform::StateNormal);
        platform::ProcessEvents();
        w.SetClientSize(clientW, clientH);
        platform::ProcessEvents();
    }

    // A client height that gives the canvas this height (the layout keeps 148 of the design's
    // outer height, whose frame is 34).
    static int ClientHeightForCanvas(int canvasHeight) {
        return canvasHeight + 148 - kBoardDesignFrameHeight -
               BoardShellPortOf(BoardEditor()).frameExtraHeight();
    }

    static platform::Control& C(const std::string& name) { return Board()->Get(name); }

    std::filesystem::path folder_;
};
