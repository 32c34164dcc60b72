#include "labedit/tool_box.h"

#include <gtest/gtest.h>

#include "lab_fixture.h"
#include "labview/lab_view_state.h"

namespace {

using ToolBox = LabTest;

TEST_F(ToolBox, ScrollingTogglesBetweenTopAndBottomAndChecksTheCurrentTool) {
    MakeButtons(14);
    LabTool = "电源";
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
    EXPECT_EQ(LabTool, "画笔");
    RefreshLabComponentButtons();
    EXPECT_EQ(rec.buttonChecked[14], 1);

    OnLabToolBoxScrollPressed();
    EXPECT_EQ(LabToolScroll, 0);
    EXPECT_EQ(rec.scrollUp, 0);
    EXPECT_EQ(rec.buttonPosition[1], 1);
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
    const Case cases[] = {
        {19, "注释", 1, "实物注释彩条框小", PointerIBeam, ""},
        {20, "箭头", 2, "实物箭头彩条框小", PointerCross, ""},
        {21, "画笔", 3, "实物画笔彩条框小", PointerCross, ""},
        {8, "变阻器", 0, "", PointerCross, "placing hint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        rec.pointers.clear();
        rec.pointers["实物元件彩条框小"] = PointerCross;  // left over from the wire tool
        OnLabToolButtonClicked(c.tag);
        EXPECT_EQ(LabTool, c.tool);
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
            EXPECT_EQ(rec.pointers.count("实物元件彩条框大"), 0u);
        }
    }
    EXPECT_EQ(rec.arrowPreviews, 1);
}

TEST_F(ToolBox, RadiosSwatchEyedropperAndReset) {
    MakeButtons(3);
    OnLabDeleteToolClicked();
    EXPECT_EQ(LabTool, "删除元素");
    EXPECT_EQ(rec.pointers["实物前画板"], PointerEraser);

    OnLabWireSwatchPressed();
    EXPECT_EQ(LabTool, "导线");
    EXPECT_EQ(rec.radios["实物_导线"], 1);
    EXPECT_EQ(rec.radios["实物_选择"], 0);
    EXPECT_EQ(rec.pointers["实物元件彩条框大"], PointerCross);
    EXPECT_EQ(rec.buttonChecked[3], 0);
    EXPECT_NE(rec.prompt.find("   导线颜色："), std::string::npos);

    rec.page = 2;
    OnLabEyedropperSelected();
    EXPECT_EQ(LabTool, "吸管");
    EXPECT_EQ(rec.pointers["实物前画板"], PointerEyedropper);
    EXPECT_EQ(rec.radios["实物_导线"], 0);
    EXPECT_EQ(rec.page, 2);  // the panels stay

    PromptHidden = 1;
    LabPromptText = "电路中有短接";
    OnLabSelectToolClicked();
    EXPECT_EQ(LabTool, "");
    LabTool = "电灯";
    ResetLabTool();
    EXPECT_EQ(LabTool, "");
    EXPECT_EQ(rec.radios["实物_选择"], 1);
    EXPECT_EQ(rec.radios["实物_删除"], 0);
    EXPECT_EQ(rec.pointers["实物前画板"], PointerHand);
    EXPECT_EQ(rec.prompt, "已隐藏电路提示，双击提示栏恢复显示。");
    PromptHidden = 0;
    LabPromptText = "";
}

TEST_F(ToolBox, CommittingTheAnnotationBox) {
    rec.boxBounds = {100, 50, 120, 40};
    LabAnnotationOffset = {3, 2};
    LabAnnotationCharWidth = 18;
    LabAnnotationLineHeight = 12;
    CurrentColour = 0x0000FF;
    rec.boxFont.face = "Arial";

    // Hidden box: nothing happens, the text stays.
    rec.boxText = "早";
    CommitLabAnnotation();
    EXPECT_EQ(rec.boxText, "早");
    EXPECT_TRUE(LabAnnotations.IsEmpty());

    // Only blanks: dropped, but the box is hidden and emptied.
    rec.boxVisible = true;
    rec.boxText = " \u3000 ";
    CommitLabAnnotation();
    EXPECT_FALSE(rec.boxVisible);
    EXPECT_EQ(rec.boxText, "");
    EXPECT_TRUE(LabAnnotations.IsEmpty());
    EXPECT_EQ(LabUndoStack.Count(), 0);

    // A lone line break is content.
    rec.boxVisible = true;
    rec.boxText = "\r\n";
    CommitLabAnnotation();
    ASSERT_EQ(LabAnnotations.Count(), 1);
    EXPECT_EQ(LabAnnotations[1].text, "\r\n");

    rec.boxVisible = true;
    rec.boxText = " 电流 I ";
    CommitLabAnnotation();
    ASSERT_EQ(LabAnnotations.Count(), 2);
    const Annotation& a = LabAnnotations[2];
    EXPECT_EQ(a.left, 103);
    EXPECT_EQ(a.top, 52);
    EXPECT_EQ(a.width, 120 - 18 + 3);
    EXPECT_EQ(a.height, 32);
    EXPECT_EQ(a.text, " 电流 I ");
    EXPECT_EQ(a.font.face, "Arial");
    EXPECT_EQ(a.charWidth, 18);
    EXPECT_EQ(a.lineHeight, 12);
    EXPECT_EQ(a.colour, 0x0000FF);
    EXPECT_EQ(LabUndoStack.Count(), 2);
    EXPECT_EQ(rec.redraws, (std::vector<int>{0, 0}));
    CurrentColour = 0;
}

TEST_F(ToolBox, EyedropperLeavesTypingOpenUntilTheNextToolClick) {
    rec.boxVisible = true;
    rec.boxText = "R1";
    LabAnnotationEditing = 1;
    OnLabEyedropperSelected();
    EXPECT_TRUE(rec.boxVisible);
    EXPECT_TRUE(LabAnnotations.IsEmpty());
    OnLabWireToolClicked();
    EXPECT_EQ(LabAnnotations.Count(), 1);
    EXPECT_EQ(LabAnnotationEditing, 0);
}

TEST_F(ToolBox, LeavingTheCanvasCancelsAWireButLeavesADraggedItem) {
    LabWiringInProgress = 1;
    LabWireStart = "电灯1∧";
    LabWirePath = {{1, 2}, {3, 4}};
    LabHeldProbe = 2;
    LabLeftButtonDown = 1;
    LabComponentDragging = 1;
    OnLabControlMouseMoved();
    EXPECT_EQ(LabWiringInProgress, 0);
    EXPECT_EQ(LabWireStart, "");
    EXPECT_TRUE(LabWirePath.IsEmpty());
    EXPECT_EQ(rec.panelLocks, 1);
    EXPECT_EQ(rec.redraws, (std::vector<int>{0}));
    EXPECT_EQ(LabHeldProbe, 0);
    EXPECT_EQ(LabLeftButtonDown, 0);
    EXPECT_EQ(LabComponentDragging, 0);

    // A bend drag: the selection goes only when the bend has moved.
    LabSelectedWire = 3;
    LabWirePointDragging = 2;
    LabWirePointMoved = 0;
    LabDragWirePath = {{1, 1}};
    ResetLabMouseState();
    EXPECT_EQ(LabSelectedWire, 3);
    EXPECT_EQ(LabWirePointDragging, 0);
    EXPECT_TRUE(LabDragWirePath.IsEmpty());
    LabWirePointDragging = 2;
    LabWirePointMoved = 1;
    ResetLabMouseState();
    EXPECT_EQ(LabSelectedWire, 0);
    EXPECT_EQ(LabWirePointMoved, 0);
    EXPECT_EQ(rec.redraws.size(), 1u);  // nothing more is drawn
}

TEST_F(ToolBox, SourceToolAndClearingThroughTheLabPort) {
    InstallLabEditPort();
    MakeButtons(5);
    LabTool = "画笔";
    LabToolScroll = 16;
    LabDragArrowIndex = 4;
    LeadWiresA.Append(TestLead{});
    ResetLabToolToSource();
    EXPECT_EQ(LabTool, "电源");
    EXPECT_EQ(LabToolScroll, 0);
    EXPECT_EQ(rec.buttonChecked[1], 1);
    EXPECT_EQ(rec.buttonChecked[2], 0);
    EXPECT_EQ(rec.pointers["实物前画板"], PointerCross);
    EXPECT_EQ(rec.prompt, "placing hint");

    ClearLab();
    EXPECT_EQ(LabDragArrowIndex, 0);
    EXPECT_TRUE(LeadWiresA.IsEmpty());
    EXPECT_EQ(LabTool, "电源");  // clearing leaves the tool
}

}  // namespace
