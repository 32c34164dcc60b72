#include "labview/redraw.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "analysis/flask_heating.h"
#include "analysis/lab_results.h"
#include "labview/display_settings.h"
#include "labview/lab_components.h"
#include "labview/lab_multimeter.h"
#include "labview/lab_overlays.h"
#include "labview/lab_port.h"
#include "labview/lab_view_state.h"
#include "labview/pictures.h"
#include "labview/primitives.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/scene.h"

namespace {

int FirstOfKind(LabKind kind) {
    for (int i = 1; i <= LabScene.components.Count(); ++i)
        if (LabKindOf(LabScene.components[i]) == kind) return i;
    return 0;
}

void ComposeReadingTexts() {
    for (int n = 1; n <= 2; ++n) {
        if ((n == 1 ? DialWindow1Open : DialWindow2Open) != 1) continue;
        std::string& text = n == 1 ? DialReadingText1 : DialReadingText2;
        std::string& name = n == 1 ? DialReadingName1 : DialReadingName2;
        int m = DialMeterIndex(n);
        text = m ? MeterReadingText(LabScene.components[m]) : std::string();
        name = m ? LabScene.components[m].name : std::string();
    }
    if (MultimeterWindowOpen == 1) {
        int m = FirstOfKind(kKindMultimeter);
        MultimeterReadingText = m ? MeterReadingText(LabScene.components[m]) : std::string();
    }
}

void SetUpCanvas(platform::Canvas& canvas) {
    canvas.Clear(0x00FFFFFF);
    canvas.SetFont(CanvasFontOf(LabelFont));
    canvas.SetTextColour(0);
    canvas.SetPen(platform::PenSolid, 1, 0);
    canvas.SetBrush(platform::BrushNone);
}

// The pictures the lab is drawn with, by identity.
std::vector<const void*> PicturesInUse() {
    std::vector<const void*> out;
    for (const List<platform::Picture>* table :
         {&ComponentPictures, &MeterFacePictures, &ShapePictures, &LabMultimeterPictures20,
          &LabMultimeterPictures10, &ProbePenPictures}) {
        out.push_back(nullptr);  // between tables
        for (const platform::Picture& p : *table) out.push_back(p.data_.get());
    }
    out.push_back(ZeroModePicture.data_.get());
    out.push_back(FlamePicture.data_.get());
    return out;
}

// Everything the picture of the lab is drawn from but its components' looks and the lists of
// wires and drawings (DrawnLists): a step that leaves it as it was may draw again only what the
// looks changed.
auto Surroundings() {
    static const List<Point> noPoints;
    static const PenStroke noStroke;
    static const Point noPoint;
    const bool arrow = LabGesture.arrowInProgress == 1;
    return std::tuple(
        WireThickness, LargeLabelText, ComponentLabelMode, ItalicLetterR, TextOnlyWarning, ShowClock,
        TerminalTagMode, BurntLampUnchanged, LabelFont, ManualZeroing, LabPowered, ClockFrozen,
        FlaskHeatingTimeMs, LabGesture.wiringInProgress,
        LabGesture.wiringInProgress == 1 ? LabGesture.wirePath : noPoints, LabToolSettings.colour,
        LabGesture.strokeInProgress, LabGesture.strokeInProgress == 1 ? LabGesture.strokeDraft : noStroke,
        LabGesture.arrowInProgress, arrow ? LabToolSettings.arrowKind : 0,
        arrow ? LabToolSettings.arrowHeadLength : 0, arrow ? LabToolSettings.arrowShaftWidth : 0,
        arrow ? LabGesture.arrowStart : noPoint, arrow ? LabGesture.arrowEnd : noPoint, LabMultimeterTableA,
        LabMultimeterTableB, LabMultimeterCountA, LabMultimeterCountB, FirstOfKind(kKindMultimeter),
        PicturesInUse());
}

// The wires and drawings a whole redraw drew: compared where they stand, and copied only by a
// whole redraw (a drag step leaves them as they were, and a lab's wires are many).
struct DrawnLists {
    List<Wire> wires;
    List<Annotation> annotations;
    List<Arrow> arrows;
    List<PenDrawing> drawings;
    bool Same() const {
        return wires == LabScene.wires && annotations == LabScene.annotations && arrows == LabScene.arrows &&
               drawings == LabScene.penDrawings;
    }
    void Keep() {
        wires = LabScene.wires;
        annotations = LabScene.annotations;
        arrows = LabScene.arrows;
        drawings = LabScene.penDrawings;
    }
};

// Where the flames of a shorted source stand, as DrawSourceFlames puts them.
std::vector<LabBox> FlameBoxes() {
    std::vector<LabBox> out;
    if (TextOnlyWarning != 0 || FlamePicture.IsEmpty()) return out;
    for (const Component& c : LabScene.components) {
        if (c.results.SourceShorted != 1 || LabKindOf(c) != kKindSource) continue;
        for (const Point& p : SourceTerminalOffsets(c)) {
            const int64_t x = CanvasCoordinate(int64_t{c.x} + p.x - 17),
                          y = CanvasCoordinate(int64_t{c.y} + p.y - 50);
            out.push_back({x, y, x + FlamePicture.Width(), y + FlamePicture.Height()});
        }
        break;
    }
    return out;
}

// The lab as the last redraw left it on the back canvas.
struct DrawnLab {
    const platform::Canvas* canvas = nullptr;
    uint64_t revision = 0;
    int width = 0, height = 0;
    decltype(Surroundings()) surroundings;
    DrawnLists lists;
    std::vector<ComponentLook> looks;
    std::vector<LabBox> flames;
};

DrawnLab& Drawn() {
    static DrawnLab drawn;
    return drawn;
}

void DrawWholeLab(platform::Canvas& canvas) {
    SetUpCanvas(canvas);
    DrawZeroModeMark(canvas);
    for (int i = 1; i <= LabScene.components.Count(); ++i) DrawLabComponent(i);
    DrawSourceFlames(canvas);
    DrawLabWires(canvas);
    for (int i = 1; i <= LabScene.components.Count(); ++i) DrawLabComponentLabel(i);
    // The first multimeter, not LabMultimeter: an index left stale by an edit must not reach
    // past the list.
    if (int m = FirstOfKind(kKindMultimeter)) DrawLabMultimeterLeads(canvas, LabScene.components[m]);
    DrawLabAnnotations(canvas);
    DrawLabArrows(canvas);
    DrawLabPenDrawings(canvas);
    DrawLabItemsInProgress(canvas);
    DrawPoweredClock(canvas);
}

// Every pixel the multimeter's leads and probes may touch.
LabBox LeadsBox(const Component& m) {
    LabBox box;
    const int64_t reach = int64_t{WireThickness} + 8;
    for (int lead : {1, 2})
        for (const Point& p : LabMultimeterLeadPoints(m, lead))
            box = UniteBoxes(box, {p.x - reach, p.y - reach, p.x + reach + 1, p.y + reach + 1});
    const Point pens[2] = {{CanvasCoordinate(m.aux1), CanvasCoordinate(int64_t{m.aux2} - 80)},
                           {CanvasCoordinate(int64_t{m.aux3} - 80), CanvasCoordinate(int64_t{m.aux4} - 80)}};
    for (int i = 1; i <= 2 && i <= ProbePenPictures.Count(); ++i) {
        const platform::Picture& pen = ProbePenPictures[i];
        const Point& at = pens[i - 1];
        box = UniteBoxes(box, {at.x, at.y, int64_t{at.x} + pen.Width(), int64_t{at.y} + pen.Height()});
    }
    return box;
}

// Draws again, box by box, everything that meets each box: the canvas then holds there what a
// whole redraw would give. The boxes may overlap; each is drawn whole.
void DrawLabBoxes(platform::Canvas& canvas, const std::vector<LabBox>& boxes,
                  const std::vector<ComponentLook>& looks) {
    std::vector<LabBox> bodies, labels;
    bodies.reserve(looks.size());
    labels.reserve(looks.size());
    for (const ComponentLook& look : looks) {
        bodies.push_back(LabComponentBox(look));
        labels.push_back(LabComponentLabelBox(look));
    }
    std::vector<LabBox> wires;
    wires.reserve(static_cast<size_t>(LabScene.wires.Count()));
    for (const Wire& w : LabScene.wires) {
        LabBox b;
        if (!w.path.IsEmpty()) LabWireReach(w, b.left, b.top, b.right, b.bottom), ++b.right, ++b.bottom;
        wires.push_back(b);
    }
    const int multimeter = FirstOfKind(kKindMultimeter);
    const LabBox leads = multimeter ? LeadsBox(LabScene.components[multimeter]) : LabBox{};
    for (const LabBox& box : boxes) {
        canvas.SetClip(static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.right),
                       static_cast<int>(box.bottom));
        SetUpCanvas(canvas);
        DrawZeroModeMark(canvas);
        for (size_t i = 0; i < looks.size(); ++i)
            if (bodies[i].Meets(box)) DrawLabComponent(static_cast<int>(i) + 1);
        DrawSourceFlames(canvas);
        for (size_t i = 0; i < wires.size(); ++i)
            if (wires[i].Meets(box)) DrawLabWire(canvas, LabScene.wires[static_cast<int>(i) + 1]);
        for (size_t i = 0; i < looks.size(); ++i)
            if (labels[i].Meets(box)) DrawLabComponentLabel(static_cast<int>(i) + 1);
        if (multimeter && leads.Meets(box)) DrawLabMultimeterLeads(canvas, LabScene.components[multimeter]);
        DrawLabAnnotations(canvas);
        DrawLabArrows(canvas);
        DrawLabPenDrawings(canvas);
        DrawLabItemsInProgress(canvas);
        DrawPoweredClock(canvas);
    }
    canvas.ClearClip();
}

// Boxes that overlap so much that drawing them as one costs no more are joined.
void JoinBoxes(std::vector<LabBox>& boxes) {
    auto area = [](const LabBox& b) { return (b.right - b.left) * (b.bottom - b.top); };
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < boxes.size() && !joined; ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const LabBox both = UniteBoxes(boxes[i], boxes[j]);
                if (area(both) > area(boxes[i]) + area(boxes[j])) continue;
                boxes[i] = both;
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
                break;
            }
    }
}

// Draws again only what changed since the last redraw, when nothing but the looks of components
// (a reading, a lamp, a slider) changed and nothing else drew on the canvas; false when the whole
// lab must be drawn.
bool RedrawChangedParts(platform::Canvas& canvas, const DrawnLab& drawn, std::vector<ComponentLook>& looks,
                        decltype(Surroundings())& surroundings, std::vector<LabBox>& flames) {
    // The clipped drawing writes the raster's own pixels, which are the canvas's pixels only at a
    // pixel ratio of 1; a sharper canvas is drawn whole.
    if (canvas.PixelRatio() != 1 || drawn.canvas != &canvas || drawn.revision != canvas.Revision() ||
        drawn.width != canvas.Width() || drawn.height != canvas.Height() ||
        drawn.looks.size() != looks.size() || !(drawn.surroundings == surroundings) || !drawn.lists.Same())
        return false;
    const LabBox whole{0, 0, canvas.Width(), canvas.Height()};
    std::vector<LabBox> damage;
    for (size_t i = 0; i < looks.size(); ++i) {
        const ComponentLook &before = drawn.looks[i], &after = looks[i];
        if (before == after) continue;
        if (before.rest == after.rest) {
            LookChangeBoxes(before, after, damage);
            continue;
        }
        // The leads follow the first multimeter's record.
        if (LabKindOf(after.rest) == kKindMultimeter || LabKindOf(before.rest) == kKindMultimeter)
            return false;
        for (const ComponentLook* look : {&before, &after}) {
            damage.push_back(LabComponentBox(*look));
            damage.push_back(LabComponentLabelBox(*look));
        }
    }
    if (flames != drawn.flames) {
        damage.insert(damage.end(), drawn.flames.begin(), drawn.flames.end());
        damage.insert(damage.end(), flames.begin(), flames.end());
    }
    std::vector<LabBox> boxes;
    for (LabBox b : damage) {
        b = {std::max(b.left, whole.left), std::max(b.top, whole.top), std::min(b.right, whole.right),
             std::min(b.bottom, whole.bottom)};
        if (!b.IsEmpty()) boxes.push_back(b);
    }
    JoinBoxes(boxes);
    // Past a share of the canvas, drawing it whole costs less.
    int64_t area = 0;
    for (const LabBox& b : boxes) area += (b.right - b.left) * (b.bottom - b.top);
    if (area * 2 > whole.right * whole.bottom || boxes.size() > 64) return false;
    if (!boxes.empty()) DrawLabBoxes(canvas, boxes, looks);
    ++LabPartialRedraws;
    return true;
}

void WritePromptIfDifferent(const std::string& text) {
    if (LabViewPort.promptText() != text) LabViewPort.setPromptText(text);
}

}  // namespace

int DialMeterIndex(int window) {
    const std::string& name = window == 1 ? DialMeterName1 : DialMeterName2;
    if (name.empty()) return 0;
    for (int i = 1; i <= LabScene.components.Count(); ++i)
        if (LabScene.components[i].name == name && IsDialMeterKind(LabKindOf(LabScene.components[i])))
            return i;
    return 0;
}

void ForgetLabDrawing() {
    Drawn() = DrawnLab();
}

void RedrawLab(int readings) {
    if (readings == 1) ComposeReadingTexts();

    platform::Canvas& canvas = LabBackCanvasRef();
    std::vector<ComponentLook> looks;
    looks.reserve(static_cast<size_t>(LabScene.components.Count()));
    for (const Component& c : LabScene.components) looks.push_back(LookOf(c));
    auto surroundings = Surroundings();
    std::vector<LabBox> flames = FlameBoxes();
    DrawnLab& drawn = Drawn();
    if (!RedrawChangedParts(canvas, drawn, looks, surroundings, flames)) {
        DrawWholeLab(canvas);
        drawn.surroundings = std::move(surroundings);
        drawn.lists.Keep();
    }
    drawn.canvas = &canvas;
    drawn.revision = canvas.Revision();
    drawn.width = canvas.Width();
    drawn.height = canvas.Height();
    drawn.looks = std::move(looks);
    drawn.flames = std::move(flames);
    if (LabFrontCanvas && LabFrontCanvas != &canvas) LabFrontCanvas->Show(canvas);

    // Without readings the prompt box keeps what a tool has just written there; the sign above
    // it shows the mask at every redraw.
    if (readings == 1) UpdateLabPrompt();
    UpdatePromptStateSign();
    if (readings == 1) {
        if (DialWindow1Open == 1 && LabViewPort.redrawMeterDial) LabViewPort.redrawMeterDial(1);
        if (DialWindow2Open == 1 && LabViewPort.redrawMeterDial) LabViewPort.redrawMeterDial(2);
        if (MultimeterWindowOpen == 1 && LabViewPort.drawMultimeterWindow) LabViewPort.drawMultimeterWindow();
    }
}

void UpdateLabPrompt() {
    if (LabGesture.wiringInProgress == 1)
        WritePromptIfDifferent(WiringHintText);
    else if (LabToolSettings.tool == ToolId::Delete)
        WritePromptIfDifferent(DeleteHintText);
    else if (LabScene.wires.IsEmpty())
        WritePromptIfDifferent(LabViewPort.placingHint());
    else if (!LabPromptText.empty())
        WritePromptIfDifferent(MaskCircuitPrompt(PromptHidden, LabPromptText));
    else
        WritePromptIfDifferent("");
}

void UpdatePromptStateSign() {
    LabViewPort.setPromptSign(PromptHidden == 1);
}

void OnPromptBoxDoubleClicked() {
    PromptHidden = 1 - PromptHidden;
    if (!LabPromptText.empty()) {
        const std::string shown = LabViewPort.promptText();
        // A hint in the box stays; only the circuit message follows the mask.
        if (shown == LabPromptText || shown == MaskCircuitPrompt(1, LabPromptText))
            LabViewPort.setPromptText(MaskCircuitPrompt(PromptHidden, LabPromptText));
    }
    UpdatePromptStateSign();
}
