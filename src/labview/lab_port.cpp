#include "labview/lab_port.h"

#include "analysis/lab_analysis.h"
#include "labview/lab_view_state.h"
#include "labview/redraw.h"
#include "model/display_switches.h"
#include "model/editor_port.h"

platform::Canvas& LabBackCanvasRef() {
    if (LabBackCanvas) return *LabBackCanvas;
    static platform::Canvas own(1200, 800);
    return own;
}

void StopBellSound() {
    LabViewPort.stopBellLoop();
    BellPlaying = 0;
    LabBellRinging = 0;
}

void CloseInstrumentWindows() {
    LabViewPort.destroyInstrumentWindows();
    DialMeterName1.clear();
    DialMeterName2.clear();
    ResistanceBoxName.clear();
    DialWindow1Open = DialWindow2Open = 0;
    ResistanceBoxWindowOpen = 0;
    MultimeterWindowOpen = 0;
    Dial1State = Dial2State = 0;
    CurrentDialWindow = 0;
}

void ResetLabDisplayState() {
    ClockFrozen = 0;
    LabPowered = 0;
}

void InstallLabViewPort() {
    TheLabPort.stopBellSound = StopBellSound;
    TheLabPort.closeInstrumentWindows = CloseInstrumentWindows;
    TheLabPort.resetDisplayState = ResetLabDisplayState;
    TheLabPort.redrawLab = RedrawLabWindow;
    TheLabPort.canvasImage = []() -> const platform::Canvas* {
        DrawWholeLabCanvas();
        return LabFrontCanvas ? LabFrontCanvas : &LabBackCanvasRef();
    };
    TheLabPort.displayState = [] {
        LabDisplayState s;
        s.burntLampUnchanged = SwitchValues[DisplaySwitch::BurntLamp];
        s.manualZeroing = SwitchValues[DisplaySwitch::ZeroMode];
        s.dialMeterName1 = DialMeterName1;
        s.dialMeterName2 = DialMeterName2;
        s.currentDialWindow = CurrentDialWindow;
        s.multimeterWindowOpen = MultimeterWindowOpen;
        s.resistanceBoxName = ResistanceBoxName;
        return s;
    };
}
