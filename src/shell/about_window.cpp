/*
 * Builds the small modal window that names the product and its version, from a form description
 * plus three handlers. The opening function creates the window, attaches the handlers and only
 * then shows it modally. The created handler fits the client size and replaces two label texts,
 * and closing hands the focus to the lab's front canvas.
 */
#include "shell/about_window.h"

#include "labview/lab_controls.h"
#include "platform/window.h"
#include "shell/shell_state.h"

namespace {

constexpr char kTitle[] = "软件标题标签";
constexpr char kVersion[] = "标签1";
constexpr char kOk[] = "按钮1";

// The form's design: 249 x 170 outside, with the frame of the main window's design.
constexpr int kClientWidth = 249 - 8;
// The client area comes to 241 x 136, so the button at y 108 with height 24 ends 4 above the
// bottom edge, before any extra frame height is taken off.
constexpr int kClientHeight = 170 - 34;

}  // namespace

platform::WindowForm AboutWindowForm() {
    platform::WindowForm f;
    f.name = AboutWindowName;
    f.caption = "关于";
    f.x = 50;
    f.y = 50;
    f.w = kClientWidth;
    f.h = kClientHeight;
    f.options = "dialog";
    f.controls = {
        {kTitle, platform::ControlLabel, 28, 8, 192, 16, "", "center"},
        {kVersion, platform::ControlLabel, 32, 28, 168, 16, "当前版本：", "center"},
        {kOk, platform::ControlButton, 87, 108, 68, 24, "确定"},
    };
    return f;
}

void OnAboutWindowCreated() {
    platform::Window* w = platform::FindWindow(AboutWindowName);
    if (!w) return;
    // A frame taller than the design's takes its excess from the window, as on the main window.
    w->SetClientSize(kClientWidth, kClientHeight - FrameExtraHeight);
    w->Get(kTitle).SetText("Quorvane ");
    w->Get(kVersion).SetText("当前版本：V7.1");
}

void OnAboutWindowDestroyed() {
    if (platform::Control* canvas = LabControl(lab_controls::kFrontCanvas)) canvas->SetFocus();
}

void OpenAboutWindow() {
    // A second call while the window exists does nothing, so two windows never share the name the
    // handlers look up.
    if (platform::FindWindow(AboutWindowName)) return;
    platform::Window* w = platform::CreateFormWindow(AboutWindowForm());
    w->handlers.created = OnAboutWindowCreated;
    w->handlers.closing = OnAboutWindowDestroyed;
    w->Get(kOk).handlers.click = [] {
        if (platform::Window* about = platform::FindWindow(AboutWindowName)) about->Close();
    };
    w->SetDialogButtons(kOk);
    w->ShowModal();
}
