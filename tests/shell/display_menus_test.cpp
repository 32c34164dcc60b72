// The settings menus of "文件": every item stores its value, checks itself alone in its group,
// writes its preference at once and, where the lab shows the setting, changes the drawing.
#include "shell/display_menus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "labview/lab_port.h"
#include "labview/lab_view_state.h"
#include "labview/redraw.h"
#include "model/display_switches.h"
#include "shell_fixture.h"

using namespace platform;

namespace {

// Sets only the identity, label and position. Every other field keeps its Component default, so
// the caller fills in voltage, resistance or setting before appending the part to the scene.
Component Part(const std::string& kind, const std::string& name, const std::string& label, int x, int y) {
    Component c;
    c.kind = kind;
    c.name = name;
    c.label = label;
    c.labelIsAscii = label.find_first_of("\x80\xff") == std::string::npos ? 1 : 0;
    c.x = x;
    c.y = y;
    return c;
}

// A source wired to a resistor labelled "R1", and a rheostat: labels, the letter R, wires and
// terminal tags all stand on the canvas.
void BuildLab() {
    Component source = Part("电源", "电源1", "电源1", 80, 300);
    source.voltage = 3;
    // The name and the label differ here on purpose of the drawing: the wire below finds its end
    // by the name "电阻1", while "R1" is only the label text.
    Component resistor = Part("电阻", "电阻1", "R1", 320, 300);
    resistor.resistance = 10;
    Component rheostat = Part("变阻器", "变阻器1", "变阻器1", 300, 120);
    rheostat.resistance = 50;
    rheostat.setting = 50;
    LabScene.components.Append(source);
    LabScene.components.Append(resistor);
    LabScene.components.Append(rheostat);
    Wire w;
    w.endA = "电源1∧";
    w.endB = "电阻1∧";
    // The points are given outright, not worked out from the parts, so moving a part in this scene
    // means moving the matching end here as well. The middle point puts a bend in the wire.
    w.path = {Point{100, 330}, Point{250, 420}, Point{330, 330}};
    LabScene.wires.Append(w);
}

// Folds the front canvas into one number, so that two drawings can be compared without keeping a
// copy of the first. Each pixel is mixed in by xor and then a multiplication that wraps at 64
// bits, which makes the result depend on the order of the pixels as well as on their colours.
// Without a canvas it gives 0 both times, so a row that expects a redraw fails instead of passing
// unnoticed.
uint64_t CanvasDigest() {
    const Canvas* c = LabFrontCanvas;
    if (!c) return 0;
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < c->Height(); ++y)
        for (int x = 0; x < c->Width(); ++x)
            h = (h ^ static_cast<uint32_t>(c->GetPixel(x, y))) * 1099511628211ull;
    return h;
}

TEST_F(ShellTest, EachSettingsItemStoresChecksWritesAndRedraws) {
    BuildLab();
    // The scene is filled before the window starts, and the drawing is then finished, so the first
    // row already works on a canvas with something for the settings to change.
    Window& w = Start();
    RedrawLabWindow(0);
    FinishRedraws();
    // These texts serve both to trigger the items and to look up their check marks, so they must
    // match the menu captions exactly. The rows point at these lists, and an item left out of its
    // list is not checked for a stray mark.
    const std::vector<const char*> widths = {"特粗", "粗", "中", "细"};
    const std::vector<const char*> labels = {"显示所有元件标签", "只隐藏电源标签", "隐藏所有元件标签"};
    const std::vector<const char*> sizes = {"小字体", "大字体"};
    const std::vector<const char*> tilt = {"倾斜", "不倾斜"};
    const std::vector<const char*> warning = {"仅文字提示", "文字提示加着火效果"};
    const std::vector<const char*> clock = {"通电显示时钟", "不显示时钟"};
    const std::vector<const char*> tags = {"显示全部标识", "只显动触头标识", "隐藏全部标识"};
    const std::vector<const char*> names = {"显示大字表名", "隐藏大字表名"};
    const std::vector<const char*> lamp = {"灯泡发黑（默认）", "灯泡外观无变化"};
    const std::vector<const char*> zero = {"需手动调零", "已调零免操作"};
    const std::vector<const char*> panel = {"小面板", "大面板"};
    struct Row {
        const char* from;  // chosen first, so that the item changes something
        const char* item;
        const std::vector<const char*>* group;
        const char* key;
        const char* written;
        // A lambda without captures fits this plain function pointer. It reads the global switch
        // when called, hence the state after the click and not that of the table's making.
        bool (*holds)();
        bool redraws;  // the lab shows the difference
    };
    // Each item of each group is the target of one row, and its starting item is another of the
    // same group. The second row, for example, goes from "中" (4) to "粗" and expects the switch at
    // 5, the preference "C" and a changed picture.
    const Row rows[] = {
        {"中", "特粗", &widths, "DXCX", "T", [] { return SwitchValues[DisplaySwitch::WireThickness] == 6; },
         true},
        {"中", "粗", &widths, "DXCX", "C", [] { return SwitchValues[DisplaySwitch::WireThickness] == 5; },
         true},
        {"细", "中", &widths, "DXCX", "", [] { return SwitchValues[DisplaySwitch::WireThickness] == 4; },
         true},
        {"中", "细", &widths, "DXCX", "X", [] { return SwitchValues[DisplaySwitch::WireThickness] == 3; },
         true},
        {"显示所有元件标签", "只隐藏电源标签", &labels, "XSYJBQ", "隐藏电源",
         [] {
             return SwitchValues[DisplaySwitch::ComponentLabels] == static_cast<int>(LabelMode::HideSources);
         },
         true},
        {"显示所有元件标签", "隐藏所有元件标签", &labels, "XSYJBQ", "全部隐藏",
         [] { return SwitchValues[DisplaySwitch::ComponentLabels] == static_cast<int>(LabelMode::HideAll); },
         true},
        {"隐藏所有元件标签", "显示所有元件标签", &labels, "XSYJBQ", "全部显示",
         [] { return SwitchValues[DisplaySwitch::ComponentLabels] == static_cast<int>(LabelMode::ShowAll); },
         true},
        {"小字体", "大字体", &sizes, "SYJDZT", "D",
         [] { return SwitchValues[DisplaySwitch::LabelTextSize] == 1; }, true},
        {"大字体", "小字体", &sizes, "SYJDZT", "X",
         [] { return SwitchValues[DisplaySwitch::LabelTextSize] == 0; }, true},
        {"倾斜", "不倾斜", &tilt, "RZQX", "BQ", [] { return SwitchValues[DisplaySwitch::LetterR] == 0; },
         true},
        {"不倾斜", "倾斜", &tilt, "RZQX", "QX", [] { return SwitchValues[DisplaySwitch::LetterR] == 1; },
         true},
        {"文字提示加着火效果", "仅文字提示", &warning, "BXSZH", "Z",
         [] { return SwitchValues[DisplaySwitch::ShortCircuitWarning] == 1; }, false},
        {"仅文字提示", "文字提示加着火效果", &warning, "BXSZH", "",
         [] { return SwitchValues[DisplaySwitch::ShortCircuitWarning] == 0; }, false},
        {"通电显示时钟", "不显示时钟", &clock, "HSPSZ", "J",
         [] { return SwitchValues[DisplaySwitch::Clock] == 0; }, false},
        {"不显示时钟", "通电显示时钟", &clock, "HSPSZ", "Z",
         [] { return SwitchValues[DisplaySwitch::Clock] == 1; }, false},
        {"隐藏全部标识", "显示全部标识", &tags, "BZQBS", "2",
         [] { return SwitchValues[DisplaySwitch::TerminalTags] == 2; }, true},
        {"隐藏全部标识", "只显动触头标识", &tags, "BZQBS", "1",
         [] { return SwitchValues[DisplaySwitch::TerminalTags] == 1; }, true},
        {"显示全部标识", "隐藏全部标识", &tags, "BZQBS", "0",
         [] { return SwitchValues[DisplaySwitch::TerminalTags] == 0; }, true},
        {"显示大字表名", "隐藏大字表名", &names, "BPDZ", "J",
         [] { return SwitchValues[DisplaySwitch::BigMeterNames] == 0; }, false},
        {"隐藏大字表名", "显示大字表名", &names, "BPDZ", "Z",
         [] { return SwitchValues[DisplaySwitch::BigMeterNames] == 1; }, false},
        {"灯泡发黑（默认）", "灯泡外观无变化", &lamp, "SHBBY", "Z",
         [] { return SwitchValues[DisplaySwitch::BurntLamp] == 1; }, false},
        {"灯泡外观无变化", "灯泡发黑（默认）", &lamp, "SHBBY", "",
         [] { return SwitchValues[DisplaySwitch::BurntLamp] == 0; }, false},
        {"已调零免操作", "需手动调零", &zero, "SDTL", "Z",
         [] { return SwitchValues[DisplaySwitch::ZeroMode] == 1; }, false},
        {"需手动调零", "已调零免操作", &zero, "SDTL", "",
         [] { return SwitchValues[DisplaySwitch::ZeroMode] == 0; }, false},
        {"大面板", "小面板", &panel, "XSDMB", "1", [] { return SwitchValues[DisplaySwitch::PanelSize] == 0; },
         false},
        {"小面板", "大面板", &panel, "XSDMB", "", [] { return SwitchValues[DisplaySwitch::PanelSize] == 1; },
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        w.TriggerMenuItem(r.from);
        // The starting item's drawing has to be done before the digest is taken, or its late
        // effect could pass for that of the item under test.
        FinishRedraws();
        // The starting item may have written this same key. The marker, which no row expects,
        // makes the later read prove that the tested click itself wrote the value.
        WritePreference(r.key, "untouched");
        const uint64_t before = CanvasDigest();
        w.TriggerMenuItem(r.item);
        FinishRedraws();
        EXPECT_TRUE(r.holds());
        EXPECT_EQ(ReadPreference(r.key, "?"), r.written);
        for (const char* other : *r.group) {
            // Compared as text, since equal literals in the list and the row need not share an
            // address. Exactly the chosen item must be checked, and the others must be clear.
            EXPECT_EQ(w.MenuItemChecked(other), std::string(other) == r.item) << other;
        }
        // Rows without a redraw are not compared at all; they do not claim that the picture stays
        // the same.
        if (r.redraws) {
            EXPECT_NE(CanvasDigest(), before);
        }
    }
}

TEST_F(ShellTest, HidingTheClockAlsoReleasesAFrozenClock) {
    Window& w = Start();
    for (const char* item : {"不显示时钟", "通电显示时钟"}) {
        SCOPED_TRACE(item);
        // Frozen anew for each item, so the second cannot pass on the zero left by the first.
        // Showing the clock must release it just as hiding it does.
        ClockFrozen = 1;
        w.TriggerMenuItem(item);
        EXPECT_EQ(ClockFrozen, 0);
    }
}

TEST_F(ShellTest, OnlyARealChangeOfTheLampLookBecomesAnUndoStep) {
    Window& w = Start();
    // Empties the history after the start, so the counts below come from the menu clicks alone.
    LabUndoStack.Clear();
    w.TriggerMenuItem("灯泡外观无变化");
    w.TriggerMenuItem("灯泡外观无变化");
    // Two clicks on one item leave one step: the second finds the look already chosen and adds
    // nothing.
    EXPECT_EQ(LabUndoStack.Count(), 1);
    EXPECT_TRUE(LabUndoStack.Peek().GetBool("灯坏效果"));
    // The meter names are guarded the same way but are no undo step.
    WritePreference("BPDZ", "untouched");
    // The names are already shown at this point, so the click changes nothing and the marker must
    // survive.
    w.TriggerMenuItem("显示大字表名");
    EXPECT_EQ(ReadPreference("BPDZ", "?"), "untouched");
    w.TriggerMenuItem("灯泡发黑（默认）");
    // Going back is a real change and adds the second step. The total also shows that the click on
    // the meter names in between added none.
    EXPECT_EQ(LabUndoStack.Count(), 2);
}

}  // namespace
