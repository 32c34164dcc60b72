/*
 * Gives a test the lab's global state at known values, so that what one test leaves in it does not
 * reach the next. SetUp resets the globals and points the back canvas at the fixture's own canvas.
 * A test then places components from Make in the scene, calls Record, draws, and reads the log.
 */
#pragma once
// A lab on a recording canvas: empty scene lists, display settings and gesture state at rest,
// no window behind the drawing's port.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "labview/lab_port.h"
#include "labview/lab_view_state.h"
#include "labview/pictures.h"
#include "model/display_switches.h"
#include "model/editor_state.h"
#include "model/scene.h"
#include "support/drawing_log.h"

class LabCanvasTest : public ::testing::Test, public DrawingLog {
  protected:
    platform::Canvas canvas{1200, 800};

    void SetUp() override {
        LabScene = Scene();
        LabBackCanvas = &canvas;
        LabFrontCanvas = nullptr;
        LabViewPort = LabViewPortRecord();
        SwitchValues = DisplaySwitchValues{};
        ClockFrozen = LabPowered = PromptHidden = 0;
        LabPromptText.clear();
        DialWindow1Open = DialWindow2Open = MultimeterWindowOpen = 0;
        DialMeterName1.clear();
        DialMeterName2.clear();
        ResetLabEditorState();
        // A test may fill the global table with swatches, so it is kept here and put back in
        // TearDown.
        savedComponentPictures = ComponentPictures;
    }
    void TearDown() override {
        canvas.SetRecorder(nullptr);
        // The canvas dies with the fixture, so the global must not go on pointing at it.
        LabBackCanvas = nullptr;
        LabViewPort = LabViewPortRecord();
        LabScene = Scene();
        ComponentPictures = savedComponentPictures;
    }

    void Record() {
        log.clear();
        canvas.SetRecorder(&log);
    }
    void StopRecording() { canvas.SetRecorder(nullptr); }

    static Component Make(const std::string& kind, int x, int y, int setting = 0, int direction = 0) {
        Component c;
        c.kind = kind;
        // The number counts only what is already in the scene, so two calls with no append between
        // them get the same one.
        c.name = kind + std::to_string(LabScene.components.Count() + 1);
        c.x = x;
        c.y = y;
        c.setting = setting;
        c.direction = direction;
        c.labelIsAscii = 1;
        c.voltage = 230.8;
        return c;
    }

    // A one-pixel picture whose colour names it.
    static platform::Picture Swatch(int32_t colour) {
        platform::Canvas c(1, 1);
        c.Clear(colour);
        return c.ToPicture();
    }
    static List<platform::Picture> Swatches(int count, int32_t base = 0) {
        List<platform::Picture> t;
        // With base 100 the third swatch has colour 103.
        for (int i = 1; i <= count; ++i) t.Append(Swatch(base + i));
        return t;
    }

  private:
    List<platform::Picture> savedComponentPictures;
};
