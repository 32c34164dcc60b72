#include "shell/lab_menus.h"

#include <functional>
#include <string>

#include "editing/shared_tools.h"
#include "labedit/lab_editor.h"
#include "labedit/tool_box.h"
#include "labview/lab_controls.h"
#include "labview/zero_mode.h"
#include "model/editor_state.h"
#include "platform/window.h"
#include "shell/about_window.h"
#include "shell/display_menus.h"
#include "shell/help.h"
#include "shell/lab_toolbar.h"
#include "shell/layout.h"

namespace {

// Adds an item under its caption. A checkable item flips its own check as it is chosen, also
// where its choice changes nothing; the checks are therefore shown again from the settings.
void Item(platform::Window& w, const std::string& menu, const char* caption, std::function<void()> act) {
    w.AddMenuItem(menu, caption, caption, [act] {
        act();
        ShowLabMenuChecks();
    });
}

void Submenu(platform::Window& w, const char* heading, const std::string& parent) {
    w.AddMenu(heading, heading, parent);
}

void BuildFileMenu(platform::Window& w) {
    w.AddMenu(FileMenu, "文件&F", lab_controls::kMenuToolbar);
    Item(w, FileMenu, "开始新的实验", [] { OnLabToolbarButton(LabButtonNew); });
    Item(w, FileMenu, "打开实验文件", [] { OnLabToolbarButton(LabButtonOpen); });
    Item(w, FileMenu, "保存实验文件", [] { OnLabToolbarButton(LabButtonSave); });
    w.AddMenuSeparator(FileMenu);
    Item(w, FileMenu, "背景吸管", OnLabEyedropperSelected);
    w.AddMenuSeparator(FileMenu);

    Submenu(w, "设置面板大小", FileMenu);
    Item(w, "设置面板大小", "小面板", [] { SetPanelSize(1); });
    Item(w, "设置面板大小", "大面板", [] { SetPanelSize(0); });

    Submenu(w, "导线粗细设置", FileMenu);
    const struct {
        const char* caption;
        int width;
    } widths[] = {{"特粗", 6}, {"粗", 5}, {"中", 4}, {"细", 3}};
    for (const auto& row : widths)
        Item(w, "导线粗细设置", row.caption, [width = row.width] { SetWireThickness(width); });

    Submenu(w, "元件标签设置", FileMenu);
    Submenu(w, "标签显隐设置", "元件标签设置");
    Item(w, "标签显隐设置", "显示所有元件标签", [] { SetComponentLabelMode("全部显示"); });
    Item(w, "标签显隐设置", "只隐藏电源标签", [] { SetComponentLabelMode("隐藏电源"); });
    Item(w, "标签显隐设置", "隐藏所有元件标签", [] { SetComponentLabelMode("全部隐藏"); });
    Submenu(w, "标签字体大小", "元件标签设置");
    Item(w, "标签字体大小", "小字体", [] { SetLabelTextSize(0); });
    Item(w, "标签字体大小", "大字体", [] { SetLabelTextSize(1); });
    Submenu(w, "R字是否倾斜", "元件标签设置");
    Item(w, "R字是否倾斜", "倾斜", [] { SetLetterRTilt(1); });
    Item(w, "R字是否倾斜", "不倾斜", [] { SetLetterRTilt(0); });

    Submenu(w, "短路提示设置", FileMenu);
    Item(w, "短路提示设置", "仅文字提示", [] { SetShortCircuitWarning(1); });
    Item(w, "短路提示设置", "文字提示加着火效果", [] { SetShortCircuitWarning(0); });

    Submenu(w, "烧瓶时钟设置", FileMenu);
    Item(w, "烧瓶时钟设置", "通电显示时钟", [] { SetClockDisplay(1); });
    Item(w, "烧瓶时钟设置", "不显示时钟", [] { SetClockDisplay(0); });

    Submenu(w, "变阻器标识显隐", FileMenu);
    Item(w, "变阻器标识显隐", "显示全部标识", [] { SetTerminalMarkMode(2); });
    Item(w, "变阻器标识显隐", "只显动触头标识", [] { SetTerminalMarkMode(1); });
    Item(w, "变阻器标识显隐", "隐藏全部标识", [] { SetTerminalMarkMode(0); });

    Submenu(w, "放大表盘窗设置", FileMenu);
    Submenu(w, "大字表名显隐", "放大表盘窗设置");
    Item(w, "大字表名显隐", "显示大字表名", [] { ChooseBigMeterNames(1); });
    Item(w, "大字表名显隐", "隐藏大字表名", [] { ChooseBigMeterNames(0); });
    Submenu(w, "指针调零与否", "放大表盘窗设置");
    Item(w, "指针调零与否", "需手动调零", [] { SetZeroMode(1); });
    Item(w, "指针调零与否", "已调零免操作", [] {
        // Zeroing the meters takes no undo step, yet changes the lab.
        if (SetZeroMode(0)) LabEditor().undo->NotePresentAhead();
    });

    Submenu(w, "电灯丝烧断外观", FileMenu);
    Item(w, "电灯丝烧断外观", "灯泡发黑（默认）", [] { ChooseBurntLampLook(0); });
    Item(w, "电灯丝烧断外观", "灯泡外观无变化", [] { ChooseBurntLampLook(1); });
}

void BuildHelpMenu(platform::Window& w) {
    w.AddMenu(HelpMenu, "帮助&H", lab_controls::kMenuToolbar);
    Item(w, HelpMenu, "使用帮助", OpenHelp);
    Item(w, HelpMenu, "关于", OpenAboutWindow);
}

}  // namespace

void BuildLabMenus() {
    platform::Window* w = platform::FindWindow(lab_controls::kWindow);
    if (!w) return;
    BuildFileMenu(*w);
    BuildHelpMenu(*w);
    ShowLabMenuChecks();
}

void OnMenuToolbarButton(int index) {
    (void)index;
    LabGesture.annotationEditing = 0;
    CommitAnnotation(LabEditor());
}
