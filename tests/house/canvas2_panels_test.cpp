// The household side panel: the arrow spinners with their limits and preferences, the
// annotation font switches, the pen lists, the colour bars, the grid icon and the name box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "house/house_tools.h"
#include "house_window_fixture.h"
#include "platform/preferences.h"

using namespace platform;
namespace hc = house_controls;

namespace {

// Expected in the hint box when the pointer moves over colour bar 3 with the pen chosen; it is
// compared whole.
const char kPenHint[] = "当画笔按钮处于按下状态时，点击右下角彩条可画相应色彩的线。";

// The hint that both the head and the shaft spinner leave behind, with the widest shaft allowed
// for the current head length.
std::string Limit(int n) {
    return "当前箭刃长对应的箭柄粗上限值为" + std::to_string(n) + "。";
}

class HousePanelsTest : public HouseWindowTest {
  protected:
    // Head length `head` reached by one press of the head spinner, then the shaft spinner pressed up
    // from far above the limit.
    static void HeadThenWidestShaft(int head) {
        // The spinner counts from the text in its box, so "19" and one press up give a head of 20.
        // The head comes first because the shaft's limit depends on it.
        C(hc::kArrowHeadBox).SetText(std::to_string(head - 1));
        C("家电箭刃调节器").Spin(1);
        // A press up from 40 must fall back to the limit, such as 7 for head 20, however far above
        // it the box stood.
        C(hc::kArrowShaftBox).SetText("40");
        C("家电箭粗调节器").Spin(1);
    }
    static void PressBar(int page, int x, int y) {
        C(hc::kColourBars[page]).SimulateMouse(Control::SimPress, x, y);
    }
};

TEST_F(HousePanelsTest, TheShaftIsHeldToItsLimitAndEveryPressStoresItsPreference) {
    Open();
    struct Case {
        int head, limit;
    } cases[] = {{10, 2}, {11, 2}, {20, 7}, {30, 12}};
    // The limits fit half the head length, rounded down, less 3: 11 gives 5 - 3 = 2 and 30 gives
    // 15 - 3 = 12. The pair 10 and 11 shows the rounding.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        HeadThenWidestShaft(c.head);
        EXPECT_EQ(HouseEditor().settings->arrowHeadLength, c.head);
        EXPECT_EQ(HouseEditor().settings->arrowShaftWidth, c.limit);
        EXPECT_EQ(C(hc::kArrowShaftBox).Text(), std::to_string(c.limit));
        // JDJRC keeps the head length and JDJBC the shaft width, both as text.
        EXPECT_EQ(ReadStoreValue("JDJRC", ""), std::to_string(c.head));
        EXPECT_EQ(ReadStoreValue("JDJBC", ""), std::to_string(c.limit));
        EXPECT_EQ(C(hc::kHintBox).Text(), Limit(c.limit));
    }
    // Head 30 with shaft 12 lowered to 29: shown and used 11, stored 12 still.
    C("家电箭刃调节器").Spin(-1);
    EXPECT_EQ(HouseEditor().settings->arrowHeadLength, 29);
    EXPECT_EQ(C(hc::kArrowHeadBox).Text(), "29");
    EXPECT_EQ(ReadStoreValue("JDJRC", ""), "29");
    EXPECT_EQ(C(hc::kArrowShaftBox).Text(), "11");
    EXPECT_EQ(HouseEditor().settings->arrowShaftWidth, 11);
    // A head press lowers the shaft in the box and the settings but leaves its preference alone.
    // The stored pair is now head 29 with shaft 12, one above that head's limit, so code reading
    // the preferences cannot take the shaft to be within it.
    EXPECT_EQ(ReadStoreValue("JDJBC", ""), "12");
    EXPECT_EQ(C(hc::kHintBox).Text(), Limit(11));

    // The ends hold; the stores are written all the same.
    C(hc::kArrowHeadBox).SetText("30");
    C("家电箭刃调节器").Spin(1);
    EXPECT_EQ(C(hc::kArrowHeadBox).Text(), "30");
    C(hc::kArrowShaftBox).SetText("1");
    C("家电箭粗调节器").Spin(-1);
    EXPECT_EQ(C(hc::kArrowShaftBox).Text(), "1");
    // The box did not move, but the preference went from 12 to 1, which shows that the press wrote
    // it.
    EXPECT_EQ(ReadStoreValue("JDJBC", ""), "1");

    // The kind cycles both ways.
    HouseEditor().settings->arrowKind = 1;
    C("家电箭头调节器").Spin(1);
    // The kind has just the values 0 and 1: one up from 1 wraps to 0, and one down from 0 wraps
    // back to 1.
    EXPECT_EQ(HouseEditor().settings->arrowKind, 0);
    EXPECT_EQ(ReadStoreValue("JDJLX", ""), "0");
    C("家电箭头调节器").Spin(-1);
    EXPECT_EQ(HouseEditor().settings->arrowKind, 1);
    EXPECT_EQ(ReadStoreValue("JDJLX", ""), "1");
}

TEST_F(HousePanelsTest, TwoBoldPressesRestoreTheCaptionFontAndBox) {
    Open();
    ChooseHouseTool(ToolId::Annotate);
    TheHouseControls.openAnnotationBox({200, 100, 60, 24});
    C(hc::kAnnotationBox).SetText("WWWW Wide");
    // Measured after the text is set, so that only the font changes below can alter the size.
    const Rect before = C(hc::kAnnotationBox).Bounds();
    // Kept because the bold switch must bring this setting back too; a leftover from each press
    // would add up over repeated switching.
    const int pad = HouseEditor().settings->annotationCharWidth;
    // The later checks count on bold being off at the start, so the test stops here if it is not.
    ASSERT_EQ(C("家电粗体标签").Text(), "否");

    C("家电粗体标签").SimulateMouse(Control::SimPress, 3, 3);
    EXPECT_EQ(C("家电粗体标签").Text(), "是");
    EXPECT_EQ(C(hc::kAnnotationBox).Font().bold, 1);
    // Bold letters are wider, so the box grows to hold the same text, and it grows to the right
    // with its left edge fixed.
    EXPECT_GT(C(hc::kAnnotationBox).Bounds().width, before.width);
    EXPECT_EQ(C(hc::kAnnotationBox).Bounds().left, before.left);
    // The caption label beside it is the same switch.
    C("粗体项标签").SimulateMouse(Control::SimPress, 3, 3);
    EXPECT_EQ(C("家电粗体标签").Text(), "否");
    EXPECT_EQ(C(hc::kAnnotationBox).Font().bold, 0);
    const Rect after = C(hc::kAnnotationBox).Bounds();
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
    EXPECT_EQ(HouseEditor().settings->annotationCharWidth, pad);

    // Italic and underline the same way, from their labels.
    C("家电倾斜标签").SimulateMouse(Control::SimPress, 3, 3);
    // Underline is pressed on its caption and italic on its value label, so both sorts of label
    // are tried; the underline value label must still follow.
    C("下划线项标签").SimulateMouse(Control::SimPress, 3, 3);
    EXPECT_EQ(C(hc::kAnnotationBox).Font().italic, 1);
    EXPECT_EQ(C(hc::kAnnotationBox).Font().underline, 1);
    EXPECT_EQ(C("家电下划线标签").Text(), "是");
}

TEST_F(HousePanelsTest, AColourBarKeepsADrawingToolAndTurnsAnyOtherIntoTheBrush) {
    Open();
    ChooseHouseTool(ToolId::Pen);
    // A marker text, so that a hint written over it shows, and so does the lack of one.
    C(hc::kHintBox).SetText("分析信息");
    C(hc::kColourBars[3]).SimulateMouse(Control::SimMove, 5, 5);
    EXPECT_EQ(C(hc::kHintBox).Text(), kPenHint);
    C(hc::kHintBox).SetText("分析信息");
    // Only the other bar is under the pointer now; the pen is still chosen, yet this bar gives no
    // pen hint.
    C(hc::kColourBars[4]).SimulateMouse(Control::SimMove, 5, 5);
    EXPECT_EQ(C(hc::kHintBox).Text(), "分析信息");

    // The expected colour is read from the bar's own picture at the point pressed next, so the
    // test holds whatever colours the bar shows.
    const int32_t red = C(hc::kColourBars[3]).ShownPicture().PixelAt(5, 12);
    PressBar(3, 5, 12);
    EXPECT_EQ(HouseToolText(), "画笔");
    EXPECT_EQ(HouseEditor().settings->colour, red);
    EXPECT_EQ(C(hc::kWireSwatch).BackColour(), red);

    // The select tool stands for the tools that do not draw; a colour press from it must switch to
    // the brush.
    C(hc::kSelectRadio).Click();
    const int32_t other = C(hc::kColourBars[4]).ShownPicture().PixelAt(100, 12);
    PressBar(4, 100, 12);
    EXPECT_EQ(HouseToolText(), "染色");
    EXPECT_EQ(HouseEditor().settings->colour, other);
    EXPECT_EQ(HouseWindowState().canvasPointer, PointerBrush);
    // The brush has replaced the select tool, so its radio button must not stay checked.
    EXPECT_FALSE(C(hc::kSelectRadio).Checked());
    // Nothing pushed over the household the window started with.
    EXPECT_EQ(HouseUndoStack.Count(), 1);
}

TEST_F(HousePanelsTest, ThePenListsSetWidthAndLineMode) {
    std::vector<std::string> toggled;
    // Records which list is opened beside which label, and flips the list's visibility as a
    // drop-down would.
    HouseWindowPortOf(HouseEditor()).toggleDropDownList = [&](Control& list, const Control& label) {
        toggled.push_back(list.Name() + "<" + label.Name());
        list.SetVisible(!list.Visible());
    };
    Open();
    C("家电细粗细下拉标签小").SimulateMouse(Control::SimPress, 3, 3);
    C(hc::kLineWidthLabel).SimulateMouse(Control::SimPress, 3, 3);
    C(hc::kFontSizeLabel).SimulateMouse(Control::SimPress, 3, 3);
    // The first entry comes from the small arrow label, yet it names the width label, so the list
    // opens in the same place from either. The second press flips the list back.
    const std::vector<std::string> want = {std::string(hc::kLineWidthList) + "<" + hc::kLineWidthLabel,
                                           std::string(hc::kLineWidthList) + "<" + hc::kLineWidthLabel,
                                           std::string(hc::kFontSizeList) + "<" + hc::kFontSizeLabel};
    EXPECT_EQ(toggled, want);

    ASSERT_EQ(C(hc::kLineWidthList).ItemCount(), 10);
    C(hc::kLineWidthList).SetVisible(true);
    // Items count from 0, so item 9 is the tenth width, 10.
    C(hc::kLineWidthList).ChooseItem(9);
    EXPECT_EQ(HouseEditor().settings->penWidth, 10);
    EXPECT_EQ(C(hc::kLineWidthLabel).Text(), "10");
    // The width list stays open after a choice, while the line mode and font size lists close.
    EXPECT_TRUE(C(hc::kLineWidthList).Visible());

    C(hc::kLineModeList).SetVisible(true);
    C(hc::kLineModeList).ChooseItem(2);
    EXPECT_EQ(HouseEditor().settings->lineMode, "垂直线");
    EXPECT_EQ(C(hc::kLineModeLabel).Text(), "垂直线");
    EXPECT_FALSE(C(hc::kLineModeList).Visible());

    C(hc::kFontSizeList).SetVisible(true);
    C(hc::kFontSizeList).ChooseItem(10);  // "24"
    EXPECT_EQ(C(hc::kAnnotationBox).Font().size, 24);
    EXPECT_EQ(C(hc::kFontSizeLabel).Text(), "24");
    EXPECT_FALSE(C(hc::kFontSizeList).Visible());
}

TEST_F(HousePanelsTest, TheGridIconAndTheNameBox) {
    std::vector<std::string> asked;
    // Keeps the request and the text offered for editing, joined by a colon, in place of opening a
    // dialog.
    HouseWindowPortOf(HouseEditor()).openParameterDialog =
        [&](const std::string& request, const std::string& text) { asked.push_back(request + ":" + text); };
    Open();
    C(hc::kGridIcon).SimulateMouse(Control::SimMove, 3, 3);
    // The string is cut by bytes, and the tick mark takes three of them in UTF-8, so this compares
    // exactly the first character.
    EXPECT_EQ(C(hc::kHintBox).Text().substr(0, 3), "√");
    // The drawing follows at once: the grid's corner node is drawn, then not, then again.
    const auto corner = [] { return HouseView().frontCanvas->GetPixel(HouseGrid().left, HouseGrid().top); };
    // 0xECECEC is the colour of a drawn grid node; with the grid off the same pixel is white.
    ASSERT_EQ(corner(), 0xECECEC);
    C(hc::kGridIcon).SimulateMouse(Control::SimDoubleClick, 3, 3);
    EXPECT_EQ(HouseView().gridShown, 0);
    EXPECT_EQ(corner(), 0xFFFFFF);
    C(hc::kGridIcon).SimulateMouse(Control::SimDoubleClick, 3, 3);
    EXPECT_EQ(HouseView().gridShown, 1);
    EXPECT_EQ(corner(), 0xECECEC);
    // Showing or hiding the grid is no undo step: only the starting household's snapshot is there.
    EXPECT_EQ(HouseUndoStack.Count(), 1);

    C(hc::kNameBox).SimulateMouse(Control::SimPress, 3, 3);
    // With no item selected there is nothing to rename, so the press asks for nothing.
    EXPECT_TRUE(asked.empty());
    // Label and name differ on purpose: the dialog must be offered the label "L7", not the name.
    Item("灯1", "电灯").label = "L7";
    HouseSelectedComponent = 1;
    C(hc::kNameBox).SimulateMouse(Control::SimPress, 3, 3);
    EXPECT_EQ(asked, std::vector<std::string>{"修改家庭电路元件名称:L7"});
}

}  // namespace
