#pragma once
// The whole apparatus lab, drawn on the back canvas and shown on the front one, and the
// prompt box under it.
#include <cstdint>
#include <string>

namespace platform {
class Window;
}

// The prompt box's hints while a wire is being drawn and while the delete tool is chosen.
inline constexpr const char* WiringHintText =
    "连接导线：点击导线工具，在一接线柱上点击，移动鼠标到另一接线柱再次点击完成导线连接。在连线途中单击空白区"
    "可生成"
    "游离导线。\r\n取消连接：在连线途中右击鼠标可取消连线，非连线时右击鼠标可切换到选择工具。   "
    "导线颜色：连线前先点击右下角彩条可预设导线颜色。";
inline constexpr const char* DeleteHintText =
    "删除工具用法：单击某元件、导线、注释文字、箭头、画笔画的线，可将其删除。删元件时与之相连的导线也一并删除"
    "。    "
    "双击空白区可删除所有导线、注释文字、箭头、画笔画的线。    "
    "取消删除工具：在实验区空白处右击鼠标可切换到选择工具。";

// Asks for the lab's drawing through its window (platform::Window::RedrawSoon), the highest
// `readings` asked being drawn. readings 1: after an analysis; the prompt box is written at once
// (so a step after the analysis writes over it, not the drawing), and the drawing composes the
// meters' reading texts and asks for the open instrument windows' drawings. 0: only the picture,
// as the last analysis left it. When only the components' states changed since the last drawing
// on the same canvas (readings, lamps, needles, a slider) and nothing else drew on it, only the
// boxes they change are drawn again, with the pixels a whole drawing gives. Without the lab's
// window (the render tools, tests of the drawing alone) nothing can wait: drawn at once.
void RedrawLabWindow(int readings = 0);
// Makes the lab's drawing that window's drawing (`handlers.redraw`); nothing else reaches it.
void BindLabDrawing(platform::Window& window);
// The next redraw draws the whole lab.
void ForgetLabDrawing();
// The view of the lab's canvas moved over its raster: the powered-time clock, which stands in
// the view's corner, follows it.
void OnLabCanvasScrolled();
// A redraw draws only the part of the canvas the lab's window shows (the rest as scrolling
// uncovers it): this draws the whole canvas now, for what reads all of it (a picture saved of it).
void DrawWholeLabCanvas();
// Redraws that drew only what changed (tests, benchmarks).
inline int64_t LabPartialRedraws = 0;

// The prompt box after an analysis: the hint of the gesture in progress, the placing hint of an
// unwired lab, or the analysis message (masked while circuit messages are hidden).
void UpdateLabPrompt();
// Shows the red sign above the prompt box while circuit messages are hidden.
void UpdatePromptStateSign();
void OnPromptBoxDoubleClicked();

// The meter that dial window n (1, 2) shows, 0 when there is none.
int DialMeterIndex(int window);
