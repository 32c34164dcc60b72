#pragma once
// The main window: its form (design client size 842 x 621) with the toolbars, the tool box,
// the lab's two canvases, the prompt box and the two tool panels, and its creation. The
// start-up proper runs in its created handler.
#include <string>

#include "labview/lab_controls.h"
#include "platform/window.h"

inline constexpr int LabDesignWidth = 842;
inline constexpr int LabDesignHeight = 621;

// The toolbar's carried pictures by index, drawn at 24 x 24; "" where no button uses the index.
inline constexpr int LabToolbarPictureSize = 24;
extern const char* const LabToolbarPictures[11];

platform::WindowForm LabWindowForm();
// The main window while it exists.
platform::Window* LabWindow();
// Creates the main window with its toolbar buttons and handlers and shows it; its created
// handler performs the start-up. Closing it, or its toolbar button "退出", ends the program.
platform::Window* OpenLabWindow();
