#pragma once
// The tool panels' drop-down boxes, made of a label showing the value, a small button label
// beside it and a list that opens under the value label; and the hints of the page headings.
#include "platform/window.h"

// Opens the list under the label (10 pixels further left), or closes it when it is open; the
// list takes the input focus either way. List and label share one parent.
void ToggleDropDownList(platform::Control& list, const platform::Control& label);

// The hint the component, annotation and arrow page headings write when the mouse moves over them.
inline constexpr char PanelSizeHint[] = "双击设置面板最上面的棕色标签可切换设置面板大小。";

// Binds the four drop-downs of each panel (a press on either label toggles the list, a list
// closes when it loses the focus) and the headings' hints.
void BindLabDropDowns(platform::Window& w);
