#pragma once
// The lab fixture with what the canvas's wire, double-click and right-button handlers read
// besides: the panel boxes' enabled states, the clock switch, the parameter dialog and the
// prompt box that the drawing writes.
#include <map>
#include <string>
#include <vector>

#include "lab_fixture.h"
#include "labview/lab_controls.h"
#include "labview/lab_port.h"
#include "labview/lab_view_state.h"
#include "labview/resistance_box_window.h"
#include "model/catalogue.h"
#include "model/display_switches.h"
#include "model/lab_kinds.h"
#include "platform/window.h"

class CanvasEventsTest : public LabTest {
  protected:
    void SetUp() override {
        LabTest::SetUp();
        savedView_ = LabViewPort;
        ResetLabView();
        EditorControls& p = TheLabControls;
        p.setTwinEnabled = [this](const std::string& stem, int on) { twinsEnabled[stem] = on; };
        p.setClockDisplay = [this](int shown) { clockDisplays.push_back(shown); };
        LabViewPort.promptText = [this] { return prompt; };
        LabViewPort.setPromptText = [this](const std::string& t) {
            prompt = t;
            ++promptWrites;
        };
        LabViewPort.placingHint = [] { return std::string("placing hint"); };
    }

    void TearDown() override {
        platform::DestroyAllWindows();
        ResetLabView();
        LabViewPort = savedView_;
        LabTest::TearDown();
    }

    static void ResetLabView() {
        CloseInstrumentWindows();
        ReleaseResistanceBoxPictures();
        LabPromptText.clear();
        PromptHidden = 0;
        LabPowered = SwitchValues[DisplaySwitch::Clock] = ClockFrozen =
            SwitchValues[DisplaySwitch::ZeroMode] = 0;
    }

    // A component of a kind with its catalogue values, as placing makes it; returns its index.
    static int Place(const std::string& kind, int x, int y) {
        const LabKindRow* row = FindLabKindRow(kind);
        const int serial = row ? ++LabKindSerials[row->serialSlot] : 1;
        Component c;
        InitComponentDefaults(kind, LabScene.components, Editor::Lab, serial, x, y, c);
        LabScene.components.Append(c);
        if (row && row->kind == kKindMultimeter) LabMultimeter = LabScene.components.Count();
        return LabScene.components.Count();
    }

    static Wire MakeWire(const std::string& a, const std::string& b, List<Point> path = {{0, 0}, {100, 0}}) {
        Wire w;
        w.endA = a;
        w.endB = b;
        w.path = std::move(path);
        return w;
    }

    // The number of analyses run: each ends in a redraw with readings.
    int Analyses() const {
        int n = 0;
        for (int r : rec.redraws) n += r == 1 ? 1 : 0;
        return n;
    }

    std::map<std::string, int> twinsEnabled;
    std::vector<int> clockDisplays;
    std::string prompt = "(untouched)";
    int promptWrites = 0;

  private:
    LabViewPortRecord savedView_;
};
