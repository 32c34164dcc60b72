/*
 * Connects the main window and the household window through two port records of callbacks, so each
 * can ask the other for a service. It must run before either side calls through these entries. The
 * callbacks look up windows and values when they are called, not when they are installed.
 */
#include "shell/house_glue.h"

#include "editing/unsaved_work.h"
#include "house/house_editor.h"
#include "house/house_window.h"
#include "platform/window.h"
#include "shell/drop_downs.h"
#include "shell/help.h"
#include "shell/lab_window.h"
#include "shell/parameter_apply.h"
#include "shell/parameter_dialog.h"
#include "shell/shell_port.h"
#include "shell/shell_state.h"

void InstallHouseWindowGlue() {
    LabShellPort.openHouseWindow = [] { return OpenHouseWindow() != nullptr; };
    LabShellPort.pushHouseUndoSnapshot = PushHouseUndoSnapshot;
    LabShellPort.startHouseHistory = [] { StartHistoryHere(HouseEditor()); };
    InstallHouseEditPort();
    HouseWindowPortRecord& port = HouseWindowPortOf(HouseEditor());
    port.openHelp = OpenHelp;
    port.toggleDropDownList = ToggleDropDownList;
    // The dialog is opened without arguments: the request and text travel in shared variables,
    // which must be set first.
    port.openParameterDialog = [](const std::string& request, const std::string& text) {
        ParameterRequest = request;
        ParameterText = text;
        OpenParameterDialog();
    };
    port.frameExtraWidth = [] { return FrameExtraWidth; };
    port.frameExtraHeight = [] { return FrameExtraHeight; };
    // The board window is the main window's to open.
    port.openBoardWindow = [] { LabShellPort.openBoardWindow(); };
    port.bringLabBack = [] {
        platform::Window* w = LabWindow();
        if (!w) return;
        // Only a minimised window has its state changed, back to MainWindowLastPosition; one
        // already on screen is just raised.
        if (w->State() == platform::StateMinimised) w->SetState(MainWindowLastPosition);
        w->BringToFront();
    };
}
