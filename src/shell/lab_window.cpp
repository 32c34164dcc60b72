#include "shell/lab_window.h"

#include "platform/app.h"

platform::WindowForm LabWindowForm() {
    platform::WindowForm f;
    f.name = LabWindowName;
    f.caption = "Quorvane V7.1";
    f.x = 50;
    f.y = 50;
    f.w = LabDesignWidth;
    f.h = LabDesignHeight;
    // The back canvas is only a raster: the lab is drawn there and copied to the front one.
    f.controls = {
        {"实物后画板", platform::ControlCanvas, 84, 68, 621, 502, "", "hidden"},
        {"实物前画板", platform::ControlCanvas, 84, 69, 621, 502, "", ""},
    };
    return f;
}

namespace {

void OnLabWindowCreated() {
    platform::Window* w = platform::FindWindow(LabWindowName);
    if (!w) return;
    w->SetCaption("Quorvane V7.1");
    w->Get("实物前画板").SetCursor(platform::CursorCross);
}

void OnLabWindowClosing() {
    platform::QuitApplication(0);
}

}  // namespace

platform::Window* OpenLabWindow() {
    platform::Window* w = platform::CreateFormWindow(LabWindowForm());
    w->handlers.created = OnLabWindowCreated;
    w->handlers.closing = OnLabWindowClosing;
    w->Show();
    return w;
}
