#pragma once
// What the board window reaches of the main window above it: the manual, the parameter dialog,
// the lab window's last state and the frame the main window measured. The record is part of the board's
// editor (BoardShellPortOf(BoardEditor())); the main window fills it at start-up. Unset, its hooks do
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
    // How much wider and taller than the design's the frame the window system draws is, as the
    // main window measured it at start-up: the layout takes it off.
    Hook<int()> frameExtraWidth, frameExtraHeight;
};

struct EditorContext;
BoardShellPortRecord& BoardShellPortOf(EditorContext& editor);
