#pragma once
// How the lab drawing reaches what is built above it (the main window's canvases, prompt box,
// menus and preferences, and the instrument windows), and the drawing's part of the lab port.
// Every function is filled by its owner at start-up; an unset one does nothing, so the drawing
// runs headless in tests and tools.
#include <string>

#include "platform/canvas/canvas.h"
#include "platform/controls.h"
#include "platform/hook.h"

struct LabViewPortRecord {
    Hook<std::string()> placingHint;
    Hook<void(const std::string& key, const std::string& value)> writePreference;
    Hook<void(const std::string& menuItem, bool checked)> setMenuCheck;
    // The prompt box 实物提示超级编辑框 and the sign 提示状态标签 above it.
    Hook<std::string()> promptText;
    Hook<void(const std::string&)> setPromptText;
    Hook<void(bool shown)> setPromptSign;
    // The least size of 实物前画板's raster: the window shows part of it and scrolls over the rest.
    Hook<void(int width, int height)> setCanvasExtent;
    // The part of that raster the window shows (empty while nothing is shown: the whole raster).
    Hook<platform::Rect()> shownCanvasArea;
    // The instrument windows.
    Hook<void(int window)> redrawMeterDial;
    Hook<void()> drawMultimeterWindow;
    Hook<void()> destroyInstrumentWindows;
    // The looping bell sound.
    Hook<void()> stopBellLoop;
};

inline LabViewPortRecord LabViewPort;

// 实物后画板 and 实物前画板, set by the main window. Without a back canvas the drawing uses one
// of its own (1200 × 800); without a front canvas nothing is copied.
inline platform::Canvas* LabBackCanvas = nullptr;
inline platform::Canvas* LabFrontCanvas = nullptr;

platform::Canvas& LabBackCanvasRef();

void StopBellSound();
void CloseInstrumentWindows();
void ResetLabDisplayState();

// Fills the drawing's entries of TheLabPort.
void InstallLabViewPort();
