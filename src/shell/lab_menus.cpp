/*
 * Fills the lab window's menu bar with the file and help menus and ties their items to handlers
 * that mostly live elsewhere. Each menu is added before its items, which refer to it by name.
 * Opening a menu from the bar first ends the typing of an annotation, so the chosen item works on
 * a scene that holds it.
 */
#include "shell/lab_menus.h"

#include <functional>
#include <string>
#include <utility>

#include "editing/shared_tools.h"
#include "editing/switch_menus.h"
#include "labedit/lab_editor.h"
#include "labedit/tool_box.h"
#include "labview/lab_controls.h"
#include "model/editor_state.h"
#include "platform/window.h"
#include "shell/about_window.h"
#include "shell/display_menus.h"
#include "shell/help.h"
#include "shell/lab_toolbar.h"

namespace {

// Adds an item under its caption (none of these is checked: only the display switches' items are).
void Item(platform::Window& w, const std::string& menu, const char* caption, std::function<void()> act) {
    // The caption is passed twice, because it serves as the item's name as well.
    w.AddMenuItem(menu, caption, caption, std::move(act));
}

void BuildFileMenu(platform::Window& w) {
    w.AddMenu(FileMenu, "文件&F", lab_controls::kMenuToolbar);
    // The first three items go through the toolbar's handler, so typed text is committed before
    // the scene is replaced or saved, just as with the buttons.
    Item(w, FileMenu, "开始新的实验", [] { OnLabToolbarButton(LabButtonNew); });
    Item(w, FileMenu, "打开实验文件", [] { OnLabToolbarButton(LabButtonOpen); });
    Item(w, FileMenu, "保存实验文件", [] { OnLabToolbarButton(LabButtonSave); });
    w.AddMenuSeparator(FileMenu);
    Item(w, FileMenu, "背景吸管", OnLabEyedropperSelected);
    w.AddMenuSeparator(FileMenu);

    AddSwitchMenus(w, Editor::Lab, FileMenu, ChooseLabSwitch);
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
}

void OnMenuToolbarButton(int index) {
    (void)index;
    // This happens for either menu, whatever is chosen afterwards, even if nothing is.
    LabGesture.annotationEditing = 0;
    CommitAnnotation(LabEditor());
}
