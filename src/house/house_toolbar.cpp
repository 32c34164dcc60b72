#include "editing/shared_tools.h"
#include "editing/switch_menus.h"
#include "editing/unsaved_work.h"
#include "house/house_editor.h"
#include "house/house_terminals.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "model/files.h"
#include "model/picture_export.h"
#include "model/undo.h"
#include "platform/preferences.h"

namespace hc = house_controls;

namespace {

// Typed text becomes an annotation, its own undo step, before a command acts on the scene.
void CommitTyping() {
    CommitTypedText(HouseEditor());
}

// The household emptied; its history starts afresh with the empty household, once a changed one
// was kept or let go.
void NewHousehold() {
    EditorContext& editor = HouseEditor();
    if (!ConfirmDiscard(editor)) return;
    ClearHouse();
    StartHistoryHere(editor);
}

// A file that was opened starts the history afresh; a cancelled question or dialog, or a refused
// file, leaves the scene and all of its history as they were.
void OpenHousehold() {
    EditorContext& editor = HouseEditor();
    if (!ConfirmDiscard(editor)) return;
    if (OpenExperimentFile(Editor::House, PostPort{.board = {}, .house = HousePostAt}) == 1)
        StartHistoryHere(editor);
}

void SaveHousehold() {
    SaveEditorScene(HouseEditor());
}

// The household's scene goes with its window, once a changed one was kept or let go.
void CloseHouseWindow() {
    if (platform::Window* w = HouseWindow()) w->RequestClose();
}

}  // namespace

void OnHouseToolbarButton(int index) {
    // Typed text is kept and a wire being drawn ends before any entry acts.
    HouseEditor().finishInput(HouseEditor());
    switch (index) {
        case HouseButtonNew:
            NewHousehold();
            break;
        case HouseButtonOpen:
            OpenHousehold();
            break;
        case HouseButtonSave:
            SaveHousehold();
            break;
        case HouseButtonUndo:
            HouseEditor().UndoStep();
            break;
        case HouseButtonPicture:
            SaveCanvasPicture(3);
            break;
        case HouseButtonBoard:
            HouseWindowPortOf(HouseEditor()).openBoardWindow();
            break;
        case HouseButtonLab:
            HouseWindowPortOf(HouseEditor()).bringLabBack();
            break;
        case HouseButtonHelp:
            HouseWindowPortOf(HouseEditor()).openHelp();
            break;
        case HouseButtonExit:
            CloseHouseWindow();
            break;
        default:
            break;
    }
}

void OnHouseMenuToolbarButton(int) {
    // The menu opens after this: a text being typed is kept first.
    CommitTyping();
}

void OnHouseNewMenu() {
    NewHousehold();
}

void OnHouseOpenFileMenu() {
    OpenHousehold();
}

void OnHouseSaveFileMenu() {
    SaveHousehold();
}

void OnHouseHelpMenu() {
    HouseWindowPortOf(HouseEditor()).openHelp();
}

void SetHouseSwitch(DisplaySwitch which, int value) {
    if (RowOf(which).editor != Editor::House) return;
    ChangeSwitch(HouseWindow(), which, value);
    RedrawHouseWindow();
}

void BuildHouseMenus(platform::Window& w) {
    w.AddMenu(hc::kFileMenu, hc::kFileMenu, hc::kMenuToolbar);
    w.AddMenuItem(hc::kFileMenu, "开始新的电路", "开始新的电路", OnHouseNewMenu);
    w.AddMenuItem(hc::kFileMenu, "打开家电文件", "打开家电文件", OnHouseOpenFileMenu);
    w.AddMenuItem(hc::kFileMenu, "保存家电文件", "保存家电文件", OnHouseSaveFileMenu);
    w.AddMenuSeparator(hc::kFileMenu);
    w.AddMenuSeparator(hc::kFileMenu);
    AddSwitchMenus(w, Editor::House, hc::kFileMenu, SetHouseSwitch);
    w.AddMenu(hc::kHelpMenu, hc::kHelpMenu, hc::kMenuToolbar);
    w.AddMenuItem(hc::kHelpMenu, "使用帮助", "使用帮助", OnHouseHelpMenu);
}
