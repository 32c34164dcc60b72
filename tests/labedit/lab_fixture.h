#pragma once
// A lab with nothing in it and the main window's controls replaced by a recorder, so the
// editing code can be driven and watched without a window.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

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
    int analyses = 0, propertyPanelClears = 0;

    // The annotation box opened by a press, its text colour, the caret the box reports, the
    // swatch and the screen pixel under the pointer.
    int32_t boxColour = -1, swatchColour = -1, screenColour = 0x123456;
    Point boxCaret{2, 1};
};

class LabTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedControls_ = TheLabControls;
        savedPort_ = TheLabPort;
        savedEditor_ = LabEditor();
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
        p.openAnnotationBox = [&r](const BoxBounds& b) {
            r.boxBounds = b;
            r.boxVisible = true;
        };
        p.setAnnotationBoxColour = [&r](int32_t c) { r.boxColour = c; };
        p.annotationBoxStartCaret = [&r] { return r.boxCaret; };
        p.setSwatchColour = [&r](int32_t c) { r.swatchColour = c; };
        p.screenColourAtPointer = [&r] { return r.screenColour; };

        TheLabPort = LabPort{};
        TheLabPort.redrawLab = [&r](int readings) { r.redraws.push_back(readings); };
        TheLabPort.showComponentProperties = [&r](Editor mode, int index) {
            r.properties.emplace_back(EditorNumber(mode), index);
        };
        TheLabPort.analyse = [&r] { ++r.analyses; };
        TheLabPort.clearPropertyPanel = [&r] { ++r.propertyPanelClears; };
    }

    void TearDown() override {
        TheLabControls = savedControls_;
        TheLabPort = savedPort_;
        LabEditor() = savedEditor_;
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
        LabScene.components.Append(c);
        return LabScene.components.Count();
    }

    // Appends a wire between two terminals (an empty name is a free end); returns its index.
    static int AddWire(const std::string& a, const std::string& b, List<Point> path = {{0, 0}, {5, 0}}) {
        Wire w;
        w.endA = a;
        w.endB = b;
        w.path = std::move(path);
        LabScene.wires.Append(w);
        return LabScene.wires.Count();
    }

    // Appends an annotation whose box has that corner and size.
    static void AddAnnotation(int left, int top, int width, int height) {
        Annotation a;
        a.left = left;
        a.top = top;
        a.width = width;
        a.height = height;
        LabScene.annotations.Append(a);
    }

    RecordedControls rec;

  private:
    EditorControls savedControls_;
    LabPort savedPort_;
    EditorContext savedEditor_;  // its tool rows and details, which a test may replace
};
