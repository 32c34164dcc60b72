#pragma once
// State of the lab's view: the prompt's mask, the instrument windows and the animation. The lab's
// editing code and the main window read and write it; the analysis never does.
#include <string>

#include "model/lab_state.h"
#include "platform/canvas/picture.h"

inline int PromptHidden = 0;  // 1 while circuit messages are masked

inline std::string DialMeterName1, DialMeterName2;
inline int DialWindow1Open = 0, DialWindow2Open = 0;
inline int CurrentDialWindow = 0;           // 0, 1, 2
inline int Dial1State = 0, Dial2State = 0;  // zero-knob highlight: 0 none, 1 left half, 2 right half
inline std::string DialReadingName1, DialReadingName2, DialReadingText1, DialReadingText2;
inline std::string ResistanceBoxName;
inline int ResistanceBoxWindowOpen = 0;
inline platform::Picture ResistanceBoxDigitPictures[10];
inline int MultimeterWindowOpen = 0;
inline std::string MultimeterReadingText;
inline int MotorTickCount = 0;  // 0..11
inline int BellPlaying = 0;
