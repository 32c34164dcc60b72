#pragma once
// The household canvas driven through its handlers, without a window: presses at grid nodes,
// the property panel and the message boxes stood in for by records, and each analysis counted
// with the undo depth it found.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "house/house_attach.h"
#include "house/house_editor.h"
#include "house/house_tools.h"
#include "house/house_window.h"
#include "house_canvas_fixture.h"
#include "model/editor_port.h"
#include "model/undo.h"
#include "platform/dialogs.h"

class HouseCanvasPressTest : public HouseCanvasTest {
  protected:
    platform::ScopedScriptedDialogs dialogs;
    std::vector<int> shown;                // items the property panel was asked to show
    std::vector<int> undoDepthAtAnalysis;  // one entry per analysis

    void SetUp() override {
        HouseCanvasTest::SetUp();
        Fresh();
    }
    // An empty household again, with nothing recorded.
    void Fresh() {
        Reset();
        ResetSerials();
        shown.clear();
        undoDepthAtAnalysis.clear();
        dialogs.dialogs.messages.clear();
        TheLabPort.showComponentProperties = [this](Editor, int index) { shown.push_back(index); };
        TheHouseAnalysisPort.redrawHouse = [this] {
            undoDepthAtAnalysis.push_back(HouseUndoStack.Count());
            RedrawHouseWindow();
        };
        // Lays the grid out on the canvas.
        RedrawHouseWindow();
    }
    void TearDown() override {
        TheLabPort = LabPort{};
        ResetSerials();
        HouseCanvasTest::TearDown();
    }
    static void ResetSerials() {
        HouseKindSerials.Fill(0);
        HouseWireSerial = 0;
        HouseUndoStack.Clear();
    }

    static int PixelX(int column) { return HouseGrid().left + kGridCell * column; }
    static int PixelY(int row) { return HouseGrid().top + kGridCell * row; }
    static void Press(int column, int row) { OnHouseCanvasLeftPressed(PixelX(column), PixelY(row), 0); }
    static void Choose(const std::string& entry) { ChooseGridToolEntry(HouseEditor(), entry); }
    static std::string Tool() { return HouseToolText(); }
    static GridGestureState& Gesture() { return GridGestureOf(HouseEditor()); }
    static int Undos() { return HouseUndoStack.Count(); }
    int Analyses() const { return static_cast<int>(undoDepthAtAnalysis.size()); }

    // An item placed as the household would, already joined to what lies at its terminals.
    static int Put(const std::string& kind, int glyph, int x, int y) {
        const int index = AddItem(kind, glyph, x, y);
        ConnectionLists lists = HouseConnectionLists();
        AttachHouseComponent(lists, index);
        return index;
    }
    static void PutWire(int32_t number, std::initializer_list<Point> points) {
        Wire w;
        w.number = number;
        for (const Point& p : points) w.path.Append(p);
        HouseScene.wires.Append(w);
        if (number > HouseWireSerial) HouseWireSerial = number;
    }
    static const Junction* JunctionAt(Point p) {
        for (const Junction& j : HouseScene.junctions)
            if (j.point == p) return &j;
        return nullptr;
    }
    static std::vector<Point> Path(const List<Point>& path) { return {path.begin(), path.end()}; }
};
