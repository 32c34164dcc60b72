#include "shell/parameter_launchers.h"

#include <string>

#include "labedit/lab_editor.h"
#include "labview/lab_controls.h"
#include "labview/lab_view_state.h"
#include "labview/resistance_box_window.h"
#include "model/editor_port.h"
#include "model/lab_kinds.h"
#include "model/lab_states.h"
#include "model/scene.h"
#include "model/undo.h"
#include "shell/parameter_apply.h"
#include "shell/parameter_dialog.h"

namespace {

Component* Selected() {
    return LabScene.components.IsValidIndex(LabSelectedComponent) ? &LabScene.components[LabSelectedComponent]
                                                                  : nullptr;
}

platform::Control* SmallTwin(const char* stem) {
    return LabControl(stem + std::string(lab_controls::kSmall));
}

// The panel locks both twins together, so the small one answers for both.
bool SmallBoxEnabled(const char* stem) {
    platform::Control* c = SmallTwin(stem);
    return c && c->Enabled();
}

std::string SmallCaption(const char* stem) {
    platform::Control* c = SmallTwin(stem);
    return c ? c->Text() : std::string();
}

void Open(const char* request) {
    ParameterRequest = request;
    OpenParameterDialog();
}

// The knob window of a resistance box, at the lower right corner of the lab canvas.
void ShowResistanceBoxWindow(const Component& box) {
    ResistanceBoxName = box.name;
    if (ResistanceBoxWindowOpen == 1) DrawResistanceBox(box.resistance);
    OpenResistanceBoxWindow();
    SetResistanceBoxWindowCaption(box.label + "设置面板");
    PlaceResistanceBoxWindow();
}

void OnLeftPress(platform::Window& w, const std::string& name, void (*launcher)()) {
    if (platform::Control* c = w.Find(name))
        c->handlers.mouseDown = [launcher](const platform::MouseEvent& e) {
            if (e.button == platform::MouseLeft) launcher();
        };
}

}  // namespace

bool LabPanelShowsValues(const Component& c) {
    switch (LabKindOf(c)) {
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindResistanceBox:
        case kKindMultimeter:
        case kKindDiode:
        case kKindBindingPost:
        case kKindOther:
            return true;
        // Values that the box can hide.
        case kKindSource:
        case kKindLamp:
        case kKindTemperatureLamp:
        case kKindBell:
        case kKindResistor:
        case kKindRheostat:
        case kKindMotor:
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindDualAmmeter:
        case kKindVoltmeter:
        case kKindDualVoltmeter:
        case kKindWireBench:
        case kKindFlask:
            return c.hideValues == 0;
    }
    return c.hideValues == 0;
}

void EditPanelName() {
    Component* c = Selected();
    if (!c || c->name.empty()) return;
    ParameterText = c->label;
    Open("修改元件名称");
}

void EditPanelKind() {
    Component* c = Selected();
    if (!c || c->name.empty()) return;
    ParameterText = c->kind;
    Open("修改元件类别");
}

void EditPanelVoltage() {
    Component* c = Selected();
    if (!c) return;
    const char* request = nullptr;
    switch (LabKindOf(*c)) {
        case kKindSource:
            if (c->setting == kSupplyHighEnergy && LabPanelShowsValues(*c))
                request = "修改电源电压";
            else if (IsDryCellSupply(c->setting))
                request = "修改干电池数";
            else if (c->setting > kSupplyDryCellsLast)
                request = "修改蓄电池数";
            break;
        case kKindDiode:
            request = "修改二极管颜色";
            break;
        case kKindWireBench:
            request = "修改金属丝类别";
            break;
        // No voltage box of its own to edit.
        case kKindOther:
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindLamp:
        case kKindTemperatureLamp:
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
        case kKindMultimeter:
        case kKindBindingPost:
        case kKindFlask:
            break;
    }
    if (!request) return;
    ParameterValue = c->voltage;
    Open(request);
}

void EditPanelResistance() {
    Component* c = Selected();
    if (!c || !LabPanelShowsValues(*c)) return;
    const char* request = "修改电阻值";
    ParameterValue = c->resistance;
    switch (LabKindOf(*c)) {
        case kKindResistanceBox:
            ShowResistanceBoxWindow(*c);
            return;
        case kKindGalvanometer:
            request = "修改电流计内阻";
            break;
        case kKindAmmeter:
        case kKindDualAmmeter:
            request = "修改电流表内阻";
            break;
        case kKindVoltmeter:
        case kKindDualVoltmeter:
            request = "修改电压表内阻";
            break;
        case kKindSource:
            request = "修改电源内阻";
            break;
        case kKindTemperatureLamp:
            request = "修改常温阻值";
            ParameterValue = c->extra;
            ParameterValue2 = c->ratedVoltage;
            break;
        case kKindLamp:
            request = "修改电灯阻值";
            ParameterValue2 = c->ratedVoltage;
            break;
        // The resistance as it stands.
        case kKindOther:
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindBell:
        case kKindResistor:
        case kKindRheostat:
        case kKindMotor:
        case kKindMultimeter:
        case kKindDiode:
        case kKindBindingPost:
        case kKindWireBench:
        case kKindFlask:
            break;
    }
    Open(request);
}

void EditPanelState() {
    Component* c = Selected();
    if (!c || !SmallBoxEnabled(lab_controls::kContactBox)) return;
    switch (LabKindOf(*c)) {
        case kKindLamp:
        case kKindTemperatureLamp:
        case kKindResistor:
            ParameterValue = c->setting;
            Open("修改元件状态");
            return;
        // No state to choose.
        case kKindOther:
        case kKindSource:
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindBell:
        case kKindResistanceBox:
        case kKindRheostat:
        case kKindMotor:
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindDualAmmeter:
        case kKindVoltmeter:
        case kKindDualVoltmeter:
        case kKindMultimeter:
        case kKindDiode:
        case kKindBindingPost:
        case kKindWireBench:
        case kKindFlask:
            return;
    }
}

void TogglePanelPolarity() {
    Component* c = Selected();
    if (!c || !SmallBoxEnabled(lab_controls::kContactBox)) return;
    const LabKind kind = LabKindOf(*c);
    if (kind != kKindSource && kind != kKindDiode) return;
    if (platform::Control* canvas = LabControl(lab_controls::kFrontCanvas)) canvas->SetFocus();
    const bool plusShown = SmallCaption(lab_controls::kContactBox) == "┼";
    ForLabTwins(lab_controls::kContactBox,
                [&](platform::Control& box) { box.SetText(plusShown ? "─" : "┼"); });
    c->direction = plusShown ? 1 : 0;
    // Only an unwired source or diode gets here (the box is locked while wired): no analysis.
    TheLabPort.redrawLab(0);
    LabEditor().PushUndoSnapshot();
}

void EditPanelRatedVoltage() {
    Component* c = Selected();
    if (!c || !SmallBoxEnabled(lab_controls::kRatedVoltageBox)) return;
    const std::string caption = SmallCaption(lab_controls::kRatedVoltageCaption);
    if (caption == "额定电压(V)：") {
        const LabKind kind = LabKindOf(*c);
        if (kind == kKindLamp || kind == kKindTemperatureLamp) {
            ParameterValue = kind == kKindLamp ? c->resistance : c->extra;
            ParameterValue2 = c->ratedVoltage;
            Open("修改电灯额定电压");
        } else {
            ParameterValue2 = c->ratedVoltage;
            Open("修改额定电压");
        }
    } else if (caption == "长度（cm)：") {
        ParameterValue2 = c->ratedVoltage;
        Open("修改金属丝长度");
    }
}

void EditPanelRatedCurrent() {
    Component* c = Selected();
    if (!c || !SmallBoxEnabled(lab_controls::kRatedCurrentBox)) return;
    const std::string caption = SmallCaption(lab_controls::kRatedCurrentCaption);
    if (caption == "额定电流(A)：") {
        ParameterValue = c->ratedCurrent;
        Open("修改额定电流");
    } else if (caption == "额定功率(W)：") {
        ParameterValue = c->extra;
        Open("修改额定功率");
    } else if (caption == "直径（mm)：") {
        ParameterValue = c->ratedCurrent;
        Open("修改金属丝直径");
    }
}

void BindParameterLaunchers(platform::Window& w) {
    namespace lc = lab_controls;
    for (const char* s : {lc::kSmall, lc::kLarge}) {
        const std::string size = s;
        OnLeftPress(w, lc::kNameBox + size, EditPanelName);
        OnLeftPress(w, lc::kKindBox + size, EditPanelKind);
        OnLeftPress(w, lc::kVoltageBox + size, EditPanelVoltage);
        OnLeftPress(w, lc::kResistanceValueBox + size, EditPanelResistance);
        // The captions are never locked; they open the dialog only while their box is open.
        const std::string voltageBox = lc::kVoltageBox + size;
        const std::string resistanceBox = lc::kResistanceValueBox + size;
        if (platform::Control* c = w.Find(lc::kVoltageCaption + size))
            c->handlers.mouseDown = [voltageBox](const platform::MouseEvent& e) {
                platform::Control* box = LabControl(voltageBox);
                if (e.button == platform::MouseLeft && box && box->Enabled()) EditPanelVoltage();
            };
        if (platform::Control* c = w.Find(lc::kResistanceCaption + size))
            c->handlers.mouseDown = [resistanceBox](const platform::MouseEvent& e) {
                platform::Control* box = LabControl(resistanceBox);
                if (e.button == platform::MouseLeft && box && box->Enabled()) EditPanelResistance();
            };
        for (const char* stem : {lc::kContactBox, lc::kContactCaption}) {
            OnLeftPress(w, stem + size, EditPanelState);
            if (platform::Control* c = w.Find(stem + size))
                c->handlers.mouseUp = [](const platform::MouseEvent& e) {
                    if (e.button == platform::MouseLeft) TogglePanelPolarity();
                };
        }
        for (const char* stem : {lc::kRatedVoltageBox, lc::kRatedVoltageCaption})
            OnLeftPress(w, stem + size, EditPanelRatedVoltage);
        for (const char* stem : {lc::kRatedCurrentBox, lc::kRatedCurrentCaption})
            OnLeftPress(w, stem + size, EditPanelRatedCurrent);
    }
}
