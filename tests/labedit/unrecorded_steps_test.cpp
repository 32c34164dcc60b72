// What the select tool changes without an undo step of its own still counts: the lab is a changed
// one to save before it is thrown away, and a step refused at a limit afterwards goes back to the
// lab as that change left it.
#include <gtest/gtest.h>

#include <functional>

#include "canvas_events_fixture.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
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

}  // namespace
