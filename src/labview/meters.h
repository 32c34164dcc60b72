#pragma once
// Needles, zero knobs and the scale texts of the meters whose range the user can change.
#include <string>

#include "model/records.h"
#include "platform/canvas/canvas.h"

inline constexpr double DegreesToRadians = 0.01745329251944;

// A black needle of that width from the pivot at `angleDeg` (screen degrees: 0 right,
// clockwise), with a filled black cap of `capRadius` on the pivot.
void DrawNeedle(platform::Canvas& canvas, int px, int py, int length, int width, int capRadius,
                double angleDeg);
// Where DrawNeedle puts the needle's tip, from the pivot: its drawing depends on the angle only
// through this, so a reading that moves the needle by less than a pixel changes nothing drawn.
Point NeedleTipOffset(int length, double angleDeg);

// The zero screw's picture 1..10 for a needle rest: each 0.6° of zero error turns it 36°.
int ZeroKnobIndex(double restAngle);

// The scale numbers (0, 1/5, … of full scale) and the unit of a dial face that prints none.
struct DialTexts {
    TextList numbers;     // six texts
    List<Point> centres;  // where each number is centred on the 441 × 232 face
    std::string unit;
    Point unitCentre{220, 128};
};
DialTexts ComposeDialTexts(const Component& meter);
