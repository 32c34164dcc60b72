// The meters' timer: every loaded meter's disc turns by 200 / load units a tick, one turn being
// 200 units; every 251st turn steps the counter digit 0..5. The canvas is redrawn only when some
// meter's picture changes, at most once a tick.
#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "model/house_kinds.h"
#include "model/house_states.h"

namespace {

constexpr double kTolerance = 1e-7;
constexpr double kTurn = 200;
constexpr double kTurnsPerDigit = 250;  // a digit step when the count passes it: every 251st turn
constexpr double kLastDigit = 5;

// A gesture whose drawing the tick must not disturb. A new arrow and a drag of the whole scene
// are left out: the meters keep turning under them.
bool GestureUnderWay() {
    const GridGestureState& g = GridGestureOf(HouseEditor());
    return g.wiringInProgress == 1 || g.strokeInProgress == 1 || g.componentMoved == 1 ||
           g.annotationMoved == 1 || g.arrowMoved == 1 || g.drawingMoved == 1;
}

// Whether the disc's move from `old` to `cur` (rounded positions) changes the meter's picture.
bool DiscMoveShows(int glyph, double old, double cur) {
    switch (glyph) {
        case kHouseMeterDisc:  // the bar shows for 26..95 and moves with the disc
            return cur > old && !(old <= 25 && cur <= 25) && !(old >= 96 && cur >= 96);
        case kHouseMeterElectronic:  // the pulse lamp lights at 26 and goes out at 91
            return (old <= 25 && cur > 25) || (old <= 90 && cur > 90);
        default:
            return false;
    }
}

}  // namespace

void OnMeterDiscTick() {
    if (HouseAnalysisBusy == 1 || GestureUnderWay()) return;
    bool redraw = false;
    List<Component>& items = HouseEditor().scene->components;
    const int n = items.Count();
    for (int i = 1; i <= n; ++i) {
        Component& meter = items[i];
        if (HouseKindOf(meter.kind) != HouseKind::Meter || !(meter.MeterLoad() > kTolerance)) continue;
        double next = meter.DiscPosition() + kTurn / meter.MeterLoad();
        if (next - kTurn > kTolerance) {
            next -= kTurn;
            meter.TurnCount() += 1;
            if (meter.TurnCount() - kTurnsPerDigit > kTolerance) {
                meter.TurnCount() = 0;
                meter.CounterDigit() += 1;
                redraw = true;
                if (meter.CounterDigit() - kLastDigit > kTolerance) meter.CounterDigit() = 0;
            }
        }
        if (DiscMoveShows(meter.glyph, RoundedDiscPosition(meter.DiscPosition()), RoundedDiscPosition(next)))
            redraw = true;
        meter.DiscPosition() = next;
    }
    if (redraw) RedrawHouseWindow();
}
