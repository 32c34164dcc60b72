#pragma once
// What the main window reaches of the parts built on top of it: the toolbar and menu actions,
// the menus themselves, the board and household windows. Each is filled by its owner at
// start-up; an unset one does nothing, so the main window starts and runs without them.
#include "platform/hook.h"

struct LabShellPortRecord {
    // The lab toolbar's buttons other than "退出", and the menu toolbar's buttons (by index).
    Hook<void(int index)> labToolbarButton;
    Hook<void(int index)> menuToolbarButton;
    // Builds the main window's menus; runs before the preferences put their checks on them.
    // Items are named by their captions ("大面板", "中", …).
    Hook<void()> buildMenus;
    // Opens the board or household window (not modal) on the scene already read into its
    // lists; false when there is no such window to open.
    Hook<bool()> openBoardWindow, openHouseWindow;
    Hook<void()> pushBoardUndoSnapshot, pushHouseUndoSnapshot;
    // The property panel's locks after a change of the lab's connections.
    Hook<void()> updatePanelLocks;
    // The two arrow previews of the arrow page, drawn again without clearing.
    Hook<void()> drawArrowPreviews;
};

inline LabShellPortRecord LabShellPort;
