// The board window's form: the toolbars, the tool box and the component box at the left, the
// two canvases, the tab control of the four panels at the right, and the prompt box along the
// bottom. The layout (board_window_layout.cpp) moves and sizes them with the window.
#include <string>
#include <vector>

#include "board/board_window.h"
#include "board/board_window_controls.h"

using platform::ControlForm;
namespace bc = board_controls;

namespace {

using namespace platform::form_kinds;

const char kAnnotationUsage[] =
    "  单击绘图区可在相应位置输入注释文字。\r\n  "
    "注释文字字体可在注释字体设置面板中可预先设置或在输入过程中设置。\r\n"
    "  注释文字颜色可通过点击彩条设置，可预先设置也可在输入过程中设置。\r\n"
    "  右击绘图区可停止文字输入，再次右击绘图区可结束注释并切换到选择工具。";
const char kArrowUsage[] =
    "  画箭头：单击箭头按钮，在绘图区按下并拖动鼠标即可画箭头。\r\n  "
    "结束画箭头：右击绘图区可停止画箭头，并切换到选择工具。"
    "\r\n  画箭头前，可在箭头设置面板中预设箭头类型、箭刃长、箭柄粗细，点击彩条可预设箭头颜色。\r\n  ";
const char kPenUsage[] =
    "  画线方法：单击画笔按钮，在绘图区按下并拖动鼠标到线终点处放开鼠标。\r\n  "
    "结束画线：右击绘图区可停止画线，并切换到"
    "选择工具。\r\n  画线之前，可在画笔设置面板中预设线类型及线粗细。点击右下角彩条可预设线颜色。\r\n  \r\n";

// Page 0: the current component, its four flip and turn labels, the grid switch.
void AddComponentPage(std::vector<ControlForm>& c) {
    const std::string g = bc::kComponentPanel;
    c.push_back({"标签_设置", Label, 4, 8, 124, 24, "当前元件设置", "center", g});
    c.push_back({"名称标签", Label, 4, 38, 40, 20, "名称：", "", g});
    c.push_back({bc::kNameBox, Edit, 44, 36, 84, 20, "", "readonly", g});
    c.push_back({"类别标签", Label, 4, 60, 40, 20, "类别：", "", g});
    c.push_back({bc::kKindBox, Edit, 44, 58, 84, 20, "", "readonly", g});
    const char* const turns[4][2] = {{bc::kFlipLeftRight, "左右翻转"},
                                     {bc::kFlipUpDown, "上下翻转"},
                                     {bc::kRotateClockwise, "顺时针旋转90度"},
                                     {bc::kRotateCounterClockwise, "逆时针旋转90度"}};
    for (int k = 0; k < 4; ++k)
        c.push_back({turns[k][0], Label, 4, 88 + 24 * k, 124, 20, turns[k][1], "center border", g});
    c.push_back({"标签_说明", Label, 4, 186, 100, 20, "当前元件说明", "", g});
    c.push_back({bc::kGridBox, PictureBox, 110, 186, 12, 12, "", "", g});
    c.push_back({bc::kComponentHelp, Label, 4, 208, 124, 272, "", "wrap top scroll", g});
    c.push_back({bc::kComponentColourBar, PictureBox, 0, 482, 130, 24, "", "", g});
}

// Page 1: the annotation font. A face's name may be long ("Noto Serif CJK SC"): it has a row of
// its own under its caption, across the page and on two lines if need be, so that it shows whole.
void AddAnnotationPage(std::vector<ControlForm>& c) {
    const std::string g = bc::kAnnotationPanel;
    c.push_back({"标签_设置2", Label, 4, 8, 124, 24, "注释字体设置", "center", g});
    c.push_back({"名称标签2", Label, 4, 32, 124, 20, "字体：", "", g});
    c.push_back({bc::kFontNameDrop, Label, 110, 34, 18, 16, "", "", g});
    c.push_back({bc::kFontNameLabel, Label, 14, 52, 114, 34, "", "wrap", g});
    c.push_back({"类别标签2", Label, 4, 86, 124, 20, "大小：", "", g});
    c.push_back({bc::kFontSizeLabel, Label, 37, 86, 72, 20, "", "", g});
    c.push_back({bc::kFontSizeDrop, Label, 110, 88, 18, 16, "", "", g});
    c.push_back({bc::kBoldItem, Label, 4, 106, 72, 20, "是否粗体：", "", g});
    c.push_back({bc::kBoldValue, Label, 76, 106, 52, 20, "否", "", g});
    c.push_back({bc::kItalicItem, Label, 4, 126, 72, 20, "是否倾斜：", "", g});
    c.push_back({bc::kItalicValue, Label, 76, 126, 52, 20, "否", "", g});
    c.push_back({bc::kUnderlineItem, Label, 4, 146, 72, 20, "是否下划线：", "", g});
    c.push_back({bc::kUnderlineValue, Label, 76, 146, 52, 20, "否", "", g});
    c.push_back({"标签5", Label, 4, 164, 124, 4, "", "border", g});
    c.push_back({"标签_说明2", Label, 4, 167, 124, 24, "注释用法说明", "", g});
    c.push_back({bc::kAnnotationHelp, Label, 6, 198, 120, 238, kAnnotationUsage, "wrap top scroll", g});
    c.push_back({bc::kAnnotationColourBar, PictureBox, 0, 482, 130, 24, "", "", g});
    // The drop-down lists come last so that they open over the page; each opens under its label.
    c.push_back({bc::kFontNameList, ListBox, 16, 86, 100, 120, "", "hidden", g});
    c.push_back({bc::kFontSizeList, ListBox, 16, 106, 100, 120,
                 "8|9|10|11|12|14|16|18|20|22|24|26|28|36|42|48", "hidden", g});
}

// Page 2: arrows.
void AddArrowPage(std::vector<ControlForm>& c) {
    const std::string g = bc::kArrowPanel;
    c.push_back({"标签_设置3", Label, 4, 8, 124, 24, "画箭头设置", "center", g});
    c.push_back({"名称标签3", Label, 4, 32, 124, 32, "箭类型：", "", g});
    c.push_back({bc::kArrowPreview, Canvas, 52, 32, 57, 32, "", "", g});
    c.push_back({bc::kArrowKindSpinner, Spinner, 110, 39, 16, 20, "", "", g});
    c.push_back({"类别标签3", Label, 4, 64, 124, 20, "箭刃长：", "", g});
    c.push_back({bc::kHeadLengthBox, Edit, 52, 64, 58, 20, "*", "", g});
    c.push_back({bc::kHeadLengthSpinner, Spinner, 110, 64, 16, 20, "", "", g});
    c.push_back({"电压标签2", Label, 4, 84, 124, 20, "箭柄粗：", "", g});
    c.push_back({bc::kShaftWidthBox, Edit, 52, 84, 58, 20, "*", "", g});
    c.push_back({bc::kShaftWidthSpinner, Spinner, 110, 85, 16, 20, "", "", g});
    c.push_back({"标签6", Label, 4, 102, 124, 4, "", "border", g});
    c.push_back({"标签_说明3", Label, 4, 105, 124, 24, "画箭头说明", "", g});
    c.push_back({bc::kArrowHelp, Label, 6, 137, 120, 272, kArrowUsage, "wrap top scroll", g});
    c.push_back({bc::kArrowColourBar, PictureBox, 0, 482, 130, 24, "", "", g});
}

// Page 3: the pen.
void AddPenPage(std::vector<ControlForm>& c) {
    const std::string g = bc::kPenPanel;
    c.push_back({"手绘画笔设置标签小", Label, 4, 8, 124, 24, "画笔设置", "center", g});
    c.push_back({"手绘画笔分隔标签小", Label, 4, 32, 124, 1, "", "border", g});
    c.push_back({"线画法标题标签小", Label, 4, 33, 124, 20, "线类型：", "", g});
    c.push_back({bc::kLineModeLabel, Label, 50, 33, 60, 20, "", "", g});
    c.push_back({bc::kLineModeDrop, Label, 110, 35, 18, 16, "", "", g});
    c.push_back({"线粗细标题标签小", Label, 4, 53, 124, 20, "线粗细：", "", g});
    c.push_back({bc::kPenWidthLabel, Label, 50, 53, 60, 20, "", "", g});
    c.push_back({bc::kPenWidthDrop, Label, 110, 55, 18, 16, "", "", g});
    c.push_back({"手绘画笔分隔标签2小", Label, 4, 73, 124, 2, "", "border", g});
    c.push_back({"手绘画笔用法说明标签小", Label, 4, 75, 124, 24, "用法说明", "", g});
    c.push_back({bc::kPenHelp, Label, 6, 107, 120, 272, kPenUsage, "wrap top scroll", g});
    c.push_back({bc::kPenColourBar, PictureBox, 0, 482, 130, 24, "", "", g});
    c.push_back({bc::kLineModeList, ListBox, 40, 53, 87, 58, "自由曲线|自由直线|垂直线|水平线", "hidden", g});
    c.push_back({bc::kPenWidthList, ListBox, 40, 73, 87, 120, "1|2|3|4|5|6|7|8|9|10", "hidden", g});
}

}  // namespace

platform::WindowForm BoardWindowForm() {
    platform::WindowForm f;
    f.name = bc::kWindow;
    f.caption = "电路图手绘板";
    f.x = 0;
    f.y = 0;
    f.w = kBoardDesignWidth - kBoardDesignFrameWidth;
    f.h = kBoardDesignHeight - kBoardDesignFrameHeight;
    std::vector<ControlForm>& c = f.controls;
    // Backgrounds first: later controls lie on top.
    c.push_back({bc::kToolBoxBottom, Label, 0, 69, 85, 109, "", "border"});
    c.push_back({bc::kComponentBoxBottom, Label, 0, 192, 87, 371, "", "border"});
    // The back canvas is only a raster: the board is drawn there and copied to the front one.
    c.push_back({bc::kBackCanvas, Canvas, 84, 68, 621, 502, "", "hidden"});
    c.push_back({bc::kFrontCanvas, Canvas, 84, 68, 621, 502, "", ""});
    c.push_back({bc::kAnnotationBox, Edit, 0, 0, 40, 20, "", "multiline hidden nomenu", bc::kFrontCanvas});
    // The menu bar's titles are "文件&F" and "帮助&H".
    c.push_back({bc::kMenuToolbar, platform::ControlToolbar, 0, 0, 784, 20, "", "menubar"});
    c.push_back({bc::kToolbar, platform::ControlToolbar, 0, 20, 556, 48, "", ""});
    c.push_back({bc::kToolBoxTop, Label, 8, 70, 72, 24, "工具箱", "center"});
    c.push_back({bc::kSelectRadio, platform::ControlRadio, 5, 98, 77, 24, "", "pushlike"});
    c.push_back({bc::kDeleteRadio, platform::ControlRadio, 5, 122, 77, 24, "", "pushlike"});
    c.push_back({bc::kWireRadio, platform::ControlRadio, 5, 146, 77, 24, "", "pushlike"});
    c.push_back({bc::kWireSwatch, Label, 14, 156, 30, 2, "", ""});
    c.push_back({bc::kComponentBoxTop, Label, 4, 193, 75, 24, "元件箱", "center"});
    c.push_back({bc::kScrollLabel, Label, 62, 194, 23, 24, "", ""});
    c.push_back({bc::kFirstToolButton, platform::ControlRadio, 5, 220, 77, 24, "", "pushlike"});
    // The four panels are the pages of the tab control, captioned "1" to "4"; each panel covers
    // its page whole, so the tools choose the page.
    c.push_back({bc::kPanelTabs, platform::ControlTab, 710, 62, 135, 528, "1|2|3|4", "nostrip"});
    const char* const panels[4] = {bc::kComponentPanel, bc::kAnnotationPanel, bc::kArrowPanel, bc::kPenPanel};
    for (int k = 0; k < 4; ++k) c.push_back({panels[k], GroupBox, 0, 0, 132, 506, "", "", bc::kPanelTabs, k});
    AddComponentPage(c);
    AddAnnotationPage(c);
    AddArrowPage(c);
    AddPenPage(c);
    c.push_back({bc::kPromptBox, platform::ControlRichEdit, 4, 576, 825, 40, "", "readonly"});
    return f;
}
