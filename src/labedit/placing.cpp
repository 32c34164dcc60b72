#include "labedit/placing.h"

#include "labedit/control_port.h"
#include "labedit/tool_box.h"
#include "model/catalogue.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/dialogs.h"

namespace {

// Per kind: its serial slot, the anchor (dx, dy) that the press point becomes in the new
// component's picture, and for a kind the lab holds only once, the refusal text.
struct PlacingRow {
    const char* kind;
    int slot, dx, dy;
    const char* refusal;
};

const PlacingRow kPlacing[] = {
    {"电源", 1, 110, 17, "程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。"},
    {"开关", 2, 77, 40, nullptr},
    {"电灯", 3, 77, 57, nullptr},
    {"电阻", 4, 75, 23, nullptr},
    {"变阻器", 5, 104, 37, nullptr},
    {"电动机", 6, 83, 59, nullptr},
    {"流表双", 7, 74, 90, nullptr},
    {"压表双", 8, 74, 90, nullptr},
    {"流计单", 9, 74, 90, nullptr},
    {"电阻箱", 10, 88, 56, nullptr},
    {"多用表", 11, 70, 126, "程序目前只支持一个多用表的实验。"},
    {"双掷", 12, 103, 40, nullptr},
    {"电铃", 13, 77, 61, nullptr},
    {"二极管", 14, 50, 79, "程序目前只支持一个二极管的实验。"},
    {"接线柱", 15, 50, 22, nullptr},
    {"温变电灯", 16, 77, 57, "程序目前只支持一个变阻电灯的实验。"},
    {"电阻测试", 17, 289, 24, nullptr},
    {"电热烧瓶", 18, 60, 315, nullptr},
};

const PlacingRow* FindRow(const std::string& kind) {
    for (const PlacingRow& r : kPlacing)
        if (kind == r.kind) return &r;
    return nullptr;
}

}  // namespace

void ShowLabNotice(const std::string& text) {
    platform::ShowMessage("提示：", text, platform::IconInformation, platform::ButtonsOk);
    ResetLabTool();
}

void PlaceLabComponent(int x, int y) {
    TheLabControls.setPanelPage(0);
    const PlacingRow* row = FindRow(LabTool);
    if (!row) return;  // the tool box offers only the kinds of the table
    if (row->refusal && LabKindSerials[row->slot] != 0) {
        ShowLabNotice(row->refusal);
        return;
    }
    if (LabTool == "多用表") {
        LabKindSerials[row->slot] = 1;
    } else {
        if (LabTool == "温变电灯") LabHasTemperatureLamp = 1;
        LabKindSerials[row->slot] += 1;
    }
    const int serial = LabKindSerials[row->slot];

    Component c;
    InitComponentDefaults(LabTool, LabComponents, 1, serial, x - row->dx, y - row->dy, c);
    LabComponents.Append(c);
    LabSelectedComponent = LabComponents.Count();
    if (LabTool == "多用表") LabMultimeter = LabSelectedComponent;

    TheLabPort.redrawLab(0);
    TheLabPort.showComponentProperties(1, LabSelectedComponent);
    PushLabUndoSnapshot();
}
