#pragma once
// What the main window reaches of the parts built on top of it: the board and household
// windows, and the property panel's locks. Each is filled by its owner at
// start-up; an unset one does nothing, so the main window starts and runs without them.
#include "platform/hook.h"

struct LabShellPortRecord {
    // Opens the board or household window (not modal) on the scene already read into its
    // lists; false when there is no such window to open.
    Hook<bool()> openBoardWindow, openHouseWindow;
    Hook<void()> pushBoardUndoSnapshot, pushHouseUndoSnapshot;
    // The board's or household's scene as it stands begins its history and is the work kept (a
    // file named on the command line, once it is shown).
    Hook<void()> startBoardHistory, startHouseHistory;
    // The property panel's locks after a change of the lab's connections.
    Hook<void()> updatePanelLocks;
};

inline LabShellPortRecord LabShellPort;
