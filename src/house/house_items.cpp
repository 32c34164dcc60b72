// One household item: its picture, a meter's counter digit and disc or pulse lamp, its name label
// and its terminal ticks, or the mains entry's flames after a short between live and neutral.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "drawing/labels.h"
#include "house/analysis/house_analysis.h"
#include "house/house_glyphs.h"
#include "house/house_view.h"
#include "labview/pictures.h"
#include "model/house_states.h"
#include "model/scene.h"

namespace {

constexpr int32_t kWhite = 0x00FFFFFF;  // the pictures' ground, left out so the grid shows through
constexpr int32_t kRed = 0x000000FF;
constexpr double kTolerance = 1e-7;
constexpr int kHouseCanvas = 3;  // the label rules of the household canvas
constexpr int kFlameWidth = 35, kFlameHeight = 57;

// The counter digit's window and the pulse lamp, offsets from the meter's corner.
constexpr int kDigitX = 107, kDigitY = 40;
constexpr int kLampX = 67, kLampY = 90;
// The mechanical meter's disc window: the bar shows only where it crosses it.
constexpr int kDiscLeft = 50, kDiscRight = 100, kDiscTop = 93, kDiscBottom = 96;

void DrawMeterDisplay(platform::Canvas& canvas, const Component& meter, int x, int y) {
    const double digit = meter.voltage;  // the counter digit
    for (int k = 1; k <= 5 && std::fabs(digit) > kTolerance; ++k)
        if (std::fabs(digit - k) <= kTolerance) {
            if (HouseMeterDigitPictures.IsValidIndex(k))
                canvas.DrawPicture(HouseMeterDigitPictures[k], x + kDigitX, y + kDigitY);
            break;
        }

    const double c = RoundedDiscPosition(meter.ratedCurrent);
    if (meter.glyph == kHouseMeterDisc && c >= 26 && c <= 95) {
        const int at = static_cast<int>(c);
        canvas.SetPenColour(kRed);
        canvas.SetBrush(platform::BrushSolid, kRed);
        // A 20-pixel bar from C + 5, cut to the window.
        const int left = at <= 44 ? kDiscLeft : at + 5;
        const int right = at >= 76 ? kDiscRight : at + 25;
        canvas.Rectangle(x + left, y + kDiscTop, x + right, y + kDiscBottom);
    } else if (meter.glyph == kHouseMeterElectronic && meter.extra > kTolerance && c >= 25 && c <= 90) {
        canvas.DrawPictureTransparent(HouseMeterLampPicture, x + kLampX, y + kLampY, kWhite);
    }
}

}  // namespace

bool HouseMeterTurned(const Component& before, const Component& after,
                      std::vector<platform::CanvasBox>& boxes) {
    if (HouseKindOf(after.kind) != HouseKind::Meter) return false;
    Component same = before;
    same.CounterDigit() = after.voltage;
    same.DiscPosition() = after.ratedCurrent;
    same.TurnCount() = after.ratedVoltage;
    if (!(same == after)) return false;
    // Each window a little wider than what is drawn in it, every digit's picture taken in.
    if (before.voltage != after.voltage) {
        int width = 0, height = 0;
        for (const platform::Picture& digit : HouseMeterDigitPictures) {
            width = std::max(width, digit.Width());
            height = std::max(height, digit.Height());
        }
        boxes.push_back({kDigitX - 1, kDigitY - 1, kDigitX + width + 1, kDigitY + height + 1});
    }
    if (RoundedDiscPosition(before.ratedCurrent) != RoundedDiscPosition(after.ratedCurrent)) {
        boxes.push_back({kDiscLeft - 1, kDiscTop - 1, kDiscRight + 1, kDiscBottom + 1});
        boxes.push_back({kLampX - 1, kLampY - 1, kLampX + HouseMeterLampPicture.Width() + 1,
                         kLampY + HouseMeterLampPicture.Height() + 1});
    }
    return true;
}

double RoundedDiscPosition(double position) {
    // Halves away from zero. A position the timer drove far out (a load figure barely above zero)
    // stays far out of every window rather than wrapping round as an integer would.
    if (!std::isfinite(position)) return -1;
    return position < 0 ? -std::floor(-position + 0.5) : std::floor(position + 0.5);
}

void DrawHouseComponent(platform::Canvas& canvas, int index, int x, int y) {
    const GridSwitches switches = HouseSceneLooks().switches();
    DrawHouseComponent(canvas, {HouseScene.components, switches}, index, x, y);
}

void DrawHouseComponent(platform::Canvas& canvas, const GridPartView& view, int index, int x, int y) {
    if (!view.parts.IsValidIndex(index)) return;
    const Component& item = view.parts[index];
    const HouseGlyphRow* row = FindHouseGlyphRow(item.glyph);
    if (!row) return;  // only a damaged file holds such a code
    if (HousePictures.IsValidIndex(item.glyph))
        canvas.DrawPictureTransparent(HousePictures[item.glyph], x + 1, y + 1, kWhite);
    if (HouseKindOf(item.kind) == HouseKind::Meter) DrawMeterDisplay(canvas, item, x, y);
    if (view.switches.values[DisplaySwitch::HouseNames] == 1)
        DrawHouseComponentLabel(canvas, view, index, x, y);
    DrawHouseTerminalTicks(canvas, view, index, x, y);
}

void DrawHouseComponentLabel(platform::Canvas& canvas, const GridPartView& view, int index, int x, int y) {
    if (!view.parts.IsValidIndex(index)) return;
    const Component& item = view.parts[index];
    const HouseGlyphRow* row = FindHouseGlyphRow(item.glyph);
    if (!row || !row->labelled) return;
    platform::CanvasFont font = canvas.Font();
    font.italic = font.strikeOut = font.underline = 0;
    font.face = "宋体";
    canvas.SetFont(font);
    canvas.SetTextColour(0);
    // The household's labels are written in their own face, and their "R" never leans.
    static const std::string ownFace;
    DrawComponentLabel(canvas, kHouseCanvas, item.label, item.labelIsAscii, x + row->labelDx,
                       y + row->labelDy, 0, LabelLooks{ownFace, 0});
}

void DrawHouseTerminalTicks(platform::Canvas& canvas, const GridPartView& view, int index, int x, int y) {
    canvas.SetPen(platform::PenSolid, 2, 0);
    if (!view.parts.IsValidIndex(index)) return;
    const HouseGlyphRow* row = FindHouseGlyphRow(view.parts[index].glyph);
    if (!row) return;
    for (const HouseTick& t : row->ticks) {
        const int px = x + t.dx, py = y + t.dy;
        if (t.flameOnShort && view.switches.shortCircuit != 0)
            canvas.DrawPictureStretched(FlamePicture, px - 28, py - 55, kFlameWidth, kFlameHeight);
        else if (t.shape == TickShape::Across)
            canvas.Line(px, py, px + 2, py);
        else
            canvas.Line(px, py, px, py + 2);
    }
}
