#include "model/board_kinds.h"

#include <algorithm>

namespace {
constexpr LabelRule N = LabelRule::Numbered, F = LabelRule::Fixed;
}  // namespace

const List<BoardKindRow>& BoardKindTable() {
    // clang-format off
    static const List<BoardKindRow> table = {
        // kind, text, slot, {prefix, label, rule, setting, direction, voltage, resistance, rated I, rated U, extra},
        //   glyph, three posts, face
        {BoardKind::Source, "电源", 1, {"电源", "电源", F, 4, 1, 6.0, 0, 0, 0, 0}, 1, false, "board/window/face-01-source.svg"},
        {BoardKind::AcSource, "交流电源", 15, {"电源", "电源", F, 0, 0, 220.0, 0, 0, 0, 0}, 47, false, "board/window/face-02-ac-source.svg"},
        {BoardKind::Switch, "开关", 2, {"开关", "S", N, 0, 0, 0, 0, 0, 0, 0}, 5, false, "board/window/face-03-switch.svg"},
        {BoardKind::DoubleThrow, "双掷", 12, {"双掷开关", "S", N, 0, 0, 0, 0, 0, 0, 0}, 9, true, "board/window/face-04-double-throw.svg"},
        {BoardKind::Lamp, "电灯", 3, {"电灯", "L", N, 0, 0, 0, 10.0, 0, 6.0, 0}, 21, false, "board/window/face-05-lamp.svg"},
        {BoardKind::Bell, "电铃", 13, {"电铃", "HA", N, 0, 0, 0, 5.0, 0, 3.0, 0}, 23, false, "board/window/face-06-bell.svg"},
        {BoardKind::Resistor, "电阻", 4, {"电阻", "R", N, 0, 0, 0, 5.0, 0, 0, 0}, 25, false, "board/window/face-07-resistor.svg"},
        {BoardKind::ResistanceBox, "电阻箱", 10, {"电阻箱", "R", N, 0, 0, 0, 10.0, 0, 0, 0}, 27, false, "board/window/face-08-resistance-box.svg"},
        {BoardKind::Rheostat, "变阻器", 5, {"变阻器", "R", N, 50, 0, 0, 50.0, 0, 0, 0}, 29, true, "board/window/face-09-rheostat.svg"},
        {BoardKind::Motor, "电动机", 6, {"电动机", "M", N, 0, 0, 0, 18.0, 0, 6.0, 2.0}, 45, false, "board/window/face-10-motor.svg"},
        {BoardKind::Galvanometer, "流计单", 9, {"理想电流计", "G", N, 0, 1, 0, 0, 0.003, 0, 0}, 45, false, "board/window/face-11-galvanometer.svg"},
        {BoardKind::DualAmmeter, "流表双", 7, {"理想电流表", "A", N, 0, 1, 0, 0, 3.0, 0, 0}, 45, false, "board/window/face-12-ammeter.svg"},
        {BoardKind::DualVoltmeter, "压表双", 8, {"理想电压表", "V", N, 0, 1, 0, 0, 0, 15.0, 0}, 45, false, "board/window/face-13-voltmeter.svg"},
        {BoardKind::Diode, "二极管", 14, {"二极管", "D", N, 0, 0, 0, 0, 0, 0, 0}, 33, false, "board/window/face-14-diode.svg"},
    };
    // clang-format on
    return table;
}

const BoardKindRow* FindBoardKindRow(const std::string& kindText) {
    for (const BoardKindRow& row : BoardKindTable())
        if (kindText == row.text) return &row;
    return nullptr;
}

BoardKind BoardKindOf(const std::string& kindText) {
    const BoardKindRow* row = FindBoardKindRow(kindText);
    return row ? row->kind : BoardKind::Other;
}

TextList BoardTerminalSuffixes(const std::string& kindText) {
    const BoardKindRow* row = FindBoardKindRow(kindText);
    if (row && row->threeTerminal) return {"左∧", "右∧", "右∨"};
    return {"∧", "∨"};
}

int BoardKindSerialSlotCount() {
    return SerialSlotCountOf(BoardKindTable());
}

BoardKind BoardKindOfName(std::string_view name) {
    return KindOfNameIn(BoardKindTable(), name, BoardKind::Other);
}
