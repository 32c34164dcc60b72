// Two three-terminal parts A (M1) above B (the last member), one end of A wired straight to one
// end of B, the other terminals tied to each other or to the leads through up to four elements.
//
// A rail that meets the lead height L and one row middle is written with "rail": from L when the
// middle lies below it, else from the middle. A rail through L and two row middles (ya above yb)
// always covers all three, and its dot sits at the one between the other two.
#include "diagram/render/arrangement.h"

namespace {

// Lays out two three-terminal parts stacked in one column, with their left ends joined by a
// vertical wire in ∧. The upper stub leads up and the lower stub leads down, and both come back to
// the rail of the left lead, directly or through an element; the right ends go to the rail of the
// right lead in the same way. Each kind takes its units u and v from its fill line, draws the
// leads for both poles, then the ∧ steps or their mirror. What varies between the kinds is which
// of these four paths holds an element, and so how high the row middles lie against L.
const ArrangementRows kRows("directly joined pairs", R"(
let L = Y + H/2

kind ㄒ
members 3, three-terminal 1, 3
let c = max(w1, w3)
fill c + w2 + 0.5 by h1 + h2 + h3 + 0.125
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·h2/2) .. int(Y + H − v/8)
  2. rail at int(X + W − u/4) to Y + v·(h1 + h2 + h3/2), row Y + v·(h1/2 + h2)
  3. place M2 at (int(X + u/4), Y), size u·w2 × v·h2
  4. place M1 at (int(X + u/4 + u·w2), int(Y + v·h2)), size u·c × v·h1, side S1
  5. place M3 at (int(X + u/4 + u·w2), int(Y + v·(h1 + h2))), size u·c × v·h3, stub down, side S2
  6. line int(X + u/4 + u·w2) .. int(X + u/4 + u·(w2 + c/2)) at int(Y + v·h2/2)
  7. line int(X + u/4 + u·(w2 + c/2)) at int(Y + v·h2/2) .. int(Y + v·h2)
  8. line int(X + u/4 + u·w2) at int(Y + v·(h1/2 + h2)) .. int(Y + v·(h1 + h2 + h3/2))
  9. line int(X + u/4) .. int(X + u/4 + u·(w2 + c/2)) at int(Y + v·(h1 + h2 + h3))
  10. dot at (int(X + u/4), int(Y + H/2)); rail dot at int(X + W − u/4), row Y + v·(h1/2 + h2)
∨ = mirror of ∧, order M1, M3, M2′

kind ㄖ
members 3, three-terminal 1, 3
let c = max(w1, w3)
let m = max(h1, h2)
fill c + w2 + 0.75 by h3 + m + 0.25
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v/8) .. int(Y + H − v/8)
  2. line int(X + W − u/4) at int(Y + v/8 + v·m/2) .. int(Y + v/8 + v·(m + h3/2))
  3. place M1 at (int(X + u/2), int(Y + v/8)), size u·c × v·m, side S1
  4. place M2 at (int(X + u/2 + u·c), int(Y + v/8)), size u·w2 × v·m
  5. place M3 at (int(X + u/2), int(Y + v/8 + v·m)), size u·c × v·h3, stub down, side S2
  6. line int(X + u/4) .. int(X + u/2 + u·c/2) at int(Y + v/8)
  7. line int(X + u/4) .. int(X + u/2 + u·c/2) at int(Y + v/8 + v·(m + h3))
  8. line int(X + u/2) at int(Y + v/8 + v·m/2) .. int(Y + v/8 + v·(m + h3/2))
  9. line int(X + u/2 + u·c) .. int(X + W − u/4) at int(Y + v/8 + v·(m + h3/2))
  10. dot at (int(X + u/4), int(Y + H/2)); dot at (int(X + W − u/4), int(Y + H/2))
∨ = mirror of ∧, order M2′, M1, M3

kind ㄙ
members 4, three-terminal 1, 4
let c = max(w1, w4)
let m = max(h1, h3)
fill c + w2 + w3 + 0.5 by h2 + m + h4 + 0.125
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·h2/2) .. int(Y + H − v/8)
  2. rail at int(X + W − u/4) to Y + v·(h2 + m + h4/2), row Y + v·(h2 + m/2)
  3. place M2 at (int(X + u/4), Y), size u·w2 × v·h2
  4. place M1 at (int(X + u/4 + u·w2), int(Y + v·h2)), size u·c × v·m, side S1
  5. place M3 at (int(X + u/4 + u·(w2 + c)), int(Y + v·h2)), size u·w3 × v·m
  6. place M4 at (int(X + u/4 + u·w2), int(Y + v·(h2 + m))), size u·c × v·h4, stub down, side S2
  7. line int(X + u/4 + u·w2) .. int(X + u/4 + u·(w2 + c/2)) at int(Y + v·h2/2)
  8. line int(X + u/4 + u·(w2 + c/2)) at int(Y + v·h2/2) .. int(Y + v·h2)
  9. line int(X + u/4 + u·w2) at int(Y + v·(h2 + m/2)) .. int(Y + v·(h2 + m + h4/2))
  10. line int(X + u/4) .. int(X + u/4 + u·(w2 + c/2)) at int(Y + v·(h2 + m + h4))
  11. line int(X + u/4 + u·(w2 + c)) .. int(X + W − u/4) at int(Y + v·(h2 + m + h4/2))
  12. dot at (int(X + u/4), int(Y + H/2)); rail dot at int(X + W − u/4), row Y + v·(h2 + m/2)
∨ = mirror of ∧, order M3′, M1, M4, M2′

kind ㄩ
members 4, three-terminal 1, 4
let c = max(w2, w3)
let d = max(w1, w4)
fill d + c + 0.5 by h1 + h2 + h3 + h4
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  let ya = Y + v·(h1/2 + h2)
  let yb = Y + v·(h1 + h2 + h4/2)
  1. line int(X + u/4) at int(Y + v·h2/2) .. int(Y + H − v·h3/2)
  2. if ya − L ≥ −1e-7: line int(X + W − u/4) at L .. yb; otherwise if yb − L > 1e-7: line int(X + W − u/4) at ya .. yb; otherwise line int(X + W − u/4) at ya .. L
  3. place M2 at (int(X + u/4), Y), size u·c × v·h2
  4. place M3 at (int(X + u/4), int(Y + v·(h1 + h2 + h4))), size u·c × v·h3
  5. place M1 at (int(X + u/4 + u·c), int(Y + v·h2)), size u·d × v·h1, side S1
  6. place M4 at (int(X + u/4 + u·c), int(Y + v·(h1 + h2))), size u·d × v·h4, stub down, side S2
  7. line int(X + u/4 + u·c) .. int(X + u/4 + u·(c + d/2)) at int(Y + v·h2/2)
  8. line int(X + u/4 + u·(c + d/2)) at int(Y + v·h2/2) .. int(Y + v·h2)
  9. line int(X + u/4 + u·c) at int(Y + v·(h1/2 + h2)) .. int(Y + v·(h1 + h2 + h4/2))
  10. line int(X + u/4 + u·c) .. int(X + u/4 + u·(c + d/2)) at int(Y + v·(h1 + h2 + h3/2 + h4))
  11. line int(X + u/4 + u·(c + d/2)) at int(Y + v·(h1 + h2 + h4)) .. int(Y + v·(h1 + h2 + h3/2 + h4))
  12. dot at (int(X + u/4), int(Y + H/2)); if ya − L > 1e-7: dot at (int(X + W − u/4), ya); otherwise if yb − L ≥ −1e-7: dot at (int(X + W − u/4), L); otherwise dot at (int(X + W − u/4), yb)
∨ = mirror of ∧, order M1, M4, M2′, M3′

kind ㄝ
members 4, three-terminal 1, 4
let c = max(w1, w4)
let m = max(h3, h4)
fill c + w2 + w3 + 0.5 by h1 + h2 + m + 0.125
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·h2/2) .. int(Y + H − v/8)
  2. rail at int(X + W − u/4) to Y + v·(h1 + h2 + m/2), row Y + v·(h1/2 + h2)
  3. place M2 at (int(X + u/4), Y), size u·w2 × v·h2
  4. place M1 at (int(X + u/4 + u·w2), int(Y + v·h2)), size u·c × v·h1, side S1
  5. place M4 at (int(X + u/4 + u·w2), int(Y + v·(h1 + h2))), size u·c × v·m, stub down, side S2
  6. place M3 at (int(X + u/4 + u·(w2 + c)), int(Y + v·(h1 + h2))), size u·w3 × v·m
  7. line int(X + u/4 + u·w2) .. int(X + u/4 + u·(w2 + c/2)) at int(Y + v·h2/2)
  8. line int(X + u/4 + u·(w2 + c/2)) at int(Y + v·h2/2) .. int(Y + v·h2)
  9. line int(X + u/4 + u·(w2 + c)) .. int(X + W − u/4) at int(Y + v·(h1/2 + h2))
  10. line int(X + u/4 + u·w2) at int(Y + v·(h1/2 + h2)) .. int(Y + v·(h1 + h2 + m/2))
  11. line int(X + u/4) .. int(X + u/4 + u·(w2 + c/2)) at int(Y + v·(h1 + h2 + m))
  12. dot at (int(X + u/4), int(Y + H/2)); rail dot at int(X + W − u/4), row Y + v·(h1/2 + h2)
∨ = mirror of ∧, order M3′, M4, M1, M2′

kind ㄡ
members 4, three-terminal 1, 4
let c = max(w1, w4)
let d = max(w2, w3)
let m = max(h1, h2)
let n = max(h3, h4)
fill c + d + 0.75 by m + n + 0.25
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v/8) .. int(Y + H − v/8)
  2. line int(X + W − u/4) at int(Y + v/8 + v·m/2) .. int(Y + v/8 + v·(m + n/2))
  3. place M1 at (int(X + u/2), int(Y + v/8)), size u·c × v·m, side S1
  4. place M2 at (int(X + u/2 + u·c), int(Y + v/8)), size u·d × v·m
  5. place M4 at (int(X + u/2), int(Y + v/8 + v·m)), size u·c × v·n, stub down, side S2
  6. place M3 at (int(X + u/2 + u·c), int(Y + v/8 + v·m)), size u·d × v·n
  7. line int(X + u/4) .. int(X + u/2 + u·c/2) at int(Y + v/8)
  8. line int(X + u/4) .. int(X + u/2 + u·c/2) at int(Y + v/8 + v·(m + n))
  9. line int(X + u/2) at int(Y + v/8 + v·m/2) .. int(Y + v/8 + v·(m + n/2))
  10. dot at (int(X + u/4), int(Y + H/2)); dot at (int(X + W − u/4), int(Y + H/2))
∨ = mirror of ∧, order M2′, M3′, M1, M4

kind ㄥ
members 5, three-terminal 1, 5
let c = max(w2, w4)
let d = max(w1, w5)
let m = max(h1, h3)
fill d + c + w3 + 0.5 by h2 + m + h5 + h4
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  let ya = Y + v·(h2 + m/2)
  let yb = Y + v·(h2 + m + h5/2)
  1. line int(X + u/4) at int(Y + v·h2/2) .. int(Y + H − v·h4/2)
  2. if ya − L ≥ −1e-7: line int(X + W − u/4) at L .. yb; otherwise if yb − L > 1e-7: line int(X + W − u/4) at ya .. yb; otherwise line int(X + W − u/4) at ya .. L
  3. place M2 at (int(X + u/4), Y), size u·c × v·h2
  4. place M4 at (int(X + u/4), int(Y + v·(h2 + m + h5))), size u·c × v·h4
  5. place M1 at (int(X + u/4 + u·c), int(Y + v·h2)), size u·d × v·m, side S1
  6. place M3 at (int(X + u/4 + u·(c + d)), int(Y + v·h2)), size u·w3 × v·m
  7. place M5 at (int(X + u/4 + u·c), int(Y + v·(h2 + m))), size u·d × v·h5, stub down, side S2
  8. line int(X + u/4 + u·c) .. int(X + u/4 + u·(c + d/2)) at int(Y + v·h2/2)
  9. line int(X + u/4 + u·(c + d/2)) at int(Y + v·h2/2) .. int(Y + v·h2)
  10. line int(X + u/4 + u·c) at int(Y + v·(h2 + m/2)) .. int(Y + v·(h2 + m + h5/2))
  11. line int(X + u/4 + u·c) .. int(X + u/4 + u·(c + d/2)) at int(Y + v·(h2 + m + h5 + h4/2))
  12. line int(X + u/4 + u·(c + d/2)) at int(Y + v·(h2 + m + h5)) .. int(Y + v·(h2 + m + h5 + h4/2))
  13. line int(X + u/4 + u·(c + d)) .. int(X + W − u/4) at int(Y + v·(h2 + m + h5/2))
  14. dot at (int(X + u/4), int(Y + H/2)); if ya − L > 1e-7: dot at (int(X + W − u/4), ya); otherwise if yb − L ≥ −1e-7: dot at (int(X + W − u/4), L); otherwise dot at (int(X + W − u/4), yb)
∨ = mirror of ∧, order M3′, M1, M5, M2′, M4′

kind φ
members 5, three-terminal 1, 5
let c = max(w1, w5)
let d = max(w3, w4)
let m = max(h1, h3)
let n = max(h4, h5)
fill c + d + w2 + 0.5 by h2 + m + n + 0.125
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·h2/2) .. int(Y + H − v/8)
  2. rail at int(X + W − u/4) to Y + v·(h2 + m + n/2), row Y + v·(h2 + m/2)
  3. place M2 at (int(X + u/4), Y), size u·w2 × v·h2
  4. place M1 at (int(X + u/4 + u·w2), int(Y + v·h2)), size u·c × v·m, side S1
  5. place M3 at (int(X + u/4 + u·(w2 + c)), int(Y + v·h2)), size u·d × v·m
  6. place M5 at (int(X + u/4 + u·w2), int(Y + v·(h2 + m))), size u·c × v·n, stub down, side S2
  7. place M4 at (int(X + u/4 + u·(w2 + c)), int(Y + v·(h2 + m))), size u·d × v·n
  8. line int(X + u/4 + u·w2) .. int(X + u/4 + u·(w2 + c/2)) at int(Y + v·h2/2)
  9. line int(X + u/4 + u·(w2 + c/2)) at int(Y + v·h2/2) .. int(Y + v·h2)
  10. line int(X + u/4 + u·w2) at int(Y + v·(h2 + m/2)) .. int(Y + v·(h2 + m + n/2))
  11. line int(X + u/4) .. int(X + u/4 + u·(w2 + c/2)) at int(Y + v·(h2 + m + n))
  12. dot at (int(X + u/4), int(Y + H/2)); rail dot at int(X + W − u/4), row Y + v·(h2 + m/2)
∨ = mirror of ∧, order M3′, M4′, M1, M5, M2′

kind ψ
members 6, three-terminal 1, 6
let c = max(w2, w4)
let d = max(w1, w6)
let e = max(w3, w5)
let m = max(h1, h3)
let n = max(h5, h6)
fill d + c + e + 0.5 by h2 + m + n + h4
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  let ya = Y + v·(h2 + m/2)
  let yb = Y + v·(h2 + m + n/2)
  1. line int(X + u/4) at int(Y + v·h2/2) .. int(Y + H − v·h4/2)
  2. if ya − L ≥ −1e-7: line int(X + W − u/4) at L .. yb; otherwise if yb − L > 1e-7: line int(X + W − u/4) at ya .. yb; otherwise line int(X + W − u/4) at ya .. L
  3. place M2 at (int(X + u/4), Y), size u·c × v·h2
  4. place M4 at (int(X + u/4), int(Y + v·(h2 + m + n))), size u·c × v·h4
  5. place M1 at (int(X + u/4 + u·c), int(Y + v·h2)), size u·d × v·m, side S1
  6. place M3 at (int(X + u/4 + u·(c + d)), int(Y + v·h2)), size u·e × v·m
  7. place M6 at (int(X + u/4 + u·c), int(Y + v·(h2 + m))), size u·d × v·n, stub down, side S2
  8. place M5 at (int(X + u/4 + u·(c + d)), int(Y + v·(h2 + m))), size u·e × v·n
  9. line int(X + u/4 + u·c) .. int(X + u/4 + u·(c + d/2)) at int(Y + v·h2/2)
  10. line int(X + u/4 + u·(c + d/2)) at int(Y + v·h2/2) .. int(Y + v·h2)
  11. line int(X + u/4 + u·c) at int(Y + v·(h2 + m/2)) .. int(Y + v·(h2 + m + n/2))
  12. line int(X + u/4 + u·c) .. int(X + u/4 + u·(c + d/2)) at int(Y + v·(h2 + m + n + h4/2))
  13. line int(X + u/4 + u·(c + d/2)) at int(Y + v·(h2 + m + n)) .. int(Y + v·(h2 + m + n + h4/2))
  14. dot at (int(X + u/4), int(Y + H/2)); if ya − L > 1e-7: dot at (int(X + W − u/4), ya); otherwise if yb − L ≥ −1e-7: dot at (int(X + W − u/4), L); otherwise dot at (int(X + W − u/4), yb)
∨ = mirror of ∧, order M3′, M5′, M1, M6, M2′, M4′
)");

}  // namespace
