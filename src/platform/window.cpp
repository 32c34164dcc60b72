#include "platform/window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/text.h"
#include "platform/widgets_qt.h"

// Qt's own entry for delivering a key to the shortcuts first, as a key from the window system
// is delivered; its testing library reaches it the same way.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace platform {
namespace {

std::vector<std::unique_ptr<Window>>& OpenWindows() {
    static std::vector<std::unique_ptr<Window>> windows;
    return windows;
}

// Closed windows wait here until control returns to the event loop, so that the handler
// that closed them may still touch them.
std::vector<std::unique_ptr<Window>>& ClosedWindows() {
    static std::vector<std::unique_ptr<Window>> closed;
    return closed;
}

std::vector<std::unique_ptr<Control>>& ClosedControls() {
    static std::vector<std::unique_ptr<Control>> closed;
    return closed;
}

void ScheduleSweep() {
    static bool scheduled = false;
    if (scheduled || !QCoreApplication::instance()) return;
    scheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        scheduled = false;
        auto windows = std::move(ClosedWindows());
        ClosedWindows().clear();
        auto controls = std::move(ClosedControls());
        ClosedControls().clear();
    });
}

bool HasOption(const std::string& options, const char* opt) {
    for (const auto& p : text::Split(options, " "))
        if (p == opt) return true;
    return false;
}

// A window that others may belong to: neither a tool window, an owned one nor a dialog.
bool CanOwn(const WindowImpl& w) {
    const std::string& o = w.form.options;
    return !w.closing && !HasOption(o, "tool") && !HasOption(o, "owned") && !HasOption(o, "dialog");
}

// The main window: the first open window that can own others.
WindowImpl* MainWindowImpl() {
    for (auto& open : OpenWindows())
        if (CanOwn(*open->impl()) && open->impl()->widget) return open->impl();
    return nullptr;
}

// The window whose command is being handled; only compared, never followed, since the command
// may close it.
const WindowImpl*& AskingWindowSlot() {
    static const WindowImpl* asking = nullptr;
    return asking;
}

// The window a dialog opens from: the window whose command asks, else the active window of the
// program, else the main window. The command's window comes first because no window is active
// just after a message box closes: the dialogs that follow a question stay with it.
WindowImpl* DialogOwner(const WindowImpl* dialog) {
    QWidget* active = QApplication::activeWindow();
    WindowImpl* activeOne = nullptr;
    for (auto& open : OpenWindows()) {
        WindowImpl* w = open->impl();
        if (w == dialog || w->closing || !w->widget) continue;
        if (w == AskingWindowSlot()) return w;
        if (w->widget == active) activeOne = w;
    }
    return activeOne ? activeOne : MainWindowImpl();
}

// The open windows by name, read before handlers run that may open or close windows.
std::vector<std::string> OpenWindowNames() {
    std::vector<std::string> names;
    for (auto& open : OpenWindows()) names.push_back(open->Name());
    return names;
}

WindowImpl* WindowOfWidget(QWidget* w) {
    QWidget* top = w ? w->window() : nullptr;
    for (auto& open : OpenWindows())
        if (top && open->impl()->widget == top) return open->impl();
    return nullptr;
}

WindowImpl* WindowOfSurface(QObject* surface) {
    for (auto& open : OpenWindows()) {
        QWidget* w = open->impl()->widget;
        if (w && w->windowHandle() == surface) return open->impl();
    }
    return nullptr;
}

// Shown and exposed by the window system: what is drawn now is seen.
bool OnScreen(const WindowImpl& w) {
    return w.widget && w.widget->isVisible() && !w.widget->isMinimized() && w.widget->windowHandle() &&
           w.widget->windowHandle()->isExposed();
}

// What waits is drawn when the event loop next waits, unless the window is shown but not yet on
// the screen: its size may still change before it is, so its drawing is kept for its first paint.
bool DrawnWhenIdle(const WindowImpl& w) {
    const bool settingUp = w.widget && w.widget->isVisible() && !w.widget->isMinimized() && !OnScreen(w);
    return !settingUp;
}

bool AnyRedrawWaits() {
    for (auto& open : OpenWindows())
        if (open->impl()->redrawWaiting >= 0) return true;
    return false;
}

bool AnyRedrawWaitsForIdle() {
    for (auto& open : OpenWindows())
        if (open->impl()->redrawWaiting >= 0 && DrawnWhenIdle(*open->impl())) return true;
    return false;
}

// Runs the drawings that wait of the open windows that `now` picks.
template <typename Pick>
void RunWaitingRedraws(Pick now) {
    for (const std::string& name : OpenWindowNames())
        if (Window* w = FindWindow(name))
            if (w->impl()->redrawWaiting >= 0 && now(*w->impl())) w->impl()->RunRedraw();
}

// Watches the application's events while a drawing waits: before a window's widgets are painted
// or take a mouse or key event, the window's drawing runs; when the event loop is about to wait,
// those of every window but one still being set up run, so that what a timer or a handler asked
// for is on the screen before the loop sleeps.
class RedrawWaiter : public QObject {
  public:
    RedrawWaiter() {
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                         [this] {
                             if (idleDue_ || !AnyRedrawWaitsForIdle()) return;
                             idleDue_ = true;
                             // From a timer, not from inside the dispatcher's own notice; the loop
                             // does not wait while it is due.
                             QTimer::singleShot(0, this, [this] {
                                 idleDue_ = false;
                                 RunWaitingRedraws(DrawnWhenIdle);
                             });
                         });
    }

    void Watch() {
        if (watching_) return;
        watching_ = true;
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        WindowImpl* w = nullptr;
        switch (e->type()) {
            case QEvent::Expose:
                if (o->isWindowType()) w = WindowOfSurface(o);
                break;
            case QEvent::Paint:
            case QEvent::UpdateRequest:
                // A window not yet exposed paints nothing: its size may still change before it is.
                if (o->isWidgetType()) w = WindowOfWidget(static_cast<QWidget*>(o));
                if (w && !OnScreen(*w)) w = nullptr;
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
                if (o->isWidgetType()) w = WindowOfWidget(static_cast<QWidget*>(o));
                break;
            default:
                return false;
        }
        if (w && w->redrawWaiting >= 0) w->RunRedraw();
        if (!AnyRedrawWaits()) {
            QCoreApplication::instance()->removeEventFilter(this);
            watching_ = false;
        }
        return false;
    }

  private:
    bool watching_ = false;
    bool idleDue_ = false;
};

// Made with the first drawing asked for; the application owns it.
RedrawWaiter* Waiter() {
    static QPointer<RedrawWaiter> waiter;
    if (!waiter && QCoreApplication::instance()) {
        waiter = new RedrawWaiter;
        waiter->setParent(QCoreApplication::instance());
    }
    return waiter;
}

}  // namespace

AskingScope::AskingScope(const WindowImpl* window) : previous_(AskingWindowSlot()) {
    AskingWindowSlot() = window;
}

AskingScope::~AskingScope() {
    AskingWindowSlot() = previous_;
}

QWidget* AskingWindowWidget() {
    // A modal window of the program (the parameter dialog) asks over the window it belongs to.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    WindowImpl* owner = DialogOwner(nullptr);
    return owner ? owner->widget.data() : nullptr;
}

namespace detail {
std::string AskingWindowName() {
    const QWidget* asking = AskingWindowWidget();
    for (auto& open : OpenWindows())
        if (asking && open->impl()->widget == asking) return open->Name();
    return std::string();
}
}  // namespace detail

namespace {

// The window a window belongs to (its parent widget when that is a window of its own).
QWidget* OwnerWidget(const QWidget* w) {
    QWidget* parent = w ? w->parentWidget() : nullptr;
    return parent ? parent->window() : nullptr;
}

QMargins MarginsOf(const QWidget* w) {
    const QRect frame = w->frameGeometry(), client = w->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

bool Framed(const QWidget* w) {
    return w && w->isVisible() && w->frameGeometry() != w->geometry();
}

class FormWidget : public QWidget {
  public:
    explicit FormWidget(WindowImpl* w) : w_(w) { setMouseTracking(true); }
    WindowImpl* w_;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Only keys no control took arrive here.
        const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
        if (w_ && mods == Qt::NoModifier && w_->DialogKey(e->key())) return;
        QWidget::keyPressEvent(e);
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        // A move a control let through is over that control, not over the background.
        if (w_ && w_->createdRun && !childAt(e->position().toPoint())) {
            auto h = w_->self->handlers.mouseMove;
            if (h) {
                MouseEvent ev;
                ev.x = static_cast<int>(std::floor(e->position().x()));
                ev.y = static_cast<int>(std::floor(e->position().y()));
                ev.keys = KeyStateOf(e->buttons(), e->modifiers());
                h(ev);
            }
        }
        QWidget::mouseMoveEvent(e);
    }

    bool event(QEvent* e) override {
        switch (e->type()) {
            case QEvent::Close: {
                e->ignore();
                // The window goes through the program's own close, which asks `closeRequested`
                // and runs `closing`.
                if (w_ && !w_->closing)
                    QTimer::singleShot(0, this, [this] {
                        if (w_) w_->AskClose();
                    });
                return true;
            }
            case QEvent::Resize: {
                bool r = QWidget::event(e);
                // The frame the window system gave may leave less room for the minimum.
                if (w_ && !w_->minimumAsked.isEmpty()) w_->ApplyMinimumSize();
                if (w_ && w_->createdRun) {
                    auto h = w_->self->handlers.resized;
                    if (h) h();
                }
                return r;
            }
            case QEvent::ScreenChangeInternal: {
                bool r = QWidget::event(e);
                // On a screen of another scale every canvas of the window, shown or hidden, takes
                // its ratio (up to the canvas's largest).
                if (w_)
                    for (auto& c : w_->controls)
                        if (c->impl()->canvas)
                            c->impl()->canvas->SetPixelRatio(c->impl()->CanvasRatioOn(devicePixelRatioF()));
                return r;
            }
            case QEvent::Move:
            case QEvent::WindowStateChange: {
                bool r = QWidget::event(e);
                if (w_ && w_->createdRun) {
                    auto h = w_->self->handlers.moved;
                    if (h) h();
                }
                return r;
            }
            case QEvent::WindowActivate:
            case QEvent::WindowDeactivate: {
                bool r = QWidget::event(e);
                if (w_ && w_->createdRun) {
                    auto h = e->type() == QEvent::WindowActivate ? w_->self->handlers.activated
                                                                 : w_->self->handlers.deactivated;
                    if (h) h();
                }
                return r;
            }
            default:
                return QWidget::event(e);
        }
    }
};

}  // namespace

Control* WindowImpl::Find(const std::string& name) {
    for (auto& c : controls)
        if (c->Name() == name) return c.get();
    return nullptr;
}

QRect WindowImpl::AvailableArea() const {
    const QWidget* owner = OwnerWidget(widget);
    QScreen* screen = owner ? owner->screen() : widget ? widget->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins WindowImpl::FrameMargins() const {
    if (Framed(widget)) return MarginsOf(widget);
    const QWidget* owner = OwnerWidget(widget);
    if (Framed(owner)) return MarginsOf(owner);
    const WindowImpl* main = MainWindowImpl();
    if (main && Framed(main->widget)) return MarginsOf(main->widget);
    return {};
}

void WindowImpl::ApplyMinimumSize() {
    if (!widget) return;
    const QRect area = AvailableArea();
    QSize least = minimumAsked;
    if (!area.isEmpty()) {
        const QMargins m = FrameMargins();
        least =
            least.boundedTo(QSize(area.width() - m.left() - m.right(), area.height() - m.top() - m.bottom()));
    }
    least = least.expandedTo(QSize(0, 0));
    if (widget->minimumSize() != least) widget->setMinimumSize(least);
}

void WindowImpl::FitOnScreen(bool shrink) {
    if (!widget || widget->isMinimized() || widget->isMaximized() || widget->isFullScreen()) return;
    const QRect area = AvailableArea();
    if (area.isEmpty()) return;
    const QMargins m = FrameMargins();
    QSize client = widget->size();
    const QSize room(area.width() - m.left() - m.right(), area.height() - m.top() - m.bottom());
    if (shrink && (client.width() > room.width() || client.height() > room.height())) {
        client = client.boundedTo(room).expandedTo(QSize(1, 1));
        if (widget->minimumSize() == widget->maximumSize())
            widget->setFixedSize(client);
        else
            widget->resize(client);
    }
    // Where the window's frame stands; before it is framed, where it was put (a move places the
    // frame there once the window system has framed it).
    const QPoint at = Framed(widget) ? widget->frameGeometry().topLeft() : widget->pos();
    const int w = client.width() + m.left() + m.right(), h = client.height() + m.top() + m.bottom();
    const int left = std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - w));
    const int top = std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - h));
    if (left == at.x() && top == at.y()) return;
    widget->move(left, top);
}

bool WindowImpl::DialogKey(int key) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && key != Qt::Key_Escape) return false;
    if (!HasOption(form.options, "dialog") && okButton.empty() && cancelButton.empty()) return false;
    auto usable = [this](const std::string& name) -> Control* {
        Control* c = name.empty() ? nullptr : Find(name);
        return c && c->Visible() && c->Enabled() ? c : nullptr;
    };
    if (enter) {
        // The button with the focus is the one Enter presses, as on every dialog of the desktop.
        QWidget* focus = QApplication::focusWidget();
        for (auto& c : controls)
            if (focus && c->impl()->widget == focus && c->Kind() == ControlButton) {
                c->Click();
                return true;
            }
        Control* ok = usable(okButton);
        if (!ok) return false;
        ok->Click();
        return true;
    }
    if (Control* cancel = usable(cancelButton)) {
        cancel->Click();
        return true;
    }
    if (!HasOption(form.options, "dialog")) return false;
    self->Close();
    return true;
}

// Tool windows whose owner is this one.
std::vector<Window*> OwnedWindows(const QWidget* owner) {
    std::vector<Window*> out;
    if (!owner) return out;
    for (auto& w : OpenWindows()) {
        QWidget* widget = w->impl()->widget;
        if (widget && widget->isWindow() && widget->parentWidget() == owner) out.push_back(w.get());
    }
    return out;
}

void WindowImpl::AskClose() {
    if (closing) return;
    // The questions of a closing window open over it.
    AskingScope asking(this);
    auto ask = self->handlers.closeRequested;
    if (ask && !ask()) return;
    DoClose(true);
}

void WindowImpl::RunRedraw() {
    const int asked = redrawWaiting;
    redrawWaiting = -1;
    if (asked < 0 || closing || !widget) return;
    // A copy: the drawing may replace the handler.
    auto h = self->handlers.redraw;
    if (h) h(asked);
}

void WindowImpl::DoClose(bool runHandler) {
    if (closing) return;
    closing = true;
    if (runHandler) {
        auto h = self->handlers.closing;
        if (h) h();
    }
    // Owned windows close first, each through its own handler, as the window system would
    // take them down with their owner.
    for (Window* owned : OwnedWindows(widget))
        if (FindWindow(owned->Name()) == owned) owned->impl()->DoClose(runHandler);
    auto& open = OpenWindows();
    auto it = std::find_if(open.begin(), open.end(), [this](const auto& w) { return w.get() == self; });
    if (it == open.end()) return;  // already destroyed by the handler (DestroyAllWindows)
    std::unique_ptr<Window> keep = std::move(*it);
    open.erase(it);
    if (widget) {
        static_cast<FormWidget*>(widget.data())->w_ = nullptr;
        widget->hide();
        widget->deleteLater();
    }
    if (modalLoop) modalLoop->quit();
    ClosedWindows().push_back(std::move(keep));
    ScheduleSweep();
}

Window::Window(std::unique_ptr<WindowImpl> d) : d_(std::move(d)) {}

Window::~Window() {
    // The widgets go first: while they are torn down they may still raise events, which
    // must find their controls alive.
    d_->dying = true;
    if (d_->widget) {
        static_cast<FormWidget*>(d_->widget.data())->w_ = nullptr;
        // Owned windows keep their widgets: each window tears down its own. (FormWidget has no
        // meta-object of its own, so only a plain cast tells owned windows from controls.)
        const QObjectList children = d_->widget->children();
        for (QObject* child : children)
            if (auto* owned = dynamic_cast<FormWidget*>(child))
                owned->setParent(nullptr, owned->windowFlags());
        delete d_->widget.data();
    }
    d_->controls.clear();
}

const std::string& Window::Name() const {
    return d_->form.name;
}

Control* Window::Find(const std::string& name) {
    return d_->Find(name);
}

Control& Window::Get(const std::string& name) {
    Control* c = d_->Find(name);
    if (!c) FatalError("窗口 " + d_->form.name + " 没有控件 " + name);
    return *c;
}

namespace {

ControlImpl* ParentFor(WindowImpl& w, const ControlForm& f) {
    if (f.parent.empty()) return nullptr;
    Control* p = w.Find(f.parent);
    if (!p) FatalError("窗口 " + w.form.name + " 没有容器控件 " + f.parent);
    return p->impl();
}

}  // namespace

Control* Window::CopyControl(const std::string& source, const std::string& newName) {
    Control* src = d_->Find(source);
    if (!src || d_->Find(newName)) return nullptr;
    ControlForm f = src->impl()->form;
    f.name = newName;
    Rect r = src->Bounds();
    f.x = r.left;
    f.y = r.top;
    f.w = r.width;
    f.h = r.height;
    f.text = src->Kind() == ControlButton || src->Kind() == ControlLabel ? src->Text() : f.text;
    auto c = MakeControl(*d_, f, ParentFor(*d_, f));
    c->handlers = src->handlers;
    c->SetFont(src->Font());
    if (src->impl()->backColour >= 0) c->SetBackColour(src->impl()->backColour);
    c->SetPicture(src->impl()->picture);
    c->SetVisible(src->Visible());
    Control* out = c.get();
    d_->controls.push_back(std::move(c));
    return out;
}

void Window::DestroyControl(const std::string& name) {
    auto& cs = d_->controls;
    auto it = std::find_if(cs.begin(), cs.end(), [&](const auto& c) { return c->Name() == name; });
    if (it == cs.end()) return;
    std::unique_ptr<Control> c = std::move(*it);
    cs.erase(it);
    if (!c->impl()->built) --d_->unbuilt;
    // What it holds goes with it, built or not: such a control is left without a widget.
    std::vector<ControlImpl*> held;
    for (auto& other : cs)
        for (ControlImpl* up = other->impl()->parent; up; up = up->parent)
            if (up == c->impl()) {
                held.push_back(other->impl());
                break;
            }
    for (ControlImpl* h : held) {
        if (!h->built) --d_->unbuilt;
        h->built = true;
        h->parent = nullptr;
    }
    if (QWidget* w = c->impl()->widget) {
        w->hide();
        w->deleteLater();
    }
    c->handlers = {};
    ClosedControls().push_back(std::move(c));
    ScheduleSweep();
}

namespace {

// How long a window manager may take to act on a request to maximise.
constexpr int kWindowManagerGraceMs = 250;

void ApplyState(QWidget* w, int state) {
    switch (state) {
        case StateMinimised:
            w->showMinimized();
            break;
        case StateMaximised: {
            const QRect before = w->geometry();
            w->showMaximized();
            // Without a window manager the request changes nothing and the window would stay at
            // its design size: when nothing has answered after a while, the window takes the
            // available area itself. Done afterwards, not before, so that a window manager's
            // answer (and the size it keeps to restore to) is not disturbed.
            QTimer::singleShot(kWindowManagerGraceMs, w, [w, before] {
                if (!(w->windowState() & Qt::WindowMaximized) || w->geometry() != before) return;
                QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
                if (!screen) return;
                const QRect frame = w->frameGeometry();
                const QMargins margins(before.left() - frame.left(), before.top() - frame.top(),
                                       frame.right() - before.right(), frame.bottom() - before.bottom());
                const QRect area = screen->availableGeometry().marginsRemoved(margins);
                if (area == before) return;
                w->setGeometry(area);
                // Qt counts a resized window as no longer maximised; it still is.
                if (!(w->windowState() & Qt::WindowMaximized))
                    w->setWindowState(w->windowState() | Qt::WindowMaximized);
            });
            break;
        }
        default:
            w->showNormal();
            break;
    }
}

}  // namespace

void Window::Show() {
    if (!d_->widget || d_->closing) return;
    if (!d_->createdRun) {
        d_->createdRun = true;
        auto h = handlers.created;
        if (h) h();
        if (d_->closing || !d_->widget) return;  // the created handler closed it
    }
    if (!d_->shown) {
        d_->shown = true;
        QWidget* w = d_->widget;
        if (d_->pendingState == StateNormal) {
            // A dialog nobody placed opens centred on the window it opens from.
            const QWidget* owner = OwnerWidget(w);
            if (HasOption(d_->form.options, "dialog") && !d_->placed && owner) {
                const QRect over = owner->frameGeometry();
                const QMargins m = d_->FrameMargins();
                const QSize outer = w->size().grownBy(m);
                w->move(over.center() - QPoint(outer.width() / 2, outer.height() / 2) +
                        QPoint(m.left(), m.top()));
            }
            d_->FitOnScreen(true);
        }
        ApplyState(w, d_->pendingState);
        // The window system frames the window a moment later; what was placed and sized with a
        // guessed frame is checked again with the real one. A frame other than the guess may
        // leave less room (a border below where the guess had none): the window then shrinks to
        // fit it whole. A size given since, with the frame as guessed, stays as it was given.
        QPointer<QWidget> guard(w);
        WindowImpl* impl = d_.get();
        const QMargins guessed = d_->FrameMargins();
        QTimer::singleShot(kWindowManagerGraceMs, w, [guard, impl, guessed] {
            if (!guard || impl->closing) return;
            if (!impl->minimumAsked.isEmpty()) impl->ApplyMinimumSize();
            impl->FitOnScreen(impl->FrameMargins() != guessed);
        });
        return;
    }
    if (d_->widget->isMinimized()) d_->widget->showNormal();
    d_->widget->show();
    d_->widget->raise();
}

void Window::ShowModal() {
    if (!d_->widget || d_->closing) return;
    d_->widget->setWindowModality(Qt::ApplicationModal);
    Show();
    if (d_->closing) return;
    QEventLoop loop;
    d_->modalLoop = &loop;
    loop.exec();
    // The window may be gone now; touch nothing of it.
}

void Window::Hide() {
    if (d_->widget) d_->widget->hide();
}

void Window::Close() {
    d_->DoClose(true);
}

void Window::RequestClose() {
    d_->AskClose();
}

bool Window::IsVisible() const {
    return d_->widget && d_->widget->isVisible();
}

void Window::SetState(int state) {
    if (!d_->shown) {
        d_->pendingState = state;
        return;
    }
    if (d_->widget) ApplyState(d_->widget, state);
}

int Window::State() const {
    if (!d_->shown || !d_->widget) return d_->pendingState;
    Qt::WindowStates s = d_->widget->windowState();
    if (s & Qt::WindowMinimized) return StateMinimised;
    if (s & Qt::WindowMaximized) return StateMaximised;
    return StateNormal;
}

void Window::SetCaption(const std::string& caption) {
    if (d_->widget) d_->widget->setWindowTitle(Q(caption));
}
std::string Window::Caption() const {
    return d_->widget ? S(d_->widget->windowTitle()) : std::string();
}

Rect Window::OuterBounds() const {
    if (!d_->widget) return {};
    QRect g = d_->widget->frameGeometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

Rect Window::ClientBounds() const {
    if (!d_->widget) return {};
    QPoint tl = d_->widget->mapToGlobal(QPoint(0, 0));
    return {tl.x(), tl.y(), d_->widget->width(), d_->widget->height()};
}

void Window::MoveOuter(int x, int y, int w, int h) {
    if (!d_->widget) return;
    d_->placed = true;
    d_->widget->move(x, y);
    SetOuterSize(w, h);
}

void Window::SetOuterSize(int w, int h) {
    if (!d_->widget) return;
    QRect frame = d_->widget->frameGeometry();
    SetClientSize(w - (frame.width() - d_->widget->width()), h - (frame.height() - d_->widget->height()));
}

void Window::SetClientSize(int w, int h) {
    if (!d_->widget) return;
    // The frame may be known by now, leaving less room for the minimum.
    if (!d_->minimumAsked.isEmpty()) d_->ApplyMinimumSize();
    w = std::max(w, 1);
    h = std::max(h, 1);
    // A fixed-size dialog sizes itself by code only; it stays fixed at the new size.
    if (d_->widget->minimumSize() == d_->widget->maximumSize())
        d_->widget->setFixedSize(w, h);
    else
        d_->widget->resize(w, h);
    d_->FitOnScreen(false);
}

void Window::FitOnScreen() {
    d_->FitOnScreen(true);
}

void Window::SetOuterSizeOnScreen(int w, int h) {
    if (!d_->widget) return;
    if (const QRect area = d_->AvailableArea(); !area.isEmpty()) {
        w = std::min(w, area.width());
        h = std::min(h, area.height());
    }
    SetOuterSize(w, h);
    d_->FitOnScreen(true);
}

int Window::MinimumClientWidth() const {
    return d_->widget ? d_->widget->minimumWidth() : 0;
}

int Window::MinimumClientHeight() const {
    return d_->widget ? d_->widget->minimumHeight() : 0;
}

void Window::SetMinimumClientSize(int w, int h) {
    if (!d_->widget) return;
    d_->minimumAsked = QSize(std::max(w, 0), std::max(h, 0));
    d_->ApplyMinimumSize();
}

Window* Window::OwnerWindow() const {
    QWidget* w = d_->widget;
    if (!w || HasOption(d_->form.options, "dialog")) return nullptr;
    QWidget* owner = OwnerWidget(w);
    if (!owner) return nullptr;
    for (auto& open : OpenWindows())
        if (open->impl()->widget == owner) return open.get();
    return nullptr;
}

void Window::SetDialogButtons(const std::string& ok, const std::string& cancel) {
    d_->okButton = ok;
    d_->cancelButton = cancel;
}

void Window::RedrawSoon(int level) {
    if (d_->closing || !d_->widget) return;
    d_->redrawWaiting = std::max({d_->redrawWaiting, level, 0});
    if (RedrawWaiter* w = Waiter()) w->Watch();
}

bool Window::RedrawWaits() const {
    return d_->redrawWaiting >= 0;
}

void Window::BringToFront() {
    if (!d_->widget) return;
    if (d_->widget->isMinimized()) d_->widget->showNormal();
    d_->widget->raise();
    d_->widget->activateWindow();
}

void Window::AddMenu(const std::string& menu, const std::string& caption, const std::string& parentMenu) {
    if (!d_->widget || d_->menus.count(menu)) return;
    QMenu* m = nullptr;
    auto parent = d_->menus.find(parentMenu);
    Control* barControl = parentMenu.empty() ? nullptr : d_->Find(parentMenu);
    if (barControl && barControl->impl()->menuBar) {
        QPointer<QMenuBar> bar = barControl->impl()->menuBar.data();
        m = bar->addMenu(Q(caption));
        QPointer<QMenu> title(m);
        // The control lives as long as the bar's widget, which owns the menu.
        QObject::connect(m, &QMenu::aboutToShow, [barControl, bar, title] {
            if (!bar || !title) return;
            const int index = static_cast<int>(bar->actions().indexOf(title->menuAction()));
            auto h = barControl->handlers.toolButton;
            if (h && index >= 0) h(index);
        });
    } else if (!parentMenu.empty() && parent != d_->menus.end() && parent->second) {
        m = parent->second->addMenu(Q(caption));
    } else {
        m = new QMenu(Q(caption), d_->widget);
    }
    d_->menus[menu] = m;
}

void Window::AddMenuItem(const std::string& menu, const std::string& item, const std::string& caption,
                         std::function<void()> handler) {
    auto it = d_->menus.find(menu);
    if (it == d_->menus.end() || !it->second) return;
    QAction* a = it->second->addAction(Q(caption));
    QObject::connect(a, &QAction::triggered, [handler, asking = d_.get()] {
        // The dialogs of a menu's command open over the menu's window.
        AskingScope scope(asking);
        if (handler) handler();
    });
    d_->menuItems[item] = a;
}

void Window::AddMenuSeparator(const std::string& menu) {
    auto it = d_->menus.find(menu);
    if (it != d_->menus.end() && it->second) it->second->addSeparator();
}

void Window::SetMenuItemChecked(const std::string& item, bool on) {
    auto it = d_->menuItems.find(item);
    if (it == d_->menuItems.end() || !it->second) return;
    it->second->setCheckable(true);
    it->second->setChecked(on);
}

bool Window::MenuItemChecked(const std::string& item) const {
    auto it = d_->menuItems.find(item);
    return it != d_->menuItems.end() && it->second && it->second->isChecked();
}

void Window::TriggerMenuItem(const std::string& item) {
    auto it = d_->menuItems.find(item);
    if (it == d_->menuItems.end() || !it->second || !it->second->isEnabled()) return;
    bool was = it->second->isChecked();
    // A checkable item flips as a click would; the program then sets the checks it wants.
    if (it->second->isCheckable()) it->second->setChecked(!was);
    emit it->second->triggered(!was);
}

bool Window::MenuShown(const std::string& menu) const {
    auto it = d_->menus.find(menu);
    return it != d_->menus.end() && it->second && it->second->isVisible();
}

void Window::ClosePopupMenus() {
    // A submenu closes with its parent; the bound only guards against a popup that refuses.
    for (int i = 0; i < 16; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) break;
        popup->close();
    }
}

void Window::SimulateKey(const std::string& keys) {
    if (!d_->widget) return;
    const QKeySequence sequence(Q(keys));
    if (sequence.isEmpty()) return;
    const QKeyCombination combination = sequence[0];
    const int key = combination.key();
    const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
    d_->widget->activateWindow();
    QApplication::processEvents();
    // An open menu takes the keys; otherwise the widget with the focus, else the window.
    QWidget* target = QApplication::activePopupWidget();
    if (!target) {
        QWidget* focus = QApplication::focusWidget();
        target = focus && focus->window() == d_->widget ? focus : d_->widget.data();
    }
    QString textOfKey;
    if (key >= 0x20 && key < 0x7F && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        textOfKey = (mods & Qt::ShiftModifier) ? QString(QChar(key)) : QString(QChar(key)).toLower();
    QPointer<QWidget> guard(target);
    // The shortcuts first, as the window system delivers a key; only an unclaimed key reaches the widget.
    if (!qt_sendShortcutOverrideEvent(target, 0, key, mods, textOfKey, false, 1)) {
        if (!guard) return;
        QKeyEvent press(QEvent::KeyPress, key, mods, textOfKey);
        QApplication::sendEvent(target, &press);
    }
    if (!guard) return;
    QKeyEvent release(QEvent::KeyRelease, key, mods, textOfKey);
    QApplication::sendEvent(target, &release);
}

Window* CreateFormWindow(const WindowForm& form) {
    if (Window* open = FindWindow(form.name)) return open;
    // Windows must go before the application object does, also when the program leaves
    // through exit() without tearing them down itself.
    static const bool cleanupRegistered = [] { return std::atexit(DestroyAllWindows) == 0; }();
    (void)cleanupRegistered;
    auto impl = std::make_unique<WindowImpl>();
    WindowImpl* d = impl.get();
    d->form = form;
    std::unique_ptr<Window> win(new Window(std::move(impl)));
    d->self = win.get();
    auto* widget = new FormWidget(d);
    d->widget = widget;
    if (HasOption(form.options, "tool") || HasOption(form.options, "owned")) {
        // Without its owner it stays an ordinary window, so that it cannot be lost behind others.
        // An owned window is of the dialog type, not modal, with a window's buttons: X11 window
        // managers keep only a dialog or a tool window above the window it is transient for, and
        // Qt names that owner (WM_TRANSIENT_FOR) for those types alone.
        const Qt::WindowFlags owned = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                      Qt::WindowCloseButtonHint;
        if (WindowImpl* owner = MainWindowImpl())
            widget->setParent(owner->widget,
                              HasOption(form.options, "tool") ? Qt::WindowFlags(Qt::Tool) : owned);
    }
    if (HasOption(form.options, "dialog")) {
        // Above the window it opens from, with a close button only.
        WindowImpl* owner = DialogOwner(d);
        const Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                      Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (owner)
            widget->setParent(owner->widget, flags);
        else
            widget->setWindowFlags(flags);
    }
    widget->setWindowTitle(Q(form.caption));
    widget->setGeometry(form.x, form.y, std::max(form.w, 1), std::max(form.h, 1));
    if (HasOption(form.options, "fixed") || HasOption(form.options, "dialog"))
        widget->setFixedSize(std::max(form.w, 1), std::max(form.h, 1));
    for (const ControlForm& f : form.controls) {
        if (d->Find(f.name)) FatalError("窗口 " + form.name + " 的控件重名：" + f.name);
        d->controls.push_back(MakeControl(*d, f, ParentFor(*d, f)));
    }
    Window* out = win.get();
    OpenWindows().push_back(std::move(win));
    return out;
}

Window* FindWindow(const std::string& name) {
    for (auto& w : OpenWindows())
        if (w->Name() == name && !w->impl()->closing) return w.get();
    return nullptr;
}

void DestroyAllWindows() {
    auto windows = std::move(OpenWindows());
    OpenWindows().clear();
    if (!QCoreApplication::instance()) {
        // Too late: widgets cannot be torn down without the application; the process is ending.
        for (auto& w : windows) (void)w.release();
        for (auto& w : ClosedWindows()) (void)w.release();
        for (auto& c : ClosedControls()) (void)c.release();
        ClosedWindows().clear();
        ClosedControls().clear();
        return;
    }
    for (auto& w : windows) {
        w->impl()->closing = true;
        if (w->impl()->modalLoop) w->impl()->modalLoop->quit();
    }
    windows.clear();
    ClosedWindows().clear();
    ClosedControls().clear();
}

void FinishRedraws() {
    // A drawing may ask for another window's (the lab's for its dial windows): that one is drawn
    // too. A few rounds, so that a drawing that asks for itself cannot hold the caller.
    for (int round = 0; round < 4 && AnyRedrawWaits(); ++round)
        RunWaitingRedraws([](const WindowImpl&) { return true; });
}

}  // namespace platform
