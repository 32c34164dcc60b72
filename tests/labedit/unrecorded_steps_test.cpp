// What the select tool changes without an undo step of its own still counts: the lab is a changed
// one to save before it is thrown away, and a step refused at a limit afterwards goes back to the
// lab as that change left it.
#include <gtest/gtest.h>

#include <functional>

#include "canvas_events_fixture.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labedit/tool_box.h"
#include "model/physics.h"
#include "model/scene_text.h"
#include "support/limit_scenes.h"

namespace {

class UnrecordedSteps : public CanvasEventsTest {
  protected:
    void SetUp() override {
        CanvasEventsTest::SetUp();
        LabEditor().canvasSize = [] { return Point{1200, 900}; };
        LabEditor().drawOverPicture = [](const List<Point>&, int, int32_t) {};
    }
    static void Press(Point p) { OnLabCanvasLeftPressed(p.x, p.y, 0); }
    static void Move(Point p) { OnLabCanvasMouseMoved(p.x, p.y, 0); }
    static void Release(Point p) { OnLabCanvasLeftReleased(p.x, p.y, 0); }
    static void Click(Point p) {
        Press(p);
        Release(p);
    }
    // Pressed at `from`, moved away and back to it, released there.
    static void AwayAndBack(Point from) {
        Press(from);
        Move({from.x + 10, from.y + 5});
        Move(from);
        Release(from);
    }
    static Component& C(int i) { return LabScene.components[i]; }

    // A battery at the origin ("电源1∧" at (21, 5)), a lamp at (300, 300) ("电灯1∧" at (322, 396),
    // its body around (440, 400)) and the multimeter at (600, 100), its probes at rest under it.
    static void Bench() {
        Place("电源", 0, 0);
        Place("电灯", 300, 300);
        const int m = Place("多用表", 600, 100);
        C(m).aux1 = 599;
        C(m).aux2 = 448;
        C(m).aux3 = 677;
        C(m).aux4 = 448;
    }
    // The "∧" probe resting on `terminal` at `tip`.
    static void ProbeOn(const std::string& terminal, Point tip) {
        C(LabMultimeter).aux1 = tip.x;
        C(LabMultimeter).aux2 = tip.y;
        LabScene.wires.Append(MakeWire("多用表1∧", terminal, {}));
    }
    static Point OnUpPen() { return {C(LabMultimeter).aux1 + 40, C(LabMultimeter).aux2 - 40}; }
    // The wire test bench at (0, 600), blocks at 100 and 187, its length and resistance as the
    // blocks give them; a press at (110, 620) takes the first block.
    static int WireBench() {
        const int b = Place("电阻测试", 0, 600);
        Component& c = C(b);
        c.setting = 100;
        c.direction = 187;
        c.voltage = 1;
        c.ratedCurrent = 0.5;
        c.ratedVoltage = BenchWireLength(100, 187);
        c.resistance = WireResistance(1, c.ratedVoltage, 0.5);
        return b;
    }
    // A wire from the battery's "∧" (its end A, at (21, 5)) down to (322, 396), its end B `endB`;
    // selected.
    static void SelectedWire(const std::string& endB) {
        LabScene.wires.Append(MakeWire("电源1∧", endB, {{21, 5}, {21, 200}, {21, 396}, {322, 396}}));
        LabGesture.selectedWire = LabScene.wires.Count();
    }
};

struct Row {
    const char* what;
    std::function<void()> setUp, step;
};

TEST_F(UnrecordedSteps, AChangeWithoutASnapshotIsKeptAndSurvivesARefusedStep) {
    const Row rows[] = {
        {"a probe put down on itself lets go of its terminal",
         [] {
             ProbeOn("电灯1∧", {322, 396});
         },
         [] {
             Click(OnUpPen());
             Click(OnUpPen());
             ASSERT_EQ(LabGesture.heldProbe, 1);
         }},
        {"a probe put down on itself after handing its wires to the probe it touches",
         [] {
             ProbeOn("电灯1∧", {322, 396});
             C(LabMultimeter).aux3 = 322;
             C(LabMultimeter).aux4 = 396;
         },
         [] {
             Click(OnUpPen());
             Click(OnUpPen());
             ASSERT_EQ(LabGesture.heldProbe, 1);
         }},
        {"a part dragged off a probe and back",
         [] {
             ProbeOn("电灯1∧", {322, 396});
         },
         [] {
             AwayAndBack({440, 400});
         }},
        {"the multimeter dragged from its probes and back",
         [] {
             ProbeOn("电灯1∧", {322, 396});
         },
         [] {
             AwayAndBack({670, 200});
         }},
        {"the multimeter dragged and back, its probes from empty canvas to their rest",
         [] {
             C(LabMultimeter).aux1 = 800;
             C(LabMultimeter).aux2 = 600;
             C(LabMultimeter).aux3 = 900;
             C(LabMultimeter).aux4 = 650;
         },
         [] {
             AwayAndBack({670, 200});
         }},
        {"a bench block dragged off a probe and back",
         [] {
             WireBench();
             ProbeOn("电阻测试1∧", {117, 617});
         },
         [] {
             AwayAndBack({110, 620});
         }},
        {"a bench block of a typed length dragged and back", [] { C(WireBench()).ratedVoltage = 10.5; },
         [] {
             AwayAndBack({110, 620});
         }},
        // Back on its press point a reshaped wire takes its shape at the grab smoothed, as every
        // move lays it.
        {"a bend of the selected wire dragged and back",
         [] {
             LabScene.wires.Append(MakeWire("电源1∧", "电灯1∧", {{21, 5}, {21, 30}, {30, 396}, {322, 396}}));
             LabGesture.selectedWire = LabScene.wires.Count();
         },
         [] {
             AwayAndBack({30, 396});
         }},
        {"a free end of the selected wire dragged and back",
         [] {
             LabScene.wires.Append(MakeWire("电灯1∨", "", {{428, 396}, {430, 420}, {700, 700}}));
             LabGesture.selectedWire = LabScene.wires.Count();
         },
         [] {
             AwayAndBack({700, 700});
         }},
        {"a click on the joined end of the selected wire", [] { SelectedWire("电灯1∧"); },
         [] {
             Click({24, 9});
         }},
        {"a click on the joined end of a half-free wire takes it away", [] { SelectedWire(""); },
         [] {
             Click({24, 9});
         }},
        {"a click on a free end clears away a short loose wire",
         [] {
             LabScene.wires.Append(MakeWire("", "电灯1∧", {{700, 700}, {500, 500}, {322, 396}}));
             LabGesture.selectedWire = LabScene.wires.Count();
             LabScene.wires.Append(MakeWire("", "", {{900, 800}, {950, 800}}));
         },
         [] {
             Click({700, 700});
         }},
        {"a part drag abandoned for a control", [] {},
         [] {
             Press({440, 400});
             Move({460, 420});
             ResetLabMouseState();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LabScene = Scene{};
        LabKindSerials.Fill(0);
        ResetLabEditorState();
        Bench();
        row.setUp();
        FillArrows(LabScene, kMostDrawnItems);
        LabEditor().RestartHistory();
        LabEditor().MarkSceneKept();
        const std::string kept = SerialiseExperiment(Editor::Lab);

        row.step();
        const std::string changed = SerialiseExperiment(Editor::Lab);
        ASSERT_NE(changed, kept);
        EXPECT_EQ(LabUndoStack.Count(), 1);
        EXPECT_TRUE(LabEditor().SceneChangedSinceKept());

        // An arrow more than the lab may hold is refused: back to the lab the step left.
        rec.prompt.clear();
        SetToolWord(LabToolSettings, "箭头");
        Press({100, 100});
        Move({200, 150});
        Release({200, 150});
        EXPECT_EQ(rec.prompt, SceneLimitPrompt(SceneLimit::DrawnItems));
        EXPECT_TRUE(SameText(SerialiseExperiment(Editor::Lab), changed));
        EXPECT_EQ(LabUndoStack.Count(), 1);
        EXPECT_TRUE(LabEditor().SceneChangedSinceKept());
        SetToolWord(LabToolSettings, "");
    }
}

// A drag that ends where it began is no step, and leaves the lab as it was: the wires that follow a
// moved part or clip are laid back as they were, not smoothed afresh.
TEST_F(UnrecordedSteps, ADragBackToWhereItBeganChangesNothing) {
    const Row rows[] = {
        {"a part with its wires",
         [] {
             LabScene.wires.Append(MakeWire("电源1∧", "电灯1∧", {{21, 5}, {21, 30}, {30, 396}, {322, 396}}));
             LabScene.wires.Append(MakeWire("电灯1∨", "", {{428, 396}, {430, 420}, {600, 396}}));
         },
         [] {
             AwayAndBack({440, 400});
         }},
        {"a bench block with the wire on its clip",
         [] {
             WireBench();
             LabScene.wires.Append(
                 MakeWire("电阻测试1∧", "电源1∧", {{117, 617}, {110, 500}, {21, 30}, {21, 5}}));
         },
         [] {
             AwayAndBack({110, 620});
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LabScene = Scene{};
        LabKindSerials.Fill(0);
        ResetLabEditorState();
        Bench();
        row.setUp();
        LabEditor().RestartHistory();
        LabEditor().MarkSceneKept();
        const std::string kept = SerialiseExperiment(Editor::Lab);
        row.step();
        EXPECT_TRUE(SameText(SerialiseExperiment(Editor::Lab), kept));
        EXPECT_EQ(LabUndoStack.Count(), 1);
        EXPECT_FALSE(LabEditor().SceneChangedSinceKept());
    }
}

}  // namespace
