// What a whole redraw of the lab draws and in which order: the scene's layers, the items being
// drawn over them, the flames, the annotations and the clock, the marks of free wire ends and of
// the zero mode, and a small canvas skipping what lies outside it without changing what it shows.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/lab_analysis.h"
#include "drawing/drawn_items.h"
#include "labview/lab_overlays.h"
#include "labview/pictures.h"
#include "labview/powered_clock.h"
#include "labview/redraw.h"
#include "model/display_switches.h"
#include "model/editor_state.h"
#include "model/lab_state.h"
#include "model/scene_text.h"
#include "platform/files.h"
#include "redraw_fixture.h"
#include "support/test_paths.h"

namespace {

// Records the canvas operations of a lab redraw as text and checks which ones appear, where and in
// what order. A test fills the global scene, switches and gesture state, calls Record,
// RedrawLabWindow and StopRecording in that order, then searches the log with Find, FindLast and
// Ops. A position in the log stands for drawing order, so a larger index means drawn later and
// therefore on top. The last test also compares pixels between two canvases of different size.
TEST_F(RedrawTest, DrawsInLayersAndCopiesToTheFront) {
    Component r = Make("电阻", 100, 100);
    r.label = "R1";
    LabScene.components.Append(r);
    Component mm = Make("多用表", 400, 100, 1, 6);
    // These are the probes' own positions, apart from the meter's x and y. The first probe's
    // picture is expected 80 above its point, at 448 - 80 = 368.
    mm.aux1 = 399, mm.aux2 = 448, mm.aux3 = 477, mm.aux4 = 448;
    LabScene.components.Append(mm);
    // End A names a terminal and end B is empty, so only the point (300,122) gets a free end mark.
    LabScene.wires.Append(MakeWire({{126, 122}, {300, 122}}, "电阻1∧", ""));
    LabScene.wires.Append(MakeWire({}, "多用表1∧", "电阻1∨"));  // a probe joint
    Annotation note;
    note.left = 50, note.top = 600, note.lineHeight = 14;
    // The blank middle line still takes up a row: with a line height of 14 the rows lie at 600,
    // 614 and 628.
    note.text = "第一行\r\n\r\n第三行";
    LabScene.annotations.Append(note);
    SwitchValues[DisplaySwitch::Clock] = 1;
    LabPowered = 1;
    PoweredTimeMs = 83400;
    platform::Canvas front(1200, 800);
    LabFrontCanvas = &front;
    // The lead curves are globals shared with other tests, so they are saved here and put back at
    // the end.
    IntList savedA = LabMultimeterTableA, savedB = LabMultimeterTableB;
    int savedCountA = LabMultimeterCountA, savedCountB = LabMultimeterCountB;
    // Two points as x, y offsets make the lead a single straight segment that can be foretold:
    // from (479,368), the offset (31,-32) leads to (510,336).
    LabMultimeterTableA = {0, 0, 31, -32};
    LabMultimeterTableB = {0, 0, 33, -32};
    LabMultimeterCountA = LabMultimeterCountB = 2;

    Record();
    RedrawLabWindow(0);
    StopRecording();
    const int component = Find("DrawPicture(100,100,");
    const int wire = Find("Polyline(126 122;300 122)");
    const int freeEnd = Find("Ellipse(299,121,");
    const int label = Find("Text(168,147,R)");
    const int pen = Find("DrawPicture(399,368,");
    const int note1 = Find("Text(50,600,第一行)");
    const int note3 = Find("Text(50,628,第三行)");
    const int clock = Find("Text(1076,24,01:23.4)");
    // Find gives -1 when nothing matches. Once the component is known to be there, each
    // greater-than check below also proves that its own operation was drawn.
    ASSERT_GE(component, 0);
    EXPECT_GT(wire, component);
    EXPECT_GT(freeEnd, wire);
    EXPECT_EQ(Find("Ellipse(125,121,"), -1);  // end A sits on its terminal: no bare copper there
    EXPECT_GT(label, wire);
    EXPECT_GT(pen, wire);
    EXPECT_GT(note1, pen);
    EXPECT_GT(note3, note1);
    EXPECT_GT(clock, note3);
    // The clock is drawn last, clipped to its box.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.back(), "ClearClip");
    // The button's text is centred on (1132,60) by taking off half its measured size, so the check
    // does not depend on the font's metrics.
    EXPECT_EQ(log[log.size() - 2], "Text(" + std::to_string(1200 - 68 - canvas.TextWidth("冻 结") / 2) + "," +
                                       std::to_string(60 - canvas.TextHeight("冻 结") / 2) + ",冻 结)");
    EXPECT_EQ(Ops("Polyline(").size(), 3u);  // the wire and the two leads; the joint draws nothing
    EXPECT_EQ(front.GetPixel(150, 122), canvas.GetPixel(150, 122));
    // This point lies on the wire, so the front canvas must hold the wire's colour; two blank
    // canvases would satisfy the comparison above.
    EXPECT_EQ(front.GetPixel(200, 122), 0x00FF0000);
    const int lead = Find("Polyline(479 368;510 336)");  // the red lead, under its pen
    EXPECT_GE(lead, 0);
    EXPECT_LT(lead, pen);
    LabMultimeterTableA = savedA, LabMultimeterTableB = savedB;
    LabMultimeterCountA = savedCountA, LabMultimeterCountB = savedCountB;
}

TEST_F(RedrawTest, ItemsInProgressLieOverTheScene) {
    Arrow a;
    a.kind = 0, a.colour = 0x0000FF00, a.headLength = 15, a.shaftWidth = 3, a.startX = 10, a.startY = 10,
    a.dx = 100;
    LabScene.arrows.Append(a);
    PenDrawing d;
    PenStroke s;
    s.points = {{5, 300}, {60, 300}};
    s.width = 2;
    d.strokes.Append(s);
    LabScene.penDrawings.Append(d);
    LabGesture.wiringInProgress = 1;
    LabGesture.wirePath = {{1, 1}, {40, 40}};
    LabToolSettings.colour = 0x00123456;
    LabGesture.arrowInProgress = 1;
    LabGesture.arrowStart = {500, 500};
    LabGesture.arrowEnd = {520, 500};
    Record();
    RedrawLabWindow(0);
    StopRecording();
    const int stroke = Find("Polyline(5 300;60 300)");
    const int draftWire = Find("Polyline(1 1;40 40)");
    ASSERT_GE(stroke, 0);
    EXPECT_GT(draftWire, stroke);
    // The operation just before the polyline sets the pen, which shows that a wire in progress
    // takes its colour from the tool settings.
    EXPECT_EQ(log[static_cast<size_t>(draftWire) - 1], "SetPenColour(" + std::to_string(0x00123456) + ")");
    // The last polygon is taken because the scene has an arrow of its own that may have left one
    // earlier.
    EXPECT_GT(FindLast("Polygon("), draftWire);  // the arrow in progress
    LabGesture.wiringInProgress = 0;
    LabGesture.arrowInProgress = 0;
    LabGesture.wirePath.Clear();
    LabToolSettings.colour = 0;
}

// Both sources are marked as shorted, but the second has a setting of 0 and gets no flames. The
// first gets two, at x 83 and 299.
TEST_F(RedrawTest, FlamesStandOnTheShortedSourcesPosts) {
    Component src = Make("电源", 100, 100, 3, 0);
    src.results.SourceShorted = 1;
    LabScene.components.Append(src);
    Component second = Make("电源", 500, 500, 0, 0);
    second.results.SourceShorted = 1;
    LabScene.components.Append(second);
    Record();
    RedrawLabWindow(0);
    StopRecording();
    EXPECT_GE(Find("DrawPicture(83,67,1)"), 0);
    EXPECT_GE(Find("DrawPicture(299,67,1)"), 0);
    EXPECT_EQ(Ops("DrawPicture(").size(), 4u);  // two sources, flames on the first only

    SwitchValues[DisplaySwitch::ShortCircuitWarning] = 1;
    Record();
    RedrawLabWindow(0);
    StopRecording();
    // With the switch on only the pictures of the two sources remain, down from four.
    EXPECT_EQ(Ops("DrawPicture(").size(), 2u);
}

// Only \r\n breaks a line: a lone \r or \n stays in the text, and a break at the very end adds no
// empty line.
TEST_F(RedrawTest, AnnotationLinesAndClockText) {
    EXPECT_EQ(AnnotationLines("").Count(), 0);
    EXPECT_EQ(AnnotationLines("a\r\n").Items(), std::vector<std::string>{"a"});
    EXPECT_EQ(AnnotationLines("a\r\n\r\nb").Items(), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(AnnotationLines("a\rb\nc").Items(), std::vector<std::string>{"a\rb\nc"});
    EXPECT_EQ(ClockText(83400), "01:23.4");
    EXPECT_EQ(ClockText(0), "00:00.0");
    // 6000099 ms is 100 minutes and 0.099 seconds. The tenths are cut off, not rounded to 1, and
    // minutes run past 99 without turning into hours.
    EXPECT_EQ(ClockText(6000099), "100:00.0");

    SwitchValues[DisplaySwitch::Clock] = 1;
    LabPowered = 1;
    ClockFrozen = 1;
    Record();
    RedrawLabWindow(0);
    StopRecording();
    ASSERT_GE(log.size(), 2u);
    EXPECT_NE(log[log.size() - 2].find("恢 复"), std::string::npos);
    const int time = Find("Text(1076,24,");
    // Must be above 0, not just found, because the next check reads the entry before it.
    ASSERT_GT(time, 0);
    EXPECT_EQ(log[static_cast<size_t>(time) - 1], "SetTextColour(255)");
    // The clock switch is still on here, so the missing time text comes from the power being off.
    LabPowered = 0;
    Record();
    RedrawLabWindow(0);
    StopRecording();
    EXPECT_EQ(Find("Text(1076,24,"), -1);
}

TEST_F(RedrawTest, ZeroModeMarkAndFreeEndsOfALooseWire) {
    SwitchValues[DisplaySwitch::ZeroMode] = 1;
    LabScene.wires.Append(MakeWire({{100, 100}, {200, 100}}, "", ""));
    LabScene.wires.Append(MakeWire({{300, 300}}, "", "电阻1∧"));
    SwitchValues[DisplaySwitch::WireThickness] = 4;
    Record();
    RedrawLabWindow(0);
    StopRecording();
    // Equal positions mean that the zero mode mark is the first picture drawn. Both would also be
    // -1 if there were none, which the next check rules out.
    EXPECT_EQ(Find("DrawPicture(2,2,1)"), Find("DrawPicture("));
    EXPECT_GE(Find("DrawPicture(2,2,1)"), 0);
    // The loose wire is marked at both ends, and the wire of one point once, for its unnamed end.
    // At thickness 4 the mark around 100 runs from 97 to 104.
    EXPECT_EQ(Ops("Ellipse("), (std::vector<std::string>{"Ellipse(97,97,104,104)", "Ellipse(197,97,204,104)",
                                                         "Ellipse(297,297,304,304)"}));
}

// A small canvas skips what lies wholly outside it; what it shows is what a larger canvas shows in
// the same place, with every kind straddling its edges.
TEST_F(RedrawTest, WhatLiesOutsideTheCanvasIsSkippedWithoutChangingWhatIsDrawn) {
    LoadLabPictureTables();
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(SourcePath("tests/labview/data/showcase.lab.txt"), bytes));
    SwitchValues[DisplaySwitch::TerminalTags] = 2;
    SwitchValues[DisplaySwitch::WireThickness] = 3;
    long skipped = 0;
    for (const Point shift : {Point{-250, -150}, Point{-620, -60}, Point{-90, -420}, Point{-830, -380}}) {
        // The file is parsed afresh for each shift, so that shifts do not add up.
        LabScene = Scene();
        ASSERT_EQ(ParseStatus::Complete, ParseExperiment(bytes, Editor::Lab).status);
        for (Component& c : LabScene.components) {
            c.x += shift.x;
            c.y += shift.y;
            // The probes keep their own coordinates and would stay behind if only x and y were
            // moved.
            c.aux1 += shift.x, c.aux2 += shift.y, c.aux3 += shift.x, c.aux4 += shift.y;
        }
        for (Wire& w : LabScene.wires)
            for (Point& p : w.path) p = {p.x + shift.x, p.y + shift.y};
        RunLabAnalysis();
        platform::Canvas small(420, 300), large(1400, 1000);
        std::vector<std::string> smallOps, largeOps;
        small.SetRecorder(&smallOps);
        large.SetRecorder(&largeOps);
        // The redraw draws on whatever canvas this global points to. It must point back to the
        // fixture's canvas before the iteration ends, as `small` and `large` are destroyed then.
        LabBackCanvas = &small;
        RedrawLabWindow();
        LabBackCanvas = &large;
        RedrawLabWindow();
        LabBackCanvas = &canvas;
        int differing = 0;
        // Both canvases share the top left corner, so the same x and y name the same place in the
        // lab.
        for (int y = 0; y < small.Height(); ++y)
            for (int x = 0; x < small.Width(); ++x) differing += small.GetPixel(x, y) != large.GetPixel(x, y);
        EXPECT_EQ(0, differing) << shift.x << "," << shift.y;
        auto count = [](const std::vector<std::string>& ops, const std::string& prefix) {
            return std::count_if(ops.begin(), ops.end(),
                                 [&](const std::string& op) { return op.rfind(prefix, 0) == 0; });
        };
        for (const char* op : {"DrawPicture(", "Text("}) {
            skipped += count(largeOps, op) - count(smallOps, op);
            EXPECT_LE(count(smallOps, op), count(largeOps, op));
        }
    }
    // Summed over all four shifts. Without this the test would also pass if the small canvas
    // skipped nothing at all.
    EXPECT_GT(skipped, 20);
    ForgetLabAnalysisState();
}

}  // namespace
