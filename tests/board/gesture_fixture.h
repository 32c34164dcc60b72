#pragma once
// The board's editor on the form-sized canvas pair, its clock replaced, its history empty, with
// small stand-ins for what a press leaves behind (the press is another file's): the press point,
// the button, the select tool's grab, a pen stroke begun, a wire begun.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board_fixture.h"
#include "editing/item_drag.h"
#include "junctions/board_geometry.h"
#include "junctions/component_attachment.h"
#include "junctions/junction_records.h"
#include "model/editor_port.h"
#include "model/scene_text.h"
#include "model/undo.h"
#include "platform/clock.h"

class BoardGestureTest : public BoardCanvasTest {
  protected:
    // The grid of a canvas of the form's size: 18 columns from x = 40, 14 rows from y = 41.
    static constexpr int kLeft = 40, kTop = 41, kColumns = 18, kRows = 14;
    static Point Node(int c, int r) { return {kLeft + 30 * c, kTop + 30 * r}; }

    EditorContext& editor = BoardEditor();
    GridGestureState& g = GridGestureOf(BoardEditor());
    int64_t now = 1000000;
    int panelRefreshes = 0;

    void SetUp() override {
        BoardCanvasTest::SetUp();
        BoardUndoStack.Clear();
        BoardWireSerial = 0;
        BoardKindSerials.Fill(0);
        TheBoardControls = EditorControls{};
        platform::SetUptimeSource([this] { return now; });
        TheLabPort.showComponentProperties = [this](Editor, int) { ++panelRefreshes; };
    }
    void TearDown() override {
        platform::SetUptimeSource(nullptr);
        TheLabPort.showComponentProperties = {};
        TheBoardControls = EditorControls{};
        BoardUndoStack.Clear();
        BoardSelectedComponent = 0;
        BoardCanvasTest::TearDown();
    }

    void Tool(const std::string& word) { SetToolWord(*BoardEditor().settings, word); }
    int Snapshots() const { return BoardUndoStack.Count(); }
    static std::string Text() { return SerialiseExperiment(Editor::Board); }

    // The press's first steps and the select tool's grab: a pen drawing, an arrow or an
    // annotation by the shared grab, else a component, which the press also selects.
    void Grab(Point p) {
        g.arrowStart = p;
        g.leftButtonDown = 1;
        const GridGeometry grid = BoardGridNow();
        const auto annotationAt = [grid](int x, int y) {
            return BoardAnnotationAt(BoardScene.annotations, grid, x, y);
        };
        if (GrabDrawnItem(editor, p.x, p.y, annotationAt, editor.origin())) return;
        const int i = BoardComponentAt(BoardScene.components, grid, p.x, p.y);
        if (i == 0) return;
        g.grabbedComponent = i;
        BoardSelectedComponent = i;
        g.dragOrigin = {grid.left + 30 * BoardScene.components[i].x,
                        grid.top + 30 * BoardScene.components[i].y};
    }
    void PressTool(Point p) {
        g.arrowStart = p;
        editor.CurrentTool()->press(editor, CanvasEvent{p.x, p.y, 0, 0});
    }
    static void Move(Point p) { OnBoardCanvasMouseMoved(p.x, p.y, 0); }
    static void Release(Point p) { OnBoardCanvasLeftReleased(p.x, p.y, 0); }
    static void DoubleClick(Point p) { OnBoardCanvasDoubleClicked(p.x, p.y, 0); }
    // A select-tool drag from one pixel to another, moving by the way.
    void Drag(Point from, Point to) {
        Grab(from);
        Move({(from.x + to.x) / 2, (from.y + to.y) / 2});
        Move(to);
        Release(to);
    }

    // A wire begun at `nodes`' first node (entered as a start wire there, as the wire tool's
    // press enters it) and bent at the others.
    void BeginWire(std::initializer_list<Point> nodes, const std::string& startName = "") {
        g.wiringInProgress = 1;
        g.wireDraft = Wire{};
        g.wireDraft.number = ++BoardWireSerial;
        for (const Point& n : nodes) g.wireDraft.path.Append(n);
        g.wireAnchor = g.wireDraft.path[g.wireDraft.path.Count()];
        JunctionEntries entries;
        entries.startWire = g.wireDraft.number;
        entries.name = startName;
        AddToJunction(BoardScene.junctions, g.wireDraft.path[1], entries);
    }
    static void Attach(int index) {
        ConnectionLists lists = BoardConnectionLists();
        AttachBoardComponent(lists, index);
    }
    static const Junction* JunctionAt(Point node) {
        for (const Junction& j : BoardScene.junctions)
            if (j.point == node) return &j;
        return nullptr;
    }
    static bool Joined(Point node, const std::string& name) {
        const Junction* j = JunctionAt(node);
        return j && j->names.Contains(name);
    }
};
