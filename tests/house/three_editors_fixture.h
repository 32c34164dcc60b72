#pragma once
// The three editors at rest for the tests that drive them side by side: empty scenes and
// histories, no gesture, no controls or ports behind them, the grid editors' grid lines and
// annotation boxes off.
#include <cstdint>

#include "board/board_editor.h"
#include "board/board_view.h"
#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_view.h"
#include "labedit/lab_editor.h"
#include "labview/lab_port.h"
#include "model/editor_port.h"
#include "model/scene.h"
#include "model/undo.h"

inline void ResetThreeEditors() {
    BoardScene = Scene();
    HouseScene = Scene();
    LabScene = Scene();
    ResetBoardEditorState();
    ResetHouseEditorState();
    ResetLabEditorState();
    BoardUndoStack.Clear();
    HouseUndoStack.Clear();
    LabUndoStack.Clear();
    LabSelectedComponent = LabMultimeter = 0;
    TheBoardControls = EditorControls{};
    TheHouseControls = EditorControls{};
    TheLabControls = EditorControls{};
    TheLabPort = LabPort{};
    TheHouseAnalysisPort = HouseAnalysisPort();
    BoardView().gridShown = HouseView().gridShown = 0;
    BoardView().annotationBoxShown = HouseView().annotationBoxShown = nullptr;
    BoardView().repaintAnnotationBox = HouseView().repaintAnnotationBox = nullptr;
}

// An annotation of four solid blocks in a large bold face, its box from (left, top).
inline Annotation BlockNote(int left, int top, int32_t colour) {
    Annotation a;
    a.left = left;
    a.top = top;
    a.width = 120;
    a.height = 40;
    a.lineHeight = 40;
    a.text = "████";
    a.font.size = 24;
    a.font.bold = 1;
    a.colour = colour;
    return a;
}

// A lamp with its corner at (4, 5) and a bent wire from (8, 8), in a grid editor's nodes.
inline void AddLampAndWire(Scene& s) {
    Component lamp;
    lamp.name = lamp.label = "电灯1";
    lamp.kind = "电灯";
    lamp.glyph = 21;
    lamp.x = 4;
    lamp.y = 5;
    s.components.Append(lamp);
    Wire w;
    w.number = 1;
    w.path = List<Point>{{8, 8}, {8, 12}, {11, 12}};
    s.wires.Append(w);
}
