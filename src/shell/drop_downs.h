#pragma once
// The tool panels' drop-down boxes, made of a label showing the value, a small button label
// beside it and a list that opens under the value label; and the hints of the page headings.
#include "editing/drop_down_list.h"
#include "labview/lab_controls.h"
#include "platform/window.h"

// The hint the component, annotation and arrow page headings write when the mouse moves over them.
inline constexpr char PanelSizeHint[] = "双击设置面板最上面的棕色标签可切换设置面板大小。";

// The four drop-downs of each panel by their stems (the panel's size character follows).
struct LabDropDown {
    const char* list;
    const char* value;   // the label that shows the value; the list opens under it
    const char* button;  // the small button label beside it
};
inline constexpr LabDropDown LabDropDowns[] = {
    {lab_controls::kFontList, lab_controls::kFontNameLabel, lab_controls::kFontNameDrop},
    {lab_controls::kFontSizeList, lab_controls::kFontSizeLabel, lab_controls::kFontSizeDrop},
    {lab_controls::kLineModeList, lab_controls::kLineModeLabel, lab_controls::kLineModeDrop},
    {lab_controls::kLineWidthList, lab_controls::kLineWidthLabel, lab_controls::kLineWidthDrop},
};

// Binds the four drop-downs of each panel (a press on either label toggles the list, a list
// closes when it loses the focus) and the headings' hints.
void BindLabDropDowns(platform::Window& w);
