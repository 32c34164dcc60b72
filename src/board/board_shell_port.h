#pragma once
// What the board window reaches of the main window above it: the manual, the parameter dialog
// and the lab window's last state. The record is part of the board's editor
// (BoardShellPortOf(BoardEditor())); the main window fills it at start-up. Unset, its hooks do
// nothing, so the board runs (and is tested) without it.
#include <string>

#include "platform/hook.h"

struct BoardShellPortRecord {
    Hook<void()> openHelp;
    // The parameter dialog, modal, for a request word; it returns once the dialog is closed.
    Hook<void(const std::string& request, double value)> openParameterDialog;
    // The lab window's last state other than minimised (platform::WindowState), which the way
    // back to the lab restores.
    Hook<int()> labWindowLastState;
};

struct EditorContext;
BoardShellPortRecord& BoardShellPortOf(EditorContext& editor);
