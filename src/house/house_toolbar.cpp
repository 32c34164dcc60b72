#include "editing/shared_tools.h"
#include "house/house_editor.h"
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
    HouseEditor().gesture->annotationEditing = 0;
    CommitHouseAnnotation();
}

void NewHousehold() {
    ClearHouse();
    HouseUndoStack.Clear();
}

// A file that was opened starts the history afresh; a cancelled or refused one leaves the
// scene and all of its history as they were.
void OpenHousehold() {
    if (OpenExperimentFile(Editor::House) == 1) HouseEditor().RestartHistory();
}

void CloseHouseWindow() {
    if (platform::Window* w = HouseWindow()) w->Close();
    HouseUndoStack.Clear();
}

void ShowNamesChecks(platform::Window* w) {
    if (!w) return;
    w->SetMenuItemChecked(hc::kShowNamesItem, HouseShowNames == 1);
    w->SetMenuItemChecked(hc::kHideNamesItem, HouseShowNames != 1);
}

}  // namespace

void OnHouseToolbarButton(int index) {
    CommitTyping();
    // A wire being drawn ends before any entry acts: saved half-made, its start would stand in the
    // file's junctions naming a wire the file does not hold.
    EndHouseWire();
    switch (index) {
        case HouseButtonNew:
            NewHousehold();
            break;
        case HouseButtonOpen:
            OpenHousehold();
            break;
        case HouseButtonSave:
            SaveExperimentFile(Editor::House);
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
    SaveExperimentFile(Editor::House);
}

void OnHouseHelpMenu() {
    HouseWindowPortOf(HouseEditor()).openHelp();
}

void OnHouseShowNamesMenu() {
    HouseShowNames = 1;
    ShowNamesChecks(HouseWindow());
    SetHouseShowNames(1);
    RedrawHouse();
}

void OnHouseHideNamesMenu() {
    HouseShowNames = 0;
    ShowNamesChecks(HouseWindow());
    SetHouseShowNames(0);
    RedrawHouse();
}

void SetHouseShowNames(int show) {
    platform::WriteStoreValue("XSJDM", show == 1 ? "Z" : "");
}

void BuildHouseMenus(platform::Window& w) {
    w.AddMenu(hc::kFileMenu, hc::kFileMenu, hc::kMenuToolbar);
    w.AddMenuItem(hc::kFileMenu, "开始新的电路", "开始新的电路", OnHouseNewMenu);
    w.AddMenuItem(hc::kFileMenu, "打开家电文件", "打开家电文件", OnHouseOpenFileMenu);
    w.AddMenuItem(hc::kFileMenu, "保存家电文件", "保存家电文件", OnHouseSaveFileMenu);
    w.AddMenuSeparator(hc::kFileMenu);
    w.AddMenuSeparator(hc::kFileMenu);
    w.AddMenu("元件名标签显隐", "元件名标签显隐", hc::kFileMenu);
    w.AddMenuItem("元件名标签显隐", hc::kShowNamesItem, hc::kShowNamesItem, OnHouseShowNamesMenu);
    w.AddMenuItem("元件名标签显隐", hc::kHideNamesItem, hc::kHideNamesItem, OnHouseHideNamesMenu);
    w.AddMenu(hc::kHelpMenu, hc::kHelpMenu, hc::kMenuToolbar);
    w.AddMenuItem(hc::kHelpMenu, "使用帮助", "使用帮助", OnHouseHelpMenu);
}
