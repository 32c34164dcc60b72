#include "labview/multimeter_window.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/lab_analysis.h"
#include "analysis/lab_elements.h"
#include "analysis/lab_results.h"
#include "drawing/labels.h"
#include "labview/instrument_window.h"
#include "labview/lab_controls.h"
#include "labview/lab_view_state.h"
#include "labview/meters.h"
#include "labview/pictures.h"
#include "model/lab_kinds.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {

constexpr const char* kCanvas = "多用表画板";
constexpr const char* kMainWindow = lab_controls::kWindow;
constexpr int kWidth = 380;
constexpr int kHeight = 510;
constexpr int32_t kPanelGrey = 0x00F0F0F0;
constexpr int32_t kDarkBlue = 0x00800000;
constexpr int32_t kRed = 0x000000FF;
constexpr int kSelectorX = 190, kSelectorY = 372;

// The window's own pictures, from its creation to its destruction.
platform::Picture FacePicture;
List<platform::Picture> SelectorPictures;
List<platform::Picture> AdjustPictures;

platform::Window* MeterWindow() {
    return platform::FindWindow(MultimeterWindowName);
}

int FirstMultimeter() {
    for (int i = 1; i <= LabScene.components.Count(); ++i)
        if (LabKindOf(LabScene.components[i]) == kKindMultimeter) return i;
    return 0;
}

int SelectorSetting(const Component& m) {
    return m.setting >= 1 && m.setting <= 20 ? m.setting : 1;
}
int AdjustSetting(const Component& m) {
    return m.direction >= 1 && m.direction <= 10 ? m.direction : 6;
}

void UseFont(platform::Canvas& canvas, double size, int bold, int32_t colour) {
    canvas.SetFont(platform::FontOf(LabelFont.face, size, bold));
    canvas.SetTextColour(colour);
}

constexpr const char* kHint =
    "单击选择开关某一方向的档位，开关即转到该档；单击欧姆调零旋钮左、右半边可左、右旋转。";
constexpr int kHintLeft = 10, kHintTop = 490;

bool IsBreakAfter(const std::string& ch) {
    return ch == "，" || ch == "；" || ch == "。" || ch == "、" || ch == "：";
}

// Greedy lines of at most `width` pixels in the canvas's font; an overlong line breaks after its
// last punctuation mark when it has one, so that a phrase stays whole.
std::vector<std::string> WrapToWidth(const platform::Canvas& canvas, const std::string& s, int width) {
    std::vector<std::string> lines;
    const TextList chars = text::Chars(s);
    std::string line;
    int lastBreak = -1;  // byte length of `line` after its last punctuation mark
    for (const std::string& ch : chars) {
        if (!line.empty() && canvas.TextWidth(line + ch) > width) {
            const size_t cut = lastBreak > 0 ? static_cast<size_t>(lastBreak) : line.size();
            lines.push_back(line.substr(0, cut));
            line.erase(0, cut);
            lastBreak = -1;
        }
        line += ch;
        if (IsBreakAfter(ch)) lastBreak = static_cast<int>(line.size());
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// One line of the hint and the top-left of its text cell.
struct HintLine {
    int x = 0, y = 0;
    std::string text;
};

// The hint in its font, broken into lines that fit the window's width and kept inside the
// window below the selector's labels.
std::vector<HintLine> HintLayout(platform::Canvas& canvas) {
    UseFont(canvas, 9, 0, 0);
    const std::vector<std::string> texts = WrapToWidth(canvas, kHint, kWidth - 2 * kHintLeft);
    const int n = static_cast<int>(texts.size());
    // A Chinese character is as tall as it is wide, well inside its text cell: lines two pixels
    // further apart than that let two of them stand between the lowest selector label and the
    // bottom edge.
    const int cell = canvas.TextHeight("单");
    const int pitch = std::min(cell, canvas.TextWidth("单") + 2);
    const int top = std::min(kHintTop, kHeight - cell - (n - 1) * pitch);
    std::vector<HintLine> lines;
    for (int i = 0; i < n; ++i) lines.push_back({kHintLeft, top + i * pitch, texts[static_cast<size_t>(i)]});
    return lines;
}

const platform::Picture& PictureOf(const List<platform::Picture>& table, int i) {
    static const platform::Picture none;
    return table.IsValidIndex(i) ? table[i] : none;
}

}  // namespace

platform::WindowForm MultimeterWindowForm() {
    return InstrumentWindowForm(MultimeterWindowName, "多用表设置面板", kCanvas, kWidth, kHeight);
}

void OpenMultimeterWindow() {
    platform::Window* w = CreateInstrumentWindow(MultimeterWindowForm(), OnMultimeterWindowCreated,
                                                 OnMultimeterWindowDestroyed);
    if (!w) return;
    w->Get(kCanvas).handlers.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::MouseLeft) OnMultimeterCanvasLeftPressed(e.x, e.y);
    };
    w->Show();
}

void CloseMultimeterWindow() {
    if (platform::Window* w = MeterWindow()) w->Close();
}

void SetMultimeterWindowCaption(const std::string& caption) {
    if (platform::Window* w = MeterWindow()) w->SetCaption(caption);
}

void OnMultimeterWindowCreated() {
    MultimeterWindowOpen = 1;
    List<platform::Picture> face = LoadManifestTable("MultimeterFacePicture");
    FacePicture = face.IsEmpty() ? platform::Picture() : face[1];
    SelectorPictures = LoadManifestTable("MultimeterSelectorPictures");
    AdjustPictures = LoadManifestTable("MultimeterAdjustPictures");
    // The reading is composed only while the window is open; one left from an earlier opening
    // would show a state the lab no longer has.
    const int m = FirstMultimeter();
    MultimeterReadingText = m ? MeterReadingText(LabScene.components[m]) : std::string();
    DrawMultimeterWindow();
}

void OnMultimeterWindowDestroyed() {
    MultimeterWindowOpen = 0;
    FacePicture = platform::Picture();
    SelectorPictures.Clear();
    AdjustPictures.Clear();
}

std::string MultimeterRangeName(int p) {
    const MultimeterRange r = MultimeterRangeInfo(p);
    switch (r.function) {
        case 1:
            return "欧姆档" + r.label;
        case 2:
            return "直流电压档" + r.label;
        case 3:
            return "直流电流档" + r.label;
        default:
            return "关闭";
    }
}

int SelectorPositionAt(int x, int y) {
    const double dx = x - kSelectorX, dy = kSelectorY - y;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r < 12 - 1e-7 || r > 112 + 1e-7) return 0;
    double phi = std::atan2(dx, dy) / DegreesToRadians;
    if (phi < 0) phi += 360;
    // Halves turn on to the next position; the tolerance keeps a press exactly between two
    // positions from falling back by a rounding error of the angle.
    return static_cast<int>(std::floor(phi / 18 + 0.5 + 1e-7)) % 20 + 1;
}

void DrawMultimeterWindow() {
    if (MultimeterWindowOpen != 1) return;
    platform::Window* w = MeterWindow();
    if (!w) return;
    platform::Canvas& canvas = w->Get(kCanvas).Raster();
    const int m = FirstMultimeter();
    canvas.Clear(kPanelGrey);
    if (m == 0) return;
    const Component& meter = LabScene.components[m];
    const int p = SelectorSetting(meter), q = AdjustSetting(meter);

    canvas.DrawPicture(FacePicture, 0, 0);

    UseFont(canvas, 10, 0, 0);
    canvas.Text(10, 246, "档位：" + MultimeterRangeName(p));
    if (!MultimeterReadingText.empty()) {
        const std::string s = "示数：" + MultimeterReadingText;
        UseFont(canvas, 10, 1, kDarkBlue);
        canvas.Text(370 - canvas.TextWidth(s), 246, s);
    }

    for (int j = 1; j <= 20; ++j) {
        const double phi = 18.0 * (j - 1) * DegreesToRadians;
        const int cx = kSelectorX + static_cast<int>(100 * std::sin(phi));
        const int cy = kSelectorY - static_cast<int>(100 * std::cos(phi));
        const std::string label = MultimeterRangeInfo(j).label;
        UseFont(canvas, 9, 0, j == p ? kRed : 0);
        canvas.Text(cx - canvas.TextWidth(label) / 2, cy - canvas.TextHeight(label) / 2, label);
    }

    canvas.DrawPicture(PictureOf(SelectorPictures, p), 115, 297);
    canvas.DrawPicture(PictureOf(AdjustPictures, q), 316, 272);
    UseFont(canvas, 9, 0, 0);
    canvas.Text(340 - canvas.TextWidth("欧姆调零") / 2, 322, "欧姆调零");
    for (const HintLine& line : HintLayout(canvas)) canvas.Text(line.x, line.y, line.text);

    DrawNeedle(canvas, 190, 228, 200, 3, 8, MeterNeedleAngle(meter));
}

void OnMultimeterCanvasLeftPressed(int x, int y) {
    const int m = FirstMultimeter();
    if (m == 0) return;
    Component& meter = LabScene.components[m];

    if (const int p = SelectorPositionAt(x, y)) {
        if (p == meter.setting) return;
        meter.setting = p;
        // The selector and the zero knob take no undo step, yet change the lab.
        LabUndoStack.NotePresentAhead();
        // The analysis redraws the lab and, with the new reading, this window.
        AnalyseCircuit();
        return;
    }

    if (x >= 316 && x <= 363 && y >= 272 && y <= 319) {
        const int q = AdjustSetting(meter);
        int next = x < 340 ? q - 1 : q + 1;
        if (next < 1) next = 1;
        if (next > 10) next = 10;
        if (next == q) return;
        meter.direction = next;
        LabUndoStack.NotePresentAhead();
        AnalyseCircuit();
    }
}

void PlaceMultimeterWindow() {
    if (MultimeterWindowOpen != 1) return;
    platform::Window* w = MeterWindow();
    platform::Window* main = platform::FindWindow(kMainWindow);
    platform::Control* lab = main ? main->Find(lab_controls::kFrontCanvas) : nullptr;
    if (!w || !lab) return;
    const platform::Rect canvas = lab->ScreenBounds();
    const platform::Rect outer = w->OuterBounds();
    int top = main->OuterBounds().top;
    if (top < 0) top = 0;
    w->MoveOuter(canvas.left + canvas.width - outer.width, top, outer.width, outer.height);
}
