// The lab keeps its scene within the limits a file may hold: the last step to a limit is taken,
// the next is refused whole, the lab left as it was before it, with the prompt naming the limit,
// and what the lab made opens again.
#include <gtest/gtest.h>

#include <functional>

#include "canvas_events_fixture.h"
#include "editing/annotation_font.h"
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
    // Pastes `text` into an annotation box opened at (x, y), the box grown with it until the
    // annotation it makes spans `extent` pixels, and commits it with a right press.
    void Annotate(int x, int y, const std::string& text, Point extent) {
        Use("注释");
        Press(x, y);
        rec.boxText = text;
        rec.boxBounds.width = extent.x + LabToolSettings.annotationCharWidth - LabGesture.annotationOffset.x;
        rec.boxBounds.height = extent.y + 8;
        OnLabCanvasRightPressed(x, y, 0);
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
    const auto typedAnnotation = [this](const char* what, SceneLimit limit, int64_t room,
                                        double size = FontRecord{}.size, std::string typed = "注释",
                                        std::string kept = "注") {
        return LimitRow{what,
                        limit,
                        room,
                        [] {},
                        [this, limit, size, typed, kept] {
                            Use("注释");
                            Press(100, 100);
                            rec.boxText = typed;
                            rec.boxFont.size = size;
                            OnLabCanvasRightPressed(100, 100, 0);
                            ASSERT_FALSE(LabScene.annotations.IsEmpty());
                            EXPECT_EQ(LabScene.annotations.Last().text, kept);
                            EXPECT_EQ(rec.prompt, SceneLimitPrompt(limit));
                        },
                        [this] {
                            Press(200, 200);
                            EXPECT_FALSE(rec.boxVisible);
                        }};
    };
    const LimitRow rows[] = {
        {"a part placed", SceneLimit::Components, 1, [] {},
         [] {
             Use("电阻");
             Press(300, 300);
         },
         [] { Press(400, 300); }},
        // A part's label counts its characters: the part placed takes the last of them.
        {"a part placed reaching the characters", SceneLimit::Characters, CharactersOf(resistor.label), [] {},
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
         [] {
             Press(228, 396);
             Press(125, 399);
         }},
        // The stroke has room for five points: it ends there, the moves after it add nothing.
        {"a pen stroke", SceneLimit::Points, 5, [] {},
         [] {
             Use("画笔");
             Stroke(10, 10, 9);
             ASSERT_FALSE(LabScene.penDrawings.IsEmpty());
             EXPECT_EQ(LabScene.penDrawings.Last().strokes.Last().points.Count(), 5);
         },
         [] { Stroke(10, 50, 3); }},
        // At a width of 4 the stroke has room for five points five pixels apart: the first a dot of
        // 4 x 4, each next one a piece of 5 pixels counted kThinnestCountedWidth wide and a join of
        // 4 x 4.
        {"a pen stroke reaching the line area", SceneLimit::LineArea,
         16 + 4 * (5 * kThinnestCountedWidth + 16), [] {},
         [] {
             Use("画笔");
             LabToolSettings.penWidth = 4;
             Stroke(10, 10, 9);
             ASSERT_FALSE(LabScene.penDrawings.IsEmpty());
             EXPECT_EQ(LabScene.penDrawings.Last().strokes.Last().points.Count(), 5);
         },
         [] { Stroke(10, 50, 3); }},
        // A thin pen counts each pixel of its length kThinnestCountedWidth wide: at a width of 1
        // five points five pixels apart are a dot of 1 and four pieces of 5 pixels with joins of 1.
        {"a thin pen stroke reaching the line area", SceneLimit::LineArea,
         1 + 4 * (5 * kThinnestCountedWidth + 1), [] {},
         [] {
             Use("画笔");
             LabToolSettings.penWidth = 1;
             Stroke(10, 10, 9);
             ASSERT_FALSE(LabScene.penDrawings.IsEmpty());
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
        // Room is left for the face and one character, or for one character: the typed text is
        // cut to it.
        typedAnnotation("an annotation", SceneLimit::TextBytes, 6 + 3),
        typedAnnotation("an annotation reaching the characters", SceneLimit::Characters, 1),
        // A character of 48 points counts sixteen, a line break one.
        typedAnnotation("a large annotation reaching the characters", SceneLimit::Characters, 16, 48),
        typedAnnotation("a large annotation's line break", SceneLimit::Characters, 16 + 1, 48, "注\r\n释",
                        "注\r\n"),
        // A long paste grows the box with every line, beyond the canvas's reach: the text is cut
        // to the room left and the annotation takes the box of what it keeps.
        {"a paste cut to the text left", SceneLimit::TextBytes, 6 + 95, [] {},
         [this] {
             const std::string pasted = Pasted(3000, 8);
             Annotate(100, 100, pasted, {100, kCanvasReach + 1});
             ASSERT_FALSE(LabScene.annotations.IsEmpty());
             const Annotation& a = LabScene.annotations.Last();
             EXPECT_EQ(a.text, pasted.substr(0, 95));
             const AnnotationTextSize kept = MeasureAnnotationText(a.text, CanvasFontOf(a.font));
             EXPECT_EQ(a.height, kept.height - 8);
             EXPECT_EQ(a.width,
                       kept.width - LabToolSettings.annotationCharWidth + LabGesture.annotationOffset.x);
             EXPECT_EQ(rec.prompt, SceneLimitPrompt(SceneLimit::TextBytes));
         },
         [this] {
             Press(200, 200);
             EXPECT_FALSE(rec.boxVisible);
         }},
        // A pasted text kept whole grows its box with its lines, or its longest line: the
        // annotation may reach to where a canvas ends, not a pixel beyond.
        {"an annotation's lines", SceneLimit::Reach, 0, [] {},
         [this] {
             Annotate(100, 100, Pasted(12000, 1), {20, kCanvasReach});
             ASSERT_FALSE(LabScene.annotations.IsEmpty());
             EXPECT_EQ(LabScene.annotations.Last().height, kCanvasReach);
         },
         [this] {
             Annotate(100, 200, Pasted(12001, 1), {20, kCanvasReach + 1});
         }},
        {"an annotation's width", SceneLimit::Reach, 0, [] {},
         [this] {
             Annotate(100, 100, Pasted(1, 20000), {kCanvasReach, 20});
             ASSERT_FALSE(LabScene.annotations.IsEmpty());
             EXPECT_EQ(LabScene.annotations.Last().width, kCanvasReach);
         },
         [this] {
             Annotate(100, 200, Pasted(1, 20001), {kCanvasReach + 1, 20});
         }},
    };
    for (const LimitRow& row : rows) {
        SCOPED_TRACE(row.what);
        LabScene = Scene{};
        LabKindSerials.Fill(0);
        LabUndoStack.Clear();
        ResetLabEditorState();
        rec.boxFont = FontRecord{};
        row.setUp();
        FillUpTo(LabScene, Editor::Lab, row.limit, MostOf(row.limit) - row.lastStepAdds, resistor);
        RestoreDerivedState(Editor::Lab);

        row.lastStep();
        EXPECT_EQ(CountOf(UsageOf(LabScene, Editor::Lab), row.limit), MostOf(row.limit));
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
        EXPECT_EQ(LimitPassed(UsageOf(LabScene, Editor::Lab)), SceneLimit::None);
        const std::string text = SerialiseExperiment(Editor::Lab);
        EXPECT_TRUE(SameText(SavedAndReopened(Editor::Lab), text));
    }
}

// No handler takes a part, a multimeter's probe, a pen point or an arrow beyond the reach, or an
// arrow or a font beyond its size: they are placed and drawn on the canvas, the drags stop at the
// reach and the boxes offer smaller sizes. A lab holding one is set up as no handler makes it
// (its history started with it, which refuses nothing); the next step is refused whole, naming
// the rule, and the lab and its history stay as they were.
TEST_F(LabSceneLimits, AStepOnALabBeyondARuleOfItsRecordsIsRefused) {
    const struct {
        const char* what;
        SceneLimit limit;
        std::function<void()> setUp;
    } rows[] = {
        {"a part", SceneLimit::Reach, [] { LabScene.components[Place("电阻", 0, 0)].y = -kCanvasReach - 1; }},
        {"a multimeter's probe", SceneLimit::Reach,
         [] { LabScene.components[Place("多用表", 0, 0)].aux3 = kCanvasReach + 1; }},
        {"a pen point", SceneLimit::Reach,
         [] {
             PenDrawing d;
             d.strokes.Append(PenStroke{{{10, 10}, {10, kCanvasReach + 1}}, 0, 3});
             LabScene.penDrawings.Append(d);
         }},
        {"an arrow's end", SceneLimit::Reach,
         [] { LabScene.arrows.Append(Arrow{.shaftWidth = 3, .dx = 2 * kCanvasReach + 1}); }},
        {"an arrow's head", SceneLimit::Sizes,
         [] { LabScene.arrows.Append(Arrow{.headLength = kMostArrowSize + 1, .dx = 50}); }},
        {"an annotation's font", SceneLimit::Sizes,
         [] {
             Annotation a;
             a.width = 30;
             a.height = 20;
             a.text = "注";
             a.font.size = kMostFontSize + 1;
             LabScene.annotations.Append(a);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        LabScene = Scene{};
        LabKindSerials.Fill(0);
        ResetLabEditorState();
        row.setUp();
        RestoreDerivedState(Editor::Lab);
        LabEditor().RestartHistory();
        ASSERT_EQ(LabUndoStack.Count(), 1);
        const std::string before = SerialiseExperiment(Editor::Lab);
        rec.prompt.clear();

        Use("电阻");
        Press(300, 300);
        EXPECT_TRUE(SameText(SerialiseExperiment(Editor::Lab), before));
        EXPECT_EQ(LabUndoStack.Count(), 1);
        EXPECT_EQ(rec.prompt, SceneLimitPrompt(row.limit));
    }
}

// Text of `count` different characters, from U+4E00 + `first` on.
std::string DifferentCharacters(int count, int first = 0) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const int ch = 0x4E00 + first + i;
        text += static_cast<char>(0xE0 | (ch >> 12));
        text += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return text;
}

// A paste beside annotations or labels one different character short of their limit keeps the
// characters the scene has already, and the first new one, with the prompt; so beside annotations
// one pair of a font and a writing system short of theirs, the paste's first new writing system
// kept. What it made opens again.
TEST_F(LabSceneLimits, APasteIsCutToTheDifferentCharactersLeft) {
    const std::string many = DifferentCharacters(static_cast<int>(kMostDistinctCharacters) - 1);
    const struct {
        const char* what;
        bool inLabels;
        SceneLimit limit;
        std::string pasted, kept;
    } rows[] = {
        {"annotations", false, SceneLimit::DistinctCharacters,
         DifferentCharacters(2) + DifferentCharacters(3, 20000),
         DifferentCharacters(2) + DifferentCharacters(1, 20000)},
        {"labels", true, SceneLimit::DistinctCharacters, DifferentCharacters(2, 20000),
         DifferentCharacters(1, 20000)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        LabScene = Scene{};
        LabKindSerials.Fill(0);
        LabUndoStack.Clear();
        ResetLabEditorState();
        if (row.inLabels) {
            // The labels' font is one of its own: the annotation's characters are new to it.
            const int part = Place("电阻", -300, -300);
            LabScene.components[part].label = many;
            LabScene.components[part].labelIsAscii = 0;
        } else {
            Annotation notes;
            notes.text = many;
            LabScene.annotations.Append(notes);
        }
        RestoreDerivedState(Editor::Lab);
        LabEditor().RestartHistory();
        rec.prompt.clear();

        const int before = LabScene.annotations.Count();
        Annotate(100, 100, row.pasted, {40, 20});
        ASSERT_EQ(LabScene.annotations.Count(), before + 1);
        EXPECT_EQ(LabScene.annotations.Last().text, row.kept);
        EXPECT_EQ(rec.prompt, SceneLimitPrompt(row.limit));
        EXPECT_EQ(SceneLimitOf(LabScene, Editor::Lab), SceneLimit::None);
        const std::string made = SerialiseExperiment(Editor::Lab);
        EXPECT_TRUE(SameText(SavedAndReopened(Editor::Lab), made));
    }
}

// A step refused after a change the history does not record (the rheostat's wheel) goes back to
// the lab as the wheel left it, not to the history's top; the change is still one to save.
TEST_F(LabSceneLimits, ARefusedStepKeepsAChangeWithoutASnapshot) {
    const int rheostat = Place("变阻器", 400, 300);
    LabScene.components[rheostat].setting = 50;
    FillArrows(LabScene, kMostDrawnItems);
    LabEditor().RestartHistory();
    LabEditor().MarkSceneKept();
    Use("");
    Move(505, 310);  // over the contact's knob
    OnLabCanvasWheel(3);
    ASSERT_EQ(LabScene.components[rheostat].setting, 47);
    const std::string turned = SerialiseExperiment(Editor::Lab);
    rec.prompt.clear();

    Use("箭头");
    Press(100, 100);
    Move(200, 150);
    Release(200, 150);
    EXPECT_TRUE(SameText(SerialiseExperiment(Editor::Lab), turned));
    EXPECT_EQ(LabUndoStack.Count(), 1);
    EXPECT_EQ(rec.prompt, SceneLimitPrompt(SceneLimit::DrawnItems));
    EXPECT_TRUE(LabEditor().SceneChangedSinceKept());
}

}  // namespace
