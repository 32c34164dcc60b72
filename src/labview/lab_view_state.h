#pragma once
// State of the lab's view: the instrument windows, the animation, the label font. The editing code
// and the windows above read and write it; the analysis never does.
#include <string>

#include "model/lab_state.h"
#include "model/records.h"
#include "platform/canvas/picture.h"

inline int PromptHidden = 0;  // 1 while circuit messages are masked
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
inline int BoardWindowOpen = 0;  // 1 while the board window is open
inline int StartTicks = 0;
inline int MotorTickCount = 0;  // 0..11
inline int BellPlaying = 0;

// How much taller than 621 and wider than 842 the main window's client area is at start-up;
// each window that sets its own size takes these off.
inline int FrameExtraHeight = 0;
inline int FrameExtraWidth = 0;
