// Two three-terminal parts in series, A (M1) at the left and B (the last member) at the right end
// of the lower row, both stub up, with E (M2) bridging their sliders' junction and the point
// between them. The lower junction runs along the lower row's middle to A's and B's inner ends
// (or PA and PB); E's right end drops onto it. The upper junction joins the sliders (or SA and
// SB) and E's left end: along Y + v/8, the top edge of E's place, in the kinds without slider
// elements, along the top row's middle in the others. Members that share a column are drawn as
// wide as the column. Every "∨" variant is the mirror image.
#include "diagram/render/arrangement.h"

namespace {

// Lays out ten diagram kinds as text, each with a size formula, coordinates and numbered steps for
// placing members and wiring them. From the left lead the path goes down xL to A's outer end,
// through the lower row to B's outer end, and up xR to the right lead. A second path leaves both
// sliders upward and meets at E's left end, so E is the one member between the upper and the lower
// junction. The kinds differ in which of the slots beside A and B, in the top and lower rows, hold
// an element and which are bridged by plain wire.
const ArrangementRows kRows("slider-to-slider pairs", R"(
let xL = X + u/4
let xR = X + W − u/4
let mid = Y + H/2
let yU = Y + v/8

kind ┴
members 3, three-terminal 1, 3
fill w1 + w2 + w3 + 0.5 by max(h1, h3) + h2 + 0.125
by pole
let R = v·max(h1, h3)
let yB = Y + H − R/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yB .. mid
  2. line xR at yB .. mid
  3. place M1 at (xL, yU + v·h2), size u·w1 × R, side S1
  4. line xL + u·w1/2 at yU .. yU + v·h2
  5. place M3 at (xL + u·w1 + u·w2, yU + v·h2), size u·w3 × R, side S2
  6. line xL + u·w1 + u·w2 + u·w3/2 at yU .. yU + v·h2
  7. place M2 at (xL + u·w1, yU), size u·w2 × v·h2
  8. line xL + u·w1 at yU .. yU + v·h2/2
  9. line xL + u·w1 + u·w2 at yB .. yU + v·h2/2
  10. line xL + u·w1/2 .. xR − u·w3/2 at yU
  11. line xL + u·w1 .. xR − u·w3 at yB
  12. dot at (xL + u·w1, yU)
  13. dot at (xR − u·w3, yB)
∨ = mirror of ∧, order M3, M1, M2′

// PA after A.
kind ┬
members 4, three-terminal 1, 4
fill w1 + w2 + w3 + w4 + 0.5 by max(h1, h3, h4) + h2 + 0.125
by pole
let R = v·max(h1, h3, h4)
let yB = Y + H − R/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yB .. mid
  2. line xR at yB .. mid
  3. place M1 at (xL, yU + v·h2), size u·w1 × R, side S1
  4. line xL + u·w1/2 at yU .. yU + v·h2
  5. place M3 at (xL + u·w1, yU + v·h2), size u·w3 × R
  6. place M4 at (xL + u·w1 + u·w2 + u·w3, yU + v·h2), size u·w4 × R, side S2
  7. line xL + u·w1 + u·w2 + u·w3 + u·w4/2 at yU .. yU + v·h2
  8. place M2 at (xL + u·w1 + u·w3, yU), size u·w2 × v·h2
  9. line xL + u·w1 + u·w3 at yU .. yU + v·h2/2
  10. line xL + u·w1 + u·w2 + u·w3 at yB .. yU + v·h2/2
  11. line xL + u·w1/2 .. xR − u·w4/2 at yU
  12. line xL + u·w1 + u·w3 .. xR − u·w4 at yB
  13. dot at (xL + u·w1 + u·w3, yU)
  14. dot at (xR − u·w4, yB)
∨ = mirror of ∧, order M4, M3′, M1, M2′

// SA on A's slider, alone in the top row.
kind ┵
members 4, three-terminal 1, 4
fill w1 + w2 + w3 + w4 + 0.5 by max(h1, h4) + h2 + h3
by pole
let R = v·max(h1, h4)
let yB = Y + H − R/2
let yT = Y + v·h3/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yB .. mid
  2. line xR at yB .. mid
  3. place M3 at (xL + u·w1, Y), size u·w3 × v·h3
  4. place M1 at (xL, Y + v·h2 + v·h3), size u·w1 × R, side S1
  5. line xL + u·w1/2 at yT .. Y + v·h2 + v·h3
  6. place M4 at (xL + u·w1 + u·w2 + u·w3, Y + v·h2 + v·h3), size u·w4 × R, side S2
  7. line xL + u·w1 + u·w2 + u·w3 + u·w4/2 at yT .. Y + v·h2 + v·h3
  8. place M2 at (xL + u·w1 + u·w3, Y + v·h3), size u·w2 × v·h2
  9. line xL + u·w1 + u·w3 at yT .. Y + v·h3 + v·h2/2
  10. line xL + u·w1 + u·w2 + u·w3 at yB .. Y + v·h3 + v·h2/2
  11. line xL + u·w1/2 .. xL + u·w1 at yT
  12. line xL + u·w1 + u·w3 .. xR − u·w4/2 at yT
  13. line xL + u·w1 .. xR − u·w4 at yB
  14. dot at (xL + u·w1 + u·w3, yT)
  15. dot at (xR − u·w4, yB)
∨ = mirror of ∧, order M4, M3′, M1, M2′

// PA under SA in one column right of A.
kind ┭
members 5, three-terminal 1, 5
fill w1 + max(w3, w4) + w2 + w5 + 0.5 by max(h1, h3, h5) + h2 + h4
by pole
let R = v·max(h1, h3, h5)
let C = u·max(w3, w4)
let yB = Y + H − R/2
let yT = Y + v·h4/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yB .. mid
  2. line xR at yB .. mid
  3. place M1 at (xL, Y + v·h2 + v·h4), size u·w1 × R, side S1
  4. line xL + u·w1/2 at yT .. Y + v·h2 + v·h4
  5. line xL + u·w1/2 .. xL + u·w1 at yT
  6. place M3 at (xL + u·w1, Y + v·h2 + v·h4), size C × R
  7. place M4 at (xL + u·w1, Y), size C × v·h4
  8. place M5 at (xL + u·w1 + u·w2 + C, Y + v·h2 + v·h4), size u·w5 × R, side S2
  9. line xL + u·w1 + u·w2 + C + u·w5/2 at yT .. Y + v·h2 + v·h4
  10. place M2 at (xL + u·w1 + C, Y + v·h4), size u·w2 × v·h2
  11. line xL + u·w1 + C at yT .. Y + v·h4 + v·h2/2
  12. line xL + u·w1 + u·w2 + C at yB .. Y + v·h4 + v·h2/2
  13. line xL + u·w1 + C .. xR − u·w5/2 at yT
  14. line xL + u·w1 + C .. xR − u·w5 at yB
  15. dot at (xL + u·w1 + C, yT)
  16. dot at (xR − u·w5, yB)
∨ = mirror of ∧, order M5, M2′, M4′, M3′, M1

// PA after A, SB on B's slider, alone in the top row.
kind ┶
members 5, three-terminal 1, 5
fill w1 + w2 + w3 + w4 + w5 + 0.5 by max(h1, h3, h5) + h2 + h4
by pole
let R = v·max(h1, h3, h5)
let yB = Y + H − R/2
let yT = Y + v·h4/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yB .. mid
  2. line xR at yB .. mid
  3. place M1 at (xL, Y + v·h2 + v·h4), size u·w1 × R, side S1
  4. line xL + u·w1/2 at yT .. Y + v·h2 + v·h4
  5. line xL + u·w1/2 .. xL + u·w1 + u·w2 + u·w3 at yT
  6. place M3 at (xL + u·w1, Y + v·h2 + v·h4), size u·w3 × R
  7. place M2 at (xL + u·w1 + u·w3, Y + v·h4), size u·w2 × v·h2
  8. line xL + u·w1 + u·w3 at yT .. Y + v·h4 + v·h2/2
  9. line xL + u·w1 + u·w2 + u·w3 at yB .. Y + v·h4 + v·h2/2
  10. place M4 at (xL + u·w1 + u·w2 + u·w3, Y), size u·w4 × v·h4
  11. place M5 at (xL + u·w1 + u·w2 + u·w3 + u·w4, Y + v·h2 + v·h4), size u·w5 × R, side S2
  12. line xR − u·w5/2 at yT .. Y + v·h2 + v·h4
  13. line xR − u·w5 .. xR − u·w5/2 at yT
  14. line xL + u·w1 + u·w3 .. xR − u·w5 at yB
  15. dot at (xL + u·w1 + u·w3, yT)
  16. dot at (xR − u·w4 − u·w5, yB)
∨ = mirror of ∧, order M5, M4′, M2′, M3′, M1

// PA after A and PB before B, E over the gap between them.
kind ┮
members 5, three-terminal 1, 5
fill w1 + w2 + w3 + w4 + w5 + 0.5 by max(h1, h3, h4, h5) + h2 + 0.125
by pole
let R = v·max(h1, h3, h4, h5)
let yB = Y + H − R/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yB .. mid
  2. line xR at yB .. mid
  3. place M1 at (xL, yU + v·h2), size u·w1 × R, side S1
  4. line xL + u·w1/2 at yU .. yU + v·h2
  5. place M3 at (xL + u·w1, yU + v·h2), size u·w3 × R
  6. place M2 at (xL + u·w1 + u·w3, yU), size u·w2 × v·h2
  7. line xL + u·w1 + u·w3 at yU .. yU + v·h2/2
  8. line xL + u·w1 + u·w2 + u·w3 at yB .. yU + v·h2/2
  9. place M4 at (xL + u·w1 + u·w2 + u·w3, yU + v·h2), size u·w4 × R
  10. place M5 at (xL + u·w1 + u·w2 + u·w3 + u·w4, yU + v·h2), size u·w5 × R, side S2
  11. line xR − u·w5/2 at yU .. yU + v·h2
  12. line xL + u·w1/2 .. xR − u·w5/2 at yU
  13. line xL + u·w1 + u·w3 .. xR − u·w4 − u·w5 at yB
  14. dot at (xL + u·w1 + u·w3, yU)
  15. dot at (xR − u·w4 − u·w5, yB)
∨ = mirror of ∧, order M5, M4′, M2′, M3′, M1

// SA and SB in the top row, E between their columns.
kind ┷
members 5, three-terminal 1, 5
fill w1 + w2 + w3 + w4 + w5 + 0.5 by max(h1, h5) + h2 + max(h3, h4)
by pole
let R1 = v·max(h3, h4)
let R = v·max(h1, h5)
let yB = Y + H − R/2
let yT = Y + R1/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yB .. mid
  2. line xR at yB .. mid
  3. place M1 at (xL, Y + R1 + v·h2), size u·w1 × R, side S1
  4. line xL + u·w1/2 at yT .. Y + R1 + v·h2
  5. line xL + u·w1/2 .. xL + u·w1 at yT
  6. place M3 at (xL + u·w1, Y), size u·w3 × R1
  7. place M2 at (xL + u·w1 + u·w3, Y + R1), size u·w2 × v·h2
  8. line xL + u·w1 + u·w3 at yT .. Y + R1 + v·h2/2
  9. line xL + u·w1 + u·w2 + u·w3 at yB .. Y + R1 + v·h2/2
  10. place M4 at (xL + u·w1 + u·w2 + u·w3, Y), size u·w4 × R1
  11. line xL + u·w1 + u·w3 .. xL + u·w1 + u·w2 + u·w3 at yT
  12. place M5 at (xL + u·w1 + u·w2 + u·w3 + u·w4, Y + R1 + v·h2), size u·w5 × R, side S2
  13. line xR − u·w5/2 at yT .. Y + R1 + v·h2
  14. line xR − u·w5/2 .. xR − u·w5 at yT
  15. line xL + u·w1 .. xR − u·w5 at yB
  16. dot at (xL + u·w1 + u·w3, yT)
  17. dot at (xR − u·w4 − u·w5, yB)
∨ = mirror of ∧, order M5, M4′, M2′, M3′, M1

// SA over PA right of A, E, then SB in the top row.
kind ┯
members 6, three-terminal 1, 6
fill w1 + max(w3, w4) + w2 + w5 + w6 + 0.5 by max(h1, h3, h6) + h2 + max(h4, h5)
by pole
let R1 = v·max(h4, h5)
let R = v·max(h1, h3, h6)
let C = u·max(w3, w4)
let yB = Y + H − R/2
let yT = Y + R1/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yB .. mid
  2. line xR at yB .. mid
  3. place M1 at (xL, Y + R1 + v·h2), size u·w1 × R, side S1
  4. line xL + u·w1/2 at yT .. Y + R1 + v·h2
  5. line xL + u·w1/2 .. xL + u·w1 at yT
  6. place M3 at (xL + u·w1, Y + R1 + v·h2), size C × R
  7. place M4 at (xL + u·w1, Y), size C × R1
  8. place M2 at (xL + u·w1 + C, Y + R1), size u·w2 × v·h2
  9. line xL + u·w1 + C at yT .. Y + R1 + v·h2/2
  10. line xL + u·w1 + u·w2 + C at yB .. Y + R1 + v·h2/2
  11. place M5 at (xL + u·w1 + u·w2 + C, Y), size u·w5 × R1
  12. line xL + u·w1 + C .. xL + u·w1 + u·w2 + C at yT
  13. place M6 at (xL + u·w1 + u·w2 + u·w5 + C, Y + R1 + v·h2), size u·w6 × R, side S2
  14. line xR − u·w6/2 at yT .. Y + R1 + v·h2
  15. line xR − u·w6/2 .. xR − u·w6 at yT
  16. line xL + u·w1 + C .. xR − u·w6 at yB
  17. dot at (xL + u·w1 + C, yT)
  18. dot at (xR − u·w5 − u·w6, yB)
∨ = mirror of ∧, order M6, M5′, M2′, M4′, M3′, M1

// SA over PA right of A, E, then PB before B.
kind ┸
members 6, three-terminal 1, 6
fill w1 + max(w3, w4) + w2 + w5 + w6 + 0.5 by max(h1, h3, h5, h6) + h2 + h4
by pole
let R = v·max(h1, h3, h5, h6)
let C = u·max(w3, w4)
let yB = Y + H − R/2
let yT = Y + v·h4/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yB .. mid
  2. line xR at yB .. mid
  3. place M1 at (xL, Y + v·h2 + v·h4), size u·w1 × R, side S1
  4. line xL + u·w1/2 at yT .. Y + v·h2 + v·h4
  5. line xL + u·w1/2 .. xL + u·w1 at yT
  6. place M3 at (xL + u·w1, Y + v·h2 + v·h4), size C × R
  7. place M4 at (xL + u·w1, Y), size C × v·h4
  8. place M2 at (xL + u·w1 + C, Y + v·h4), size u·w2 × v·h2
  9. line xL + u·w1 + C at yT .. Y + v·h4 + v·h2/2
  10. line xL + u·w1 + u·w2 + C at yB .. Y + v·h4 + v·h2/2
  11. place M5 at (xL + u·w1 + u·w2 + C, Y + v·h2 + v·h4), size u·w5 × R
  12. place M6 at (xL + u·w1 + u·w2 + u·w5 + C, Y + v·h2 + v·h4), size u·w6 × R, side S2
  13. line xR − u·w6/2 at yT .. Y + v·h2 + v·h4
  14. line xL + u·w1 + C .. xR − u·w6/2 at yT
  15. line xL + u·w1 + C .. xR − u·w5 − u·w6 at yB
  16. dot at (xL + u·w1 + C, yT)
  17. dot at (xR − u·w5 − u·w6, yB)
∨ = mirror of ∧, order M6, M5′, M2′, M4′, M3′, M1

// SA over PA right of A, SB over PB left of B, E between the two columns.
kind ┰
members 7, three-terminal 1, 7
fill w1 + max(w3, w4) + w2 + max(w5, w6) + w7 + 0.5 by max(h1, h3, h6, h7) + h2 + max(h4, h5)
by pole
let R1 = v·max(h4, h5)
let R = v·max(h1, h3, h6, h7)
let C1 = u·max(w3, w4)
let C2 = u·max(w5, w6)
let yB = Y + H − R/2
let yT = Y + R1/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yB .. mid
  2. line xR at yB .. mid
  3. place M1 at (xL, Y + R1 + v·h2), size u·w1 × R, side S1
  4. line xL + u·w1/2 at yT .. Y + R1 + v·h2
  5. line xL + u·w1/2 .. xL + u·w1 at yT
  6. place M3 at (xL + u·w1, Y + R1 + v·h2), size C1 × R
  7. place M4 at (xL + u·w1, Y), size C1 × R1
  8. place M2 at (xL + u·w1 + C1, Y + R1), size u·w2 × v·h2
  9. line xL + u·w1 + C1 at yT .. Y + R1 + v·h2/2
  10. line xL + u·w1 + u·w2 + C1 at yB .. Y + R1 + v·h2/2
  11. place M5 at (xL + u·w1 + u·w2 + C1, Y), size C2 × R1
  12. line xL + u·w1 + C1 .. xL + u·w1 + u·w2 + C1 at yT
  13. place M6 at (xL + u·w1 + u·w2 + C1, Y + R1 + v·h2), size C2 × R
  14. place M7 at (xL + u·w1 + u·w2 + C1 + C2, Y + R1 + v·h2), size u·w7 × R, side S2
  15. line xR − u·w7/2 at yT .. Y + R1 + v·h2
  16. line xR − u·w7/2 .. xR − u·w7 at yT
  17. line xL + u·w1 + C1 .. xR − u·w7 − C2 at yB
  18. dot at (xL + u·w1 + C1, yT)
  19. dot at (xR − u·w7 − C2, yB)
∨ = mirror of ∧, order M7, M6′, M5′, M2′, M4′, M3′, M1
)");

}  // namespace
