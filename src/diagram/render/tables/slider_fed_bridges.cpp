// A bridge of two three-terminal parts fed at A's slider: A (M1) and the element on its other end
// in the top row, E (M2) and the element to B's slider in the middle row, the element to B's first
// end and B (the last member) in the bottom row, below a margin of v/8. The junction N1 is the
// rail at the left column's left edge, N2 the vertical at its right edge. The "∧" lead's top wire
// ends above A's centre.
//
// The "∨" variant mirrors the middle and bottom rows; the top row stands rightwards from the N2
// line rather than against the N1 rail, and a narrower top row is closed to the N1 rail by a
// filling wire.
#include "diagram/render/arrangement.h"

namespace {

const ArrangementRows kRows("slider-fed bridges", R"(
let xL = X + u/4
let xR = X + W − u/4
let mid = Y + H/2
let yU = Y + v/8

// A on the N1 rail, M3 on A's other end, M4 to B's first end, M5 to B's slider.
kind ┫
members 6, three-terminal 1, 6
fill max(w1 + w3, w2, w4) + w5 + w6 + 0.75 by max(h1, h3) + max(h2, h5) + max(h4, h6) + 0.125
by pole
let R1 = v·max(h1, h3)
let R2 = v·max(h2, h5)
let R3 = v·max(h4, h6)
let C = u·max(w1 + w3, w2, w4)
let gap = u·w1 + u·w3 − C
let yM = yU + R1 + R2/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yU .. mid
  2. line xR at Y + H − R3/2 .. mid
  3. line xL .. X + u/2 + u·w1/2 at yU
  4. place M1 at (X + u/2, yU), size u·w1 × R1, side S1
  5. place M3 at (X + u/2 + u·w1, yU), size u·w3 × R1
  6. if gap < −1e-7: line X + u/2 + u·w1 + u·w3 .. X + u/2 + C at yU + R1/2
  7. line X + u/2 at yU + R1/2 .. Y + H − R3/2
  8. line X + u/2 + C at yU + R1/2 .. yM
  9. place M2 at (X + u/2, yU + R1), size C × R2
  10. place M5 at (X + u/2 + C, yU + R1), size u·w5 × R2
  11. line X + u/2 + u·w5 + C .. X + u/2 + u·w5 + C + u·w6/2 at yM
  12. line X + u/2 + u·w5 + C + u·w6/2 at yM .. yU + R1 + R2
  13. place M4 at (X + u/2, yU + R1 + R2), size C × R3
  14. place M6 at (X + u/2 + u·w5 + C, yU + R1 + R2), size u·w6 × R3, side S2
  15. line X + u/2 + C .. X + u/2 + u·w5 + C at yU + R1 + R2 + R3/2
  16. dot at (X + u/2, yM)
  17. dot at (X + u/2 + C, yM)
∨:
  1. line xL at Y + H − R3/2 .. mid
  2. line xR at yU .. mid
  3. line xR .. X + u/4 + u·w3 + u·w5 + u·w6 + u·w1/2 at yU
  4. place M6 at (xL, yU + R1 + R2), size u·w6 × R3, side S2″
  5. line X + u/4 + u·w6 .. X + u/4 + u·w5 + u·w6 at Y + H − R3/2
  6. place M4′ at (X + u/4 + u·w5 + u·w6, yU + R1 + R2), size C × R3
  7. place M5′ at (X + u/4 + u·w6, yU + R1), size u·w5 × R2
  8. place M3′ at (X + u/4 + u·w5 + u·w6, yU), size u·w3 × R1
  9. place M1 at (X + u/4 + u·w3 + u·w5 + u·w6, yU), size u·w1 × R1, side S1″
  10. if gap < −1e-7: line X + u/4 + u·w1 + u·w3 + u·w5 + u·w6 .. X + u/4 + u·w5 + u·w6 + C at yU + R1/2
  11. line X + u/4 + u·w5 + u·w6 at yU + R1/2 .. yM
  12. line X + W − u/2 at yU + R1/2 .. Y + H − R3/2
  13. place M2′ at (X + u/4 + u·w5 + u·w6, yU + R1), size C × R2
  14. line X + u/4 + u·w6/2 .. X + u/4 + u·w6 at yM
  15. line X + u/4 + u·w6/2 at yM .. yU + R1 + R2
  16. dot at (X + u/4 + u·w5 + u·w6, yM)
  17. dot at (X + W − u/2, yM)

// "┫" with M3 between N1 and A: the top row holds M3, A and M4.
kind ┣
members 7, three-terminal 1, 7
fill max(w1 + w3 + w4, w2, w5) + w6 + w7 + 0.75 by max(h1, h3, h4) + max(h2, h6) + max(h5, h7) + 0.125
by pole
let R1 = v·max(h1, h3, h4)
let R2 = v·max(h2, h6)
let R3 = v·max(h5, h7)
let C = u·max(w1 + w3 + w4, w2, w5)
let gap = u·w1 + u·w3 + u·w4 − C
let yM = yU + R1 + R2/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yU .. mid
  2. line xR at Y + H − R3/2 .. mid
  3. line xL .. X + u/2 + u·w3 + u·w1/2 at yU
  4. place M3 at (X + u/2, yU), size u·w3 × R1
  5. place M1 at (X + u/2 + u·w3, yU), size u·w1 × R1, side S1
  6. place M4 at (X + u/2 + u·w1 + u·w3, yU), size u·w4 × R1
  7. if gap < −1e-7: line X + u/2 + u·w1 + u·w3 + u·w4 .. X + u/2 + C at yU + R1/2
  8. line X + u/2 at yU + R1/2 .. Y + H − R3/2
  9. line X + u/2 + C at yU + R1/2 .. yM
  10. place M2 at (X + u/2, yU + R1), size C × R2
  11. place M6 at (X + u/2 + C, yU + R1), size u·w6 × R2
  12. line X + u/2 + u·w6 + C .. X + u/2 + u·w6 + C + u·w7/2 at yM
  13. line X + u/2 + u·w6 + C + u·w7/2 at yM .. yU + R1 + R2
  14. place M5 at (X + u/2, yU + R1 + R2), size C × R3
  15. place M7 at (X + u/2 + u·w6 + C, yU + R1 + R2), size u·w7 × R3, side S2
  16. line X + u/2 + C .. X + u/2 + u·w6 + C at Y + H − R3/2
  17. dot at (X + u/2, yM)
  18. dot at (X + u/2 + C, yM)
∨:
  1. line xL at Y + H − R3/2 .. mid
  2. line xR at yU .. mid
  3. line xR .. X + u/4 + u·w4 + u·w6 + u·w7 + u·w1/2 at yU
  4. place M7 at (xL, yU + R1 + R2), size u·w7 × R3, side S2″
  5. line X + u/4 + u·w7 .. X + u/4 + u·w6 + u·w7 at Y + H − R3/2
  6. place M5′ at (X + u/4 + u·w6 + u·w7, yU + R1 + R2), size C × R3
  7. place M6′ at (X + u/4 + u·w7, yU + R1), size u·w6 × R2
  8. place M4′ at (X + u/4 + u·w6 + u·w7, yU), size u·w4 × R1
  9. place M1 at (X + u/4 + u·w4 + u·w6 + u·w7, yU), size u·w1 × R1, side S1″
  10. place M3′ at (X + u/4 + u·w1 + u·w4 + u·w6 + u·w7, yU), size u·w3 × R1
  11. if gap < −1e-7: line X + u/4 + u·w1 + u·w3 + u·w4 + u·w6 + u·w7 .. X + u/4 + u·w6 + u·w7 + C at yU + R1/2
  12. line X + u/4 + u·w6 + u·w7 at yU + R1/2 .. yM
  13. line X + W − u/2 at yU + R1/2 .. Y + H − R3/2
  14. place M2′ at (X + u/4 + u·w6 + u·w7, yU + R1), size C × R2
  15. line X + u/4 + u·w7/2 .. X + u/4 + u·w7 at yM
  16. line X + u/4 + u·w7/2 at yM .. yU + R1 + R2
  17. dot at (X + u/4 + u·w6 + u·w7, yM)
  18. dot at (X + W − u/2, yM)
)");

}  // namespace
