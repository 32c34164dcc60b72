#pragma once
// The household editor on a recording canvas pair, driven as its canvas handlers are: a press
// stores its point and goes to the current tool (as the press handler's first steps do), moves,
// releases and double clicks go through the window's handlers. The property panel, the canvas
// pointer and the clock are stood in for.
#include <functional>
#include <string>
#include <vector>

#include "house/house_editor.h"
#include "house/house_tools.h"
#include "house/house_window.h"
#include "house_canvas_fixture.h"
#include "model/editor_port.h"
#include "model/undo.h"
#include "platform/clock.h"

class HouseGestureTest : public HouseCanvasTest {
  protected:
    EditorContext& editor = HouseEditor();
    GridGestureState& g = GridGestureOf(HouseEditor());
    std::vector<int> shown;  // the items the property panel was asked to show
    int analyses = 0;
    int64_t now = 1000;

    void SetUp() override {
        HouseCanvasTest::SetUp();
        HouseUndoStack.Clear();
        HouseKindSerials.Fill(0);
        HouseWindowState().canvasPointer = 0;
        HouseMessage.clear();
        TheHouseControls = EditorControls{};
        TheHouseControls.setPointer = [](const std::string& control, int pointer) {
            if (control == house_controls::kFrontCanvas) HouseWindowState().canvasPointer = pointer;
        };
        TheLabPort.showComponentProperties = [this](Editor, int index) { shown.push_back(index); };
        TheHouseAnalysisPort.redrawHouse = [this] {
            ++analyses;
            RedrawHouseWindow();
        };
        platform::SetUptimeSource([this] { return now; });
        RedrawHouseWindow();  // lays the grid
    }
    void TearDown() override {
        platform::SetUptimeSource(nullptr);
        TheLabPort = LabPort{};
        TheHouseControls = EditorControls{};
        HouseUndoStack.Clear();
        HouseWindowState().canvasPointer = 0;
        HouseMessage.clear();
        HouseLiveSet = HouseNet{};
        HouseCanvasTest::TearDown();
    }

    void Use(ToolId tool) {
        HouseEditor().settings->tool = tool;
        if (tool == ToolId::Select) HouseWindowState().canvasPointer = PointerHand;
    }
    void Press(int x, int y) {
        g.arrowStart = {x, y};
        DispatchPress(editor, {x, y, 0, 0});
    }
    void Press(Point p) { Press(p.x, p.y); }
    void Move(int x, int y) { OnHouseCanvasMouseMoved(x, y, 0); }
    void Move(Point p) { Move(p.x, p.y); }
    void Release(int x, int y) { OnHouseCanvasLeftReleased(x, y, 0); }
    void Release(Point p) { Release(p.x, p.y); }
    void DoubleClick(Point p) { OnHouseCanvasDoubleClicked(p.x, p.y, 0); }
    // Press, one move and release, each `d` away from the last.
    void Drag(Point from, Point d) {
        Press(from);
        Move(from.x + d.x, from.y + d.y);
        Release(from.x + d.x, from.y + d.y);
    }

    // The canvas pixel of grid node (c, r), plus (dx, dy).
    static Point Node(int c, int r, int dx = 0, int dy = 0) {
        return {HouseGrid().left + 30 * c + dx, HouseGrid().top + 30 * r + dy};
    }
    // An item of `kind` with its kind's size, drawn with `glyph`, its corner at node (c, r).
    static int Add(const std::string& kind, int glyph, int c, int r) {
        const int index = AddItem(kind, glyph, c, r);
        const HouseKindRow* row = FindHouseKindRow(kind);
        HouseScene.components[index].aux1 = row->width;
        HouseScene.components[index].aux2 = row->height;
        return index;
    }
    static int Steps() { return HouseUndoStack.Count(); }
};
