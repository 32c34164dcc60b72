#pragma once
// The controls of a window, addressed by name. Items of lists, combo boxes, tab pages and
// toolbar buttons are numbered from 0, as the window system numbers them; -1 is "none".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/forms.h"
#include "platform/list.h"
#include "platform/canvas/picture.h"

namespace platform {

// Buttons of a mouse event.
enum MouseButton { MouseNone = 0, MouseLeft = 1, MouseRight = 2, MouseMiddle = 4 };
// Key state of a mouse event: the buttons held down and the modifier keys.
enum KeyStateFlag {
    KeyLeftButton = 1,
    KeyRightButton = 2,
    KeyShift = 4,
    KeyCtrl = 8,
    KeyMiddleButton = 16,
    KeyAlt = 32,
};

// x, y in the control's pixels (a canvas's pixels); `notches` of a wheel event counts whole
// notches, above zero for a roll away from the user, below for one toward them.
struct MouseEvent {
    int x = 0, y = 0;
    int button = MouseNone;
    int keys = 0;
    int notches = 0;
};

// Standard mouse pointers by the numbers the program uses.
enum StandardCursor {
    CursorDefault = 0,
    CursorArrow = 1,
    CursorCross = 2,
    CursorIBeam = 3,
    CursorSizeAll = 5,
    CursorSizeNESW = 6,
    CursorSizeNS = 7,
    CursorSizeNWSE = 8,
    CursorSizeWE = 9,
    CursorUpArrow = 10,
    CursorWait = 11,
    CursorNo = 12,
    CursorBusy = 13,
    CursorHand = 14,
};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// The program's handlers of one control; unset handlers are simply not called.
struct ControlHandlers {
    std::function<void()> click;        // buttons, radios, checks, labels, picture boxes
    std::function<void()> doubleClick;  // any control
    std::function<void()> changed;  // text changed (edit boxes, rich text, combo text), also when set by code
    std::function<void()> selected;  // list, combo or tab choice made by the user
    std::function<void()> gotFocus, lostFocus, mouseLeave;
    std::function<void()> scrolled;  // a canvas of option "scroll": its view moved over the raster
    std::function<void(const MouseEvent&)> mouseDown, mouseMove, mouseUp, mouseDoubleClick, wheel;
    std::function<void(int index)> toolButton;  // toolbar button clicked
    std::function<void(int direction)> spin;    // spinner: +1 up (or right), -1 down (or left)
    // Boxes of several lines: the beginning of a text about to go into the box (typed, pasted or
    // dropped; `pasted` for the clipboard's and a drop's) that the box takes, given `staying`, the
    // box's text that stays beside it (without the selection the new text replaces). Both texts
    // are as Text() reads them, lines joined by CR LF. Asked before the box lays anything out, so
    // that a paste of any length costs the box only what it takes; unset, the box takes it all.
    std::function<std::string(const std::string& staying, const std::string& added, bool pasted)> admit;
};

// Tests: whenever a window makes the canvas control of this name, its raster records its drawing
// into `log` (Canvas::SetRecorder); nullptr forgets the name.
void RecordCanvasControlForTests(const std::string& name, std::vector<std::string>* log);

class Window;
struct ControlImpl;
struct ControlKey;  // only the platform builds controls

class Control {
  public:
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const;
    int Kind() const;
    Window& Owner() const;
    ControlHandlers handlers;
    // Whether the control's widget exists: a control that is not shown gets it when first shown
    // (or when something needs the widget itself); until then it answers from what was set.
    bool WidgetBuilt() const;

    std::string Text() const;
    void SetText(const std::string& text);
    bool Visible() const;
    void SetVisible(bool on);
    bool Enabled() const;
    void SetEnabled(bool on);
    bool Checked() const;
    void SetChecked(bool on);
    int Tag() const;
    void SetTag(int tag);

    // Rectangle in the parent's pixels. Resizing a canvas resizes its raster (a scrolling one
    // within its extent, below).
    Rect Bounds() const;
    void SetBounds(int x, int y, int w, int h);
    void SetLeft(int x);
    void SetTop(int y);
    void SetWidth(int w);
    void SetHeight(int h);
    // The control's rectangle on the screen (for pop-up menus).
    Rect ScreenBounds() const;

    // Items of list boxes and combo boxes; pages of a tab control (items are then captions).
    void AddItem(const std::string& text);
    void InsertItem(int index, const std::string& text);
    void RemoveItem(int index);
    void ClearItems();
    int ItemCount() const;
    std::string ItemText(int index) const;  // "" out of range
    void SetItems(const TextList& items);
    // A list box whose items are costly to gather (every installed font family) gets them when it
    // is first shown, or when its items or its choice are first read or changed: `items` runs
    // then, and the last item equal to `chosen` becomes the current one (none equal: none).
    void SetItemsWhenFirstUsed(std::function<TextList()> items, const std::string& chosen);
    int SelectedIndex() const;  // -1 none; the current page of a tab control
    void SetSelectedIndex(int index);
    // Opens the drop-down list of a combo box, as a click on its arrow would.
    void OpenDropDown();
    // Whether a tab control shows its strip of page captions (false with option "nostrip").
    bool TabStripShown() const;

    // A picture shown by a picture box, label or button (empty: none).
    void SetPicture(const Picture& pic);
    Picture ShownPicture() const;
    void SetFont(const CanvasFont& font);
    CanvasFont Font() const;
    void SetBackColour(int32_t colour);
    int32_t BackColour() const;
    void SetForeColour(int32_t colour);
    int32_t ForeColour() const;  // the colour of the control's text
    void SetCursor(int standard);
    void SetCursorPicture(const Picture& pic, int hotX, int hotY);
    void SetFocus();

    // Whether a label's or a button's text shows whole in the control's box, measured in its
    // font (a label of option "scroll" counts as whole: its scroll bar reaches every line).
    // Other controls answer true.
    bool TextShownWhole() const;

    // Edit boxes: the caret as a character offset from 0, and the selection.
    int CaretPosition() const;
    void SetCaretPosition(int pos);
    // The caret's top-left corner in the control's pixels ((0, 0) for a control without one).
    void CaretPoint(int& x, int& y) const;
    void SelectText(int start, int length);
    // Edit boxes: only a decimal number (digits and one point) can be typed or pasted; text the
    // program sets is kept as it is.
    void SetDecimalInput(bool on);
    bool DecimalInput() const;

    // Canvas controls: the raster shown; drawing on it repaints the control.
    Canvas& Raster();
    // A canvas of option "scroll" shows its raster in a scrolling area: the raster is at least
    // this size (the drawing's) and at least the room the control shows, and resizing the control
    // changes only how much of it is seen. Other controls ignore it.
    void SetCanvasExtent(int w, int h);
    // Canvas controls: the most device pixels per canvas pixel the raster takes (0, as made: no
    // limit). It takes its screen's ratio up to this one, now and whenever the screen changes; on a
    // screen of a higher ratio the control shows it scaled. Changing the ratio keeps the content,
    // scaled, so a raster meant to stay small is given a lower ratio before a larger size.
    void SetLargestCanvasRatio(double ratio);
    // The part of a canvas's raster the control shows, in the raster's pixels (a plain canvas
    // shows all of it), and moving a scrolling canvas's view so that raster point (x, y) is its
    // top-left corner, as its scroll bars would (held where the bars can reach).
    Rect ShownCanvasArea() const;
    void ScrollCanvasTo(int x, int y);

    // Toolbars: the picture list, and buttons inserted at a position (pictureIndex -1: none).
    void SetToolPictures(const std::vector<Picture>& pictures);
    void InsertToolButton(int index, const std::string& caption, const std::string& tip, int pictureIndex);
    void InsertToolSeparator(int index);
    int ToolButtonCount() const;
    std::string ToolButtonCaption(int index) const;

    // Acting as the user would (tests, keyboard shortcuts): click, choose a toolbar button,
    // choose an item of a list, combo box or tab control (`selected` runs, unlike with
    // SetSelectedIndex), press a spinner arrow, deliver a mouse event at control pixels.
    void Click();
    void ClickToolButton(int index);
    void ChooseItem(int index);
    void Spin(int direction);
    enum SimulatedMouse { SimPress, SimMove, SimRelease, SimDoubleClick, SimWheel, SimLeave };
    void SimulateMouse(int what, int x, int y, int button = MouseLeft, int keys = 0, int notches = 0);
    // A paste into the control as the user makes it (the focus, then Ctrl+V) of data holding
    // `text`, or, with no text, of a data object without any format, as X hands one when no
    // program owns the clipboard. The clipboard holds nothing after.
    void PasteForTests(const std::optional<std::string>& text);

    ControlImpl* impl() { return d_.get(); }
    Control(const ControlKey&, std::unique_ptr<ControlImpl> d);

  private:
    std::unique_ptr<ControlImpl> d_;
};

}  // namespace platform
