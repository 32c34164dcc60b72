#pragma once
// What the dial, resistance-box and multimeter windows have in common: each is a fixed tool
// window of the main window holding one canvas, and there is at most one of each.
#include <functional>
#include <string>

#include "platform/window.h"

// The form of such a window: its name, caption and client size, filled by its canvas.
platform::WindowForm InstrumentWindowForm(const std::string& name, const std::string& caption,
                                          const std::string& canvas, int w, int h);

// Raises the window of the form's name when it is open and returns nullptr; otherwise creates
// it with its created and closing handlers and returns it, not yet shown, so that the caller
// can attach the canvas's handlers first.
platform::Window* CreateInstrumentWindow(const platform::WindowForm& form, std::function<void()> created,
                                         std::function<void()> closing);
