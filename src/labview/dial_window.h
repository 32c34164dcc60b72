#pragma once
// The two magnified-dial windows (one form, two instances, DialWindow1 and DialWindow2): a
// meter's face, needle and reading large enough for the class to read, and under manual
// zeroing the zero knob that moves the needle's rest by 0.6° a click.
#include <string>

#include "model/records.h"
#include "platform/forms.h"

inline constexpr int DialWidth = 441;
inline constexpr int DialFaceHeight = 232;
inline constexpr int DialKnobHeight = 310;  // with the zero-knob strip under the face

// "DialWindow1" or "DialWindow2".
std::string DialWindowName(int n);
platform::WindowForm DialWindowForm(int n);

// Creates and shows dial window n (its creation places and draws it), or brings it to the
// front when it is open.
void OpenDialWindow(int n);
// Closes dial window n when it exists; its destroy handler runs.
void CloseDialWindow(int n);
// Places the open dial windows at the top of the screen: with both open `leftWindow` stands on
// the left and the other beside it, alone it stands in the middle.
void PlaceDialWindows(int leftWindow);

// The handlers of window n.
void OnDialWindowCreated(int n);
void OnDialWindowDestroyed(int n);
void OnDialCanvasMouseMoved(int n, int x, int y);
void OnDialCanvasMouseLeft(int n);
void OnDialCanvasLeftPressed(int n, int x, int y);

// Asks for dial window n's drawing from its meter through the window (platform::Window::RedrawSoon),
// the window taking the height of the zeroing mode at once; nothing while that window is closed.
void RedrawDialWindow(int n);

// The name the dial window shows for a meter: its label, or its kind's name on the panel.
std::string MeterDisplayName(const Component& meter);
