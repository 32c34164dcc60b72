/*
 * Draws the lab's components and their labels on the back canvas, and works out which pixels they
 * cover. Both begin with the component's kind and its entry in the picture table, where 0 means
 * nothing is drawn. Drawing paints the picture and then the kind's overlays; the other path
 * reduces a component to a ComponentLook, from which boxes are computed and two looks compared.
 * The overlay offsets therefore stand twice, in the drawing and in the boxes, and must be changed
 * together. Positions pass through CanvasCoordinate before picture offsets are added.
 */
#include "labview/lab_components.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "analysis/lab_results.h"
#include "drawing/labels.h"
#include "drawing/primitives.h"
#include "labview/lab_multimeter.h"
#include "labview/lab_port.h"
#include "labview/meters.h"
#include "labview/pictures.h"
#include "model/lab_kinds.h"
#include "model/lab_states.h"
#include "model/scene.h"
#include "platform/text.h"

namespace {

// Slack for a temperature that arithmetic left a hair under a scale's limit; see FlaskLevelsOf.
constexpr double kEps = 1e-7;
constexpr int32_t kBlack = 0x00000000;
constexpr int32_t kRed = 0x000000FF;
constexpr int32_t kBlue = 0x00FF0000;
constexpr int32_t kCopper = 0x00327FCD;

int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// Halves go away from zero, so 2.5 gives 3. The result must fit an int, so callers bound the value
// first.
int RoundHalfAway(double v) {
    return static_cast<int>(std::lround(v));
}

LabelLooks LabLabelLooks(const LabDisplay& display) {
    return {display.labelFont.face, display.switches[DisplaySwitch::LetterR]};
}

void TextCentredOn(platform::Canvas& canvas, int cx, int top, const std::string& s) {
    canvas.Text(cx - canvas.TextWidth(s) / 2, top, s);
}

// The five digits of a resistance box's setting in tenths of an ohm, the ×1000 knob first.
void BoxDigits(double resistance, int digits[5]) {
    // 1234.5 becomes 12345 and then the digits 1 2 3 4 5. Rounding first keeps a product just
    // under a whole number from losing a tenth, and a value that is not finite reads as zero.
    double scaled = std::isfinite(resistance) ? std::round(resistance * 10) : 0;
    // Limited while still a double, because converting a value too large for a long is undefined.
    // Anything above 9999.9 shows as 9999.9.
    long t = scaled < 0 ? 0 : (scaled > 99999 ? 99999 : static_cast<long>(scaled));
    for (int i = 4; i >= 0; --i) {
        digits[i] = static_cast<int>(t % 10);
        t /= 10;
    }
}

void DrawRheostatOverlays(platform::Canvas& canvas, const Component& c, const LabDisplay& display) {
    // The setting is used directly as a pixel offset, so the contact travels from x + 41 to x +
    // 141.
    const int s = Clamp(c.setting, 0, 100);
    DrawTablePicture(canvas, ComponentPictures, 15, c.x + s + 41, c.y);
    if (display.switches[DisplaySwitch::TerminalTags] < 1) return;
    canvas.SetFont(platform::FontOf(display.labelFont.face, 10, 1));
    canvas.SetTextColour(kBlue);
    // The "P" moves with the contact; the four letters below stay fixed to the body.
    canvas.Text(c.x + s + 50, c.y - 14, "P");
    if (display.switches[DisplaySwitch::TerminalTags] == 2) {
        canvas.Text(c.x + 44, c.y + 62, "A");
        canvas.Text(c.x + 156, c.y + 62, "B");
        canvas.Text(c.x + 5, c.y + 24, "C");
        canvas.Text(c.x + 196, c.y + 24, "D");
    }
}

void DrawBenchOverlays(platform::Canvas& canvas, const Component& c) {
    int32_t colour = 0x00808080;  // nickel-chromium, also for an unknown material
    // The bench keeps its wire's material number in voltage. The fraction is cut off, so 2.7
    // counts as 2.
    double material = std::isfinite(c.voltage) ? std::trunc(c.voltage) : 1;
    if (material == 2) colour = 0x00A0B0B0;
    if (material == 3) colour = 0x00464646;
    if (material == 4) colour = 0x00DCD2D2;
    if (material == 5) colour = kCopper;
    // Bounded before rounding, so that a huge number cannot overflow the int. The pen is then 1 to
    // 3 pixels: a diameter of 0.4 rounds to 0 and is drawn as 1, and 2.5 as 3.
    const double diameter = std::isfinite(c.ratedCurrent) ? std::fmin(std::fmax(c.ratedCurrent, 0), 10) : 1;
    canvas.SetPen(platform::PenSolid, Clamp(RoundHalfAway(diameter), 1, 3), colour);
    canvas.Line(c.x + 8, c.y + 24, c.x + 570, c.y + 24);
    // The clips' offsets are free integers of the record.
    DrawTablePicture(canvas, ComponentPictures, 68, CanvasCoordinate(int64_t{c.x} + c.setting), c.y);
    // The sum is made in 64 bits, as for the other clip, since two large ints could overflow
    // before CanvasCoordinate bounds them.
    DrawTablePicture(canvas, ComponentPictures, 69, CanvasCoordinate(int64_t{c.x} + c.direction), c.y);
}

// The value a flask writes under itself.
std::string FlaskValueText(const Component& c) {
    if (c.hideValues == 1) return "R=未知";
    char buf[64];
    // Thirteen significant digits hide the noise of binary fractions: 0.1 + 0.2 prints as 0.3.
    std::snprintf(buf, sizeof buf, "%.13g", c.resistance);
    return "R=" + std::string(buf) + "Ω";
}

// The flask's temperature as its columns show it; the thermometer's only while it is shown.
ComponentLook::FlaskLevels FlaskLevelsOf(const Component& c) {
    ComponentLook::FlaskLevels levels;
    const double t = std::isfinite(c.extra) ? c.extra : 20;
    // Two pixels a degree, held between 0 and 80 degrees: 25 degrees gives 50 pixels, and the
    // column is never taller than 160.
    levels.heater = RoundHalfAway(2 * (t < 0 ? 0 : (t > 80 ? 80 : t)));
    if (c.direction != 1) return levels;
    // Picks one of six scales, each starting at 10 + 10k. At 47 degrees the last limit reached is
    // 40, so k = 3, the base is 40, and the column is 15 + 12 × 7 = 99 pixels. A temperature of
    // 29.99999999 already counts as 30 through kEps.
    int k = 1;
    for (int b = 30; b <= 70; b += 10)
        if (t - b >= -kEps) k = (b - 10) / 10;
    const int base = 10 + 10 * k;
    levels.scaleRow = k;
    // A damaged file's temperature far outside the scale stops the column at its ends.
    levels.thermometer = Clamp(15 + RoundHalfAway(std::clamp(12 * (t - base), -1000.0, 1000.0)), 0, 150);
    return levels;
}

void DrawFlaskOverlays(platform::Canvas& canvas, const Component& c, const LabDisplay& display) {
    const ComponentLook::FlaskLevels levels = FlaskLevelsOf(c);
    const int h = levels.heater;
    // The column stands on y + 200 and grows upwards, so its top is y + 200 - h. At height 0 there
    // is nothing to stretch.
    if (h >= 1 && ComponentPictures.IsValidIndex(71))
        canvas.DrawPictureStretched(ComponentPictures[71], c.x + 58, c.y + 200 - h, 4, h);

    canvas.SetFont(platform::FontOf(display.labelFont.face, 9, 0));
    canvas.SetTextColour(kBlack);
    TextCentredOn(canvas, c.x + 60, c.y + 385, FlaskValueText(c));

    if (c.direction != 1) return;
    DrawTablePicture(canvas, ShapePictures, levels.scaleRow, c.x + 121, c.y + 30);
    // Stands on y + 180; at its largest height, 150, it reaches y + 30, the top of the scale
    // picture.
    const int hc = levels.thermometer;
    if (hc >= 1 && ShapePictures.IsValidIndex(7))
        canvas.DrawPictureStretched(ShapePictures[7], c.x + 146, c.y + 180 - hc, 15, hc);
}

// How far the overlays of a component reach beyond its picture's box at most (the bell's arcs,
// the rheostat's letters, the flask's thermometer and value).
constexpr int64_t kOverlayReach = 128;

bool BoxMeetsCanvas(const platform::Canvas& canvas, int64_t left, int64_t top, int64_t right,
                    int64_t bottom) {
    // A box that only touches the left or top edge still counts. Erring this way costs a needless
    // draw, while the other would lose a visible part.
    return right >= 0 && bottom >= 0 && left < canvas.Width() && top < canvas.Height();
}

}  // namespace

// Both the drawn needle and the tip in a ComponentLook take their length from here, so a change of
// look matches what is painted.
int LabNeedleLength(LabKind kind) {
    return kind == kKindMultimeter ? 86 : 70;
}

void DrawTablePicture(platform::Canvas& canvas, const List<platform::Picture>& table, int i, int x, int y) {
    // An index outside the table draws nothing, so pictures that were not loaded leave a gap
    // instead of reading past the list.
    if (table.IsValidIndex(i)) canvas.DrawPicture(table[i], x, y);
}

namespace {

// The forms below take the component's kind, found once per component and redraw: finding it
// from the kind text is the largest cost of a lab whose parts lie mostly outside the canvas.

int LampEntryOfKind(const Component& c, LabKind kind, int burntLampUnchanged) {
    int k;
    if (c.setting == kLampBurnt)
        k = burntLampUnchanged == 1 ? 8 : 6;
    else if (c.setting == kLampShorted)
        k = 7;
    else {
        int look = c.results.LampLook;
        // A brightness outside 0 to 4 is treated as 0. Look 3 gives k = 4, which is entry 8 for an
        // ordinary lamp and 62 for a temperature lamp.
        k = 1 + (look >= 0 && look <= 4 ? look : 0);
    }
    return (kind == kKindTemperatureLamp ? 58 : 4) + k;
}

int PictureEntryOfKind(const Component& c, LabKind kind, const LabDisplay& display) {
    switch (kind) {
        case kKindOther:
            return 0;
        case kKindSource:
            if (c.setting == kSupplyHighEnergy) return c.direction == 0 ? 1 : 2;
            // With setting 2 this gives entry 26 for direction 0 and 30 otherwise.
            if (IsDryCellSupply(c.setting)) return (c.direction == 0 ? 24 : 28) + c.setting;
            // The test is for direction 1 here, not 0: setting 5 gives entry 55 when it is 1 and
            // 52 for any other value.
            if (IsAccumulatorSupply(c.setting)) return (c.direction == 1 ? 50 : 47) + c.setting;
            return 0;
        case kKindSwitch:
            return c.setting == kSwitchClosed ? 4 : 3;
        case kKindDoubleThrow:
            // The throw positions follow one another in the table from 35, so their numbers must
            // stay consecutive; an unknown setting shows entry 35.
            return c.setting >= kThrowLeftOpen && c.setting <= kThrowRight ? 35 + c.setting : 35;
        case kKindLamp:
        case kKindTemperatureLamp:
            return LampEntryOfKind(c, kind, display.switches[DisplaySwitch::BurntLamp]);
        case kKindMotor:
            // The frame number is itself the table entry; outside 16 to 19 the motor shows the
            // first frame.
            return c.results.MotorFrame >= 16 && c.results.MotorFrame <= 19 ? c.results.MotorFrame : 16;
        case kKindDiode: {
            int colour = 0;
            if (std::isfinite(c.voltage)) {
                // The range is checked on the double before the conversion, so a wild value falls
                // back to colour 0.
                double v = std::trunc(c.voltage);
                if (v >= 0 && v <= 2) colour = static_cast<int>(v);
            }
            // Each colour has four entries, two directions each unlit and lit. Colour 2, direction
            // 1, lit gives 40 + 8 + 2 + 1 = 51.
            return 40 + 4 * colour + 2 * (c.direction == 1 ? 1 : 0) + (c.results.DiodeLit ? 1 : 0);
        }
        // One picture whatever the state: the row's.
        case kKindBell:
        case kKindResistor:
        case kKindResistanceBox:
        case kKindRheostat:
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindDualAmmeter:
        case kKindVoltmeter:
        case kKindDualVoltmeter:
        case kKindMultimeter:
        case kKindBindingPost:
        case kKindWireBench:
        case kKindFlask:
            return LabKindRowOf(kind).picture;
    }
    return 0;
}

}  // namespace

int LampPictureEntry(const Component& c) {
    return LampEntryOfKind(c, LabKindOf(c), LabDisplayNow().switches[DisplaySwitch::BurntLamp]);
}

// Gives the offsets of the two terminals from the component's corner. Turning the source exchanges
// their order in the list, so callers must not sort it. A setting or direction that fits no case
// gives an empty list.
List<Point> SourceTerminalOffsets(const Component& c) {
    const int s = c.setting, d = c.direction;
    if (s == kSupplyHighEnergy) return d == 0 ? List<Point>{{21, 5}, {54, 5}} : List<Point>{{54, 5}, {21, 5}};
    if (IsDryCellSupply(s))
        return d == 0 ? List<Point>{{0, 17}, {72 * s, 17}} : List<Point>{{72 * s, 17}, {0, 17}};
    if (d != 0 && d != 1) return {};
    // The turned pictures are not exact mirrors, so each direction has offsets of its own, a few
    // pixels apart, and not merely the same pair exchanged.
    if (s == 5) return d == 0 ? List<Point>{{115, 60}, {38, 48}} : List<Point>{{39, 51}, {116, 63}};
    if (s == 6) return d == 0 ? List<Point>{{116, 60}, {138, 47}} : List<Point>{{137, 49}, {116, 64}};
    if (s == 7) return d == 0 ? List<Point>{{115, 60}, {84, 21}} : List<Point>{{85, 23}, {115, 63}};
    return {};
}

namespace {

// On success cx is the label's middle and ty its top, both relative to the component; on 0 they
// are left untouched.
int LabelAnchorOfKind(const Component& c, LabKind kind, int& cx, int& ty) {
    if (kind == kKindOther) return 0;
    if (kind == kKindSource) {
        // Dry cells are 72 pixels per unit of the setting, so the middle is at 36 each: setting 3
        // is 216 wide with its label centred at 108.
        const int s = c.setting;
        if (s == kSupplyHighEnergy)
            cx = 37, ty = 112;
        else if (IsDryCellSupply(s))
            cx = 36 * s, ty = 36;
        else if (s == 5)
            cx = 75, ty = 202;
        else if (s == 6)
            cx = 85, ty = 202;
        else if (s == 7)
            cx = 100, ty = 202;
        else
            return 0;
        return 1;
    }
    const LabKindRow& row = LabKindRowOf(kind);
    if (!row.hasLabelAnchor) return 0;
    cx = row.labelAnchor.x;
    ty = row.labelAnchor.y;
    return 1;
}

// A cheap test that may say yes for a component just outside the canvas but must not say no for
// one that shows. The picture's box is therefore widened on all sides by kOverlayReach.
int MayShowWithEntry(const Component& c, LabKind kind, int entry, const platform::Canvas& canvas) {
    if (entry == 0) return 0;
    int64_t w = 640, h = 480;  // larger than every picture, for tables not loaded
    if (ComponentPictures.IsValidIndex(entry) && !ComponentPictures[entry].IsEmpty()) {
        w = ComponentPictures[entry].Width();
        h = ComponentPictures[entry].Height();
    }
    const int64_t x = CanvasCoordinate(c.x), y = CanvasCoordinate(c.y);
    if (BoxMeetsCanvas(canvas, x - kOverlayReach, y - kOverlayReach, x + w + kOverlayReach,
                       y + h + kOverlayReach))
        return 1;
    // The bench's clips stand at free offsets along it.
    if (kind == kKindWireBench)
        for (int64_t offset : {int64_t{c.setting}, int64_t{c.direction}}) {
            // The clips can lie far from the bench's picture, so a bench whose picture is off the
            // canvas may still have a clip on it.
            const int64_t cx = CanvasCoordinate(int64_t{c.x} + offset);
            if (BoxMeetsCanvas(canvas, cx - kOverlayReach, y - kOverlayReach, cx + 40 + kOverlayReach,
                               y + 48 + kOverlayReach))
                return 1;
        }
    return 0;
}

}  // namespace

ComponentLook LookOf(const Component& c) {
    ComponentLook look;
    LookInto(c, LabKindOf(c), LabDisplayNow(), look);
    return look;
}

void LookInto(const Component& c, LabKind kind, const LabDisplay& display, ComponentLook& look) {
    // rest keeps what the other fields do not describe, with the analysis results reset. It must
    // not be drawn from: its results are blank, and for some kinds a field is zeroed below.
    look.rest = c;
    look.rest.results = AnalysisResult();
    look.kind = kind;
    look.entry = PictureEntryOfKind(c, kind, display);
    // Each field is reset because the caller may pass in a look used before for another component.
    look.needleTip = {};
    look.contact = 0;
    look.ringing = 0;
    look.flask = {};
    switch (kind) {
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindDualAmmeter:
        case kKindVoltmeter:
        case kKindDualVoltmeter:
        case kKindMultimeter:
            // Keeps the tip, not the angle, so two angles that end at the same point count as no
            // change.
            look.needleTip = NeedleTipOffset(LabNeedleLength(kind), MeterNeedleAngle(c, kind));
            break;
        case kKindRheostat:
            look.contact = Clamp(c.setting, 0, 100);
            // The contact moves into its own field and is zeroed in rest, so that sliding it shows
            // up as a change of contact alone. The flask's temperature is handled the same way.
            look.rest.setting = 0;
            break;
        case kKindBell:
            look.ringing = c.results.Ringing == 1 ? 1 : 0;
            break;
        case kKindFlask:
            look.flask = FlaskLevelsOf(c);
            look.rest.extra = 0;
            break;
        default:
            break;
    }
}

namespace {

LabBox PictureBox(const List<platform::Picture>& table, int entry, int64_t x, int64_t y) {
    // An entry without a picture gives an empty box, which callers test for. Otherwise right and
    // bottom lie one past the last pixel.
    if (!table.IsValidIndex(entry) || table[entry].IsEmpty()) return {};
    return {x, y, x + table[entry].Width(), y + table[entry].Height()};
}

// The needle from its pivot to its tip, as DrawLabComponent and the multimeter's body draw it.
LabBox NeedleBox(const Component& c, LabKind kind, const Point& tip) {
    // The pivots must match those used in drawing. For an ordinary meter at x = 0 with its tip 50
    // pixels to the left, the box spans 24 - 4 = 20 to 74 + 5 = 79.
    const bool multimeter = kind == kKindMultimeter;
    const int64_t px = CanvasCoordinate(c.x) + (multimeter ? 70 : 74),
                  py = CanvasCoordinate(c.y) + (multimeter ? 104 : 100);
    const int64_t ex = px + tip.x, ey = py + tip.y;
    // The pen is two pixels wide and the cap's radius three.
    return {std::min(px, ex) - 4, std::min(py, ey) - 4, std::max(px, ex) + 5, std::max(py, ey) + 5};
}

}  // namespace

LabBox LabComponentPictureBox(const ComponentLook& look) {
    const int64_t x = CanvasCoordinate(look.rest.x), y = CanvasCoordinate(look.rest.y);
    const LabBox box = PictureBox(ComponentPictures, look.entry, x, y);
    // Without a loaded picture the result is a single pixel at the component's corner, so it is
    // not empty.
    return box.IsEmpty() ? LabBox{x, y, x + 1, y + 1} : box;
}

LabBox LabComponentBox(const ComponentLook& look) {
    const Component& c = look.rest;
    const LabKind kind = look.kind;
    if (look.entry == 0) return {};
    const int64_t x = CanvasCoordinate(c.x), y = CanvasCoordinate(c.y);
    LabBox box = PictureBox(ComponentPictures, look.entry, x, y);
    if (box.IsEmpty()) {
        // A table not loaded: as far as the largest picture with its overlays may reach.
        box = {x - kOverlayReach, y - kOverlayReach, x + 640 + kOverlayReach, y + 480 + kOverlayReach};
        // Other kinds fit inside this fallback; a bench goes on, because its clips stand at free
        // offsets that may lie outside it.
        if (kind != kKindWireBench) return box;
    }
    // What each kind draws beyond its picture, as DrawLabComponent places it.
    switch (kind) {
        case kKindBell:
            // The outermost arc has radius 60, and four more pixels leave room for the pen. It is
            // included whether or not the bell rings, so the box does not depend on that.
            box = UniteBoxes(box, {x + 40 - 64, y + 42 - 64, x + 40 + 65, y + 42 + 65});
            break;
        case kKindRheostat:  // the contact and the letters
            // Wide enough for each contact position from 0 to 100. It has to be, since
            // rest.setting was zeroed and the position cannot be read here.
            box = UniteBoxes(box, {x - 8, y - 32, x + 240, y + 96});
            break;
        case kKindResistor:
            box = UniteBoxes(box, {x + 16, y, x + 134, y + 40});
            break;
        case kKindResistanceBox:
            box = UniteBoxes(box, {x + 20, y + 60, x + 160, y + 96});
            break;
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindDualAmmeter:
        case kKindVoltmeter:
        case kKindDualVoltmeter:
            // The needle is 70 long and may point anywhere, so the box is a square around the
            // pivot with six pixels to spare; the multimeter's 92 comes from its 86 in the same
            // way.
            box = UniteBoxes(box, {x + 74 - 76, y + 100 - 76, x + 74 + 77, y + 100 + 77});
            box = UniteBoxes(
                box, PictureBox(MeterFacePictures, ZeroKnobIndex(MeterRestAngle(c, kind)), x + 68, y + 106));
            break;
        case kKindMultimeter: {
            // Knob positions outside their ranges take the defaults 1 and 6, so that a picture is
            // still counted.
            const int p = c.setting >= 1 && c.setting <= 20 ? c.setting : 1;
            const int q = c.direction >= 1 && c.direction <= 10 ? c.direction : 6;
            box = UniteBoxes(box, {x + 70 - 92, y + 104 - 92, x + 70 + 93, y + 104 + 93});
            box = UniteBoxes(box, PictureBox(LabMultimeterPictures20, p, x + 38, y + 150));
            box = UniteBoxes(box, PictureBox(LabMultimeterPictures10, q, x + 112, y + 112));
            break;
        }
        case kKindWireBench:
            box = UniteBoxes(box, {x, y + 16, x + 580, y + 32});  // the wire between the posts
            for (int64_t offset : {int64_t{c.setting}, int64_t{c.direction}}) {
                const int64_t cx = CanvasCoordinate(int64_t{c.x} + offset);
                box = UniteBoxes(box, {cx - kOverlayReach, y - kOverlayReach, cx + 40 + kOverlayReach,
                                       y + 48 + kOverlayReach});
            }
            break;
        case kKindFlask: {
            // The liquid's column, the thermometer shown with its column, and the value as wide as
            // its text: a box as wide as the longest value would take in most of a view, and every
            // part stacked in it would be drawn again at each step of a flask's drag.
            box = UniteBoxes(box, {x + 58, y + 40, x + 62, y + 200});
            if (c.direction == 1) {
                // Takes in all six scales, because the temperature is zeroed in rest and the box
                // should not change as the flask warms.
                for (int k = 1; k <= 6; ++k)
                    box = UniteBoxes(box, PictureBox(ShapePictures, k, x + 121, y + 30));
                box = UniteBoxes(box, {x + 146, y + 30, x + 161, y + 180});
            }
            // A character of the value's size is at most 24 pixels a byte wide, as a label's.
            const int64_t half = 12 * text::GbkWidth(FlaskValueText(c));
            box = UniteBoxes(box, {x + 60 - half - 16, y + 385 - 16, x + 60 + half + 16, y + 385 + 40});
            break;
        }
        default:
            break;
    }
    // Room for a pen's width and a glyph's overhang.
    return {box.left - 8, box.top - 8, box.right + 8, box.bottom + 8};
}

namespace {

// Where DrawLabComponentLabel writes a component's label (the top-left corner of its main part,
// not yet held to the canvas's coordinates); false where it writes none.
bool LabelPlace(const Component& c, LabKind kind, const LabDisplay& display, int64_t& lx, int64_t& ly) {
    // The single place that decides whether and where a label stands; the drawing and both label
    // boxes call it, so they cannot disagree.
    const LabelMode mode = LabelModeOf(display.switches);
    if (c.label.empty() || mode == LabelMode::HideAll) return false;
    if (mode == LabelMode::HideSources && kind == kKindSource) return false;
    const bool large = display.switches[DisplaySwitch::LabelTextSize] == 1;
    const int64_t n = text::GbkWidth(c.label);
    // Centres the label by estimate, without measuring text: 3 bytes at the normal size give 21 /
    // 2 = 10 pixels.
    const int64_t halfWidth = large ? 5 * n : 7 * n / 2;  // 3.5 per byte, truncated
    // The multimeter's label is placed above its body, higher in the large size, without using the
    // anchor table.
    if (kind == kKindMultimeter) {
        lx = int64_t{c.x} + 70 - halfWidth;
        ly = int64_t{c.y} - (large ? 22 : 18);
        return true;
    }
    int cx = 0, ty = 0;
    if (!LabelAnchorOfKind(c, kind, cx, ty)) return false;
    lx = int64_t{c.x} + cx - halfWidth;
    ly = int64_t{c.y} + ty;
    return true;
}

// The label's font starts from the canvas's, plain.
void SetPlainLabelFont(platform::Canvas& canvas) {
    // Keeps the canvas's current face and size and clears only the styles. Measuring and drawing
    // both call this, so that the width measured is that of the font drawn.
    platform::CanvasFont f = canvas.Font();
    f.italic = f.strikeOut = f.underline = 0;
    canvas.SetFont(f);
}

}  // namespace

// An estimate that needs no canvas and is deliberately too large: a 4-byte label runs from lx - 32
// to lx + 161. Use LabComponentLabelDrawnBox where the extent must be close.
LabBox LabComponentLabelBox(const ComponentLook& look, const LabDisplay& display) {
    int64_t lx, ly;
    if (!LabelPlace(look.rest, look.kind, display, lx, ly)) return {};
    // With the reach DrawLabComponentLabel allows a label.
    const int64_t n = text::GbkWidth(look.rest.label);
    lx = CanvasCoordinate(lx);
    ly = CanvasCoordinate(ly);
    return {lx - 32, ly - 32, lx + 24 * n + 65, ly + 65};
}

LabBox LabComponentLabelDrawnBox(platform::Canvas& canvas, const ComponentLook& look,
                                 const LabDisplay& display) {
    int64_t lx, ly;
    if (!LabelPlace(look.rest, look.kind, display, lx, ly)) return {};
    // Measuring sets the font of the canvas passed in, so the caller must not count on its font
    // afterwards.
    SetPlainLabelFont(canvas);
    const LabelExtent e =
        MeasureComponentLabel(canvas, 1, look.rest.label, look.rest.labelIsAscii,
                              display.switches[DisplaySwitch::LabelTextSize], LabLabelLooks(display));
    if (e.width == 0 && e.bottom == 0) return {};
    lx = CanvasCoordinate(lx);
    ly = CanvasCoordinate(ly);
    return {lx - 1, ly, lx + e.width, ly + e.bottom};  // a leaning "R" starts a pixel to the left
}

// Appends the areas to repaint when a component goes from one look to the other; out is not
// cleared, and its boxes may overlap. Both looks must have the same position, because only that of
// `after` is used. Differences in rest are not examined, so the caller has to handle those itself.
void LookChangeBoxes(const ComponentLook& before, const ComponentLook& after, std::vector<LabBox>& out) {
    const Component& c = after.rest;
    const int64_t x = CanvasCoordinate(c.x), y = CanvasCoordinate(c.y);
    if (before.entry != after.entry) {
        const LabBox a = PictureBox(ComponentPictures, before.entry, x, y),
                     b = PictureBox(ComponentPictures, after.entry, x, y);
        // Pictures of other sizes may change whether the rest is drawn at all.
        if (a.right - a.left != b.right - b.left || a.bottom - a.top != b.bottom - b.top || a.IsEmpty()) {
            // Both whole boxes cover the smaller changes below as well, hence the early return.
            out.push_back(LabComponentBox(before));
            out.push_back(LabComponentBox(after));
            return;
        }
        out.push_back(a);
        out.push_back(b);
    }
    if (before.needleTip != after.needleTip) {
        // The old needle has to be erased as well as the new one painted, so both boxes are given.
        out.push_back(NeedleBox(c, after.kind, before.needleTip));
        out.push_back(NeedleBox(c, after.kind, after.needleTip));
    }
    if (before.contact != after.contact) {
        // The contact's picture and its "P" are renewed at the old and the new position; the
        // letter's box is given even when the tags are off.
        for (int s : {before.contact, after.contact}) {
            const LabBox knob = PictureBox(ComponentPictures, 15, x + s + 41, y);
            if (!knob.IsEmpty()) out.push_back(knob);
            out.push_back({x + s + 50 - 16, y - 14 - 16, x + s + 50 + 40, y - 14 + 40});  // its "P"
        }
    }
    if (before.ringing != after.ringing) out.push_back({x + 40 - 66, y + 42 - 66, x + 40 + 67, y + 42 + 67});
    if (before.flask != after.flask) {
        // The columns from the bottom to the taller of the two, and the scale where it changed.
        const ComponentLook::FlaskLevels &a = before.flask, &b = after.flask;
        // Both columns stand on the same bottom line, so the taller one covers both: going from 50
        // to 80 repaints y + 120 to y + 200.
        if (a.heater != b.heater)
            out.push_back({x + 58, y + 200 - std::max(a.heater, b.heater), x + 62, y + 200});
        if (a.thermometer != b.thermometer)
            out.push_back({x + 146, y + 180 - std::max(a.thermometer, b.thermometer), x + 161, y + 180});
        if (a.scaleRow != b.scaleRow)
            for (const int row : {a.scaleRow, b.scaleRow}) {
                // A change of scale repaints the old and the new picture; a row without a picture
                // adds nothing.
                const LabBox scale = PictureBox(ShapePictures, row, x + 121, y + 30);
                if (!scale.IsEmpty()) out.push_back(scale);
            }
    }
}

void DrawLabComponent(int index) {
    DrawLabComponent(index, LabKindOf(LabScene.components[index]), LabDisplayNow());
}

// Gives the bare picture and its position, without overlays. Null comes back for a multimeter, for
// a component off the back canvas and for an entry not in the table; x and y are then not set. The
// pointer refers into ComponentPictures and holds only while that table is unchanged.
const platform::Picture* LabComponentPicture(int index, LabKind kind, const LabDisplay& display, int& x,
                                             int& y) {
    const Component& c = LabScene.components[index];
    const int entry = PictureEntryOfKind(c, kind, display);
    if (kind == kKindMultimeter || !MayShowWithEntry(c, kind, entry, LabBackCanvasRef()) ||
        !ComponentPictures.IsValidIndex(entry))
        return nullptr;
    x = CanvasCoordinate(c.x);
    y = CanvasCoordinate(c.y);
    return &ComponentPictures[entry];
}

void DrawLabComponent(int index, LabKind kind, const LabDisplay& display) {
    platform::Canvas& canvas = LabBackCanvasRef();
    // The entry does not depend on the position.
    const int entry = PictureEntryOfKind(LabScene.components[index], kind, display);
    // Tested on the scene's own record, so that a component off the canvas does not cost a copy of
    // it.
    if (!MayShowWithEntry(LabScene.components[index], kind, entry, canvas)) return;
    // Drawn at its position held within drawing range, where its pictures' offsets cannot
    // overflow: a component far outside the canvas stays far outside.
    Component c = LabScene.components[index];
    // Only the local copy is moved; the scene keeps its true position.
    c.x = CanvasCoordinate(c.x);
    c.y = CanvasCoordinate(c.y);
    // The multimeter's body has its own drawing, so the table picture and the switch below are
    // skipped.
    if (kind == kKindMultimeter) {
        DrawLabMultimeterBody(canvas, c);
        return;
    }
    DrawTablePicture(canvas, ComponentPictures, entry, c.x, c.y);
    switch (kind) {
        case kKindBell:
            if (c.results.Ringing == 1) {
                canvas.SetPen(platform::PenSolid, 2, kBlack);
                // Three arcs around one centre, (40, 42) from the corner; the extra 1 makes each
                // bounding box odd in size and so symmetric about the centre pixel.
                for (int r : {44, 52, 60})
                    canvas.Arc(c.x + 40 - r, c.y + 42 - r, c.x + 40 + r + 1, c.y + 42 + r + 1, 150, 60);
            }
            break;
        case kKindResistor:
            if (c.setting == kResistorBroken) {
                canvas.SetPen(platform::PenSolid, 2, kRed);
                // The two strokes cross at (75, 22) from the corner, each 16 pixels across.
                canvas.Line(c.x + 67, c.y + 14, c.x + 83, c.y + 30);
                canvas.Line(c.x + 83, c.y + 14, c.x + 67, c.y + 30);
            } else if (c.setting == kResistorShorted) {
                canvas.SetPenType(platform::PenSolid);
                // A wire led up and over the resistor from one side to the other, in the bench's
                // copper colour.
                DrawPolyline(canvas, List<Point>{{26, 16}, {26, 6}, {123, 6}, {123, 16}}, 3, kCopper, c.x,
                             c.y);
            }
            break;
        case kKindResistanceBox: {
            int digits[5];
            // The digits are written 21 pixels apart, centred from x + 46 to x + 130, the highest
            // place on the left.
            BoxDigits(c.resistance, digits);
            canvas.SetFont(platform::FontOf("Arial", 9, 1));
            canvas.SetTextColour(kBlack);
            for (int i = 0; i < 5; ++i)
                TextCentredOn(canvas, c.x + 46 + 21 * i, c.y + 70, std::to_string(digits[i]));
            break;
        }
        case kKindRheostat:
            DrawRheostatOverlays(canvas, c, display);
            break;
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindDualAmmeter:
        case kKindVoltmeter:
        case kKindDualVoltmeter:
            // The zero knob is drawn first, so the needle passes over it; its picture follows the
            // rest angle, not the reading.
            DrawTablePicture(canvas, MeterFacePictures, ZeroKnobIndex(MeterRestAngle(c, kind)), c.x + 68,
                             c.y + 106);
            DrawNeedle(canvas, c.x + 74, c.y + 100, LabNeedleLength(kind), 2, 3, MeterNeedleAngle(c, kind));
            break;
        case kKindWireBench:
            DrawBenchOverlays(canvas, c);
            break;
        case kKindFlask:
            DrawFlaskOverlays(canvas, c, display);
            break;
        // Nothing drawn over the picture.
        case kKindOther:
        case kKindSource:
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindLamp:
        case kKindTemperatureLamp:
        case kKindMotor:
        case kKindMultimeter:
        case kKindDiode:
        case kKindBindingPost:
            break;
    }
}

void DrawLabComponentLabel(int index) {
    DrawLabComponentLabel(index, LabKindOf(LabScene.components[index]), LabDisplayNow());
}

// Labels are drawn by a call of their own, so the caller decides whether they come after the
// components that might cover them.
void DrawLabComponentLabel(int index, LabKind kind, const LabDisplay& display) {
    const Component& c = LabScene.components[index];
    int64_t lx, ly;
    if (!LabelPlace(c, kind, display, lx, ly)) return;
    platform::Canvas& canvas = LabBackCanvasRef();
    SetPlainLabelFont(canvas);
    canvas.SetTextColour(kBlack);

    // The test that follows uses the unbounded 64-bit position, so a label far outside is dropped
    // before CanvasCoordinate could bring it nearer.
    const int64_t n = text::GbkWidth(c.label);
    // A label wholly outside the canvas is not written (a character is at most 24 pixels a byte
    // wide in the label sizes, its subscript included).
    if (lx + 24 * n + 64 < 0 || ly + 64 < 0 || lx - 32 >= canvas.Width() || ly - 32 >= canvas.Height())
        return;
    DrawComponentLabel(canvas, 1, c.label, c.labelIsAscii, CanvasCoordinate(lx), CanvasCoordinate(ly),
                       display.switches[DisplaySwitch::LabelTextSize], LabLabelLooks(display));
}
