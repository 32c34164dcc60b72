#include "labedit/placing.h"

#include "labedit/control_port.h"
#include "labedit/tool_box.h"
#include "model/catalogue.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/dialogs.h"

void ShowLabNotice(const std::string& text) {
    platform::ShowMessage("提示：", text, platform::IconInformation, platform::ButtonsOk);
    ResetLabTool();
}

void PlaceLabComponent(int x, int y) {
    TheLabControls.setPanelPage(0);
    const LabKindRow* row = FindLabKindRow(LabTool);
    // The tool box offers only the kinds the lab places; the single-range meters come from
    // converting a placed one.
    if (!row || row->kind == kKindAmmeter || row->kind == kKindVoltmeter) return;
    if (row->refusal && LabKindSerials[row->serialSlot] != 0) {
        ShowLabNotice(row->refusal);
        return;
    }
    switch (row->kind) {
        case kKindMultimeter:
            LabKindSerials[row->serialSlot] = 1;
            break;
        case kKindTemperatureLamp:
            LabHasTemperatureLamp = 1;
            LabKindSerials[row->serialSlot] += 1;
            break;
        default:
            LabKindSerials[row->serialSlot] += 1;
            break;
    }
    const int serial = LabKindSerials[row->serialSlot];

    Component c;
    InitComponentDefaults(LabTool, LabComponents, Editor::Lab, serial, x - row->placeAnchor.x,
                          y - row->placeAnchor.y, c);
    LabComponents.Append(c);
    LabSelectedComponent = LabComponents.Count();
    if (row->kind == kKindMultimeter) LabMultimeter = LabSelectedComponent;

    TheLabPort.redrawLab(0);
    TheLabPort.showComponentProperties(Editor::Lab, LabSelectedComponent);
    PushLabUndoSnapshot();
}
