#pragma once
// The main window's layout: toolbars across it, the visible tool panel at its right edge, the
// lab's canvases between the tool box and the panel, the prompt box along the bottom, and as
// many component buttons as the canvas height allows.

// The window's outer size as the layout reads it: the client area with the frame of the
// window's design (850 x 655 outside, 842 x 621 inside), whatever frame the window system draws.
inline constexpr int LabDesignFrameWidth = 8;
inline constexpr int LabDesignFrameHeight = 34;
// The smallest outer size the layout keeps.
inline constexpr int LabMinimumOuterWidth = 850;
inline constexpr int LabMinimumOuterHeight = 650;

void OnLabWindowResized();
void OnLabWindowMoved();
void OnLabWindowFocused();

void LayoutLargeLabPanel();
void LayoutSmallLabPanel();
void LayoutLabToolBox();

// 1 small, 0 large; shows that panel, checks its menu item, lays it out and stores the choice.
void SetPanelSize(int size);
void ToggleLabPanelSize();

// Shows the panel of that size and hides the other (1 large, 0 small); nothing else.
void ShowLabPanelOfSize(int large);
// The page shown by both tool panels: 0 component settings, 1 annotation font, 2 arrow, 3 pen.
void ShowLabPanelPage(int page);
inline int LabPanelPage = 0;
// 1 while the scroll button of the component box shows its up triangle (the box is scrolled).
inline int LabScrollPictureUp = 0;
