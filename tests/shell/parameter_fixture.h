#pragma once
// A lab for the parameter dialog: components from the catalogue, the analysis, redraw and panel
// refresh recorded instead of run, and the dialog's answers built as its controls would give them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "labview/lab_view_state.h"
#include "model/catalogue.h"
#include "model/editor_port.h"
#include "model/scene.h"
#include "model/undo.h"
#include "shell/parameter_apply.h"
#include "shell/parameter_dialog.h"
#include "shell/shell_port.h"
#include "shell_fixture.h"

class ParameterTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        BoardScene = Scene{};
        HouseScene = Scene{};
        BoardSelectedComponent = HouseSelectedComponent = 0;
        LabHasTemperatureLamp = 0;
        DialWindow1Open = DialWindow2Open = 0;
        DialMeterName1.clear();
        DialMeterName2.clear();
        ResistanceBoxWindowOpen = 0;
        ResistanceBoxName.clear();
        ParameterRequest.clear();
        ParameterText.clear();
        ParameterValue = ParameterValue2 = 0;
        RecordFollowUps();
    }

    void TearDown() override {
        ParameterDialogScriptForTests = nullptr;
        TheLabPort = LabPort{};
        TheBoardPort = BoardPort{};
        TheHousePort = HousePort{};
        LabShellPort = LabShellPortRecord{};
        BoardScene = Scene{};
        HouseScene = Scene{};
        ShellTest::TearDown();
    }

    // What the dialog's OK runs after applying, in order: "analyse", "redraw0", "redraw1",
    // "panel", "board undo", "board redraw", "house undo", "house redraw".
    void RecordFollowUps() {
        calls.clear();
        TheLabPort.analyse = [this] { calls.push_back("analyse"); };
        TheLabPort.redrawLab = [this](int readings) { calls.push_back("redraw" + std::to_string(readings)); };
        TheLabPort.showComponentProperties = [this](Editor, int) { calls.push_back("panel"); };
        LabShellPort.pushBoardUndoSnapshot = [this] { calls.push_back("board undo"); };
        LabShellPort.pushHouseUndoSnapshot = [this] { calls.push_back("house undo"); };
        TheBoardPort.redraw = [this] { calls.push_back("board redraw"); };
        TheHousePort.redraw = [this] { calls.push_back("house redraw"); };
    }

    // Places a new component of the kind as the catalogue makes it and selects it.
    static int Add(const std::string& kind, Editor mode = Editor::Lab) {
        const EditorDescriptor& d = DescriptorOf(mode);
        const int slot = KindSerialSlot(kind, mode);
        const int serial = slot > 0 ? ++(*d.kindSerials)[slot] : 1;
        Component c;
        InitComponentDefaults(kind, d.scene->components, mode, serial, 100, 100, c);
        d.scene->components.Append(c);
        *d.selectedComponent = d.scene->components.Count();
        return d.scene->components.Count();
    }

    static void AddWire(const std::string& endA, const std::string& endB,
                        List<Point> path = {{0, 0}, {10, 0}}) {
        Wire w;
        w.path = std::move(path);
        w.endA = endA;
        w.endB = endB;
        LabScene.wires.Append(w);
    }

    static ParameterAnswer Typed(const std::string& text) {
        ParameterAnswer a;
        a.inputChecked = true;
        a.text = text;
        return a;
    }
    static ParameterAnswer Common(int index) {
        ParameterAnswer a;
        a.commonShown = a.commonChecked = true;
        a.chosen = index;
        return a;
    }
    static ParameterAnswer Choice(int index) {
        ParameterAnswer a;
        a.chosen = index;
        return a;
    }

    // OK on a request; the values at open are those of the component as a launcher hands them.
    static ParameterOutcome Ok(const std::string& request, const ParameterAnswer& answer) {
        ParameterRequest = request;
        return AcceptParameterAnswer(answer);
    }

    std::vector<std::string> calls;
};
