/*
 * Builds the form shared by the one-canvas tool windows and keeps each form name to one window.
 */
#include "labview/instrument_window.h"

platform::WindowForm InstrumentWindowForm(const std::string& name, const std::string& caption,
                                          const std::string& canvas, int w, int h) {
    platform::WindowForm f;
    f.name = name;
    f.caption = caption;
    f.w = w;
    f.h = h;
    f.options = "fixed tool";
    f.controls = {{canvas, platform::ControlCanvas, 0, 0, w, h}};
    return f;
}

platform::Window* CreateInstrumentWindow(const platform::WindowForm& form, std::function<void()> created,
                                         std::function<void()> closing) {
    // When the window is already open both callbacks are dropped, and null tells the caller to
    // attach nothing and leave the window as it is.
    if (platform::Window* open = platform::FindWindow(form.name)) {
        open->BringToFront();
        return nullptr;
    }
    platform::Window* w = platform::CreateFormWindow(form);
    w->handlers.created = std::move(created);
    w->handlers.closing = std::move(closing);
    return w;
}
