#pragma once
// The simplified-diagram window "简化电路图". It generates the diagram of the apparatus lab or of
// the diagram board when it opens, when "刷 新" is pressed and when the user chooses a power
// direction, draws it on 电路图画板 and keeps the drawing as DiagramPicture. It never follows
// later edits by itself.
//
// A refusal shows its message and closes the window from inside the handler that generated;
// nothing touches the window after that.
#include <string>

#include "diagram/diagram_generation.h"
#include "platform/canvas/picture.h"
#include "platform/hook.h"
#include "platform/window.h"

inline const std::string DiagramWindowName = "DiagramWindow";
inline const std::string kBoardClosedMessage = "手绘板已关闭，无法根据其生成简化电路图。";
inline const std::string kBoardClosedTitle = "提示";

// The last drawn canvas; put back as the canvas's picture after the window was minimised.
inline platform::Picture DiagramPicture;
// 1 from a minimised state seen until the picture has been restored.
inline int DiagramWasMinimised = 0;
// Watches every generation the window runs (tests, the probe); not owned.
inline const DiagramObserver* DiagramWindowObserver = nullptr;

// What the window reaches of the main window above it: how much taller than the design's the
// frame the window system draws is, as the main window measured it at start-up, which the
// window's height takes off. Filled at start-up; unset, 0.
struct DiagramWindowPortRecord {
    Hook<int()> frameExtraHeight;
};
inline DiagramWindowPortRecord DiagramWindowPort;

platform::WindowForm DiagramWindowForm();
// The open diagram window, nullptr when there is none.
platform::Window* DiagramWindow();
// Creates the window with its handlers, not yet shown: showing it runs its created handler,
// which generates at once. An open window is returned as it is.
platform::Window* CreateDiagramWindow();

// The handlers.
int OnDiagramWindowCreated();  // the result of the generation
void RefreshDiagram();
void OnPowerDirectionSelected();
void OnSaveDiagramClicked();
void OnDiagramWindowResized();
void OnDiagramWindowMoved();
void OnDiagramWindowDestroyed();

// The window's caption, the power direction and the direction choice for the source editor
// (1 the lab, 2 the board). Setting the choice from here generates nothing.
void SetDiagramSource(int mode);

// Generates the diagram of editor `mode` into the open window: 0 when drawn; 1 when refused,
// the message shown and the window closed.
int GenerateDiagram(int mode);

// The diagram button of a toolbar (mode 1 the lab's, 2 the board's): opens the window on that
// editor, or brings the open one to the front and regenerates it from that editor.
void OnDiagramToolbarButton(int mode);
// After the lab's tilt setting changed: a shown diagram is generated again.
void RegenerateShownDiagram();
