/*
 * Runs the two magnified-dial windows, told apart by a number n, where 1 is the first and any
 * other value the second. The handlers change shared state (open flag, knob state, reading text,
 * the meter's record) and then call RedrawDialWindow, which fits the height and asks the window to
 * paint; its redraw handler runs DrawMeterDial, which looks the meter up afresh and draws it
 * whole. The open flag, set on creation and cleared on destruction, gates both. A knob press also
 * alters the lab's own meter, so the lab window is redrawn too.
 */
#include "labview/dial_window.h"

#include <cmath>

#include "analysis/lab_results.h"
#include "drawing/labels.h"
#include "labview/instrument_window.h"
#include "labview/lab_view_state.h"
#include "labview/meters.h"
#include "labview/pictures.h"
#include "labview/redraw.h"
#include "model/display_switches.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace {

constexpr const char* kCanvas = "放大表盘画板";
constexpr int32_t kStripGrey = 0x00E0E0E0;
constexpr int32_t kDarkBlue = 0x00800000;
// The rest angle at step 0 of the zero knob; every rest the knob stores is this plus a whole
// number of kKnobStep.
constexpr double kDialZero = 230.8;
constexpr double kKnobStep = 0.6;

// Returned by reference, as in the four functions below, so that callers both read and assign the
// shared variable.
int& OpenFlag(int n) {
    return n == 1 ? DialWindow1Open : DialWindow2Open;
}
int& KnobState(int n) {
    return n == 1 ? Dial1State : Dial2State;
}
std::string& MeterName(int n) {
    return n == 1 ? DialMeterName1 : DialMeterName2;
}
std::string& ReadingName(int n) {
    return n == 1 ? DialReadingName1 : DialReadingName2;
}
std::string& ReadingText(int n) {
    return n == 1 ? DialReadingText1 : DialReadingText2;
}

// Looked up by name at each use instead of keeping a pointer, which would dangle once the window
// is destroyed; null means there is no such window.
platform::Window* DialWindow(int n) {
    return platform::FindWindow(DialWindowName(n));
}

void MoveWindowTo(platform::Window* w, int left, int top) {
    if (!w) return;
    platform::Rect outer = w->OuterBounds();
    w->MoveOuter(left, top, outer.width, outer.height);
}

int HalfScreen() {
    return static_cast<int>(std::floor(platform::ScreenWidth() / 2.0));
}

void UseFont(platform::Canvas& canvas, double size, int bold, int32_t colour) {
    canvas.SetFont(platform::FontOf(LabelFont.face, size, bold));
    canvas.SetTextColour(colour);
}

void TextCentred(platform::Canvas& canvas, int cx, int cy, const std::string& s) {
    canvas.Text(cx - canvas.TextWidth(s) / 2, cy - canvas.TextHeight(s) / 2, s);
}

// The face of each kind, in the order of the face table.
int FaceIndex(const Component& meter) {
    // A component that is not a dial meter still gets a face, number 5, so the picture lookup has
    // an index in each case.
    const LabKind k = LabKindOf(meter);
    return IsDialMeterKind(k) ? LabKindRowOf(k).dialFace : 5;
}

// 0 outside the knob's area, 1 on its left half, 2 on its right half.
int KnobHalfAt(int x, int y) {
    // The edges belong to the area: x 178 to 264, y 233 to 309. The middle column 221 counts as
    // left, so x = 221 gives 1 and x = 222 gives 2.
    if (x < 178 || x > 264 || y < 233 || y > 309) return 0;
    return x <= 221 ? 1 : 2;
}

void SetKnobState(int n, int s) {
    // Mouse moves arrive in streams; without this test each one inside the same half would ask for
    // a redraw.
    if (s == KnobState(n)) return;
    KnobState(n) = s;
    RedrawDialWindow(n);
}

// The canvas and the window take the height of the zeroing mode.
void FitDialWindow(platform::Window& w) {
    // Must choose the height by the same rule as DrawMeterDial. The comparison avoids resizing on
    // every redraw.
    platform::Control& control = w.Get(kCanvas);
    const int h = SwitchValues[DisplaySwitch::ZeroMode] == 1 ? DialKnobHeight : DialFaceHeight;
    if (control.Bounds().height != h) {
        control.SetBounds(0, 0, DialWidth, h);
        w.SetClientSize(DialWidth, h);
    }
}

// Dial window n's drawing, below.
void DrawMeterDial(int n);

}  // namespace

std::string DialWindowName(int n) {
    return n == 1 ? "DialWindow1" : "DialWindow2";
}

platform::WindowForm DialWindowForm(int n) {
    platform::WindowForm f =
        InstrumentWindowForm(DialWindowName(n), "放大表盘", kCanvas, DialWidth, DialFaceHeight);
    f.x = 0;
    f.y = 0;
    return f;
}

std::string MeterDisplayName(const Component& meter) {
    if (!meter.label.empty()) return meter.label;
    const LabKind k = LabKindOf(meter);
    return IsDialMeterKind(k) ? LabKindRowOf(k).dialName : meter.kind;
}

// Null from the creation means the window was already open and has been raised. The handlers are
// attached before Show, and they capture n by value because they outlive this call.
void OpenDialWindow(int n) {
    platform::Window* w = CreateInstrumentWindow(
        DialWindowForm(n), [n] { OnDialWindowCreated(n); }, [n] { OnDialWindowDestroyed(n); });
    if (!w) return;
    platform::Control& canvas = w->Get(kCanvas);
    canvas.handlers.mouseMove = [n](const platform::MouseEvent& e) { OnDialCanvasMouseMoved(n, e.x, e.y); };
    canvas.handlers.mouseLeave = [n] { OnDialCanvasMouseLeft(n); };
    canvas.handlers.mouseDown = [n](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnDialCanvasLeftPressed(n, e.x, e.y);
    };
    w->handlers.redraw = [n](int) { DrawMeterDial(n); };
    w->Show();
}

void RedrawDialWindow(int n) {
    if (OpenFlag(n) != 1) return;
    platform::Window* w = DialWindow(n);
    if (!w) return;
    // The window takes the height of the zeroing mode at once, so that it is first painted at it.
    FitDialWindow(*w);
    w->RedrawSoon();
}

void CloseDialWindow(int n) {
    if (platform::Window* w = DialWindow(n)) w->Close();
}

void PlaceDialWindows(int leftWindow) {
    const int other = leftWindow == 1 ? 2 : 1;
    platform::Window* left = DialWindow(leftWindow);
    platform::Window* right = DialWindow(other);
    // Half the screen at 960 puts the pair at 498 and 966, and a lone left window at 732. If only
    // the other window exists, nothing moves.
    if (left && right) {
        MoveWindowTo(left, HalfScreen() - 462, 0);
        MoveWindowTo(right, HalfScreen() + 6, 0);
    } else if (left) {
        MoveWindowTo(left, HalfScreen() - 228, 0);
    }
}

void OnDialWindowCreated(int n) {
    PlaceDialWindows(n);
    // The flag must be set before the redraw is asked for, since RedrawDialWindow returns while it
    // is not 1.
    OpenFlag(n) = 1;
    KnobState(n) = 0;
    RedrawDialWindow(n);
}

void OnDialWindowDestroyed(int n) {
    const int other = n == 1 ? 2 : 1;
    OpenFlag(n) = 0;
    MeterName(n).clear();
    KnobState(n) = 0;
    ReadingName(n).clear();
    ReadingText(n).clear();
    // The remaining window moves to the place of a lone one. It becomes the current window only if
    // the destroyed one was; with neither open the current number is 0.
    if (OpenFlag(other) == 1) {
        MoveWindowTo(DialWindow(other), HalfScreen() - 228, 0);
        if (CurrentDialWindow == n) CurrentDialWindow = other;
    } else {
        CurrentDialWindow = 0;
    }
}

namespace {

// Draws dial window n from its meter: the window's drawing, which RedrawDialWindow asks for.
void DrawMeterDial(int n) {
    if (OpenFlag(n) != 1) return;
    platform::Window* w = DialWindow(n);
    if (!w) return;
    platform::Canvas& canvas = w->Get(kCanvas).Raster();
    const int h = SwitchValues[DisplaySwitch::ZeroMode] == 1 ? DialKnobHeight : DialFaceHeight;

    const int m = DialMeterIndex(n);
    if (m == 0) {
        // A name that matches no meter (a rename that did not follow) shows an empty dial.
        canvas.Clear(kStripGrey);
        w->SetCaption("放大表盘");
        return;
    }
    const Component& meter = LabScene.components[m];

    canvas.Clear(0x00FFFFFF);
    // The face goes first and the needle last, so that the numbers, name and reading lie between
    // them.
    canvas.DrawPicture(DialFacePictures[FaceIndex(meter)], 0, 0);

    // The single-range meters print their scale from their range; the others carry it on the face.
    if (IsDialMeterKind(LabKindOf(meter)) && !LabKindRowOf(LabKindOf(meter)).dualRange) {
        DialTexts texts = ComposeDialTexts(meter);
        UseFont(canvas, 12, 1, 0);
        // The lists count from 1; stopping at the shorter one keeps a number without a centre from
        // being read past the end.
        for (int k = 1; k <= texts.numbers.Count() && k <= texts.centres.Count(); ++k)
            TextCentred(canvas, texts.centres[k].x, texts.centres[k].y, texts.numbers[k]);
        UseFont(canvas, 16, 1, 0);
        TextCentred(canvas, texts.unitCentre.x, texts.unitCentre.y, texts.unit);
    }

    if (SwitchValues[DisplaySwitch::BigMeterNames] == 1) {
        UseFont(canvas, 28, 1, kDarkBlue);
        canvas.Text(16, 168, MeterDisplayName(meter));
    }

    // The reading is kept per meter name and composed again only when the name differs. Code that
    // changes the value of the same meter must renew the text itself, as OnDialCanvasLeftPressed
    // does, or the old reading stays.
    if (ReadingName(n) != meter.name) {
        ReadingText(n) = MeterReadingText(meter);
        ReadingName(n) = meter.name;
    }
    if (!ReadingText(n).empty()) {
        const std::string s = "示数：" + ReadingText(n);
        UseFont(canvas, 14, 1, kDarkBlue);
        // Subtracting the text's width aligns its right end at x = 432, whatever the number of
        // digits.
        canvas.Text(432 - canvas.TextWidth(s), 200, s);
    }

    if (h == DialKnobHeight) {
        canvas.FillRect(0, 232, DialWidth, DialKnobHeight, kStripGrey);
        const int state = KnobState(n);
        // The highlight of the hovered half is drawn before the knob, which then lies over it.
        if (state == 1 || state == 2) canvas.DrawPicture(ZeroKnobHoverPictures[state], 178, 233);
        canvas.DrawPicture(DialPictures[ZeroKnobIndex(MeterRestAngle(meter))], 198, 252);
        UseFont(canvas, 9, 0, 0);
        canvas.Text(12, 258, "单击旋钮左半边，指针左移；");
        canvas.Text(12, 278, "单击右半边，指针右移。");
    }

    DrawNeedle(canvas, 220, 215, 192, 3, 9, MeterNeedleAngle(meter));
    w->SetCaption("放大表盘—" + MeterDisplayName(meter));
}

}  // namespace

void OnDialCanvasMouseMoved(int n, int x, int y) {
    // Outside manual zeroing the state falls back to 0, so no highlight outlasts the mode once the
    // mouse moves.
    SetKnobState(n, SwitchValues[DisplaySwitch::ZeroMode] == 1 ? KnobHalfAt(x, y) : 0);
}

void OnDialCanvasMouseLeft(int n) {
    SetKnobState(n, 0);
}

void OnDialCanvasLeftPressed(int n, int x, int y) {
    if (SwitchValues[DisplaySwitch::ZeroMode] != 1) return;
    const int half = KnobHalfAt(x, y);
    if (half == 0) return;
    const int m = DialMeterIndex(n);
    if (m == 0) return;
    Component& meter = LabScene.components[m];
    // Turns the present rest into whole steps from zero: 232.0 is 2 steps, a right click makes 3
    // and stores 232.6. Rounding takes a rest between steps to the nearest one first.
    long k = std::lround((MeterRestAngle(meter) - kDialZero) / kKnobStep);
    k += half == 1 ? -1 : 1;
    // The knob stops at ±5.4°: beyond every zero error a meter is given, inside the range in
    // which the analysis trusts a rest angle. The rest is computed from the whole step count,
    // so clicks never drift.
    if (std::labs(k) <= 9) {
        // Step 0 stores the constant itself. At 9 steps a further right click gives 10, so nothing
        // is stored and the needle stays.
        meter.voltage = k == 0 ? kDialZero : kDialZero + kKnobStep * static_cast<double>(k);
        // Zeroing takes no undo step, yet changes the lab.
        LabUndoStack.NotePresentAhead();
    }
    // The meter's name has not changed, so DrawMeterDial would keep the old text if it were not
    // composed here.
    ReadingText(n) = MeterReadingText(meter);
    RedrawDialWindow(n);
    RedrawLabWindow(0);
}
