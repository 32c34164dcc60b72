// The board's option handlers in the open window: the display switches and their preferences,
// the grid box, the rename box, the arrow spinners, the pen's choosers, the colour bars and the
// annotation font while a text is typed.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "board/board_editor.h"
#include "board/board_shell_port.h"
#include "editing/annotation_font.h"
#include "labview/pictures.h"
#include "model/scene_text.h"
#include "window_fixture.h"

using namespace board_controls;

namespace {

// Drives the board's option controls in an opened window and checks what each one leaves behind:
// the setting, the stored preference, the control's own text or picture, and the redraw it causes.
// Tests act through simulated mouse input, spins, list choices and menu items. Where drawing
// matters, the action runs inside Ops, which returns the drawing operations as text for Count and
// Has to search. Settings, scene and gesture state are globals shared with the handlers, so tests
// plant marker values first to prove that a handler wrote, or did not write. SetUp opens the
// window before hooking the pointer callback; TearDown puts the shell port back.
class BoardOptionsTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        // Saved before a test can replace a callback in the port. The rename test installs a
        // lambda that refers to its own local vector, which would dangle if it outlived that test.
        savedShellPort_ = BoardShellPortOf(BoardEditor());
        // The palette is a global, so it is loaded by the first test that finds it empty and
        // reused after that. The colour tests read their expected values from its pixels.
        if (PaletteBitmap.Width() == 0) PaletteBitmap = LoadManifestTable("PaletteBitmap")[1];
        // The previous hook is copied by value into the new one, which notes the pointer for the
        // front canvas and then passes each call on, so the window still gets its pointer.
        Open();
        // The pointers the tools give the canvas, as the window's port is asked for them.
        const Hook<void(const std::string&, int)> setPointer = TheBoardControls.setPointer;
        TheBoardControls.setPointer = [this, setPointer](const std::string& control, int pointer) {
            if (control == kFrontCanvas) canvasPointer = pointer;
            setPointer(control, pointer);
        };
    }
    void TearDown() override {
        BoardShellPortOf(BoardEditor()) = savedShellPort_;
        BoardWindowTest::TearDown();
    }

    // The fallback "(none)" keeps a missing key apart from one stored as an empty string, which is
    // what the switches store for their hidden state.
    static std::string Pref(const char* key) { return platform::ReadStoreValue(key, "(none)"); }
    static std::string Prompt() { return C(kPromptBox).Text(); }
    // Sends a press with no release, so the controls tested through it must act on the button
    // going down.
    static void Press(const std::string& control) {
        C(control).SimulateMouse(platform::Control::SimPress, 2, 2);
    }

    // The drawing ops of one action on a canvas, the drawing it asks for included.
    static std::vector<std::string> Ops(platform::Canvas& canvas, const std::function<void()>& act) {
        // Redraws still waiting from earlier steps are run before the recorder is attached;
        // otherwise they would be logged as if the action had caused them.
        platform::FinishRedraws();
        std::vector<std::string> log;
        canvas.SetRecorder(&log);
        act();
        // A redraw the action asks for may wait for the event loop, so it is forced while the
        // recorder is still attached. The recorder then has to go, as it points at a local vector.
        platform::FinishRedraws();
        canvas.SetRecorder(nullptr);
        return log;
    }
    // Matches at the start of an operation only: "Text(" counts text calls whatever their
    // arguments, and does not count an operation that merely contains the word.
    static int Count(const std::vector<std::string>& log, const std::string& prefix) {
        int n = 0;
        for (const std::string& op : log) n += op.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    static bool Has(const std::vector<std::string>& log, const std::string& op) {
        for (const std::string& o : log)
            if (o == op) return true;
        return false;
    }

    // Empty pictures count as different, so a box without a picture cannot pass by matching
    // another empty one.
    static bool SamePixels(const platform::Picture& a, const platform::Picture& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height() || a.IsEmpty()) return false;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.PixelAt(x, y) != b.PixelAt(x, y)) return false;
        return true;
    }

    // The last pointer asked for on the front canvas. Tests set it back to -1 before an action, so
    // that an older request is not taken for a new one.
    int canvasPointer = -1;

  private:
    BoardShellPortRecord savedShellPort_;
};

// A lamp labelled L1 and a rheostat, whose slider carries the "P" mark.
const char kLampAndRheostat[] =
    "SCENE|1|2‖"
    "■电灯1|L1|1|电灯|0|0|3|4|0|10|0|6|0|0|22|0|0|0|0‖"
    "■变阻器1|R1|1|变阻器|50|0|9|4|0|50|0|0|0|0|29|0|0|0|0‖";

TEST_F(BoardOptionsTest, DisplaySwitchesSetChecksPreferencesAndTheDrawing) {
    ASSERT_EQ(ParseExperiment(kLampAndRheostat, Editor::Board).status, ParseStatus::Complete);
    struct Case {
        const char* item;
        const char* other;
        const char* key;
        const char* stored;
        int namesShown, marksShown;
    };
    // The rows build on each other: each changes one switch and expects the other as the row
    // before left it. Names are still shown in the last two rows because the second row turned
    // them on.
    const Case cases[] = {
        {"隐藏元件名", "显示元件名", "XSSHM", "", 0, 0},
        {"显示元件名", "隐藏元件名", "XSSHM", "Z", 1, 0},
        {"显示标识P", "隐藏标识P", "XSPBS", "Z", 1, 1},
        {"隐藏标识P", "显示标识P", "XSPBS", "", 1, 0},
    };
    // Filled by the first row, where names are hidden, and compared in the second, so the order of
    // these rows matters.
    int textsWithoutNames = -1;
    for (const Case& c : cases) {
        // Each item is chosen twice. The second choice must leave the same state, which a handler
        // that merely toggled would fail.
        for (int again = 0; again < 2; ++again) {
            SCOPED_TRACE(std::string(c.item) + (again ? " again" : ""));
            // Overwrites the preference before each choice, so the check below also proves that
            // choosing an item already in force stores its value again.
            platform::WriteStoreValue(c.key, "x");
            const auto log = Ops(*BoardView().backCanvas, [&] { Board()->TriggerMenuItem(c.item); });
            EXPECT_TRUE(Board()->MenuItemChecked(c.item));
            EXPECT_FALSE(Board()->MenuItemChecked(c.other));
            EXPECT_EQ(Pref(c.key), c.stored);
            EXPECT_EQ(SwitchValues[DisplaySwitch::BoardNames], c.namesShown);
            EXPECT_EQ(SwitchValues[DisplaySwitch::BoardMarks], c.marksShown);
            // The redraw shows the switch: the labels add texts, the slider's mark is a "P".
            const int texts = Count(log, "Text(");
            if (c.namesShown == 0) textsWithoutNames = texts;
            // Text counts are compared only while the marks are off, because the slider's "P" is
            // itself a text operation and would blur the effect of the names.
            if (c.namesShown == 1 && c.marksShown == 0) {
                EXPECT_GT(texts, textsWithoutNames);
            }
            bool mark = false;
            // A text operation ends with the string drawn, so the mark is recognised by ",P)" at
            // the end. The labels L1 and R1 cannot match.
            for (const std::string& op : log)
                mark = mark || (op.rfind("Text(", 0) == 0 && op.ends_with(",P)"));
            EXPECT_EQ(mark, c.marksShown == 1);
        }
    }
}

TEST_F(BoardOptionsTest, TheGridBoxSwitchesTheGridAndItsPictureAndExplainsItself) {
    auto doubleClick = [] { C(kGridBox).SimulateMouse(platform::Control::SimDoubleClick, 5, 5); };
    // The grid starts out shown, so the first double click hides it and the second brings it back.
    const auto hidden = Ops(*BoardView().backCanvas, doubleClick);
    EXPECT_EQ(BoardView().gridShown, 0);
    EXPECT_TRUE(SamePixels(C(kGridBox).ShownPicture(), BoardGridBoxPicture(0)));
    const auto shown = Ops(*BoardView().backCanvas, doubleClick);
    EXPECT_EQ(BoardView().gridShown, 1);
    EXPECT_TRUE(SamePixels(C(kGridBox).ShownPicture(), BoardGridBoxPicture(1)));
    EXPECT_FALSE(SamePixels(BoardGridBoxPicture(0), BoardGridBoxPicture(1)));
    // The redraw without the grid must still have drawn something; otherwise the line comparison
    // that follows would hold even if hiding the grid had stopped the redraw altogether.
    EXPECT_GT(hidden.size(), 0u);
    EXPECT_GT(Count(shown, "Line("), Count(hidden, "Line("));

    C(kGridBox).SimulateMouse(platform::Control::SimMove, 5, 5);
    EXPECT_EQ(Prompt(),
              "√图标代表显示虚线网格，双击可隐藏虚线网格并切换成？图标\r\n"
              "？图标代表隐藏虚线网格，双击可显示虚线网格并切换成√图标");
}

TEST_F(BoardOptionsTest, TheNameBoxRenamesOnlyASelectedComponent) {
    std::vector<std::string> requests;
    // Stands in for the dialog and records what was requested, so no dialog has to open during the
    // test.
    BoardShellPortOf(BoardEditor()).openParameterDialog = [&](const std::string& r, double) {
        requests.push_back(r);
    };
    Press(kNameBox);
    EXPECT_TRUE(requests.empty());
    ASSERT_EQ(ParseExperiment(kLampAndRheostat, Editor::Board).status, ParseStatus::Complete);
    // Components count from 1, so this selects the rheostat, the second one in the scene text.
    BoardSelectedComponent = 2;
    Press(kNameBox);
    EXPECT_EQ(requests, std::vector<std::string>{"修改手绘元件名称"});
}

TEST_F(BoardOptionsTest, TheKindSpinnerWrapsAndRedrawsThePreview) {
    struct Case {
        int from, step, want;
    };
    // The step is added first, then anything above 1 becomes 0 and anything below 0 becomes 1.
    // From 5 a step down gives 4 and so 0; from -3 a step up gives -2 and so 1.
    for (const Case c : {Case{0, 1, 1}, Case{1, 1, 0}, Case{0, -1, 1}, Case{1, -1, 0}, Case{5, 1, 0},
                         Case{5, -1, 0}, Case{-3, 1, 1}, Case{-3, -1, 1}}) {
        SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.step));
        BoardEditor().settings->arrowKind = c.from;
        BoardEditor().settings->colour = 0x00123456;
        const auto log = Ops(C(kArrowPreview).Raster(), [&] { C(kArrowKindSpinner).Spin(c.step); });
        EXPECT_EQ(BoardEditor().settings->arrowKind, c.want);
        EXPECT_EQ(Pref("SHJLX"), std::to_string(c.want));
        ASSERT_FALSE(log.empty());
        // The preview has to be wiped before the new arrow is drawn, and the next check makes sure
        // that something follows the wipe.
        EXPECT_EQ(log.front().rfind("Clear(", 0), 0u);
        EXPECT_GT(log.size(), 1u);
    }
}

TEST_F(BoardOptionsTest, TheHeadSpinnerClampsAndNarrowsTheShaftWithoutStoringIt) {
    struct Case {
        const char* head;
        const char* shaft;
        int step;
        int wantHead;
        const char* wantShaftBox;
        int wantShaft;  // the setting; 99 the one before the click
    };
    // The head stays within 10 to 30 and the shaft may be at most head / 2 - 3 in whole numbers.
    // Head 20 stepped down gives 19, so the limit is 9 - 3 = 6 and a shaft of 7 becomes 6. Head 22
    // stepped up gives 23 with limit 8, so 7.5 stays as typed. Text that is no number ends at 10
    // whichever way the step goes, and "12.9" counts as 12.
    const Case cases[] = {
        {"30", "3", 1, 30, "3", 99},    {"10", "2", -1, 10, "2", 99},  {"20", "7", -1, 19, "6", 6},
        {"abc", "2", 1, 10, "2", 99},   {"abc", "2", -1, 10, "2", 99}, {"12.9", "2", -1, 11, "2", 99},
        {"1e30", "2", -1, 30, "2", 99}, {"21", "7.5", -1, 20, "7", 7}, {"22", "7.5", 1, 23, "7.5", 99},
        {"12", "5", 1, 13, "3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.head) + " " + c.shaft + " " + std::to_string(c.step));
        C(kHeadLengthBox).SetText(c.head);
        C(kShaftWidthBox).SetText(c.shaft);
        BoardEditor().settings->arrowShaftWidth = 99;
        // Planted to show that narrowing the shaft changes its box and its setting but leaves the
        // stored preference alone, while the head's own value is stored.
        platform::WriteStoreValue("SHJBC", "7");
        const auto log = Ops(C(kArrowPreview).Raster(), [&] { C(kHeadLengthSpinner).Spin(c.step); });
        EXPECT_EQ(BoardEditor().settings->arrowHeadLength, c.wantHead);
        EXPECT_EQ(C(kHeadLengthBox).Text(), std::to_string(c.wantHead));
        EXPECT_EQ(Pref("SHJRC"), std::to_string(c.wantHead));
        EXPECT_EQ(C(kShaftWidthBox).Text(), c.wantShaftBox);
        EXPECT_EQ(BoardEditor().settings->arrowShaftWidth, c.wantShaft);
        EXPECT_EQ(Pref("SHJBC"), "7");
        const int cap = c.wantHead / 2 - 3;
        EXPECT_EQ(Prompt(), "当前箭刃长对应的箭柄粗上限值为" + std::to_string(cap) + "。");
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front().rfind("Clear(", 0), 0u);
    }
}

TEST_F(BoardOptionsTest, TheShaftSpinnerKeepsWithinOneAndTheHeadsLimit) {
    struct Case {
        int head;
        const char* shaft;
        int step;
        int want;
    };
    // The box's text loses its fraction before the step, so "4.8" stepped down gives 3. The result
    // is then held between 1 and head / 2 - 3: with head 10 the limit is 2, so 9 becomes 2 in
    // either direction. Text that is no number counts as 0 and ends at 1 both ways.
    const Case cases[] = {
        {10, "2", 1, 2},   {10, "1", -1, 1},   {10, "9", 1, 2},   {10, "9", -1, 2},
        {15, "abc", 1, 1}, {15, "abc", -1, 1}, {30, "11", 1, 12}, {30, "4.8", -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.head) + " " + c.shaft + " " + std::to_string(c.step));
        BoardEditor().settings->arrowHeadLength = c.head;
        C(kHeadLengthBox).SetText("0");  // the stored head counts, not the box
        C(kShaftWidthBox).SetText(c.shaft);
        const auto log = Ops(C(kArrowPreview).Raster(), [&] { C(kShaftWidthSpinner).Spin(c.step); });
        EXPECT_EQ(BoardEditor().settings->arrowShaftWidth, c.want);
        EXPECT_EQ(C(kShaftWidthBox).Text(), std::to_string(c.want));
        // Unlike the narrowing done by the head spinner, a click on the shaft's own spinner does
        // store the width.
        EXPECT_EQ(Pref("SHJBC"), std::to_string(c.want));
        EXPECT_EQ(Prompt(), "当前箭刃长对应的箭柄粗上限值为" + std::to_string(c.head / 2 - 3) + "。");
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front().rfind("Clear(", 0), 0u);
    }
}

TEST_F(BoardOptionsTest, ThePenChoosersOpenUnderTheirLabelsAndSetThePen) {
    platform::Control& widths = C(kPenWidthList);
    platform::Control& modes = C(kLineModeList);
    EXPECT_EQ(C(kPenWidthLabel).Text(), "3");
    EXPECT_EQ(C(kLineModeLabel).Text(), "自由曲线");

    Press(kPenWidthLabel);
    ASSERT_TRUE(widths.Visible());
    EXPECT_EQ(widths.Bounds().left, 40);
    EXPECT_EQ(widths.Bounds().top, 73);
    // List items count from 0 and widths from 1, so item 9 is width 10.
    widths.ChooseItem(9);
    EXPECT_EQ(BoardEditor().settings->penWidth, 10);
    EXPECT_EQ(C(kPenWidthLabel).Text(), "10");
    EXPECT_TRUE(widths.Visible());  // it stays open for another try
    // The drop button toggles: it closes the list that the choice left open, and the next press
    // opens it again.
    Press(kPenWidthDrop);
    EXPECT_FALSE(widths.Visible());
    Press(kPenWidthDrop);
    EXPECT_TRUE(widths.Visible());
    // The focus handler is called directly, which tests the closing without moving the focus to
    // another control.
    OnBoardPenWidthListLostFocus();
    EXPECT_FALSE(widths.Visible());

    Press(kLineModeDrop);
    ASSERT_TRUE(modes.Visible());
    EXPECT_EQ(modes.Bounds().left, 40);
    EXPECT_EQ(modes.Bounds().top, 53);
    modes.ChooseItem(3);
    // Here a choice closes the list, unlike the width list above.
    EXPECT_FALSE(modes.Visible());
    EXPECT_EQ(BoardEditor().settings->lineMode, "水平线");
    EXPECT_EQ(C(kLineModeLabel).Text(), "水平线");
    Press(kLineModeLabel);
    EXPECT_TRUE(modes.Visible());
    OnBoardLineModeListLostFocus();
    EXPECT_FALSE(modes.Visible());
}

TEST_F(BoardOptionsTest, AColourPickKeepsTheDrawingToolsAndTurnsTheOthersIntoTheBrush) {
    struct Case {
        const char* word;
        const char* after;
    };
    // Wire, annotation, arrow and pen draw in the chosen colour, so a pick leaves them in force.
    // Selecting, deleting and placing a component give way to the brush.
    const Case cases[] = {
        {"", "染色"},     {"删除元素", "染色"}, {"电灯", "染色"}, {"染色", "染色"},
        {"导线", "导线"}, {"注释", "注释"},     {"箭头", "箭头"}, {"画笔", "画笔"},
    };
    // The expected colour is read from the same point the press below hits, so the test does not
    // depend on particular palette values.
    const int32_t picked = PaletteBitmap.PixelAt(70, 12);
    ASSERT_GE(picked, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        ChooseGridToolEntry(BoardEditor(), c.word);
        // The lamp's button and the select radio are checked by hand, so that there is a checked
        // control which the change to the brush must release.
        if (std::string(c.word) == "电灯") C(kFirstToolButton).SetChecked(true);
        if (std::string(c.word) == "") C(kSelectRadio).SetChecked(true);
        const int page = C(kPanelTabs).SelectedIndex();
        BoardEditor().settings->colour = 0;
        // The move puts the bar's hint in the prompt first. The press must then leave that hint
        // standing, even when it changes the tool.
        C(kArrowColourBar).SimulateMouse(platform::Control::SimMove, 70, 12);
        const std::string hint = Prompt();
        canvasPointer = -1;
        const auto preview = Ops(C(kArrowPreview).Raster(), [] {
            C(kArrowColourBar).SimulateMouse(platform::Control::SimPress, 70, 12);
        });
        EXPECT_EQ(BoardEditor().settings->colour, picked);
        EXPECT_EQ(C(kWireSwatch).BackColour(), picked);
        EXPECT_EQ(C(kAnnotationBox).ForeColour(), picked);
        EXPECT_EQ(ToolWordOf(*BoardEditor().settings), c.after);
        EXPECT_EQ(C(kPanelTabs).SelectedIndex(), page);
        EXPECT_EQ(Prompt(), hint);
        // The preview is drawn over, not cleared.
        EXPECT_FALSE(preview.empty());
        EXPECT_EQ(Count(preview, "Clear("), 0);
        // Pointer and buttons are checked only in rows where the pick really changes the tool; a
        // brush already in use is left out.
        if (std::string(c.after) == "染色" && std::string(c.word) != "染色") {
            EXPECT_EQ(canvasPointer, PointerBrush);
            for (const char* radio : {kSelectRadio, kDeleteRadio, kWireRadio})
                EXPECT_FALSE(C(radio).Checked());
            for (const std::string& button : BoardView().pressedButtons) EXPECT_FALSE(C(button).Checked());
        }
    }
    // Every bar gives the palette's pixel under the press.
    C(kPenColourBar).SimulateMouse(platform::Control::SimPress, 3, 20);
    EXPECT_EQ(BoardEditor().settings->colour, PaletteBitmap.PixelAt(3, 20));
}

TEST_F(BoardOptionsTest, TheColourBarHintFollowsTheTool) {
    const std::string brush =
        "颜料刷子用法： "
        "用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头、画笔画的线可更改其颜色。\r\n"
        "取消颜料刷子： 在绘图区右击鼠标可切换到选择工具。";
    // The tools that keep their place when a colour is picked have a hint of their own; the rest
    // share the brush's text, since a pick would turn them into it.
    const std::pair<const char*, std::string> cases[] = {
        {"箭头", "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。"},
        {"注释", "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。"},
        {"导线", "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。"},
        {"画笔", "当画笔按钮处于按下状态时，点击右下角彩条可画相应色彩的线。"},
        {"", brush},
        {"删除元素", brush},
        {"染色", brush},
        {"电阻", brush},
    };
    for (const auto& [word, hint] : cases) {
        SCOPED_TRACE(word);
        ChooseGridToolEntry(BoardEditor(), word);
        for (const char* bar : {kComponentColourBar, kAnnotationColourBar, kArrowColourBar, kPenColourBar}) {
            // Cleared for each bar, so the text has to come from that bar's move and not from the
            // one before. The same hint is expected from all four, because the tool decides and
            // not the bar.
            C(kPromptBox).SetText("");
            C(bar).SimulateMouse(platform::Control::SimMove, 10, 10);
            EXPECT_EQ(Prompt(), hint) << bar;
        }
    }
}

// The annotation font page while a three-line text is typed: each control resizes the box from
// its top-left corner and reads the caret's offset again.
TEST_F(BoardOptionsTest, EachFontControlRefitsTheTypedAnnotation) {
    const std::string text = "ab\r\nlonger line\r\nc";
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const int faces = C(kFontNameList).ItemCount();
    // Guards the index faces - 1, which would be -1 with an empty list.
    ASSERT_GT(faces, 0);
    // The controls keep their state from case to case: the size chosen first still holds when
    // underline is pressed last, so the final annotation carries every change.
    const Case cases[] = {
        {"size 48",
         [] {
             Press(kFontSizeLabel);
             C(kFontSizeList).ChooseItem(15);
         }},
        {"face",
         [faces] {
             Press(kFontNameDrop);
             C(kFontNameList).ChooseItem(faces - 1);
         }},
        {"bold", [] { Press(kBoldValue); }},
        {"italic", [] { Press(kItalicItem); }},
        {"underline", [] { Press(kUnderlineValue); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseGridToolEntry(BoardEditor(), "注释");
        TheBoardControls.openAnnotationBox({120, 90, 30, 20});
        platform::Control& box = C(kAnnotationBox);
        box.SetText(text);
        // A position past the end is brought back to the last one, so reading it gives the text's
        // end without counting the line breaks by hand.
        box.SetCaretPosition(INT_MAX);
        const int end = box.CaretPosition();
        // The caret is moved away from the end, so finding it there afterwards shows that the font
        // control put it there.
        box.SetCaretPosition(2);
        // A marker offset; a control that failed to read the caret's offset again would leave it
        // in place.
        GridGestureOf(BoardEditor()).annotationOffset = {-7, -7};
        c.act();
        const platform::CanvasFont font = box.Font();
        const AnnotationTextSize want = MeasureAnnotationText(text, C(kFrontCanvas).Raster(), font);
        EXPECT_EQ(box.Bounds(), (platform::Rect{120, 90, want.width, want.height}));
        // Three typed lines give three line heights, plus 8 pixels for the box as a whole and not
        // for each line.
        EXPECT_EQ(want.height, want.line * 3 + 8);
        EXPECT_EQ(BoardEditor().settings->annotationCharWidth, want.pad);
        EXPECT_EQ(BoardEditor().settings->annotationLineHeight, want.line);
        EXPECT_NE(GridGestureOf(BoardEditor()).annotationOffset, (Point{-7, -7}));
        EXPECT_EQ(box.CaretPosition(), end);
        EXPECT_FALSE(C(kFontNameList).Visible());
        EXPECT_FALSE(C(kFontSizeList).Visible());
        // Stores the annotation so that the next case starts with a newly opened box. Five cases
        // therefore leave the five annotations counted below.
        CommitBoardAnnotation();
    }
    EXPECT_EQ(C(kFontSizeLabel).Text(), "48");
    EXPECT_EQ(C(kFontNameLabel).Text(), C(kFontNameList).ItemText(faces - 1));
    EXPECT_EQ(C(kAnnotationBox).Font().size, 48);
    // The committed annotation keeps the font of the page.
    ASSERT_EQ(BoardScene.annotations.Count(), 5);
    EXPECT_EQ(BoardScene.annotations[5].font.size, 48);
    EXPECT_EQ(BoardScene.annotations[5].font.bold, 1);
    EXPECT_EQ(BoardScene.annotations[5].font.italic, 1);
    EXPECT_EQ(BoardScene.annotations[5].font.underline, 1);
}

TEST_F(BoardOptionsTest, StylesFlipByTheirCaptionsAndAHiddenBoxStaysPut) {
    platform::Control& box = C(kAnnotationBox);
    const platform::Rect before = box.Bounds();
    struct Case {
        const char* item;
        const char* value;
        // A pointer to the font's member lets one loop check a different flag in each row.
        int platform::CanvasFont::*flag;
    };
    const Case cases[] = {{kBoldItem, kBoldValue, &platform::CanvasFont::bold},
                          {kItalicItem, kItalicValue, &platform::CanvasFont::italic},
                          {kUnderlineItem, kUnderlineValue, &platform::CanvasFont::underline}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The caption and the value label both flip the style: this press turns it on, and the
        // press on the value turns it off again.
        Press(c.item);
        EXPECT_EQ(C(c.value).Text(), "是");
        EXPECT_EQ(box.Font().*c.flag, 1);
        Press(c.value);
        EXPECT_EQ(C(c.value).Text(), "否");
        EXPECT_EQ(box.Font().*c.flag, 0);
        // Any caption but "否" turns the style off.
        C(c.value).SetText("?");
        // The font flag is already 0 here, so a handler that flipped the flag instead of reading
        // the caption would turn the style on and fail.
        Press(c.value);
        EXPECT_EQ(C(c.value).Text(), "否");
        EXPECT_EQ(box.Font().*c.flag, 0);
    }
    // Bold on presets the next annotation: the measures follow, the hidden box does not move.
    Press(kBoldValue);
    EXPECT_FALSE(box.Visible());
    EXPECT_EQ(box.Bounds(), before);
    // Measured with the font now bold. An empty text is as wide as the padding alone and one line
    // high, which gives the box size expected for the next annotation.
    const AnnotationTextSize want = MeasureAnnotationText("", C(kFrontCanvas).Raster(), box.Font());
    EXPECT_EQ(BoardEditor().settings->annotationCharWidth, want.pad);
    EXPECT_EQ(GridGestureOf(BoardEditor()).annotationBoxWidth, want.pad);
    EXPECT_EQ(GridGestureOf(BoardEditor()).annotationBoxHeight, want.line + 8);
}

TEST_F(BoardOptionsTest, TheFontListsOpenUnderTheirValueLabelsOneAtATime) {
    platform::Control& names = C(kFontNameList);
    platform::Control& sizes = C(kFontSizeList);
    Press(kFontSizeDrop);
    ASSERT_TRUE(sizes.Visible());
    EXPECT_EQ(sizes.Bounds().left, 27);
    EXPECT_EQ(sizes.Bounds().top, 106);
    Press(kFontSizeDrop);
    EXPECT_FALSE(sizes.Visible());
    Press(kFontSizeLabel);
    EXPECT_TRUE(sizes.Visible());
    Press(kFontNameLabel);
    ASSERT_TRUE(names.Visible());
    // The face's name has a row of its own under its caption.
    EXPECT_EQ(names.Bounds().left, 4);
    EXPECT_EQ(names.Bounds().top, 86);
    // Both focus handlers are called directly, and neither list may be left open after them.
    OnBoardFontSizeListLostFocus();
    OnBoardFontNameListLostFocus();
    EXPECT_FALSE(sizes.Visible());
    EXPECT_FALSE(names.Visible());

    // A size chosen with no annotation being typed closes the list too and presets the next one.
    ASSERT_FALSE(C(kAnnotationBox).Visible());
    Press(kFontSizeLabel);
    ASSERT_TRUE(sizes.Visible());
    // Item 15 is size 48, the same entry the typed annotation test uses.
    sizes.ChooseItem(15);
    EXPECT_FALSE(sizes.Visible());
    EXPECT_EQ(C(kFontSizeLabel).Text(), "48");
    EXPECT_EQ(C(kAnnotationBox).Font().size, 48);
}

TEST_F(BoardOptionsTest, TheAnnotationBoxFollowsItsText) {
    platform::Control& box = C(kAnnotationBox);
    TheBoardControls.openAnnotationBox({50, 60, 10, 10});
    const AnnotationTextSize empty = MeasureAnnotationText("", C(kFrontCanvas).Raster(), box.Font());
    // Two line breaks make three empty lines, so the height is three lines plus 8 while the width
    // stays at the padding. The empty text comes second, so the box must also shrink again, to one
    // line.
    for (const auto& [text, lines] : {std::pair<std::string, int>{"\r\n\r\n", 3}, {"", 1}}) {
        SCOPED_TRACE(lines);
        box.SetText(text);
        EXPECT_EQ(box.Bounds(), (platform::Rect{50, 60, empty.pad, empty.line * lines + 8}));
    }
    // Setting the text is enough to refit the box, and its top-left corner stays at 50, 60 while
    // the width now follows the words.
    box.SetText("wide text");
    const AnnotationTextSize wide = MeasureAnnotationText("wide text", C(kFrontCanvas).Raster(), box.Font());
    EXPECT_EQ(box.Bounds(), (platform::Rect{50, 60, wide.width, wide.height}));
}

}  // namespace
