#include "model/editor_port.h"
#include "model/scene.h"

LabPort TheLabPort;
BoardPort TheBoardPort;
HousePort TheHousePort;
DiagramPort TheDiagramPort;
FilePort TheFilePort;

namespace {
void Call(const std::function<void()>& f) {
    if (f) f();
}
}  // namespace

void ClearLab() {
    Call(TheLabPort.stopBellSound);
    Call(TheLabPort.closeInstrumentWindows);
    // Before the lists go: drag indices and follow lists must not outlive what they point at.
    Call(TheLabPort.resetGestureState);
    // The lists' storage goes with them, as does what the analysis kept for the scene: a lab of
    // ten thousand parts emptied or replaced by a small one keeps no memory sized for it.
    LabScene = Scene{};
    Call(TheLabPort.forgetAnalysis);
    LabKindSerials.Fill(0);
    LabSelectedComponent = 0;
    LabMultimeter = 0;
    LabHasTemperatureLamp = 0;
    Call(TheLabPort.resetDisplayState);
    Call(TheLabPort.clearPropertyPanel);
    Call(TheLabPort.focusCanvas);
    Call(TheLabPort.resetComponentBox);
    TheLabPort.redrawLab(0);
}

void ResetLabToolToSource() {
    Call(TheLabPort.showSourceTool);
}
