#pragma once
// Connects the lab's control port to the controls of the main window's form, found by name.
#include <string>

#include "labview/lab_controls.h"

// Fills the parts of TheLabControls that only need controls of that window: the tool panels'
// page, the tool radios, the component-box buttons, the standard pointers, the prompt box,
// the canvas focus and the annotation edit box. The main window fills the rest itself (the
// scroll triangles and the three carried pointers, the placing hint, the arrow previews and
// the panel locks). A control or window that does not exist is skipped.
void ConnectLabControls(const std::string& windowName = lab_controls::kWindow);
