#pragma once
// The board window ("电路图手绘板"): its form, its lifecycle, its tool box and component box,
// and its layout. The window is created on request (the lab's and the household's toolbar, or
// an ".aip" named on the command line) and discards its scene when it closes.
#include <string>

#include "platform/forms.h"
#include "platform/list.h"
#include "platform/picture.h"

// The words behind the component box's buttons and their faces (71 x 23), in the same order,
// set up when the window is created; the faces are released when it closes.
inline TextList BoardToolNames;
inline List<platform::Picture> BoardToolPictures;
inline int BoardToolCount = 0;
// Every component button's control name, in row order; the form's 手绘父按钮 first. The button
// of row k carries tag k.
inline TextList BoardPressedButtons;
// The component box's scroll: 0 at its top, BoardToolCount minus the rows at its end.
inline int BoardToolScroll = 0;
// 1 while the window's last reported state is not minimised; kept across closings.
inline int BoardWindowRestored = 0;

// The window's form: every control of the board's panels at its form place.
platform::WindowForm BoardWindowForm();

// Opens the board window on the scene already in the board's lists (the lab's toolbar, the
// household's toolbar and the command-line start come here); an open window is brought to the
// front. False when it cannot be made.
bool OpenBoardWindow();

// The window's handlers.
void OnBoardWindowCreated();
void OnBoardWindowDestroyed();
void OnBoardWindowMoved();
void OnBoardWindowResized();

// The tool box and the component box.
void OnBoardSelectToolClicked();
void OnBoardDeleteToolClicked();
void OnBoardWireToolClicked();
void OnBoardWireLabelPressed();
// A component button of row `row` (its tag) was clicked.
void OnBoardToolButtonClicked(int row);
void OnBoardScrollLabelPressed();
void LayOutBoardComponentBox();
void RefreshBoardComponentButtons();
