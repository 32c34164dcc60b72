/*
 * Drives the lab's tool box handlers and checks the tool word they choose along with what the user
 * interface is told: buttons, radios, pointers, page and prompt, all recorded in `rec`. A click on
 * a tool also ends what was under way, so further tests cover turning the typing box into an
 * annotation and dropping a half-drawn wire or a drag. The handlers share the globals
 * `LabToolSettings`, `LabGesture` and `LabToolScroll`, and the tests set these directly to create
 * a starting state.
 */
#include "labedit/tool_box.h"

#include <gtest/gtest.h>

#include "editing/shared_tools.h"
#include "lab_fixture.h"
#include "labview/lab_view_state.h"

namespace {

using ToolBox = LabTest;

TEST_F(ToolBox, ScrollingTogglesBetweenTopAndBottomAndChecksTheCurrentTool) {
    // The box has 21 entries, the pen being the last, so 14 buttons leave a scroll of 21 - 14 = 7.
    // A button's entry is its tag plus the scroll: button 1 then shows entry 8 and button 14 entry
    // 21. "电源" is entry 1, which no button can show at that scroll.
    MakeButtons(14);
    SetToolWord(LabToolSettings, "电源");
    EXPECT_EQ(RefreshLabComponentButtons(), 14);
    EXPECT_EQ(rec.buttonChecked[1], 1);
    EXPECT_EQ(rec.buttonPosition[14], 14);

    OnLabToolBoxScrollPressed();
    EXPECT_EQ(LabToolScroll, 7);
    EXPECT_EQ(rec.scrollUp, 1);
    EXPECT_EQ(rec.buttonPosition[1], 8);
    EXPECT_EQ(rec.buttonPosition[14], 21);
    for (int tag = 1; tag <= 14; ++tag) EXPECT_EQ(rec.buttonChecked[tag], 0) << tag;  // "电源" scrolled away

    OnLabToolButtonClicked(14);  // the last entry on screen is the pen
    EXPECT_EQ(ToolWordOf(LabToolSettings), "画笔");
    RefreshLabComponentButtons();
    EXPECT_EQ(rec.buttonChecked[14], 1);

    OnLabToolBoxScrollPressed();
    EXPECT_EQ(LabToolScroll, 0);
    EXPECT_EQ(rec.scrollUp, 0);
    EXPECT_EQ(rec.buttonPosition[1], 1);
    // Two in all, after two scroll presses and one tool click.
    EXPECT_EQ(rec.focusCount, 2);
}

TEST_F(ToolBox, ToolButtonsSetPagePointersAndPrompt) {
    struct Case {
        int tag;
        const char* tool;
        int page;
        const char* ownBars;  // "" when the tool is a kind to place
        int canvasPointer;
        const char* prompt;
    };
    // Without scrolling, a tag is the entry's own number, so tag 21 reaches the pen that button 14
    // reached at scroll 7. The three drawing tools open pages of their own, while a kind to place
    // uses page 0.
    const Case cases[] = {
        {19, "注释", 1, "实物注释彩条框小", PointerIBeam, ""},
        {20, "箭头", 2, "实物箭头彩条框小", PointerCross, ""},
        {21, "画笔", 3, "实物画笔彩条框小", PointerCross, ""},
        {8, "变阻器", 0, "", PointerCross, "placing hint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // Emptied for each row, so that a pointer found afterwards was either set by this click or
        // is the one planted on the next line.
        rec.pointers.clear();
        rec.pointers["实物元件彩条框小"] = PointerCross;  // left over from the wire tool
        OnLabToolButtonClicked(c.tag);
        EXPECT_EQ(ToolWordOf(LabToolSettings), c.tool);
        EXPECT_EQ(rec.page, c.page);
        EXPECT_EQ(rec.pointers["实物前画板"], c.canvasPointer);
        EXPECT_EQ(rec.prompt, c.prompt);
        if (std::string(c.ownBars).empty()) {
            EXPECT_EQ(rec.pointers["实物元件彩条框小"], PointerBrush);
            EXPECT_EQ(rec.pointers["实物元件彩条框大"], PointerBrush);
        } else {
            // Only the tool's own colour bars change; the component bars keep their pointer.
            EXPECT_EQ(rec.pointers[c.ownBars], c.canvasPointer);
            EXPECT_EQ(rec.pointers["实物元件彩条框小"], PointerCross);
            // `count` is used because reading with `[]` would insert the missing entry. The large
            // component bar was never planted, so its absence proves that the click did not touch
            // it.
            EXPECT_EQ(rec.pointers.count("实物元件彩条框大"), 0u);
        }
    }
    // One preview in total for the four clicks.
    EXPECT_EQ(rec.arrowPreviews, 1);
}

TEST_F(ToolBox, RadiosSwatchEyedropperAndReset) {
    MakeButtons(3);
    OnLabDeleteToolClicked();
    EXPECT_EQ(ToolWordOf(LabToolSettings), "删除元素");
    EXPECT_EQ(rec.pointers["实物前画板"], PointerEraser);

    // Pressing the colour swatch also selects the wire tool, so the radios, pointers and prompt
    // must follow as if the tool itself had been chosen.
    OnLabWireSwatchPressed();
    EXPECT_EQ(ToolWordOf(LabToolSettings), "导线");
    EXPECT_EQ(rec.radios["实物_导线"], 1);
    EXPECT_EQ(rec.radios["实物_选择"], 0);
    EXPECT_EQ(rec.pointers["实物元件彩条框大"], PointerCross);
    EXPECT_EQ(rec.buttonChecked[3], 0);
    EXPECT_NE(rec.prompt.find("   导线颜色："), std::string::npos);

    // A page no earlier step here would leave, so a page change by the eyedropper would show.
    rec.page = 2;
    OnLabEyedropperSelected();
    EXPECT_EQ(ToolWordOf(LabToolSettings), "吸管");
    EXPECT_EQ(rec.pointers["实物前画板"], PointerEyedropper);
    EXPECT_EQ(rec.radios["实物_导线"], 0);
    EXPECT_EQ(rec.page, 2);  // the panels stay

    // With prompts hidden, the bar must show the notice about hiding instead of the circuit's text
    // set on the next line.
    PromptHidden = 1;
    LabPromptText = "电路中有短接";
    OnLabSelectToolClicked();
    EXPECT_EQ(ToolWordOf(LabToolSettings), "");
    // Sets the word without going through a handler, so `ResetLabTool` has a tool to take back.
    // The empty word stands for the select tool.
    SetToolWord(LabToolSettings, "电灯");
    ResetLabTool();
    EXPECT_EQ(ToolWordOf(LabToolSettings), "");
    EXPECT_EQ(rec.radios["实物_选择"], 1);
    EXPECT_EQ(rec.radios["实物_删除"], 0);
    EXPECT_EQ(rec.pointers["实物前画板"], PointerHand);
    EXPECT_EQ(rec.prompt, "已隐藏电路提示，双击提示栏恢复显示。");
    // These globals outlive the test, so they are put back by hand.
    PromptHidden = 0;
    LabPromptText = "";
}

TEST_F(ToolBox, CommittingTheAnnotationBox) {
    rec.boxBounds = {100, 50, 120, 40};
    LabGesture.annotationOffset = {3, 2};
    LabToolSettings.annotationCharWidth = 18;
    LabToolSettings.annotationLineHeight = 12;
    LabToolSettings.colour = 0x0000FF;
    rec.boxFont.face = "Arial";

    // Hidden box: nothing happens, the text stays.
    rec.boxText = "早";
    CommitAnnotation(LabEditor());
    EXPECT_EQ(rec.boxText, "早");
    EXPECT_TRUE(LabScene.annotations.IsEmpty());

    // Only blanks: dropped, but the box is hidden and emptied.
    rec.boxVisible = true;
    // The blanks include the full-width space U+3000 as well as plain spaces; text made of both
    // counts as empty.
    rec.boxText = " \u3000 ";
    CommitAnnotation(LabEditor());
    EXPECT_FALSE(rec.boxVisible);
    EXPECT_EQ(rec.boxText, "");
    EXPECT_TRUE(LabScene.annotations.IsEmpty());
    EXPECT_EQ(LabUndoStack.Count(), 0);

    // A lone line break is content.
    rec.boxVisible = true;
    rec.boxText = "\r\n";
    CommitAnnotation(LabEditor());
    ASSERT_EQ(LabScene.annotations.Count(), 1);
    EXPECT_EQ(LabScene.annotations[1].text, "\r\n");

    rec.boxVisible = true;
    // The blanks around the text are kept in the annotation: they count only when deciding whether
    // there is anything to keep.
    rec.boxText = " 电流 I ";
    CommitAnnotation(LabEditor());
    ASSERT_EQ(LabScene.annotations.Count(), 2);
    const Annotation& a = LabScene.annotations[2];
    // The box's corner plus the annotation offset: 100 + 3 = 103 and 50 + 2 = 52.
    EXPECT_EQ(a.left, 103);
    EXPECT_EQ(a.top, 52);
    // The box's width less one character width, plus the horizontal offset, which gives 105.
    EXPECT_EQ(a.width, 120 - 18 + 3);
    EXPECT_EQ(a.height, 32);
    EXPECT_EQ(a.text, " 电流 I ");
    EXPECT_EQ(a.font.face, "Arial");
    EXPECT_EQ(a.charWidth, 18);
    EXPECT_EQ(a.lineHeight, 12);
    EXPECT_EQ(a.colour, 0x0000FF);
    // One undo step and one redraw for each of the two annotations kept. The hidden and the blank
    // box added neither.
    EXPECT_EQ(LabUndoStack.Count(), 2);
    EXPECT_EQ(rec.redraws, (std::vector<int>{0, 0}));
    LabToolSettings.colour = 0;
}

TEST_F(ToolBox, EyedropperLeavesTypingOpenUntilTheNextToolClick) {
    rec.boxVisible = true;
    rec.boxText = "R1";
    // Typing is under way. The eyedropper must not end it, while the wire tool commits "R1" and
    // clears this flag.
    LabGesture.annotationEditing = 1;
    OnLabEyedropperSelected();
    EXPECT_TRUE(rec.boxVisible);
    EXPECT_TRUE(LabScene.annotations.IsEmpty());
    OnLabWireToolClicked();
    EXPECT_EQ(LabScene.annotations.Count(), 1);
    EXPECT_EQ(LabGesture.annotationEditing, 0);
}

TEST_F(ToolBox, LeavingTheCanvasCancelsAWireButLeavesADraggedItem) {
    // Sets a wire in progress, a held probe and a part drag together, so a single call must clear
    // them all. The wire's end accounts for the one redraw expected below.
    LabGesture.wiringInProgress = 1;
    LabGesture.wireStart = "电灯1∧";
    LabGesture.wirePath = {{1, 2}, {3, 4}};
    LabGesture.heldProbe = 2;
    LabGesture.leftButtonDown = 1;
    LabGesture.componentDragging = 1;
    OnLabControlMouseMoved();
    EXPECT_EQ(LabGesture.wiringInProgress, 0);
    EXPECT_EQ(LabGesture.wireStart, "");
    EXPECT_TRUE(LabGesture.wirePath.IsEmpty());
    EXPECT_EQ(rec.panelLocks, 1);
    EXPECT_EQ(rec.redraws, (std::vector<int>{0}));
    EXPECT_EQ(LabGesture.heldProbe, 0);
    EXPECT_EQ(LabGesture.leftButtonDown, 0);
    EXPECT_EQ(LabGesture.componentDragging, 0);

    // A bend drag: the selection goes only when the bend has moved.
    LabGesture.selectedWire = 3;
    LabGesture.wirePointDragging = 2;
    LabGesture.wirePointMoved = 0;
    LabGesture.dragWirePath = {{1, 1}};
    ResetLabMouseState();
    EXPECT_EQ(LabGesture.selectedWire, 3);
    EXPECT_EQ(LabGesture.wirePointDragging, 0);
    EXPECT_TRUE(LabGesture.dragWirePath.IsEmpty());
    // The wire is still selected from the first reset. With the bend now marked as moved, the
    // second reset must drop the selection and clear the mark.
    LabGesture.wirePointDragging = 2;
    LabGesture.wirePointMoved = 1;
    ResetLabMouseState();
    EXPECT_EQ(LabGesture.selectedWire, 0);
    EXPECT_EQ(LabGesture.wirePointMoved, 0);
    // The one redraw recorded is from leaving the canvas above; neither direct reset added
    // another.
    EXPECT_EQ(rec.redraws.size(), 1u);  // nothing more is drawn
}

TEST_F(ToolBox, SourceToolAndClearingThroughTheLabPort) {
    InstallLabEditPort();
    MakeButtons(5);
    SetToolWord(LabToolSettings, "画笔");
    // Scroll and tool both differ from the reset state, so the checks on 0 and "电源" can't pass by
    // chance.
    LabToolScroll = 16;
    // Left-over gesture state for `ClearLab` to empty further down; the tool reset before it is
    // not checked against it.
    LabGesture.dragArrowIndex = 4;
    LabGesture.leadWiresA.Append(TestLead{});
    ResetLabToolToSource();
    EXPECT_EQ(ToolWordOf(LabToolSettings), "电源");
    EXPECT_EQ(LabToolScroll, 0);
    EXPECT_EQ(rec.buttonChecked[1], 1);
    EXPECT_EQ(rec.buttonChecked[2], 0);
    EXPECT_EQ(rec.pointers["实物前画板"], PointerCross);
    EXPECT_EQ(rec.prompt, "placing hint");

    ClearLab();
    EXPECT_EQ(LabGesture.dragArrowIndex, 0);
    EXPECT_TRUE(LabGesture.leadWiresA.IsEmpty());
    EXPECT_EQ(ToolWordOf(LabToolSettings), "电源");  // clearing leaves the tool
}

}  // namespace
