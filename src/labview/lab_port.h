#pragma once
// How the lab drawing reaches what is built above it (the main window's canvases, prompt box,
// menus and preferences, and the instrument windows), and the drawing's part of the lab port.
// Every function is filled by its owner at start-up; an unset one does nothing, so the drawing
// runs headless in tests and tools.
#include <functional>
#include <string>

#include "platform/canvas.h"

struct LabViewPortRecord {
    std::function<std::string()> placingHint;
    std::function<void(const std::string& key, const std::string& value)> writePreference;
    std::function<void(const std::string& menuItem, bool checked)> setMenuCheck;
    // The prompt box 实物提示超级编辑框 and the sign 提示状态标签 above it.
    std::function<std::string()> promptText;
    std::function<void(const std::string&)> setPromptText;
    std::function<void(bool shown)> setPromptSign;
    // The instrument windows.
    std::function<void(int window)> redrawMeterDial;
    std::function<void()> drawMultimeterWindow;
    std::function<void()> destroyInstrumentWindows;
    // The looping bell sound.
    std::function<void()> stopBellLoop;
};

inline LabViewPortRecord LabViewPort;

// 实物后画板 and 实物前画板, set by the main window. Without a back canvas the drawing uses one
// of its own (1200 × 800); without a front canvas nothing is copied.
inline platform::Canvas* LabBackCanvas = nullptr;
inline platform::Canvas* LabFrontCanvas = nullptr;

platform::Canvas& LabBackCanvasRef();

// The prompt box's text, "" without one.
std::string LabPromptBoxText();
void SetLabPromptBoxText(const std::string& text);

void StopBellSound();
void CloseInstrumentWindows();
void ResetLabDisplayState();

// Fills the drawing's entries of TheLabPort.
void InstallLabViewPort();
