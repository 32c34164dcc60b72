/*
 * Points the global board state at two canvases owned by the fixture and undoes this after each
 * test. A test fills BoardScene through AddComponent and AddWire, calls Record, draws, and then
 * looks at the log inherited from DrawingLog.
 */
#pragma once
// A board on a recording canvas pair of the form's size: empty scene lists, gesture state and
// display switches at rest, the symbol pictures loaded, no window behind the drawing's port.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_editor.h"
#include "board/board_pictures.h"
#include "board/board_view.h"
#include "model/scene.h"
#include "support/drawing_log.h"
#include "support/grid_parts.h"

class BoardCanvasTest : public ::testing::Test, public DrawingLog {
  protected:
    platform::Canvas back{kBoardFormWidth, kBoardFormHeight};
    platform::Canvas front{kBoardFormWidth, kBoardFormHeight};

    void SetUp() override {
        BoardScene = Scene();
        BoardSelectedComponent = 0;
        ResetBoardEditorState();
        SwitchValues[DisplaySwitch::BoardNames] = 1;
        SwitchValues[DisplaySwitch::BoardMarks] = 0;
        BoardView().gridShown = 1;
        BoardView().backCanvas = &back;
        BoardView().frontCanvas = &front;
        BoardView().annotationBoxShown = {};
        BoardView().repaintAnnotationBox = {};
        LoadBoardPictures();
    }
    void TearDown() override {
        back.SetRecorder(nullptr);
        // The canvases are destroyed with the fixture while the view lives on, so its pointers to
        // them must not remain.
        BoardView().backCanvas = BoardView().frontCanvas = nullptr;
        BoardView().annotationBoxShown = {};
        BoardView().repaintAnnotationBox = {};
        BoardScene = Scene();
        ResetBoardEditorState();
        ReleaseBoardPictures();
    }

    // Clears the log first, so it holds only what is drawn from here on. Only the back canvas is
    // recorded; drawing on the front one leaves no entry.
    void Record() {
        log.clear();
        back.SetRecorder(&log);
    }
    void StopRecording() { back.SetRecorder(nullptr); }

    static int AddComponent(const std::string& kind, int glyph, int x, int y, const std::string& label = "") {
        return AppendGridPart(BoardScene.components, kind, kind, glyph, x, y, label);
    }
    static void AddWire(std::initializer_list<Point> points, int32_t colour = 0) {
        AppendGridWire(BoardScene.wires, points, colour);
    }
};
