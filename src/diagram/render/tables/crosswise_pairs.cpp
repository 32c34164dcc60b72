// Two three-terminal parts joined crosswise: A (M1) in the top row at the left with its stub down,
// B (the last member) in the bottom row at the right with its stub up, E (M2) in the middle row.
// J1, left of E, joins A's slider (or SA) to B's inner end (or PB) along the bottom row's middle;
// J2, right of E, joins A's inner end (or PA) to B's slider (or SB) along the top row's middle.
// No margins; members that share a column are drawn as wide as the column. Every "∨" variant is
// the mirror image, A then at the top right.
#include "diagram/render/arrangement.h"

namespace {

const ArrangementRows kRows("crosswise pairs", R"(
let xL = X + u/4
let xR = X + W − u/4
let mid = Y + H/2

kind ┹
members 3, three-terminal 1, 3
fill w1 + w2 + w3 + 0.5 by h1 + h2 + h3
by pole
let yE = Y + v·h1 + v·h2/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + v·h1/2 .. mid
  2. line xR at Y + H − v·h3/2 .. mid
  3. place M1 at (xL, Y), size u·w1 × v·h1, stub down, side S1
  4. line xL + u·w1/2 at Y + v·h1 .. Y + v·h1 + v·h2 + v·h3/2
  5. line xL + u·w1 .. xR − u·w3/2 at Y + v·h1/2
  6. place M2 at (xL + u·w1, Y + v·h1), size u·w2 × v·h2
  7. line xL + u·w1/2 .. xL + u·w1 at yE
  8. line xL + u·w1 + u·w2 .. xL + u·w1 + u·w2 + u·w3/2 at yE
  9. place M3 at (xL + u·w1 + u·w2, Y + v·h1 + v·h2), size u·w3 × v·h3, side S2
  10. line xR − u·w3/2 at Y + v·h1/2 .. Y + v·h1 + v·h2
  11. line xL + u·w1/2 .. xR − u·w3 at Y + H − v·h3/2
  12. dot at (xL + u·w1/2, yE)
  13. dot at (xR − u·w3/2, yE)
∨ = mirror of ∧, order M3, M2′, M1

// PA over E in one column right of A.
kind ┱
members 4, three-terminal 1, 4
fill w1 + max(w2, w3) + w4 + 0.5 by max(h1, h3) + h2 + h4
by pole
let R1 = v·max(h1, h3)
let C = u·max(w2, w3)
let yE = Y + R1 + v·h2/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + R1/2 .. mid
  2. line xR at Y + H − v·h4/2 .. mid
  3. place M1 at (xL, Y), size u·w1 × R1, stub down, side S1
  4. line xL + u·w1/2 at Y + R1 .. Y + R1 + v·h2 + v·h4/2
  5. place M3 at (xL + u·w1, Y), size C × R1
  6. line xL + u·w1 + C .. xR − u·w4/2 at Y + R1/2
  7. place M2 at (xL + u·w1, Y + R1), size C × v·h2
  8. line xL + u·w1/2 .. xL + u·w1 at yE
  9. line xL + u·w1 + C .. xL + u·w1 + C + u·w4/2 at yE
  10. place M4 at (xL + u·w1 + C, Y + R1 + v·h2), size u·w4 × v·h4, side S2
  11. line xR − u·w4/2 at Y + R1/2 .. Y + R1 + v·h2
  12. line xL + u·w1/2 .. xR − u·w4 at Y + H − v·h4/2
  13. dot at (xL + u·w1/2, yE)
  14. dot at (xR − u·w4/2, yE)
∨ = mirror of ∧, order M4, M2′, M3′, M1

// SA then E in the middle row.
kind ┺
members 4, three-terminal 1, 4
fill w1 + w2 + w3 + w4 + 0.5 by h1 + max(h2, h3) + h4
by pole
let R2 = v·max(h2, h3)
let yE = Y + v·h1 + R2/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + v·h1/2 .. mid
  2. line xR at Y + H − v·h4/2 .. mid
  3. place M1 at (xL, Y), size u·w1 × v·h1, stub down, side S1
  4. line xL + u·w1/2 at Y + v·h1 .. yE
  5. line xL + u·w1 .. xR − u·w4/2 at Y + v·h1/2
  6. line xL + u·w1/2 .. xL + u·w1 at yE
  7. place M3 at (xL + u·w1, Y + v·h1), size u·w3 × R2
  8. place M2 at (xL + u·w1 + u·w3, Y + v·h1), size u·w2 × R2
  9. line xL + u·w1 + u·w3 at yE .. Y + H − v·h4/2
  10. line xL + u·w1 + u·w2 + u·w3 .. xR − u·w4/2 at yE
  11. place M4 at (xL + u·w1 + u·w2 + u·w3, Y + R2 + v·h1), size u·w4 × v·h4, side S2
  12. line xR − u·w4/2 at Y + v·h1/2 .. Y + R2 + v·h1
  13. line xL + u·w1 + u·w3 .. xR − u·w4 at Y + H − v·h4/2
  14. dot at (xL + u·w1 + u·w3, yE)
  15. dot at (xR − u·w4/2, yE)
∨ = mirror of ∧, order M4, M2′, M3′, M1

// SA in the middle row; PA over E in one column right of it.
kind ┲
members 5, three-terminal 1, 5
fill w1 + w4 + max(w2, w3) + w5 + 0.5 by max(h1, h3) + max(h2, h4) + h5
by pole
let R1 = v·max(h1, h3)
let R2 = v·max(h2, h4)
let C = u·max(w2, w3)
let yE = Y + R1 + R2/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + R1/2 .. mid
  2. line xR at Y + H − v·h5/2 .. mid
  3. place M1 at (xL, Y), size u·w1 × R1, stub down, side S1
  4. line xL + u·w1/2 at Y + R1 .. yE
  5. line xL + u·w1 .. xL + u·w1 + u·w4 at Y + R1/2
  6. line xL + u·w1/2 .. xL + u·w1 at yE
  7. place M3 at (xL + u·w1 + u·w4, Y), size C × R1
  8. line xL + u·w1 + u·w4 + C .. xR − u·w5/2 at Y + R1/2
  9. place M4 at (xL + u·w1, Y + R1), size u·w4 × R2
  10. place M2 at (xL + u·w1 + u·w4, Y + R1), size C × R2
  11. line xL + u·w1 + u·w4 at yE .. Y + H − v·h5/2
  12. line xL + u·w1 + u·w4 + C .. xR − u·w5/2 at yE
  13. place M5 at (xL + u·w1 + u·w4 + C, Y + R1 + R2), size u·w5 × v·h5, side S2
  14. line xR − u·w5/2 at Y + R1/2 .. Y + R1 + R2
  15. line xL + u·w1 + u·w4 .. xR − u·w5 at Y + H − v·h5/2
  16. dot at (xL + u·w1 + u·w4, yE)
  17. dot at (xR − u·w5/2, yE)
∨ = mirror of ∧, order M5, M2′, M3′, M4′, M1

// PA, E and PB in one column between A's and B's.
kind ┻
members 5, three-terminal 1, 5
fill w1 + max(w2, w3, w4) + w5 + 0.5 by max(h1, h3) + h2 + max(h4, h5)
by pole
let R1 = v·max(h1, h3)
let R3 = v·max(h4, h5)
let C = u·max(w2, w3, w4)
let yE = Y + R1 + v·h2/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + R1/2 .. mid
  2. line xR at Y + H − R3/2 .. mid
  3. place M1 at (xL, Y), size u·w1 × R1, stub down, side S1
  4. line xL + u·w1/2 at Y + R1 .. Y + R1 + v·h2 + R3/2
  5. place M3 at (xL + u·w1, Y), size C × R1
  6. line xL + u·w1 + C .. xR − u·w5/2 at Y + R1/2
  7. place M2 at (xL + u·w1, Y + R1), size C × v·h2
  8. line xL + u·w1/2 .. xL + u·w1 at yE
  9. line xL + u·w1 + C .. xL + u·w1 + C + u·w5/2 at yE
  10. place M4 at (xL + u·w1, Y + R1 + v·h2), size C × R3
  11. line xL + u·w1/2 .. xL + u·w1 at Y + H − R3/2
  12. place M5 at (xL + u·w1 + C, Y + R1 + v·h2), size u·w5 × R3, side S2
  13. line xR − u·w5/2 at Y + R1/2 .. Y + R1 + v·h2
  14. dot at (xL + u·w1/2, yE)
  15. dot at (xR − u·w5/2, yE)
∨ = mirror of ∧, order M5, M4′, M2′, M3′, M1

// PA over E in one column right of A; SB right of E; J2 at the column's right edge.
kind ┳
members 5, three-terminal 1, 5
fill w1 + max(w2, w3) + w4 + w5 + 0.5 by max(h1, h3) + max(h2, h4) + h5
by pole
let R1 = v·max(h1, h3)
let R2 = v·max(h2, h4)
let C = u·max(w2, w3)
let yE = Y + R1 + R2/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + R1/2 .. mid
  2. line xR at Y + H − v·h5/2 .. mid
  3. place M1 at (xL, Y), size u·w1 × R1, stub down, side S1
  4. line xL + u·w1/2 at Y + R1 .. Y + R1 + R2 + v·h5/2
  5. place M3 at (xL + u·w1, Y), size C × R1
  6. line xL + u·w1 + C at Y + R1/2 .. yE
  7. place M2 at (xL + u·w1, Y + R1), size C × R2
  8. line xL + u·w1/2 .. xL + u·w1 at yE
  9. place M4 at (xL + u·w1 + C, Y + R1), size u·w4 × R2
  10. line xR − u·w5/2 .. xR − u·w5 at yE
  11. place M5 at (xL + u·w1 + u·w4 + C, Y + R1 + R2), size u·w5 × v·h5, side S2
  12. line xR − u·w5/2 at yE .. Y + R1 + R2
  13. line xL + u·w1/2 .. xR − u·w5 at Y + H − v·h5/2
  14. dot at (xL + u·w1/2, yE)
  15. dot at (xR − u·w4 − u·w5, yE)
∨ = mirror of ∧, order M5, M4′, M2′, M3′, M1

// SA, E and SB side by side in the middle row.
kind ╄
members 5, three-terminal 1, 5
fill w1 + w2 + w3 + w4 + w5 + 0.5 by h1 + max(h2, h3, h4) + h5
by pole
let R2 = v·max(h2, h3, h4)
let yE = Y + v·h1 + R2/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + v·h1/2 .. mid
  2. line xR at Y + H − v·h5/2 .. mid
  3. place M1 at (xL, Y), size u·w1 × v·h1, stub down, side S1
  4. line xL + u·w1/2 at Y + v·h1 .. yE
  5. line xL + u·w1 .. xL + u·w1 + u·w2 + u·w3 at Y + v·h1/2
  6. line xL + u·w1/2 .. xL + u·w1 at yE
  7. place M3 at (xL + u·w1, Y + v·h1), size u·w3 × R2
  8. place M2 at (xL + u·w1 + u·w3, Y + v·h1), size u·w2 × R2
  9. line xL + u·w1 + u·w3 at yE .. Y + H − v·h5/2
  10. place M4 at (xL + u·w1 + u·w2 + u·w3, Y + v·h1), size u·w4 × R2
  11. line xL + u·w1 + u·w2 + u·w3 at Y + v·h1/2 .. yE
  12. line xR − u·w5 .. xR − u·w5/2 at yE
  13. place M5 at (xL + u·w1 + u·w2 + u·w3 + u·w4, Y + R2 + v·h1), size u·w5 × v·h5, side S2
  14. line xR − u·w5/2 at yE .. Y + R2 + v·h1
  15. line xL + u·w1 + u·w3 .. xR − u·w5 at Y + H − v·h5/2
  16. dot at (xL + u·w1 + u·w3, yE)
  17. dot at (xR − u·w4 − u·w5, yE)
∨ = mirror of ∧, order M5, M4′, M2′, M3′, M1

// SA in the middle row; PA, E and PB in one column right of it.
kind ┼
members 6, three-terminal 1, 6
fill w1 + w4 + max(w2, w3, w5) + w6 + 0.5 by max(h1, h3) + max(h2, h4) + max(h5, h6)
by pole
let R1 = v·max(h1, h3)
let R2 = v·max(h2, h4)
let R3 = v·max(h5, h6)
let C = u·max(w2, w3, w5)
let yE = Y + R1 + R2/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + R1/2 .. mid
  2. line xR at Y + H − R3/2 .. mid
  3. place M1 at (xL, Y), size u·w1 × R1, stub down, side S1
  4. line xL + u·w1/2 at Y + R1 .. yE
  5. line xL + u·w1 .. xL + u·w1 + u·w4 at Y + R1/2
  6. line xL + u·w1/2 .. xL + u·w1 at yE
  7. place M3 at (xL + u·w1 + u·w4, Y), size C × R1
  8. line xL + u·w1 + u·w4 + C .. xR − u·w6/2 at Y + R1/2
  9. place M4 at (xL + u·w1, Y + R1), size u·w4 × R2
  10. place M2 at (xL + u·w1 + u·w4, Y + R1), size C × R2
  11. line xL + u·w1 + u·w4 at yE .. Y + H − R3/2
  12. line xL + u·w1 + u·w4 + C .. xR − u·w6/2 at yE
  13. place M5 at (xL + u·w1 + u·w4, Y + R1 + R2), size C × R3
  14. place M6 at (xL + u·w1 + u·w4 + C, Y + R1 + R2), size u·w6 × R3, side S2
  15. line xR − u·w6/2 at Y + R1/2 .. Y + R1 + R2
  16. dot at (xL + u·w1 + u·w4, yE)
  17. dot at (xR − u·w6/2, yE)
∨ = mirror of ∧, order M6, M5′, M2′, M3′, M4′, M1

// SA, E and SB in the middle row; PA over E.
kind ╅
members 6, three-terminal 1, 6
fill w1 + w4 + max(w2, w3) + w5 + w6 + 0.5 by max(h1, h3) + max(h2, h4, h5) + h6
by pole
let R1 = v·max(h1, h3)
let R2 = v·max(h2, h4, h5)
let C = u·max(w2, w3)
let yE = Y + R1 + R2/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + R1/2 .. mid
  2. line xR at Y + H − v·h6/2 .. mid
  3. place M1 at (xL, Y), size u·w1 × R1, stub down, side S1
  4. line xL + u·w1/2 at Y + R1 .. yE
  5. line xL + u·w1 .. xL + u·w1 + u·w4 at Y + R1/2
  6. line xL + u·w1/2 .. xL + u·w1 at yE
  7. place M3 at (xL + u·w1 + u·w4, Y), size C × R1
  8. place M4 at (xL + u·w1, Y + R1), size u·w4 × R2
  9. place M2 at (xL + u·w1 + u·w4, Y + R1), size C × R2
  10. line xL + u·w1 + u·w4 at yE .. Y + H − v·h6/2
  11. place M5 at (xL + u·w1 + u·w4 + C, Y + R1), size u·w5 × R2
  12. line xL + u·w1 + u·w4 + C at Y + R1/2 .. yE
  13. line xR − u·w6 .. xR − u·w6/2 at yE
  14. place M6 at (xL + u·w1 + u·w4 + u·w5 + C, Y + R1 + R2), size u·w6 × v·h6, side S2
  15. line xR − u·w6/2 at yE .. Y + R1 + R2
  16. line xL + u·w1 + u·w4 .. xR − u·w6 at Y + H − v·h6/2
  17. dot at (xL + u·w1 + u·w4, yE)
  18. dot at (xR − u·w5 − u·w6, yE)
∨ = mirror of ∧, order M6, M5′, M2′, M3′, M4′, M1

// SA, E and SB in the middle row; PA over E and PB under it.
kind ┽
members 7, three-terminal 1, 7
fill w1 + w4 + max(w2, w3, w5) + w6 + w7 + 0.5 by max(h1, h3) + max(h2, h4, h6) + max(h5, h7)
by pole
let R1 = v·max(h1, h3)
let R2 = v·max(h2, h4, h6)
let R3 = v·max(h5, h7)
let C = u·max(w2, w3, w5)
let yE = Y + R1 + R2/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + R1/2 .. mid
  2. line xR at Y + H − R3/2 .. mid
  3. place M1 at (xL, Y), size u·w1 × R1, stub down, side S1
  4. line xL + u·w1/2 at Y + R1 .. yE
  5. line xL + u·w1 .. xL + u·w1 + u·w4 at Y + R1/2
  6. line xL + u·w1/2 .. xL + u·w1 at yE
  7. place M3 at (xL + u·w1 + u·w4, Y), size C × R1
  8. place M4 at (xL + u·w1, Y + R1), size u·w4 × R2
  9. place M2 at (xL + u·w1 + u·w4, Y + R1), size C × R2
  10. line xL + u·w1 + u·w4 at yE .. Y + H − R3/2
  11. place M5 at (xL + u·w1 + u·w4, Y + R1 + R2), size C × R3
  12. place M6 at (xL + u·w1 + u·w4 + C, Y + R1), size u·w6 × R2
  13. line xL + u·w1 + u·w4 + C at Y + R1/2 .. yE
  14. line xR − u·w7 .. xR − u·w7/2 at yE
  15. place M7 at (xL + u·w1 + u·w4 + u·w6 + C, Y + R1 + R2), size u·w7 × R3, side S2
  16. line xR − u·w7/2 at yE .. Y + R1 + R2
  17. line xL + u·w1 + u·w4 + C .. xR − u·w7 at Y + H − R3/2
  18. dot at (xL + u·w1 + u·w4, yE)
  19. dot at (xR − u·w6 − u·w7, yE)
∨ = mirror of ∧, order M7, M6′, M5′, M2′, M3′, M4′, M1
)");

}  // namespace
