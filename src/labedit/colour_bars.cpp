#include "labedit/colour_bars.h"

#include <string>

#include "labedit/control_port.h"
#include "labedit/lab_editor.h"
#include "labedit/shared_tools.h"
#include "labedit/tool_box.h"
#include "labview/lab_controls.h"
#include "labview/pictures.h"
#include "model/editor_state.h"
#include "platform/text.h"

namespace {

bool IsDrawingTool(const std::string& tool) {
    return tool == "导线" || tool == "注释" || tool == "箭头" || tool == "画笔";
}

// Both lists of a pair show the chosen item and close; both labels show its text.
void ChooseInBothPanels(const char* list, const char* label, int item, const std::string& text) {
    ForLabTwins(list, [item](platform::Control& c) {
        c.SetSelectedIndex(item);
        c.SetVisible(false);
    });
    ForLabTwins(label, [&text](platform::Control& c) { c.SetText(text); });
}

}  // namespace

void PickLabColour(int x, int y) {
    const platform::Picture& bar = LargePanel == 1 ? PaletteBitmap2 : PaletteBitmap;
    const int32_t picked = bar.PixelAt(x, y);
    // A pixel outside the picture, or a picture not loaded, has no colour to give.
    TakeColour(LabEditor(), picked >= 0 ? picked : CurrentColour);
    if (!IsDrawingTool(LabTool)) {
        LabTool = "染色";
        TheLabControls.setPointer(lab_controls::kFrontCanvas, PointerBrush);
        TheLabControls.setRadioChecked(lab_controls::kSelectRadio, 0);
        TheLabControls.setRadioChecked(lab_controls::kDeleteRadio, 0);
        TheLabControls.setRadioChecked(lab_controls::kWireRadio, 0);
        for (int i = 1; i <= LabPressedButtons.Count(); ++i) TheLabControls.setToolButtonChecked(i, 0);
    }
    TheLabControls.drawArrowPreviews();
}

void ShowColourBarHint() {
    const std::string& tool = LabTool;
    const char* hint =
        tool == "导线" ? "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。"
        : tool == "注释" ? "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。"
        : tool == "箭头" ? "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。"
        : tool == "画笔"
            ? "当画笔按钮处于按下状态时，点击右下角彩条可画相应色彩的线。"
            : "颜料刷子用法：用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头、画笔画的线可"
              "更改其颜色。\r\n取消颜料刷子：在实验区右击鼠标可切换到选择工具。";
    TheLabControls.setPrompt(hint);
}

void ApplyLabLineWidth(platform::Control& list) {
    const int item = list.SelectedIndex();
    if (item < 0) return;  // nothing chosen
    const std::string text = list.ItemText(item);
    int32_t width = 0;
    // The items are the widths 1 to 10; a text that is no width leaves the pen as it is.
    if (text::ParseInt(text, width) == 0 || width < 1 || width > 10) return;
    ChooseInBothPanels(lab_controls::kLineWidthList, lab_controls::kLineWidthLabel, item, text);
    LabPenWidth = width;
}

void ApplyLabLineStyle(platform::Control& list) {
    const int item = list.SelectedIndex();
    if (item < 0) return;
    const std::string mode = list.ItemText(item);
    ChooseInBothPanels(lab_controls::kLineModeList, lab_controls::kLineModeLabel, item, mode);
    LabLineMode = mode;
}
