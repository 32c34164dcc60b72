/*
 * Tests the lab editor's undo: a stack of snapshots, the snapshot taken of the lab's state, and
 * the clearing that precedes a restore. The tests work on globals (LabScene, LabSelectedComponent,
 * LabUndoStack, TheLabPort), and the counts expected of LabUndoStack hold only if it starts empty.
 * Functions put into TheLabPort supply display values or record calls. An undo is put together
 * here as Peek, ClearLab, then ParseExperiment on the snapshot's scene text.
 */
#include "model/undo.h"

#include <gtest/gtest.h>

#include "model/scene_text.h"
#include "model_fixture.h"

namespace {

class UndoTest : public ModelTest {};

TEST_F(UndoTest, StackKeepsCopiesAndSnapshotsReadByType) {
    UndoStack stack;
    EXPECT_TRUE(stack.IsEmpty());
    // Peek on an empty stack gives a default snapshot, so callers need no check first.
    EXPECT_TRUE(stack.Peek() == UndoSnapshot{});
    stack.Pop();  // nothing on an empty stack
    UndoSnapshot first;
    first.AddText("t", "一");
    first.AddInt("i", 7);
    first.AddBool("b", true);
    stack.Push(first);
    // If the stack shared the pushed snapshot instead of copying it, GetText("t") below would read
    // this text.
    first.AddText("t", "changed after the push");
    UndoSnapshot second;
    second.AddInt("i", 8);
    stack.Push(second);
    EXPECT_EQ(stack.Count(), 2);
    stack.Pop();
    UndoSnapshot top = stack.Peek();
    EXPECT_EQ(top.GetText("t"), "一");
    // Text and numbers do not convert into each other: the wrong getter gives 0 or "". Ints and
    // bools do: true reads as 1, and 7 as true.
    EXPECT_EQ(top.GetInt("t"), 0);
    EXPECT_EQ(top.GetText("i"), "");
    EXPECT_EQ(top.GetInt("b"), 1);
    EXPECT_TRUE(top.GetBool("i"));
    EXPECT_FALSE(top.GetBool("missing"));
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
}

TEST_F(UndoTest, LabSnapshotHoldsTheSceneAndTheDisplayValues) {
    LabScene = SampleLabScene();
    LabSelectedComponent = 3;
    TheLabPort.displayState = [] {
        LabDisplayState d;
        d.burntLampUnchanged = 1;
        d.manualZeroing = 0;
        d.dialMeterName1 = "电流表2";
        d.dialMeterName2 = "";
        d.currentDialWindow = 2;
        d.multimeterWindowOpen = 1;
        d.resistanceBoxName = "电阻箱1";
        return d;
    };
    LabUndoStack.Push(TakeLabUndoSnapshot());
    // One past the last component, so it names none; the snapshot stores 0, the value ClearLab
    // leaves for no selection.
    LabSelectedComponent = LabScene.components.Count() + 1;  // stale
    LabUndoStack.Push(TakeLabUndoSnapshot());
    ASSERT_EQ(LabUndoStack.Count(), 2);
    EXPECT_EQ(LabUndoStack.Peek().GetInt("当前实物元件号"), 0);
    // Drops the snapshot with the stale selection, uncovering the one taken with component 3
    // selected.
    LabUndoStack.Pop();
    UndoSnapshot s = LabUndoStack.Peek();
    EXPECT_EQ(s.GetText(kSnapshotSceneText), SerialiseScene(SampleLabScene(), Editor::Lab));
    EXPECT_TRUE(s.GetBool("灯坏效果"));
    EXPECT_FALSE(s.GetBool("是否调零"));
    EXPECT_EQ(s.GetInt("当前实物元件号"), 3);
    EXPECT_EQ(s.GetText("右击电表名1"), "电流表2");
    EXPECT_EQ(s.GetText("右击电表名2"), "");
    EXPECT_EQ(s.GetInt("当前表盘窗号"), 2);
    EXPECT_EQ(s.GetText("右击电阻箱名"), "电阻箱1");
    EXPECT_TRUE(s.GetBool("有多用表窗"));

    // The undo: the lab cleared and read back from the snapshot, probe joint included.
    ClearLab();
    ASSERT_EQ(ParseExperiment(s.GetText(kSnapshotSceneText), Editor::Lab).status, ParseStatus::Complete);
    EXPECT_TRUE(LabScene == SampleLabScene());
    EXPECT_EQ(LabScene.wires.At(2).path.Count(), 0);
    EXPECT_EQ(LabScene.wires.At(2).endA, "多用表1∧");
    // ClearLab leaves this at 0, so the 3 comes from reading the text back.
    EXPECT_EQ(LabMultimeter, 3);
}

TEST_F(UndoTest, ClearLabRunsItsStepsInOrderAndKeepsTheHistory) {
    std::vector<std::string> calls;
    // The inner lambda copies the name pointer, since rec's parameter is gone by the time the port
    // calls it.
    auto rec = [&calls](const char* name) { return [&calls, name] { calls.push_back(name); }; };
    TheLabPort.stopBellSound = rec("bell");
    TheLabPort.closeInstrumentWindows = rec("windows");
    TheLabPort.resetGestureState = [&] {
        // The lists are still there while gestures are reset.
        calls.push_back(LabScene.components.Count() ? "gestures" : "gestures-after-lists");
    };
    TheLabPort.resetDisplayState = [&] {
        // Clearing must come first: with components or a multimeter number left, the other word is
        // recorded and the order check fails.
        calls.push_back(LabScene.components.Count() == 0 && LabMultimeter == 0 ? "display"
                                                                               : "display-too-early");
    };
    TheLabPort.clearPropertyPanel = rec("panel");
    TheLabPort.focusCanvas = rec("focus");
    TheLabPort.resetComponentBox = rec("box");
    TheLabPort.redrawLab = [&](int readings) { calls.push_back("redraw" + std::to_string(readings)); };
    TheLabPort.showSourceTool = rec("source tool");

    ASSERT_EQ(ParseExperiment(SerialiseScene(SampleLabScene(), Editor::Lab), Editor::Lab).status,
              ParseStatus::Complete);
    Component lamp = MakeComponent("温变电灯1", "L1", "温变电灯", 0, 0, 0, 0);
    LabScene.components.Append(lamp);
    // The lamp went straight into the list, so values derived from the components must be worked
    // out again.
    RestoreDerivedState(Editor::Lab);
    LabSelectedComponent = 2;
    LabUndoStack.Push(TakeLabUndoSnapshot());
    ClearLab();
    // "source tool" is absent: ClearLab leaves the tool alone, and ResetLabToolToSource is a
    // separate call.
    EXPECT_EQ(calls, (std::vector<std::string>{"bell", "windows", "gestures", "display", "panel", "focus",
                                               "box", "redraw0"}));
    EXPECT_TRUE(LabScene == Scene{});
    for (int32_t v : LabKindSerials) EXPECT_EQ(v, 0);
    // The serials are zeroed in place; the list keeps its 18 entries.
    EXPECT_EQ(LabKindSerials.Count(), 18);
    EXPECT_EQ(LabSelectedComponent, 0);
    EXPECT_EQ(LabMultimeter, 0);
    EXPECT_EQ(LabHasTemperatureLamp, 0);
    EXPECT_EQ(LabUndoStack.Count(), 1);

    calls.clear();
    ResetLabToolToSource();
    EXPECT_EQ(calls, std::vector<std::string>{"source tool"});
    // Also drops the lambdas that refer to the local calls, which would dangle in the global after
    // the test.
    TheLabPort = LabPort{};
    ClearLab();  // unset ports do nothing
}

}  // namespace
