/*
 * Draws a clock in the top right corner of the lab and keeps it lying over a canvas whose scene
 * changes beneath it. A LabClockLooks is a snapshot of what the clock shows, and LayoutAt derives
 * the places from a corner, so drawing, hit test and box agree. ClockOverPicture is used around a
 * redraw: TakeOff first puts the covered pixels back where needed, then the scene is drawn, then
 * PutOver keeps the new pixels and draws the clock, or writes just its time.
 */
#include "labview/powered_clock.h"

#include <cstdio>

#include "drawing/drawn_items.h"
#include "labview/lab_port.h"
#include "labview/lab_view_record.h"
#include "model/display_switches.h"
#include "model/lab_state.h"

namespace {

constexpr int32_t kBlack = 0x00000000;
constexpr int32_t kRed = 0x000000FF;
constexpr int32_t kPaleYellow = 0x00E1FFFF;
constexpr int32_t kPanelGrey = 0x00F0F0F0;
constexpr int32_t kButtonEdge = 0x00808080;

// Where the clock's parts stand, from the corner it stands in.
struct ClockLayout {
    platform::CanvasBox box;    // every pixel its drawing may touch
    platform::CanvasBox frame;  // the pale box
    Point caption;              // "通电时间"
    Point time;                 // "MM:SS.T"
    // What a tick writes again: the time's line, two pixels clear of the caption above, the button
    // below and the frame (at a ratio where an edge falls inside a device pixel the clip takes that
    // pixel whole).
    platform::CanvasBox timeLine;
    platform::CanvasBox button;
    Point buttonCentre;
    Point hitCorner;  // the hit area's bottom-left: a press at or right of it and at or above it
};

// The corner is the top right one, so x is counted back from it: for 800, 0 the box spans 660 to
// 800 and 0 to 80, the frame 668 to 796, and the button 700 to 764 with its centre at 732, 60.
ClockLayout LayoutAt(const Point& corner) {
    const int w = corner.x, top = corner.y;
    // The box takes in a margin round the frame for a face that writes wider than its size says.
    return {.box = {w - 140, top, w, top + 80},
            .frame = {w - 132, top + 4, w - 4, top + 74},
            .caption = {w - 124, top + 8},
            .time = {w - 124, top + 24},
            .timeLine = {w - 128, top + 24, w - 8, top + 48},
            .button = {w - 100, top + 50, w - 36, top + 70},
            .buttonCentre = {w - 68, top + 60},
            .hitCorner = {w - 135, top + 77}};
}

// Shared by the full drawing and the tick, because a tick replaces digits that the full drawing
// wrote.
platform::CanvasFont TimeFont() {
    return platform::FontOf("Arial", 16, 1);
}

int32_t TimeColour(const LabClockLooks& clock) {
    return clock.frozen == 1 ? kRed : kBlack;
}

}  // namespace

LabClockLooks LabClockNow() {
    LabClockLooks clock{.showClock = SwitchValues[DisplaySwitch::Clock],
                        .powered = LabPowered,
                        .frozen = ClockFrozen,
                        .timeMs = PoweredTimeMs,
                        .corner = {}};
    // A hidden clock keeps the default corner, so a moved view does not change its looks.
    if (clock.Shows()) clock.corner = LabClockCorner();
    return clock;
}

Point LabClockCorner() {
    const platform::Rect shown = LabViewPort.shownCanvasArea();
    // Without a shown width, the corner falls back to the front canvas, or to the back canvas when
    // there is no front one.
    if (shown.width > 0) return {shown.left + shown.width, shown.top};
    return {LabFrontCanvas ? LabFrontCanvas->Width() : LabBackCanvasRef().Width(), 0};
}

bool InLabClockCorner(int x, int y) {
    const Point hit = LayoutAt(LabClockCorner()).hitCorner;
    // Tests the place alone, not whether the clock shows. For the corner 800, 0 it takes x from
    // 665 and y up to 77, open to the right and upwards.
    return x >= hit.x && y <= hit.y;
}

std::string ClockText(int64_t ms) {
    // Cuts to whole tenths without rounding: 754321 ms gives 7543 and so 12:34.3. Minutes do not
    // roll over into hours, so 6000000 ms reads 100:00.0.
    const int64_t t = ms / 100;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld.%lld", static_cast<long long>(t / 600),
                  static_cast<long long>((t / 10) % 60), static_cast<long long>(t % 10));
    return buf;
}

platform::CanvasBox LabClockBox(const LabClockLooks& clock) {
    if (!clock.Shows()) return {};
    return LayoutAt(clock.corner).box;
}

bool DrawPoweredClockTime(platform::Canvas& canvas, const LabClockLooks& clock) {
    if (!clock.Shows()) return false;
    const ClockLayout at = LayoutAt(clock.corner);
    const platform::CanvasBox& line = at.timeLine;
    const std::string time = ClockText(clock.timeMs);
    canvas.SetFont(TimeFont());
    // Tested before anything is painted, so on false the caller can still draw the whole clock.
    // The time has 116 pixels of room.
    if (at.time.x + canvas.TextWidth(time) > line.right) return false;
    canvas.SetClip(line.left, line.top, line.right, line.bottom);
    canvas.FillRect(line.left, line.top, line.right, line.bottom, kPaleYellow);
    canvas.SetTextColour(TimeColour(clock));
    canvas.Text(at.time.x, at.time.y, time);
    canvas.ClearClip();
    return true;
}

void DrawPoweredClock(platform::Canvas& canvas) {
    DrawPoweredClock(canvas, LabClockNow(), LabDisplayNow().labelFont);
}

void DrawPoweredClock(platform::Canvas& canvas, const LabClockLooks& clock, const FontRecord& labelFont) {
    if (!clock.Shows()) return;
    const ClockLayout at = LayoutAt(clock.corner);
    canvas.SetPen(platform::PenSolid, 1, kBlack);
    canvas.SetBrush(platform::BrushSolid, kPaleYellow);
    canvas.Rectangle(at.frame.left, at.frame.top, at.frame.right, at.frame.bottom);
    canvas.SetFont(platform::FontOf(labelFont.face, 9, 0));
    canvas.SetTextColour(kBlack);
    canvas.Text(at.caption.x, at.caption.y, "通电时间");
    canvas.SetFont(TimeFont());
    canvas.SetTextColour(TimeColour(clock));
    canvas.Text(at.time.x, at.time.y, ClockText(clock.timeMs));

    canvas.SetPen(platform::PenSolid, 1, kButtonEdge);
    canvas.SetBrush(platform::BrushSolid, kPanelGrey);
    canvas.Rectangle(at.button.left, at.button.top, at.button.right, at.button.bottom);
    canvas.SetFont(platform::FontOf(labelFont.face, 9, 0));
    canvas.SetTextColour(kBlack);
    const std::string caption = clock.frozen == 1 ? "恢 复" : "冻 结";
    canvas.Text(at.buttonCentre.x - canvas.TextWidth(caption) / 2,
                at.buttonCentre.y - canvas.TextHeight(caption) / 2, caption);
}

// The closure holds copies of the looks and the font, so it draws this snapshot however late it
// runs.
platform::LyingOver ClockLyingOver(const LabClockLooks& clock, const FontRecord& labelFont) {
    return {kEverywhere,
            [clock, font = labelFont](platform::Canvas& c, int, int) { DrawPoweredClock(c, clock, font); },
            false};
}

void ClockOverPicture::TakeOff(platform::Canvas& canvas, const LabClockLooks& now,
                               const std::vector<LabBox>& boxes) {
    if (!under_.Held()) return;
    const platform::CanvasBox& c = under_.Box();
    // One pixel wider on each side than the kept box, so that drawing right beside the clock
    // counts as well.
    const LabBox under{c.left - 1, c.top - 1, c.right + 1, c.bottom + 1};
    bool off = !now.Shows() || !(now.corner == drawn_.corner);
    for (const LabBox& b : boxes) off = off || b.Meets(under);
    if (!off) return;
    // The pixels go back before they are released. PutOver reads Held as the sign that the clock
    // is on the canvas.
    under_.PutBack(canvas);
    under_.Release();
}

void ClockOverPicture::PutOver(platform::Canvas& canvas, const LabClockLooks& now,
                               const FontRecord& labelFont) {
    const bool onCanvas = under_.Held();
    LabClockLooks timeOnly = drawn_;
    timeOnly.timeMs = now.timeMs;
    // now equals timeOnly when nothing but the time differs. A time too wide for its line answers
    // false and falls through to the full drawing.
    if (onCanvas && !(now == drawn_) && now == timeOnly && DrawPoweredClockTime(canvas, now)) {
        // A tick of the clock: its time alone.
    } else if (now.Shows() && (!onCanvas || !(now == drawn_))) {
        // Keeping again while the clock is on the canvas would store the clock itself as the scene
        // beneath it.
        if (!onCanvas) under_.Keep(canvas, LabClockBox(now));
        const platform::CanvasBox& box = under_.Box();
        // The clip holds the drawing to the kept box, so PutBack can restore all of it.
        canvas.SetClip(box.left, box.top, box.right, box.bottom);
        DrawPoweredClock(canvas, now, labelFont);
        canvas.ClearClip();
    }
    drawn_ = now;
}
