#pragma once
// The About window "关于": the product's name and version, and "确定" to close it. Modal.
#include "platform/forms.h"

inline constexpr char AboutWindowName[] = "AboutWindow";

platform::WindowForm AboutWindowForm();
// Opens the window modally; returns when it has closed.
void OpenAboutWindow();

void OnAboutWindowCreated();
void OnAboutWindowDestroyed();
