#include "platform/controls.h"

#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/fatal.h"
#include "platform/text.h"
#include "platform/widgets_qt.h"

namespace platform {
namespace {

// Shows a canvas raster or a picture, and hands its mouse events to the program.
// The rows of a canvas's repaint copied at a time at the ratio: as many as the painter copies in
// the thread that asks (fewer than 96 device rows).
int RowsPerCopy(qreal ratio) {
    return std::max(1, static_cast<int>(std::floor(64 / ratio)));
}

class RasterView : public QWidget {
  public:
    RasterView(ControlImpl* c, QWidget* parent) : QWidget(parent), c_(c) {
        setAttribute(Qt::WA_OpaquePaintEvent, c->form.kind == ControlCanvas);
    }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        if (c_->canvas) {
            // A canvas follows the ratio of the screen it is on (up to its largest, shown scaled
            // beyond); the program's next drawing is sharp again.
            const double ratio = c_->CanvasRatioOn(devicePixelRatioF());
            if (c_->canvas->PixelRatio() != ratio) c_->canvas->SetPixelRatio(ratio);
            // What the canvas changes from now on is to be repainted again.
            c_->canvas->data()->passedOn = 0;
            if (c_->canvas->data()->Blank()) {
                for (const QRect& area : e->region()) p.fillRect(area, Qt::white);
                return;
            }
            const QImage& raster = CanvasRasterWithin(*c_->canvas, e->region().boundingRect());
            const qreal r = raster.devicePixelRatio();
            const int band = RowsPerCopy(r);
            for (const QRect& area : e->region()) {
                // In bands: the painter hands a copy of more rows to other threads, which cost
                // more processor time in waking and waiting than the copy itself (a running lab
                // repaints its turning motor's box at every tick).
                for (int top = area.top(); top <= area.bottom(); top += band) {
                    const QRect rows(area.left(), top, area.width(), std::min(band, area.bottom() - top + 1));
                    if (r == 1)
                        p.drawImage(rows, raster, rows);
                    else
                        p.drawImage(QRectF(rows), raster,
                                    QRectF(rows.x() * r, rows.y() * r, rows.width() * r, rows.height() * r));
                }
            }
            return;
        }
        if (c_->backColour >= 0) p.fillRect(rect(), ToQColor(c_->backColour));
        if (!c_->picture.IsEmpty()) {
            const QImage& image = c_->picture.data_->ImageAt(devicePixelRatioF());
            p.drawImage(QRectF(0, 0, c_->picture.Width(), c_->picture.Height()), image, QRectF(image.rect()));
        }
    }

  private:
    ControlImpl* c_;
};

class Spinner : public QWidget {
  public:
    Spinner(ControlImpl* c, QWidget* parent, bool horizontal) : QWidget(parent) {
        QBoxLayout* box = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this))
                                     : static_cast<QBoxLayout*>(new QVBoxLayout(this));
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        up = new QToolButton(this);
        down = new QToolButton(this);
        up->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
        down->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
        up->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        down->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The up (right) arrow comes first on screen for a vertical spinner.
        if (horizontal) {
            box->addWidget(down);
            box->addWidget(up);
        } else {
            box->addWidget(up);
            box->addWidget(down);
        }
        Control* self = c->self;
        QObject::connect(up, &QToolButton::clicked, [self] {
            auto h = self->handlers.spin;
            if (h) h(1);
        });
        QObject::connect(down, &QToolButton::clicked, [self] {
            auto h = self->handlers.spin;
            if (h) h(-1);
        });
    }
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
};

// The most characters a line edit holds (Qt's default limit), as it cuts a longer text.
constexpr int kLineEditLimit = 32767;

bool HasOption(const ControlForm& f, const char* opt) {
    TextList parts = text::Split(f.options, " ");
    for (const auto& p : parts)
        if (p == opt) return true;
    return false;
}

QString ToQtLines(const std::string& s);
std::string FromQtLines(QString q);

// A text as a box of plain text reads it back once it holds it: a line break wherever the box's
// text cursor breaks a line (CR LF, a lone CR or LF, the paragraph and line separators, the frame
// marks) one LF, a no-break space a space.
QString AsBoxReadsIt(QString q) {
    QChar* d = q.data();
    const qsizetype n = q.size();
    qsizetype out = 0;
    for (qsizetype i = 0; i < n; ++i) {
        QChar ch = d[i];
        switch (ch.unicode()) {
            case u'\r':
                if (i + 1 < n && d[i + 1] == u'\n') ++i;
                ch = u'\n';
                break;
            case QChar::ParagraphSeparator:
            case QChar::LineSeparator:
            case 0xFDD0:  // the text document's frame marks
            case 0xFDD1:
                ch = u'\n';
                break;
            case QChar::Nbsp:
                ch = u' ';
                break;
            default:
                break;
        }
        d[out++] = ch;
    }
    q.truncate(out);
    return q;
}

// The control a text box asks what it takes (ControlHandlers::admit); the control forgets its box
// when it goes, since the widget may outlive it until Qt deletes it.
struct BoxOwner {
    ControlImpl* owner = nullptr;
};

// The box of every text of several lines, plain or rich: it takes pasted or dropped data only
// when the data holds text. When no program owns the clipboard, X hands a paste a data object
// without any format, and the text control of Qt 6.4 ends the program on one; data without text
// has nothing for these boxes of plain text anyway. Whatever goes in (typed, pasted, dropped) is
// first offered to the owner's `admit`, which may take only its beginning: a paste of megabytes
// laid out whole on one line froze the program for seconds, however little of it was kept.
template <class Box>
class TextOnlyBox : public Box, public BoxOwner {
  public:
    TextOnlyBox(ControlImpl* c, QWidget* parent) : Box(parent) { owner = c; }

  protected:
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return HoldsText(source) && Box::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (!HoldsText(source)) return;
        if (!Admits()) {
            Box::insertFromMimeData(source);
            return;
        }
        const QString taken = Taken(AsBoxReadsIt(source->text()), true);
        if (!taken.isEmpty()) Inserting([&] { this->insertPlainText(taken); });
        this->ensureCursorVisible();
    }
    void keyPressEvent(QKeyEvent* e) override {
        // An undo or a redo may put back a paste.
        if (e == QKeySequence::Undo || e == QKeySequence::Redo)
            return Inserting([&] { Box::keyPressEvent(e); });
        const QString added = this->isReadOnly() || !Admits() ? QString() : TypedText(e);
        if (added.isEmpty()) return Box::keyPressEvent(e);
        const QString taken = Taken(added, false);
        // Taken whole, the key is the box's as ever (its undo steps, its caret).
        if (taken == added) return Box::keyPressEvent(e);
        if (!taken.isEmpty()) Inserting([&] { this->insertPlainText(taken); });
        e->accept();
    }
    void inputMethodEvent(QInputMethodEvent* e) override {
        const QString added = this->isReadOnly() || !Admits() ? QString() : AsBoxReadsIt(e->commitString());
        if (added.isEmpty()) return Box::inputMethodEvent(e);
        const QString taken = Taken(added, false);
        if (taken == added) return Inserting([&] { Box::inputMethodEvent(e); });
        QInputMethodEvent cut(e->preeditString(), e->attributes());
        cut.setCommitString(taken, e->replacementStart(), e->replacementLength());
        Inserting([&] { Box::inputMethodEvent(&cut); });
    }
    // Puts in a text the owner let in (a paste, a drop, a committed input, a key's cut text), or
    // what an undo or a redo puts back.
    virtual void Inserting(const std::function<void()>& insert) { insert(); }
    // A box without a menu of its own keeps its right presses and releases: its owner's handlers
    // take them, and the control it stands on (a canvas) does not take them as well.
    void mousePressEvent(QMouseEvent* e) override {
        Box::mousePressEvent(e);
        if (KeepsRightButton(e)) e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        Box::mouseReleaseEvent(e);
        if (KeepsRightButton(e)) e->accept();
    }

  private:
    static bool HoldsText(const QMimeData* source) { return source && source->hasText(); }
    bool KeepsRightButton(const QMouseEvent* e) const {
        return e->button() == Qt::RightButton && this->contextMenuPolicy() == Qt::PreventContextMenu;
    }
    bool Admits() const { return owner && owner->self->handlers.admit; }
    // What a key puts into the box as its text control types it: a line break for the keys that
    // break the line, the key's text when it is printable or a tab; nothing for any other key.
    static QString TypedText(QKeyEvent* e) {
        if (e == QKeySequence::InsertParagraphSeparator || e == QKeySequence::InsertLineSeparator)
            return QStringLiteral("\n");
        const QString text = e->text();
        if (!text.isEmpty() && (text.at(0).isPrint() || text.at(0) == u'\t')) return AsBoxReadsIt(text);
        return {};
    }
    // The beginning of `added` (as the box reads it back) that the owner lets in beside the text
    // that stays.
    QString Taken(const QString& added, bool pasted) {
        const QTextCursor cursor = this->textCursor();
        QString staying = this->toPlainText();
        staying.remove(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
        // A copy: the handler may give the control another.
        const auto admit = owner->self->handlers.admit;
        return ToQtLines(admit(FromQtLines(staying), FromQtLines(added), pasted));
    }
};

// A box of several lines without scroll bars, which its owner sizes to its text (the editors'
// annotation boxes: the lines' height and 8 pixels, the longest line's width and a margin). It
// shows its text from the first line: its frame and the text's margins inside it take the 8
// pixels, so the lines it is sized for fit whole and leave nothing to scroll (with Qt's margins
// they did not, and a line typed scrolled the first out of sight). With the option "wrap" a line
// wider than the box (the owner measures the line of most bytes, which need not be the widest)
// is broken at its right edge and the view never scrolls sideways; without it the line runs on
// past the edge and the view follows the caret. What a box takes in is cut to the room the scene
// has before it is laid out, so a wrapped line is at most the typed text's limit long. Rows that
// wrapped beyond the box's height scroll the first out of sight to keep the caret in view; once
// every row has room again (the box resized, its text laid out anew: widened, a row unwrapped),
// the view goes back to the first line, where the box's own scrolling would leave it scrolled.
class FittedTextBox : public TextOnlyBox<QPlainTextEdit> {
  public:
    FittedTextBox(ControlImpl* c, QWidget* parent, bool framed, bool wraps)
        : TextOnlyBox<QPlainTextEdit>(c, parent) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        if (!framed) setFrameShape(QFrame::NoFrame);
        FitMargins();
        QObject::connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                         this, [this] { ShowFromTopWithRoom(); });
    }

  protected:
    // A text put in is laid out unbroken until the owner has fitted the box to it (its `changed`
    // handler, which runs within the insertion), and broken at the fitted width after: a line of
    // 50,000 letters broken at the width the box opens with (a few characters) took 15 seconds.
    void Inserting(const std::function<void()>& insert) override {
        if (lineWrapMode() == QPlainTextEdit::NoWrap) return insert();
        setLineWrapMode(QPlainTextEdit::NoWrap);
        insert();
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
    void changeEvent(QEvent* e) override {
        TextOnlyBox<QPlainTextEdit>::changeEvent(e);
        if (e->type() == QEvent::StyleChange) FitMargins();
    }
    void resizeEvent(QResizeEvent* e) override {
        TextOnlyBox<QPlainTextEdit>::resizeEvent(e);
        ShowFromTopWithRoom();
    }

  private:
    // The owner's 8 pixels are the frame's width and the text's margin above and below.
    void FitMargins() {
        constexpr int kRoom = 8;
        document()->setDocumentMargin(std::max(0, kRoom / 2 - frameWidth()));
    }
    // Whether the rows laid out under the margin above them all show whole; the margin below them
    // may be cut. The last block's rectangle holds that margin below, as high as the one above.
    bool RoomForEveryRow() const {
        const qreal room = viewport()->height();
        qreal bottom = 0;
        for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next()) {
            bottom += blockBoundingRect(b).height();
            if (bottom > room) return false;
        }
        return true;
    }
    void ShowFromTopWithRoom() {
        QScrollBar* bar = verticalScrollBar();
        if (bar->value() != 0 && RoomForEveryRow()) bar->setValue(0);
    }
};

// Delivers the mouse, focus and leave events of a control's widget to its handlers.
// A list that takes the focus makes its first item current when none is; that is the list's
// own doing, not a choice of the user, so no `selected` event comes of it.
class FocusQuietList : public QListWidget {
  public:
    FocusQuietList(QWidget* parent, bool* quiet) : QListWidget(parent), quiet_(quiet) {}

  protected:
    void focusInEvent(QFocusEvent* e) override {
        const bool was = *quiet_;
        *quiet_ = true;
        QListWidget::focusInEvent(e);
        *quiet_ = was;
    }

  private:
    bool* quiet_;
};

class EventRelay : public QObject {
  public:
    EventRelay(ControlImpl* c, QObject* parent) : QObject(parent), c_(c) {}

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        Control* self = c_->self;
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick: {
                auto* me = static_cast<QMouseEvent*>(e);
                MouseEvent ev;
                ev.x = static_cast<int>(std::floor(me->position().x()));
                ev.y = static_cast<int>(std::floor(me->position().y()));
                ev.button = me->button() == Qt::LeftButton     ? MouseLeft
                            : me->button() == Qt::RightButton  ? MouseRight
                            : me->button() == Qt::MiddleButton ? MouseMiddle
                                                               : MouseNone;
                ev.keys = KeyStateOf(me->buttons(), me->modifiers());
                std::function<void(const MouseEvent&)> h;
                if (e->type() == QEvent::MouseButtonPress) h = self->handlers.mouseDown;
                if (e->type() == QEvent::MouseMove) h = self->handlers.mouseMove;
                if (e->type() == QEvent::MouseButtonRelease) h = self->handlers.mouseUp;
                if (e->type() == QEvent::MouseButtonDblClick) h = self->handlers.mouseDoubleClick;
                bool plainClick = false;
                if (e->type() == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton) {
                    int k = c_->form.kind;
                    plainClick = (k == ControlLabel || k == ControlLinkLabel || k == ControlPictureBox ||
                                  k == ControlCanvas || k == ControlStatusBar || k == ControlGroupBox) &&
                                 static_cast<QWidget*>(obj)->rect().contains(me->position().toPoint());
                }
                std::function<void()> plain;
                if (plainClick) plain = self->handlers.click;
                if (e->type() == QEvent::MouseButtonDblClick) plain = self->handlers.doubleClick;
                // Copies: a handler may destroy this very control.
                if (h) h(ev);
                if (plain) plain();
                return false;
            }
            case QEvent::Wheel: {
                auto* we = static_cast<QWheelEvent*>(e);
                c_->wheelRest += we->angleDelta().y();
                int notches = c_->wheelRest / 120;
                if (notches == 0) return true;
                c_->wheelRest -= notches * 120;
                MouseEvent ev;
                ev.x = static_cast<int>(std::floor(we->position().x()));
                ev.y = static_cast<int>(std::floor(we->position().y()));
                ev.keys = KeyStateOf(we->buttons(), we->modifiers());
                ev.notches = notches;
                auto h = self->handlers.wheel;
                if (h) {
                    h(ev);
                    return true;
                }
                return false;
            }
            case QEvent::Leave: {
                auto h = self->handlers.mouseLeave;
                if (h) h();
                return false;
            }
            case QEvent::FocusIn: {
                auto h = self->handlers.gotFocus;
                if (h) h();
                return false;
            }
            case QEvent::FocusOut: {
                auto h = self->handlers.lostFocus;
                if (h) h();
                return false;
            }
            default:
                return false;
        }
    }

  private:
    ControlImpl* c_;
};

// The label of a label control: the widget itself, or the one inside a scrolling label's area.
QLabel* LabelOf(QWidget* w) {
    if (auto* area = qobject_cast<QScrollArea*>(w)) return qobject_cast<QLabel*>(area->widget());
    return qobject_cast<QLabel*>(w);
}

void Fire(Control* self, std::function<void()> ControlHandlers::*which) {
    auto h = self->handlers.*which;
    if (h) h();
}

// A scrolling canvas's view that changes size (a scroll bar shown or taken away as the raster grows
// past the room or shrinks into it, the window resized) shows another part of the raster, as a
// scroll does: its owner hears of it as of a scroll.
class ViewResizeRelay : public QObject {
  public:
    ViewResizeRelay(Control* self, QObject* parent) : QObject(parent), self_(self) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) Fire(self_, &ControlHandlers::scrolled);
        return false;
    }

  private:
    Control* self_;
};

// Texts of several lines: the program joins lines with CR LF, Qt with LF (a paragraph separator
// too). Each is written out in one pass: QString::replace moves the rest of the text at every line
// it replaces, seconds for a paste of megabytes in short lines.
QString ToQtLines(const std::string& s) {
    std::string lf(s.size(), '\0');
    char* out = lf.data();
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] != '\r' || i + 1 == s.size() || s[i + 1] != '\n') *out++ = s[i];
    lf.resize(static_cast<size_t>(out - lf.data()));
    return Q(lf);
}
std::string FromQtLines(QString q) {
    q.replace(QChar::ParagraphSeparator, u'\n');
    const std::string s = S(q);
    std::string crlf(s.size() + static_cast<size_t>(std::count(s.begin(), s.end(), '\n')), '\0');
    char* out = crlf.data();
    for (const char c : s) {
        if (c == '\n') *out++ = '\r';
        *out++ = c;
    }
    return crlf;
}

// The radios of one parent are one group. Qt's own automatic groups also take in the radios
// of nested containers, so that a checked radio in a group box would let its outer neighbours
// be clicked off; an explicit group per parent keeps them apart.
void JoinRadioGroup(QAbstractButton* b, QWidget* parent) {
    static const QString kName = QStringLiteral("radio group");
    auto* group = parent->findChild<QButtonGroup*>(kName, Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(parent);
        group->setObjectName(kName);
    }
    b->setAutoExclusive(false);
    group->addButton(b);
}

CanvasFont DefaultControlFont() {
    CanvasFont f;
    f.face = S(MapFaceName("宋体"));
    f.size = 9;
    return f;
}

}  // namespace

int KeyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    int k = 0;
    if (buttons & Qt::LeftButton) k |= KeyLeftButton;
    if (buttons & Qt::RightButton) k |= KeyRightButton;
    if (buttons & Qt::MiddleButton) k |= KeyMiddleButton;
    if (mods & Qt::ShiftModifier) k |= KeyShift;
    if (mods & Qt::ControlModifier) k |= KeyCtrl;
    if (mods & Qt::AltModifier) k |= KeyAlt;
    return k;
}

QWidget* ControlImpl::ContainerFor(int page) {
    // Controls on a scrolling canvas stand on its raster and scroll with it.
    if (scrolledView) return scrolledView;
    if (form.kind == ControlTab) {
        if (page >= 0 && page < static_cast<int>(pages.size())) return pages[static_cast<size_t>(page)];
        return pages.empty() ? widget.data() : pages.front().data();
    }
    return widget;
}

void ControlImpl::FitScrolledRaster() {
    auto* area = qobject_cast<QScrollArea*>(widget.data());
    if (!area || !scrolledView || !canvas) return;
    // The room the area shows, less a scroll bar on each side the extent overflows; a bar taken
    // on one side can make the other side overflow too. The area shows its bars by the same rule.
    const QSize whole = area->maximumViewportSize();
    const int barHeight = area->horizontalScrollBar()->sizeHint().height();
    const int barWidth = area->verticalScrollBar()->sizeHint().width();
    bool across = false, down = false;
    for (int pass = 0; pass < 2; ++pass) {
        across = extent.width() > whole.width() - (down ? barWidth : 0);
        down = extent.height() > whole.height() - (across ? barHeight : 0);
    }
    const QSize room(whole.width() - (down ? barWidth : 0), whole.height() - (across ? barHeight : 0));
    const QSize size = extent.expandedTo(room).expandedTo(QSize(1, 1));
    if (canvas->Width() != size.width() || canvas->Height() != size.height())
        canvas->Resize(size.width(), size.height());
    scrolledView->resize(size);
}

double ControlImpl::CanvasRatioOn(double screenRatio) const {
    return largestRatio > 0 ? std::min(screenRatio, largestRatio) : screenRatio;
}

void ControlImpl::ShowPage(int index) {
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->setVisible(static_cast<int>(i) == index);
    if (tabBar) tabBar->raise();
}

ControlImpl::~ControlImpl() {
    if (canvas) canvas->data()->changed = nullptr;
    // The widget may outlive this record until Qt deletes it; it must not reach us any more.
    delete relay.data();
    if (auto* box = dynamic_cast<BoxOwner*>(widget.data())) box->owner = nullptr;
}

namespace {

void AddTabPage(ControlImpl* c, int index, const QString& caption) {
    QWidget* page = new QWidget(c->widget);
    page->setGeometry(0, 0, c->widget->width(), c->widget->height());
    page->lower();
    c->pages.insert(c->pages.begin() + index, page);
    c->quiet = true;
    c->tabBar->insertTab(index, caption);
    c->quiet = false;
    c->ShowPage(c->tabBar->currentIndex());
}

}  // namespace

namespace {

// Kinds whose widget may wait for its first showing. A radio joins the group of its parent's
// radios, a tab control holds pages and a combo box or toolbar items of their own; they are built
// at once, their containers with them.
bool MayWait(int kind) {
    switch (kind) {
        case ControlLabel:
        case ControlEdit:
        case ControlRichEdit:
        case ControlListBox:
        case ControlCheck:
        case ControlButton:
        case ControlSpinner:
        case ControlPictureBox:
        case ControlCanvas:
        case ControlGroupBox:
        case ControlLinkLabel:
        case ControlStatusBar:
            return true;
        default:
            return false;
    }
}

void ApplyPicture(ControlImpl* c);
void ApplyBackColour(ControlImpl* c);
void ApplyForeColour(ControlImpl* c);
void ApplyCursor(ControlImpl* c);
void ApplyDecimalInput(QLineEdit* e, bool on);

// The widget of a control under `parent`, with what the record holds.
void BuildWidget(ControlImpl* c, QWidget* parent) {
    const ControlForm& f = c->form;
    Control* self = c->self;
    const QString txt = Q(c->text);
    QWidget* w = nullptr;
    switch (f.kind) {
        case ControlLabel:
        case ControlStatusBar: {
            // A label of option "scroll" (a usage text) shows a scroll bar when its text is longer
            // than its box, so that a small screen or a large scale never cuts it.
            QScrollArea* area = nullptr;
            if (f.kind == ControlLabel && HasOption(f, "scroll")) {
                area = new QScrollArea(parent);
                area->setFrameShape(QFrame::NoFrame);
                area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                area->setWidgetResizable(true);
                area->viewport()->setAutoFillBackground(false);
            }
            auto* l = new QLabel(txt, area ? nullptr : parent);
            l->setWordWrap(HasOption(f, "wrap"));
            // Texts of several lines read from their first line down, not from the middle.
            const Qt::Alignment vertical = HasOption(f, "top") ? Qt::AlignTop : Qt::AlignVCenter;
            if (HasOption(f, "center"))
                l->setAlignment(Qt::AlignHCenter | vertical);
            else if (HasOption(f, "right"))
                l->setAlignment(Qt::AlignRight | vertical);
            else
                l->setAlignment(Qt::AlignLeft | vertical);
            if (f.kind == ControlStatusBar || HasOption(f, "border"))
                l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            w = l;
            if (area) {
                l->setAutoFillBackground(false);
                area->setWidget(l);
                c->mouseTarget = l;
                w = area;
            }
            break;
        }
        case ControlLinkLabel: {
            auto* l = new QLabel(txt, parent);
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
            l->setPalette(pal);
            l->setCursor(Qt::PointingHandCursor);
            w = l;
            break;
        }
        case ControlEdit: {
            if (HasOption(f, "multiline")) {
                QPlainTextEdit* e =
                    HasOption(f, "scroll")
                        ? new TextOnlyBox<QPlainTextEdit>(c, parent)
                        : new FittedTextBox(c, parent, !HasOption(f, "noframe"), HasOption(f, "wrap"));
                e->setPlainText(ToQtLines(c->text));
                e->setReadOnly(HasOption(f, "readonly"));
                // A box whose right press its owner takes shows no menu of its own, and keeps the
                // press from the control it stands on.
                if (HasOption(f, "nomenu")) e->setContextMenuPolicy(Qt::PreventContextMenu);
                QObject::connect(e, &QPlainTextEdit::textChanged,
                                 [self] { Fire(self, &ControlHandlers::changed); });
                c->mouseTarget = e->viewport();
                w = e;
            } else {
                auto* e = new QLineEdit(txt, parent);
                e->setReadOnly(HasOption(f, "readonly"));
                if (HasOption(f, "password")) e->setEchoMode(QLineEdit::Password);
                if (HasOption(f, "center")) e->setAlignment(Qt::AlignCenter);
                if (HasOption(f, "right")) e->setAlignment(Qt::AlignRight);
                QObject::connect(e, &QLineEdit::textChanged,
                                 [self] { Fire(self, &ControlHandlers::changed); });
                w = e;
            }
            break;
        }
        case ControlRichEdit: {
            auto* e = new TextOnlyBox<QTextEdit>(c, parent);
            e->setAcceptRichText(false);
            e->setPlainText(ToQtLines(c->text));
            e->setReadOnly(HasOption(f, "readonly"));
            QObject::connect(e, &QTextEdit::textChanged, [self] { Fire(self, &ControlHandlers::changed); });
            c->mouseTarget = e->viewport();
            w = e;
            break;
        }
        case ControlListBox: {
            auto* l = new FocusQuietList(parent, &c->quiet);
            for (const std::string& item : c->items) l->addItem(Q(item));
            if (c->selected >= 0) l->setCurrentRow(c->selected);
            QObject::connect(l, &QListWidget::currentRowChanged, [c, self](int) {
                if (!c->quiet) Fire(self, &ControlHandlers::selected);
            });
            QObject::connect(l, &QListWidget::itemClicked, [c, self](QListWidgetItem*) {
                if (!c->quiet) Fire(self, &ControlHandlers::click);
            });
            c->mouseTarget = l->viewport();
            w = l;
            break;
        }
        case ControlComboBox: {
            auto* cb = new QComboBox(parent);
            cb->setEditable(!HasOption(f, "list"));
            if (cb->isEditable()) {
                cb->setInsertPolicy(QComboBox::NoInsert);
                cb->setEditText(txt);
                QObject::connect(cb, &QComboBox::editTextChanged,
                                 [self](const QString&) { Fire(self, &ControlHandlers::changed); });
            }
            QObject::connect(cb, &QComboBox::activated, [c, self](int) {
                if (!c->quiet) Fire(self, &ControlHandlers::selected);
            });
            w = cb;
            break;
        }
        case ControlRadio:
        case ControlCheck: {
            QAbstractButton* b = nullptr;
            if (f.kind == ControlCheck) {
                b = new QCheckBox(txt, parent);
            } else if (HasOption(f, "pushlike")) {
                // A radio whose face is its picture: no round indicator to push the face aside,
                // sunken while checked, and in its parent's group as any radio.
                auto* t = new QToolButton(parent);
                t->setText(txt);
                t->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
                t->setCheckable(true);
                b = t;
            } else {
                b = new QRadioButton(txt, parent);
            }
            if (f.kind == ControlRadio) JoinRadioGroup(b, parent);
            b->setChecked(c->checked);
            QObject::connect(b, &QAbstractButton::clicked, [self] { Fire(self, &ControlHandlers::click); });
            w = b;
            break;
        }
        case ControlButton: {
            auto* b = new QPushButton(txt, parent);
            b->setCheckable(HasOption(f, "toggle") || c->checkable);
            b->setChecked(c->checked);
            b->setFocusPolicy(Qt::NoFocus);
            QObject::connect(b, &QPushButton::clicked, [self] { Fire(self, &ControlHandlers::click); });
            w = b;
            break;
        }
        case ControlSpinner:
            w = new Spinner(c, parent, HasOption(f, "horizontal"));
            break;
        case ControlPictureBox:
            w = new RasterView(c, parent);
            break;
        case ControlCanvas: {
            QScrollArea* area = nullptr;
            if (HasOption(f, "scroll")) {
                area = new QScrollArea(parent);
                area->setFrameShape(QFrame::NoFrame);
                area->setWidgetResizable(false);
            }
            auto* v = new RasterView(c, area ? static_cast<QWidget*>(area) : parent);
            QPointer<QWidget> guard(v);
            // Only what changed is painted again (and put on the screen).
            c->canvas->data()->changed = [guard](const QRegion& damage) {
                if (guard && guard->isVisible()) guard->update(damage);
            };
            v->setFocusPolicy(Qt::ClickFocus);
            w = v;
            if (area) {
                v->resize(std::max(f.w, 1), std::max(f.h, 1));
                area->setWidget(v);
                c->scrolledView = v;
                c->mouseTarget = v;
                for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
                    QObject::connect(bar, &QScrollBar::valueChanged, area,
                                     [self] { Fire(self, &ControlHandlers::scrolled); });
                area->viewport()->installEventFilter(new ViewResizeRelay(self, area));
                w = area;
            }
            break;
        }
        case ControlGroupBox:
            w = new QGroupBox(txt, parent);
            break;
        case ControlTab: {
            w = new QWidget(parent);
            c->widget = w;
            w->setGeometry(c->bounds.left, c->bounds.top, c->bounds.width, c->bounds.height);
            c->tabBar = new QTabBar(w);
            c->tabBar->setGeometry(0, 0, c->bounds.width, c->tabBar->sizeHint().height());
            if (HasOption(f, "nostrip")) c->tabBar->hide();
            QObject::connect(c->tabBar.data(), &QTabBar::currentChanged, [c, self](int index) {
                c->ShowPage(index);
                if (!c->quiet) Fire(self, &ControlHandlers::selected);
            });
            if (!f.text.empty()) {
                int i = 0;
                for (const auto& cap : text::Split(f.text, "|")) AddTabPage(c, i++, Q(cap));
            }
            break;
        }
        case ControlToolbar: {
            if (HasOption(f, "menubar")) {
                auto* mb = new QMenuBar(parent);
                mb->setNativeMenuBar(false);
                // The style's padding makes a bar taller than the form's row; titles that do not
                // fit are hidden behind the bar's extension button, so the padding is narrowed.
                mb->setStyleSheet(QStringLiteral("QMenuBar::item { padding: 1px 8px; }"));
                // F10 opens the first menu, as the keyboard reaches a menu bar on the desktop.
                QPointer<QMenuBar> bar(mb);
                auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), mb);
                QObject::connect(f10, &QShortcut::activated, [bar] {
                    if (!bar) return;
                    for (QAction* a : bar->actions())
                        if (a->isVisible() && a->isEnabled() && a->menu()) {
                            bar->setActiveAction(a);
                            return;
                        }
                });
                c->menuBar = mb;
                w = mb;
                break;
            }
            auto* tb = new QToolBar(parent);
            tb->setMovable(false);
            tb->setFloatable(false);
            tb->setToolButtonStyle(HasOption(f, "textonly") ? Qt::ToolButtonTextOnly
                                                            : Qt::ToolButtonTextUnderIcon);
            QObject::connect(tb, &QToolBar::actionTriggered, [c, self](QAction* a) {
                if (!c->toolbar) return;
                // The dialogs of a toolbar's command open over the toolbar's window.
                AskingScope asking(c->win);
                int index = static_cast<int>(c->toolbar->actions().indexOf(a));
                auto h = self->handlers.toolButton;
                if (h && index >= 0) h(index);
            });
            c->toolbar = tb;
            w = tb;
            break;
        }
        default:
            FatalError("未知的控件类型：" + f.name);
    }
    c->widget = w;
    if (!c->mouseTarget) c->mouseTarget = w;
    w->setObjectName(Q(f.name));
    w->setGeometry(c->bounds.left, c->bounds.top, c->bounds.width, c->bounds.height);
    w->setFont(QtFontFor(c->font));
    w->setMouseTracking(true);
    c->mouseTarget->setMouseTracking(true);
    auto* relay = new EventRelay(c, w);
    c->relay = relay;
    // A scrolling label's or canvas's events are its inner widget's (a canvas's in the raster's
    // pixels); what that widget leaves reaches the area (a wheel scrolls it) and must not be
    // handed on a second time.
    if (!qobject_cast<QScrollArea*>(w)) w->installEventFilter(relay);
    if (c->mouseTarget != w) c->mouseTarget->installEventFilter(relay);
    if (!c->enabled) w->setEnabled(false);
    if (LabelOf(w) ? c->labelShowsPicture : !c->picture.IsEmpty()) ApplyPicture(c);
    if (c->backColour >= 0) ApplyBackColour(c);
    if (c->foreColourSet) ApplyForeColour(c);
    if (c->cursor >= 0 || !c->cursorPicture.IsEmpty()) ApplyCursor(c);
    if (c->decimal)
        if (auto* e = qobject_cast<QLineEdit*>(w)) ApplyDecimalInput(e, true);
    w->setVisible(c->shown);
}

// The built control after `c` in creation order that shares its container, nullptr when none.
ControlImpl* NextBuiltSibling(const ControlImpl* c, const QWidget* parent) {
    const auto& all = c->win->controls;
    auto at = std::find_if(all.begin(), all.end(), [c](const auto& o) { return o->impl() == c; });
    if (at == all.end()) return nullptr;
    for (++at; at != all.end(); ++at) {
        ControlImpl* o = (*at)->impl();
        if (o->widget && o->widget->parentWidget() == parent) return o;
    }
    return nullptr;
}

bool TakesTab(const QWidget* w) {
    return w && (w->focusPolicy() & Qt::TabFocus);
}

// The widgets of a control that Tab stops at, in order: a spinner's arrows, else the widget.
std::vector<QWidget*> TabStops(const ControlImpl* c) {
    if (auto* s = dynamic_cast<Spinner*>(c->widget.data())) return {s->up, s->down};
    if (c->tabBar) return {c->tabBar};
    if (TakesTab(c->widget)) return {c->widget};
    return {};
}

// Tab moves through the controls in the order the form makes them, whenever each was built.
void PlaceInTabOrder(const ControlImpl* c) {
    const auto& all = c->win->controls;
    auto at = std::find_if(all.begin(), all.end(), [c](const auto& o) { return o->impl() == c; });
    if (at == all.end()) return;
    // Nothing built after it: it is last already.
    if (std::none_of(std::next(at), all.end(), [](const auto& o) { return o->impl()->widget; })) return;
    QWidget* previous = nullptr;
    for (auto it = at; it != all.begin() && !previous;) {
        const std::vector<QWidget*> stops = TabStops((*--it)->impl());
        if (!stops.empty()) previous = stops.back();
    }
    for (QWidget* stop : TabStops(c)) {
        if (previous) QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

}  // namespace

void ControlImpl::FillLaterItems() {
    if (!laterItems) return;
    const std::function<TextList()> gather = std::move(laterItems);
    laterItems = nullptr;
    for (const std::string& item : gather()) self->AddItem(item);
    int current = -1;
    for (int i = 0; i < self->ItemCount(); ++i)
        if (self->ItemText(i) == laterChoice) current = i;
    self->SetSelectedIndex(current);
}

void ControlImpl::Realise() {
    // A window being torn down builds nothing more; its controls answer from their records.
    if (built || win->dying) return;
    FillLaterItems();
    if (parent) parent->Realise();
    built = true;
    --win->unbuilt;
    QWidget* container = parent ? parent->ContainerFor(form.page) : win->widget.data();
    // A container that is gone takes its controls with it, as it would have taken their widgets.
    if (!container) return;
    BuildWidget(this, container);
    // Later controls lie on top, whenever each was built.
    if (ControlImpl* next = NextBuiltSibling(this, container)) widget->stackUnder(next->widget);
    PlaceInTabOrder(this);
}

QWidget* ControlImpl::Widget() {
    Realise();
    return widget;
}

bool ControlImpl::OwnShown() const {
    return built ? widget && !widget->isHidden() : shown;
}

bool ControlImpl::ChainShown() const {
    for (const ControlImpl* c = this; c; c = c->parent)
        if (!c->OwnShown()) return false;
    return true;
}

namespace {

std::map<std::string, std::vector<std::string>*>& RecordedCanvases() {
    static std::map<std::string, std::vector<std::string>*> recorded;
    return recorded;
}

}  // namespace

void RecordCanvasControlForTests(const std::string& name, std::vector<std::string>* log) {
    if (log)
        RecordedCanvases()[name] = log;
    else
        RecordedCanvases().erase(name);
}

void RealiseShownControls(WindowImpl& win) {
    if (win.unbuilt == 0) return;
    // In creation order: a container before what it holds.
    for (auto& c : win.controls) {
        ControlImpl* d = c->impl();
        if (!d->built && d->ChainShown()) d->Realise();
    }
}

std::unique_ptr<Control> MakeControl(WindowImpl& win, const ControlForm& f, ControlImpl* parent) {
    auto impl = std::make_unique<ControlImpl>();
    ControlImpl* c = impl.get();
    c->win = &win;
    c->parent = parent;
    c->form = f;
    auto ctl = std::make_unique<Control>(ControlKey{}, std::move(impl));
    c->self = ctl.get();
    c->text = f.text;
    c->shown = !HasOption(f, "hidden");
    c->enabled = !HasOption(f, "disabled");
    c->checked = HasOption(f, "checked");
    c->bounds = {f.x, f.y, f.w, f.h};
    if (f.kind == ControlListBox && !f.text.empty())
        for (const auto& item : text::Split(f.text, "|")) c->items.push_back(item);
    c->font = DefaultControlFont();
    if (f.kind == ControlCanvas) {
        // The raster is the program's from the start, shown or not (the back canvas never is),
        // at the ratio of the screen the window opens on.
        c->canvas = std::make_unique<Canvas>(std::max(f.w, 1), std::max(f.h, 1));
        c->canvas->SetPixelRatio(win.widget ? win.widget->devicePixelRatioF() : 1.0);
        const auto recorded = RecordedCanvases().find(f.name);
        if (recorded != RecordedCanvases().end()) c->canvas->SetRecorder(recorded->second);
    }
    ++win.unbuilt;
    if (!MayWait(f.kind) || c->ChainShown()) c->Realise();
    return ctl;
}

Control::Control(const ControlKey&, std::unique_ptr<ControlImpl> d) : d_(std::move(d)) {}
Control::~Control() = default;

const std::string& Control::Name() const {
    return d_->form.name;
}
int Control::Kind() const {
    return d_->form.kind;
}
Window& Control::Owner() const {
    return *d_->win->self;
}
bool Control::WidgetBuilt() const {
    return d_->built && d_->widget;
}

std::string Control::Text() const {
    if (!d_->built) {
        switch (d_->form.kind) {
            case ControlLabel:
            case ControlStatusBar:
            case ControlLinkLabel:
            case ControlCheck:
            case ControlButton:
            case ControlGroupBox:
                return d_->text;
            case ControlEdit:
                // Several lines read back as the text box keeps them; that box answers.
                if (!HasOption(d_->form, "multiline")) return d_->text;
                break;
            case ControlListBox:
                d_->FillLaterItems();
                return d_->selected >= 0 ? d_->items[static_cast<size_t>(d_->selected)] : std::string();
            case ControlPictureBox:
            case ControlCanvas:
            case ControlSpinner:
                return d_->form.text;
            default:
                break;
        }
    }
    QWidget* w = d_->Widget();
    if (!w) return {};
    switch (d_->form.kind) {
        case ControlLabel:
        case ControlStatusBar:
        case ControlLinkLabel:
            return S(LabelOf(w)->text());
        case ControlEdit:
            if (auto* e = qobject_cast<QLineEdit*>(w)) return S(e->text());
            return FromQtLines(static_cast<QPlainTextEdit*>(w)->toPlainText());
        case ControlRichEdit:
            return FromQtLines(static_cast<QTextEdit*>(w)->toPlainText());
        case ControlListBox: {
            auto* l = static_cast<QListWidget*>(w);
            return l->currentItem() ? S(l->currentItem()->text()) : std::string();
        }
        case ControlComboBox:
            return S(static_cast<QComboBox*>(w)->currentText());
        case ControlRadio:
        case ControlCheck:
        case ControlButton:
            return S(static_cast<QAbstractButton*>(w)->text());
        case ControlGroupBox:
            return S(static_cast<QGroupBox*>(w)->title());
        case ControlTab:
            return d_->tabBar && d_->tabBar->currentIndex() >= 0
                       ? S(d_->tabBar->tabText(d_->tabBar->currentIndex()))
                       : std::string();
        default:
            return d_->form.text;
    }
}

void Control::SetText(const std::string& t) {
    if (!d_->built) {
        switch (d_->form.kind) {
            case ControlLabel:
            case ControlStatusBar:
            case ControlLinkLabel:
                // A label given a new text drops its picture; the same text changes nothing.
                if (t != d_->text) d_->labelShowsPicture = false;
                d_->text = t;
                return;
            case ControlCheck:
            case ControlButton:
            case ControlGroupBox:
                d_->text = t;
                return;
            case ControlEdit:
            case ControlRichEdit:
                // A text box tells its `changed` handler of the new text; one with a handler is
                // built to do so exactly as it would.
                if (handlers.changed) break;
                d_->text = t;
                if (d_->form.kind == ControlEdit && !HasOption(d_->form, "multiline")) {
                    // A line holds at most as many characters as its box's default limit.
                    const QString q = Q(t);
                    if (q.size() > kLineEditLimit) d_->text = S(q.left(kLineEditLimit));
                }
                return;
            case ControlPictureBox:
            case ControlCanvas:
            case ControlSpinner:
            case ControlListBox:
                d_->form.text = t;
                return;
            default:
                break;
        }
    }
    QWidget* w = d_->Widget();
    if (!w) return;
    const QString q = Q(t);
    switch (d_->form.kind) {
        case ControlLabel:
        case ControlStatusBar:
        case ControlLinkLabel:
            LabelOf(w)->setText(q);
            break;
        case ControlEdit:
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setText(q);
            else
                static_cast<QPlainTextEdit*>(w)->setPlainText(ToQtLines(t));
            break;
        case ControlRichEdit:
            static_cast<QTextEdit*>(w)->setPlainText(ToQtLines(t));
            break;
        case ControlComboBox: {
            auto* cb = static_cast<QComboBox*>(w);
            if (cb->isEditable()) {
                cb->setEditText(q);
            } else {
                d_->quiet = true;
                cb->setCurrentIndex(cb->findText(q));
                d_->quiet = false;
            }
            break;
        }
        case ControlRadio:
        case ControlCheck:
        case ControlButton:
            static_cast<QAbstractButton*>(w)->setText(q);
            break;
        case ControlGroupBox:
            static_cast<QGroupBox*>(w)->setTitle(q);
            break;
        case ControlTab:
            if (d_->tabBar && d_->tabBar->currentIndex() >= 0)
                d_->tabBar->setTabText(d_->tabBar->currentIndex(), q);
            break;
        default:
            d_->form.text = t;
            break;
    }
}

bool Control::Visible() const {
    return d_->OwnShown();
}
void Control::SetVisible(bool on) {
    if (!d_->built) {
        d_->shown = on;
    } else {
        if (!d_->widget) return;
        d_->widget->setVisible(on);
        if (on && d_->canvas) d_->widget->update();
    }
    // What this shows is built now: it is about to be painted.
    if (on && d_->ChainShown()) RealiseShownControls(*d_->win);
}
bool Control::Enabled() const {
    if (!d_->built) {
        // As a widget is: disabled with its container.
        if (!d_->enabled) return false;
        if (d_->parent) return d_->parent->self->Enabled();
        return !d_->win->widget || d_->win->widget->isEnabled();
    }
    return d_->widget && d_->widget->isEnabled();
}
void Control::SetEnabled(bool on) {
    if (!d_->built) d_->enabled = on;
    if (d_->widget) d_->widget->setEnabled(on);
}

namespace {

// A button of the kinds that may wait for their widget, whose check mark the record keeps.
bool CheckableKind(const ControlImpl& d) {
    return d.form.kind == ControlCheck || d.form.kind == ControlButton;
}

}  // namespace

bool Control::Checked() const {
    if (!d_->built)
        return CheckableKind(*d_) && d_->checked &&
               (d_->form.kind == ControlCheck || d_->checkable || HasOption(d_->form, "toggle"));
    if (auto* b = qobject_cast<QAbstractButton*>(d_->widget.data())) return b->isChecked();
    return false;
}
void Control::SetChecked(bool on) {
    if (!d_->built) {
        if (!CheckableKind(*d_)) return;
        if (on) d_->checkable = true;
        d_->checked = on;
        return;
    }
    auto* b = qobject_cast<QAbstractButton*>(d_->widget.data());
    if (!b) return;
    if (on && !b->isCheckable()) b->setCheckable(true);
    // The program may leave every radio of a group unchecked; an exclusive group refuses to
    // uncheck its checked member, so the group rule is lifted for this one change.
    QButtonGroup* group = b->group();
    if (!on && b->isChecked() && group && group->exclusive()) {
        group->setExclusive(false);
        b->setChecked(false);
        group->setExclusive(true);
        return;
    }
    b->setChecked(on);
}
int Control::Tag() const {
    return d_->tag;
}
void Control::SetTag(int tag) {
    d_->tag = tag;
}

Rect Control::Bounds() const {
    if (!d_->built) return d_->bounds;
    if (!d_->widget) return {};
    QRect g = d_->widget->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

void Control::SetBounds(int x, int y, int w, int h) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (!d_->built) {
        d_->bounds = {x, y, w, h};
        if (d_->canvas) d_->canvas->Resize(std::max(w, 1), std::max(h, 1));
        return;
    }
    if (!d_->widget) return;
    d_->widget->setGeometry(x, y, w, h);
    if (d_->scrolledView)
        d_->FitScrolledRaster();
    else if (d_->canvas)
        d_->canvas->Resize(std::max(w, 1), std::max(h, 1));
    if (d_->form.kind == ControlTab) {
        for (auto& p : d_->pages)
            if (p) p->setGeometry(0, 0, w, h);
        if (d_->tabBar) d_->tabBar->setGeometry(0, 0, w, d_->tabBar->height());
    }
}
void Control::SetLeft(int x) {
    Rect r = Bounds();
    SetBounds(x, r.top, r.width, r.height);
}
void Control::SetTop(int y) {
    Rect r = Bounds();
    SetBounds(r.left, y, r.width, r.height);
}
void Control::SetWidth(int w) {
    Rect r = Bounds();
    SetBounds(r.left, r.top, w, r.height);
}
void Control::SetHeight(int h) {
    Rect r = Bounds();
    SetBounds(r.left, r.top, r.width, h);
}

Rect Control::ScreenBounds() const {
    if (!d_->Widget()) return {};
    QPoint tl = d_->widget->mapToGlobal(QPoint(0, 0));
    return {tl.x(), tl.y(), d_->widget->width(), d_->widget->height()};
}

void Control::AddItem(const std::string& t) {
    InsertItem(ItemCount(), t);
}

void Control::InsertItem(int index, const std::string& t) {
    d_->FillLaterItems();
    index = std::clamp(index, 0, ItemCount());
    if (!d_->built) {
        if (d_->form.kind != ControlListBox) return;
        d_->items.insert(d_->items.begin() + index, t);
        // The current item stays the current one.
        if (d_->selected >= index) ++d_->selected;
        return;
    }
    QWidget* w = d_->widget;
    if (!w) return;
    d_->quiet = true;
    if (auto* l = qobject_cast<QListWidget*>(w)) l->insertItem(index, Q(t));
    if (auto* cb = qobject_cast<QComboBox*>(w)) {
        QString keep = cb->currentText();
        cb->insertItem(index, Q(t));
        if (cb->isEditable()) cb->setEditText(keep);
    }
    if (d_->tabBar) AddTabPage(d_.get(), index, Q(t));
    d_->quiet = false;
}

void Control::RemoveItem(int index) {
    d_->FillLaterItems();
    if (index < 0 || index >= ItemCount()) return;
    // The list itself chooses what becomes current when the current item goes.
    d_->Realise();
    d_->quiet = true;
    if (auto* l = qobject_cast<QListWidget*>(d_->widget.data())) delete l->takeItem(index);
    if (auto* cb = qobject_cast<QComboBox*>(d_->widget.data())) cb->removeItem(index);
    if (d_->tabBar) {
        d_->tabBar->removeTab(index);
        if (d_->pages[static_cast<size_t>(index)]) d_->pages[static_cast<size_t>(index)]->deleteLater();
        d_->pages.erase(d_->pages.begin() + index);
        d_->ShowPage(d_->tabBar->currentIndex());
    }
    d_->quiet = false;
}

void Control::ClearItems() {
    d_->laterItems = nullptr;
    if (!d_->built) {
        d_->items.clear();
        d_->selected = -1;
        return;
    }
    d_->quiet = true;
    if (auto* l = qobject_cast<QListWidget*>(d_->widget.data())) l->clear();
    if (auto* cb = qobject_cast<QComboBox*>(d_->widget.data())) {
        QString keep = cb->currentText();
        cb->clear();
        if (cb->isEditable()) cb->setEditText(keep);
    }
    d_->quiet = false;
    while (d_->tabBar && ItemCount() > 0) RemoveItem(ItemCount() - 1);
}

int Control::ItemCount() const {
    d_->FillLaterItems();
    if (!d_->built) return static_cast<int>(d_->items.size());
    if (auto* l = qobject_cast<QListWidget*>(d_->widget.data())) return l->count();
    if (auto* cb = qobject_cast<QComboBox*>(d_->widget.data())) return cb->count();
    if (d_->tabBar) return d_->tabBar->count();
    return 0;
}

std::string Control::ItemText(int index) const {
    if (index < 0 || index >= ItemCount()) return {};
    if (!d_->built) return d_->items[static_cast<size_t>(index)];
    if (auto* l = qobject_cast<QListWidget*>(d_->widget.data())) return S(l->item(index)->text());
    if (auto* cb = qobject_cast<QComboBox*>(d_->widget.data())) return S(cb->itemText(index));
    if (d_->tabBar) return S(d_->tabBar->tabText(index));
    return {};
}

void Control::SetItems(const TextList& items) {
    ClearItems();
    for (const auto& t : items) AddItem(t);
}

void Control::SetItemsWhenFirstUsed(std::function<TextList()> items, const std::string& chosen) {
    ClearItems();
    d_->laterItems = std::move(items);
    d_->laterChoice = chosen;
    if (d_->built) d_->FillLaterItems();
}

int Control::SelectedIndex() const {
    d_->FillLaterItems();
    if (!d_->built) return d_->selected;
    if (auto* l = qobject_cast<QListWidget*>(d_->widget.data())) return l->currentRow();
    if (auto* cb = qobject_cast<QComboBox*>(d_->widget.data())) return cb->currentIndex();
    if (d_->tabBar) return d_->tabBar->currentIndex();
    return -1;
}

void Control::SetSelectedIndex(int index) {
    d_->FillLaterItems();
    if (index < -1 || index >= ItemCount()) index = -1;
    if (!d_->built) {
        if (d_->form.kind == ControlListBox) d_->selected = index;
        return;
    }
    d_->quiet = true;
    if (auto* l = qobject_cast<QListWidget*>(d_->widget.data())) {
        l->setCurrentRow(index);
        if (index < 0) l->clearSelection();
    }
    if (auto* cb = qobject_cast<QComboBox*>(d_->widget.data())) cb->setCurrentIndex(index);
    if (d_->tabBar && index >= 0) d_->tabBar->setCurrentIndex(index);
    d_->quiet = false;
}

void Control::OpenDropDown() {
    if (auto* cb = qobject_cast<QComboBox*>(d_->widget.data())) cb->showPopup();
}

bool Control::TabStripShown() const {
    return d_->tabBar && !d_->tabBar->isHidden();
}

void Control::SetPicture(const Picture& pic) {
    d_->picture = pic;
    if (d_->built) {
        ApplyPicture(d_.get());
        return;
    }
    const int kind = d_->form.kind;
    if (kind == ControlLabel || kind == ControlStatusBar || kind == ControlLinkLabel) {
        // A label given a picture drops its text.
        d_->labelShowsPicture = true;
        d_->text.clear();
    }
}

namespace {

void ApplyPicture(ControlImpl* c) {
    const Picture& pic = c->picture;
    QWidget* w = c->widget;
    if (!w) return;
    if (auto* l = LabelOf(w)) {
        if (pic.IsEmpty())
            l->setPixmap(QPixmap());
        else
            l->setPixmap(QPixmap::fromImage(pic.data_->Image()));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (pic.IsEmpty()) {
            b->setIcon(QIcon());
        } else {
            b->setIcon(QIcon(QPixmap::fromImage(pic.data_->Image())));
            b->setIconSize(QSize(pic.Width(), pic.Height()));
        }
    }
    w->update();
}

// Gives the roles of a widget's palette one colour.
void SetRoles(QWidget* w, std::initializer_list<QPalette::ColorRole> roles, int32_t colour) {
    QPalette pal = w->palette();
    for (QPalette::ColorRole role : roles) pal.setColor(role, ToQColor(colour));
    w->setPalette(pal);
}

void ApplyBackColour(ControlImpl* c) {
    QWidget* w = c->widget;
    if (!w) return;
    SetRoles(w, {QPalette::Window, QPalette::Base, QPalette::Button}, c->backColour);
    w->setAutoFillBackground(true);
    w->update();
}

void ApplyForeColour(ControlImpl* c) {
    if (QWidget* w = c->widget)
        SetRoles(w, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, c->foreColour);
}

}  // namespace

Picture Control::ShownPicture() const {
    return d_->picture;
}

void Control::SetFont(const CanvasFont& font) {
    d_->font = font;
    if (d_->widget) d_->widget->setFont(QtFontFor(font));
}
CanvasFont Control::Font() const {
    return d_->font;
}

void Control::SetBackColour(int32_t colour) {
    d_->backColour = colour;
    if (d_->built) ApplyBackColour(d_.get());
}

int32_t Control::BackColour() const {
    if (d_->backColour >= 0) return d_->backColour;
    // The style's own colour: the widget answers.
    QWidget* w = d_->Widget();
    return w ? FromQColor(w->palette().color(QPalette::Window)) : 0;
}

void Control::SetForeColour(int32_t colour) {
    d_->foreColour = colour;
    d_->foreColourSet = true;
    if (d_->built) ApplyForeColour(d_.get());
}

int32_t Control::ForeColour() const {
    if (!d_->built && d_->foreColourSet) return FromQColor(ToQColor(d_->foreColour));
    QWidget* w = d_->Widget();
    return w ? FromQColor(w->palette().color(QPalette::Text)) : 0;
}

void Control::SetCursor(int standard) {
    d_->cursor = standard;
    d_->cursorPicture = Picture();
    if (d_->built) ApplyCursor(d_.get());
}

void Control::SetCursorPicture(const Picture& pic, int hotX, int hotY) {
    if (pic.IsEmpty()) return;
    d_->cursorPicture = pic;
    d_->cursorHotX = hotX;
    d_->cursorHotY = hotY;
    if (d_->built) ApplyCursor(d_.get());
}

namespace {

void ApplyCursor(ControlImpl* c) {
    if (!c->mouseTarget) return;
    if (!c->cursorPicture.IsEmpty()) {
        c->mouseTarget->setCursor(
            QCursor(QPixmap::fromImage(c->cursorPicture.data_->Image()), c->cursorHotX, c->cursorHotY));
        return;
    }
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (c->cursor) {
        case CursorCross:
            shape = Qt::CrossCursor;
            break;
        case CursorIBeam:
            shape = Qt::IBeamCursor;
            break;
        case CursorSizeAll:
            shape = Qt::SizeAllCursor;
            break;
        case CursorSizeNESW:
            shape = Qt::SizeBDiagCursor;
            break;
        case CursorSizeNS:
            shape = Qt::SizeVerCursor;
            break;
        case CursorSizeNWSE:
            shape = Qt::SizeFDiagCursor;
            break;
        case CursorSizeWE:
            shape = Qt::SizeHorCursor;
            break;
        case CursorUpArrow:
            shape = Qt::UpArrowCursor;
            break;
        case CursorWait:
            shape = Qt::WaitCursor;
            break;
        case CursorNo:
            shape = Qt::ForbiddenCursor;
            break;
        case CursorBusy:
            shape = Qt::BusyCursor;
            break;
        case CursorHand:
            shape = Qt::PointingHandCursor;
            break;
        default:
            break;
    }
    c->mouseTarget->setCursor(shape);
}

}  // namespace

void Control::SetFocus() {
    QWidget* w = d_->Widget();
    if (d_->scrolledView) w = d_->scrolledView;  // a scrolling canvas's raster, as a click gives it
    if (w) w->setFocus(Qt::OtherFocusReason);
}

int Control::CaretPosition() const {
    QWidget* w = d_->Widget();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->cursorPosition();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->textCursor().position();
    if (auto* e = qobject_cast<QTextEdit*>(w)) return e->textCursor().position();
    return 0;
}

void Control::CaretPoint(int& x, int& y) const {
    x = y = 0;
    QWidget* w = d_->Widget();
    if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QTextEdit*>(w))
        return;
    // The input-method rectangle is the caret's, in the widget's own pixels for every edit kind.
    const QRect r = w->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    x = r.left();
    y = r.top();
}

void Control::SetCaretPosition(int pos) {
    SelectText(pos, 0);
}

namespace {

bool SingleLineEdit(const ControlImpl& d) {
    return d.form.kind == ControlEdit && !HasOption(d.form, "multiline");
}

void ApplyDecimalInput(QLineEdit* e, bool on) {
    if (on == (e->validator() != nullptr)) return;
    if (!on) {
        const QValidator* old = e->validator();
        e->setValidator(nullptr);
        delete old;
        return;
    }
    static const QRegularExpression decimal(QStringLiteral("[0-9]*\\.?[0-9]*"));
    e->setValidator(new QRegularExpressionValidator(decimal, e));
}

}  // namespace

void Control::SetDecimalInput(bool on) {
    if (!d_->built) {
        if (SingleLineEdit(*d_)) d_->decimal = on;
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(d_->widget.data())) ApplyDecimalInput(e, on);
}

bool Control::TextShownWhole() const {
    // Only a widget can be measured: one not yet built is built to answer.
    QWidget* w = d_->Widget();
    if (!w) return true;
    // A label that scrolls shows every line of its text through its scroll bar.
    if (qobject_cast<QScrollArea*>(w)) return true;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty()) return true;
        if (l->wordWrap()) return l->heightForWidth(l->width()) <= l->height();
        const QSize need = l->sizeHint();
        return need.width() <= l->width() && need.height() <= l->height();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().isEmpty()) return true;
        const QFontMetrics metrics(b->font());
        int width = metrics.horizontalAdvance(b->text());
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            width += b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                     b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        if (!b->icon().isNull()) width += b->iconSize().width();
        return width <= b->width() && metrics.height() <= b->height();
    }
    return true;
}

bool Control::DecimalInput() const {
    if (!d_->built) return SingleLineEdit(*d_) && d_->decimal;
    auto* e = qobject_cast<QLineEdit*>(d_->widget.data());
    return e && e->validator();
}

void Control::SelectText(int start, int length) {
    QWidget* w = d_->Widget();
    auto place = [&](QTextCursor cur, int max) {
        int s = std::clamp(start, 0, max), e = std::clamp(start + std::max(length, 0), 0, max);
        cur.setPosition(s);
        cur.setPosition(e, QTextCursor::KeepAnchor);
        return cur;
    };
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        int max = static_cast<int>(e->text().size());
        int s = std::clamp(start, 0, max);
        if (length > 0)
            e->setSelection(s, std::min(length, max - s));
        else
            e->setCursorPosition(s);
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        e->setTextCursor(place(e->textCursor(), e->document()->characterCount() - 1));
    } else if (auto* e = qobject_cast<QTextEdit*>(w)) {
        e->setTextCursor(place(e->textCursor(), e->document()->characterCount() - 1));
    }
}

void Control::SetCanvasExtent(int w, int h) {
    const QSize extent(std::max(w, 0), std::max(h, 0));
    // The lab sets its extent at every redraw; the room is refitted when the control is resized.
    if (!d_->scrolledView || extent == d_->extent) return;
    d_->extent = extent;
    d_->FitScrolledRaster();
}

void Control::SetLargestCanvasRatio(double ratio) {
    if (!d_->canvas) return;
    d_->largestRatio = ratio > 0 ? ratio : 0;
    const QWidget* shown = d_->scrolledView ? d_->scrolledView.data() : d_->widget.data();
    if (!shown) shown = d_->win->widget;
    d_->canvas->SetPixelRatio(d_->CanvasRatioOn(shown ? shown->devicePixelRatioF() : 1.0));
}

Rect Control::ShownCanvasArea() const {
    if (!d_->canvas) return {};
    const Rect whole{0, 0, d_->canvas->Width(), d_->canvas->Height()};
    auto* area = qobject_cast<QScrollArea*>(d_->widget.data());
    if (!d_->scrolledView || !area) return whole;
    const int x = area->horizontalScrollBar()->value(), y = area->verticalScrollBar()->value();
    const QSize room = area->viewport()->size();
    return {x, y, std::max(0, std::min(room.width(), whole.width - x)),
            std::max(0, std::min(room.height(), whole.height - y))};
}

void Control::ScrollCanvasTo(int x, int y) {
    auto* area = qobject_cast<QScrollArea*>(d_->widget.data());
    if (!d_->scrolledView || !area) return;
    area->horizontalScrollBar()->setValue(x);
    area->verticalScrollBar()->setValue(y);
}

Canvas& Control::Raster() {
    // Only canvas controls have a raster; asking another control for one is a fault of the program.
    if (!d_->canvas) FatalError("控件不是画板：" + d_->form.name);
    return *d_->canvas;
}

void Control::SetToolPictures(const std::vector<Picture>& pictures) {
    d_->toolPictures = pictures;
}

void Control::InsertToolButton(int index, const std::string& caption, const std::string& tip,
                               int pictureIndex) {
    if (!d_->toolbar) return;
    auto* a = new QAction(Q(caption), d_->toolbar);
    a->setToolTip(Q(tip.empty() ? caption : tip));
    if (pictureIndex >= 0 && pictureIndex < static_cast<int>(d_->toolPictures.size()) &&
        !d_->toolPictures[static_cast<size_t>(pictureIndex)].IsEmpty())
        a->setIcon(
            QIcon(QPixmap::fromImage(d_->toolPictures[static_cast<size_t>(pictureIndex)].data_->Image())));
    const auto acts = d_->toolbar->actions();
    if (index >= 0 && index < acts.size())
        d_->toolbar->insertAction(acts[index], a);
    else
        d_->toolbar->addAction(a);
}

void Control::InsertToolSeparator(int index) {
    if (!d_->toolbar) return;
    const auto acts = d_->toolbar->actions();
    if (index >= 0 && index < acts.size())
        d_->toolbar->insertSeparator(acts[index]);
    else
        d_->toolbar->addSeparator();
}

namespace {

// The buttons of a toolbar, or the menu titles of a menu bar.
QList<QAction*> ToolActions(const ControlImpl& c) {
    if (c.toolbar) return c.toolbar->actions();
    if (c.menuBar) return c.menuBar->actions();
    return {};
}

}  // namespace

int Control::ToolButtonCount() const {
    return static_cast<int>(ToolActions(*d_).size());
}

std::string Control::ToolButtonCaption(int index) const {
    const QList<QAction*> acts = ToolActions(*d_);
    if (index < 0 || index >= acts.size()) return {};
    return S(acts[index]->text());
}

void Control::Click() {
    if (auto* b = qobject_cast<QAbstractButton*>(d_->Widget())) {
        b->click();
        return;
    }
    auto h = handlers.click;
    if (h) h();
}

void Control::ClickToolButton(int index) {
    if (QMenuBar* bar = d_->menuBar) {
        // The title as a click chooses it: the bar opens its menu (a press synthesised here does
        // not reach the bar's own handling on the headless platform).
        const QList<QAction*> acts = bar->actions();
        if (index < 0 || index >= acts.size()) return;
        bar->window()->activateWindow();
        QApplication::processEvents();
        bar->setActiveAction(acts[index]);
        return;
    }
    if (!d_->toolbar || index < 0 || index >= ToolButtonCount()) return;
    QAction* a = d_->toolbar->actions()[index];
    if (a->isSeparator()) {
        // A separator takes no clicks on screen, but it keeps its index for the program.
        auto h = handlers.toolButton;
        if (h) h(index);
        return;
    }
    a->trigger();
}

void Control::ChooseItem(int index) {
    if (index < 0 || index >= ItemCount()) return;
    if (auto* cb = qobject_cast<QComboBox*>(d_->widget.data())) {
        cb->setCurrentIndex(index);
        emit cb->activated(index);
        return;
    }
    SetSelectedIndex(index);
    Fire(this, &ControlHandlers::selected);
}

void Control::Spin(int direction) {
    auto h = handlers.spin;
    if (h) h(direction > 0 ? 1 : -1);
}

void Control::PasteForTests(const std::optional<std::string>& text) {
    auto* data = new QMimeData;
    if (text) data->setText(Q(*text));
    QGuiApplication::clipboard()->setMimeData(data);
    SetFocus();
    Owner().SimulateKey("Ctrl+V");
    QGuiApplication::clipboard()->clear();
}

void Control::SimulateMouse(int what, int x, int y, int button, int keys, int notches) {
    d_->Realise();
    QWidget* target = d_->mouseTarget;
    if (!target) return;
    Qt::MouseButton b = button == MouseLeft     ? Qt::LeftButton
                        : button == MouseRight  ? Qt::RightButton
                        : button == MouseMiddle ? Qt::MiddleButton
                                                : Qt::NoButton;
    Qt::MouseButtons held;
    if (keys & KeyLeftButton) held |= Qt::LeftButton;
    if (keys & KeyRightButton) held |= Qt::RightButton;
    if (keys & KeyMiddleButton) held |= Qt::MiddleButton;
    Qt::KeyboardModifiers mods;
    if (keys & KeyShift) mods |= Qt::ShiftModifier;
    if (keys & KeyCtrl) mods |= Qt::ControlModifier;
    if (keys & KeyAlt) mods |= Qt::AltModifier;
    const QPointF local(x, y);
    const QPointF global = target->mapToGlobal(local);
    switch (what) {
        case SimPress:
        case SimDoubleClick: {
            held |= b;
            QMouseEvent ev(what == SimPress ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick, local,
                           global, b, held, mods);
            QCoreApplication::sendEvent(target, &ev);
            break;
        }
        case SimRelease: {
            held &= ~Qt::MouseButtons(b);
            QMouseEvent ev(QEvent::MouseButtonRelease, local, global, b, held, mods);
            QCoreApplication::sendEvent(target, &ev);
            break;
        }
        case SimMove: {
            QMouseEvent ev(QEvent::MouseMove, local, global, Qt::NoButton, held, mods);
            QCoreApplication::sendEvent(target, &ev);
            break;
        }
        case SimWheel: {
            QWheelEvent ev(local, global, QPoint(), QPoint(0, notches * 120), held, mods, Qt::NoScrollPhase,
                           false);
            QCoreApplication::sendEvent(target, &ev);
            break;
        }
        case SimLeave: {
            QEvent ev(QEvent::Leave);
            QCoreApplication::sendEvent(target, &ev);
            break;
        }
        default:
            break;
    }
}

}  // namespace platform
