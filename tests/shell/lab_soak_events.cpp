// How the random user performs each event on the window in front: the presses, drags, keys and
// pastes on its canvas, its toolbar, menus, side panel and property panel, the ticks of time, the
// moves between the editors' windows; and the press on a grid's canvas that holds the wire's band
// to its rule.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board_window_controls.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "junctions/grid_editor.h"
#include "lab_soak_parts.h"
#include "labedit/tool_box.h"
#include "labview/animation.h"
#include "labview/lab_controls.h"
#include "model/display_switches.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "shell/lab_toolbar.h"

// Last: Qt's keywords (slots) are macros, which the program's headers use as names.
#include <QGuiApplication>
#include <QWindow>

namespace {

// Whether the window is the one the keys go to (told by its caption: the platform keeps its
// windows to itself).
bool Active(platform::Window& w) {
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus->title().toStdString() == w.Caption();
}

using platform::Control;

// The board's and the household's flip and turn labels.
const char* const kBoardFlips[] = {board_controls::kFlipLeftRight, board_controls::kFlipUpDown,
                                   board_controls::kRotateClockwise, board_controls::kRotateCounterClockwise};
const char* const kHouseFlips[] = {"家电左右翻标签", "家电上下翻标签", "家电顺时针标签", "家电逆时针标签"};

// What a pupil types into an annotation box.
const char* const kAnnotationTexts[] = {"", "R1", "电源", "A\r\nB", "很长的一段注释文字，超出方框的宽度"};

// What the clipboard holds at a paste of kind `kind`, made from `d`: the large ones in lines of
// sixty or two thousand characters or in one line, of letters or of Chinese characters. Nothing
// but the event chooses it, so that a replay pastes the same. (Lines of a few characters take the
// annotation box seconds to take in, tens of seconds for five megabytes: too slow to run often.)
std::optional<std::string> ClipboardText(int kind, int d) {
    switch (kind) {
        case NoFormat:
            return std::nullopt;
        case EmptyText:
            return std::string();
        case ShortText:
            return std::string(kAnnotationTexts[static_cast<size_t>(d) % std::size(kAnnotationTexts)]);
        default:
            break;
    }
    const size_t size = kind == FiveMegabytes ? size_t{5} << 20 : size_t{1} << 20;
    const size_t widths[] = {60, 2000, size};
    const size_t width = widths[d % 3];
    const std::string character = (d / 3) % 2 ? "注" : std::string(1, static_cast<char>('a' + d % 26));
    std::string line;
    while (line.size() < width) line += character;
    std::string text;
    text.reserve(size + line.size() + 2);
    while (text.size() < size) text += line + "\r\n";
    return text;
}

}  // namespace

using namespace soak_parts;

void LabSoak::Perform(const SoakEvent& e) {
    // A window closed by the program (the household's own close, a new lab) leaves the lab in front.
    if (!WindowOf(shown_)) shown_ = SoakEditor::Lab;
    acted_ = shown_;
    Control* canvas = Canvas(shown_);
    if (!canvas) return;
    const Face& face = FaceOf(shown_);
    platform::Window* w = WindowOf(shown_);
    clockMs_ += kEventMs;
    // A press anywhere on a window that is not the active one (an instrument window is) makes it
    // the active one first, as the window manager does before the program sees the press.
    const bool presses = e.kind != SoakEvent::Hover && e.kind != SoakEvent::LeaveCanvas &&
                         e.kind != SoakEvent::Tick && e.kind != SoakEvent::Look && e.kind != SoakEvent::Wheel;
    if (presses && !Active(*w)) {
        w->BringToFront();
        platform::ProcessEvents();
    }
    using C = Control;
    auto press = [](C& c, int x, int y) {
        c.SimulateMouse(C::SimPress, x, y);
        c.SimulateMouse(C::SimRelease, x, y);
    };
    switch (e.kind) {
        case SoakEvent::ChooseTool: {
            if (e.a == 1) w->Get(face.selectRadio).Click();
            if (e.a == 2) w->Get(face.deleteRadio).Click();
            if (e.a == 3) w->Get(face.wireRadio).Click();
            const auto buttons = PartButtons(shown_);
            if (e.a == 4 && e.b >= 1 && e.b <= static_cast<int>(buttons.size())) {
                const auto& [window, control] = buttons[static_cast<size_t>(e.b - 1)];
                if (platform::Window* owner = platform::FindWindow(window))
                    if (C* button = owner->Find(control)) button->Click();
            }
            if (e.a == 5) {
                C& scroll = w->Get(face.scroll);
                scroll.SimulateMouse(C::SimPress, 2, 2);
                if (shown_ != SoakEditor::Lab) scroll.SimulateMouse(C::SimRelease, 2, 2);
            }
            break;
        }
        case SoakEvent::GoTo: {
            const auto to = static_cast<SoakEditor>(e.a);
            auto entry = [](SoakEditor editor, int button) {
                if (platform::Window* from = WindowOf(editor))
                    from->Get(FaceOf(editor).toolbar).ClickToolButton(button);
                platform::ProcessEvents();
            };
            if (to == shown_) break;
            // The board has no way to the household but through the lab.
            if (shown_ == SoakEditor::Board) entry(SoakEditor::Board, kBoardEntryLab);
            if (shown_ == SoakEditor::House && to == SoakEditor::Board)
                entry(SoakEditor::House, kHouseEntryBoard);
            if (shown_ == SoakEditor::House && to == SoakEditor::Lab)
                entry(SoakEditor::House, kHouseEntryLab);
            if (to == SoakEditor::Board && shown_ == SoakEditor::Lab) entry(SoakEditor::Lab, LabButtonBoard);
            if (to == SoakEditor::House) entry(SoakEditor::Lab, LabButtonHouse);
            if (WindowOf(to)) shown_ = to;
            break;
        }
        case SoakEvent::Flip:
            if (C* label = w->Find(shown_ == SoakEditor::Board ? kBoardFlips[e.a] : kHouseFlips[e.a]);
                label && label->Enabled() && label->Visible())
                press(*label, 3, 3);
            break;
        case SoakEvent::Panel: {
            // An annotation box standing open on the canvas is typed into now and then.
            if (C* typed = OpenAnnotationBox(shown_); typed && e.b % 3 == 0) {
                typed->SetText(kAnnotationTexts[static_cast<size_t>(e.b) % std::size(kAnnotationTexts)]);
                break;
            }
            const std::vector<platform::ControlForm>& forms = PanelControls(shown_);
            if (e.a < 0 || e.a >= static_cast<int>(forms.size())) break;
            const std::string& name = forms[static_cast<size_t>(e.a)].name;
            C* c = Reachable(*w, shown_, name);
            // A control on the page of the annotation, arrow or pen: the pupil first chooses
            // that tool from the component box, scrolling to it when it is out of sight.
            if (!c && OpenPageOf(*w, name)) c = Reachable(*w, shown_, name);
            if (!c) break;
            if (c->handlers.spin)
                c->Spin(e.b % 2 ? 1 : -1);
            else if (c->handlers.selected && c->ItemCount() > 0)
                c->ChooseItem(e.b % c->ItemCount());
            else if (c->handlers.doubleClick)
                c->SimulateMouse(C::SimDoubleClick, 3, 3);
            else
                press(*c, std::min(3 + e.b * 3, std::max(0, c->Bounds().width - 1)),
                      std::max(0, c->Bounds().height / 2));
            break;
        }
        case SoakEvent::Colour: {
            const char* bar = shown_ == SoakEditor::Board ? board_controls::kComponentColourBar
                                                          : house_controls::kColourBars[0];
            if (C* c = w->Find(bar); c && c->Enabled() && c->Visible())
                press(*c, std::min(e.a, std::max(0, c->Bounds().width - 1)),
                      std::max(0, c->Bounds().height / 2));
            break;
        }
        case SoakEvent::Click:
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            Press(e.a, e.b, platform::MouseLeft);
            canvas->SimulateMouse(C::SimRelease, e.a, e.b);
            break;
        case SoakEvent::Hover:
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            break;
        case SoakEvent::Drag:
        case SoakEvent::DragLook: {
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            Press(e.a, e.b, platform::MouseLeft);
            constexpr int steps = 4;
            for (int i = 1; i <= steps; ++i) {
                canvas->SimulateMouse(C::SimMove, e.a + (e.c - e.a) * i / steps,
                                      e.b + (e.d - e.b) * i / steps, platform::MouseLeft,
                                      platform::MouseLeft);
                // After a move composed over the picture the first move kept, and after the last
                // move of a picture kept anew by the whole redraw the first look made.
                if (e.kind == SoakEvent::DragLook && i % 2 == 0)
                    LookAtCanvas(i == 2 ? "after a drag's second move" : "after a drag's last move");
            }
            canvas->SimulateMouse(C::SimRelease, e.c, e.d);
            break;
        }
        case SoakEvent::Look:
            LookAtCanvas("between events");
            break;
        case SoakEvent::Key: {
            C* box = OpenAnnotationBox(shown_);
            C& target = box && e.c == 0 ? *box : *canvas;
            if (e.a == Paste) {
                const std::optional<std::string> pasted = ClipboardText(e.b, e.d);
                const std::string before = &target == box ? box->Text() : std::string();
                target.PasteForTests(pasted);
                if (&target == box) {
                    CheckPaste(before, pasted);
                    ++boxPastes[e.b];
                    ++runBoxPastes[e.b];
                }
                break;
            }
            target.SetFocus();
            if (e.a == TypeText) {
                for (const char* k = kTypedKeys[static_cast<size_t>(e.b) % std::size(kTypedKeys)]; *k; ++k)
                    w->SimulateKey(*k == ' ' ? std::string("Space") : std::string(1, *k));
                break;
            }
            static const char* const names[] = {"", "Return", "Backspace", "Esc", "Del"};
            if (e.a >= Return && e.a <= Delete) w->SimulateKey(names[e.a]);
            break;
        }
        case SoakEvent::DoubleClick:
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            Press(e.a, e.b, platform::MouseLeft);
            canvas->SimulateMouse(C::SimRelease, e.a, e.b);
            canvas->SimulateMouse(C::SimDoubleClick, e.a, e.b);
            canvas->SimulateMouse(C::SimRelease, e.a, e.b);
            break;
        case SoakEvent::RightClick:
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            Press(e.a, e.b, platform::MouseRight);
            canvas->SimulateMouse(C::SimRelease, e.a, e.b, platform::MouseRight);
            break;
        case SoakEvent::Scroll: {
            const platform::Rect was = canvas->ShownCanvasArea();
            canvas->ScrollCanvasTo(e.a, e.b);
            if (const platform::Rect is = canvas->ShownCanvasArea(); is.left != was.left || is.top != was.top)
                ++viewsMoved;
            break;
        }
        case SoakEvent::Resize: {
            // As a pupil drags the window's frame, or maximises it.
            constexpr std::pair<int, int> sizes[] = {{0, 0}, {640, 480}, {800, 560}, {1000, 720}, {720, 760}};
            const auto [width, height] = sizes[static_cast<size_t>(e.a) % std::size(sizes)];
            if (width == 0) {
                w->SetState(platform::StateMaximised);
            } else {
                w->SetState(platform::StateNormal);
                platform::ProcessEvents();
                w->SetClientSize(width, height);
            }
            break;
        }
        case SoakEvent::Wheel:
            canvas->SimulateMouse(C::SimMove, e.a, e.b);
            canvas->SimulateMouse(C::SimWheel, e.a, e.b, 0, 0, e.c);
            break;
        case SoakEvent::LeaveCanvas:
            canvas->SimulateMouse(C::SimLeave, 0, 0);
            w->Get(face.toolBox).SimulateMouse(C::SimMove, 3, 3);
            break;
        case SoakEvent::Toolbar:
            // The board and household save into a file of the run's own and open what was saved.
            if (shown_ != SoakEditor::Lab && (e.a == kSaveButton || e.a == kOpenButton) && filePath &&
                answerFile) {
                const std::string path = filePath(shown_ == SoakEditor::Board ? "soak.aip" : "soak.aij");
                if (e.a == kSaveButton || std::filesystem::exists(path)) answerFile(path);
            }
            w->Get(face.toolbar).ClickToolButton(e.a);
            break;
        case SoakEvent::Menu:
            if (e.a < static_cast<int>(MenuItems(shown_).size()))
                w->TriggerMenuItem(MenuItems(shown_)[static_cast<size_t>(e.a)]);
            break;
        case SoakEvent::Tick:
            for (int i = 0; i < e.a; ++i) {
                clockMs_ += AnimationIntervalMs;
                OnAnimationTick();
                if (WindowOf(SoakEditor::House)) OnMeterDiscTick();
            }
            break;
        case SoakEvent::PanelText: {
            if (shown_ != SoakEditor::Lab) break;
            const std::string box =
                std::string(kPanelBoxes[e.a]) +
                (SwitchValues[DisplaySwitch::PanelSize] ? lab_controls::kLarge : lab_controls::kSmall);
            // A box the panel has locked cannot be pressed.
            if (C* c = Main()->Find(box); c && c->Enabled()) {
                c->SimulateMouse(C::SimPress, 3, 3);
                c->SimulateMouse(C::SimRelease, 3, 3);
            }
            break;
        }
    }
    platform::ProcessEvents();
    // A dialog closed leaves no window active here, where no window manager gives the activation
    // back as a desktop does: the window in front takes it, as it takes it from a pupil's next
    // press, so that the keys go where the program puts the focus.
    if (platform::Window* front = WindowOf(WindowOf(shown_) ? shown_ : SoakEditor::Lab);
        front && !QGuiApplication::focusWindow()) {
        front->BringToFront();
        platform::ProcessEvents();
    }
}

void LabSoak::Press(int x, int y, int button) {
    Control* canvas = Canvas(shown_);
    if (watch) watch(event_, SoakMoment::BeforePress);
    if (shown_ == SoakEditor::Lab) {
        canvas->SimulateMouse(Control::SimPress, x, y, button);
        return;
    }
    // The wire's band is the pointer's: the moves draw it over the picture, and a press that draws
    // the canvas anew leaves none until the next move. It is held to the press, not to a whole
    // redraw, which draws the band whenever the gesture says it is up. What the move before asked
    // is drawn first (as it is before the window takes the press), so that what the press draws
    // is told by the revision of the canvas drawn on.
    platform::FinishRedraws();
    platform::Window* w = WindowOf(shown_);
    const platform::Canvas& drawnOn = w->Get(FaceOf(shown_).backCanvas).Raster();
    const uint64_t revision = drawnOn.Revision();
    canvas->SimulateMouse(Control::SimPress, x, y, button);
    const GridGestureState& g = GridGestureOf(ContextOf(shown_));
    const bool drawnAnew = w->RedrawWaits() || drawnOn.Revision() != revision;
    if (!fault_ && drawnAnew && g.wiringInProgress == 1 && g.wireBandShown == 1) {
        static const char* const names[] = {"", "the board's", "the household's"};
        fault_ = std::string(names[static_cast<int>(shown_)]) + " wire band is still up after a press at (" +
                 std::to_string(x) + "," + std::to_string(y) + ") that draws the canvas anew";
    }
}
