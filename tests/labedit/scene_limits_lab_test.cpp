// The lab keeps its scene within the limits a file may hold: the last step to a limit is taken,
// the next is refused before it changes anything, with the prompt naming the limit, and what the
// lab made opens again.
#include <gtest/gtest.h>

#include <functional>

#include "canvas_events_fixture.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "model/scene_text.h"
#include "support/limit_scenes.h"

namespace {

class LabSceneLimits : public CanvasEventsTest {
  protected:
    void SetUp() override {
        CanvasEventsTest::SetUp();
        LabEditor().canvasSize = [] { return Point{621, 502}; };
        LabEditor().drawOverPicture = [](const List<Point>&, int, int32_t) {};
    }
    static void Use(const char* word) { SetToolWord(LabToolSettings, word); }
    static void Press(int x, int y) { OnLabCanvasLeftPressed(x, y, 0); }
    static void Move(int x, int y) { OnLabCanvasMouseMoved(x, y, 0); }
    static void Release(int x, int y) { OnLabCanvasLeftReleased(x, y, 0); }
    static void Stroke(int x, int y, int moves) {
        Press(x, y);
        for (int i = 1; i <= moves; ++i) Move(x + 5 * i, y);
        Release(x + 5 * moves, y);
    }
};

struct LimitRow {
    const char* what;
    SceneLimit limit;
    int64_t lastStepAdds;
    std::function<void()> setUp, lastStep, nextStep;
};

TEST_F(LabSceneLimits, TheLastStepReachesALimitAndTheNextIsRefused) {
    Component resistor;
    InitComponentDefaults("电阻", {}, Editor::Lab, 1, -200, -200, resistor);
    const LimitRow rows[] = {
        {"a part placed", SceneLimit::Components, 1, [] {},
         [] {
             Use("电阻");
             Press(300, 300);
         },
         [] { Press(400, 300); }},
        {"a wire drawn", SceneLimit::Wires, 1,
         [] {
             Place("电源", 100, 100);
             Place("电灯", 100, 300);
         },
         [] {
             Use("导线");
             Press(390, 120);
             Press(125, 399);
         },
         [] { Press(228, 396); }},
        // The stroke has room for five points: it ends there, the moves after it add nothing.
        {"a pen stroke", SceneLimit::Points, 5, [] {},
         [] {
             Use("画笔");
             Stroke(10, 10, 9);
             EXPECT_EQ(LabScene.penDrawings.Last().strokes.Last().points.Count(), 5);
         },
         [] { Stroke(10, 50, 3); }},
        // At a width of 4 the stroke has room for five points of ink.
        {"a pen stroke reaching the stroke ink", SceneLimit::StrokeInk, 5 * 4, [] {},
         [] {
             Use("画笔");
             LabToolSettings.penWidth = 4;
             Stroke(10, 10, 9);
             EXPECT_EQ(LabScene.penDrawings.Last().strokes.Last().points.Count(), 5);
         },
         [] { Stroke(10, 50, 3); }},
        {"an arrow", SceneLimit::DrawnItems, 1, [] {},
         [] {
             Use("箭头");
             Press(100, 100);
             Move(200, 150);
             Release(200, 150);
         },
         [] {
             Press(100, 200);
             Move(200, 250);
             Release(200, 250);
         }},
        // Room is left for the face and one character: the typed text is cut to it.
        {"an annotation", SceneLimit::TextBytes, 6 + 3, [] {},
         [this] {
             Use("注释");
             Press(100, 100);
             rec.boxText = "注释";
             OnLabCanvasRightPressed(100, 100, 0);
             EXPECT_EQ(LabScene.annotations.Last().text, "注");
             EXPECT_EQ(rec.prompt, SceneLimitPrompt(SceneLimit::TextBytes));
         },
         [this] {
             Press(200, 200);
             EXPECT_FALSE(rec.boxVisible);
         }},
        // Room is left for one character: the typed text is cut to it.
        {"an annotation reaching the characters", SceneLimit::Characters, 1, [] {},
         [this] {
             Use("注释");
             Press(100, 100);
             rec.boxText = "注释";
             OnLabCanvasRightPressed(100, 100, 0);
             EXPECT_EQ(LabScene.annotations.Last().text, "注");
             EXPECT_EQ(rec.prompt, SceneLimitPrompt(SceneLimit::Characters));
         },
         [this] {
             Press(200, 200);
             EXPECT_FALSE(rec.boxVisible);
         }},
    };
    for (const LimitRow& row : rows) {
        SCOPED_TRACE(row.what);
        LabScene = Scene{};
        LabKindSerials.Fill(0);
        LabUndoStack.Clear();
        ResetLabEditorState();
        row.setUp();
        FillUpTo(LabScene, Editor::Lab, row.limit, MostOf(row.limit) - row.lastStepAdds, resistor);
        RestoreDerivedState(Editor::Lab);

        row.lastStep();
        EXPECT_EQ(CountOf(UsageOf(LabScene), row.limit), MostOf(row.limit));
        const std::string atTheLimit = SerialiseExperiment(Editor::Lab);
        const int snapshots = LabUndoStack.Count();
        rec.prompt.clear();

        row.nextStep();
        EXPECT_TRUE(SameText(SerialiseExperiment(Editor::Lab), atTheLimit));
        EXPECT_EQ(LabUndoStack.Count(), snapshots);
        EXPECT_EQ(rec.prompt, SceneLimitPrompt(row.limit));
        // The pointer moving on leaves the prompt as it is.
        const int writes = promptWrites;
        Move(5, 5);
        EXPECT_EQ(promptWrites, writes);

        EXPECT_TRUE(SameText(SavedAndReopened(Editor::Lab), atTheLimit));
    }
}

// The drags that lay wires anew smooth them only while the scene has room for the points: at the
// limit a wire pulled far keeps the points it had, follows all the same, and the scene opens again.
TEST_F(LabSceneLimits, DragsThatLayWiresAnewKeepWithinThePoints) {
    Component resistor;
    InitComponentDefaults("电阻", {}, Editor::Lab, 1, -200, -200, resistor);
    const struct {
        const char* what;
        const char* endA;  // the wire's other end: free, or on a power supply
        Point start, from, to;
        int selectedWire;
        bool endAMoves;
        Point movedEnd;
    } drags[] = {
        {"a wire's free end pulled", "", {21, 5}, {21, 5}, {600, 5}, 1, true, {600, 5}},
        {"a part stretching a wire", "电源1∧", {388, 117}, {375, 340}, {375, 940}, 0, false, {322, 996}},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.what);
        LabScene = Scene{};
        LabKindSerials.Fill(0);
        LabUndoStack.Clear();
        ResetLabEditorState();
        Place("电源", 100, 100);
        Place("电灯", 300, 300);
        LabScene.wires.Append(MakeWire(d.endA, "电灯1∧", {d.start, {322, 396}}));
        FillUpTo(LabScene, Editor::Lab, SceneLimit::Points, kMostPoints - 1, resistor);
        Use("");
        LabGesture.selectedWire = d.selectedWire;

        Press(d.from.x, d.from.y);
        Move((d.from.x + d.to.x) / 2, (d.from.y + d.to.y) / 2);
        Move(d.to.x, d.to.y);
        Release(d.to.x, d.to.y);
        ASSERT_EQ(LabScene.wires.Count(), 2);
        const List<Point>& path = LabScene.wires[1].path;
        EXPECT_EQ(d.endAMoves ? path[1] : path.Last(), d.movedEnd);
        EXPECT_EQ(LimitPassed(UsageOf(LabScene)), SceneLimit::None);
        const std::string text = SerialiseExperiment(Editor::Lab);
        EXPECT_TRUE(SameText(SavedAndReopened(Editor::Lab), text));
    }
}

}  // namespace
