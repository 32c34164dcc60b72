#pragma once
// The resistance-box window: five decade knobs (×1000 … ×0.1) that set the box's resistance,
// as on a real box. Turning a knob re-analyses the lab without an undo snapshot.
#include <string>

#include "platform/forms.h"

inline const std::string ResistanceBoxWindowName = "ResistanceBoxWindow";

platform::WindowForm ResistanceBoxWindowForm();

// Creates and shows the window (its creation loads the knob pictures and draws the value in
// the property panel's resistance box), or brings it to the front when it is open.
void OpenResistanceBoxWindow();
// Closes the window when it exists; its destroy handler runs.
void CloseResistanceBoxWindow();
void SetResistanceBoxWindowCaption(const std::string& caption);

void OnResistanceBoxWindowCreated();
void OnResistanceBoxWindowDestroyed();
void OnResistanceBoxCanvasLeftPressed(int x, int y);

// Draws the five knobs and the status text for `resistance`; nothing while the window is
// closed.
void DrawResistanceBox(double resistance);
// Moves the open window so that its bottom-right corner meets that of the lab canvas.
void PlaceResistanceBoxWindow();

// Releases the knob pictures; releasing twice is harmless.
void ReleaseResistanceBoxPictures();

// The five decade digits of a resistance, ×1000 first: tenths of an ohm rounded and held within
// 0..99999 (a value that is not a number counts as 0).
void ResistanceBoxDigits(double resistance, int digits[5]);
