/*
 * Wires the mouse and focus handlers of the tool panels' drop-down boxes and page headings, once
 * for the small and once for the large panel. Control names are a stem plus the size. The handlers
 * keep copies of those names and look the controls up when they run.
 */
#include "shell/drop_downs.h"

#include <string>

#include "labedit/tool_box.h"
#include "labview/lab_controls.h"

namespace {

void WritePanelSizeHint() {
    if (platform::Control* prompt = LabControl(lab_controls::kPromptBox)) prompt->SetText(PanelSizeHint);
}

}  // namespace

void BindLabDropDowns(platform::Window& w) {
    for (const char* size : {lab_controls::kSmall, lab_controls::kLarge}) {
        const std::string s = size;
        for (const LabDropDown& row : LabDropDowns) {
            const std::string list = row.list + s;
            const std::string value = row.value + s;
            platform::Control* l = w.Find(list);
            // Without its list a drop-down has nothing to open, so its labels get no handler
            // either.
            if (!l) continue;
            l->handlers.lostFocus = [list] {
                if (platform::Control* c = LabControl(list)) c->SetVisible(false);
            };
            // The value label and the button label share one handler, and the list is placed by
            // the value label whichever of them was pressed.
            for (const std::string& pressed : {value, row.button + s})
                if (platform::Control* c = w.Find(pressed))
                    c->handlers.mouseDown = [list, value](const platform::MouseEvent& e) {
                        if (e.button != platform::MouseLeft) return;
                        platform::Control* l = LabControl(list);
                        platform::Control* v = LabControl(value);
                        // Both controls are needed, as the toggle takes them by reference.
                        if (l && v) ToggleDropDownList(*l, *v);
                    };
        }
        // The mouse over the component page's heading has left the canvas: a gesture in
        // progress ends there, as over the other controls around the canvas.
        if (platform::Control* c = w.Find(lab_controls::kComponentHeading + s))
            c->handlers.mouseMove = [](const platform::MouseEvent&) {
                ResetLabMouseState();
                WritePanelSizeHint();
            };
        // These two headings only write the hint; unlike the component heading they leave the
        // lab's mouse state alone.
        for (const char* heading : {lab_controls::kAnnotationHeading, lab_controls::kArrowHeading})
            if (platform::Control* c = w.Find(heading + s))
                c->handlers.mouseMove = [](const platform::MouseEvent&) { WritePanelSizeHint(); };
    }
}
