#include "shell/panel_locks.h"

#include <string>

#include "analysis/lab_terminals.h"
#include "labview/lab_controls.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/lab_states.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/text.h"
#include "shell/panel_help_texts.h"
#include "shell/property_panel.h"

namespace {

namespace lc = lab_controls;

constexpr double kTolerance = 1e-7;

const char kValuesHiddenHint[] =
    "√图标代表元件可隐藏参数处于显示状态，双击可切换成？图标。\r\n"
    "？图标代表元件可隐藏参数处于隐藏状态，双击可切换成√图标。";

// A dual-range meter whose range posts have no wire: no range is chosen, and its full scale is
// the largest range's.
void FallBackToLargestRange(Component& c, LabKind kind, bool selected) {
    c.setting = 0;
    const bool ammeter = kind == kKindDualAmmeter;
    double& fullScale = ammeter ? c.ratedCurrent : c.ratedVoltage;
    fullScale = ammeter ? 3.0 : 15.0;
    if (!selected) return;
    SetLabTwinsText(lc::kComponentHelp, LabRangeResetText(kind));
    SetLabTwinsText(ammeter ? lc::kRatedCurrentBox : lc::kRatedVoltageBox, text::NumberText(fullScale));
}

// The selected component at LabSelectedComponent, nullptr when none (or the index is stale).
Component* SelectedLabComponent() {
    return LabScene.components.IsValidIndex(LabSelectedComponent) ? &LabScene.components[LabSelectedComponent]
                                                                  : nullptr;
}

}  // namespace

void UpdateLabPanelLocks() {
    for (int i = 1; i <= LabScene.components.Count(); ++i) {
        Component& c = LabScene.components[i];
        const bool selected = i == LabSelectedComponent;
        const LabKind kind = LabKindOf(c);
        switch (kind) {
            case kKindDualAmmeter:
            case kKindDualVoltmeter:
                // Both positive posts carry the suffix "∧"; the negative post does not count.
                if (!TerminalHasWire(c.name + "∧")) FallBackToLargestRange(c, kind, selected);
                if (selected) SetLabTwinsEnabled(lc::kKindBox, !IsTerminalWired(c.name));
                break;
            case kKindSource:
                if (selected) {
                    const bool free = !IsTerminalWired(c.name);
                    SetLabTwinsEnabled(lc::kKindBox, free);
                    SetLabTwinsEnabled(lc::kContactBox, free);
                    // A high-energy battery's voltage is not a number of cells; its box stays.
                    if (c.setting > kSupplyHighEnergy) SetLabTwinsEnabled(lc::kVoltageBox, free);
                }
                break;
            case kKindDiode:
                if (selected) SetLabTwinsEnabled(lc::kContactBox, !IsTerminalWired(c.name));
                break;
            case kKindAmmeter:
            case kKindVoltmeter:
                if (selected) SetLabTwinsEnabled(lc::kKindBox, !IsTerminalWired(c.name));
                break;
            // Its boxes do not depend on its wiring.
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
            case kKindMultimeter:
            case kKindBindingPost:
            case kKindWireBench:
            case kKindFlask:
                break;
        }
    }
}

void NudgeContactPosition(int delta) {
    // The labels stay visible after the lab was cleared or the rheostat deleted; then they act
    // on nothing.
    Component* c = SelectedLabComponent();
    if (!c || LabKindOf(*c) != kKindRheostat) return;
    const double v = static_cast<double>(c->setting) + delta;
    int position;
    if (v <= kTolerance)
        position = 0;
    else if (v - 100 >= -kTolerance)
        position = 100;
    else
        position = static_cast<int>(v);
    LabGesture.dragChanged = position != c->setting ? 1 : 0;
    c->setting = position;
    // The step is recorded at the canvas's next release, if ever: the lab is changed now.
    if (LabGesture.dragChanged == 1) LabUndoStack.NotePresentAhead();
    SetLabTwinsText(lc::kContactBox, text::IntText(position));
    TheLabPort.analyse();
}

void ToggleValuesHidden() {
    Component* c = SelectedLabComponent();
    if (!c) return;
    const LabKind kind = LabKindOf(*c);
    switch (kind) {
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindBindingPost:
        case kKindMultimeter:
            ForLabTwins(lc::kValuesCheckBox, [](platform::Control& box) { box.SetPicture(TickPicture); });
            if (c->hideValues != 0) {
                c->hideValues = 0;
                LabUndoStack.NotePresentAhead();
            }
            return;
        // Values that can be hidden: the box toggles them.
        case kKindOther:
        case kKindSource:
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
        case kKindDiode:
        case kKindWireBench:
        case kKindFlask:
            break;
    }
    // No undo step, but the file keeps it.
    c->hideValues = c->hideValues == 1 ? 0 : 1;
    LabUndoStack.NotePresentAhead();
    ShowComponentProperties(Editor::Lab, LabSelectedComponent);
    // The flask shows its resistance on the canvas as well.
    if (kind == kKindFlask) TheLabPort.redrawLab(0);
}

void ShowValuesHiddenHint(platform::Control& checkBox) {
    if (checkBox.ShownPicture().IsEmpty()) return;
    if (platform::Control* prompt = LabControl(lc::kPromptBox)) prompt->SetText(kValuesHiddenHint);
}

void BindPropertyPanelHandlers(platform::Window& w) {
    const std::pair<const char*, int> nudges[] = {{lc::kSmallPlusLabel, 1},
                                                  {lc::kLargePlusLabel, 1},
                                                  {lc::kSmallMinusLabel, -1},
                                                  {lc::kLargeMinusLabel, -1}};
    for (const auto& [name, delta] : nudges)
        if (platform::Control* c = w.Find(name))
            c->handlers.mouseDown = [delta = delta](const platform::MouseEvent& e) {
                if (e.button == platform::MouseLeft) NudgeContactPosition(delta);
            };
    for (const char* size : {lc::kSmall, lc::kLarge})
        if (platform::Control* c = w.Find(std::string(lc::kValuesCheckBox) + size)) {
            c->handlers.doubleClick = ToggleValuesHidden;
            c->handlers.mouseMove = [c](const platform::MouseEvent&) { ShowValuesHiddenHint(*c); };
        }
}
