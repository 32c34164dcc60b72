// The canvas's mouse move (the prompt, the dial highlight, the dispatch to the gesture in
// progress) and the right button (cancel, select tool, clock, instrument windows).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "canvas_events_fixture.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labview/animation.h"
#include "labview/prompt_mask.h"
#include "labview/redraw.h"
#include "model/display_switches.h"
#include "platform/screen.h"

namespace {

using MouseMove = CanvasEventsTest;

// A wire in progress and the delete tool bring their own hints, and a scene without wires brings
// the placing hint. Otherwise the current message is shown. Masking replaces "电路畅通" but lets
// "电源未接入" through, and an empty message writes nothing.
TEST_F(MouseMove, PromptFollowsTheToolAndTheState) {
    struct Case {
        const char* what;
        int wiring;
        const char* tool;
        bool wires;
        const char* message;
        int hidden;
        std::string expected;
    };
    const std::string untouched = "(untouched)";
    const Case cases[] = {
        {"wiring", 1, "导线", true, "电路畅通", 0, WiringHintText},
        {"delete tool", 0, "删除元素", true, "电路畅通", 0, DeleteHintText},
        {"no wires", 0, "", false, "电路畅通", 0, "placing hint"},
        {"masked message", 0, "", true, "电路畅通", 1, MaskedPromptText},
        {"other message while masked", 0, "", true, "电源未接入", 1, "电源未接入"},
        {"no message", 0, "", true, "", 0, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The marker lets the last row tell "nothing written" from "an empty text written".
        prompt = untouched;
        LabGesture.wiringInProgress = c.wiring;
        SetToolWord(LabToolSettings, c.tool);
        LabScene.wires.Clear();
        if (c.wires) LabScene.wires.Append(MakeWire("开关1∧", "电灯1∧"));
        LabPromptText = c.message;
        PromptHidden = c.hidden;
        OnLabCanvasMouseMoved(40, 50, 0);
        EXPECT_EQ(prompt, c.expected);
        EXPECT_EQ(LabGesture.mousePoint, (Point{40, 50}));
    }
    // A hint already shown is not written again.
    SetToolWord(LabToolSettings, "删除元素");
    OnLabCanvasMouseMoved(41, 50, 0);
    // Counted after the first move, which may still have to write the hint over the marker. The
    // second move finds the same text in place and must not add a write.
    const int writes = promptWrites;
    OnLabCanvasMouseMoved(42, 50, 0);
    EXPECT_EQ(promptWrites, writes);
}

TEST_F(MouseMove, HighlightedZeroKnobLosesItsHighlight) {
    DialWindow1Open = 1;
    Dial1State = 2;
    Dial2State = 1;  // window 2 is closed: its state is left alone
    OnLabCanvasMouseMoved(10, 10, 0);
    EXPECT_EQ(Dial1State, 0);
    EXPECT_EQ(Dial2State, 1);
}

// A wire and a component drag are flagged together to show the order. The move goes to the wire
// and ends there; the select tool's handler gets its turn once the wire flag is down.
TEST_F(MouseMove, WireInProgressIsServedBeforeEveryOtherGesture) {
    int selectMoves = 0;
    LabEditor().Row(ToolId::Select)->move = [&](EditorContext&, const CanvasEvent&) {
        ++selectMoves;
        return true;
    };
    LabGesture.wiringInProgress = 1;
    LabGesture.wirePath = {{0, 0}, {5, 5}};
    LabGesture.componentDragging = 1;
    OnLabCanvasMouseMoved(30, 40, 0);
    EXPECT_EQ(LabGesture.wirePath, (List<Point>{{0, 0}, {5, 5}, {30, 40}}));
    EXPECT_EQ(selectMoves, 0);

    LabGesture.wiringInProgress = 0;
    OnLabCanvasMouseMoved(31, 40, 0);
    EXPECT_EQ(LabGesture.wirePath.Count(), 3);
    EXPECT_EQ(selectMoves, 1);
}

class RightButton : public CanvasEventsTest {
  protected:
    // Press and release share the work: the press ends a wire or resets the tool, and the release
    // acts on the part under the pointer. rightPressHandled links the two, so that a press which
    // did something keeps its own release from acting as well.
    static void Click(int x, int y) {
        OnLabCanvasRightPressed(x, y, 0);
        OnLabCanvasRightReleased(x, y, 0);
    }
};

TEST_F(RightButton, CancelsTheWireThenRestoresTheSelectTool) {
    const int lamp = Place("电灯", 100, 300);
    SetToolWord(LabToolSettings, "导线");
    // (122, 396) is the lamp's "∧" terminal, 22 right of and 96 below its corner at (100, 300), so
    // this press starts a wire.
    OnLabCanvasLeftPressed(122, 396, 0);
    OnLabCanvasMouseMoved(300, 300, 0);
    ASSERT_EQ(LabGesture.wiringInProgress, 1);
    LabGesture.selectedWire = 3;
    const int locks = rec.panelLocks;

    Click(122, 396);  // on the lamp, which a right release would short
    EXPECT_EQ(LabGesture.wiringInProgress, 0);
    EXPECT_TRUE(LabGesture.wirePath.IsEmpty());
    EXPECT_EQ(LabGesture.wireStart, "");
    EXPECT_EQ(LabGesture.selectedWire, 0);
    EXPECT_EQ(ToolWordOf(LabToolSettings), "导线");
    EXPECT_EQ(rec.panelLocks, locks + 1);
    EXPECT_EQ(rec.redraws.back(), 0);
    EXPECT_EQ(LabScene.components[lamp].setting, 0);
    // The release has put the flag back to 0; left at 1, it would make the next click look handled
    // too.
    EXPECT_EQ(LabGesture.rightPressHandled, 0);

    Click(122, 396);
    EXPECT_EQ(ToolWordOf(LabToolSettings), "");
    EXPECT_EQ(rec.radios[lab_controls::kSelectRadio], 1);
    EXPECT_EQ(LabScene.components[lamp].setting, 0);  // the release of the click that reset the tool
    EXPECT_TRUE(LabUndoStack.IsEmpty());
}

// While text is being typed, leaving the tool takes two clicks: the first turns the text into an
// annotation and ends the editing, the second returns to the select tool.
TEST_F(RightButton, KeepsTypedAnnotationAndLeavesTheAnnotationTool) {
    SetToolWord(LabToolSettings, "注释");
    LabGesture.annotationEditing = 1;
    rec.boxVisible = true;
    rec.boxText = "电流";
    Click(50, 50);
    EXPECT_EQ(LabScene.annotations.Count(), 1);
    EXPECT_EQ(LabGesture.annotationEditing, 0);
    EXPECT_EQ(ToolWordOf(LabToolSettings), "注释");
    Click(50, 50);
    EXPECT_EQ(ToolWordOf(LabToolSettings), "");
}

// On this 800 wide canvas the corner takes in x from 665 and y up to 77, so (664, 77) and (700,
// 78) fall just outside. A click in it asks for the opposite of what is shown: 0 gives 1, and 1
// gives 0. An empty expected list means the clock is not touched.
TEST_F(RightButton, ClockCornerSwitchesTheClockOnlyWhileAFlaskIsPowered) {
    platform::Canvas front(800, 600);
    LabFrontCanvas = &front;
    struct Case {
        int powered, shown, x, y;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {1, 0, 665, 77, {1}}, {1, 1, 799, 0, {0}}, {1, 0, 664, 77, {}},
        {1, 0, 700, 78, {}},  {0, 0, 700, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        clockDisplays.clear();
        LabPowered = c.powered;
        SwitchValues[DisplaySwitch::Clock] = c.shown;
        SetToolWord(LabToolSettings, "删除元素");  // the tool is reset and the corner still acts
        Click(c.x, c.y);
        EXPECT_EQ(clockDisplays, c.expected);
        EXPECT_EQ(ToolWordOf(LabToolSettings), "");
    }
    // The canvas is a local of this test, so the global pointer is dropped before it goes out of
    // scope.
    LabFrontCanvas = nullptr;
}

// Settings 0, 1 and 7 all become -1, and -1 becomes 0. The setting before the short is not
// remembered: a lamp at 7 goes to -1 and then to 0, not back to 7.
TEST_F(RightButton, ShortsAndMendsLampsAndResistors) {
    struct Case {
        const char* kind;
        int before, after;
    };
    const Case cases[] = {
        {"电灯", 0, -1},     {"电灯", -1, 0}, {"电灯", 7, -1},
        {"温变电灯", 0, -1}, {"电阻", 1, -1}, {"电阻", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.before);
        LabScene.components.Clear();
        LabUndoStack.Clear();
        rec.redraws.clear();
        Place("开关", 100, 100);  // under the same point, but not an instrument
        const int i = Place(c.kind, 100, 100);
        LabScene.components[i].setting = c.before;
        Click(140, 140);
        EXPECT_EQ(LabScene.components[i].setting, c.after);
        EXPECT_EQ(rec.properties.back(), std::make_pair(1, i));
        EXPECT_EQ(Analyses(), 1);
        EXPECT_EQ(LabUndoStack.Count(), 1);
    }
}

// The meter is right-clicked three times at one point: with the delete tool, with a wire in
// progress, and with neither. The last click takes effect, which proves that the point lies on the
// meter and that the first two were held back by the state, not by a miss.
TEST_F(RightButton, OtherToolsAndPartsOpenNothing) {
    Place("开关", 100, 100);
    const int meter = Place("流表双", 300, 100);
    LabGesture.selectedWire = 2;
    Click(150, 140);  // a switch: only the wire selection goes
    EXPECT_EQ(LabGesture.selectedWire, 0);
    EXPECT_TRUE(rec.properties.empty());

    SetToolWord(LabToolSettings, "删除元素");
    Click(350, 150);  // a meter, but the click returns to the select tool
    EXPECT_EQ(ToolWordOf(LabToolSettings), "");
    EXPECT_EQ(DialMeterName1, "");
    EXPECT_TRUE(rec.properties.empty());

    // A wire being drawn with the select tool (after a right press ended the wire tool's press)
    // still opens nothing.
    LabGesture.wiringInProgress = 1;
    Click(350, 150);
    EXPECT_EQ(DialMeterName1, "");

    LabGesture.wiringInProgress = 0;
    Click(350, 150);
    EXPECT_EQ(DialMeterName1, LabScene.components[meter].name);
}

// The click flips direction between 0 and 1, with no analysis and no undo snapshot, unlike the
// short of a lamp.
TEST_F(RightButton, FlaskThermometerIsAPictureOnly) {
    const int flask = Place("电热烧瓶", 100, 100);
    Click(150, 200);
    EXPECT_EQ(LabScene.components[flask].direction, 1);
    Click(150, 200);
    EXPECT_EQ(LabScene.components[flask].direction, 0);
    EXPECT_EQ(Analyses(), 0);
    EXPECT_TRUE(LabUndoStack.IsEmpty());
}

class InstrumentWindows : public RightButton {
  protected:
    void SetUp() override {
        RightButton::SetUp();
        InstallLabInstruments();
    }
    static platform::Window* Win(const std::string& name) { return platform::FindWindow(name); }
    static int Half() { return static_cast<int>(std::floor(platform::ScreenWidth() / 2.0)); }
    // Where a dial window asked to stand at `left` stands: inside the screen (the headless screen
    // is 800 wide, too narrow for two side by side).
    static int Placed(int left, const std::string& window) {
        // The window must be open, since its width is read, and no wider than the screen, or the
        // upper bound would fall below 0. With 800 pixels, Half() - 462 is 400 - 462 = -62 and
        // becomes 0, while Half() + 6 is 406 or whatever smaller value still fits the window.
        return std::clamp(left, 0, platform::ScreenWidth() - Win(window)->OuterBounds().width);
    }
};

// The window used last stands on the left, and a new meter goes into the other one. So a takes
// window 1, b takes window 2, c replaces a in window 1, and the last click finds b in window 2 and
// changes no names.
TEST_F(InstrumentWindows, ThreeMetersTakeTheDialWindowsInTurn) {
    const int a = Place("流表双", 100, 100);
    const int b = Place("压表双", 300, 100);
    const int c = Place("流计单", 500, 100);
    const std::string na = LabScene.components[a].name, nb = LabScene.components[b].name,
                      nc = LabScene.components[c].name;

    Click(150, 150);
    EXPECT_EQ(DialMeterName1, na);
    EXPECT_EQ(DialWindow1Open, 1);
    EXPECT_EQ(CurrentDialWindow, 1);
    EXPECT_EQ(LabUndoStack.Count(), 1);

    Click(350, 150);
    EXPECT_EQ(DialMeterName2, nb);
    EXPECT_EQ(DialWindow2Open, 1);
    EXPECT_EQ(CurrentDialWindow, 2);
    ASSERT_NE(Win("DialWindow2"), nullptr);
    EXPECT_EQ(Win("DialWindow2")->OuterBounds().left, Placed(Half() - 462, "DialWindow2"));
    EXPECT_EQ(Win("DialWindow1")->OuterBounds().left, Placed(Half() + 6, "DialWindow1"));

    Click(550, 150);  // the third meter replaces the one of the window not used last
    EXPECT_EQ(DialMeterName1, nc);
    EXPECT_EQ(DialMeterName2, nb);
    EXPECT_EQ(CurrentDialWindow, 1);
    EXPECT_EQ(Win("DialWindow1")->OuterBounds().left, Placed(Half() - 462, "DialWindow1"));

    Dial2State = 1;
    Click(350, 150);  // already shown: its window only moves to the left
    EXPECT_EQ(DialMeterName1, nc);
    EXPECT_EQ(DialMeterName2, nb);
    EXPECT_EQ(CurrentDialWindow, 2);
    EXPECT_EQ(Dial2State, 0);
    EXPECT_EQ(Win("DialWindow2")->OuterBounds().left, Placed(Half() - 462, "DialWindow2"));
    // Four clicks, four snapshots: the last one counts too, although no meter changed its window.
    EXPECT_EQ(LabUndoStack.Count(), 4);
}

// The boxes share one window. A click on another box hands it over with a new caption, and a
// second click on the same box closes it, where a dial window would stay open. Closing pushes a
// snapshot as well, which makes three.
TEST_F(InstrumentWindows, ResistanceBoxWindowOpensSwitchesBoxesAndCloses) {
    const int first = Place("电阻箱", 100, 100);
    const int second = Place("电阻箱", 400, 100);
    LabScene.components[second].resistance = 47.5;

    Click(150, 150);
    EXPECT_EQ(ResistanceBoxName, LabScene.components[first].name);
    EXPECT_EQ(ResistanceBoxWindowOpen, 1);
    ASSERT_NE(Win("ResistanceBoxWindow"), nullptr);
    EXPECT_EQ(Win("ResistanceBoxWindow")->Caption(), "电阻箱设置面板—" + LabScene.components[first].label);

    Click(450, 150);
    EXPECT_EQ(ResistanceBoxName, LabScene.components[second].name);
    EXPECT_EQ(Win("ResistanceBoxWindow")->Caption(), "电阻箱设置面板—" + LabScene.components[second].label);

    Click(450, 150);
    EXPECT_EQ(ResistanceBoxName, "");
    EXPECT_EQ(ResistanceBoxWindowOpen, 0);
    EXPECT_EQ(Win("ResistanceBoxWindow"), nullptr);
    EXPECT_EQ(LabUndoStack.Count(), 3);
}

TEST_F(InstrumentWindows, MultimeterWindowIsCaptionedByItsLabel) {
    const int m = Place("多用表", 100, 100);
    // A label of the test's own, set before the click, shows that the caption is the label with
    // "设置面板" after it.
    LabScene.components[m].label = "表A";
    Click(150, 150);
    EXPECT_EQ(MultimeterWindowOpen, 1);
    ASSERT_NE(Win("MultimeterWindow"), nullptr);
    EXPECT_EQ(Win("MultimeterWindow")->Caption(), "表A设置面板");
    EXPECT_EQ(LabUndoStack.Count(), 1);
}

}  // namespace
