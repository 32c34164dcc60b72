#pragma once
// State of the lab's view shared with the analysis and the editing code (no code here, so
// that those subsystems can include it without depending on the drawing).
#include <string>

#include "model/records.h"
#include "platform/picture.h"

inline int ClockFrozen = 0;  // 1 while the flasks and the clock stand still
inline int LabPowered = 0;   // 1 while a heating flask carries current
inline int PromptHidden = 0;  // 1 while circuit messages are masked
inline std::string LabPromptText;  // the last analysis message
inline FontRecord LabelFont;  // component labels of the three editors

inline std::string DialMeterName1, DialMeterName2;
inline int DialWindow1Open = 0, DialWindow2Open = 0;
inline int CurrentDialWindow = 0;  // 0, 1, 2
inline int Dial1State = 0, Dial2State = 0;  // zero-knob highlight: 0 none, 1 left half, 2 right half
inline std::string DialReadingName1, DialReadingName2, DialReadingText1, DialReadingText2;
inline std::string ResistanceBoxName;
inline int ResistanceBoxWindowOpen = 0;
inline platform::Picture ResistanceBoxDigitPictures[10];
inline int MultimeterWindowOpen = 0;
inline std::string MultimeterReadingText;
inline int BringBoardToFront = 0, BringHouseToFront = 0;
inline int StartTicks = 0;
inline int MotorTickCount = 0;  // 0..11
inline int BellPlaying = 0;
