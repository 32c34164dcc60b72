/*
 * Fills TheLabControls with closures through which lab code reads and changes the window's
 * controls without holding pointers to them. Each closure carries only names and looks its control
 * up when called, so ConnectLabControls may run before the window exists. Setters for paired
 * controls add the small and the large suffix to a stem and treat each twin separately. When a
 * lookup fails, setters do nothing and readers return a default value.
 */
#include "labedit/control_wiring.h"

#include <limits>

#include "labedit/lab_editor.h"
#include "labedit/tool_box.h"
#include "labview/lab_controls.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace {

// The window is looked up at every call: the program keeps names, not pointers, across events.
platform::Control* FindControl(const std::string& window, const std::string& control) {
    platform::Window* w = platform::FindWindow(window);
    // A missing window gives the same null as a missing control, so callers need only one check.
    return w ? w->Find(control) : nullptr;
}

// The tag is an index into LabPressedButtons, whose entry names the window as well as the control.
// The two button setters therefore do not depend on the windowName given to ConnectLabControls.
platform::Control* ToolButton(int tag) {
    if (!LabPressedButtons.IsValidIndex(tag)) return nullptr;
    const LabToolButtonRef& ref = LabPressedButtons[tag];
    return FindControl(ref.window, ref.control);
}

}  // namespace

void ConnectLabControls(const std::string& windowName) {
    EditorControls& p = TheLabControls;
    // Captured by value because the closures outlive this call; a reference to windowName, which
    // may be a temporary made from the default argument, would dangle.
    auto find = [windowName](const std::string& control) { return FindControl(windowName, control); };

    p.setPanelPage = [find](int page) {
        for (const char* size : {lab_controls::kSmall, lab_controls::kLarge})
            if (platform::Control* c = find(lab_controls::kPanelTabs + std::string(size)))
                c->SetSelectedIndex(page);
    };
    p.setRadioChecked = [find](const std::string& name, int checked) {
        if (platform::Control* c = find(name)) c->SetChecked(checked != 0);
    };
    p.setTwinEnabled = [windowName](const std::string& stem, int enabled) {
        // The twins are looked up one by one, so a window with only one of the two sizes still
        // gets its control set.
        for (const char* size : {lab_controls::kSmall, lab_controls::kLarge})
            if (platform::Control* c = FindControl(windowName, stem + size)) c->SetEnabled(enabled != 0);
    };
    p.setTwinText = [windowName](const std::string& stem, const std::string& text) {
        for (const char* size : {lab_controls::kSmall, lab_controls::kLarge})
            if (platform::Control* c = FindControl(windowName, stem + size)) c->SetText(text);
    };
    p.setToolButtonChecked = [](int tag, int checked) {
        if (platform::Control* c = ToolButton(tag)) c->SetChecked(checked != 0);
    };
    p.setToolButtonPicture = [](int tag, int position) {
        platform::Control* c = ToolButton(tag);
        // A position outside the picture list leaves the button's present picture in place.
        if (c && LabToolButtonPictures.IsValidIndex(position)) c->SetPicture(LabToolButtonPictures[position]);
    };
    // The carried pointers are the main window's pictures; it wraps this to add them.
    p.setPointer = [find](const std::string& name, int pointer) {
        // Numbers from PointerBrush upward return before the lookup, so the control keeps the
        // pointer it has.
        if (pointer >= PointerBrush) return;
        if (platform::Control* c = find(name)) c->SetCursor(pointer);
    };
    p.setPrompt = [find](const std::string& text) {
        if (platform::Control* c = find(lab_controls::kPromptBox)) c->SetText(text);
    };
    p.focusCanvas = [find] {
        if (platform::Control* c = find(lab_controls::kFrontCanvas)) c->SetFocus();
    };

    // The annotation box is a child of the canvas, so its bounds are canvas pixels.
    const std::string box = lab_controls::kAnnotationBox;
    p.annotationBoxVisible = [find, box] {
        platform::Control* c = find(box);
        return c && c->Visible();
    };
    p.hideAnnotationBox = [find, box] {
        if (platform::Control* c = find(box)) c->SetVisible(false);
    };
    p.annotationBoxText = [find, box] {
        platform::Control* c = find(box);
        return c ? c->Text() : std::string();
    };
    p.setAnnotationBoxText = [find, box](const std::string& text) {
        if (platform::Control* c = find(box)) c->SetText(text);
    };
    // Copies the control's rectangle field by field into the port's own type; without a box the
    // caller gets a default BoxBounds.
    p.annotationBoxBounds = [find, box] {
        BoxBounds b;
        if (platform::Control* c = find(box)) {
            const platform::Rect r = c->Bounds();
            b = {r.left, r.top, r.width, r.height};
        }
        return b;
    };
    p.annotationBoxFont = [find, box] {
        platform::Control* c = find(box);
        return c ? FontRecordOf(c->Font()) : FontRecord{};
    };
    // The bounds are set before the box is shown, so it does not appear at its former place first.
    // The focus is requested last, when the box is already visible.
    p.openAnnotationBox = [find, box](const BoxBounds& b) {
        if (platform::Control* c = find(box)) {
            c->SetBounds(b.left, b.top, b.width, b.height);
            c->SetVisible(true);
            c->SetFocus();
        }
    };
    p.setAnnotationBoxColour = [find, box](int32_t colour) {
        if (platform::Control* c = find(box)) c->SetForeColour(colour);
    };
    // Reading this moves the caret: it goes to position 0, its point is taken there, and then it
    // goes to the end of the text. A caller must not expect the user's caret position to survive
    // the call. Without a box the result is a default Point.
    p.annotationBoxStartCaret = [find, box] {
        Point at;
        if (platform::Control* c = find(box)) {
            c->SetCaretPosition(0);
            c->CaretPoint(at.x, at.y);
            // The largest int stands for the end of a text of whatever length, so the length need
            // not be asked for.
            c->SetCaretPosition(std::numeric_limits<int>::max());
        }
        return at;
    };
    p.setSwatchColour = [find](int32_t colour) {
        if (platform::Control* c = find(lab_controls::kWireSwatch)) c->SetBackColour(colour);
    };
    // Pointer and pixel are both taken in screen coordinates, so the colour is the one displayed
    // under the mouse, whichever control drew it.
    p.screenColourAtPointer = [] {
        int x = 0, y = 0;
        platform::MousePosition(x, y);
        return platform::ReadScreenPixel(x, y);
    };
}
