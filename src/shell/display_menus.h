#pragma once
// The display settings of the apparatus lab, chosen in the submenus of "文件&F": each setter
// stores its value where the drawing reads it, shows it by the checks of its menu items, writes
// it to the preference store at once and redraws.
#include <string>

void SetWireThickness(int width);                     // 3..6
void SetLabelTextSize(int large);                     // 1 large, 0 small
void SetComponentLabelMode(const std::string& mode);  // "全部显示", "隐藏电源", "全部隐藏"
void SetLetterRTilt(int italic);                      // 1 italic, 0 upright
void SetShortCircuitWarning(int textOnly);            // 1 the prompt only, 0 also the flame
void SetClockDisplay(int shown);                      // also releases a frozen clock
void SetTerminalMarkMode(int mode);                   // 0 no tags, 1 moving contacts, 2 all
void SetBigMeterNames(int shown);
void SetBurntLampLook(int unchanged);  // 1 a burnt lamp keeps its look, 0 it turns black

// Checks the menu item of every setting's value in force and clears the others of its group;
// a value outside its group checks none.
void ShowLabMenuChecks();

// The menu handlers whose setting changes only when it is not in force already; the lamp's look
// is an undo step.
void ChooseBigMeterNames(int shown);
void ChooseBurntLampLook(int unchanged);
