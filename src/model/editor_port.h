#pragma once
// The editor ports: records of functions that the editors, the drawing, the analysis and the
// main window fill when their windows are created. The model's document routines (clearing the
// lab, opening and saving files, exporting pictures) act on those subsystems only through
// these, so the model depends on none of them. An unset function does nothing (0, no canvas).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/canvas.h"

// The lab's display values that an undo snapshot keeps.
struct LabDisplayState {
    int32_t burntLampUnchanged = 0, manualZeroing = 0;
    std::string dialMeterName1, dialMeterName2;
    int32_t currentDialWindow = 0, multimeterWindowOpen = 0;
    std::string resistanceBoxName;
};

struct LabPort {
    std::function<void()> stopBellSound;
    // Closes the dial, resistance-box and multimeter windows and forgets which meters they showed.
    std::function<void()> closeInstrumentWindows;
    // Every gesture flag, drag index, follow list and draft of the lab canvas back to rest.
    std::function<void()> resetGestureState;
    std::function<void()> resetDisplayState;  // the clock runs again, the lab is unpowered
    std::function<void()> clearPropertyPanel;
    std::function<void(int, int)> showComponentProperties;  // (mode, index)
    std::function<void()> resetComponentBox;
    std::function<void()> focusCanvas;
    std::function<void(int)> redrawLab;  // (readings)
    std::function<void()> showSourceTool;
    std::function<void()> resetTool;  // the select tool
    std::function<void()> analyse;
    std::function<LabDisplayState()> displayState;
    std::function<int()> manualZeroing;
    std::function<const platform::Canvas*()> canvasImage;  // the lab canvas as shown
};

struct BoardPort {
    std::function<void()> clear, resetTool, redraw;
    std::function<const platform::Canvas*()> canvasImage;
};

struct HousePort {
    std::function<void()> clear, resetTool, analyse;
    std::function<const platform::Canvas*()> canvasImage;
};

struct DiagramPort {
    std::function<const platform::Canvas*()> canvasImage;
};

struct FilePort {
    std::function<std::string()> password;  // the file password preference
};

extern LabPort TheLabPort;
extern BoardPort TheBoardPort;
extern HousePort TheHousePort;
extern DiagramPort TheDiagramPort;
extern FilePort TheFilePort;

// The lab emptied as for a new experiment: windows, gestures, lists, serials and panel.
// The undo history, the tool and the display settings stay.
void ClearLab();
// The placing tool with the power source, as for a new experiment.
void ResetLabToolToSource();
