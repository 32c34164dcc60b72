// Two three-terminal parts staggered over two rows: A (always M1) in the lower row from the left
// rail, B (always the last member) in the upper row from where A's column ends. M2 joins A's
// slider to B's left end; B's slider runs along the top wire back to the left rail. Coordinates
// are worked out in doubles and truncated once, where they are drawn; a gap wire closes a row to
// the right rail only where its slot is wider than the row by more than 1e-7 pixels.
#include "diagram/render/arrangement.h"

namespace {

// Lays out five diagram kinds as text, each with a size formula, coordinates and numbered steps
// for placing members and wiring them. Two vertical rails at xL and xR carry the whole circuit,
// and the outer leads join them at mid, where the dots are. In "∧" the left rail feeds the left
// end of the lower row and, over the top at yU, B's slider, while the right rail collects the
// right ends of both rows. The only other link between the rows is A's slider, which goes up and
// through M2 into B.
const ArrangementRows kRows("staggered pairs", R"(
let xL = X + u/4
let xR = X + W − u/4
let mid = Y + H/2
let yU = Y + v/8

// M3 after B runs to the right rail; A's right end reaches it along the lower row.
kind ㄅ
members 4, three-terminal 1, 4
fill w1 + w2 + w3 + w4 + 0.5 by h1 + max(h2, h3, h4) + 0.125
by pole
let a = max(h2, h3, h4)
let mU = yU + v·a/2
let yL = yU + v·a
let mL = Y + H − v·h1/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yU .. mL
  2. line xR at mU .. mL
  3. place M1 at (xL, yL), size u·w1 × v·h1, stub up, side S1
  4. line xL + u·w1 .. xR at mL
  5. line xL + u·w1/2 at mU .. yL
  6. line xL + u·w1/2 .. xL + u·w1 at mU
  7. place M2 at (xL + u·w1, yU), size u·w2 × v·a
  8. place M4 at (xL + u·(w1 + w2), yU), size u·w4 × v·a, stub up, side S2
  9. place M3 at (xL + u·(w1 + w2 + w4), yU), size u·w3 × v·a
  10. line xL .. xL + u·(w1 + w2 + w4/2) at yU
  11. dot at (xL, mid)
  12. dot at (xR, mid)
∨ = mirror of ∧, order M3′, M4, M2′, M1

// As ㄅ with M3 before A and M4 after B.
kind ˋ
members 5, three-terminal 1, 5
fill w1 + w2 + w3 + w4 + w5 + 0.5 by max(h2, h4, h5) + max(h1, h3) + 0.125
by pole
let a = max(h2, h4, h5)
let b = max(h1, h3)
let mU = yU + v·a/2
let yL = yU + v·a
let mL = Y + H − v·b/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yU .. mL
  2. line xR at mU .. mL
  3. place M3 at (xL, yL), size u·w3 × v·b
  4. place M1 at (xL + u·w3, yL), size u·w1 × v·b, stub up, side S1
  5. line xL + u·(w1 + w3) .. xR at mL
  6. line xL + u·(w1/2 + w3) at mU .. yL
  7. line xL + u·(w1/2 + w3) .. xL + u·(w1 + w3) at mU
  8. place M2 at (xL + u·(w1 + w3), yU), size u·w2 × v·a
  9. place M5 at (xL + u·(w1 + w2 + w3), yU), size u·w5 × v·a, stub up, side S2
  10. line xL .. xL + u·(w1 + w2 + w3 + w5/2) at yU
  11. place M4 at (xL + u·(w1 + w2 + w3 + w5), yU), size u·w4 × v·a
  12. dot at (xL, mid)
  13. dot at (xR, mid)
∨ = mirror of ∧, order M4′, M5, M2′, M1, M3′

// M3 before A, M4 after A in a slot c that also holds M2 and B above it.
kind ㄉ
members 5, three-terminal 1, 5
fill w1 + w3 + max(w4, w2 + w5) + 0.5 by max(h2, h5) + max(h1, h3, h4) + 0.125
by pole
let a = max(h2, h5)
let b = max(h1, h3, h4)
let c = max(w4, w2 + w5)
let mU = yU + v·a/2
let yL = yU + v·a
let mL = Y + H − v·b/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yU .. mL
  2. line xR at mU .. mL
  3. place M3 at (xL, yL), size u·w3 × v·b
  4. place M1 at (xL + u·w3, yL), size u·w1 × v·b, stub up, side S1
  5. place M4 at (xL + u·(w1 + w3), yL), size u·c × v·b
  6. line xL + u·(w1/2 + w3) at mU .. yL
  7. line xL + u·(w1/2 + w3) .. xL + u·(w1 + w3) at mU
  8. place M2 at (xL + u·(w1 + w3), yU), size u·w2 × v·a
  9. place M5 at (xL + u·(w1 + w2 + w3), yU), size u·w5 × v·a, stub up, side S2
  10. if u·c − u·(w2 + w5) > 1e-7: line xL + u·(w1 + w2 + w3 + w5) .. xR at mU
  11. line xL .. xL + u·(w1 + w2 + w3 + w5/2) at yU
  12. dot at (xL, mid)
  13. dot at (xR, mid)
// The narrower row stays at the left edge of its slot, its gap on the right, before A's slider.
∨:
  1. line xL at mU .. mL
  2. line xR at yU .. mL
  3. place M4′ at (xL, yL), size u·c × v·b
  4. place M5 at (xL, yU), size u·w5 × v·a, stub up, side S2″
  5. place M2′ at (xL + u·w5, yU), size u·w2 × v·a
  6. line xL + u·w5/2 .. xR at yU
  7. line xL + u·(w2 + w5) .. xL + u·(c + w1/2) at mU
  8. line xL + u·(c + w1/2) at mU .. yL
  9. place M1 at (xL + u·c, yL), size u·w1 × v·b, stub up, side S1″
  10. place M3′ at (xL + u·(c + w1), yL), size u·w3 × v·b
  11. dot at (xL, mid)
  12. dot at (xR, mid)

// As ㄉ with M5 after B in the upper row.
kind ㄞ
members 6, three-terminal 1, 6
fill w1 + w3 + max(w4, w2 + w5 + w6) + 0.5 by max(h2, h5, h6) + max(h1, h3, h4) + 0.125
by pole
let a = max(h2, h5, h6)
let b = max(h1, h3, h4)
let c = max(w4, w2 + w5 + w6)
let mU = yU + v·a/2
let yL = yU + v·a
let mL = Y + H − v·b/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yU .. mL
  2. line xR at mU .. mL
  3. place M3 at (xL, yL), size u·w3 × v·b
  4. place M1 at (xL + u·w3, yL), size u·w1 × v·b, stub up, side S1
  5. place M4 at (xL + u·(w1 + w3), yL), size u·c × v·b
  6. line xL + u·(w1/2 + w3) at mU .. yL
  7. line xL + u·(w1/2 + w3) .. xL + u·(w1 + w3) at mU
  8. place M2 at (xL + u·(w1 + w3), yU), size u·w2 × v·a
  9. place M6 at (xL + u·(w1 + w2 + w3), yU), size u·w6 × v·a, stub up, side S2
  10. place M5 at (xL + u·(w1 + w2 + w3 + w6), yU), size u·w5 × v·a
  11. if u·c − u·(w2 + w5 + w6) > 1e-7: line xL + u·(w1 + w2 + w3 + w5 + w6) .. xR at mU
  12. line xL .. xL + u·(w1 + w2 + w3 + w6/2) at yU
  13. dot at (xL, mid)
  14. dot at (xR, mid)
// The narrower row stays at the left edge of its slot, as in ㄉ.
∨:
  1. line xL at mU .. mL
  2. line xR at yU .. mL
  3. place M4′ at (xL, yL), size u·c × v·b
  4. place M5′ at (xL, yU), size u·w5 × v·a
  5. place M6 at (xL + u·w5, yU), size u·w6 × v·a, stub up, side S2″
  6. place M2′ at (xL + u·(w5 + w6), yU), size u·w2 × v·a
  7. line xL + u·(w5 + w6/2) .. xR at yU
  8. line xL + u·(w2 + w5 + w6) .. xL + u·(c + w1/2) at mU
  9. line xL + u·(c + w1/2) at mU .. yL
  10. place M1 at (xL + u·c, yL), size u·w1 × v·b, stub up, side S1″
  11. place M3′ at (xL + u·(c + w1), yL), size u·w3 × v·b
  12. dot at (xL, mid)
  13. dot at (xR, mid)

// A from the left rail, then M3 in a slot c that also holds M2, B and M4 above it.
kind ˊ
members 5, three-terminal 1, 5
fill w1 + max(w3, w2 + w4 + w5) + 0.5 by max(h2, h4, h5) + max(h1, h3) + 0.125
by pole
let a = max(h2, h4, h5)
let b = max(h1, h3)
let c = max(w3, w2 + w4 + w5)
let mU = yU + v·a/2
let yL = yU + v·a
let mL = Y + H − v·b/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yU .. mL
  2. line xR at mU .. mL
  3. place M1 at (xL, yL), size u·w1 × v·b, stub up, side S1
  4. place M3 at (xL + u·w1, yL), size u·c × v·b
  5. line xL + u·w1/2 at mU .. yL
  6. line xL + u·w1/2 .. xL + u·w1 at mU
  7. place M2 at (xL + u·w1, yU), size u·w2 × v·a
  8. place M5 at (xL + u·(w1 + w2), yU), size u·w5 × v·a, stub up, side S2
  9. place M4 at (xL + u·(w1 + w2 + w5), yU), size u·w4 × v·a
  10. if u·c − u·(w2 + w4 + w5) > 1e-7: line xL + u·(w1 + w2 + w4 + w5) .. xR at mU
  11. line xL .. xL + u·(w1 + w2 + w5/2) at yU
  12. dot at (xL, mid)
  13. dot at (xR, mid)
// The narrower row stays at the left edge of its slot, as in ㄉ.
∨:
  1. line xL at mU .. mL
  2. line xR at yU .. mL
  3. place M4′ at (xL, yU), size u·w4 × v·a
  4. place M5 at (xL + u·w4, yU), size u·w5 × v·a, stub up, side S2″
  5. place M2′ at (xL + u·(w4 + w5), yU), size u·w2 × v·a
  6. line xL + u·(w4 + w5/2) .. xR at yU
  7. line xL + u·(w2 + w4 + w5) .. xL + u·(c + w1/2) at mU
  8. line xL + u·(c + w1/2) at mU .. yL
  9. place M3′ at (xL, yL), size u·c × v·b
  10. place M1 at (xL + u·c, yL), size u·w1 × v·b, stub up, side S1″
  11. dot at (xL, mid)
  12. dot at (xR, mid)
)");

}  // namespace
