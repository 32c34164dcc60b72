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
    LabScene.components.Clear();
    LabScene.wires.Clear();
    LabScene.annotations.Clear();
    LabScene.arrows.Clear();
    LabScene.penDrawings.Clear();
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
