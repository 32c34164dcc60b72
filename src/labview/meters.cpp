#include "labview/meters.h"

#include <cmath>
#include <cstdio>

#include "model/lab_kinds.h"

namespace {
constexpr double kEps = 1e-7;
}

void DrawNeedle(platform::Canvas& canvas, int px, int py, int length, int width, int capRadius,
                double angleDeg) {
    const Point tip = NeedleTipOffset(length, angleDeg);
    canvas.SetPen(platform::PenSolid, width, 0);
    canvas.Line(px, py, px + tip.x, py + tip.y);
    canvas.SetPenWidth(1);
    canvas.SetBrush(platform::BrushSolid, 0);
    // The box's right and bottom edges lie outside the shape.
    canvas.Ellipse(px - capRadius, py - capRadius, px + capRadius + 1, py + capRadius + 1);
}

Point NeedleTipOffset(int length, double angleDeg) {
    const double a = angleDeg * DegreesToRadians;
    return {static_cast<int>(length * std::cos(a)), static_cast<int>(length * std::sin(a))};
}

int ZeroKnobIndex(double restAngle) {
    long k = std::lround((restAngle - 230.8) / 0.6);
    return static_cast<int>(((k % 10) + 10) % 10 + 1);
}

DialTexts ComposeDialTexts(const Component& meter) {
    DialTexts t;
    const bool voltmeter = LabKindOf(meter) == kKindVoltmeter;
    double r = voltmeter ? meter.ratedVoltage : meter.ratedCurrent;
    if (!(r > kEps)) r = 1;  // also a range that is not a number
    double factor = 1;
    const char* unit;
    if (voltmeter) {
        if (r < 1 - kEps) {
            unit = "mV";
            factor = 1e3;
        } else if (r < 1000 - kEps) {
            unit = "V";
        } else {
            unit = "kV";
            factor = 1e-3;
        }
    } else {
        if (r < 0.001 - kEps) {
            unit = "μA";
            factor = 1e6;
        } else if (r < 1 - kEps) {
            unit = "mA";
            factor = 1e3;
        } else {
            unit = "A";
        }
    }
    t.unit = std::string(unit);
    for (int k = 0; k <= 5; ++k) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.4g", r * k / 5 * factor);
        t.numbers.Append(buf);
        double a = (230.8 + 78.4 * k / 5) * DegreesToRadians;
        t.centres.Append(
            Point{220 + static_cast<int>(150 * std::cos(a)), 215 + static_cast<int>(150 * std::sin(a))});
    }
    return t;
}
