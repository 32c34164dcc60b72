#pragma once
// The household window opened as the lab's button opens it, with its preferences kept in a
// folder of the test's own, file dialogs and messages answered by a script, and the main
// window's property panel stood in for by a record of what it was asked to show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "model/component_notes.h"
#include "model/editor_port.h"
#include "model/house_kinds.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/preferences.h"
#include "platform/window.h"

class HouseWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quorvane-house-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "prefs");
        platform::UsePreferenceFolderForTests((folder_ / "prefs").string());
        platform::ConfigurePreferenceStore(false, folder_.string());
        ResetHousehold();
        InstallHouseEditPort();
        shownProperties.clear();
        TheLabPort.showComponentProperties = [this](Editor editor, int index) {
            shownProperties.push_back({editor, index});
        };
        // Asked whether to keep a changed household, these tests let it go.
        dialogs.dialogs.answerer = [](const platform::MessageRequest& req) {
            return req.buttons == platform::ButtonsSaveDiscardCancel ? int{platform::AnswerNo}
                                                                     : int{platform::AnswerOk};
        };
    }

    void TearDown() override {
        Close();
        platform::DestroyAllWindows();
        platform::ProcessEvents();
        ResetHousehold();
        TheLabPort = LabPort{};
        HouseWindowPortOf(HouseEditor()) = HouseWindowPortRecord{};
        platform::ConfigurePreferenceStore(false, folder_.string());
        platform::UsePreferenceFolderForTests("");
        std::filesystem::remove_all(folder_);
    }

    static void ResetHousehold() {
        HouseScene = Scene{};
        HouseUndoStack.Clear();
        HouseKindSerials.Fill(0);
        HouseSelectedComponent = 0;
        HouseWireSerial = 0;
        HouseWindowState().windowRestored = 0;
        HouseLastFolder.clear();
        HouseLastFile.clear();
    }

    platform::Window& Open() {
        platform::Window* w = OpenHouseWindow();
        platform::ProcessEvents();
        return *w;
    }

    // Closes the window as its frame's close button would, running its handlers.
    static void Close() {
        if (platform::Window* w = HouseWindow()) w->Close();
        platform::ProcessEvents();
    }

    // A normal window of this outer size, as a user dragging its frame would leave it.
    static void Resize(int outerW, int outerH) {
        platform::Window& w = *HouseWindow();
        w.SetState(platform::StateNormal);
        platform::ProcessEvents();
        w.SetOuterSize(outerW, outerH);
        platform::ProcessEvents();
    }

    static platform::Control& C(const std::string& name) { return HouseWindow()->Get(name); }
    static void Toolbar(int index) { C(house_controls::kToolbar).ClickToolButton(index); }

    // The page of the side panel that is shown, -1 for none.
    static int ShownPage() {
        int shown = -1;
        for (int k = 0; k < 5; ++k)
            if (C(house_controls::kPages[k]).Visible()) shown = k;
        return shown;
    }

  public:
    // An item of a kind as placing it would leave it, at a grid node.
    static Component& Item(const std::string& name, const std::string& kind, int x = 2, int y = 2) {
        const HouseKindRow* row = FindHouseKindRow(kind);
        Component c;
        c.name = name;
        c.label = name;
        c.kind = kind;
        c.glyph = row ? row->glyph : 0;
        c.aux1 = row ? row->width : 60;
        c.aux2 = row ? row->height : 60;
        c.x = x;
        c.y = y;
        HouseScene.components.Append(c);
        return HouseScene.components.Last();
    }
    // One junction joining the terminals, somewhere on the grid.
    static void Join(std::initializer_list<std::string> terminals) {
        Junction j;
        j.point = {static_cast<int32_t>(10 + HouseScene.junctions.Count()), 10};
        for (const std::string& t : terminals) j.names.Append(t);
        HouseScene.junctions.Append(j);
    }

  protected:
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    std::string Folder() const { return folder_.string(); }

    std::filesystem::path folder_;
    platform::ScopedScriptedDialogs dialogs;
    std::vector<std::pair<Editor, int>> shownProperties;
};
