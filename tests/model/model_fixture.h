/*
 * Gives model tests a known starting state and ready-made scenes. ModelTest runs ResetModelState
 * on both sides of a test, because scenes, counters, undo stacks and ports are globals that would
 * otherwise carry over. The sample builders assemble their scenes from MakeComponent, Path and
 * AddDrawingItems and return them by value, without touching those globals. SampleScene picks the
 * builder by editor, so that one test body can run for all three.
 */
#pragma once
// Shared helpers of the model tests: empty editors and ports before and after every test, and
// scenes that hold every record kind with unusual values.
#include <gtest/gtest.h>

#include <string>

#include "model/display_switches.h"
#include "model/editor_port.h"
#include "model/records.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "model/undo.h"
#include "platform/clock.h"

// The globals are listed by hand: a new one in the model needs its line here, or a value set by
// one test reaches the next.
inline void ResetModelState() {
    LabScene = BoardScene = HouseScene = Scene{};
    LabKindSerials.Fill(0);
    BoardKindSerials.Fill(0);
    HouseKindSerials.Fill(0);
    LabSelectedComponent = BoardSelectedComponent = HouseSelectedComponent = 0;
    LabMultimeter = LabHasTemperatureLamp = BoardSourceIsAc = 0;
    BoardWireSerial = HouseWireSerial = 0;
    LabUndoStack.Clear();
    BoardUndoStack.Clear();
    HouseUndoStack.Clear();
    LabLastFolder = LabLastFile = BoardLastFolder = BoardLastFile = HouseLastFolder = HouseLastFile = "";
    // Fresh ports drop the callbacks a test installed. Some capture a pointer to a canvas owned by
    // the test, which would dangle once the test is over.
    TheLabPort = LabPort{};
    TheBoardPort = BoardPort{};
    TheHousePort = HousePort{};
    TheDiagramPort = DiagramPort{};
    TheFilePort = FilePort{};
    SwitchValues = DisplaySwitchValues{};
    platform::SetRandomSource(nullptr);
}

// A derived fixture that overrides SetUp or TearDown must call these itself, since the override
// replaces them.
class ModelTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetModelState(); }
    void TearDown() override { ResetModelState(); }
};

// Fields without a parameter keep Component's defaults; the callers set voltages, aux values and
// the like afterwards.
inline Component MakeComponent(const std::string& name, const std::string& label, const std::string& kind,
                               int setting, int direction, int x, int y, int glyph = 0) {
    Component c;
    c.name = name;
    c.label = label;
    c.labelIsAscii = 1;
    // Bytes of a UTF-8 character outside ASCII are 0x80 or more: "R1" keeps the flag at 1, "电源"
    // starts with 0xE7 and clears it. The loop variable is unsigned because a signed char would
    // never reach 0x80. An empty label counts as ASCII.
    for (unsigned char ch : label)
        if (ch >= 0x80) c.labelIsAscii = 0;
    c.kind = kind;
    c.setting = setting;
    c.direction = direction;
    c.x = x;
    c.y = y;
    c.glyph = glyph;
    return c;
}

inline List<Point> Path(std::initializer_list<Point> points) {
    List<Point> l;
    for (const Point& p : points) l.Append(p);
    return l;
}

// User text that holds every reserved character, a character outside the basic plane and the
// terminal suffixes, which are not reserved.
inline const std::string kHostileText =
    "a|b;c,d‖■●⊙★▲§\\\r\n\t\x7F"
    "\x01 ∧∨◇□⊥◎ 😀 end\\";

// Drawing items shared by every editor's sample scene.
inline void AddDrawingItems(Scene& s) {
    Annotation a;
    a.left = -5;
    a.top = 40;
    a.width = 120;
    a.height = 37;
    a.charWidth = 18;
    a.lineHeight = 15;
    a.font = FontRecord{7, 1, 0, 1, 0, 10.5, "Arial"};
    a.colour = 0xFFFFFF;
    // In the scene text "|" parts fields and "‖" ends a record, so a writer that left them
    // unprotected would break this annotation apart.
    a.text = "第一行\r\n  第二行 " + kHostileText;
    s.annotations.Append(a);
    // The reverse of the first: reserved characters in the font's face and no text at all.
    Annotation b;
    b.font.face = kHostileText;
    b.text = "";
    s.annotations.Append(b);
    s.arrows.Append(Arrow{1, 255, 15, 3, -200, 100, 60, -7});
    // An arrow of zeros is still a record and has to be kept.
    s.arrows.Append(Arrow{0, 0, 0, 0, 0, 0, 0, 0});
    // Strokes of three, one and two points, so that a reader which mixes up the strokes' points is
    // noticed.
    PenDrawing three;
    three.strokes.Append(PenStroke{Path({{10, 10}, {12, 11}, {-15, 13}}), 255, 3});
    three.strokes.Append(PenStroke{Path({{40, 40}}), 0, 1});
    three.strokes.Append(PenStroke{Path({{1, 2}, {3, 4}}), 0xABCDEF, 100});
    s.penDrawings.Append(three);
    PenDrawing one;
    one.strokes.Append(PenStroke{Path({{7, 8}}), 1, 2});
    s.penDrawings.Append(one);
}

// A lab scene with every record kind it can hold; doubles chosen to be hard to write exactly.
inline Scene SampleLabScene() {
    Scene s;
    Component source = MakeComponent("电源1", "电源", "电源", 4, 1, 120, 80);
    source.voltage = 230.8 - 3.6;
    // As a double this is 0.30000000000000004; written with 15 digits it would come back as 0.3.
    source.resistance = 0.1 + 0.2;
    source.ratedCurrent = 1e-7;
    source.ratedVoltage = 91929394959.0;
    source.extra = -0.0;
    source.hideValues = 1;
    // The smallest int, written as a difference because 2147483648 does not fit an int literal.
    source.aux1 = -2147483647 - 1;
    source.aux2 = 2147483647;
    s.components.Append(source);
    Component sw = MakeComponent("开关1", kHostileText, "开关", 1, 0, -300, -100);
    // The smallest positive double; any loss turns it into 0.
    sw.voltage = 5e-324;
    s.components.Append(sw);
    Component meter = MakeComponent("多用表1", "多用表", "多用表", 20, 10, 500, 60);
    // For a multimeter these hold the probe tips' positions, which count as positions of the
    // scene.
    meter.aux1 = 499, meter.aux2 = 408, meter.aux3 = 577, meter.aux4 = 408;
    s.components.Append(meter);
    Component amm = MakeComponent("电流表2", "A1", "流表单", 0, 1, 10, 10);
    amm.voltage = 227.20000000000002;
    amm.ratedCurrent = 0.6;
    s.components.Append(amm);
    Component bench = MakeComponent("电阻测试3", "R3", "电阻测试", 106, 428, 0, 0);
    bench.voltage = 1;
    bench.resistance = 2.546479089543109;
    bench.ratedCurrent = 0.5;
    bench.ratedVoltage = 50;
    s.components.Append(bench);
    // Three shapes of wire: path and terminals, terminals without a path, path without terminals.
    // A terminal is named by its component's name and a suffix, so the names must match components
    // above.
    s.wires.Append(Wire{0, Path({{408, 97}, {380, 118}, {-350, 146}}), 0xFF, "电源1∧", "开关1∧"});
    s.wires.Append(Wire{0, {}, 0, "多用表1∧", "开关1∨"});
    s.wires.Append(Wire{0, Path({{1, 1}, {2, 2}}), 0x00FF00, "", ""});
    AddDrawingItems(s);
    return s;
}

inline Scene SampleBoardScene() {
    Scene s;
    Component source = MakeComponent("电源1", "电源", "交流电源", 0, 0, 2, 3, 48);
    source.voltage = 220;
    s.components.Append(source);
    Component rh = MakeComponent("变阻器4", "R|4", "变阻器", 50, 0, -2, 7, 44);
    rh.resistance = 50.5;
    rh.extra = 1e300;
    s.components.Append(rh);
    s.components.Append(MakeComponent("理想电压表2", "V2", "压表双", 0, 1, 5, 5, 46));
    s.wires.Append(Wire{3, Path({{2, 3}, {2, 9}, {7, 9}}), 0x123456, "", ""});
    s.wires.Append(Wire{9, Path({{7, 9}, {7, 7}}), 0, "", ""});
    Junction j;
    j.point = {7, 9};
    j.dot = 1;
    // Wire 3 ends at (7,9) and wire 9 starts there, hence 9 among the starts and 3 among the ends.
    // Changing a path above means changing this junction too.
    j.startWires.Append(9);
    j.endWires.Append(3);
    j.names.Append("变阻器4左∧");
    j.names.Append("电源1∨");
    s.junctions.Append(j);
    // A junction with no wires and no names, for the empty lists.
    Junction empty;
    empty.point = {-1, -1};
    s.junctions.Append(empty);
    AddDrawingItems(s);
    return s;
}

// Household doubles 1, 3 and 4 are not kept by the writer; they are 0 here so that the scene
// compares equal after a round trip.
inline Scene SampleHouseScene() {
    Scene s;
    Component mains = MakeComponent("电源1", "电源", "进户三线", 0, 0, -3, -4, 2);
    // aux1 and aux2 are a household part's width and height.
    mains.aux1 = 90, mains.aux2 = 120;
    s.components.Append(mains);
    Component meter = MakeComponent("电能表2", "电能表2", "电能表", 0, 0, 5, 5, 37);
    meter.aux1 = 150, meter.aux2 = 180;
    meter.extra = 12345;
    s.components.Append(meter);
    Component rcd = MakeComponent("漏保1", "漏保开关1", "漏保开关", 1, 0, 9, 9, 31);
    rcd.aux1 = 90, rcd.aux2 = 90, rcd.aux4 = 5;
    rcd.hideValues = 1;
    rcd.resistance = 0.25;
    s.components.Append(rcd);
    s.wires.Append(Wire{1, Path({{0, 0}, {0, 4}}), 0, "", ""});
    Junction j;
    // The point where wire 1 ends; no wire starts here, so startWires stays empty.
    j.point = {0, 4};
    j.endWires.Append(1);
    j.names.Append("电源1⊥");
    j.names.Append("电能表2入∧");
    j.names.Append("漏保1出∨");
    j.dot = 1;
    s.junctions.Append(j);
    AddDrawingItems(s);
    return s;
}

// Whatever is neither Lab nor Board gets the household scene, so a further editor would need a
// branch of its own.
inline Scene SampleScene(Editor mode) {
    return mode == Editor::Lab     ? SampleLabScene()
           : mode == Editor::Board ? SampleBoardScene()
                                   : SampleHouseScene();
}
