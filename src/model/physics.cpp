#include "model/physics.h"

#include <cmath>
#include <cstdlib>

double WireResistance(int material, double length, double diameter) {
    static const double kResistivity[] = {1e-6, 5e-7, 9.78e-8, 2.83e-8, 1.75e-8};
    if (material < 1 || material > 5) return 0;
    // A zero diameter would hand the analysis an infinite resistance.
    if (!(diameter > 1e-7)) return 0;
    double d = diameter / 1000;
    double area = 3.1415926535 * (d * d) / 4;  // square first: the stored values depend on this order
    return kResistivity[material - 1] * (length / 100) / area;
}

int WireLengthPixels(int length) {
    return static_cast<int>(std::lround(length * kBenchPixelsPerCm));
}

int ClipXForWireLength(int length, int firstOffset) {
    return firstOffset + WireLengthPixels(length) + kBenchBlockGap;
}

int FirstClipXForWireLength(int length, int secondOffset) {
    return secondOffset - WireLengthPixels(length) - kBenchBlockGap;
}

double BenchWireLength(int firstOffset, int secondOffset) {
    const double pixels = (double(secondOffset) + 7) - (double(firstOffset) + 36);
    // Tenths, halves away from zero.
    long long tenths = std::llround(pixels / kBenchPixelsPerCm * 10);
    if (std::llabs(tenths) % 10 == 9) tenths += 1;
    return static_cast<double>(tenths) / 10;
}
