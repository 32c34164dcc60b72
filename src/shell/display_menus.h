#pragma once
// The lab's display switches (model/display_switches.h) in its menus of "文件&F": choosing an item
// holds its value in SwitchValues, where the drawing reads it, shows it by the checks of its menu
// items, writes it to the preference store at once and draws again what shows it.
#include "model/display_switches.h"

// A lab switch set as its menu item sets it, also where its value is in force already; an on/off
// switch takes anything but 1 as off. Setting the clock's switch also releases a frozen clock.
void SetLabSwitch(DisplaySwitch which, int value);
// The menu item of a lab switch's value chosen: as SetLabSwitch, but a switch whose row ignores
// its value in force changes only when it is not in force already, a change its row makes an undo
// step is pushed as one, and a change of the zero mode that moves the needles is a step ahead of
// the history. The items of the switch show its value afterwards.
void ChooseLabSwitch(DisplaySwitch which, int value);
