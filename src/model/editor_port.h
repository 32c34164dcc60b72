#pragma once
// The editor ports: records of functions that the editors, the drawing, the analysis and the
// main window fill when their windows are created. The model's document routines (clearing the
// lab, opening and saving files, exporting pictures) act on those subsystems only through
// these, so the model depends on none of them. An unset function does nothing (0, no canvas).
#include <cstdint>
#include <string>

#include "model/editor.h"
#include "platform/canvas/canvas.h"
#include "platform/hook.h"

// The lab's display values that an undo snapshot keeps.
struct LabDisplayState {
    int32_t burntLampUnchanged = 0, manualZeroing = 0;
    std::string dialMeterName1, dialMeterName2;
    int32_t currentDialWindow = 0, multimeterWindowOpen = 0;
    std::string resistanceBoxName;
};

struct LabPort {
    Hook<void()> stopBellSound;
    // Closes the dial, resistance-box and multimeter windows and forgets which meters they showed.
    Hook<void()> closeInstrumentWindows;
    // Every gesture flag, drag index, follow list and draft of the lab canvas back to rest.
    Hook<void()> resetGestureState;
    Hook<void()> resetDisplayState;  // the clock runs again, the lab is unpowered
    Hook<void()> clearPropertyPanel;
    Hook<void(Editor, int)> showComponentProperties;  // (editor, index)
    Hook<void()> resetComponentBox;
    Hook<void()> focusCanvas;
    Hook<void(int)> redrawLab;  // (readings)
    Hook<void()> showSourceTool;
    Hook<void()> resetTool;  // the select tool
    Hook<void()> analyse;
    Hook<void()> forgetAnalysis;  // the buffers the analysis kept for the scene go
    Hook<LabDisplayState()> displayState;
    Hook<const platform::Canvas*()> canvasImage;  // the lab canvas, drawn whole first
};

struct BoardPort {
    Hook<void()> clear, resetTool, redraw;
    Hook<void()> focusCanvas;  // the board's front canvas, 手绘前画板
    Hook<bool()> windowOpen;   // the board window is open
    Hook<const platform::Canvas*()> canvasImage;
};

struct HousePort {
    Hook<void()> clear, resetTool, analyse;
    Hook<void()> redraw;       // the household canvas from its lists, without analysing
    Hook<void()> focusCanvas;  // the household's front canvas, 家电前画板
    Hook<const platform::Canvas*()> canvasImage;
};

struct DiagramPort {
    Hook<const platform::Canvas*()> canvasImage;
};

struct FilePort {
    Hook<std::string()> password;  // the file password preference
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
