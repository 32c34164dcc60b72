#pragma once
// The lab's tool box: the select, delete and wire radios, the component box with its 21
// entries and its scroll button, and the routines that change the current tool.
#include <string>

#include "labview/pictures.h"
#include "platform/canvas/picture.h"
#include "platform/list.h"

// A button of the component box, by the names of its window and control.
struct LabToolButtonRef {
    std::string window, control;
    bool operator==(const LabToolButtonRef&) const = default;
};

// The tool behind each component-box position: the kinds the box places, in the kind table's
// order of their buttons, then annotate, arrow, pen. The face of each position, in the same
// order, is the picture table LabToolButtonPictures.
TextList LabToolBoxEntries();
// The box's entries: start-up copies them beside the faces it loads.
inline TextList LabToolNames = LabToolBoxEntries();
// Number of tool-box entries; start-up sets it to the count of the loaded faces, which is this.
inline int LabToolCount = LabToolNames.Count();
// Entries scrolled past: 0 at the top, LabToolCount - the number of buttons on the last page.
inline int LabToolScroll = 0;
// The component box's buttons, ordered by tag from 1 up (the layout keeps that order).
inline List<LabToolButtonRef> LabPressedButtons;

// Select and operate becomes the tool, after a typed annotation is kept.
void ResetLabTool();
// Abandons the canvas gesture in progress (the mouse has left the canvas for a control).
void ResetLabMouseState();
// Shows on each component-box button the entry it stands for and checks the current tool's;
// returns the number of buttons.
int RefreshLabComponentButtons();

void OnLabToolButtonClicked(int tag);
void OnLabSelectToolClicked();
void OnLabDeleteToolClicked();
void OnLabWireToolClicked();
void OnLabWireSwatchPressed();
void OnLabEyedropperSelected();
// The scroll button turns the component box's pages.
void OnLabToolBoxScrollPressed();
// The box shows its entries from `scroll` + 1 on, its scroll button pointing up on the last page.
void ShowLabToolBoxFrom(int scroll);
// The mouse moved over a tool-box control, a panel label or the prompt box.
void OnLabControlMouseMoved();
// A press on the prompt box, or a right press in the annotation box, keeps the typed text.
void OnLabAnnotationCommitPressed();

// The pieces of the main window's port that belong to the lab's editing: the gesture state
// back to rest, the component box back to the top, the placing tool with the power source.
void ResetLabGestureState();
void ResetLabComponentBox();
void ShowLabSourceTool();
// Fills those, the select tool and the canvas focus into the model's lab port.
void InstallLabEditPort();
