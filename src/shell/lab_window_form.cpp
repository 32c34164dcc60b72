// The main window's form: the toolbars, the tool box, the lab's two canvases, the prompt box
// and the two tool panels, each with its four pages. The small and the large panel hold the
// same controls, their names ending in 小 and 大.
#include <string>
#include <vector>

#include "labview/lab_controls.h"
#include "shell/lab_window.h"

using platform::ControlForm;

namespace {

using namespace platform::form_kinds;

const char kAnnotationUsage[] =
    "  单击实验区可在相应位置输入注释文字。\r\n  "
    "注释文字字体可在注释字体设置面板中可预先设置或在输入过程中设置。\r\n"
    "  注释文字颜色可通过点击彩条设置，可预先设置也可在输入过程中设置。\r\n"
    "  右击实验区可停止文字输入，再次右击实验区可结束注释并切换到选择工具。";
const char kArrowUsage[] =
    "  画箭头：单击箭头按钮，在实验区按下并拖动鼠标即可画箭头。\r\n  "
    "结束画箭头：右击实验区可停止画箭头，并切换到选择工具。\r\n"
    "  画箭头前，可在箭头设置面板中预设箭头类型、箭刃长、箭柄粗细，点击彩条可预设箭头颜色。\r\n  ";
const char kPenUsage[] =
    "  画线方法：单击画笔按钮，在实验区按下并拖动鼠标到线终点处放开鼠标。\r\n  "
    "结束画线：右击实验区可停止画线，并切换到选择工具。\r\n"
    "  画线之前，可在画笔设置面板中预设线类型及线粗细。点击右下角彩条可预设线颜色。";

// The places of one panel size. Rows are (top, height); the large panel is the one for a
// projector, with taller rows.
struct PanelPlaces {
    const char* suffix;
    int panelX, panelY, panelW;
    int pageW;
    int barY, barH;
    int headingW, headingH;
    // component page
    int rowTop, rowStep, rowH, captionW, boxX, nameBoxX;
    int helpTitleY, helpY, checkX, checkSize;
    // annotation page
    int faceY, sizeY, itemX, valueLabelX, valueLabelW, dropX, dropW, dropH, fontLabelH;
    int faceName[4];  // x, y, width, height: in the small panel a row of its own under its caption
    int boldY, flagStep, flagItemW, flagValueX, flagValueW;
    int annTitleY, annUsageY;
    int faceList[4], sizeList[4];
    // arrow page
    int arrowCaptionW, previewX, previewW, spinX, spinW, spinH, arrowRows[3], arrowBoxW, arrowBoxH;
    int arrowTitleY, arrowUsage[4];
    // pen page
    int penRows[2], penLabelX, penLabelW, penDropX;
    int penTitleY, penUsageY;
    int modeList[4], widthList[4];
};

const PanelPlaces kSmall = {
    "小",
    707,
    62,
    130,
    130,
    482,
    24,
    124,
    24,
    36,
    22,
    20,
    82,
    84,
    44,
    190,
    208,
    110,
    18,
    32,
    86,
    4,
    44,
    64,
    110,
    18,
    20,
    20,
    {14, 52, 114, 34},
    108,
    20,
    84,
    90,
    30,
    172,
    192,
    {16, 86, 100, 120},
    {16, 106, 100, 120},
    48,
    52,
    57,
    110,
    16,
    20,
    {32, 64, 84},
    58,
    20,
    115,
    {6, 137, 120, 272},
    {33, 53},
    50,
    60,
    110,
    84,
    104,
    {50, 53, 78, 72},
    {50, 73, 78, 150},
};

const PanelPlaces kLarge = {
    "大",
    464,
    40,
    195,
    195,
    470,
    36,
    189,
    36,
    50,
    30,
    26,
    104,
    108,
    60,
    258,
    276,
    170,
    20,
    44,
    74,
    4,
    57,
    134,
    164,
    31,
    30,
    30,
    {57, 44, 134, 30},
    110,
    30,
    120,
    130,
    50,
    206,
    232,
    {32, 260, 147, 156},
    {44, 324, 146, 144},
    62,
    67,
    101,
    169,
    23,
    27,
    {44, 76, 106},
    101,
    30,
    156,
    {6, 182, 186, 272},
    {46, 76},
    72,
    120,
    164,
    120,
    146,
    {72, 76, 120, 100},
    {74, 106, 118, 170},
};

void AddPanel(std::vector<ControlForm>& c, const PanelPlaces& p) {
    const std::string s = p.suffix;
    const bool small = s == "小";
    const std::string panel = "实物选择夹" + s;
    // The panel is a plain container; its pages are group boxes of which one is shown. Both sizes
    // start hidden: the start-up shows the one the preferences choose, and only what is shown is
    // built.
    c.push_back({panel, Label, p.panelX, p.panelY, p.panelW, 528, "", "hidden"});
    const std::string pages[4] = {"元件设置分组框" + s, "实物注释分组框" + s, "实物箭头分组框" + s,
                                  "实物画笔分组框" + s};
    for (int k = 0; k < 4; ++k)
        c.push_back({pages[k], GroupBox, 0, 0, p.pageW, 528, "", k ? "hidden" : "", panel});

    // Page 0: the component settings.
    const std::string& g0 = pages[0];
    c.push_back({"元件设置标签" + s, Label, 4, 8, p.headingW, p.headingH, "当前元件设置", "center", g0});
    struct Row {
        std::string caption, captionText, box;
    };
    const Row rows[] = {
        {"名称标签" + s, "名称：", "名称编辑框" + s},
        {"类别标签" + s, "类别：", "类别编辑框" + s},
        {"电压标签" + s, "电压(Ⅴ)：", "电压编辑框" + s},
        {"电阻标签" + s, "电阻(Ω)：", "电阻值编辑框" + s},
        {"触点位标签" + s, "触点位置(%)：", "触点位编辑框" + s},
        {"额压标签" + s, "额定电压(V)：", "额压编辑框" + s},
        {"额流标签" + s, "额定电流(A)：", "额流编辑框" + s},
    };
    const int boxRight = p.pageW - 4;
    for (int i = 0; i < 7; ++i) {
        const int y = p.rowTop + i * p.rowStep;
        const int boxX = i < 2 ? p.nameBoxX : p.boxX;
        // The value rows' captions end where their boxes begin, wide enough for the longest a kind
        // writes there ("额定功率(W)：").
        const int captionX = i < 2 ? 4 : boxX - p.captionW;
        const int captionW = i < 2 ? p.nameBoxX - 4 : p.captionW;
        c.push_back({rows[i].caption, Label, captionX, y + 2, captionW, p.rowH, rows[i].captionText, "", g0});
        // The contact row leaves room for the two nudge labels at its right.
        const int boxW = boxRight - boxX - (i == 4 ? p.rowH / 2 + 2 : 0);
        c.push_back({rows[i].box, Edit, boxX, y, boxW, p.rowH, "", "readonly", g0});
    }
    {
        const int y = p.rowTop + 4 * p.rowStep;
        const int nx = boxRight - p.rowH / 2;
        const int nh = p.rowH / 2;
        c.push_back({small ? "小加标签" : "大加标签", Label, nx, y, nh, nh, "+", "center hidden", g0});
        c.push_back({small ? "小减标签" : "大减标签", Label, nx, y + nh, nh, nh, "-", "center hidden", g0});
    }
    c.push_back({"元件说明标题标签" + s, Label, 4, p.helpTitleY, 100, 18, "当前元件说明", "", g0});
    c.push_back(
        {"实物问对框" + s, PictureBox, p.checkX, p.helpTitleY - 2, p.checkSize, p.checkSize, "", "", g0});
    c.push_back({"实物元件说明标签" + s, Label, 4, p.helpY, p.pageW - 8, p.barY - p.helpY, "",
                 "wrap top scroll", g0});
    c.push_back({"实物元件彩条框" + s, PictureBox, 0, p.barY, p.pageW, p.barH, "", "", g0});

    // Page 1: the annotation font.
    const std::string& g1 = pages[1];
    c.push_back({"注释设置标签" + s, Label, 4, 8, p.headingW, p.headingH, "注释字体设置", "center", g1});
    c.push_back({"字体项目标签" + s, Label, p.itemX, p.faceY, p.valueLabelX - p.itemX, p.fontLabelH, "字体：",
                 "", g1});
    // A face's name may be long ("Noto Serif CJK SC"): it may take two lines.
    c.push_back({"实物字体名标签" + s, Label, p.faceName[0], p.faceName[1], p.faceName[2], p.faceName[3], "",
                 "wrap", g1});
    c.push_back(
        {"实物字体名下拉标签" + s, Label, p.dropX, p.faceY, p.dropW, p.dropH, "▼", "center border", g1});
    c.push_back({"大小项目标签" + s, Label, p.itemX, p.sizeY, p.valueLabelX - p.itemX, p.fontLabelH, "大小：",
                 "", g1});
    c.push_back({"实物字体大小标签" + s, Label, p.valueLabelX + (small ? 0 : 1), p.sizeY, p.valueLabelW,
                 p.fontLabelH, "", "", g1});
    c.push_back(
        {"实物字大小下拉标签" + s, Label, p.dropX, p.sizeY, p.dropW, p.dropH, "▼", "center border", g1});
    const char* const flagItems[3] = {"是否粗体：", "是否倾斜：", "是否下划线："};
    const char* const flagNames[3] = {"粗体", "倾斜", "下划线"};
    for (int i = 0; i < 3; ++i) {
        const int y = p.boldY + i * p.flagStep;
        c.push_back({std::string(flagNames[i]) + "项目标签" + s, Label, 4, y, p.flagItemW, p.fontLabelH,
                     flagItems[i], "", g1});
        c.push_back({std::string(flagNames[i]) + "标签" + s, Label, p.flagValueX, y, p.flagValueW,
                     p.fontLabelH, "否", "", g1});
    }
    c.push_back({"注释说明标题标签" + s, Label, 4, p.annTitleY, p.pageW - 8, 18, "注释用法说明", "", g1});
    // Usage texts are as tall as their lines, so that they stand under their titles.
    c.push_back({"注释说明标签" + s, Label, 4, p.annUsageY, p.pageW - 8, small ? 300 : 210, kAnnotationUsage,
                 "wrap top scroll", g1});
    c.push_back({"实物注释彩条框" + s, PictureBox, 0, p.barY, p.pageW, p.barH, "", "", g1});
    // The drop-down lists come last so that they open over the page.
    c.push_back({"实物字体名列表框" + s, ListBox, p.faceList[0], p.faceList[1], p.faceList[2], p.faceList[3],
                 "", "hidden", g1});
    c.push_back({"实物字体大小列表框" + s, ListBox, p.sizeList[0], p.sizeList[1], p.sizeList[2],
                 p.sizeList[3], "8|9|10|11|12|14|16|18|20|22|24|26|28|36|42|48", "hidden", g1});

    // Page 2: the arrow.
    const std::string& g2 = pages[2];
    c.push_back({"画箭头设置标签" + s, Label, 4, 8, p.headingW, p.headingH, "画箭头设置", "center", g2});
    const char* const arrowCaptions[3] = {"箭类型：", "箭刃长：", "箭柄粗："};
    const char* const arrowCaptionNames[3] = {"箭类型项目标签", "箭刃长项目标签", "箭柄粗项目标签"};
    const char* const spinners[3] = {"实物箭类调节器", "实物箭刃调节器", "实物箭粗调节器"};
    for (int i = 0; i < 3; ++i) {
        const int y = p.arrowRows[i];
        c.push_back(
            {arrowCaptionNames[i] + s, Label, 4, y + 4, p.arrowCaptionW, 20, arrowCaptions[i], "", g2});
        if (i == 0)
            c.push_back({"实物箭头画板" + s, Canvas, p.previewX, y, p.previewW, 32, "", "", g2});
        else
            c.push_back({(i == 1 ? "实物箭刃编辑框" : "实物箭柄编辑框") + s, Edit, p.previewX, y, p.arrowBoxW,
                         p.arrowBoxH, "", "", g2});
        c.push_back({spinners[i] + s, Spinner, p.spinX,
                     y + (small ? (i == 0   ? 7
                                   : i == 2 ? 1
                                            : 0)
                                : (i == 1 ? 1 : 2)),
                     p.spinW, p.spinH, "", "", g2});
    }
    c.push_back({"箭头说明标题标签" + s, Label, 4, p.arrowTitleY, p.pageW - 8, 18, "画箭头说明", "", g2});
    c.push_back({"箭头说明标签" + s, Label, p.arrowUsage[0], p.arrowUsage[1], p.arrowUsage[2],
                 p.arrowUsage[3], kArrowUsage, "wrap top scroll", g2});
    c.push_back({"实物箭头彩条框" + s, PictureBox, 0, p.barY, p.pageW, p.barH, "", "", g2});

    // Page 3: the pen.
    const std::string& g3 = pages[3];
    c.push_back({"实物画笔设置标签" + s, Label, 4, 8, p.headingW, p.headingH, "画笔设置", "center", g3});
    c.push_back(
        {"线类型项目标签" + s, Label, 2, p.penRows[0], p.penLabelX - 2, p.fontLabelH, "线类型：", "", g3});
    c.push_back(
        {"实物线画法标签" + s, Label, p.penLabelX, p.penRows[0], p.penLabelW, p.fontLabelH, "", "", g3});
    c.push_back({"实物线画法下拉标签" + s, Label, p.penDropX, p.penRows[0] + (small ? 0 : -1), p.dropW,
                 p.dropH, "▼", "center border", g3});
    c.push_back(
        {"线粗细项目标签" + s, Label, 2, p.penRows[1], p.penLabelX - 2, p.fontLabelH, "线粗细：", "", g3});
    c.push_back({"实物线粗细标签" + s, Label, p.penLabelX + (small ? 0 : 2), p.penRows[1],
                 p.penLabelW - (small ? 0 : 2), p.fontLabelH, "", "", g3});
    c.push_back({"实物细粗细下拉标签" + s, Label, p.penDropX, p.penRows[1] + (small ? 0 : 1), p.dropW,
                 p.dropH, "▼", "center border", g3});
    c.push_back({"实物画笔说明标题标签" + s, Label, 4, p.penTitleY, p.pageW - 8, 18, "用法说明", "", g3});
    c.push_back({"实物画笔说明标签" + s, Label, 4, p.penUsageY, p.pageW - 8, small ? 230 : 160, kPenUsage,
                 "wrap top scroll", g3});
    c.push_back({"实物画笔彩条框" + s, PictureBox, 0, p.barY, p.pageW, p.barH, "", "", g3});
    c.push_back({"实物线画法列表框" + s, ListBox, p.modeList[0], p.modeList[1], p.modeList[2], p.modeList[3],
                 "自由曲线|自由直线|垂直线|水平线", "hidden", g3});
    c.push_back({"实物线粗细列表框" + s, ListBox, p.widthList[0], p.widthList[1], p.widthList[2],
                 p.widthList[3], "1|2|3|4|5|6|7|8|9|10", "hidden", g3});
}

}  // namespace

platform::WindowForm LabWindowForm() {
    platform::WindowForm f;
    f.name = lab_controls::kWindow;
    f.caption = "Quorvane V7.1";
    f.x = 50;
    f.y = 50;
    f.w = LabDesignWidth;
    f.h = LabDesignHeight;
    std::vector<ControlForm>& c = f.controls;
    // Backgrounds first: later controls lie on top.
    c.push_back({"工具箱底标签", Label, 0, 69, 85, 109, "", "border"});
    c.push_back({"元件箱底标签", Label, 0, 192, 87, 372, "", "border"});
    // The back canvas is only a raster: the lab is drawn there and copied to the front one.
    c.push_back({"实物后画板", Canvas, 84, 68, 621, 502, "", "hidden"});
    c.push_back({"实物前画板", Canvas, 84, 69, 621, 502, "", "scroll"});
    c.push_back({"实物注释编辑框", Edit, 0, 0, 40, 20, "", "multiline hidden nomenu", "实物前画板"});
    // The window's menu bar across the top, above the lab toolbar.
    c.push_back({"菜单工具条", platform::ControlToolbar, 0, 0, 784, 20, "", "menubar"});
    c.push_back({"实物工具条", platform::ControlToolbar, 0, 20, 556, 48, "", ""});
    c.push_back({"工具箱顶标签", Label, 8, 70, 72, 24, "工具箱", "center"});
    c.push_back({"实物_选择", platform::ControlRadio, 5, 98, 77, 24, "", "pushlike"});
    c.push_back({"实物_删除", platform::ControlRadio, 5, 122, 77, 24, "", "pushlike"});
    c.push_back({"实物_导线", platform::ControlRadio, 5, 146, 77, 24, "", "pushlike"});
    c.push_back({"实物导线标签", Label, 14, 156, 30, 2, "", ""});
    c.push_back({"元件箱顶标签", Label, 4, 193, 75, 24, "元件箱", "center"});
    c.push_back({"实物上下标签", Label, 62, 194, 23, 24, "", ""});
    c.push_back({"实物父按钮", platform::ControlRadio, 5, 220, 77, 24, "", "pushlike"});
    AddPanel(c, kSmall);
    AddPanel(c, kLarge);
    c.push_back({"提示状态标签", Label, 4, 569, 6, 5, "●", "hidden"});
    c.push_back({"实物提示超级编辑框", platform::ControlRichEdit, 4, 576, 825, 40, "", "readonly"});
    return f;
}
