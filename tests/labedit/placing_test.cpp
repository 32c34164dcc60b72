/*
 * Presses the lab canvas with a part chosen as the tool and checks what that leaves behind: the
 * component record, its serial, the selection, one undo snapshot and the tool word. Each test sets
 * the tool first, then presses, and reads the shared Lab globals together with the calls gathered
 * in rec. The component list counts from 1, and a new part goes to its end.
 */
#include "labedit/placing.h"

#include <gtest/gtest.h>

#include "lab_fixture.h"
#include "model/catalogue.h"
#include "platform/dialogs.h"

namespace {

using Placing = LabTest;

// dx and dy are taken off the press point to get the component's x and y: 电源 pressed at (400, 350)
// lands at (290, 333).
struct Anchor {
    const char* kind;
    int dx, dy;
};

// Where the press point falls in each kind's picture.
const Anchor kAnchors[] = {
    {"电源", 110, 17},     {"开关", 77, 40},      {"电灯", 77, 57},    {"电阻", 75, 23},
    {"变阻器", 104, 37},   {"电动机", 83, 59},    {"流表双", 74, 90},  {"压表双", 74, 90},
    {"流计单", 74, 90},    {"电阻箱", 88, 56},    {"多用表", 70, 126}, {"双掷", 103, 40},
    {"电铃", 77, 61},      {"二极管", 50, 79},    {"接线柱", 50, 22},  {"温变电灯", 77, 57},
    {"电阻测试", 289, 24}, {"电热烧瓶", 60, 315},
};

TEST_F(Placing, EachKindOnAnEmptyLabIsTheCataloguesRecordAtItsAnchor) {
    for (const Anchor& a : kAnchors) {
        SCOPED_TRACE(a.kind);
        LabScene = Scene{};
        // Serials and history are held outside the scene, so replacing the scene alone would carry
        // the last kind's snapshot into this round and break the count of 1 below.
        LabKindSerials.Fill(0);
        LabUndoStack.Clear();
        rec.properties.clear();
        SetToolWord(LabToolSettings, a.kind);
        OnLabCanvasLeftPressed(400, 350, 0);

        ASSERT_EQ(LabScene.components.Count(), 1);
        Component want;
        // The expected record is built for an empty component list with serial 1 and compared
        // whole, so a wrong default shows up as well as a wrong position.
        InitComponentDefaults(a.kind, List<Component>{}, Editor::Lab, 1, 400 - a.dx, 350 - a.dy, want);
        EXPECT_EQ(LabScene.components[1], want);
        EXPECT_EQ(LabScene.components[1].x, 400 - a.dx);
        EXPECT_EQ(LabScene.components[1].y, 350 - a.dy);
        EXPECT_EQ(LabKindSerials[KindSerialSlot(a.kind, Editor::Lab)], 1);
        EXPECT_EQ(LabSelectedComponent, 1);
        EXPECT_EQ(rec.properties, (std::vector<std::pair<int, int>>{{1, 1}}));
        EXPECT_EQ(LabUndoStack.Count(), 1);
        EXPECT_EQ(ToolWordOf(LabToolSettings), a.kind);  // the tool stays for the next placement
        EXPECT_EQ(rec.page, 0);
    }
}

TEST_F(Placing, SerialsCountUpAndSurviveDeletion) {
    SetToolWord(LabToolSettings, "电灯");
    for (int i = 0; i < 3; ++i) OnLabCanvasLeftPressed(200 + 100 * i, 150, 0);
    ASSERT_EQ(LabScene.components.Count(), 3);
    EXPECT_EQ(LabScene.components[3].name, "电灯3");
    // Taking 电灯2 straight out of the list leaves the serial at 3 and adds no snapshot, so the next
    // lamp fills index 3 but is named 电灯4.
    LabScene.components.RemoveAt(2);
    OnLabCanvasLeftPressed(600, 150, 0);
    EXPECT_EQ(LabScene.components[3].name, "电灯4");
    EXPECT_EQ(LabSelectedComponent, 3);
    EXPECT_EQ(LabUndoStack.Count(), 4);  // one snapshot per placement
    EXPECT_EQ(rec.redraws, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(Placing, SwitchCornerAndNegativePositions) {
    SetToolWord(LabToolSettings, "开关");
    OnLabCanvasLeftPressed(200, 150, 0);
    EXPECT_EQ(LabScene.components[1].x, 123);
    EXPECT_EQ(LabScene.components[1].y, 110);
    SetToolWord(LabToolSettings, "电阻测试");
    // Positions are not clamped at the canvas edge: 10 - 289 gives -279 and 5 - 24 gives -19.
    OnLabCanvasLeftPressed(10, 5, 0);
    EXPECT_EQ(LabScene.components[2].x, -279);
    EXPECT_EQ(LabScene.components[2].y, -19);
}

TEST_F(Placing, MultimeterAndTemperatureLampSetTheirGlobals) {
    // The resistor goes in first so that the multimeter is component 2: LabMultimeter holds its
    // index, while LabHasTemperatureLamp is a flag, 1 even though that lamp is component 3.
    SetToolWord(LabToolSettings, "电阻");
    OnLabCanvasLeftPressed(300, 300, 0);
    SetToolWord(LabToolSettings, "多用表");
    OnLabCanvasLeftPressed(500, 300, 0);
    EXPECT_EQ(LabMultimeter, 2);
    EXPECT_EQ(LabScene.components[2].name, "多用表1");
    SetToolWord(LabToolSettings, "温变电灯");
    OnLabCanvasLeftPressed(700, 300, 0);
    EXPECT_EQ(LabHasTemperatureLamp, 1);
    EXPECT_EQ(LabMultimeter, 2);
}

TEST_F(Placing, SecondOfAOneInstanceKindIsRefused) {
    struct Case {
        const char* kind;
        const char* message;
    };
    const Case cases[] = {
        {"电源", "程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。"},
        {"多用表", "程序目前只支持一个多用表的实验。"},
        {"二极管", "程序目前只支持一个二极管的实验。"},
        {"温变电灯", "程序目前只支持一个变阻电灯的实验。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        LabScene = Scene{};
        LabKindSerials.Fill(0);
        LabUndoStack.Clear();
        SetToolWord(LabToolSettings, c.kind);
        OnLabCanvasLeftPressed(300, 300, 0);
        ASSERT_EQ(LabScene.components.Count(), 1);

        platform::ScopedScriptedDialogs scripted;
        rec.radios.clear();
        OnLabCanvasLeftPressed(500, 420, 0);
        ASSERT_EQ(scripted.dialogs.messages.size(), 1u);
        EXPECT_EQ(scripted.dialogs.messages[0].text, c.message);
        EXPECT_EQ(scripted.dialogs.messages[0].title, "提示：");
        EXPECT_EQ(scripted.dialogs.messages[0].icon, platform::IconInformation);
        EXPECT_EQ(LabScene.components.Count(), 1);
        EXPECT_EQ(LabKindSerials[KindSerialSlot(c.kind, Editor::Lab)], 1);
        EXPECT_EQ(LabUndoStack.Count(), 1);
        EXPECT_EQ(ToolWordOf(LabToolSettings), "");  // select once the message is closed
        EXPECT_EQ(rec.radios["实物_选择"], 1);
        EXPECT_EQ(LabGesture.arrowStart, (Point{500, 420}));  // the press point moves all the same

        // With the first one gone (its slot reset by the deletion), a new one is serial 1 again.
        LabScene.components.RemoveAt(1);
        // RemoveAt works on the list alone, so the slot is zeroed by hand. The tool has to be
        // chosen again too, because the refusal emptied it.
        LabKindSerials[KindSerialSlot(c.kind, Editor::Lab)] = 0;
        SetToolWord(LabToolSettings, c.kind);
        OnLabCanvasLeftPressed(300, 300, 0);
        EXPECT_EQ(LabScene.components.Count(), 1);
        EXPECT_EQ(LabKindSerials[KindSerialSlot(c.kind, Editor::Lab)], 1);
        EXPECT_EQ(scripted.dialogs.messages.size(), 1u);
    }
}

}  // namespace
