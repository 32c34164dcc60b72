#include "model/lab_kinds.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "model/physics.h"
#include "platform/fatal.h"

namespace {

using enum LabTerminalSet;
constexpr LabelRule N = LabelRule::Numbered, F = LabelRule::Fixed, L = LabelRule::Letter;

// The rows are built on first use: the bench's defaults are computed, and a component may be
// placed by another file's start-up code.
List<LabKindRow> BuildTable() {
    // The bench's new wire: nickel-chrome, 50 cm, 0.5 mm, first block at 106.
    const double benchResistance = WireResistance(1, 50, 0.5);
    const int benchSecondClip = ClipXForWireLength(50, 106);
    const char* const kOneSource = "程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。";
    // clang-format off
    return {
        // kind, text, slot, {prefix, label, rule, setting, direction, voltage, resistance, rated I, rated U, extra},
        //   refusal, place anchor, body {w, top, h}, label anchor, has one, terminals, picture, dial meter, dual,
        //   volts, dial face, dial name, word in messages, tool-box place, tool-box face
        {kKindSource, "电源", 1, {"电源", "电源", F, 4, 1, 6.0, 0, 0, 0, 0},
         kOneSource, {110, 17}, {0, 0, 0}, {0, 0}, false, TwoPoles, 0, false, false, false, 0, nullptr, "电源", 1, "lab/tool-01-source.svg"},
        {kKindSwitch, "开关", 2, {"开关", "S", N, 0, 0, 0, 0, 0, 0, 0},
         nullptr, {77, 40}, {153, 0, 80}, {76, 82}, true, TwoPoles, 0, false, false, false, 0, nullptr, "开关", 2, "lab/tool-02-switch.svg"},
        {kKindDoubleThrow, "双掷", 12, {"双掷开关", "S", N, 0, 0, 0, 0, 0, 0, 0},
         nullptr, {103, 40}, {206, 0, 80}, {103, 82}, true, DoubleThrow, 0, false, false, false, 0, nullptr, "双掷", 3, "lab/tool-03-dtswitch.svg"},
        {kKindLamp, "电灯", 3, {"电灯", "L", N, 0, 0, 0, 10.0, 0, 6.0, 0},
         nullptr, {77, 57}, {153, 30, 113}, {75, 115}, true, TwoPoles, 0, false, false, false, 0, nullptr, "电灯", 4, "lab/tool-04-lamp.svg"},
        {kKindTemperatureLamp, "温变电灯", 16, {"温变电灯", "L", N, 0, 0, 0, 10.0, 0, 6.0, 10.0},
         "程序目前只支持一个变阻电灯的实验。", {77, 57}, {153, 30, 113}, {75, 115}, true, TwoPoles, 0, false, false, false, 0, nullptr, "电灯", 16, "lab/tool-16-tlamp.svg"},
        {kKindBell, "电铃", 13, {"电铃", "HA", N, 0, 0, 0, 5.0, 0, 3.0, 0},
         nullptr, {77, 61}, {154, 0, 121}, {77, 123}, true, TwoPoles, 39, false, false, false, 0, nullptr, "电铃", 5, "lab/tool-05-bell.svg"},
        {kKindResistor, "电阻", 4, {"电阻", "R", N, 0, 0, 0, 5.0, 0, 0, 0},
         nullptr, {75, 23}, {150, 0, 45}, {75, 47}, true, TwoPoles, 13, false, false, false, 0, nullptr, "电阻", 6, "lab/tool-06-resistor.svg"},
        {kKindResistanceBox, "电阻箱", 10, {"电阻箱", "R", N, 0, 0, 0, 10.0, 0, 0, 0},
         nullptr, {88, 56}, {175, 0, 112}, {88, 114}, true, TwoPoles, 33, false, false, false, 0, nullptr, "电阻箱", 7, "lab/tool-07-resistance-box.svg"},
        {kKindRheostat, "变阻器", 5, {"变阻器", "R", N, 50, 0, 0, 50.0, 0, 0, 0},
         nullptr, {104, 37}, {210, 0, 74}, {105, 76}, true, Rheostat, 14, false, false, false, 0, nullptr, "变阻器", 8, "lab/tool-08-rheostat.svg"},
        {kKindMotor, "电动机", 6, {"电动机", "M", N, 0, 0, 0, 18.0, 0, 6.0, 2.0},
         nullptr, {83, 59}, {165, 0, 118}, {83, 120}, true, TwoPoles, 0, false, false, false, 0, nullptr, "电动机", 9, "lab/tool-09-motor.svg"},
        {kKindGalvanometer, "流计单", 9, {"理想电流计", "G", N, 0, 1, 0, 0, 0.003, 0, 0},
         nullptr, {74, 90}, {149, 0, 180}, {74, 182}, true, TwoPoles, 20, true, false, false, 1, "灵敏电流计", "灵敏电流计", 10, "lab/tool-10-galvanometer.svg"},
        {kKindAmmeter, "流表单", 7, {"理想电流表", "A", N, 0, 1, 0, 0, 1.0, 0, 0},
         nullptr, {74, 90}, {149, 0, 180}, {74, 182}, true, TwoPoles, 21, true, false, false, 4, "通用电流表", "电流表", 0, nullptr},
        {kKindDualAmmeter, "流表双", 7, {"理想电流表", "A", N, 0, 1, 0, 0, 3.0, 0, 0},
         nullptr, {74, 90}, {149, 0, 180}, {74, 182}, true, TwoPoles, 23, true, true, false, 2, "双量程电流表", "电流表", 11, "lab/tool-11-ammeter-dual.svg"},
        {kKindVoltmeter, "压表单", 8, {"理想电压表", "V", N, 0, 1, 0, 0, 0, 10.0, 0},
         nullptr, {74, 90}, {149, 0, 180}, {74, 182}, true, TwoPoles, 22, true, false, true, 5, "通用电压表", "电压表", 0, nullptr},
        {kKindDualVoltmeter, "压表双", 8, {"理想电压表", "V", N, 0, 1, 0, 0, 0, 15.0, 0},
         nullptr, {74, 90}, {149, 0, 180}, {74, 182}, true, TwoPoles, 24, true, true, true, 3, "双量程电压表", "电压表", 12, "lab/tool-12-voltmeter-dual.svg"},
        {kKindMultimeter, "多用表", 11, {"多用表", "多用表", F, 1, 6, 0, 0, 0, 0, 0},
         "程序目前只支持一个多用表的实验。", {70, 126}, {140, 0, 251}, {0, 0}, false, TwoPoles, 34, false, false, false, 0, nullptr, "多用表", 13, "lab/tool-13-multimeter.svg"},
        {kKindDiode, "二极管", 14, {"二极管", "D", N, 0, 0, 0, 0, 0, 0, 0},
         "程序目前只支持一个二极管的实验。", {50, 79}, {100, 0, 158}, {50, 160}, true, TwoPoles, 0, false, false, false, 0, nullptr, "二极管", 14, "lab/tool-14-led.svg"},
        {kKindBindingPost, "接线柱", 15, {"接线柱", "", L, 0, 0, 0, 0, 0, 0, 0},
         nullptr, {50, 22}, {99, 0, 44}, {49, 46}, true, OnePole, 58, false, false, false, 0, nullptr, "接线柱", 15, "lab/tool-15-binding-post.svg"},
        {kKindWireBench, "电阻测试", 17, {"电阻测试", "R", N, 106, benchSecondClip, 1, benchResistance, 0.5, 50.0, 0},
         nullptr, {289, 24}, {578, 0, 48}, {289, 50}, true, TwoPoles, 67, false, false, false, 0, nullptr, "电阻测试", 17, "lab/tool-17-bench.svg"},
        {kKindFlask, "电热烧瓶", 18, {"电热烧瓶", "R", N, 0, 0, 0, 5.0, 0, 0, 20.0},
         nullptr, {60, 315}, {120, 0, 416}, {60, 418}, true, TwoPoles, 70, false, false, false, 0, nullptr, "电热烧瓶", 18, "lab/tool-18-flask.svg"},
    };
    // clang-format on
}

}  // namespace

const List<LabKindRow>& LabKindTable() {
    static const List<LabKindRow> table = BuildTable();
    return table;
}

const LabKindRow& LabKindRowOf(LabKind kind) {
    // The rows stand in enum order, so kind k is row k.
    return LabKindTable()[static_cast<int>(kind)];
}

const LabKindRow* FindLabKindRow(const std::string& kindText) {
    // Asked for every component at every analysis and redraw: one hash lookup, not a scan.
    static const std::unordered_map<std::string_view, const LabKindRow*> byText = [] {
        std::unordered_map<std::string_view, const LabKindRow*> m;
        for (const LabKindRow& row : LabKindTable()) m.emplace(row.text, &row);
        return m;
    }();
    const auto it = byText.find(kindText);
    return it == byText.end() ? nullptr : it->second;
}

LabKind LabKindOf(const std::string& kindText) {
    const LabKindRow* row = FindLabKindRow(kindText);
    return row ? row->kind : kKindOther;
}

bool IsDialMeterKind(LabKind k) {
    return k != kKindOther && LabKindRowOf(k).dialMeter;
}

bool IsAmmeterKind(LabKind k) {
    return IsDialMeterKind(k) && !LabKindRowOf(k).measuresVoltage;
}

bool IsVoltmeterKind(LabKind k) {
    return IsDialMeterKind(k) && LabKindRowOf(k).measuresVoltage;
}

TextList LabTerminalSuffixes(LabKind kind) {
    if (kind == kKindOther) return {};
    switch (LabKindRowOf(kind).terminals) {
        case TwoPoles:
            return {"∧", "∨"};
        case OnePole:
            return {"∧"};
        case DoubleThrow:
            return {"左∧", "左∨", "右∨"};
        case Rheostat:
            return {"左∧", "左∨", "右∧", "右∨"};
    }
    return {};
}

TextList LabTerminalSuffixes(const std::string& kindText) {
    return LabTerminalSuffixes(LabKindOf(kindText));
}

LabKind LabKindOfName(std::string_view name) {
    return KindOfNameIn(LabKindTable(), name, kKindOther);
}

const List<LabKind>& LabToolBoxKinds() {
    static const List<LabKind> kinds = KindsByPlace(LabKindTable(), &LabKindRow::toolBoxPlace);
    return kinds;
}

int LabKindSerialSlotCount() {
    return SerialSlotCountOf(LabKindTable());
}
