#include "shell/parameter_apply.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "board/board_editor.h"
#include "editing/scene_room.h"
#include "house/house_editor.h"
#include "labedit/lab_editor.h"
#include "labview/dial_window.h"
#include "labview/lab_controls.h"
#include "labview/lab_view_state.h"
#include "model/ascii_path.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/lab_states.h"
#include "model/physics.h"
#include "model/scene.h"
#include "model/scene_limits.h"
#include "model/undo.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "platform/window.h"
#include "shell/bench_clips.h"
#include "shell/parameter_requests.h"
#include "shell/shell_port.h"

namespace {

constexpr const char* kBadInput = "输入内容不正确，请重新输入。";
constexpr const char* kNoZero = "参数值不能为零，请重新输入。";
constexpr const char* kTooLong = "测试台不支持长度大于82.4cm的金属丝，请重新输入。";
constexpr const char* kTooThick = "测试台不支持直径大于3mm的金属丝，请重新输入。";
constexpr double kMaxWireLength = 82.4;
constexpr double kMaxWireDiameter = 3;
constexpr int32_t kBlack = 0;
constexpr int32_t kRed = 255;

const char* const kMaterials[] = {"镍铬合金丝", "铜镍合金丝", "铁丝", "铝丝", "铜丝"};
const char* const kDiodeColours[] = {"红色", "黄色", "蓝色"};
const char* const kStates[] = {"正常", "断路", "短路"};

bool Differs(double a, double b) {
    return std::fabs(a - b) > 1e-7;
}

bool IsOneOf(const std::string& s, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (s == w) return true;
    return false;
}

// The typed text with every blank removed, wherever it stands.
std::string WithoutBlanks(const std::string& s) {
    std::string out = text::Replace(s, "　", "");
    std::erase_if(out, [](char ch) { return ch == ' ' || ch == '\t'; });
    return out;
}

void ShowInBoxes(const char* stem, const std::string& text) {
    ForLabTwins(stem, [&](platform::Control& c) { c.SetText(text); });
}

void ShowResistance(const std::string& text, int32_t colour) {
    ForLabTwins(lab_controls::kResistanceValueBox, [&](platform::Control& c) {
        c.SetForeColour(colour);
        c.SetText(text);
    });
}

std::string Rounded6(double v) {
    return text::NumberText(std::round(v * 1e6) / 1e6);
}

Component* SelectedOf(Editor editor) {
    const EditorDescriptor& d = DescriptorOf(editor);
    const int i = *d.selectedComponent;
    return d.scene->components.IsValidIndex(i) ? &d.scene->components[i] : nullptr;
}

void RefreshLabPanel() {
    TheLabPort.showComponentProperties(Editor::Lab, LabSelectedComponent);
}

// The field a lamp's resistance request writes: a temperature lamp keeps its resistance at room
// temperature apart from the resistance the analysis gives it.
double& LampResistanceField(Component& c) {
    return LabKindOf(c) == kKindTemperatureLamp ? c.extra : c.resistance;
}

// Whether the selected component now differs from the value at open in the field the request
// names; only then is the change worth an undo step.
bool ChangedSinceOpen(const std::string& request, Component& c) {
    if (IsOneOf(request,
                {"修改干电池数", "修改蓄电池数", "修改二极管颜色", "修改金属丝类别", "修改电源电压"}))
        return Differs(ParameterValue, c.voltage);
    if (request == "修改元件状态") return Differs(ParameterValue, c.setting);
    if (request == "修改元件类别") return c.kind != ParameterText;
    if (IsOneOf(request,
                {"修改电源内阻", "修改电阻值", "修改电流计内阻", "修改电流表内阻", "修改电压表内阻"}))
        return Differs(ParameterValue, c.resistance);
    if (IsOneOf(request, {"修改常温阻值", "修改电灯阻值", "修改电灯额定电压"}))
        return Differs(ParameterValue, LampResistanceField(c)) || Differs(ParameterValue2, c.ratedVoltage);
    if (IsOneOf(request, {"修改额定电压", "修改金属丝长度"})) return Differs(ParameterValue2, c.ratedVoltage);
    if (IsOneOf(request, {"修改额定电流", "修改金属丝直径"})) return Differs(ParameterValue, c.ratedCurrent);
    if (request == "修改额定功率") return Differs(ParameterValue, c.extra);
    return false;
}

// `laidAnew`: the step changed the lab besides the value the request names (a typed wire length
// lays the bench's clips and their wires anew). The value already set, typed again, is no step
// even then: the lab changed without one, as by the rheostat's wheel.
void PushLabUndoIfChanged(const std::string& request, Component& c, bool laidAnew = false) {
    if (ChangedSinceOpen(request, c))
        LabEditor().PushUndoSnapshot();
    else if (laidAnew)
        LabEditor().undo->NotePresentAhead();
}

// A meter's new name: its wire ends and the dial window showing it follow before the name
// field changes.
void RenameMeter(Component& c, const std::string& newName) {
    if (newName == c.name) return;
    RenameWireEnds(c.name, newName);
    if (DialWindow1Open == 1 && DialMeterName1 == c.name)
        DialMeterName1 = newName;
    else if (DialWindow2Open == 1 && DialMeterName2 == c.name)
        DialMeterName2 = newName;
    c.name = newName;
}

std::string WithoutIdeal(const std::string& name) {
    return text::Replace(name, "理想", "");
}

void MakeIdeal(Component& c) {
    if (!text::Contains(c.name, "理想")) RenameMeter(c, "理想" + c.name);
    c.resistance = 0;
}

void MakeNonIdeal(Component& c, double resistance) {
    if (text::Contains(c.name, "理想")) RenameMeter(c, WithoutIdeal(c.name));
    c.resistance = resistance;
}

// A meter that became general-purpose has no dial window of the dual-range kind any more.
void CloseDialShowing(const std::string& name) {
    if (DialWindow1Open == 1 && DialMeterName1 == name) {
        CloseDialWindow(1);
        DialMeterName1.clear();
        DialWindow1Open = 0;
    } else if (DialWindow2Open == 1 && DialMeterName2 == name) {
        CloseDialWindow(2);
        DialMeterName2.clear();
        DialWindow2Open = 0;
    }
}

// A meter changing its category becomes the ideal meter of the new one.
// Its range is the new kind's catalogue range.
void ChangeMeterCategory(Component& c, LabKind kind) {
    const LabKindRow& row = LabKindRowOf(kind);
    RenameMeter(c, "理想" + WithoutIdeal(c.name));
    c.kind = row.text;
    c.resistance = 0;
    c.setting = 0;
    c.hideValues = 0;
    if (row.measuresVoltage)
        c.ratedVoltage = row.defaults.ratedVoltage;
    else
        c.ratedCurrent = row.defaults.ratedCurrent;
    if (!row.dualRange) CloseDialShowing(c.name);
}

int& SerialOf(LabKind kind) {
    return LabKindSerials[LabKindRowOf(kind).serialSlot];
}

// Returns whether a lamp changed between the plain and the temperature kind.
bool ChangeCategory(Component& c, int i) {
    switch (LabKindOf(c)) {
        case kKindSource: {
            int setting = c.setting;
            if (i == 0 && !IsDryCellSupply(c.setting))
                setting = kSupplyDryCellsLast;
            else if (i == 1 && c.setting < kSupplyAccumulatorsFirst)
                setting = kSupplyAccumulatorsLast;
            else if (i == 2 && c.setting > kSupplyHighEnergy)
                setting = kSupplyHighEnergy;
            else
                return false;
            c.setting = setting;
            c.direction = 0;
            c.voltage = 6;
            c.resistance = 0;
            RefreshLabPanel();
            return false;
        }
        case kKindAmmeter:
            if (i == 0) ChangeMeterCategory(c, kKindDualAmmeter);
            return false;
        case kKindDualAmmeter:
            if (i == 1) ChangeMeterCategory(c, kKindAmmeter);
            return false;
        case kKindVoltmeter:
            if (i == 0) ChangeMeterCategory(c, kKindDualVoltmeter);
            return false;
        case kKindDualVoltmeter:
            if (i == 1) ChangeMeterCategory(c, kKindVoltmeter);
            return false;
        case kKindTemperatureLamp: {
            if (i != 0) return false;
            LabHasTemperatureLamp = 0;
            SerialOf(kKindTemperatureLamp) = 0;
            const LabKindRow& lamp = LabKindRowOf(kKindLamp);
            const std::string name = lamp.defaults.namePrefix + std::to_string(++SerialOf(kKindLamp));
            RenameWireEnds(c.name, name);
            c.name = name;
            c.kind = lamp.text;
            c.resistance = 10;
            c.setting = kLampWhole;
            c.ratedVoltage = 6;
            c.extra = 0;
            c.hideValues = 0;
            return true;
        }
        case kKindLamp: {
            // The lab holds one temperature lamp at most.
            if (i != 1 || LabHasTemperatureLamp != 0) return false;
            LabHasTemperatureLamp = 1;
            SerialOf(kKindTemperatureLamp) = 1;
            const LabKindRow& lamp = LabKindRowOf(kKindTemperatureLamp);
            const std::string name = std::string(lamp.defaults.namePrefix) + "1";
            RenameWireEnds(c.name, name);
            c.name = name;
            c.kind = lamp.text;
            c.resistance = 10;
            c.ratedVoltage = 6;
            c.extra = 10;
            c.setting = kLampWhole;
            c.hideValues = 0;
            return true;
        }
        // One category only.
        case kKindOther:
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindBell:
        case kKindResistor:
        case kKindResistanceBox:
        case kKindRheostat:
        case kKindMotor:
        case kKindGalvanometer:
        case kKindMultimeter:
        case kKindDiode:
        case kKindBindingPost:
        case kKindWireBench:
        case kKindFlask:
            return false;
    }
    return false;
}

void ApplyChoice(const std::string& request, int i, Component& c) {
    if (request == "修改元件类别") {
        // A power supply keeps its kind text whatever its type, so its change shows in the
        // type word; without a snapshot of its own an undo would take the new type away
        // together with the edit before it.
        const int typeBefore = c.setting;
        const bool lampChanged = ChangeCategory(c, i);
        if (LabKindOf(c) == kKindSource && c.setting != typeBefore)
            LabEditor().PushUndoSnapshot();
        else
            PushLabUndoIfChanged(request, c);
        if (lampChanged)
            TheLabPort.analyse();
        else
            TheLabPort.redrawLab(0);
        RefreshLabPanel();
        return;
    }
    const int count = ParameterChoicesOf(request, &c).Count();
    if (i >= 0 && i < count) {
        if (request == "修改干电池数" || request == "修改蓄电池数") {
            const bool dry = request == "修改干电池数";
            const int n = i + 1;
            c.setting = dry ? n : n + kSupplyDryCellsLast;
            c.voltage = dry ? 1.5 * n : 2.0 * n;
            ShowInBoxes(lab_controls::kVoltageBox, std::to_string(n));
        } else if (request == "修改二极管颜色") {
            c.voltage = i;
            ShowInBoxes(lab_controls::kVoltageBox, kDiodeColours[i]);
        } else if (request == "修改金属丝类别") {
            c.voltage = i + 1;
            c.resistance = WireResistance(i + 1, c.ratedVoltage, c.ratedCurrent);
            if (c.hideValues == 0) ShowInBoxes(lab_controls::kResistanceValueBox, Rounded6(c.resistance));
            ShowInBoxes(lab_controls::kVoltageBox, kMaterials[i]);
        } else if (request == "修改元件状态") {
            const bool resistor = LabKindOf(c) == kKindResistor;
            // The choices stand in the order of kStates: whole, open, shorted.
            if (resistor)
                c.setting = i == 0 ? kResistorWhole : i == 2 ? kResistorShorted : kResistorBroken;
            else
                c.setting = i == 0 ? kLampWhole : i == 2 ? kLampShorted : kLampBurnt;
            ShowInBoxes(lab_controls::kContactBox, kStates[i]);
        }
    }
    PushLabUndoIfChanged(request, c);
    if (request == "修改金属丝类别") {
        TheLabPort.analyse();
    } else if (request == "修改元件状态") {
        RefreshLabPanel();
        TheLabPort.analyse();
    } else {
        TheLabPort.redrawLab(0);
    }
}

// A motor's resistance follows from its rated voltage and power, whichever of them changed.
void RecomputeMotorResistance(Component& c) {
    if (LabKindOf(c) == kKindMotor && c.extra > 1e-7)
        c.resistance = c.ratedVoltage * c.ratedVoltage / c.extra;
}

void ApplyCommonValue(const std::string& request, int i, Component& c) {
    if (ParameterLayoutOf(request) == ParameterLayout::IdealOrValue) {
        MakeIdeal(c);
        return;
    }
    if (i < 0 || i >= ParameterChoicesOf(request, &c).Count()) return;
    const size_t k = static_cast<size_t>(i);
    if (request == "修改电源内阻") {
        static const double r[] = {0, 1, 2, 5, 10};
        c.resistance = r[k];
    } else if (request == "修改电阻值") {
        static const double rheostat[] = {10, 20, 50, 100, 200};
        static const double other[] = {1, 2, 5, 10, 20};
        c.resistance = LabKindOf(c) == kKindRheostat ? rheostat[k] : other[k];
    } else if (IsOneOf(request, {"修改常温阻值", "修改电灯阻值", "修改电灯额定电压"})) {
        static const double r[] = {8, 12, 12};
        static const double u[] = {2.5, 3.8, 6};
        LampResistanceField(c) = r[k];
        c.ratedVoltage = u[k];
    } else if (request == "修改额定电压") {
        static const double voltmeter[] = {10, 15, 30, 60, 300};
        static const double other[] = {1.5, 3, 4.5, 6, 10};
        c.ratedVoltage = LabKindOf(c) == kKindVoltmeter ? voltmeter[k] : other[k];
        RecomputeMotorResistance(c);
    } else if (request == "修改额定电流") {
        static const double a[] = {0.003, 1, 3, 6, 10};
        c.ratedCurrent = a[k];
    } else if (request == "修改额定功率") {
        static const double w[] = {1, 2, 3, 5, 10};
        c.extra = w[k];
        c.resistance = c.ratedVoltage * c.ratedVoltage / c.extra;
    }
}

// A typed number above zero, accepted; `t` is the text as the panel shows it. True when it
// changed the lab besides the value the request names (a wire length lays the clips anew).
bool ApplyTypedValue(const std::string& request, const std::string& t, double v, Component& c) {
    if (request == "修改电源电压") {
        ShowInBoxes(lab_controls::kVoltageBox, t);
        c.voltage = v;
    } else if (request == "修改电阻值" || request == "修改电灯阻值") {
        ShowInBoxes(lab_controls::kResistanceValueBox, t);
        c.resistance = v;
    } else if (request == "修改常温阻值") {
        ShowInBoxes(lab_controls::kResistanceValueBox, t);
        c.extra = v;
    } else if (request == "修改额定电压" || request == "修改电灯额定电压") {
        ShowInBoxes(lab_controls::kRatedVoltageBox, t);
        c.ratedVoltage = v;
        RecomputeMotorResistance(c);
    } else if (request == "修改额定电流") {
        ShowInBoxes(lab_controls::kRatedCurrentBox, t);
        c.ratedCurrent = v;
    } else if (request == "修改额定功率") {
        ShowInBoxes(lab_controls::kRatedCurrentBox, t);
        c.resistance = c.ratedVoltage * c.ratedVoltage / v;
        c.extra = v;
    } else if (request == "修改电源内阻") {
        ShowResistance(t, kRed);
        c.resistance = v;
    } else if (ParameterLayoutOf(request) == ParameterLayout::IdealOrValue) {
        MakeNonIdeal(c, v);
        ShowResistance(t, kRed);
    } else if (request == "修改金属丝长度") {
        return ApplyBenchWireLength(LabSelectedComponent, v);
    } else if (request == "修改金属丝直径") {
        c.ratedCurrent = v;
        c.resistance = WireResistance(static_cast<int>(c.voltage), c.ratedVoltage, c.ratedCurrent);
    }
    return false;
}

void WriteLabelBoxes(Editor editor, const std::string& label) {
    switch (editor) {
        case Editor::Lab:
            ShowInBoxes(lab_controls::kNameBox, label);
            break;
        case Editor::Board:
            if (platform::Window* w = platform::FindWindow("BoardWindow"))
                if (platform::Control* box = w->Find("手绘名称编辑框")) box->SetText(label);
            break;
        case Editor::House:
            if (platform::Window* w = platform::FindWindow("HouseWindow"))
                if (platform::Control* box = w->Find("家电名称编辑框")) box->SetText(label);
            break;
    }
}

// A label is shown in capitals; the component's name, which the wires refer to, stays.
void ApplyLabel(Editor editor, Component& c, const std::string& t) {
    const std::string old = c.label;
    // A pasted label keeps no more than one scene's share of text, and no more than the scene has
    // room for beside its other texts, cut at a character's end (the prompt then says why). It is
    // cut in capitals, as it is kept: a letter's capital may be a different character where its
    // small letter was not.
    SceneLimit cut = SceneLimit::None;
    c.label = LabelWithinRoom(*DescriptorOf(editor).scene, editor, c, text::ToUpper(t), cut);
    c.labelIsAscii = IsAsciiText(c.label);
    WriteLabelBoxes(editor, c.label);
    const bool changed = c.label != old;
    switch (editor) {
        case Editor::Lab:
            if (changed) LabEditor().PushUndoSnapshot();
            TheLabPort.redrawLab(1);
            break;
        case Editor::Board:
            if (changed) LabShellPort.pushBoardUndoSnapshot();
            TheBoardPort.redraw();
            break;
        case Editor::House:
            if (changed) LabShellPort.pushHouseUndoSnapshot();
            TheHousePort.redraw();
            break;
    }
    if (cut != SceneLimit::None) RefuseAtLimit(EditorContextOf(editor), cut);
}

ParameterOutcome Refuse(const char* title, const char* message) {
    platform::ShowMessage(title, message, platform::IconInformation, platform::ButtonsOk);
    return ParameterOutcome::Refused;
}

void FollowUpLab(const std::string& request, Component& c, bool laidAnew = false) {
    PushLabUndoIfChanged(request, c, laidAnew);
    TheLabPort.analyse();
}

}  // namespace

EditorContext& EditorContextOf(Editor editor) {
    switch (editor) {
        case Editor::Lab:
            return LabEditor();
        case Editor::Board:
            return BoardEditor();
        case Editor::House:
            return HouseEditor();
    }
    return LabEditor();
}

void RenameWireEnds(const std::string& oldName, const std::string& newName) {
    auto rename = [&](std::string& end) {
        if (end == oldName + "∧")
            end = newName + "∧";
        else if (end == oldName + "∨")
            end = newName + "∨";
    };
    const int count = LabScene.wires.Count();
    for (int i = 1; i <= count; ++i) {
        rename(LabScene.wires[i].endA);
        rename(LabScene.wires[i].endB);
    }
    // A wire being drawn from the renamed part ends on its new name, not on a part that is gone.
    rename(LabGesture.wireStart);
}

ParameterOutcome AcceptParameterAnswer(const ParameterAnswer& answer) {
    const std::string request = ParameterRequest;
    const Editor editor = ParameterEditorOf(request);
    Component* selected = SelectedOf(editor);
    if (!selected) return ParameterOutcome::Closed;
    Component& c = *selected;

    if (ParameterLayoutOf(request) == ParameterLayout::ChoiceList) {
        ApplyChoice(request, answer.chosen, c);
        return ParameterOutcome::Applied;
    }
    if (answer.commonShown && answer.commonChecked) {
        ApplyCommonValue(request, answer.chosen, c);
        FollowUpLab(request, c);
        RefreshLabPanel();
        return ParameterOutcome::Applied;
    }
    const bool label = IsLabelRequest(request);
    if (!answer.inputChecked || answer.text.empty()) {
        if (!answer.inputChecked || !label) return ParameterOutcome::Closed;
        ApplyLabel(editor, c, "");
        return ParameterOutcome::Applied;
    }

    const std::string t = WithoutBlanks(answer.text);
    if (label) {
        ApplyLabel(editor, c, t);
        return ParameterOutcome::Applied;
    }
    if (t.empty()) return Refuse("提示", kBadInput);

    const double v = text::LeadingNumber(t);
    if (t == "0" || t == "≈0") {
        if (request == "修改电源内阻") {
            c.resistance = 0;
            ShowResistance("0", kBlack);
            FollowUpLab(request, c);
            return ParameterOutcome::Applied;
        }
        if (request == "修改电流计内阻" || request == "修改电流表内阻") {
            MakeIdeal(c);
            ShowResistance("≈0", kBlack);
            FollowUpLab(request, c);
            return ParameterOutcome::Applied;
        }
        if (request == "修改金属丝长度") {
            const bool laidAnew = ApplyBenchWireLength(LabSelectedComponent, 0);
            PushLabUndoIfChanged(request, c, laidAnew);
            RefreshLabPanel();
            TheLabPort.analyse();
            return ParameterOutcome::Applied;
        }
        if (IsOneOf(request,
                    {"修改电源电压", "修改电阻值", "修改常温阻值", "修改电灯阻值", "修改电灯额定电压",
                     "修改额定电压", "修改额定电流", "修改额定功率", "修改金属丝直径", "修改电压表内阻"}))
            return Refuse("提示：", kNoZero);
    }
    if (v > 1e-7) {
        const bool bench = request == "修改金属丝长度" || request == "修改金属丝直径";
        if (request == "修改金属丝长度" && v - kMaxWireLength > 1e-7) return Refuse("提示：", kTooLong);
        if (request == "修改金属丝直径" && v - kMaxWireDiameter > 1e-7) return Refuse("提示：", kTooThick);
        // The boxes show the value applied, as the panel writes values, not the text typed.
        const bool laidAnew = ApplyTypedValue(request, text::NumberText(v), v, c);
        if (bench) RefreshLabPanel();
        FollowUpLab(request, c, laidAnew);
        return ParameterOutcome::Applied;
    }
    if ((t == "∞" || t == "无穷大") && request == "修改电压表内阻") {
        MakeIdeal(c);
        ShowResistance("∞", kBlack);
        FollowUpLab(request, c);
        return ParameterOutcome::Applied;
    }
    return Refuse("提示", kBadInput);
}
