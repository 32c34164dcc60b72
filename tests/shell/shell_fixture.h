#pragma once
// The main window started as the program starts it, with its preferences kept in a folder of
// the test's own, its command line given by the test, message boxes answered by a script and
// the end of the program recorded instead of leaving the event loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board/board_view.h"
#include "labedit/lab_editor.h"
#include "labedit/tool_box.h"
#include "labview/lab_port.h"
#include "labview/lab_view_state.h"
#include "model/display_switches.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "model/undo.h"
#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/preferences.h"
#include "platform/window.h"
#include "shell/lab_window.h"
#include "shell/layout.h"
#include "shell/preferences.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quorvane-shell-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "prefs");
        platform::UsePreferenceFolderForTests((folder_ / "prefs").string());
        LabCommandLineForTests = TextList{};
        LabProgramEndForTests = [this](int code) { ends.push_back(code); };
        // What the program derives from the lab's list goes with it: a multimeter index left from
        // the test before would send the probes to a part that is no multimeter.
        LabScene = Scene{};
        RestoreDerivedState(Editor::Lab);
        LabSelectedComponent = 0;
        LabUndoStack.Clear();
        LabLastFolder.clear();
        LabLastFile.clear();
        ResetLabEditorState();
        LabToolScroll = 0;
        LabPressedButtons.Clear();
        MainWindowRestored = 0;
    }

    void TearDown() override {
        Stop();
        TheLabControls = EditorControls{};
        LabCommandLineForTests.reset();
        LabProgramEndForTests = nullptr;
        LabScene = Scene{};
        LabUndoStack.Clear();
        platform::UsePreferenceFolderForTests("");
        std::filesystem::remove_all(folder_);
    }

    platform::Window& Start(const TextList& arguments = {}) {
        LabCommandLineForTests = arguments;
        // A program starts with every display switch at 0, before its preferences are read.
        SwitchValues = DisplaySwitchValues{};
        platform::Window* w = OpenLabWindow();
        platform::ProcessEvents();
        return *w;
    }

    // Destroys the main window without its handlers; the drawing forgets its canvases first, so
    // that no animation tick draws on them.
    static void Stop() {
        // The household window, when a test opened it, closes as the user closes it.
        if (platform::Window* house = platform::FindWindow("HouseWindow")) house->Close();
        LabBackCanvas = nullptr;
        LabFrontCanvas = nullptr;
        // A board window opened by the test goes the same way, without its closing handler.
        BoardView().backCanvas = BoardView().frontCanvas = nullptr;
        BoardView().windowOpen = 0;
        platform::DestroyAllWindows();
        platform::ProcessEvents();
    }

    // Gives the window a normal state and this client size, as a user dragging its frame would.
    static void Resize(platform::Window& w, int clientW, int clientH) {
        w.SetState(platform::StateNormal);
        platform::ProcessEvents();
        w.SetClientSize(clientW, clientH);
        platform::ProcessEvents();
    }

    static platform::Control& C(const std::string& name) {
        return platform::FindWindow(lab_controls::kWindow)->Get(name);
    }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
    std::vector<int> ends;
    platform::ScopedScriptedDialogs dialogs;
};
