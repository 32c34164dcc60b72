#include "labview/redraw.h"

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "analysis/flask_heating.h"
#include "analysis/lab_analysis.h"
#include "analysis/lab_results.h"
#include "drawing/drawn_items.h"
#include "lab_fixture.h"
#include "labview/animation.h"
#include "labview/lab_components.h"
#include "labview/lab_multimeter.h"
#include "labview/lab_overlays.h"
#include "labview/pictures.h"
#include "labview/prompt_mask.h"
#include "model/ascii_path.h"
#include "model/editor_port.h"
#include "model/lab_states.h"
#include "model/scene_text.h"
#include "platform/files.h"
#include "platform/picture_export.h"
#include "support/device_pixels.h"
#include "support/full_device.h"
#include "support/sweeps.h"
#include "support/test_paths.h"

namespace {

class RedrawTest : public LabCanvasTest {
  protected:
    std::string box = "hint";
    int writes = 0;
    int signShown = -1;
    std::vector<int> dialRedraws;
    int multimeterRedraws = 0;

    void SetUp() override {
        LabCanvasTest::SetUp();
        LabViewPort.promptText = [this] { return box; };
        LabViewPort.setPromptText = [this](const std::string& t) {
            box = t;
            ++writes;
        };
        LabViewPort.setPromptSign = [this](bool shown) { signShown = shown ? 1 : 0; };
        LabViewPort.placingHint = [] { return std::string("放置提示"); };
        LabViewPort.redrawMeterDial = [this](int n) { dialRedraws.push_back(n); };
        LabViewPort.drawMultimeterWindow = [this] { ++multimeterRedraws; };
    }

    // The device pixels of the part of the canvas the window shows (all of them without a window),
    // the canvas at a ratio of 1.
    static DevicePixels ShownPartOf(const DevicePixels& all) {
        const platform::Rect r =
            LabViewPort.shownCanvasArea ? LabViewPort.shownCanvasArea() : platform::Rect{};
        if (r.width <= 0 || r.height <= 0) return all;
        DevicePixels part;
        for (int y = std::max(r.top, 0); y < std::min(r.top + r.height, all.height); ++y)
            for (int x = std::max(r.left, 0); x < std::min(r.left + r.width, all.width); ++x)
                part.pixels.push_back(all.pixels[static_cast<size_t>(y) * static_cast<size_t>(all.width) +
                                                 static_cast<size_t>(x)]);
        part.width = static_cast<int>(part.pixels.size());
        part.height = 1;
        return part;
    }

    static Wire MakeWire(List<Point> path, const std::string& a, const std::string& b) {
        Wire w;
        w.path = path;
        w.endA = a;
        w.endB = b;
        w.colour = 0x00FF0000;
        return w;
    }
};

TEST_F(RedrawTest, DrawsInLayersAndCopiesToTheFront) {
    Component r = Make("电阻", 100, 100);
    r.label = "R1";
    LabScene.components.Append(r);
    Component mm = Make("多用表", 400, 100, 1, 6);
    mm.aux1 = 399, mm.aux2 = 448, mm.aux3 = 477, mm.aux4 = 448;
    LabScene.components.Append(mm);
    LabScene.wires.Append(MakeWire({{126, 122}, {300, 122}}, "电阻1∧", ""));
    LabScene.wires.Append(MakeWire({}, "多用表1∧", "电阻1∨"));  // a probe joint
    Annotation note;
    note.left = 50, note.top = 600, note.lineHeight = 14;
    note.text = "第一行\r\n\r\n第三行";
    LabScene.annotations.Append(note);
    ShowClock = 1;
    LabPowered = 1;
    FlaskHeatingTimeMs = 83400;
    platform::Canvas front(1200, 800);
    LabFrontCanvas = &front;
    IntList savedA = LabMultimeterTableA, savedB = LabMultimeterTableB;
    int savedCountA = LabMultimeterCountA, savedCountB = LabMultimeterCountB;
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
    EXPECT_EQ(log[log.size() - 2], "Text(" + std::to_string(1200 - 68 - canvas.TextWidth("冻 结") / 2) + "," +
                                       std::to_string(60 - canvas.TextHeight("冻 结") / 2) + ",冻 结)");
    EXPECT_EQ(Ops("Polyline(").size(), 3u);  // the wire and the two leads; the joint draws nothing
    EXPECT_EQ(front.GetPixel(150, 122), canvas.GetPixel(150, 122));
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
    EXPECT_EQ(log[static_cast<size_t>(draftWire) - 1], "SetPenColour(" + std::to_string(0x00123456) + ")");
    EXPECT_GT(FindLast("Polygon("), draftWire);  // the arrow in progress
    LabGesture.wiringInProgress = 0;
    LabGesture.arrowInProgress = 0;
    LabGesture.wirePath.Clear();
    LabToolSettings.colour = 0;
}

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

    TextOnlyWarning = 1;
    Record();
    RedrawLabWindow(0);
    StopRecording();
    EXPECT_EQ(Ops("DrawPicture(").size(), 2u);
}

TEST_F(RedrawTest, OnlyReadingsTouchThePromptAndTheInstruments) {
    LabScene.wires.Append(MakeWire({{0, 0}, {10, 0}}, "a∧", "b∨"));
    LabPromptText = "电路畅通，电路中有电流。";
    Component meter = Make("流表单", 0, 0);
    meter.name = "电流表1";
    LabScene.components.Append(meter);
    DialMeterName1 = "电流表1";
    DialWindow1Open = 1;
    DialReadingText1 = "old";

    PromptHidden = 1;
    RedrawLabWindow(0);
    EXPECT_EQ(box, "hint");
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(signShown, 1);  // the sign follows the mask at every redraw
    PromptHidden = 0;
    EXPECT_TRUE(dialRedraws.empty());
    EXPECT_EQ(DialReadingText1, "old");

    RedrawLabWindow(1);
    EXPECT_EQ(box, LabPromptText);
    EXPECT_EQ(signShown, 0);
    EXPECT_EQ(dialRedraws, std::vector<int>{1});
    EXPECT_EQ(DialReadingName1, "电流表1");
    EXPECT_EQ(DialReadingText1, MeterReadingText(LabScene.components[1]));
    EXPECT_EQ(multimeterRedraws, 0);

    // Same text again: the box is not rewritten.
    RedrawLabWindow(1);
    EXPECT_EQ(writes, 1);
}

TEST_F(RedrawTest, PromptCasesInOrder) {
    struct Case {
        int wiring;
        std::string tool;
        bool wires;
        std::string message;
        int hidden;
        std::string shown;
    };
    const Case cases[] = {
        {1, "删除元素", false, "电路畅通，电路中有电流。", 0, WiringHintText},
        {0, "删除元素", true, "电路畅通，电路中有电流。", 0, DeleteHintText},
        {0, "", false, "电路畅通，电路中有电流。", 0, "放置提示"},
        {0, "", true, "电路畅通，电路中有电流。", 0, "电路畅通，电路中有电流。"},
        {0, "", true, "电路畅通，电路中有电流。", 1, MaskedPromptText},
        {0, "", true, "多用表欧姆档不能测量带电的电路，请先断开电源再测电阻。", 1,
         "多用表欧姆档不能测量带电的电路，请先断开电源再测电阻。"},
        {0, "", true, "", 0, ""},
    };
    for (const Case& c : cases) {
        LabGesture.wiringInProgress = c.wiring;
        SetToolWord(LabToolSettings, c.tool);
        LabScene.wires.Clear();
        if (c.wires) LabScene.wires.Append(MakeWire({{0, 0}, {10, 0}}, "a∧", "b∨"));
        LabPromptText = c.message;
        PromptHidden = c.hidden;
        RedrawLabWindow(1);
        EXPECT_EQ(box, c.shown) << c.wiring << c.tool << c.message;
        EXPECT_EQ(signShown, c.hidden);
    }
    LabGesture.wiringInProgress = 0;
    PromptHidden = 0;
}

TEST_F(RedrawTest, DoubleClickTogglesTheMaskButKeepsAHint) {
    LabScene.wires.Append(MakeWire({{0, 0}, {10, 0}}, "a∧", "b∨"));
    LabPromptText = "电路畅通，电路中有电流。";
    RedrawLabWindow(1);
    OnPromptBoxDoubleClicked();
    EXPECT_EQ(PromptHidden, 1);
    EXPECT_EQ(box, MaskedPromptText);
    EXPECT_EQ(signShown, 1);
    OnPromptBoxDoubleClicked();
    EXPECT_EQ(PromptHidden, 0);
    EXPECT_EQ(box, LabPromptText);
    EXPECT_EQ(signShown, 0);

    box = WiringHintText;
    OnPromptBoxDoubleClicked();
    EXPECT_EQ(box, WiringHintText);
    EXPECT_EQ(signShown, 1);
    PromptHidden = 0;
}

TEST_F(RedrawTest, AnnotationLinesAndClockText) {
    EXPECT_EQ(AnnotationLines("").Count(), 0);
    EXPECT_EQ(AnnotationLines("a\r\n").Items(), std::vector<std::string>{"a"});
    EXPECT_EQ(AnnotationLines("a\r\n\r\nb").Items(), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(AnnotationLines("a\rb\nc").Items(), std::vector<std::string>{"a\rb\nc"});
    EXPECT_EQ(ClockText(83400), "01:23.4");
    EXPECT_EQ(ClockText(0), "00:00.0");
    EXPECT_EQ(ClockText(6000099), "100:00.0");

    ShowClock = 1;
    LabPowered = 1;
    ClockFrozen = 1;
    Record();
    RedrawLabWindow(0);
    StopRecording();
    ASSERT_GE(log.size(), 2u);
    EXPECT_NE(log[log.size() - 2].find("恢 复"), std::string::npos);
    const int time = Find("Text(1076,24,");
    ASSERT_GT(time, 0);
    EXPECT_EQ(log[static_cast<size_t>(time) - 1], "SetTextColour(255)");
    LabPowered = 0;
    Record();
    RedrawLabWindow(0);
    StopRecording();
    EXPECT_EQ(Find("Text(1076,24,"), -1);
}

TEST_F(RedrawTest, ZeroModeMarkAndFreeEndsOfALooseWire) {
    ManualZeroing = 1;
    LabScene.wires.Append(MakeWire({{100, 100}, {200, 100}}, "", ""));
    LabScene.wires.Append(MakeWire({{300, 300}}, "", "电阻1∧"));
    WireThickness = 4;
    Record();
    RedrawLabWindow(0);
    StopRecording();
    EXPECT_EQ(Find("DrawPicture(2,2,1)"), Find("DrawPicture("));
    EXPECT_GE(Find("DrawPicture(2,2,1)"), 0);
    EXPECT_EQ(Ops("Ellipse("), (std::vector<std::string>{"Ellipse(97,97,104,104)", "Ellipse(197,97,204,104)",
                                                         "Ellipse(297,297,304,304)"}));
}

// A small canvas skips what lies wholly outside it; what it shows is what a larger canvas shows in
// the same place, with every kind straddling its edges.
TEST_F(RedrawTest, WhatLiesOutsideTheCanvasIsSkippedWithoutChangingWhatIsDrawn) {
    LoadLabPictureTables();
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(SourcePath("tests/labview/data/showcase.lab.txt"), bytes));
    TerminalTagMode = 2;
    WireThickness = 3;
    long skipped = 0;
    for (const Point shift : {Point{-250, -150}, Point{-620, -60}, Point{-90, -420}, Point{-830, -380}}) {
        LabScene = Scene();
        ASSERT_EQ(ParseStatus::Complete, ParseExperiment(bytes, Editor::Lab).status);
        for (Component& c : LabScene.components) {
            c.x += shift.x;
            c.y += shift.y;
            c.aux1 += shift.x, c.aux2 += shift.y, c.aux3 += shift.x, c.aux4 += shift.y;
        }
        for (Wire& w : LabScene.wires)
            for (Point& p : w.path) p = {p.x + shift.x, p.y + shift.y};
        RunLabAnalysis();
        platform::Canvas small(420, 300), large(1400, 1000);
        std::vector<std::string> smallOps, largeOps;
        small.SetRecorder(&smallOps);
        large.SetRecorder(&largeOps);
        LabBackCanvas = &small;
        RedrawLabWindow();
        LabBackCanvas = &large;
        RedrawLabWindow();
        LabBackCanvas = &canvas;
        int differing = 0;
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
    EXPECT_GT(skipped, 20);
    ForgetLabAnalysisState();
}

// The canvas keeps what texts wrote between redraws; after an edit a redraw on it shows what a
// fresh canvas shows: a renamed label, a switch thrown under a label, a part moved under another's.
TEST_F(RedrawTest, ARedrawAfterAnEditShowsWhatAFreshCanvasShows) {
    LoadLabPictureTables();
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(SourcePath("tests/labview/data/showcase.lab.txt"), bytes));
    ASSERT_EQ(ParseStatus::Complete, ParseExperiment(bytes, Editor::Lab).status);
    auto part = [](const std::string& name) -> Component& {
        for (Component& c : LabScene.components)
            if (c.name == name) return c;
        throw std::runtime_error(name);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"unchanged", [] {}},
        {"renamed", [&] { part("电灯1").label = "L9"; }},
        {"switch thrown", [&] { part("开关1").setting = 0; }},
        {"moved under a label",
         [&] {
             // The resistor's picture goes under the lamp's label, which stays as it was.
             int x = 0, y = 0;
             for (const std::string& op : log)
                 if (op.size() > 3 && op.compare(op.size() - 3, 3, ",L)") == 0 &&
                     std::sscanf(op.c_str(), "Text(%d,%d,", &x, &y) == 2)
                     break;
             ASSERT_GT(x, 0);
             part("电阻1").x = x - 30;
             part("电阻1").y = y - 12;
         }},
        {"large labels", [] { LargeLabelText = 1; }},
    };
    for (const auto& [what, edit] : edits) {
        edit();
        RunLabAnalysis();
        Record();
        RedrawLabWindow();
        StopRecording();
        platform::Canvas fresh(canvas.Width(), canvas.Height());
        LabBackCanvas = &fresh;
        RedrawLabWindow();
        LabBackCanvas = &canvas;
        int differing = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                differing += canvas.GetPixel(x, y) != fresh.GetPixel(x, y);
        EXPECT_EQ(0, differing) << what;
    }
    ForgetLabAnalysisState();
}

// Each input of the lab's view record changed between two redraws of the same canvas: the change
// shows, and the canvas shows what a fresh canvas shows. A display switch, the clock, what a
// gesture draws, the leads and the pictures reach the picture through the record alone; one left
// out of it would not show, and one the drawing read beside it would leave the last picture's
// pixels where only the components' changes are drawn again.
TEST_F(RedrawTest, EachInputOfTheViewRecordShowsAndRedrawsWhatItChanges) {
    LoadLabPictureTables();
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(SourcePath("tests/labview/data/showcase.lab.txt"), bytes));
    auto part = [](const std::string& name) -> Component& {
        for (Component& c : LabScene.components)
            if (c.name == name) return c;
        throw std::runtime_error(name);
    };
    const int countA = LabMultimeterCountA;
    const FontRecord font = LabelFont;
    auto clockOn = [] { ShowClock = LabPowered = 1; };
    auto arrowOn = [] {
        LabGesture.arrowInProgress = 1;
        LabGesture.arrowStart = {500, 700};
        LabGesture.arrowEnd = {700, 760};
    };
    struct Row {
        const char* what;
        std::function<void()> before, change;
    };
    const Row rows[] = {
        {"wire width", [] {}, [] { WireThickness = 5; }},
        {"large labels", [] {}, [] { LargeLabelText = 1; }},
        {"labels hidden", [] {}, [] { ComponentLabelMode = "全部隐藏"; }},
        {"sources' labels hidden", [] {}, [] { ComponentLabelMode = "隐藏电源"; }},
        {"leaning R", [] {}, [] { ItalicLetterR = 1; }},
        {"flames as text", [] {}, [] { TextOnlyWarning = 1; }},
        {"rheostat tags", [] {}, [] { TerminalTagMode = 2; }},
        {"burnt lamp unchanged", [&] { part("电灯1").setting = kLampBurnt; }, [] { BurntLampUnchanged = 1; }},
        {"label face", [] {}, [] { LabelFont.face = "Arial"; }},
        {"zero mode", [] {}, [] { ManualZeroing = 1; }},
        {"clock shown", [] { LabPowered = 1; }, [] { ShowClock = 1; }},
        {"clock frozen", clockOn, [] { ClockFrozen = 1; }},
        {"clock time", clockOn, [] { FlaskHeatingTimeMs = 65000; }},
        {"clock corner", clockOn,
         [] { LabViewPort.shownCanvasArea = [] {
                  return platform::Rect{0, 100, 1000, 600};
              }; }},
        {"wire drawn", [] {},
         [] {
             LabGesture.wiringInProgress = 1;
             LabGesture.wirePath = List<Point>{{100, 700}, {300, 760}};
         }},
        {"wire drawn's colour",
         [] {
             LabGesture.wiringInProgress = 1;
             LabGesture.wirePath = List<Point>{{100, 700}, {300, 760}};
         },
         [] { LabToolSettings.colour = 0x000000FF; }},
        {"stroke drawn",
         [] {
             LabGesture.strokeInProgress = 1;
             LabGesture.strokeDraft = PenStroke{List<Point>{{400, 720}, {450, 700}}, 0, 3};
         },
         [] {
             LabGesture.strokeDraft.points.Append(Point{520, 760});
         }},
        {"arrow drawn", [] {}, arrowOn},
        {"arrow's head", arrowOn, [] { LabToolSettings.arrowHeadLength = 40; }},
        {"arrow's end", arrowOn,
         [] {
             LabGesture.arrowEnd = {760, 720};
         }},
        {"lead curve", [] {}, [] { LabMultimeterCountA /= 2; }},
        {"a picture", [] {}, [] { std::swap(ComponentPictures[3], ComponentPictures[4]); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(ParseStatus::Complete, ParseExperiment(bytes, Editor::Lab).status);
        RunLabAnalysis();
        part("电源1").results.SourceShorted = 1;
        row.before();
        RedrawLabWindow();
        const DevicePixels before = DevicePixelsOf(canvas);
        row.change();
        RedrawLabWindow();
        const DevicePixels shown = DevicePixelsOf(canvas);
        platform::Canvas fresh(canvas.Width(), canvas.Height());
        LabBackCanvas = &fresh;
        RedrawLabWindow();
        LabBackCanvas = &canvas;
        EXPECT_GT(DifferingPixels(before, shown), 0);
        // Where the window shows the canvas, which is what a redraw draws.
        EXPECT_EQ(DifferingPixels(ShownPartOf(shown), ShownPartOf(DevicePixelsOf(fresh))), 0);
        // Back to the fixture's rest for the next row.
        LabCanvasTest::SetUp();
        LabelFont = font;
        LabMultimeterCountA = countA;
        FlaskHeatingTimeMs = 0;
        ForgetLabDrawing();
    }
    ForgetLabAnalysisState();
}

// Wires and drawings changed between two redraws of the same canvas, where no component's look
// changes: the second redraw shows them as a fresh canvas does.
TEST_F(RedrawTest, WiresAndDrawingsChangedSinceTheLastRedrawAreShown) {
    LoadLabPictureTables();
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(SourcePath("tests/labview/data/showcase.lab.txt"), bytes));
    ASSERT_EQ(ParseStatus::Complete, ParseExperiment(bytes, Editor::Lab).status);
    RunLabAnalysis();
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"wire rerouted", [] { LabScene.wires[1].path[1].y += 40; }},
        {"wire recoloured", [] { LabScene.wires[2].colour ^= 0x00FFFF; }},
        {"note added",
         [] {
             Annotation note;
             note.left = 300, note.top = 200, note.lineHeight = 14;
             note.text = "注";
             LabScene.annotations.Append(note);
         }},
        {"arrow added",
         [] {
             Arrow a;
             a.kind = 0, a.colour = 0x0000FF00, a.headLength = 15, a.shaftWidth = 3, a.startX = 90,
             a.startY = 90, a.dx = 100;
             LabScene.arrows.Append(a);
         }},
        {"stroke drawn",
         [] {
             PenDrawing d;
             PenStroke s;
             s.points = {{200, 300}, {260, 330}};
             s.width = 3;
             d.strokes.Append(s);
             LabScene.penDrawings.Append(d);
         }},
    };
    for (const auto& [what, edit] : edits) {
        RedrawLabWindow();
        edit();
        RedrawLabWindow();
        platform::Canvas fresh(canvas.Width(), canvas.Height());
        LabBackCanvas = &fresh;
        RedrawLabWindow();
        LabBackCanvas = &canvas;
        int differing = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                differing += canvas.GetPixel(x, y) != fresh.GetPixel(x, y);
        EXPECT_EQ(0, differing) << what;
    }
    ForgetLabAnalysisState();
}

TEST(LabRender, DrawsAPlainSceneTextToAPng) {
    const std::string tool = BinPath("labrender");
    if (!platform::FileExists(tool)) GTEST_SKIP() << "labrender not built";
    Scene scene;
    Component source;
    source.name = "电源1", source.label = "电源", source.kind = "电源";
    source.setting = 2, source.x = 100, source.y = 100, source.voltage = 3;
    scene.components.Append(source);
    Component lamp;
    lamp.name = "电灯1", lamp.label = "L1", lamp.labelIsAscii = 1, lamp.kind = "电灯";
    lamp.x = 400, lamp.y = 100, lamp.resistance = 10, lamp.ratedVoltage = 3.8;
    scene.components.Append(lamp);
    Wire a;
    a.path = {{100, 117}, {100, 300}, {422, 300}, {422, 196}};
    a.colour = 0x00FF0000, a.endA = "电源1∧", a.endB = "电灯1∧";
    scene.wires.Append(a);
    Wire b;
    b.path = {{528, 196}, {528, 117}, {244, 117}};
    b.colour = 0x00FF0000, b.endA = "电灯1∨", b.endB = "电源1∨";
    scene.wires.Append(b);

    const std::string dir = platform::TempFolder() + "/labrender-test-" + std::to_string(::getpid());
    const std::string in = dir + "-scene.txt", out = dir + "-lab.png";
    ASSERT_EQ(platform::WriteWholeFile(in, SerialiseScene(scene, Editor::Lab)), 1);
    ASSERT_EQ(std::system((tool + " " + in + " " + out + " 640 480").c_str()), 0);
    int w = 0, h = 0;
    ASSERT_EQ(platform::ReadImageFileSize(out, w, h), 1);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    std::string png;
    ASSERT_EQ(platform::ReadWholeFile(out, png), 1);
    platform::Picture pic = platform::DecodePicture(png);
    EXPECT_EQ(pic.PixelAt(250, 300), 0x00FF0000);  // on the first wire
    EXPECT_EQ(pic.PixelAt(630, 470), 0x00FFFFFF);
    EXPECT_NE(std::system((tool + " " + in + " /nonexistent-folder/x.png 2>/dev/null").c_str()), 0);
    // A disk that fills up while the picture is written: the old picture stays and the tool fails.
    const std::string old(5000, 'o');
    ASSERT_EQ(platform::WriteWholeFile(out, old), 1);
    const int full = std::system(
        (FullDeviceCommand(1, tool + " " + in + " " + out + " 640 480") + " 2>/dev/null").c_str());
    EXPECT_TRUE(WIFEXITED(full) && WEXITSTATUS(full) == 1) << full;
    ASSERT_EQ(platform::ReadWholeFile(out, png), 1);
    EXPECT_EQ(png, old);
    // A text the reader refuses ends the tool as cleanly as a drawing does.
    ASSERT_EQ(platform::WriteWholeFile(in, "not a scene text"), 1);
    const int refused = std::system((tool + " " + in + " " + out + " 2>/dev/null").c_str());
    EXPECT_TRUE(WIFEXITED(refused) && WEXITSTATUS(refused) == 1) << refused;
    platform::RemoveFile(in);
    platform::RemoveFile(out);
}

TEST(LabPort, ClosingTheInstrumentsAndStoppingTheBell) {
    DialMeterName1 = "电流表1";
    DialMeterName2 = "电压表1";
    ResistanceBoxName = "电阻箱1";
    DialWindow1Open = DialWindow2Open = ResistanceBoxWindowOpen = MultimeterWindowOpen = 1;
    Dial1State = 1, Dial2State = 2, CurrentDialWindow = 2;
    int destroyed = 0, stopped = 0;
    LabViewPort.destroyInstrumentWindows = [&] { ++destroyed; };
    LabViewPort.stopBellLoop = [&] { ++stopped; };
    CloseInstrumentWindows();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(DialMeterName1.empty() && DialMeterName2.empty() && ResistanceBoxName.empty());
    EXPECT_EQ(DialWindow1Open + DialWindow2Open + ResistanceBoxWindowOpen + MultimeterWindowOpen, 0);
    EXPECT_EQ(Dial1State + Dial2State + CurrentDialWindow, 0);

    BellPlaying = 1;
    LabBellRinging = 1;
    StopBellSound();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(BellPlaying, 0);
    EXPECT_EQ(LabBellRinging, 0);

    ClockFrozen = LabPowered = 1;
    ResetLabDisplayState();
    EXPECT_EQ(ClockFrozen + LabPowered, 0);
    LabViewPort = LabViewPortRecord();
}

TEST(LabPort, InstallFillsTheDrawingsEntries) {
    LabPort saved = TheLabPort;
    TheLabPort = LabPort();
    InstallLabViewPort();
    ASSERT_TRUE(TheLabPort.stopBellSound && TheLabPort.closeInstrumentWindows &&
                TheLabPort.resetDisplayState && TheLabPort.redrawLab && TheLabPort.manualZeroing &&
                TheLabPort.canvasImage && TheLabPort.displayState);
    ManualZeroing = 1;
    DialMeterName2 = "电压表1";
    EXPECT_EQ(TheLabPort.manualZeroing(), 1);
    LabDisplayState s = TheLabPort.displayState();
    EXPECT_EQ(s.manualZeroing, 1);
    EXPECT_EQ(s.dialMeterName2, "电压表1");
    EXPECT_NE(TheLabPort.canvasImage(), nullptr);
    ManualZeroing = 0;
    DialMeterName2.clear();
    TheLabPort = saved;
}

}  // namespace

// Generated labs whose parts overlap and whose wires cross the moving contact, a few parts far
// away or straddling the edges: lab k of the series, with a source, the potentiometer (component 2),
// parts in series or beside each other and the multimeter last.
class GeneratedLabTest : public RedrawTest {
  protected:
    std::mt19937 rng{20261213};
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    void BuildLab(int lab) {
        const char* kinds[] = {"电灯", "流表单", "压表单",   "流计单", "流表双", "电阻", "开关",  "二极管",
                               "电铃", "电动机", "温变电灯", "变阻器", "压表双", "电灯", "流表单"};
        LabScene = Scene();
        WireThickness = lab % 3 == 0 ? 0 : lab % 3 == 1 ? 3 : 4;
        TerminalTagMode = lab % 3;
        LargeLabelText = lab == 3 ? 1 : 0;
        Component source = Make("电源", Pick(0, 900), Pick(0, 600), 2);
        source.name = "电源1", source.label = "电源", source.labelIsAscii = 0, source.voltage = 6,
        source.resistance = 0.5;
        LabScene.components.Append(source);
        Component pot = Make("变阻器", 500, 300, 50);
        pot.name = "变阻器1", pot.label = "R1", pot.resistance = 50;
        LabScene.components.Append(pot);
        List<std::string> chain = {"变阻器1左∨"};
        const int parts = 25 + 15 * lab;
        for (int i = 0; i < parts; ++i) {
            const std::string kind = kinds[Pick(0, static_cast<int>(std::size(kinds)) - 1)];
            // Packed about the contact, a few far away or straddling the edges.
            Component c = Make(kind, Pick(-100, 1150), Pick(-80, 760), kind == "开关" ? Pick(0, 1) : 0);
            if (i % 3 == 0) c.x = pot.x + Pick(-150, 150), c.y = pot.y + Pick(-120, 120);
            c.name = kind + std::to_string(100 + i);
            c.label = (i % 4 == 0 ? "L" : "R") + std::to_string(i + 2);
            c.resistance = kind == "流表单" || kind == "流表双" ? 0.1 : 5 + i;
            c.ratedCurrent = 0.6 + (i % 3);
            c.ratedVoltage = kind.rfind("压表", 0) == 0 ? 3 + (i % 3) * 6 : 3.8;
            c.setting = kind == "变阻器" ? Pick(0, 100) : c.setting;
            LabScene.components.Append(c);
            const std::string plus = kind == "变阻器" ? c.name + "左∧" : c.name + "∧";
            const std::string minus = kind == "变阻器" ? c.name + "右∨" : c.name + "∨";
            // A part in series or beside the one before.
            const std::string from =
                i % 5 == 4 && chain.Count() > 2 ? chain[chain.Count() - 2] : chain.Last();
            Wire w = MakeWire({}, from, plus);
            w.colour = Pick(0, 0xFFFFFF);
            const int x1 = Pick(0, 1199), y1 = Pick(0, 799), x2 = Pick(0, 1199), y2 = Pick(0, 799);
            if (i % 2 == 0)  // across the contact's sweep
                w.path = {{x1, y1}, {x1, pot.y + 8 + Pick(0, 20)}, {x2, pot.y + 8 + Pick(0, 20)}, {x2, y2}};
            else if (i % 3 == 0)
                w.path = {{x1, y1}, {x2, y2}, {x2 + Pick(-50, 50), y1}};
            else
                w.path = {{x1, y1}, {x1, (y1 + y2) / 2}, {x2, (y1 + y2) / 2}, {x2, y2}};
            LabScene.wires.Append(w);
            chain.Append(minus);
        }
        LabScene.wires.Append(MakeWire({{520, 300}, {520, 900}}, "电源1∧", "变阻器1左∧"));
        LabScene.wires.Append(MakeWire({{20, 10}, {1100, 10}, {1100, 700}}, "电源1∨", "变阻器1右∨"));
        LabScene.wires.Append(MakeWire({{30, 20}, {700, 20}}, "电源1∨", chain.Last()));
        Component meter = Make("多用表", Pick(300, 900), Pick(200, 500), 3, 6);
        meter.name = "多用表1", meter.label = "多用表", meter.labelIsAscii = 0;
        meter.aux1 = 600, meter.aux2 = 400, meter.aux3 = 700, meter.aux4 = 420;
        LabScene.components.Append(meter);
        LabScene.wires.Append(MakeWire({}, "多用表1∧", chain[2]));
        LabScene.wires.Append(MakeWire({}, "多用表1∨", "电源1∨"));
        RestoreDerivedState(Editor::Lab);
    }

    // The number of device pixels where the canvas differs from a whole redraw of the lab as it
    // stands.
    int64_t DevicePixelsDifferingFromAWholeRedraw() {
        const DevicePixels stepped = DevicePixelsOf(canvas);
        ForgetLabDrawing();
        RedrawLabWindow(1);
        return DifferingPixels(stepped, DevicePixelsOf(canvas));
    }

    // The number of pixels where the canvas differs from a whole redraw of the lab as it stands.
    int DifferingFromAWholeRedraw() {
        const platform::Picture stepped = canvas.ToPicture();
        ForgetLabDrawing();
        RedrawLabWindow(1);
        int differing = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                differing += stepped.PixelAt(x, y) != canvas.GetPixel(x, y);
        return differing;
    }
};

// A slider drag redraws only what its steps change: after any run of steps the canvas holds the
// pixels a whole redraw gives, with a switch thrown, a probe moved or a part taken away now and
// then.
TEST_F(GeneratedLabTest, ASliderStepDrawsOnlyWhatChangedWithTheWholeRedrawsPixels) {
    LoadLabPictureTables();
    const int64_t partialBefore = LabPartialRedraws;
    int compared = 0;
    for (int lab = 0; lab < 4; ++lab) {
        BuildLab(lab);
        RunLabAnalysis();
        RedrawLabWindow(1);
        for (int run = 0; run < 8; ++run) {
            const int steps = Pick(1, 6);
            for (int s = 0; s < steps; ++s) {
                Component& p = LabScene.components[2];
                p.setting = std::clamp(p.setting + (Pick(0, 3) == 0 ? Pick(-40, 40) : Pick(-2, 2)), 0, 100);
                const int what = Pick(0, 19);
                Component& other = LabScene.components[Pick(3, LabScene.components.Count() - 1)];
                if (what == 0 && other.kind == "开关") other.setting = 1 - other.setting;
                if (what == 1) other.results.SourceShorted = 0, LabScene.components[1].setting = Pick(0, 2);
                if (what == 2) LabScene.components.Last().aux1 += Pick(-30, 30);  // the probe's tip
                RunLabAnalysis();
                RedrawLabWindow(1);
            }
            EXPECT_EQ(0, DifferingFromAWholeRedraw()) << "lab " << lab << ", run " << run;
            ++compared;
        }
    }
    EXPECT_EQ(32, compared);
    // Most steps drew only what changed.
    EXPECT_GT(LabPartialRedraws - partialBefore, 40);
    ForgetLabAnalysisState();
}

// A part dragged takes the ends of its wires along: each step draws again only where the part
// and the pieces of its wires were and are, with the whole redraw's pixels; a wire recoloured or
// let go at one end on the way is drawn again whole.
TEST_F(GeneratedLabTest, APartDragStepDrawsOnlyWhatChangedWithTheWholeRedrawsPixels) {
    LoadLabPictureTables();
    const int64_t partialBefore = LabPartialRedraws;
    int compared = 0;
    for (int lab = 0; lab < 3; ++lab) {
        BuildLab(lab);
        RunLabAnalysis();
        RedrawLabWindow(1);
        for (int run = 0; run < 8; ++run) {
            // A part of the lab but the multimeter, whose leads follow it and which redraws whole.
            const int dragged = Pick(2, LabScene.components.Count() - 1);
            const std::string& name = LabScene.components[dragged].name;
            const int steps = Pick(1, 6);
            for (int s = 0; s < steps; ++s) {
                const int dx = Pick(-12, 12), dy = Pick(-12, 12);
                LabScene.components[dragged].x += dx;
                LabScene.components[dragged].y += dy;
                for (Wire& w : LabScene.wires) {
                    if (w.path.IsEmpty()) continue;
                    if (w.endA.rfind(name, 0) == 0) w.path[1] = {w.path[1].x + dx, w.path[1].y + dy};
                    if (w.endB.rfind(name, 0) == 0)
                        w.path.Last() = {w.path.Last().x + dx, w.path.Last().y + dy};
                    if (Pick(0, 60) == 0) w.colour = Pick(0, 0xFFFFFF);
                    if (Pick(0, 90) == 0) w.endA.clear();  // a free end shows its mark
                }
                RedrawLabWindow(0);
            }
            EXPECT_EQ(0, DifferingFromAWholeRedraw()) << "lab " << lab << ", run " << run;
            ++compared;
        }
    }
    EXPECT_EQ(24, compared);
    EXPECT_GT(LabPartialRedraws - partialBefore, 30);
    ForgetLabAnalysisState();
}

// Every kind of step a lab redraws in part, at every pixel ratio a screen may have: the canvas
// holds the device pixels a whole redraw gives, also where a damage box's edge falls inside a
// device pixel (1.25, 1.5, 1.75), whose pixel beside the box gets all the whole redraw draws there.
TEST_F(GeneratedLabTest, APartialRedrawAtEveryRatioHasTheWholeRedrawsDevicePixels) {
    LoadLabPictureTables();
    // A step of each kind, on the lab BuildLab made.
    auto forEachOfKinds = [](std::initializer_list<LabKind> kinds, const std::function<void(Component&)>& f) {
        for (Component& c : LabScene.components)
            if (std::find(kinds.begin(), kinds.end(), LabKindOf(c)) != kinds.end()) f(c);
    };
    // Wide parts (resistance boxes, their pictures rendered at the ratio a little off its size)
    // stacked down and across, the last dragged over the others: a damage box cuts into a picture
    // beside it far from its left edge.
    const auto wideParts = [] {
        LabScene = Scene();
        for (int i = 0; i < 6; ++i) {
            Component box = Make("电阻箱", 275 + 37 * i, 138 + 23 * i);
            box.label = "R" + std::to_string(i + 1);
            LabScene.components.Append(box);
        }
        RestoreDerivedState(Editor::Lab);
    };
    // Flasks with and without their thermometers stacked over each other, warming from several
    // temperatures, a multimeter's lead across them.
    const auto flasks = [] {
        LabScene = Scene();
        for (int i = 0; i < 8; ++i) {
            Component flask = Make("电热烧瓶", 100 + 61 * i, 40 + 23 * (i % 3), 0, i % 2);
            flask.label = "R" + std::to_string(i + 1);
            flask.extra = 20 + 9.7 * i;
            flask.resistance = 5;
            LabScene.components.Append(flask);
        }
        Component meter = Make("多用表", 700, 300, 3, 6);
        meter.aux1 = 120, meter.aux2 = 260, meter.aux3 = 620, meter.aux4 = 250;
        LabScene.components.Append(meter);
        RestoreDerivedState(Editor::Lab);
    };
    // A lamp whose picture's top edge meets the bottom edge of the multimeter's probe, whose box is
    // its picture's (no margin): where that edge falls inside a device pixel, the pixel is the
    // probe's and the lamp's. Each build lies a pixel lower than the one before, so that a few steps
    // put the edge at every place within a device pixel, at every ratio.
    int lowered = 0;
    const auto lampUnderAProbe = [&lowered] {
        LabScene = Scene();
        Component meter = Make("多用表", 60, 60);
        // The other probe far from the lamp, its lead too.
        meter.aux1 = 500, meter.aux2 = 400 + lowered++ % 8, meter.aux3 = 150, meter.aux4 = 780;
        LabScene.components.Append(meter);
        Component lamp = Make("电灯", 0, 0);
        const LabBox picture = LabComponentPictureBox(LookOf(lamp));
        lamp.x = static_cast<int>(meter.aux1 - 20 - picture.left);
        lamp.y = static_cast<int>(meter.aux2 - 80 + ProbePenPictures[1].Height() - picture.top);
        LabScene.components.Append(lamp);
        RestoreDerivedState(Editor::Lab);
    };
    const struct {
        const char* what;
        int lab;  // BuildLab's, or -1 for the wide parts, -2 for the flasks, -3 for the lamp under a probe
        std::function<void()> change;
    } changes[] = {
        {"readings", 0,
         [&] {
             forEachOfKinds(
                 {kKindAmmeter, kKindDualAmmeter, kKindVoltmeter, kKindDualVoltmeter, kKindGalvanometer},
                 [&](Component& c) { c.results.Deflection = Pick(-100, 1100) / 1000.0; });
             forEachOfKinds({kKindBell}, [&](Component& c) { c.results.Ringing = Pick(0, 1); });
             forEachOfKinds({kKindMotor}, [&](Component& c) { c.results.MotorFrame = Pick(16, 19); });
         }},
        {"lamps", 1,
         [&] {
             forEachOfKinds({kKindLamp, kKindTemperatureLamp},
                            [&](Component& c) { c.results.LampLook = Pick(0, 4); });
             forEachOfKinds({kKindDiode}, [&](Component& c) { c.results.DiodeLit = Pick(0, 1); });
         }},
        {"a slider", 2,
         [&] {
             Component& p = LabScene.components[2];
             p.setting = std::clamp(p.setting + Pick(-9, 9), 0, 100);
             RunLabAnalysis();
         }},
        {"a part's record", 0,
         [&] {
             Component& c = LabScene.components[Pick(3, LabScene.components.Count() - 1)];
             if (c.kind == "开关") c.setting = 1 - c.setting;
             c.label = Pick(0, 1) ? "R" + std::to_string(Pick(0, 99)) : "";
         }},
        {"a part moved", 1,
         [&] {
             const int dragged = Pick(3, LabScene.components.Count() - 1);
             const std::string name = LabScene.components[dragged].name;
             const int dx = Pick(-11, 11), dy = Pick(-11, 11);
             LabScene.components[dragged].x += dx;
             LabScene.components[dragged].y += dy;
             for (Wire& w : LabScene.wires) {
                 if (w.path.IsEmpty()) continue;
                 if (w.endA.rfind(name, 0) == 0) w.path[1] = {w.path[1].x + dx, w.path[1].y + dy};
                 if (w.endB.rfind(name, 0) == 0) w.path.Last() = {w.path.Last().x + dx, w.path.Last().y + dy};
             }
         }},
        {"wires changed", 2,
         [&] {
             Wire& w = LabScene.wires[Pick(1, LabScene.wires.Count() - 2)];
             if (w.path.Count() < 2) return;
             Point& bend = w.path[Pick(1, w.path.Count())];
             bend = {bend.x + Pick(-7, 7), bend.y + Pick(-7, 7)};
             if (Pick(0, 2) == 0) w.colour = Pick(0, 0xFFFFFF);
             if (Pick(0, 4) == 0) w.endB.clear();  // a free end shows its mark
         }},
        {"flasks warming", -2,
         [&] {
             // Mostly by less than a pixel of their columns, now and then past a scale's row.
             forEachOfKinds({kKindFlask},
                            [&](Component& c) { c.extra += Pick(0, 3) == 0 ? Pick(0, 90) / 10.0 : 0.02; });
         }},
        {"a lamp under a probe lit, the lab built again a pixel lower", -3,
         [&] {
             lampUnderAProbe();
             ForgetLabDrawing();
             RedrawLabWindow(1);
             LabScene.components.Last().results.LampLook = 1 + lowered % 4;
         }},
        {"wide parts moved over each other", -1,
         [&] {
             Component& dragged = LabScene.components.Last();
             dragged.x += Pick(-40, 10);
             dragged.y += Pick(-30, 10);
         }},
    };
    // Every ratio with the pictures from their kept copies at the ratio, and the ratios where a
    // damage box's edge falls inside a device pixel with the pictures by the painter, as a picture
    // without a kept copy (too large for one, or past their budget) is drawn: cut by a clip of one
    // box, it must take the source pixels the whole drawing takes. (The sanitized build draws by
    // the painter at 1.25 and 1.75.)
    std::vector<std::pair<double, bool>> passes;
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) passes.push_back({ratio, false});
    for (const double ratio : {1.25, 1.5, 1.75})
        if (WholeSweeps() || ratio != 1.5) passes.push_back({ratio, true});
    for (const auto& [ratio, painter] : passes) {
        canvas.SetPixelRatio(ratio);
        platform::SetPainterOnly(painter);
        for (const auto& [what, lab, change] : changes) {
            if (lab == -3)
                lampUnderAProbe();
            else if (lab == -1)
                wideParts();
            else if (lab == -2)
                flasks();
            else
                BuildLab(lab);
            RunLabAnalysis();
            ForgetLabDrawing();
            RedrawLabWindow(1);
            // A step whose boxes cover most of what the canvas holds (a large part moved) is
            // drawn whole, which costs less; every other step is drawn in part.
            int steps = 0;
            const int64_t partialBefore = LabPartialRedraws;
            for (int run = 0; run < 4; ++run) {
                const int runSteps = Pick(1, 3);
                for (int s = 0; s < runSteps; ++s) {
                    change();
                    RedrawLabWindow(1);
                }
                steps += runSteps;
                EXPECT_EQ(0, DevicePixelsDifferingFromAWholeRedraw())
                    << what << " at " << ratio << (painter ? " by the painter" : "") << ", run " << run;
            }
            const int64_t partial = LabPartialRedraws - partialBefore;
            EXPECT_GT(2 * partial, steps) << what << " at " << ratio;
            EXPECT_LE(partial, steps) << what << " at " << ratio;
        }
    }
    platform::SetPainterOnly(false);
    ForgetLabAnalysisState();
}

// Parts of every kind stacked over each other in several states (needles, a hot flask, a ringing
// bell, labels): the whole redraw, which leaves out a part the later pictures hide whole, gives the
// device pixels the painter gives drawing every part whole, at every ratio.
TEST_F(GeneratedLabTest, AStackOfEveryKindLeavesOutOnlyWhatLaterPartsHide) {
    LoadLabPictureTables();
    LabScene = Scene();
    int n = 0;
    for (int k = 0; k < 5; ++k)
        for (const LabKindRow& row : LabKindTable()) {
            if (row.refusal) continue;
            Component c = Make(row.text, 40 + n % 7 * 9, 30 + n % 5 * 11, k % 2, k % 2);
            ++n;
            c.label = "P" + std::to_string(n);
            c.extra = 15 + 17 * k;  // a flask's temperature
            c.resistance = 5 + k;
            c.results.Deflection = 0.2 * k;
            c.results.Ringing = k % 2;
            c.results.LampLook = k % 5;
            LabScene.components.Append(c);
        }
    RestoreDerivedState(Editor::Lab);
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        canvas.SetPixelRatio(ratio);
        ForgetLabDrawing();
        RedrawLabWindow(0);
        const DevicePixels kept = DevicePixelsOf(canvas);
        platform::SetPainterOnly(true);
        ForgetLabDrawing();
        RedrawLabWindow(0);
        platform::SetPainterOnly(false);
        EXPECT_EQ(0, DifferingPixels(kept, DevicePixelsOf(canvas))) << "at " << ratio;
    }
}

// Every kind in several states (needles, a ringing bell, lamps, a flask hot or cold with its
// thermometer shown or not, its value hidden or as long as a number writes) draws its part within
// LabComponentBox and its label within LabComponentLabelBox at every ratio: what a step draws again
// and what a stack leaves out rely on them.
TEST_F(GeneratedLabTest, EveryKindDrawsWithinItsBoxes) {
    LoadLabPictureTables();
    const LabDisplay display = LabDisplayNow();
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        canvas.SetPixelRatio(ratio);
        for (const LabKindRow& row : LabKindTable())
            for (int k = 0; k < 4; ++k) {
                if (row.refusal) continue;
                LabScene = Scene();
                Component c = Make(row.text, 400, 150, k % 2, k % 2);
                c.label = k == 3 ? "标签很长的名字R12" : "P" + std::to_string(k);
                c.labelIsAscii = IsAsciiText(c.label);
                c.extra = -10 + 33 * k;  // a flask's temperature
                c.resistance = k == 2 ? -1.234567890123e-300 : 5 + k;
                c.hideValues = k == 3 ? 1 : 0;
                c.results.Deflection = 0.4 * k - 0.2;
                c.results.Ringing = k % 2;
                c.results.LampLook = k;
                LabScene.components.Append(c);
                RestoreDerivedState(Editor::Lab);
                const ComponentLook look = LookOf(LabScene.components[1]);
                for (const bool label : {false, true}) {
                    canvas.Clear(0x00FFFFFF);
                    if (label)
                        DrawLabComponentLabel(1, look.kind, display);
                    else
                        DrawLabComponent(1, look.kind, display);
                    const LabBox reach = label ? LabComponentLabelBox(look, display) : LabComponentBox(look);
                    const DevicePixels drawn = DevicePixelsOf(canvas);
                    int64_t outside = 0;
                    for (int y = 0; y < drawn.height; ++y)
                        for (int x = 0; x < drawn.width; ++x)
                            if (drawn.pixels[static_cast<size_t>(y) * static_cast<size_t>(drawn.width) +
                                             static_cast<size_t>(x)] != 0x00FFFFFFu &&
                                (x < std::floor(static_cast<double>(reach.left) * ratio) ||
                                 x >= std::ceil(static_cast<double>(reach.right) * ratio) ||
                                 y < std::floor(static_cast<double>(reach.top) * ratio) ||
                                 y >= std::ceil(static_cast<double>(reach.bottom) * ratio)))
                                ++outside;
                    EXPECT_EQ(0, outside)
                        << row.text << " state " << k << (label ? " label" : "") << " at " << ratio;
                }
            }
    }
    canvas.SetPixelRatio(1);
}

// A lab larger than its window's view is drawn where the view shows it: a whole redraw draws the
// part shown, a scroll draws what it uncovers, steps draw their boxes, and a picture saved of the
// canvas draws the rest; what each draws has the device pixels of drawing the whole canvas, at
// every ratio.
TEST_F(GeneratedLabTest, AViewOfTheLabIsDrawnWhereItShowsAndScrollingUncoversTheRest) {
    LoadLabPictureTables();
    constexpr uint32_t kUndrawn = 0x00125612;  // the same as a canvas's colour and as a device pixel
    const auto devicePart = [](const platform::Rect& r, double ratio) {
        return QRect(
            QPoint(static_cast<int>(std::floor(r.left * ratio)), static_cast<int>(std::floor(r.top * ratio))),
            QPoint(static_cast<int>(std::ceil((r.left + r.width) * ratio)) - 1,
                   static_cast<int>(std::ceil((r.top + r.height) * ratio)) - 1));
    };
    // Device pixels of `part` where the canvas differs from `whole`, and outside it where it was drawn.
    const auto differing = [](const DevicePixels& now, const DevicePixels& whole, const QRect& part) {
        int64_t n = 0;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x) {
                const size_t i =
                    static_cast<size_t>(y) * static_cast<size_t>(now.width) + static_cast<size_t>(x);
                n += now.pixels[i] != whole.pixels[i];
            }
        return n;
    };
    const auto drawnOutside = [](const DevicePixels& now, const QRect& part) {
        int64_t n = 0;
        for (int y = 0; y < now.height; ++y)
            for (int x = 0; x < now.width; ++x)
                n += !part.contains(x, y) &&
                     now.pixels[static_cast<size_t>(y) * static_cast<size_t>(now.width) +
                                static_cast<size_t>(x)] != kUndrawn;
        return n;
    };
    platform::Rect view{310, 170, 500, 360};
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(ratio);
        canvas.SetPixelRatio(ratio);
        BuildLab(1);
        RunLabAnalysis();
        const auto whole = [&] {
            LabViewPort.shownCanvasArea = nullptr;
            ForgetLabDrawing();
            RedrawLabWindow(1);
            const DevicePixels pixels = DevicePixelsOf(canvas);
            LabViewPort.shownCanvasArea = [&view] { return view; };
            return pixels;
        };
        view = {310, 170, 500, 360};
        DevicePixels all = whole();
        canvas.Clear(kUndrawn);
        ForgetLabDrawing();
        RedrawLabWindow(1);
        EXPECT_EQ(0, differing(DevicePixelsOf(canvas), all, devicePart(view, ratio)));
        EXPECT_EQ(0, drawnOutside(DevicePixelsOf(canvas), devicePart(view, ratio)));
        // Scrolled right and down, then left past where it started: drawn as steps.
        const int64_t partial = LabPartialRedraws;
        for (const Point by : {Point{150, 90}, Point{-200, -30}}) {
            view.left += by.x;
            view.top += by.y;
            OnLabCanvasScrolled();
            EXPECT_EQ(0, differing(DevicePixelsOf(canvas), all, devicePart(view, ratio))) << by.x;
        }
        EXPECT_EQ(2, LabPartialRedraws - partial);
        // A step of the slider, where the view shows the lab.
        LabScene.components[2].setting = 80;
        RunLabAnalysis();
        RedrawLabWindow(1);
        const DevicePixels stepped = DevicePixelsOf(canvas);
        all = whole();
        EXPECT_EQ(0, differing(stepped, all, devicePart(view, ratio)));
        // The picture saved of the canvas: all of it.
        canvas.Clear(kUndrawn);
        ForgetLabDrawing();
        RedrawLabWindow(1);
        DrawWholeLabCanvas();
        EXPECT_EQ(0, DifferingPixels(DevicePixelsOf(canvas), all));
    }
    LabViewPort.shownCanvasArea = nullptr;
    canvas.SetPixelRatio(1);
    ForgetLabAnalysisState();
}

// The multimeter's leads are drawn again wherever a step's damage meets them, however little: a
// meter whose needle moves, slid across a lead a few pixels at a time from well clear of it to
// under it, leaves the pixels of a whole redraw at every place.
TEST_F(GeneratedLabTest, ALeadThatAStepsDamageMeetsIsDrawnAgainThere) {
    LoadLabPictureTables();
    WireThickness = 4;
    Component multimeter = Make("多用表", 700, 450, 3, 6);
    multimeter.name = "多用表1";
    multimeter.aux1 = 300, multimeter.aux2 = 420, multimeter.aux3 = 980, multimeter.aux4 = 400;
    const List<Point> lead = LabMultimeterLeadPoints(multimeter, 1);
    ASSERT_GT(lead.Count(), 10);
    const Point near = lead[lead.Count() / 3];
    const int64_t partialBefore = LabPartialRedraws;
    for (int d = -90; d <= 90; d += 3) {
        LabScene = Scene();
        // The needle's pivot stands d pixels right of a point of the lead.
        Component meter = Make("流表单", near.x + d - 74, near.y - 100);
        meter.name = "流表单1";
        LabScene.components.Append(meter);
        LabScene.components.Append(multimeter);
        ForgetLabDrawing();
        RedrawLabWindow(0);
        LabScene.components[1].results.Deflection = 0.9;
        RedrawLabWindow(0);
        ASSERT_EQ(0, DifferingFromAWholeRedraw()) << d;
    }
    EXPECT_EQ(61, LabPartialRedraws - partialBefore);
}

// The showcase lab running, its clock shown and hidden, the window's view over the whole canvas or
// with its corner (where the clock stands) over the turning motor: every tick draws in part (the
// clock's box and the parts whose looks changed, not the whole lab), and so do a colour picked while
// no wire is drawn, the clock switched on or off, the view scrolled (the clock follows its corner)
// and the clock frozen; after runs of such steps the canvas holds the device pixels of a whole redraw.
TEST_F(GeneratedLabTest, ARunningLabsTickDrawsInPartWithTheWholeRedrawsPixels) {
    LoadLabPictureTables();
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(SourcePath("tests/labview/data/showcase.lab.txt"), bytes));
    auto motor = [] {
        for (const Component& c : LabScene.components)
            if (LabKindOf(c) == kKindMotor) return c;
        throw std::runtime_error("no motor");
    };
    int motorTurnsUnderTheClock = 0;
    for (const double ratio : {1.0, 1.5, 2.0})
        for (const int shown : {1, 0})
            for (const bool overMotor : {false, true}) {
                const std::string what = "ratio " + std::to_string(ratio) + (shown ? ", clock shown" : "") +
                                         (overMotor ? ", over the motor" : "");
                canvas.SetPixelRatio(ratio);
                LabScene = Scene();
                ASSERT_EQ(ParseStatus::Complete, ParseExperiment(bytes, Editor::Lab).status);
                RunLabAnalysis();
                ASSERT_EQ(1, LabPowered) << what;
                ShowClock = shown;
                ClockFrozen = 0;
                LabViewPort.shownCanvasArea = nullptr;
                platform::Rect view;
                if (overMotor) {
                    // The view's top-right corner a little inside the motor's picture.
                    const LabBox m = LabComponentPictureBox(LookOf(motor()));
                    view = {static_cast<int>(m.left) + 100 - 400, static_cast<int>(m.top), 400, 300};
                    LabViewPort.shownCanvasArea = [&view] { return view; };
                }
                ForgetLabDrawing();
                RedrawLabWindow(1);
                for (int step = 0; step < 8; ++step) {
                    const int64_t timeBefore = FlaskHeatingTimeMs, partialBefore = LabPartialRedraws;
                    const int frameBefore = motor().results.MotorFrame;
                    bool ticked = true;
                    if (step == 3)
                        LabToolSettings.colour = 0x0000FF00;  // no wire drawn: the picture is the same
                    if (step == 5 && overMotor) {
                        view.left -= 23, view.top += 11;  // the view scrolled: the clock follows it
                        OnLabCanvasScrolled();
                        ticked = false;
                    } else if (step == 5) {
                        ShowClock = 1 - ShowClock;  // the display menu
                        RedrawLabWindow(0);
                        ticked = false;
                    } else if (step == 7) {
                        ClockFrozen = 1;  // the freeze button
                        RedrawLabWindow(0);
                        ticked = false;
                    } else {
                        OnAnimationTick();
                    }
                    EXPECT_EQ(timeBefore + (ticked ? AnimationIntervalMs : 0), FlaskHeatingTimeMs);
                    EXPECT_EQ(partialBefore + 1, LabPartialRedraws) << what << ", step " << step;
                    if (overMotor && motor().results.MotorFrame != frameBefore) ++motorTurnsUnderTheClock;
                    if (step == 2 || step == 5 || step == 7) {
                        ASSERT_EQ(0, DevicePixelsDifferingFromAWholeRedraw()) << what << ", step " << step;
                    }
                }
            }
    EXPECT_GT(motorTurnsUnderTheClock, 6);
    LabViewPort.shownCanvasArea = nullptr;
    canvas.SetPixelRatio(1);
    ForgetLabAnalysisState();
}

// Anything else that draws on the canvas, and any change beside the components' states, makes
// the next redraw a whole one.
TEST_F(RedrawTest, AnotherDrawingOrAnEditRedrawsTheWhole) {
    LabScene.components.Append(Make("电灯", 100, 100));
    RedrawLabWindow(0);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"drawn over", [this] { canvas.Line(0, 0, 50, 50); }},
        {"a wire",
         [] {
             LabScene.wires.Append(MakeWire({{1, 1}, {9, 1}}, "", ""));
         }},
        {"a setting", [] { WireThickness = 4; }},
        {"an arrow", [] { LabScene.arrows.Append(Arrow()); }},
        {"resized", [this] { canvas.Resize(900, 700); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        const int64_t partial = LabPartialRedraws;
        Record();
        RedrawLabWindow(0);
        StopRecording();
        EXPECT_EQ(partial, LabPartialRedraws) << what;
        EXPECT_EQ(0, Find("Clear(")) << what;
    }
    // Nothing changed: nothing is drawn again.
    const int64_t partial = LabPartialRedraws;
    Record();
    RedrawLabWindow(0);
    StopRecording();
    EXPECT_EQ(partial + 1, LabPartialRedraws);
    EXPECT_EQ(-1, Find("Clear("));
}
