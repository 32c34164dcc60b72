#include "shell/property_panel.h"

#include <cmath>

#include "analysis/lab_terminals.h"
#include "labview/lab_controls.h"
#include "labview/pictures.h"
#include "model/board_kinds.h"
#include "model/component_notes.h"
#include "model/house_kinds.h"
#include "model/lab_kinds.h"
#include "model/lab_states.h"
#include "model/scene.h"
#include "platform/text.h"
#include "platform/window.h"
#include "shell/panel_help_texts.h"

platform::Picture TickPicture;
platform::Picture QueryPicture;

void LoadPanelPictures() {
    const List<platform::Picture> tick = LoadManifestTable("TickPicture");
    const List<platform::Picture> query = LoadManifestTable("QueryPicture");
    if (tick.Count() >= 1) TickPicture = tick[1];
    if (query.Count() >= 1) QueryPicture = query[1];
}

namespace {

namespace lc = lab_controls;

// The controls of the board's and household's windows that their panels show.
constexpr char kBoardWindow[] = "BoardWindow";
constexpr char kBoardNameBox[] = "手绘名称编辑框";
constexpr char kBoardKindBox[] = "手绘类别编辑框";
constexpr char kBoardHelp[] = "手绘元说明标签";
constexpr char kHouseWindow[] = "HouseWindow";
constexpr char kHouseNameBox[] = "家电名称编辑框";
constexpr char kHouseKindBox[] = "家电类别编辑框";
constexpr char kHouseHelp[] = "家电元说明标签";

constexpr double kTolerance = 1e-7;

// The value boxes of a row, as a set.
enum BoxSet : unsigned {
    kNoBox = 0,
    kKind = 1,
    kVoltage = 2,
    kResistance = 4,
    kContact = 8,
    kRatedVoltage = 16,
    kRatedCurrent = 32,
    kAllBoxes = 63,
};

bool Near(double a, double b) {
    return std::fabs(a - b) <= kTolerance;
}

std::string Number(double v) {
    return text::NumberText(v);
}

std::string Polarity(int direction) {
    return direction == 0 ? "┼" : "─";
}

std::string LampState(int setting) {
    return setting == kLampBurnt ? "断路" : setting == kLampShorted ? "短路" : "正常";
}

std::string ResistorState(int setting) {
    return setting == kResistorBroken ? "断路" : setting == kResistorShorted ? "短路" : "正常";
}

std::string DiodeColour(double colour) {
    const char* const words[] = {"红色", "黄色", "蓝色"};
    for (int i = 0; i < 3; ++i)
        if (Near(colour, i)) return words[i];
    return "";
}

std::string BenchMaterial(double material) {
    const char* const words[] = {"镍铬合金丝", "铜镍合金丝", "铁丝", "铝丝", "铜丝"};
    for (int i = 0; i < 5; ++i)
        if (Near(material, i + 1)) return words[i];
    return "";
}

// The meters' resistance: a zero one is shown as the ideal meter's, any other in red.
void MeterResistance(LabPanelView& v, double r, const char* ideal) {
    if (std::fabs(r) <= kTolerance) {
        v.resistance.text = ideal;
    } else {
        v.resistance.text = Number(r);
        v.resistanceColour = kPanelTextRed;
    }
}

void SourceResistance(LabPanelView& v, double r) {
    v.resistance.text = Number(r);
    if (r > kTolerance) v.resistanceColour = kPanelTextRed;
}

PanelBox* BoxOf(LabPanelView& v, unsigned box) {
    switch (box) {
        case kKind:
            return &v.kind;
        case kVoltage:
            return &v.voltage;
        case kResistance:
            return &v.resistance;
        case kContact:
            return &v.contact;
        case kRatedVoltage:
            return &v.ratedVoltage;
        case kRatedCurrent:
            return &v.ratedCurrent;
        default:
            return nullptr;
    }
}

// Which boxes a row hides while the values are hidden, always disables, and disables while the
// component is wired. A row whose hideable set is empty always shows TickPicture.
struct RowLocks {
    unsigned hideable = kNoBox, disabled = kNoBox, disabledWhileWired = kNoBox;
};

// Fills the texts and captions of a known kind's row; answers false for a kind (or a source's
// setting) that has no row.
bool FillRow(const Component& c, bool temperatureLampInLab, LabPanelView& v, RowLocks& locks) {
    const LabKind kind = LabKindOf(c);
    switch (kind) {
        case kKindSource:
            if (c.setting == kSupplyHighEnergy) {
                v.kind.text = "高能电池";
                v.voltage.text = Number(c.voltage);
                locks = {kVoltage | kResistance, kRatedVoltage | kRatedCurrent, kKind | kContact};
            } else if (IsDryCellSupply(c.setting)) {
                v.kind.text = "干电池";
                v.voltageCaption = "节数(Ν)：";
                v.voltage.text = text::IntText(c.setting);
                locks = {kResistance, kRatedVoltage | kRatedCurrent, kKind | kVoltage | kContact};
            } else if (IsAccumulatorSupply(c.setting)) {
                v.kind.text = "蓄电池";
                v.voltageCaption = "节数(Ν)：";
                v.voltage.text = Number(SupplyCellCount(c.setting));
                locks = {kResistance, kRatedVoltage | kRatedCurrent, kKind | kVoltage | kContact};
            } else {
                return false;
            }
            v.contactCaption = IsAccumulatorSupply(c.setting) ? "前方电极(F)：" : "左侧极性(L)：";
            SourceResistance(v, c.resistance);
            v.contact.text = Polarity(c.direction);
            break;
        case kKindSwitch:
        case kKindDoubleThrow:
            v.kind.text = kind == kKindSwitch ? "开关" : "双掷开关";
            v.resistance.text = "0";
            locks = {kNoBox, kAllBoxes, kNoBox};
            break;
        case kKindLamp:
        case kKindTemperatureLamp:
            v.kind.text = kind == kKindLamp ? "常规电灯" : "变阻电灯";
            v.contactCaption = "元件状态(C)：";
            // A temperature lamp's panel shows its resistance at room temperature.
            v.resistance.text = Number(kind == kKindLamp ? c.resistance : c.extra);
            v.ratedVoltage.text = Number(c.ratedVoltage);
            v.contact.text = LampState(c.setting);
            locks = {kResistance | kRatedVoltage | kContact, kVoltage | kRatedCurrent, kNoBox};
            // A lamp turns into the temperature lamp only while the lab holds none.
            if (kind == kKindLamp && temperatureLampInLab) locks.disabled |= kKind;
            break;
        case kKindBell:
            v.kind.text = "内击式直流电铃";
            v.resistance.text = Number(c.resistance);
            v.ratedVoltage.text = Number(c.ratedVoltage);
            locks = {kResistance | kRatedVoltage, kKind | kVoltage | kContact | kRatedCurrent, kNoBox};
            break;
        case kKindResistor:
            v.kind.text = "教学电阻";
            v.contactCaption = "元件状态(C)：";
            v.resistance.text = Number(c.resistance);
            v.contact.text = ResistorState(c.setting);
            locks = {kResistance | kContact, kKind | kVoltage | kRatedVoltage | kRatedCurrent, kNoBox};
            break;
        case kKindResistanceBox:
            v.kind.text = "电阻箱";
            v.resistance.text = Number(c.resistance);
            locks = {kNoBox, kAllBoxes & ~kResistance, kNoBox};
            break;
        case kKindRheostat:
            v.kind.text = "变阻器";
            v.resistance.text = Number(c.resistance);
            v.contact.text = text::IntText(c.setting);
            v.nudgeShown = true;
            locks = {kResistance, kAllBoxes & ~kResistance, kNoBox};
            break;
        case kKindMotor:
            v.kind.text = "电动机";
            v.ratedCurrentCaption = "额定功率(W)：";
            v.ratedCurrent.text = Number(c.extra);
            v.ratedVoltage.text = Number(c.ratedVoltage);
            locks = {kRatedVoltage | kRatedCurrent, kKind | kVoltage | kResistance | kContact, kNoBox};
            break;
        case kKindGalvanometer:
        case kKindAmmeter:
            v.kind.text = kind == kKindGalvanometer ? "灵敏电流计" : "通用电流表";
            MeterResistance(v, c.resistance, "≈0");
            v.ratedCurrent.text = Number(c.ratedCurrent);
            locks = {kResistance | kRatedCurrent, kVoltage | kContact | kRatedVoltage, kNoBox};
            // A general-purpose ammeter turns into the dual-range one while it has no wire.
            if (kind == kKindGalvanometer)
                locks.disabled |= kKind;
            else
                locks.disabledWhileWired = kKind;
            break;
        case kKindDualAmmeter:
            v.kind.text = "双量程电流表";
            MeterResistance(v, c.resistance, "≈0");
            // The range is shown even while the values are hidden.
            v.ratedCurrent.text = Number(c.ratedCurrent);
            locks = {kResistance, kVoltage | kContact | kRatedVoltage | kRatedCurrent, kKind};
            break;
        case kKindVoltmeter:
            v.kind.text = "通用电压表";
            MeterResistance(v, c.resistance, "∞");
            v.ratedVoltage.text = Number(c.ratedVoltage);
            locks = {kResistance | kRatedVoltage, kVoltage | kContact | kRatedCurrent, kKind};
            break;
        case kKindDualVoltmeter:
            v.kind.text = "双量程电压表";
            MeterResistance(v, c.resistance, "∞");
            v.ratedVoltage.text = Number(c.ratedVoltage);
            locks = {kResistance, kVoltage | kContact | kRatedVoltage | kRatedCurrent, kKind};
            break;
        case kKindMultimeter:
        case kKindBindingPost:
            v.kind.text = kind == kKindMultimeter ? "多用表" : "接线柱";
            locks = {kNoBox, kAllBoxes, kNoBox};
            break;
        case kKindDiode:
            v.kind.text = "发光二极管";
            v.voltageCaption = "颜色(C)：";
            v.contactCaption = "左侧极性(L)：";
            v.voltage.text = DiodeColour(c.voltage);
            v.contact.text = Polarity(c.direction);
            locks = {kNoBox, kKind | kResistance | kRatedVoltage | kRatedCurrent, kContact};
            break;
        case kKindWireBench:
            v.kind.text = "电阻测试台";
            v.voltageCaption = "金属丝：";
            v.ratedVoltageCaption = "长度（cm)：";
            v.ratedCurrentCaption = "直径（mm)：";
            v.voltage.text = BenchMaterial(c.voltage);
            // std::round takes halves away from zero.
            v.resistance.text = Number(std::round(c.resistance * 1e6) / 1e6);
            v.ratedVoltage.text = Number(c.ratedVoltage);  // the wire's length in cm
            v.ratedCurrent.text = Number(c.ratedCurrent);  // its diameter in mm
            locks = {kResistance, kKind | kResistance | kContact, kNoBox};
            break;
        case kKindFlask:
            v.kind.text = "电热烧瓶";
            v.resistance.text = Number(c.resistance);
            locks = {kResistance, kAllBoxes & ~kResistance, kNoBox};
            break;
        case kKindOther:
            return false;
    }
    v.help = LabHelpText(kind, c.setting);
    return true;
}

void ApplyLocks(const Component& c, bool wired, const RowLocks& locks, LabPanelView& v) {
    v.valuesHidden = locks.hideable != kNoBox && c.hideValues == 1;
    for (unsigned box = kKind; box <= kRatedCurrent; box <<= 1) {
        PanelBox* b = BoxOf(v, box);
        if (v.valuesHidden && (locks.hideable & box)) {
            b->text = kHiddenValueText;
            b->enabled = false;
        }
        if (locks.disabled & box) b->enabled = false;
        if (wired && (locks.disabledWhileWired & box)) b->enabled = false;
    }
}

platform::Control* ControlOf(const char* window, const char* name) {
    platform::Window* w = platform::FindWindow(window);
    return w ? w->Find(name) : nullptr;
}

void SetText(const char* window, const char* name, const std::string& text) {
    if (platform::Control* c = ControlOf(window, name)) c->SetText(text);
}

void ForLabBoxes(const std::function<void(const std::string& stem)>& act) {
    for (const char* stem : {lc::kNameBox, lc::kKindBox, lc::kVoltageBox, lc::kResistanceValueBox,
                             lc::kContactBox, lc::kRatedVoltageBox, lc::kRatedCurrentBox})
        act(stem);
}

void WriteCaptions(const LabPanelView& v) {
    SetLabTwinsText(lc::kVoltageCaption, v.voltageCaption);
    SetLabTwinsText(lc::kResistanceCaption, v.resistanceCaption);
    SetLabTwinsText(lc::kContactCaption, v.contactCaption);
    SetLabTwinsText(lc::kRatedVoltageCaption, v.ratedVoltageCaption);
    SetLabTwinsText(lc::kRatedCurrentCaption, v.ratedCurrentCaption);
    ForLabTwins(lc::kResistanceValueBox, [&](platform::Control& c) { c.SetForeColour(v.resistanceColour); });
}

void WriteBox(const std::string& stem, const PanelBox& box) {
    ForLabTwins(stem, [&](platform::Control& c) {
        c.SetText(box.text);
        c.SetEnabled(box.enabled);
    });
}

void WriteLabPanel(const LabPanelView& v) {
    SetLabTwinsText(lc::kNameBox, v.name);
    WriteCaptions(v);
    ForLabBoxes([](const std::string& stem) { SetLabTwinsEnabled(stem, true); });
    if (!v.known) return;
    WriteBox(lc::kKindBox, v.kind);
    WriteBox(lc::kVoltageBox, v.voltage);
    WriteBox(lc::kResistanceValueBox, v.resistance);
    WriteBox(lc::kContactBox, v.contact);
    WriteBox(lc::kRatedVoltageBox, v.ratedVoltage);
    WriteBox(lc::kRatedCurrentBox, v.ratedCurrent);
    SetLabTwinsText(lc::kComponentHelp, v.help);
    ForLabTwins(lc::kValuesCheckBox,
                [&](platform::Control& c) { c.SetPicture(v.valuesHidden ? QueryPicture : TickPicture); });
    for (const char* name :
         {lc::kSmallPlusLabel, lc::kSmallMinusLabel, lc::kLargePlusLabel, lc::kLargeMinusLabel})
        if (platform::Control* c = LabControl(name)) c->SetVisible(v.nudgeShown);
}

void WriteEditorPanel(const char* window, const char* kindBox, const char* nameBox, const char* help,
                      const EditorPanelView& v) {
    SetText(window, kindBox, v.kind);
    SetText(window, nameBox, v.name);
    SetText(window, help, v.help);
}

}  // namespace

LabPanelView LabPanelViewOf(const Component& c, bool wired, bool temperatureLampInLab) {
    LabPanelView v;
    v.name = c.label;
    RowLocks locks;
    v.known = FillRow(c, temperatureLampInLab, v, locks);
    if (v.known) ApplyLocks(c, wired, locks, v);
    return v;
}

EditorPanelView BoardPanelViewOf(const Component& c, const std::string& note) {
    EditorPanelView v{c.kind, c.label, note};
    const BoardKind kind = BoardKindOf(c.kind);
    switch (kind) {
        case BoardKind::Switch:
        case BoardKind::DoubleThrow:
        case BoardKind::Rheostat:
            v.help = BoardHelpText(kind) + note;
            if (kind == BoardKind::DoubleThrow) v.kind = "双掷开关";
            break;
        case BoardKind::Galvanometer:
            v.kind = "灵敏电流计";
            break;
        case BoardKind::DualAmmeter:
            v.kind = "电流表";
            break;
        case BoardKind::DualVoltmeter:
            v.kind = "电压表";
            break;
        // The kind text as it stands, no help.
        case BoardKind::Other:
        case BoardKind::Source:
        case BoardKind::AcSource:
        case BoardKind::Lamp:
        case BoardKind::Bell:
        case BoardKind::Resistor:
        case BoardKind::ResistanceBox:
        case BoardKind::Motor:
        case BoardKind::Diode:
            break;
    }
    return v;
}

EditorPanelView HousePanelViewOf(const Component& c, const std::string& note) {
    EditorPanelView v{c.kind, c.label, note};
    const HouseKind kind = HouseKindOf(c.kind);
    if (kind == HouseKind::DoubleThrow) v.kind = "双掷开关";
    const HouseHelp help = HouseHelpText(kind, c.glyph);
    v.help = help.withNote ? help.text + note : help.text;
    return v;
}

void ShowComponentProperties(Editor mode, int index) {
    switch (mode) {
        case Editor::Lab: {
            const Component& c = LabScene.components[index];
            LabSelectedComponent = index;
            WriteLabPanel(LabPanelViewOf(c, IsTerminalWired(c.name) == 1, LabHasTemperatureLamp == 1));
            break;
        }
        case Editor::Board: {
            const Component& c = BoardScene.components[index];
            BoardSelectedComponent = index;
            WriteEditorPanel(kBoardWindow, kBoardKindBox, kBoardNameBox, kBoardHelp,
                             BoardPanelViewOf(c, BoardComponentNote));
            break;
        }
        case Editor::House: {
            const Component& c = HouseScene.components[index];
            HouseSelectedComponent = index;
            WriteEditorPanel(kHouseWindow, kHouseKindBox, kHouseNameBox, kHouseHelp,
                             HousePanelViewOf(c, HouseComponentNote));
            break;
        }
    }
}

void ClearLabPropertyPanel() {
    ForLabBoxes([](const std::string& stem) { SetLabTwinsText(stem, ""); });
    SetLabTwinsText(lc::kComponentHelp, "");
    WriteCaptions(LabPanelView{});
    ForLabTwins(lc::kValuesCheckBox, [](platform::Control& c) { c.SetPicture(platform::Picture()); });
}

void SetLabTwinsText(const std::string& stem, const std::string& text) {
    ForLabTwins(stem, [&](platform::Control& c) { c.SetText(text); });
}

void SetLabTwinsEnabled(const std::string& stem, bool enabled) {
    ForLabTwins(stem, [&](platform::Control& c) { c.SetEnabled(enabled); });
}
