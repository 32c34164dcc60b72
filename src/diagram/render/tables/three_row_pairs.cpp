// Two three-terminal parts on three rows: A (M1) in the lower row from the left rail, B (the last
// member) in the middle row after the element from A's slider, and the element that feeds B's
// slider from the "∧" end on top. Nothing is truncated before the drawing truncates it.
#include "diagram/render/arrangement.h"

namespace {

// Holds, as text under one name, the layout rules for seven arrangements. A kind gives its member
// count and the numbers of its three-terminal members, binds column widths and row heights from
// the member sizes w1, h1 and so on, states its natural extent, and then lists the drawing steps
// for either pole. The ∧ list builds the chain from the left rail xL and ends at xR; the ∨ list
// runs it the other way round. The rails and mid are bound once for the seven kinds, while the row
// positions are bound again in each, because the member that sets the top row differs.
const ArrangementRows kRows("three-row pairs", R"(
let xL = X + u/4
let xR = X + W − u/4
let mid = Y + H/2

kind ˇ
members 5, three-terminal 1, 5
let c = max(w4, w1 + w3)
let a = max(h2, h5)
let b = max(h1, h3)
let yT = Y
let mT = Y + v·h4/2
let yU = Y + v·h4
let mU = yU + v·a/2
let yL = yU + v·a
let mL = Y + H − v·b/2
fill c + w2 + w5 + 0.5 by h4 + a + b
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. line xL at mT .. mL
  2. if mU − mid > 1e-7: line xR at mL .. mid; otherwise line xR at mU .. mL
  3. place M3 at (xL, yL), size u·w3 × v·b
  4. place M1 at (xL + u·w3, yL), size u·w1 × v·b, stub up, side S1
  5. line xL + u·(w1 + w3) .. xR at mL
  6. line xL + u·(w1/2 + w3) at mU .. yL
  7. line xL + u·(w1/2 + w3) .. xL + u·c at mU
  8. place M2 at (xL + u·c, yU), size u·w2 × v·a
  9. place M5 at (xL + u·(c + w2), yU), size u·w5 × v·a, stub up, side S2
  10. place M4 at (xL, yT), size u·c × v·h4
  11. line xL + u·c .. xL + u·(c + w2 + w5/2) at mT
  12. line xL + u·(c + w2 + w5/2) at mT .. yU
  13. dot at (xL, mid)
  14. if mU − mid > 1e-7: dot at (xR, mU); otherwise dot at (xR, mid)
∨:
  1. if mU − mid > 1e-7: line xL at mL .. mid; otherwise line xL at mU .. mL
  2. line xR at mT .. mL
  3. place M5 at (xL, yU), size u·w5 × v·a, stub up, side S2″
  4. place M2′ at (xL + u·w5, yU), size u·w2 × v·a
  5. place M4′ at (xL + u·(w2 + w5), yT), size u·c × v·h4
  6. line xL + u·w5/2 at mT .. yU
  7. line xL + u·w5/2 .. xL + u·(w2 + w5) at mT
  8. line xL + u·(w2 + w5) .. xL + u·(w1/2 + w2 + w5) at mU
  9. line xL + u·(w1/2 + w2 + w5) at mU .. yL
  10. place M1 at (xL + u·(w2 + w5), yL), size u·w1 × v·b, stub up, side S1″
  11. place M3′ at (xL + u·(w1 + w2 + w5), yL), size u·w3 × v·b
  12. if u·c − u·(w1 + w3) > 1e-7: line xL + u·(w1 + w2 + w3 + w5) .. xR at mL
  13. line xL .. xL + u·(w2 + w5) at mL
  14. if mU − mid > 1e-7: dot at (xL, mU); otherwise dot at (xL, mid)
  15. dot at (xR, mid)

kind ㄢ
members 6, three-terminal 1, 6
let c = max(w4, w1 + w3)
let a = max(h2, h5, h6)
let b = max(h1, h3)
let yT = Y
let mT = Y + v·h4/2
let yU = Y + v·h4
let mU = yU + v·a/2
let yL = yU + v·a
let mL = Y + H − v·b/2
fill c + w2 + w5 + w6 + 0.5 by h4 + a + b
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. line xL at mT .. mL
  2. if mU − mid > 1e-7: line xR at mL .. mid; otherwise line xR at mU .. mL
  3. place M3 at (xL, yL), size u·w3 × v·b
  4. place M1 at (xL + u·w3, yL), size u·w1 × v·b, stub up, side S1
  5. line xL + u·(w1 + w3) .. xR at mL
  6. line xL + u·(w1/2 + w3) at mU .. yL
  7. line xL + u·(w1/2 + w3) .. xL + u·c at mU
  8. place M2 at (xL + u·c, yU), size u·w2 × v·a
  9. place M6 at (xL + u·(c + w2), yU), size u·w6 × v·a, stub up, side S2
  10. place M5 at (xL + u·(c + w2 + w6), yU), size u·w5 × v·a
  11. place M4 at (xL, yT), size u·c × v·h4
  12. line xL + u·c .. xL + u·(c + w2 + w6/2) at mT
  13. line xL + u·(c + w2 + w6/2) at mT .. yU
  14. dot at (xL, mid)
  15. if mU − mid > 1e-7: dot at (xR, mU); otherwise dot at (xR, mid)
∨:
  1. if mU − mid > 1e-7: line xL at mL .. mid; otherwise line xL at mU .. mL
  2. line xR at mT .. mL
  3. place M5′ at (xL, yU), size u·w5 × v·a
  4. place M6 at (xL + u·w5, yU), size u·w6 × v·a, stub up, side S2″
  5. place M2′ at (xL + u·(w5 + w6), yU), size u·w2 × v·a
  6. place M4′ at (xL + u·(w2 + w5 + w6), yT), size u·c × v·h4
  7. line xL + u·(w5 + w6/2) at mT .. yU
  8. line xL + u·(w5 + w6/2) .. xL + u·(w2 + w5 + w6) at mT
  9. line xL + u·(w2 + w5 + w6) .. xL + u·(w1/2 + w2 + w5 + w6) at mU
  10. line xL + u·(w1/2 + w2 + w5 + w6) at mU .. yL
  11. place M1 at (xL + u·(w2 + w5 + w6), yL), size u·w1 × v·b, stub up, side S1″
  12. place M3′ at (xL + u·(w1 + w2 + w5 + w6), yL), size u·w3 × v·b
  13. if u·c − u·(w1 + w3) > 1e-7: line xL + u·(w1 + w2 + w3 + w5 + w6) .. xR at mL
  14. line xL .. xL + u·(w2 + w5 + w6) at mL
  15. if mU − mid > 1e-7: dot at (xL, mU); otherwise dot at (xL, mid)
  16. dot at (xR, mid)

kind ㄓ
members 5, three-terminal 1, 5
let c1 = max(w1, w4)
let c2 = max(w3, w2 + w5)
let a = max(h2, h5)
let b = max(h1, h3)
let yT = Y
let mT = Y + v·h4/2
let yU = Y + v·h4
let mU = yU + v·a/2
let yL = yU + v·a
let mL = Y + H − v·b/2
fill c1 + c2 + 0.5 by h4 + a + b
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. line xL at mT .. mL
  2. if mU − mid > 1e-7: line xR at mL .. mid; otherwise line xR at mU .. mL
  3. place M1 at (xL, yL), size u·c1 × v·b, stub up, side S1
  4. place M3 at (xL + u·c1, yL), size u·c2 × v·b
  5. line xL + u·c1/2 at mU .. yL
  6. line xL + u·c1/2 .. xL + u·c1 at mU
  7. place M2 at (xL + u·c1, yU), size u·w2 × v·a
  8. place M5 at (xL + u·(c1 + w2), yU), size u·w5 × v·a, stub up, side S2
  9. if u·c2 − u·(w2 + w5) > 1e-7: line xL + u·(c1 + w2 + w5) .. xR at mU
  10. place M4 at (xL, yT), size u·c1 × v·h4
  11. line xL + u·c1 .. xL + u·(c1 + w2 + w5/2) at mT
  12. line xL + u·(c1 + w2 + w5/2) at mT .. yU
  13. dot at (xL, mid)
  14. if mU − mid > 1e-7: dot at (xR, mU); otherwise dot at (xR, mid)
∨:
  1. if mU − mid > 1e-7: line xL at mL .. mid; otherwise line xL at mU .. mL
  2. line xR at mT .. mL
  3. place M3′ at (xL, yL), size u·c2 × v·b
  4. place M5 at (xL, yU), size u·w5 × v·a, stub up, side S2″
  5. place M2′ at (xL + u·w5, yU), size u·w2 × v·a
  6. line xL + u·w5/2 at mT .. yU
  7. line xL + u·w5/2 .. xL + u·c2 at mT
  8. line xL + u·(w2 + w5) .. xL + u·(c1/2 + c2) at mU
  9. line xL + u·(c1/2 + c2) at mU .. yL
  10. place M1 at (xL + u·c2, yL), size u·c1 × v·b, stub up, side S1″
  11. place M4′ at (xL + u·c2, yT), size u·c1 × v·h4
  12. if mU − mid > 1e-7: dot at (xL, mU); otherwise dot at (xL, mid)
  13. dot at (xR, mid)

kind ㄦ
members 6, three-terminal 1, 6
let c1 = max(w1, w4)
let c2 = max(w3, w2 + w5 + w6)
let a = max(h2, h5, h6)
let b = max(h1, h3)
let yT = Y
let mT = Y + v·h4/2
let yU = Y + v·h4
let mU = yU + v·a/2
let yL = yU + v·a
let mL = Y + H − v·b/2
fill c1 + c2 + 0.5 by h4 + a + b
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. line xL at mT .. mL
  2. if mU − mid > 1e-7: line xR at mL .. mid; otherwise line xR at mU .. mL
  3. place M1 at (xL, yL), size u·c1 × v·b, stub up, side S1
  4. place M3 at (xL + u·c1, yL), size u·c2 × v·b
  5. line xL + u·c1/2 at mU .. yL
  6. line xL + u·c1/2 .. xL + u·c1 at mU
  7. place M2 at (xL + u·c1, yU), size u·w2 × v·a
  8. place M6 at (xL + u·(c1 + w2), yU), size u·w6 × v·a, stub up, side S2
  9. place M5 at (xL + u·(c1 + w2 + w6), yU), size u·w5 × v·a
  10. place M4 at (xL, yT), size u·c1 × v·h4
  11. if u·c2 − u·(w2 + w5 + w6) > 1e-7: line xL + u·(c1 + w2 + w5 + w6) .. xR at mU
  12. line xL + u·c1 .. xL + u·(c1 + w2 + w6/2) at mT
  13. line xL + u·(c1 + w2 + w6/2) at mT .. yU
  14. dot at (xL, mid)
  15. if mU − mid > 1e-7: dot at (xR, mU); otherwise dot at (xR, mid)
∨:
  1. if mU − mid > 1e-7: line xL at mL .. mid; otherwise line xL at mU .. mL
  2. line xR at mT .. mL
  3. place M3′ at (xL, yL), size u·c2 × v·b
  4. place M5′ at (xL, yU), size u·w5 × v·a
  5. place M6 at (xL + u·w5, yU), size u·w6 × v·a, stub up, side S2″
  6. place M2′ at (xL + u·(w5 + w6), yU), size u·w2 × v·a
  7. line xL + u·(w5 + w6/2) at mT .. yU
  8. line xL + u·(w5 + w6/2) .. xL + u·c2 at mT
  9. line xL + u·(w2 + w5 + w6) .. xL + u·(c1/2 + c2) at mU
  10. line xL + u·(c1/2 + c2) at mU .. yL
  11. place M1 at (xL + u·c2, yL), size u·c1 × v·b, stub up, side S1″
  12. place M4′ at (xL + u·c2, yT), size u·c1 × v·h4
  13. if mU − mid > 1e-7: dot at (xL, mU); otherwise dot at (xL, mid)
  14. dot at (xR, mid)

kind ˙
members 5, three-terminal 1, 5
let c = max(w1, w3)
let a = max(h2, h4, h5)
let yT = Y
let mT = Y + v·h3/2
let yU = Y + v·h3
let mU = yU + v·a/2
let yL = yU + v·a
let mL = Y + H − v·h1/2
fill c + w2 + w4 + w5 + 0.5 by h3 + a + h1
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. line xL at mT .. mL
  2. if mU − mid > 1e-7: line xR at mL .. mid; otherwise line xR at mU .. mL
  3. place M1 at (xL, yL), size u·c × v·h1, stub up, side S1
  4. line xL + u·c .. xR at mL
  5. line xL + u·c/2 at mU .. yL
  6. line xL + u·c/2 .. xL + u·c at mU
  7. place M2 at (xL + u·c, yU), size u·w2 × v·a
  8. place M5 at (xL + u·(c + w2), yU), size u·w5 × v·a, stub up, side S2
  9. place M4 at (xL + u·(c + w2 + w5), yU), size u·w4 × v·a
  10. place M3 at (xL, yT), size u·c × v·h3
  11. line xL + u·c .. xL + u·(c + w2 + w5/2) at mT
  12. line xL + u·(c + w2 + w5/2) at mT .. yU
  13. dot at (xL, mid)
  14. if mU − mid > 1e-7: dot at (xR, mU); otherwise dot at (xR, mid)
∨ = mirror of ∧, order M4′, M5, M2′, M1, M3′

kind ㄚ
members 6, three-terminal 1, 6
let c1 = max(w5, w1 + w3)
let c2 = max(w4, w2 + w6)
let a = max(h2, h6)
let b = max(h1, h3, h4)
let yT = Y
let mT = Y + v·h5/2
let yU = Y + v·h5
let mU = yU + v·a/2
let yL = yU + v·a
let mL = Y + H − v·b/2
fill c1 + c2 + 0.5 by h5 + a + b
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. line xL at mT .. mL
  2. if mU − mid > 1e-7: line xR at mL .. mid; otherwise line xR at mU .. mL
  3. place M3 at (xL, yL), size u·w3 × v·b
  4. place M1 at (xL + u·w3, yL), size u·w1 × v·b, stub up, side S1
  5. if u·c1 − u·(w1 + w3) > 1e-7: line xL + u·(w1 + w3) .. xL + u·c1 at mL
  6. place M4 at (xL + u·c1, yL), size u·c2 × v·b
  7. line xL + u·(w1/2 + w3) at mU .. yL
  8. line xL + u·(w1/2 + w3) .. xL + u·c1 at mU
  9. place M2 at (xL + u·c1, yU), size u·w2 × v·a
  10. place M6 at (xL + u·(c1 + w2), yU), size u·w6 × v·a, stub up, side S2
  11. if u·c2 − u·(w2 + w6) > 1e-7: line xL + u·(c1 + w2 + w6) .. xR at mU
  12. place M5 at (xL, yT), size u·c1 × v·h5
  13. line xL + u·c1 .. xL + u·(c1 + w2 + w6/2) at mT
  14. line xL + u·(c1 + w2 + w6/2) at mT .. yU
  15. dot at (xL, mid)
  16. if mU − mid > 1e-7: dot at (xR, mU); otherwise dot at (xR, mid)
∨:
  1. if mU − mid > 1e-7: line xL at mL .. mid; otherwise line xL at mU .. mL
  2. line xR at mT .. mL
  3. place M4′ at (xL, yL), size u·c2 × v·b
  4. place M6 at (xL, yU), size u·w6 × v·a, stub up, side S2″
  5. place M2′ at (xL + u·w6, yU), size u·w2 × v·a
  6. place M5′ at (xL + u·c2, yT), size u·c1 × v·h5
  7. line xL + u·w6/2 at mT .. yU
  8. line xL + u·w6/2 .. xL + u·c2 at mT
  9. line xL + u·(w2 + w6) .. xL + u·(c2 + w1/2) at mU
  10. line xL + u·(c2 + w1/2) at mU .. yL
  11. place M1 at (xL + u·c2, yL), size u·w1 × v·b, stub up, side S1″
  12. place M3′ at (xL + u·(c2 + w1), yL), size u·w3 × v·b
  13. if u·c1 − u·(w1 + w3) > 1e-7: line xL + u·(c2 + w1 + w3) .. xR at mL
  14. if mU − mid > 1e-7: dot at (xL, mU); otherwise dot at (xL, mid)
  15. dot at (xR, mid)

kind ㄆ
members 7, three-terminal 1, 7
let c1 = max(w5, w1 + w3)
let c2 = max(w4, w2 + w6 + w7)
let a = max(h2, h6, h7)
let b = max(h1, h3, h4)
let yT = Y
let mT = Y + v·h5/2
let yU = Y + v·h5
let mU = yU + v·a/2
let yL = yU + v·a
let mL = Y + H − v·b/2
fill c1 + c2 + 0.5 by h5 + a + b
by pole
always:
  line X .. xL at mid
  line X + W .. xR at mid
∧:
  1. line xL at mT .. mL
  2. if mU − mid > 1e-7: line xR at mL .. mid; otherwise line xR at mU .. mL
  3. place M3 at (xL, yL), size u·w3 × v·b
  4. place M1 at (xL + u·w3, yL), size u·w1 × v·b, stub up, side S1
  5. if u·c1 − u·(w1 + w3) > 1e-7: line xL + u·(w1 + w3) .. xL + u·c1 at mL
  6. place M4 at (xL + u·c1, yL), size u·c2 × v·b
  7. line xL + u·(w1/2 + w3) at mU .. yL
  8. line xL + u·(w1/2 + w3) .. xL + u·c1 at mU
  9. place M2 at (xL + u·c1, yU), size u·w2 × v·a
  10. place M7 at (xL + u·(c1 + w2), yU), size u·w7 × v·a, stub up, side S2
  11. place M5 at (xL, yT), size u·c1 × v·h5
  12. line xL + u·c1 .. xL + u·(c1 + w2 + w7/2) at mT
  13. line xL + u·(c1 + w2 + w7/2) at mT .. yU
  14. place M6 at (xL + u·(c1 + w2 + w7), yU), size u·w6 × v·a
  15. if u·c2 − u·(w2 + w6 + w7) > 1e-7: line xL + u·(c1 + w2 + w6 + w7) .. xR at mU
  16. dot at (xL, mid)
  17. if mU − mid > 1e-7: dot at (xR, mU); otherwise dot at (xR, mid)
∨:
  1. if mU − mid > 1e-7: line xL at mL .. mid; otherwise line xL at mU .. mL
  2. line xR at mT .. mL
  3. place M4′ at (xL, yL), size u·c2 × v·b
  4. place M6′ at (xL, yU), size u·w6 × v·a
  5. place M7 at (xL + u·w6, yU), size u·w7 × v·a, stub up, side S2″
  6. place M2′ at (xL + u·(w6 + w7), yU), size u·w2 × v·a
  7. place M5′ at (xL + u·c2, yT), size u·c1 × v·h5
  8. line xL + u·(w6 + w7/2) at mT .. yU
  9. line xL + u·(w6 + w7/2) .. xL + u·c2 at mT
  10. line xL + u·(w2 + w6 + w7) .. xL + u·(c2 + w1/2) at mU
  11. line xL + u·(c2 + w1/2) at mU .. yL
  12. place M1 at (xL + u·c2, yL), size u·w1 × v·b, stub up, side S1″
  13. place M3′ at (xL + u·(c2 + w1), yL), size u·w3 × v·b
  14. if u·c1 − u·(w1 + w3) > 1e-7: line xL + u·(c2 + w1 + w3) .. xR at mL
  15. if mU − mid > 1e-7: dot at (xL, mU); otherwise dot at (xL, mid)
  16. dot at (xR, mid)
)");

}  // namespace
