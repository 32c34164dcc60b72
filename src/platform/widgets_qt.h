#pragma once
// Private to the platform layer: the Qt side of windows and controls.
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt_bridge.h"
#include "platform/window.h"

namespace platform {

struct WindowImpl;

struct ControlKey {};

struct ControlImpl {
    Control* self = nullptr;
    WindowImpl* win = nullptr;
    // The control the form names as its container; nullptr on the window itself.
    ControlImpl* parent = nullptr;
    ControlForm form;
    int tag = 0;
    // A control that is not shown gets its widget when it is first shown, or when something
    // needs the widget itself (a click, the focus, the caret); until then the program's setters
    // write the record below, and the widget is built from it. Once built, the widget holds the
    // state and the record is not read again.
    bool built = false;
    std::string text;  // labels, edits, buttons, check boxes, group boxes
    bool shown = true, enabled = true, checked = false, checkable = false;
    Rect bounds;
    std::vector<std::string> items;  // list boxes
    // Items given when the list is first used, and the item then chosen (SetItemsWhenFirstUsed).
    std::function<TextList()> laterItems;
    std::string laterChoice;
    int selected = -1;
    int32_t foreColour = 0;
    bool foreColourSet = false;
    int cursor = -1;
    Picture cursorPicture;
    int cursorHotX = 0, cursorHotY = 0;
    bool decimal = false;
    // A label shows either its text or its picture, whichever was set last.
    bool labelShowsPicture = false;
    QPointer<QWidget> widget;
    // Where mouse events arrive (a scroll area's viewport, else the widget).
    QPointer<QWidget> mouseTarget;
    // The event filter that calls the handlers; removed with the control.
    QPointer<QObject> relay;
    std::unique_ptr<Canvas> canvas;
    // A canvas of option "scroll": the view of its raster inside the control's scroll area, and
    // the least size of the raster (the drawing's size), which the area scrolls over.
    QPointer<QWidget> scrolledView;
    QSize extent;
    // The most device pixels per canvas pixel the raster takes (0: no limit; SetLargestCanvasRatio).
    double largestRatio = 0;
    Picture picture;
    CanvasFont font;
    int32_t backColour = -1;
    bool quiet = false;  // a change made by the program: no `selected` event
    int wheelRest = 0;
    QPointer<QToolBar> toolbar;
    // A toolbar of option "menubar": the window's menu bar, its buttons the titles of menus.
    QPointer<QMenuBar> menuBar;
    std::vector<Picture> toolPictures;
    QPointer<QTabBar> tabBar;
    std::vector<QPointer<QWidget>> pages;

    QWidget* ContainerFor(int page);
    void ShowPage(int index);
    // A scrolling canvas: its raster takes its extent, and at least the room its area shows.
    void FitScrolledRaster();
    // The ratio the canvas takes on a screen of `screenRatio`: the screen's, up to the largest set.
    double CanvasRatioOn(double screenRatio) const;
    // Adds the items given for the list's first use, once.
    void FillLaterItems();
    // Builds the widget (its container's first) from the record; nothing when it is built.
    void Realise();
    // The widget, built first where it is not yet.
    QWidget* Widget();
    // The control's own flag, and whether it and every container up to the window are shown.
    bool OwnShown() const;
    bool ChainShown() const;
    ~ControlImpl();
};

// Makes a control of a form inside `parent` (nullptr: on the window): its widget is built at once
// when it is shown, or when its kind cannot wait; else when it is first shown.
std::unique_ptr<Control> MakeControl(WindowImpl& win, const ControlForm& form, ControlImpl* parent);
// Builds the widgets of the window's controls that are now shown, after `shown` became so.
void RealiseShownControls(WindowImpl& win);
// The window a message box or a file dialog opens over and is modal to: a modal window of the
// program, else the window whose command asks (AskingScope), else the program's active window,
// else the main window; nullptr without any.
QWidget* AskingWindowWidget();
// While it lives, `window` is the window whose command is being handled (a toolbar button, a
// menu item, the frame's close): every message box and file dialog of that command opens over
// it, the dialogs after a question included. Scopes nest; the innermost window that is still
// open asks.
class AskingScope {
  public:
    explicit AskingScope(const WindowImpl* window);
    ~AskingScope();
    AskingScope(const AskingScope&) = delete;
    AskingScope& operator=(const AskingScope&) = delete;

  private:
    const WindowImpl* previous_;
};
// The mouse key state of the program from Qt's buttons and modifiers.
int KeyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);

struct WindowImpl {
    Window* self = nullptr;
    WindowForm form;
    QPointer<QWidget> widget;
    std::vector<std::unique_ptr<Control>> controls;
    int unbuilt = 0;  // controls whose widget waits for their first showing
    std::map<std::string, QPointer<QMenu>> menus;
    std::map<std::string, QPointer<QAction>> menuItems;
    bool createdRun = false;
    bool shown = false;
    bool closing = false;
    bool dying = false;  // the widgets are being destroyed
    int pendingState = StateNormal;
    QEventLoop* modalLoop = nullptr;
    // Placed by the program before its first show (a dialog that is not opens centred on its owner).
    bool placed = false;
    // The minimum client size the program asked for; the screen may allow less.
    QSize minimumAsked;
    // Dialogs: the buttons Enter and Esc click.
    std::string okButton, cancelButton;
    // The level of the drawing that waits (Window::RedrawSoon), -1 when none does.
    int redrawWaiting = -1;

    // The frame's close button: closes unless `closeRequested` says no.
    void AskClose();
    void DoClose(bool runHandler);
    Control* Find(const std::string& name);
    // The available area of the screen the window's owner is on (its own screen without one).
    QRect AvailableArea() const;
    // The frame around the client area: the window's own once the window system has framed it,
    // else its owner's or the main window's, as the best guess.
    QMargins FrameMargins() const;
    // The minimum asked for, within the available area less the frame.
    void ApplyMinimumSize();
    // Moves the window into the available area (as far as it fits), and where it is larger and
    // `shrink`, makes it smaller.
    void FitOnScreen(bool shrink);
    // Enter and Esc of a dialog; false when the key is not one of them or the window has no use for it.
    bool DialogKey(int key);
    // Runs the drawing that waits, if any.
    void RunRedraw();
};

}  // namespace platform
