#pragma once
// The display switches (model/display_switches.h) where the program holds them, and the lab's
// menus of them in "文件&F": choosing an item holds its value where the drawing reads it, shows
// it by the checks of its menu items, writes it to the preference store at once and draws again
// what shows it.
#include "model/display_switches.h"

// The value the switch holds now, of any editor's; the label mode, held as its stored text,
// answers its choice's value (-1 for a text none of its choices stores).
int SwitchValue(DisplaySwitch which);
// Holds `value` where the switch's readers find it, and nothing else: no check, write or redraw.
void HoldSwitchValue(DisplaySwitch which, int value);

// A lab switch set as its menu item sets it, also where its value is in force already; an on/off
// switch takes anything but 1 as off. Setting the clock's switch also releases a frozen clock.
void SetLabSwitch(DisplaySwitch which, int value);
// The menu item of a lab switch's value chosen: as SetLabSwitch, but the meter names and the
// lamp's look change only when they are not in force already, the lamp's look as an undo step,
// and a change of the zero mode that moves the needles as a step ahead of the history.
void ChooseLabSwitch(DisplaySwitch which, int value);

// Checks the menu item of every lab switch's value in force and clears the others of its group;
// a value outside its group checks none.
void ShowLabMenuChecks();
