#pragma once
// The analysis-results part of a lab component: written by the lab analysis, read by the
// lab drawing and the instruments. Plain data; not carried by the scene text.
#include <cstdint>
#include <string>

struct AnalysisResult {
    // V(∧) − V(∨), 0 across two islands; rheostat: V(左∧) − V(bar).
    double TermVoltage = 0;
    // Current from "∧" to "∨" (sources: delivered out of "+"); rheostat: "左∧" to the bar.
    double Current = 0;
    double TermVoltage2 = 0;  // rheostat: V(bar) − V(右∨)
    double Current2 = 0;      // rheostat: from the bar to "右∨"
    double Power = 0;
    int32_t LampLook = 0;            // 0 dark, 1 red filament, 2 dim, 3 bright, 4 dazzling
    double FilamentTemperature = 0;  // temperature lamp, °C
    int32_t Ringing = 0;
    int32_t MotorSpeed = 0;      // 0 stands, 1 slow, 2 medium, 3 fast
    int32_t MotorDirection = 0;  // 1 clockwise, −1 anticlockwise, 0 standing
    int32_t MotorFrame = 0;      // picture entry 16..19 (0 counts as 16); only the animation advances it
    int32_t DiodeConducting = 0;
    int32_t DiodeLit = 0;
    int32_t Powered = 0;        // heating flask carries current
    int32_t SourceShorted = 0;  // power supply
    double Deflection = 0;      // signed fraction of full scale
    int32_t OverRange = 0;
    int32_t Reversed = 0;
    double MeterValue = 0;  // A, V, or Ω on the multimeter's ohm ranges

    bool operator==(const AnalysisResult&) const = default;
};
