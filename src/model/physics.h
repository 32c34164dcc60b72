#pragma once
// Wire resistance and the wire test bench's pixel geometry.

// Resistance in ohms of a wire of material 1..5 ("镍铬合金丝", "铜镍合金丝", "铁丝", "铝丝", "铜丝"),
// length in cm and diameter in mm; 0 for any other material and for a diameter not above 1e-7.
double WireResistance(int material, double length, double diameter);

// The bench's scale, and the pixels between its two blocks that hold no wire.
inline constexpr double kBenchPixelsPerCm = 5.8625;
inline constexpr int kBenchBlockGap = 29;

// The wire's length in cm between blocks at these offsets, to one decimal; a length whose tenths
// digit comes out as 9 is raised to the next tenth (9.9 shows as 10.0).
double BenchWireLength(int firstOffset, int secondOffset);

// A whole-centimetre length in bench pixels (5.8625 px per cm, halves away from zero).
int WireLengthPixels(int length);
// Offset of the bench's second block for a length, given the first block's offset.
int ClipXForWireLength(int length, int firstOffset);
// Offset of the first block for a length, given the second block's offset.
int FirstClipXForWireLength(int length, int secondOffset);
