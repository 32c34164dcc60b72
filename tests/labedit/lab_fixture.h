#pragma once
// A lab with nothing in it and the main window's controls replaced by a recorder, so the
// editing code can be driven and watched without a window.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "labedit/control_port.h"
#include "labedit/lab_editor.h"
#include "labedit/tool_box.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/scene.h"
#include "model/undo.h"

struct RecordedControls {
    int page = -1;
    std::map<std::string, int> radios;
    std::map<int, int> buttonChecked;
    std::map<int, int> buttonPosition;
    int scrollUp = -1;
    std::map<std::string, int> pointers;
    std::string prompt = "(untouched)";
    int focusCount = 0, arrowPreviews = 0, panelLocks = 0;

    bool boxVisible = false;
    std::string boxText;
    BoxBounds boxBounds;
    FontRecord boxFont;

    std::vector<int> redraws;                     // readings flag of each redraw
    std::vector<std::pair<int, int>> properties;  // (mode, index) shown in the panel
};

class LabTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedControls_ = TheLabControls;
        savedPort_ = TheLabPort;
        savedTools_ = LabEditor().tools;
        LabScene = Scene{};
        LabKindSerials.Fill(0);
        LabSelectedComponent = 0;
        LabMultimeter = 0;
        LabHasTemperatureLamp = 0;
        LabUndoStack.Clear();
        ResetLabEditorState();
        LabToolScroll = 0;
        LabPressedButtons.Clear();

        RecordedControls& r = rec;
        EditorControls& p = TheLabControls;
        p = EditorControls{};
        p.setPanelPage = [&r](int page) { r.page = page; };
        p.setRadioChecked = [&r](const std::string& c, int on) { r.radios[c] = on; };
        p.setToolButtonChecked = [&r](int tag, int on) { r.buttonChecked[tag] = on; };
        p.setToolButtonPicture = [&r](int tag, int position) { r.buttonPosition[tag] = position; };
        p.setScrollPicture = [&r](int up) { r.scrollUp = up; };
        p.setPointer = [&r](const std::string& c, int pointer) { r.pointers[c] = pointer; };
        p.setPrompt = [&r](const std::string& t) { r.prompt = t; };
        p.focusCanvas = [&r] { ++r.focusCount; };
        p.annotationBoxVisible = [&r] { return r.boxVisible; };
        p.hideAnnotationBox = [&r] { r.boxVisible = false; };
        p.annotationBoxText = [&r] { return r.boxText; };
        p.setAnnotationBoxText = [&r](const std::string& t) { r.boxText = t; };
        p.annotationBoxBounds = [&r] { return r.boxBounds; };
        p.annotationBoxFont = [&r] { return r.boxFont; };
        p.placingHint = [] { return std::string("placing hint"); };
        p.drawArrowPreviews = [&r] { ++r.arrowPreviews; };
        p.updatePanelLocks = [&r] { ++r.panelLocks; };

        TheLabPort = LabPort{};
        TheLabPort.redrawLab = [&r](int readings) { r.redraws.push_back(readings); };
        TheLabPort.showComponentProperties = [&r](Editor mode, int index) {
            r.properties.emplace_back(EditorNumber(mode), index);
        };
    }

    void TearDown() override {
        TheLabControls = savedControls_;
        TheLabPort = savedPort_;
        LabEditor().tools = savedTools_;
        LabScene = Scene{};
        LabKindSerials.Fill(0);
        LabSelectedComponent = LabMultimeter = LabHasTemperatureLamp = 0;
        LabUndoStack.Clear();
        ResetLabEditorState();
        LabToolScroll = 0;
        LabPressedButtons.Clear();
    }

    // Gives the component box n buttons.
    static void MakeButtons(int n) {
        LabPressedButtons.Clear();
        for (int i = 1; i <= n; ++i) LabPressedButtons.Append({"LabWindow", "button" + std::to_string(i)});
    }

    // Appends a component of a kind at (x, y) with the given words; returns its index.
    static int AddComponent(const std::string& kind, int x, int y, int setting = 0, int direction = 0,
                            const std::string& name = "") {
        Component c;
        c.kind = kind;
        c.name = name.empty() ? kind + "1" : name;
        c.x = x;
        c.y = y;
        c.setting = setting;
        c.direction = direction;
        LabComponents.Append(c);
        return LabComponents.Count();
    }

    RecordedControls rec;

  private:
    EditorControls savedControls_;
    LabPort savedPort_;
    List<CanvasTool> savedTools_;
};
