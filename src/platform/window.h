#pragma once
// Windows built from form tables. The platform owns every window from its creation until it
// is closed; the program keeps names, not pointers, across events (a closed window's
// pointer stays valid until control returns to the event loop).
#include <functional>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/forms.h"

namespace platform {

// Window states as the program numbers them.
enum WindowState { StateNormal = 0, StateMinimised = 2, StateMaximised = 3 };

struct WindowHandlers {
    std::function<void()> created;  // before the window is first shown; the controls exist
    std::function<void()> resized;
    std::function<void()> moved;  // also when the window state changes
    std::function<void()> activated, deactivated;
    std::function<void()> closing;  // the window and its controls still exist
    // The close button of the window's frame was pressed: false keeps the window open.
    std::function<bool()> closeRequested;
    // The mouse moved over the window's own background, where no control lies.
    std::function<void(const MouseEvent&)> mouseMove;
    // The window's whole drawing (an editor's redraw), which RedrawSoon asks for; `level` is the
    // highest of those asked for since it last ran (the program's own measure: the lab's readings).
    std::function<void(int level)> redraw;
};

struct WindowImpl;

class Window {
  public:
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& Name() const;
    WindowHandlers handlers;

    Control* Find(const std::string& name);
    // The control of that name; a name that the form does not hold is a fault of the program
    // and reaches the fatal report.
    Control& Get(const std::string& name);
    // A copy of a control (same kind, parent, size, text, options, font and handlers) under a
    // new name; nullptr when the source is missing or the name is taken.
    Control* CopyControl(const std::string& source, const std::string& newName);
    void DestroyControl(const std::string& name);

    // The first Show runs `created`, then shows the window in the state set so far.
    void Show();
    // Shows the window modally and returns when it is closed.
    void ShowModal();
    void Hide();
    // Runs `closing`, then destroys the window.
    void Close();
    // What the close button of the frame does: asks `closeRequested`, then closes.
    void RequestClose();
    bool IsVisible() const;

    // Maximising also gives the window the screen's available area itself, so that it fills
    // the screen where no window manager acts on the request.
    void SetState(int state);
    int State() const;
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    // Outer rectangle with the frame, on the screen; client rectangle (its left and top on the
    // screen, its size the drawable area). A window the program places or sizes, and one shown
    // for the first time, is kept inside the available area of the screen its owner is on (its
    // own screen when it has none), as far as it fits; one shown for the first time is also made
    // smaller where it is larger than that area. A dialog placed by no one opens centred on its owner.
    Rect OuterBounds() const;
    Rect ClientBounds() const;
    void MoveOuter(int x, int y, int w, int h);
    void SetOuterSize(int w, int h);
    void SetClientSize(int w, int h);
    // Keeps a normal window inside the available area of its screen as a first showing does:
    // moved as far as it fits, and made smaller where it is larger.
    void FitOnScreen();
    // SetOuterSize and FitOnScreen in one, the window system never asked for a window larger than
    // that area (a window far beyond the screen may be drawn, or given, at that size first).
    void SetOuterSizeOnScreen(int w, int h);
    // Never more than the available area of the window's screen (less the frame): a window
    // always fits on its screen. The minimum in force is what the screen allowed.
    void SetMinimumClientSize(int w, int h);
    int MinimumClientWidth() const;
    int MinimumClientHeight() const;
    void BringToFront();
    // The window a "tool" or "owned" window belongs to; nullptr for other windows.
    Window* OwnerWindow() const;
    // Dialogs: Enter clicks the button that has the focus, else `ok`; Esc clicks `cancel`, or
    // closes the window when it has none.
    void SetDialogButtons(const std::string& ok, const std::string& cancel = "");

    // The one way to have the window drawn: asks for its drawing (`handlers.redraw`) without doing
    // it now. It runs once, however often it was asked for in between: before anything of the
    // window is next painted or takes a mouse or key event, or when the event loop next waits,
    // which is before what was asked is painted; a window being set up (shown, not yet on the
    // screen) keeps it for its first paint. So the steps of one action (a file's opening) and the
    // sizes a window passes through while it is set up, resized or maximised are drawn once, at
    // the last. FinishRedraws draws what waits at once.
    void RedrawSoon(int level = 0);
    bool RedrawWaits() const;

    // Menus: named pop-up menus (a submenu names its parent menu), items with handlers. A menu
    // whose parent names a menu bar (a toolbar of option "menubar") is a title of that bar: a
    // click on it, Alt with its underlined letter ("文件&F") or F10 for the first opens it, and
    // the bar's toolButton handler runs with the title's index as it opens.
    void AddMenu(const std::string& menu, const std::string& caption, const std::string& parentMenu = "");
    void AddMenuItem(const std::string& menu, const std::string& item, const std::string& caption,
                     std::function<void()> handler);
    void AddMenuSeparator(const std::string& menu);
    void SetMenuItemChecked(const std::string& item, bool on);
    bool MenuItemChecked(const std::string& item) const;
    // Runs an item's handler as a choice of the user would (tests).
    void TriggerMenuItem(const std::string& item);
    // Whether the menu is open on the screen; closes every open menu.
    bool MenuShown(const std::string& menu) const;
    void ClosePopupMenus();
    // A key pressed and released in this window as the user would, shortcuts included
    // ("Alt+F", "F10", "Esc"): the window becomes the active one first.
    void SimulateKey(const std::string& keys);

    WindowImpl* impl() { return d_.get(); }

  private:
    friend struct WindowImpl;
    friend Window* CreateFormWindow(const WindowForm& form);
    explicit Window(std::unique_ptr<WindowImpl> d);
    std::unique_ptr<WindowImpl> d_;
};

// Creates the window of a form with its controls, not yet shown. At most one window of a
// form exists: when one of that name is open it is returned as it is.
Window* CreateFormWindow(const WindowForm& form);
// The open window of that name, nullptr when none.
Window* FindWindow(const std::string& name);
// Destroys every window without running their handlers (end of the program, tests).
void DestroyAllWindows();

// Runs every window's drawing that waits, now, and those these drawings ask for: the only way to
// have a drawing done at once, for whoever reads a canvas's pixels (a picture saved, a test, a
// timing) right after what asked for it.
void FinishRedraws();

}  // namespace platform
