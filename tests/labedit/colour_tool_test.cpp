/*
 * Exercises the lab editor's colouring: the brush (染色), the eyedropper (吸管), the colour bars and
 * their hint. A canvas press acts by the tool word in LabToolSettings, and the brush paints with
 * the colour stored beside it. The eyedropper and the bars set that colour and can switch the word
 * to the brush, so the next press paints. What the handlers show on the controls is caught in rec,
 * and undo steps are counted on LabUndoStack.
 */
#include <gtest/gtest.h>

#include "lab_fixture.h"
#include "labedit/colour_bars.h"
#include "labedit/lab_tools.h"
#include "labedit/wire_colouring.h"
#include "labview/pictures.h"
#include "model/display_switches.h"

namespace {

// The brush starts armed with a colour other than 0, the colour the test items are created with,
// so a painted item can be told from an untouched one.
class ColourTool : public LabTest {
  protected:
    void SetUp() override {
        LabTest::SetUp();
        SetToolWord(LabToolSettings, "染色");
        LabToolSettings.colour = 0x0000FF;
    }
    void Press(int x, int y) { OnLabCanvasLeftPressed(x, y, 0); }
};

TEST_F(ColourTool, OnlyTheFirstItemFoundTakesTheColour) {
    PenDrawing d;
    d.strokes.Append(PenStroke{{{0, 0}, {100, 0}}, 0, 1});
    d.strokes.Append(PenStroke{{{0, 50}, {100, 50}}, 0, 1});
    LabScene.penDrawings.Append(d);
    LabScene.arrows.Append(Arrow{0, 0, 15, 3, 0, 100, 100, 0});
    AddAnnotation(0, 200, 50, 50);
    AddComponent("电铃", 300, 300);
    // A full copy, so that the later comparison notices a change in any field and not only in a
    // colour.
    const Component bell = LabScene.components[1];

    // Two pixels below the stroke at y = 50, so the stroke need not be hit exactly.
    Press(50, 52);  // the second stroke, not its whole drawing
    EXPECT_EQ(LabScene.penDrawings[1].strokes[1].colour, 0);
    EXPECT_EQ(LabScene.penDrawings[1].strokes[2].colour, 0x0000FF);
    // On the arrow's line from (0, 100) to (100, 100); the next press falls in the middle of the
    // annotation.
    Press(50, 100);
    Press(25, 225);
    EXPECT_EQ(LabScene.arrows[1].colour, 0x0000FF);
    EXPECT_EQ(LabScene.annotations[1].colour, 0x0000FF);
    // One redraw per coloured item, each with 0, which asks for no new readings.
    EXPECT_EQ(rec.redraws, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(LabUndoStack.Count(), 3);

    // The point is inside the bell's body, yet the press must leave no undo step that would change
    // nothing.
    Press(320, 320);  // components keep their colours
    EXPECT_EQ(LabScene.components[1], bell);
    EXPECT_EQ(LabUndoStack.Count(), 3);
}

// The reach is checked on each axis by itself, a square and not a circle: (115, 115) is about 21
// pixels from (100, 100) and still hits.
TEST_F(ColourTool, WiresWithinFifteenPixelsOfAPathPointTheEarlierFirst) {
    struct Case {
        int x, y;
        int coloured;  // which wire, 0 none
    };
    // The wires' first points are (100, 100) and (100, 120). The point (112, 110) is 12 and 10
    // away from both, so list order decides, while (112, 135) is 35 below the first and just 15
    // below the second.
    const Case cases[] = {
        {115, 115, 1}, {85, 100, 1},  // 15 away in both axes, or in one
        {116, 100, 0}, {100, 84, 0},  // 16 away in one axis
        {112, 110, 1},                // near both wires: the earlier one
        {112, 135, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        LabScene.wires.Clear();
        for (const int y : {100, 120}) {
            Wire w;
            w.path = {{100, y}, {100, y + 200}};  // far apart: only the points count
            LabScene.wires.Append(w);
        }
        // A grab is set beforehand so that a press which cleared it would be noticed.
        LabGesture.selectedWire = 2;
        LabGesture.wireEndDragging = 1;
        LabUndoStack.Clear();
        Press(c.x, c.y);
        for (int i = 1; i <= 2; ++i) EXPECT_EQ(LabScene.wires[i].colour, i == c.coloured ? 0x0000FF : 0);
        // A press that colours nothing must not leave an empty undo step.
        EXPECT_EQ(LabUndoStack.Count(), c.coloured ? 1 : 0);
        // Nothing electrical changed, and the wire grab stays.
        EXPECT_EQ(rec.analyses, 0);
        EXPECT_EQ(LabGesture.selectedWire, 2);
        EXPECT_EQ(LabGesture.wireEndDragging, 1);
    }
}

TEST_F(ColourTool, EyedropperTakesTheScreenColourAndHandsOverToTheBrush) {
    SetToolWord(LabToolSettings, "吸管");
    rec.screenColour = 0xABCDEF;
    Press(10, 10);
    // One reading has to reach the setting, the swatch, the box and the arrow preview, or the
    // panel would show another colour than the brush paints with.
    EXPECT_EQ(LabToolSettings.colour, 0xABCDEF);
    EXPECT_EQ(rec.swatchColour, 0xABCDEF);
    EXPECT_EQ(rec.boxColour, 0xABCDEF);
    EXPECT_EQ(rec.arrowPreviews, 1);
    EXPECT_EQ(ToolWordOf(LabToolSettings), "染色");
    EXPECT_EQ(rec.pointers["实物前画板"], PointerBrush);
    EXPECT_EQ(rec.page, -1);  // the panels keep their page
    EXPECT_TRUE(rec.redraws.empty());
    EXPECT_EQ(LabUndoStack.Count(), 0);

    // The first press handed over to the brush, so the eyedropper has to be chosen again.
    SetToolWord(LabToolSettings, "吸管");
    rec.screenColour = -1;  // a screen that cannot be read gives no colour
    Press(10, 10);
    EXPECT_EQ(LabToolSettings.colour, 0xABCDEF);
}

// Bar pictures of one colour each, the small panel's and the large one's.
class ColourBars : public LabTest {
  protected:
    // With a different plain colour in each bar, the colour picked tells which bar was read.
    void SetUp() override {
        LabTest::SetUp();
        platform::Canvas small(130, 24), large(195, 36);
        small.Clear(0x112233);
        large.Clear(0x445566);
        PaletteBitmap = small.ToPicture();
        PaletteBitmap2 = large.ToPicture();
        MakeButtons(2);
    }
    // The bar pictures and the panel switch are global, so they are put back here for the tests
    // that follow.
    void TearDown() override {
        PaletteBitmap = PaletteBitmap2 = platform::Picture();
        SwitchValues[DisplaySwitch::PanelSize] = 0;
        LabTest::TearDown();
    }
};

TEST_F(ColourBars, PressTakesTheVisibleBarsColourAndArmsTheBrushUnlessDrawing) {
    struct Case {
        const char* tool;
        int large;
        int x;
        int32_t colour;
        const char* toolAfter;
    };
    // Among these tools only the wire tool and the pen keep their place after a pick; the others
    // give way to the brush. At x = 150 the small bar, 130 wide, has no pixel, though the large
    // one, 195 wide, would have.
    const Case cases[] = {
        {"", 0, 5, 0x112233, "染色"},     {"", 1, 5, 0x445566, "染色"},     {"吸管", 0, 5, 0x112233, "染色"},
        {"电灯", 0, 5, 0x112233, "染色"}, {"导线", 1, 5, 0x445566, "导线"}, {"画笔", 0, 5, 0x112233, "画笔"},
        {"", 0, 150, 0x000000, "染色"},  // beyond the small bar's picture: no colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tool << " large " << c.large << " x " << c.x);
        SetToolWord(LabToolSettings, c.tool);
        SwitchValues[DisplaySwitch::PanelSize] = c.large;
        LabToolSettings.colour = 0;
        // A fresh recorder makes the counts below belong to this case alone.
        rec = RecordedControls{};
        PickLabColour(c.x, 5);
        EXPECT_EQ(LabToolSettings.colour, c.colour);
        EXPECT_EQ(rec.swatchColour, c.colour);
        EXPECT_EQ(rec.boxColour, c.colour);
        EXPECT_EQ(rec.arrowPreviews, 1);
        EXPECT_EQ(ToolWordOf(LabToolSettings), c.toolAfter);
        // Arming the brush changes the canvas pointer and clears three radio buttons; with the
        // wire tool or the pen, neither is touched.
        const bool armed = std::string(c.toolAfter) == "染色";
        EXPECT_EQ(rec.pointers.count("实物前画板"), armed ? 1u : 0u);
        EXPECT_EQ(rec.radios.size(), armed ? 3u : 0u);
        for (const auto& [name, on] : rec.radios) EXPECT_EQ(on, 0) << name;
        for (const auto& [tag, on] : rec.buttonChecked) EXPECT_EQ(on, 0) << tag;
        EXPECT_EQ(rec.page, -1);
    }
}

TEST_F(ColourBars, HintFollowsTheTool) {
    const std::pair<const char*, const char*> cases[] = {
        {"导线", "当导线按钮"}, {"注释", "当注释按钮"}, {"箭头", "当箭头按钮"},
        {"画笔", "当画笔按钮"}, {"", "颜料刷子用法"},   {"染色", "颜料刷子用法"},
    };
    for (const auto& [tool, start] : cases) {
        SetToolWord(LabToolSettings, tool);
        ShowLabColourBarHint();
        // Searching backwards from position 0 can match only at the very start, so this compares
        // the beginning of the hint and leaves the rest of its wording free.
        EXPECT_EQ(rec.prompt.rfind(start, 0), 0u) << tool;
    }
}

}  // namespace
