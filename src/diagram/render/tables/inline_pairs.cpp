// Two three-terminal parts A (M1) and B (the last member) in series in one row; one slider leads
// to a wire or a row above, the other to a wire or a row below. Nothing is truncated before the
// drawing truncates it.
#include "diagram/render/arrangement.h"

namespace {

// Lays out two three-terminal parts, with up to four further elements, between a left and a right
// lead that enter at mid height. Each kind states its size in a fill line as sums of member widths
// and heights; these sums tie the units u and v to the box, and its lets, parts and wires are
// built on those units. The two leads are common to both branches, and the pole picks ∧ or ∨ for
// the rest. In each branch the stub of either part runs to the rail of the lead on the far side,
// directly or through an element, so the two parts cross-connect.
const ArrangementRows kRows("in-line pairs", R"(
let xL = X + u/4
let xR = X + W − u/4
let mid = Y + H/2

kind ㄊ
members 2, three-terminal 1, 2
let a = max(h1, h2)
let yU = Y + v/8
let yB = yU + v·a
fill w1 + w2 + 0.5 by a + 0.25
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. line xL at yU .. mid
  2. line xR at yB .. mid
  3. place M1 at (xL, yU), size u·w1 × v·a, stub down, side S1
  4. place M2 at (xL + u·w1, yU), size u·w2 × v·a, side S2
  5. line xL .. xL + u·(w1 + w2/2) at yU
  6. line xL + u·w1/2 .. xR at yB
  7. dot at (xL, mid)
  8. dot at (xR, mid)
∨ = mirror of ∧, order M2, M1

kind ㄍ
members 3, three-terminal 1, 3
let a = max(h1, h2, h3)
let yU = Y + v/8
let yB = yU + v·a
fill w1 + w2 + w3 + 0.5 by a + 0.25
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. place M2 at (xL, yU), size u·w2 × v·a
  2. place M1 at (xL + u·w2, yU), size u·w1 × v·a, stub down, side S1
  3. place M3 at (xL + u·(w1 + w2), yU), size u·w3 × v·a, side S2
  4. line xL at yU .. mid
  5. line xR at mid .. yB
  6. line xL .. xL + u·(w1 + w2 + w3/2) at yU
  7. line xL + u·(w1/2 + w2) .. xR at yB
  8. dot at (xL, mid)
  9. dot at (xR, mid)
∨ = mirror of ∧, order M3, M1, M2′

kind ㄧ
members 4, three-terminal 1, 4
let a = max(h1, h2, h3, h4)
let yU = Y + v/8
let yB = yU + v·a
fill w1 + w2 + w3 + w4 + 0.5 by a + 0.25
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. place M2 at (xL, yU), size u·w2 × v·a
  2. place M1 at (xL + u·w2, yU), size u·w1 × v·a, stub down, side S1
  3. place M4 at (xL + u·(w1 + w2), yU), size u·w4 × v·a, side S2
  4. place M3 at (xL + u·(w1 + w2 + w4), yU), size u·w3 × v·a
  5. line xL at yU .. mid
  6. line xR at mid .. yB
  7. line xL .. xL + u·(w1 + w2 + w4/2) at yU
  8. line xL + u·(w1/2 + w2) .. xR at yB
  9. dot at (xL, mid)
  10. dot at (xR, mid)
∨ = mirror of ∧, order M3′, M4, M1, M2′

kind ㄕ
members 4, three-terminal 1, 4
let a = max(h1, h2, h3, h4)
let yU = Y + v/8
let yB = yU + v·a
fill w1 + w2 + w3 + w4 + 0.5 by a + 0.25
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. place M3 at (xL, yU), size u·w3 × v·a
  2. place M1 at (xL + u·w3, yU), size u·w1 × v·a, stub down, side S1
  3. place M2 at (xL + u·(w1 + w3), yU), size u·w2 × v·a
  4. place M4 at (xL + u·(w1 + w2 + w3), yU), size u·w4 × v·a, side S2
  5. line xL at yU .. mid
  6. line xR at mid .. yB
  7. line xL .. xL + u·(w1 + w2 + w3 + w4/2) at yU
  8. line xL + u·(w1/2 + w3) .. xR at yB
  9. dot at (xL, mid)
  10. dot at (xR, mid)
∨ = mirror of ∧, order M4, M2′, M1, M3′

kind ㄑ
members 3, three-terminal 1, 3
let a = max(h1, h2, h3)
let yU = Y + v/8
let mU = yU + v·a/2
let yB = Y + H − v/8
fill w1 + w2 + w3 + 0.5 by a + 0.25
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. line xL at yU .. mU
  2. line xR at yB .. mU
  3. place M1 at (xL + u·(w2 + w3), yU), size u·w1 × v·a, side S1
  4. line xL .. xL + u·(w1/2 + w2 + w3) at yU
  5. place M2 at (xL + u·w3, yU), size u·w2 × v·a
  6. place M3 at (xL, yU), size u·w3 × v·a, stub down, side S2
  7. line xR .. xL + u·w3/2 at yB
  8. dot at (xL, mid)
  9. dot at (xR, mid)
∨:
  1. line xL at yU .. mU
  2. line xR at yB .. mU
  3. place M3 at (xL + u·(w1 + w2), yU), size u·w3 × v·a, side S2″
  4. line xL .. xL + u·(w1 + w2 + w3/2) at yU
  5. place M2′ at (xL + u·w1, yU), size u·w2 × v·a
  6. place M1 at (xL, yU), size u·w1 × v·a, stub down, side S1″
  7. line xR .. xL + u·w1/2 at yB
  8. dot at (xL, mid)
  9. dot at (xR, mid)

kind ㄐ
members 3, three-terminal 1, 3
let c = max(w2, w3)
let a = max(h1, h3)
let yU = Y + v/8
let mU = yU + v·a/2
let yL = yU + v·a
let mL = yL + v·h2/2
fill w1 + c + 0.5 by a + h2 + 0.125
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. place M1 at (xL, yU), size u·w1 × v·a, stub down, side S1
  2. place M3 at (xL + u·w1, yU), size u·c × v·a, side S2
  3. place M2 at (xL + u·w1, yL), size u·c × v·h2
  4. line xL at yU .. mid
  5. line xR at mL .. mU
  6. line xL .. xL + u·(c/2 + w1) at yU
  7. line xL + u·w1/2 at yL .. mL
  8. line xL + u·w1/2 .. xL + u·w1 at mL
  9. dot at (xL, mU)
  10. dot at (xR, mid)
∨ = mirror of ∧, order M3, M2′, M1

kind ㄔ
members 4, three-terminal 1, 4
let c = max(w3, w4)
let a = max(h1, h2, h4)
let yU = Y + v/8
let mU = yU + v·a/2
let yL = yU + v·a
let mL = yL + v·h3/2
fill w1 + w2 + c + 0.5 by a + h3 + 0.125
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. place M2 at (xL, yU), size u·w2 × v·a
  2. place M1 at (xL + u·w2, yU), size u·w1 × v·a, stub down, side S1
  3. place M4 at (xL + u·(w1 + w2), yU), size u·c × v·a, side S2
  4. place M3 at (xL + u·(w1 + w2), yL), size u·c × v·h3
  5. line xL at yU .. mid
  6. line xR at mU .. mL
  7. line xL .. xL + u·(c/2 + w1 + w2) at yU
  8. line xL + u·(w1/2 + w2) at yL .. mL
  9. line xL + u·(w1/2 + w2) .. xL + u·(w1 + w2) at mL
  10. dot at (xL, mU)
  11. dot at (xR, mid)
∨ = mirror of ∧, order M4, M3′, M1, M2′

kind ㄘ
members 4, three-terminal 1, 4
let c = max(w3, w2 + w4)
let a = max(h1, h2, h4)
let yU = Y + v/8
let mU = yU + v·a/2
let yL = yU + v·a
let mL = yL + v·h3/2
fill w1 + c + 0.5 by a + h3 + 0.125
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. place M1 at (xL, yU), size u·w1 × v·a, stub down, side S1
  2. place M2 at (xL + u·w1, yU), size u·w2 × v·a
  3. place M4 at (xL + u·(w1 + w2), yU), size u·w4 × v·a, side S2
  4. place M3 at (xL + u·w1, yL), size u·c × v·h3
  5. if u·c − u·(w2 + w4) > 1e-7: line xL + u·(w1 + w2 + w4) .. xR at mU
  6. line xL at yU .. mid
  7. line xR at mL .. mU
  8. line xL .. xL + u·(w1 + w2 + w4/2) at yU
  9. line xL + u·w1/2 at yL .. mL
  10. line xL + u·w1/2 .. xL + u·w1 at mL
  11. dot at (xL, mU)
  12. dot at (xR, mid)
∨:
  1. place M4 at (xL, yU), size u·w4 × v·a, stub up, side S2″
  2. place M2′ at (xL + u·w4, yU), size u·w2 × v·a
  3. place M3′ at (xL, yL), size u·c × v·h3
  4. if u·c − u·(w2 + w4) > 1e-7: line xL + u·(w2 + w4) .. xL + u·c at mU
  5. place M1 at (xL + u·c, yU), size u·w1 × v·a, stub down, side S1″
  6. line xL at mU .. mL
  7. line xR at yU .. mid
  8. line xL + u·c .. xL + u·(c + w1/2) at mL
  9. line xL + u·(c + w1/2) at mL .. yL
  10. line xL + u·w4/2 .. xR at yU
  11. dot at (xL, mid)
  12. dot at (xR, mU)

kind ㄇ
members 5, three-terminal 1, 5
let c = max(w3, w4 + w5)
let a = max(h1, h2, h4, h5)
let yU = Y + v/8
let mU = yU + v·a/2
let yL = yU + v·a
let mL = yL + v·h3/2
fill w1 + w2 + c + 0.5 by a + h3 + 0.125
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. place M2 at (xL, yU), size u·w2 × v·a
  2. place M1 at (xL + u·w2, yU), size u·w1 × v·a, stub down, side S1
  3. place M5 at (xL + u·(w1 + w2), yU), size u·w5 × v·a, side S2
  4. place M4 at (xL + u·(w1 + w2 + w5), yU), size u·w4 × v·a
  5. place M3 at (xL + u·(w1 + w2), yL), size u·c × v·h3
  6. if u·c − u·(w4 + w5) > 1e-7: line xL + u·(w1 + w2 + w4 + w5) .. xR at mU
  7. line xL at yU .. mid
  8. line xR at mU .. mL
  9. line xL .. xL + u·(w1 + w2 + w5/2) at yU
  10. line xL + u·(w1/2 + w2) at yL .. mL
  11. line xL + u·(w1/2 + w2) .. xL + u·(w1 + w2) at mL
  12. dot at (xL, mU)
  13. dot at (xR, mid)
∨:
  1. place M4′ at (xL, yU), size u·w4 × v·a
  2. place M5 at (xL + u·w4, yU), size u·w5 × v·a, stub up, side S2″
  3. place M3′ at (xL, yL), size u·c × v·h3
  4. if u·c − u·(w4 + w5) > 1e-7: line xL + u·(w4 + w5) .. xL + u·c at mU
  5. place M1 at (xL + u·c, yU), size u·w1 × v·a, stub down, side S1″
  6. place M2′ at (xL + u·(c + w1), yU), size u·w2 × v·a
  7. line xL at mU .. mL
  8. line xR at yU .. mid
  9. line xL + u·(c + w1/2) at yL .. mL
  10. line xL + u·(c + w1/2) .. xL + u·c at mL
  11. line xL + u·(w4 + w5/2) .. xR at yU
  12. dot at (xL, mid)
  13. dot at (xR, mU)

kind ㄗ
members 4, three-terminal 1, 4
let c = max(w3, w1 + w2)
let a = max(h1, h2, h4)
let yT = Y
let mT = Y + v·h3/2
let yU = Y + v·h3
let mU = yU + v·a/2
let yB = yU + v·a
fill c + w4 + 0.5 by h3 + a + 0.125
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. place M3 at (xL, yT), size u·c × v·h3
  2. place M2 at (xL, yU), size u·w2 × v·a
  3. place M1 at (xL + u·w2, yU), size u·w1 × v·a, stub down, side S1
  4. if u·c − u·(w1 + w2) > 1e-7: line xL + u·(w1 + w2) .. xL + u·c at mU
  5. place M4 at (xL + u·c, yU), size u·w4 × v·a, side S2
  6. line xL at mT .. mU
  7. line xR at mid .. yB
  8. line xL + u·c .. xL + u·(c + w4/2) at mT
  9. line xL + u·(c + w4/2) at mT .. yU
  10. line xL + u·(w1/2 + w2) .. xR at yB
  11. dot at (xL, mid)
  12. dot at (xR, mU)
∨:
  1. place M4 at (xL, yU), size u·w4 × v·a, stub up, side S2″
  2. place M1 at (xL + u·w4, yU), size u·w1 × v·a, stub down, side S1″
  3. place M2′ at (xL + u·(w1 + w4), yU), size u·w2 × v·a
  4. if u·c − u·(w1 + w2) > 1e-7: line xL + u·(w1 + w2 + w4) .. xR at mU
  5. place M3′ at (xL + u·w4, yT), size u·c × v·h3
  6. line xL at mid .. yB
  7. line xR at mT .. mU
  8. line xL + u·w4/2 .. xL + u·w4 at mT
  9. line xL + u·w4/2 at mT .. yU
  10. line xL .. xL + u·(w1/2 + w4) at yB
  11. dot at (xL, mU)
  12. dot at (xR, mid)

kind ㄛ
members 4, three-terminal 1, 4
let c1 = max(w1, w3)
let c2 = max(w2, w4)
let a = max(h1, h4)
let yT = Y
let mT = Y + v·h3/2
let yU = Y + v·h3
let mU = yU + v·a/2
let yL = yU + v·a
let mL = yL + v·h2/2
fill c1 + c2 + 0.5 by h3 + a + h2
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. place M3 at (xL, yT), size u·c1 × v·h3
  2. place M1 at (xL, yU), size u·c1 × v·a, stub down, side S1
  3. place M4 at (xL + u·c1, yU), size u·c2 × v·a, side S2
  4. place M2 at (xL + u·c1, yL), size u·c2 × v·h2
  5. if mU − mid ≥ −1e-7: line xL at mT .. mU; line xR at mL .. mid; otherwise line xL at mT .. mid; line xR at mL .. mU
  6. line xL + u·c1 .. xL + u·(c1 + c2/2) at mT
  7. line xL + u·(c1 + c2/2) at mT .. yU
  8. line xL + u·c1/2 at yL .. mL
  9. line xL + u·c1/2 .. xL + u·c1 at mL
  10. if mU − mid ≥ −1e-7: dot at (xL, mid); dot at (xR, mU); otherwise dot at (xL, mU); dot at (xR, mid)
∨ = mirror of ∧, order M4, M2′, M3′, M1

kind ㄣ
members 5, three-terminal 1, 5
let c1 = max(w4, w1 + w2)
let c2 = max(w3, w5)
let a = max(h1, h2, h5)
let yT = Y
let mT = Y + v·h4/2
let yU = Y + v·h4
let mU = yU + v·a/2
let yL = yU + v·a
let mL = yL + v·h3/2
fill c1 + c2 + 0.5 by h4 + a + h3
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. place M4 at (xL, yT), size u·c1 × v·h4
  2. place M2 at (xL, yU), size u·w2 × v·a
  3. place M1 at (xL + u·w2, yU), size u·w1 × v·a, stub down, side S1
  4. if u·c1 − u·(w1 + w2) > 1e-7: line xL + u·(w1 + w2) .. xL + u·c1 at mU
  5. place M5 at (xL + u·c1, yU), size u·c2 × v·a, side S2
  6. place M3 at (xL + u·c1, yL), size u·c2 × v·h3
  7. if mU − mid ≥ −1e-7: line xL at mT .. mU; line xR at mL .. mid; otherwise line xL at mT .. mid; line xR at mL .. mU
  8. line xL + u·c1 .. xL + u·(c1 + c2/2) at mT
  9. line xL + u·(c1 + c2/2) at mT .. yU
  10. line xL + u·(w1/2 + w2) at yL .. mL
  11. line xL + u·(w1/2 + w2) .. xL + u·c1 at mL
  12. if mU − mid ≥ −1e-7: dot at (xL, mid); dot at (xR, mU); otherwise dot at (xL, mU); dot at (xR, mid)
∨:
  1. place M5 at (xL, yU), size u·c2 × v·a, stub up, side S2″
  2. place M3′ at (xL, yL), size u·c2 × v·h3
  3. place M4′ at (xL + u·c2, yT), size u·c1 × v·h4
  4. place M1 at (xL + u·c2, yU), size u·w1 × v·a, stub down, side S1″
  5. place M2′ at (xL + u·(c2 + w1), yU), size u·w2 × v·a
  6. if u·c1 − u·(w1 + w2) > 1e-7: line xL + u·(c2 + w1 + w2) .. xR at mU
  7. if mU − mid ≥ −1e-7: line xR at mT .. mU; line xL at mL .. mid; otherwise line xR at mT .. mid; line xL at mL .. mU
  8. line xL + u·c2 .. xL + u·(c2 + w1/2) at mL
  9. line xL + u·(c2 + w1/2) at mL .. yL
  10. line xL + u·c2/2 at mT .. yU
  11. line xL + u·c2/2 .. xL + u·c2 at mT
  12. if mU − mid ≥ −1e-7: dot at (xR, mid); dot at (xL, mU); otherwise dot at (xR, mU); dot at (xL, mid)

kind ㄋ
members 6, three-terminal 1, 6
let c1 = max(w4, w1 + w2)
let c2 = max(w3, w5 + w6)
let a = max(h1, h2, h5, h6)
let yT = Y
let mT = Y + v·h4/2
let yU = Y + v·h4
let mU = yU + v·a/2
let yL = yU + v·a
let mL = yL + v·h3/2
fill c1 + c2 + 0.5 by h4 + a + h3
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. place M4 at (xL, yT), size u·c1 × v·h4
  2. place M2 at (xL, yU), size u·w2 × v·a
  3. place M1 at (xL + u·w2, yU), size u·w1 × v·a, stub down, side S1
  4. if u·c1 − u·(w1 + w2) > 1e-7: line xL + u·(w1 + w2) .. xL + u·c1 at mU
  5. place M6 at (xL + u·c1, yU), size u·w6 × v·a, side S2
  6. place M5 at (xL + u·(c1 + w6), yU), size u·w5 × v·a
  7. place M3 at (xL + u·c1, yL), size u·c2 × v·h3
  8. if u·c2 − u·(w5 + w6) > 1e-7: line xL + u·(c1 + w5 + w6) .. xR at mU
  9. if mU − mid ≥ −1e-7: line xL at mT .. mU; line xR at mL .. mid; otherwise line xL at mT .. mid; line xR at mL .. mU
  10. line xL + u·c1 .. xL + u·(c1 + w6/2) at mT
  11. line xL + u·(c1 + w6/2) at mT .. yU
  12. line xL + u·(w1/2 + w2) at yL .. mL
  13. line xL + u·(w1/2 + w2) .. xL + u·c1 at mL
  14. if mU − mid ≥ −1e-7: dot at (xL, mid); dot at (xR, mU); otherwise dot at (xL, mU); dot at (xR, mid)
∨:
  1. place M5′ at (xL, yU), size u·w5 × v·a
  2. place M6 at (xL + u·w5, yU), size u·w6 × v·a, stub up, side S2″
  3. place M3′ at (xL, yL), size u·c2 × v·h3
  4. if u·c2 − u·(w5 + w6) > 1e-7: line xL + u·(w5 + w6) .. xL + u·c2 at mU
  5. place M4′ at (xL + u·c2, yT), size u·c1 × v·h4
  6. place M1 at (xL + u·c2, yU), size u·w1 × v·a, stub down, side S1″
  7. place M2′ at (xL + u·(c2 + w1), yU), size u·w2 × v·a
  8. if u·c1 − u·(w1 + w2) > 1e-7: line xL + u·(c2 + w1 + w2) .. xR at mU
  9. if mU − mid ≥ −1e-7: line xR at mT .. mU; line xL at mL .. mid; otherwise line xR at mT .. mid; line xL at mL .. mU
  10. line xL + u·c2 .. xL + u·(c2 + w1/2) at mL
  11. line xL + u·(c2 + w1/2) at mL .. yL
  12. line xL + u·(w5 + w6/2) at mT .. yU
  13. line xL + u·(w5 + w6/2) .. xL + u·c2 at mT
  14. if mU − mid ≥ −1e-7: dot at (xR, mid); dot at (xL, mU); otherwise dot at (xR, mU); dot at (xL, mid)
)");

}  // namespace
