#pragma once
// The lab panel kept in step with the circuit, and the two things the user changes on the
// panel itself: the rheostat's contact (plus and minus labels) and whether the selected
// component's values are hidden (a double click on the check box).
#include "platform/window.h"

// After the wiring may have changed: every dual-range meter whose positive posts have lost
// their wires falls back to its largest range, and the boxes of the selected component that
// depend on its wiring are locked or unlocked. No analysis and no redraw.
void UpdateLabPanelLocks();

// Moves the selected rheostat's contact by delta percent (+1 or -1), kept within 0..100, and
// analyses the circuit again. The canvas's release pushes the undo snapshot (LabGesture.dragChanged).
void NudgeContactPosition(int delta);

// Hides or shows the selected component's values; kinds without values to hide stay shown.
void ToggleValuesHidden();

// The prompt box explains the check box's two pictures, once the box shows one.
void ShowValuesHiddenHint(platform::Control& checkBox);

// The panel's nudge labels and check boxes on the main window.
void BindPropertyPanelHandlers(platform::Window& w);
