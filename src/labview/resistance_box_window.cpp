#include "labview/resistance_box_window.h"

#include <cmath>
#include <cstdio>

#include "analysis/lab_analysis.h"
#include "drawing/labels.h"
#include "labview/instrument_window.h"
#include "labview/lab_controls.h"
#include "labview/lab_view_state.h"
#include "labview/pictures.h"
#include "model/editor_port.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {

constexpr const char* kCanvas = "电阻箱画板";
constexpr const char* kMainWindow = lab_controls::kWindow;
constexpr int kWidth = 420;
constexpr int kHeight = 200;
constexpr int32_t kWoodBrown = 0x0070A0C4;
constexpr const char* kKnobLabels[5] = {"×1000", "×100", "×10", "×1", "×0.1"};

platform::Window* BoxWindow() {
    return platform::FindWindow(ResistanceBoxWindowName);
}

void UseFont(platform::Canvas& canvas, double size, int bold) {
    platform::CanvasFont f;
    f.face = LabelFont.face;
    f.size = size;
    f.bold = bold;
    canvas.SetFont(f);
    canvas.SetTextColour(0);
}

int FirstBoxNamed(const std::string& name) {
    if (name.empty()) return 0;
    for (int i = 1; i <= LabScene.components.Count(); ++i)
        if (LabScene.components[i].name == name && LabKindOf(LabScene.components[i]) == kKindResistanceBox)
            return i;
    return 0;
}

// The resistance shown in the property panel's small resistance box, 0 without one.
double PanelResistance() {
    platform::Control* box =
        LabControl(lab_controls::kResistanceValueBox + std::string(lab_controls::kSmall));
    return box ? text::LeadingNumber(box->Text()) : 0;
}

}  // namespace

platform::WindowForm ResistanceBoxWindowForm() {
    return InstrumentWindowForm(ResistanceBoxWindowName, "电阻箱设置面板", kCanvas, kWidth, kHeight);
}

void OpenResistanceBoxWindow() {
    platform::Window* w = CreateInstrumentWindow(ResistanceBoxWindowForm(), OnResistanceBoxWindowCreated,
                                                 OnResistanceBoxWindowDestroyed);
    if (!w) return;
    w->Get(kCanvas).handlers.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnResistanceBoxCanvasLeftPressed(e.x, e.y);
    };
    w->Show();
}

void CloseResistanceBoxWindow() {
    if (platform::Window* w = BoxWindow()) w->Close();
}

void SetResistanceBoxWindowCaption(const std::string& caption) {
    if (platform::Window* w = BoxWindow()) w->SetCaption(caption);
}

void OnResistanceBoxWindowCreated() {
    ResistanceBoxWindowOpen = 1;
    List<platform::Picture> knobs = LoadManifestTable("ResistanceBoxDigitPictures");
    for (int i = 0; i < 10; ++i)
        ResistanceBoxDigitPictures[i] = i + 1 <= knobs.Count() ? knobs[i + 1] : platform::Picture();
    DrawResistanceBox(PanelResistance());
}

void OnResistanceBoxWindowDestroyed() {
    ResistanceBoxWindowOpen = 0;
    ResistanceBoxName.clear();
    // The window owns its pictures, whoever closes it: the user, the right click, the clearing
    // of the lab or the deletion of the box.
    ReleaseResistanceBoxPictures();
}

void ReleaseResistanceBoxPictures() {
    for (platform::Picture& p : ResistanceBoxDigitPictures) p = platform::Picture();
}

void ResistanceBoxDigits(double resistance, int digits[5]) {
    long t = 0;
    if (std::isfinite(resistance)) {
        const double tenths = std::round(resistance * 10);
        t = tenths <= 0 ? 0 : tenths >= 99999 ? 99999 : static_cast<long>(tenths);
    }
    for (int i = 4; i >= 0; --i) {
        digits[i] = static_cast<int>(t % 10);
        t /= 10;
    }
}

void DrawResistanceBox(double resistance) {
    if (ResistanceBoxWindowOpen != 1) return;
    platform::Window* w = BoxWindow();
    if (!w) return;
    platform::Canvas& canvas = w->Get(kCanvas).Raster();
    int d[5];
    ResistanceBoxDigits(resistance, d);

    canvas.Clear(kWoodBrown);
    UseFont(canvas, 10, 1);
    for (int i = 0; i < 5; ++i) {
        canvas.Text(56 + 78 * i - canvas.TextWidth(kKnobLabels[i]) / 2, 28, kKnobLabels[i]);
        canvas.DrawPicture(ResistanceBoxDigitPictures[d[i]], 20 + 78 * i, 50);
    }
    const int t = d[0] * 10000 + d[1] * 1000 + d[2] * 100 + d[3] * 10 + d[4];
    char value[32];
    std::snprintf(value, sizeof value, "%d.%d", t / 10, t % 10);
    UseFont(canvas, 12, 1);
    canvas.Text(20, 134, std::string("当前电阻值：") + value + "Ω");
    UseFont(canvas, 9, 0);
    canvas.Text(20, 166, "单击旋钮左半边读数减1，单击右半边读数加1。");
}

void OnResistanceBoxCanvasLeftPressed(int x, int y) {
    if (y < 50 || y > 121) return;
    int knob = -1;
    for (int i = 0; i < 5; ++i)
        if (x >= 20 + 78 * i && x <= 91 + 78 * i) knob = i;
    if (knob < 0) return;
    const int c = FirstBoxNamed(ResistanceBoxName);
    if (c == 0) return;

    int d[5];
    ResistanceBoxDigits(LabScene.components[c].resistance, d);
    // Past 9 or 0 a decade knob wraps and leaves its neighbour alone, as a real box's knobs do.
    d[knob] = x < 56 + 78 * knob ? (d[knob] + 9) % 10 : (d[knob] + 1) % 10;
    const int t = d[0] * 10000 + d[1] * 1000 + d[2] * 100 + d[3] * 10 + d[4];
    LabScene.components[c].resistance = t / 10.0;
    // A turn of a knob takes no undo step, yet changes the lab.
    LabUndoStack.NotePresentAhead();

    DrawResistanceBox(LabScene.components[c].resistance);
    if (LabSelectedComponent == c && TheLabPort.showComponentProperties)
        TheLabPort.showComponentProperties(Editor::Lab, c);
    AnalyseCircuit();
}

void PlaceResistanceBoxWindow() {
    if (ResistanceBoxWindowOpen != 1) return;
    platform::Window* w = BoxWindow();
    platform::Window* main = platform::FindWindow(kMainWindow);
    platform::Control* lab = main ? main->Find(lab_controls::kFrontCanvas) : nullptr;
    if (!w || !lab) return;
    const platform::Rect canvas = lab->ScreenBounds();
    const platform::Rect outer = w->OuterBounds();
    int left = canvas.left + canvas.width - outer.width;
    int top = canvas.top + canvas.height - outer.height;
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    w->MoveOuter(left, top, outer.width, outer.height);
}
