// A redraw on the canvas the last one drew shows what a fresh canvas shows: after an edit, after
// a change of each input of the lab's view record, after wires and drawings changed; and anything
// else that draws on the canvas, or any change beside the components' states, redraws it whole.
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "analysis/lab_analysis.h"
#include "drawing/labels.h"
#include "labview/lab_view_state.h"
#include "labview/pictures.h"
#include "labview/redraw.h"
#include "model/display_switches.h"
#include "model/editor_state.h"
#include "model/lab_state.h"
#include "model/lab_states.h"
#include "model/scene_text.h"
#include "platform/files.h"
#include "redraw_fixture.h"
#include "support/device_pixels.h"
#include "support/test_paths.h"

namespace {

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
        {"large labels", [] { SwitchValues[DisplaySwitch::LabelTextSize] = 1; }},
    };
    for (const auto& [what, edit] : edits) {
        edit();
        RunLabAnalysis();
        Record();
        RedrawLabWindow();
        StopRecording();
        EXPECT_EQ(0, PixelsUnlikeAFreshRedraw()) << what;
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
    auto clockOn = [] { SwitchValues[DisplaySwitch::Clock] = LabPowered = 1; };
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
        {"wire width", [] {}, [] { SwitchValues[DisplaySwitch::WireThickness] = 5; }},
        {"large labels", [] {}, [] { SwitchValues[DisplaySwitch::LabelTextSize] = 1; }},
        {"labels hidden", [] {},
         [] { SwitchValues[DisplaySwitch::ComponentLabels] = static_cast<int>(LabelMode::HideAll); }},
        {"sources' labels hidden", [] {},
         [] { SwitchValues[DisplaySwitch::ComponentLabels] = static_cast<int>(LabelMode::HideSources); }},
        {"leaning R", [] {}, [] { SwitchValues[DisplaySwitch::LetterR] = 1; }},
        {"flames as text", [] {}, [] { SwitchValues[DisplaySwitch::ShortCircuitWarning] = 1; }},
        {"rheostat tags", [] {}, [] { SwitchValues[DisplaySwitch::TerminalTags] = 2; }},
        {"burnt lamp unchanged", [&] { part("电灯1").setting = kLampBurnt; },
         [] { SwitchValues[DisplaySwitch::BurntLamp] = 1; }},
        {"label face", [] {}, [] { LabelFont.face = "Arial"; }},
        {"zero mode", [] {}, [] { SwitchValues[DisplaySwitch::ZeroMode] = 1; }},
        {"clock shown", [] { LabPowered = 1; }, [] { SwitchValues[DisplaySwitch::Clock] = 1; }},
        {"clock frozen", clockOn, [] { ClockFrozen = 1; }},
        {"clock time", clockOn, [] { PoweredTimeMs = 65000; }},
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
        PoweredTimeMs = 0;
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
        EXPECT_EQ(0, PixelsUnlikeAFreshRedraw()) << what;
    }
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
        {"a setting", [] { SwitchValues[DisplaySwitch::WireThickness] = 4; }},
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

}  // namespace
