#pragma once
// The main window: its form (design client size 842 x 621) with the lab's two canvases,
// and its creation. The start-up proper runs in its created handler.
#include <string>

#include "platform/window.h"

inline const std::string LabWindowName = "LabWindow";
inline constexpr int LabDesignWidth = 842;
inline constexpr int LabDesignHeight = 621;

platform::WindowForm LabWindowForm();
// Creates the main window with its handlers and shows it; closing it ends the event loop
// with exit code 0.
platform::Window* OpenLabWindow();
