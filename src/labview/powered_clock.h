#pragma once
// The powered-time clock: how long the lab's heating flasks have carried current since they were
// last powered up, in a pale box in the top-right corner of what the window shows of the lab, with
// the button that freezes the flasks and the clock. Its looks, its layout, its drawings and its hit
// area, and what a redraw keeps of the picture under it, so that the redraw can take it off the
// canvas and put it over the picture again. What it shows is run below the drawing: the analysis
// powers it and advances its time (model/lab_state.h), the select tool freezes it, and a display
// switch shows it.
#include <cstdint>
#include <string>
#include <vector>

#include "labview/lab_components.h"
#include "model/records.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/kept_picture.h"

// The clock as a redraw draws it: shown while its switch is on and the lab is powered, in the
// top-right corner of what the window shows (`corner`, counted only while it shows). No part of the
// lab's view record: it changes at every tick of a running lab and is drawn over the picture on its
// own.
struct LabClockLooks {
    int showClock = 0, powered = 0, frozen = 0;
    int64_t timeMs = 0;
    Point corner;
    bool Shows() const { return showClock == 1 && powered == 1; }
    bool operator==(const LabClockLooks&) const = default;
};
LabClockLooks LabClockNow();

// The top-right corner of what the window shows of the canvas, which may be larger than the view
// and scrolled: where the clock stands, in the canvas's pixels.
Point LabClockCorner();
// The clock's hit area, the whole corner from just left of its frame to just below it: a select
// press there freezes or releases the flasks and the clock, a right press shows or hides it.
bool InLabClockCorner(int x, int y);

// "MM:SS.T" of a powered time in milliseconds.
std::string ClockText(int64_t ms);

// Every pixel the clock's drawing may touch (empty while it is hidden); a redraw draws it clipped
// to this box, so that taking it off again puts back only this box.
platform::CanvasBox LabClockBox(const LabClockLooks& clock);
void DrawPoweredClock(platform::Canvas& canvas, const LabClockLooks& clock, const FontRecord& labelFont);
// A running clock whose time alone changed: its time written again over the frame's fill, clipped
// to the time's line, which holds nothing else; false (nothing drawn) when the time is too wide for
// that line.
bool DrawPoweredClockTime(platform::Canvas& canvas, const LabClockLooks& clock);
// The same as the lab stands now, over a stroke growing between redraws.
void DrawPoweredClock(platform::Canvas& canvas);
// The clock lying over a dragged layer, drawn by the kept picture as the drag's record has it.
platform::LyingOver ClockLyingOver(const LabClockLooks& clock, const FontRecord& labelFont);

// The clock as the last redraw drew it, and the picture's pixels under it while it lies on the
// canvas: a redraw takes it off where it must (those pixels put back) and puts it over the picture
// again, so that a tick of a running lab draws the clock's box and what changed, not the whole lab.
// While a layer is dragged the kept picture draws the clock over it instead.
class ClockOverPicture {
  public:
    const LabClockLooks& Drawn() const { return drawn_; }
    // The canvas no longer holds what the last redraw left under the clock (another canvas, size or
    // revision, or the picture drawn whole): nothing kept is the picture's any more.
    void Forget() { under_.Release(); }
    // Before a step draws `boxes` again: the clock taken off where it moves or hides, or where the
    // step draws under it (what a clip reaches lies within a canvas pixel of its box); elsewhere it
    // stays on the canvas.
    void TakeOff(platform::Canvas& canvas, const LabClockLooks& now, const std::vector<LabBox>& boxes);
    // After the picture is drawn: the clock over it, clipped to its box. One still on the canvas is
    // drawn over itself where it changed (its frame is filled, so what it showed before leaves
    // nothing); a tick writes its time alone.
    void PutOver(platform::Canvas& canvas, const LabClockLooks& now, const FontRecord& labelFont);
    // The kept picture of a drag drew it (ClockLyingOver).
    void KeptInPicture(const LabClockLooks& now) { drawn_ = now; }

  private:
    LabClockLooks drawn_;
    platform::KeptUnder under_;
};
