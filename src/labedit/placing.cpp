#include "labedit/placing.h"

#include "labedit/lab_editor.h"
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

void PlaceLabComponent(EditorContext& editor, int x, int y) {
    Scene& scene = *editor.scene;
    editor.controls->setPanelPage(0);
    const LabKindRow* row = FindLabKindRow(editor.settings->placeKind);
    // The tool box offers only the kinds the lab places; the single-range meters come from
    // converting a placed one.
    if (!row || row->kind == kKindAmmeter || row->kind == kKindVoltmeter) return;
    if (row->refusal && (*editor.kindSerials)[row->serialSlot] != 0) {
        ShowLabNotice(row->refusal);
        return;
    }
    const Point at{x - row->placeAnchor.x, y - row->placeAnchor.y};
    switch (row->kind) {
        case kKindMultimeter:
            (*editor.kindSerials)[row->serialSlot] = 1;
            break;
        case kKindTemperatureLamp:
            LabHasTemperatureLamp = 1;
            (*editor.kindSerials)[row->serialSlot] += 1;
            break;
        // Every other kind takes the next number.
        case kKindOther:
        case kKindSource:
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindLamp:
        case kKindBell:
        case kKindResistor:
        case kKindResistanceBox:
        case kKindRheostat:
        case kKindMotor:
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindDualAmmeter:
        case kKindVoltmeter:
        case kKindDualVoltmeter:
        case kKindDiode:
        case kKindBindingPost:
        case kKindWireBench:
        case kKindFlask:
            (*editor.kindSerials)[row->serialSlot] += 1;
            break;
    }
    const int serial = (*editor.kindSerials)[row->serialSlot];
    Component c;
    InitComponentDefaults(editor.settings->placeKind, scene.components, Editor::Lab, serial, at.x, at.y, c);
    scene.components.Append(c);
    *editor.selectedComponent = scene.components.Count();
    if (row->kind == kKindMultimeter) LabMultimeter = *editor.selectedComponent;

    editor.redraw();
    TheLabPort.showComponentProperties(Editor::Lab, *editor.selectedComponent);
    editor.PushUndoSnapshot();
}
