#pragma once
// The main window's own state: the frame measured at start-up, where the preferences live,
// the panel size and the window state the board and household windows restore.
#include <cstdint>
#include <string>

#include "labedit/tool_box.h"
#include "model/editor_state.h"

// How much taller than 621 and wider than 842 the main window's client area is at start-up (the
// frame this window system draws against the one the windows were laid out for); each window that
// sets its own size takes these off, the board's, the household's and the diagram's through their
// ports.
inline int FrameExtraHeight = 0;
inline int FrameExtraWidth = 0;

// The program's folder without its trailing separator, and whether the preferences travel with
// it in a settings file (the folder lies on a removable drive).
inline std::string ProgramFolder;
inline int PortableMode = 0;

// The two lines the prompt box shows while a component is being placed.
inline const std::string PlacingHintText =
    "放置元件：如果该元件按钮未按下，则先单击此元件按钮， "
    "如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。"
    "\r\n停止放置：右击实验区可停止放置，并切换到选择工具。 "
    "移动元件：用选择工具将实验区某元件直接拖放到目标处。";
inline std::string PlacingHint;

// The picture export needs no service to be started; the token is kept for its stop.
inline int GdiPlusToken = 0;

// 1 while the main window is not minimised; no layout happens before that.
inline int MainWindowRestored = 0;
// The last state other than minimised (0 normal, 3 maximised).
inline int MainWindowLastPosition = 0;
