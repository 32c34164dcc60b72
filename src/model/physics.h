#pragma once
// Wire resistance and the wire test bench's pixel geometry.

// Resistance in ohms of a wire of material 1..5 ("镍铬合金丝", "铜镍合金丝", "铁丝", "铝丝", "铜丝"),
// length in cm and diameter in mm; 0 for any other material and for a diameter not above 1e-7.
double WireResistance(int material, double length, double diameter);

// A whole-centimetre length in bench pixels (5.8625 px per cm, halves away from zero).
int WireLengthPixels(int length);
// Offset of the bench's second block for a length, given the first block's offset.
int ClipXForWireLength(int length, int firstOffset);
// Offset of the first block for a length, given the second block's offset.
int FirstClipXForWireLength(int length, int secondOffset);
