#include "shell/lab_pictures.h"

#include "labedit/control_port.h"
#include "model/editor_state.h"
#include "labedit/tool_box.h"
#include "labview/pictures.h"
#include "platform/window.h"

void LoadLabPictures() {
    LoadLabPictureTables();
    // The box's entries and faces are copies of the carried lists, so its count is theirs.
    LabToolNames = {"电源",   "开关",     "双掷",     "电灯",     "电铃",   "电阻",   "电阻箱",
                    "变阻器", "电动机",   "流计单",   "流表双",   "压表双", "多用表", "二极管",
                    "接线柱", "温变电灯", "电阻测试", "电热烧瓶", "注释",   "箭头",   "画笔"};
    LabToolButtonPictures = LoadManifestTable("LabToolButtonPictures");
    LabToolCount = LabToolButtonPictures.Count();

    LabPressedButtons.Clear();
    LabPressedButtons.Append({"LabWindow", "实物父按钮"});
    platform::Window* w = platform::FindWindow("LabWindow");
    if (platform::Control* first = w ? w->Find("实物父按钮") : nullptr) {
        first->SetTag(1);
        first->SetChecked(true);
    }
    LabTool = "电源";
    TheLabControls.setScrollPicture(0);
    LabToolScroll = 0;

    // The three tool radios show their pictures instead of captions.
    if (w) {
        const char* const radios[] = {"实物_选择", "实物_删除", "实物_导线"};
        for (int i = 1; i <= 3 && i <= ToolRadioPictures.Count(); ++i)
            if (platform::Control* c = w->Find(radios[i - 1])) c->SetPicture(ToolRadioPictures[i]);
        // The colour bars show the spectrum their presses read.
        for (const char* bar : {"实物元件彩条框", "实物注释彩条框", "实物箭头彩条框", "实物画笔彩条框"}) {
            if (platform::Control* c = w->Find(std::string(bar) + "小")) c->SetPicture(PaletteBitmap);
            if (platform::Control* c = w->Find(std::string(bar) + "大")) c->SetPicture(PaletteBitmap2);
        }
    }
}
