#pragma once
// A household on a recording canvas pair of the form's size: empty scene lists, gesture state and
// display switches at rest, the pictures loaded, no window behind the drawing's port.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_view.h"
#include "model/house_kinds.h"
#include "model/scene.h"
#include "support/drawing_log.h"
#include "support/grid_parts.h"

class HouseCanvasTest : public ::testing::Test, public DrawingLog {
  protected:
    platform::Canvas back{kHouseFormWidth, kHouseFormHeight};
    platform::Canvas front{kHouseFormWidth, kHouseFormHeight};

    void SetUp() override {
        Reset();
        HouseView().backCanvas = &back;
        HouseView().frontCanvas = &front;
        LoadHousePictures();
    }
    void TearDown() override {
        back.SetRecorder(nullptr);
        HouseView().backCanvas = HouseView().frontCanvas = nullptr;
        ReleaseHousePictures();
        Reset();
    }
    static void Reset() {
        HouseScene = Scene();
        HouseSelectedComponent = 0;
        ResetHouseEditorState();
        HouseView().gridShown = 1;
        SwitchValues[DisplaySwitch::HouseNames] = 1;
        HouseShortCircuit = 0;
        HouseAnalysisBusy = 0;
        HouseView().annotationBoxShown = nullptr;
        HouseView().repaintAnnotationBox = nullptr;
        TheHouseAnalysisPort = HouseAnalysisPort();
    }

    void Record() {
        log.clear();
        back.SetRecorder(&log);
    }
    void StopRecording() { back.SetRecorder(nullptr); }

    // An item of `kind` drawn with `glyph` at grid node (x, y); its name follows the kind's rule.
    static int AddItem(const std::string& kind, int glyph, int x = 0, int y = 0,
                       const std::string& label = "") {
        const HouseKindRow* row = FindHouseKindRow(kind);
        return AppendGridPart(HouseScene.components, row ? row->defaults.namePrefix : kind, kind, glyph, x, y,
                              label);
    }
    static void AddWire(std::initializer_list<Point> points, int32_t colour = 0) {
        AppendGridWire(HouseScene.wires, points, colour);
    }
};
