/*
 * Carries flask temperatures from one analysis to the next: settling resets or bounds them and
 * sets LabPowered, without which the timed heating step does nothing.
 */
#include "analysis/flask_heating.h"

#include <algorithm>
#include <cmath>

#include "analysis/lab_analysis.h"
#include "analysis/lab_elements.h"
#include "model/lab_kinds.h"
#include "model/lab_state.h"
#include "model/scene.h"

void SettleLabFlasks(List<Component>& components, const std::vector<int>& flasks) {
    int powered = 0;
    for (int i : flasks) {
        Component& c = components[i];
        if (!c.results.Powered) c.extra = RoomTemperature;
        // std::clamp would let a NaN through, so finiteness is tested first.
        c.extra =
            std::isfinite(c.extra) ? std::clamp(c.extra, RoomTemperature, ThermometerTop) : RoomTemperature;
        if (c.results.Powered) powered = 1;
    }
    // LabPowered still holds the previous analysis's state here; assigning it earlier would hide
    // the power-up.
    if (powered && !LabPowered) PoweredTimeMs = 0;
    LabPowered = powered;
}

int HeatLabFlasks(int elapsedMs) {
    if (AnalysisBusy == 1 || LabPowered == 0 || ClockFrozen == 1) return 0;
    PoweredTimeMs += elapsedMs;
    for (Component& c : LabScene.components) {
        if (LabKindOf(c) != kKindFlask || !c.results.Powered) continue;
        const double power = std::isfinite(c.results.Power) ? std::abs(c.results.Power) : 0.0;
        const double t = std::isfinite(c.extra) ? c.extra : RoomTemperature;
        // Power times seconds gives the heat: 6 W over 50 ms adds 0.3 J.
        c.extra = std::min(ThermometerTop, t + power * (elapsedMs / 1000.0) / KeroseneHeatCapacity);
    }
    return 1;
}
