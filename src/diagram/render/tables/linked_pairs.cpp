// Two three-terminal parts A (M1) above B (the last member) with one element (M2) between an end
// of A and an end of B, the other terminals tied to each other or to the leads through up to two
// more elements. Rails as in the directly joined pairs.
#include "diagram/render/arrangement.h"

namespace {

const ArrangementRows kRows("pairs linked through an element", R"(
let L = Y + H/2

kind ω
members 3, three-terminal 1, 3
let c = max(w1, w2)
let m = max(h2, h3)
fill c + w3 + 0.75 by h1 + m + 0.25
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v/8) .. int(Y + H − v/8)
  2. line int(X + W − u/4) at int(Y + v/8 + v·h1/2) .. int(Y + v/8 + v·(h1 + m/2))
  3. place M1 at (int(X + u/2), int(Y + v/8)), size u·c × v·h1, side S1
  4. line int(X + u/4) .. int(X + u/2 + u·c/2) at int(Y + v/8)
  5. line int(X + u/2 + u·c) .. int(X + W − u/4) at int(Y + v/8 + v·h1/2)
  6. line int(X + u/2) at int(Y + v/8 + v·h1/2) .. int(Y + v/8 + v·(h1 + m/2))
  7. place M2 at (int(X + u/2), int(Y + v/8 + v·h1)), size u·c × v·m
  8. place M3 at (int(X + u/2 + u·c), int(Y + v/8 + v·h1)), size u·w3 × v·m, stub down, side S2
  9. line int(X + u/4) .. int(X + W − u/4 − u·w3/2) at int(Y + H − v/8)
  10. dot at (int(X + u/4), int(Y + H/2)); dot at (int(X + W − u/4), int(Y + H/2))
∨ = mirror of ∧, order M1, M2′, M3

kind └
members 4, three-terminal 1, 4
let c = max(w1, w4)
let m = max(h2, h4)
fill c + w2 + w3 + 0.5 by h3 + h1 + m + 0.125
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·h3/2) .. int(Y + H − v/8)
  2. rail at int(X + W − u/4) to Y + v·(h3 + h1 + m/2), row Y + v·(h3 + h1/2)
  3. line int(X + u/4 + u·w3) .. int(X + u/4 + u·(w2 + w3)) at int(Y + v·(h3 + h1/2))
  4. place M3 at (int(X + u/4), Y), size u·w3 × v·h3
  5. place M2 at (int(X + u/4 + u·w3), int(Y + v·(h3 + h1))), size u·w2 × v·m
  6. place M1 at (int(X + u/4 + u·(w2 + w3)), int(Y + v·h3)), size u·c × v·h1, side S1
  7. place M4 at (int(X + u/4 + u·(w2 + w3)), int(Y + v·(h3 + h1))), size u·c × v·m, stub down, side S2
  8. line int(X + u/4 + u·w3) .. int(X + u/4 + u·(w2 + w3 + c/2)) at int(Y + v·h3/2)
  9. line int(X + u/4 + u·(w2 + w3 + c/2)) at int(Y + v·h3/2) .. int(Y + v·h3)
  10. line int(X + u/4 + u·w3) at int(Y + v·(h3 + h1/2)) .. int(Y + v·(h3 + h1 + m/2))
  11. line int(X + u/4) .. int(X + u/4 + u·(w2 + w3 + c/2)) at int(Y + v·(h3 + h1 + m))
  12. dot at (int(X + u/4), int(Y + H/2)); rail dot at int(X + W − u/4), row Y + v·(h3 + h1/2)
∨ = mirror of ∧, order M1, M4, M2′, M3′

kind ┌
members 4, three-terminal 1, 4
let c = max(w1, w4)
let m = max(h1, h3)
let n = max(h2, h4)
fill c + w2 + w3 + 0.75 by m + n + 0.25
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v/8) .. int(Y + H − v/8)
  2. line int(X + W − u/4) at int(Y + v/8 + v·m/2) .. int(Y + v/8 + v·(m + n/2))
  3. place M2 at (int(X + u/2), int(Y + v/8 + v·m)), size u·w2 × v·n
  4. place M1 at (int(X + u/2 + u·w2), int(Y + v/8)), size u·c × v·m, side S1
  5. place M3 at (int(X + u/2 + u·(w2 + c)), int(Y + v/8)), size u·w3 × v·m
  6. place M4 at (int(X + u/2 + u·w2), int(Y + v/8 + v·m)), size u·c × v·n, stub down, side S2
  7. line int(X + u/2) .. int(X + u/2 + u·w2) at int(Y + v/8 + v·m/2)
  8. line int(X + u/4) .. int(X + u/2 + u·(w2 + c/2)) at int(Y + v/8)
  9. line int(X + u/4) .. int(X + u/2 + u·(w2 + c/2)) at int(Y + v/8 + v·(m + n))
  10. line int(X + u/2) at int(Y + v/8 + v·m/2) .. int(Y + v/8 + v·(m + n/2))
  11. line int(X + u/2 + u·(w2 + c)) .. int(X + W − u/4) at int(Y + v/8 + v·(m + n/2))
  12. dot at (int(X + u/4), int(Y + H/2)); dot at (int(X + W − u/4), int(Y + H/2))
∨ = mirror of ∧, order M3′, M1, M4, M2′

kind ┕
members 5, three-terminal 1, 5
let c = max(w1, w5)
let m = max(h1, h4)
let n = max(h2, h5)
fill c + w2 + w3 + w4 + 0.5 by h3 + m + n + 0.125
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·h3/2) .. int(Y + H − v/8)
  2. rail at int(X + W − u/4) to Y + v·(h3 + m + n/2), row Y + v·(h3 + m/2)
  3. place M3 at (int(X + u/4), Y), size u·w3 × v·h3
  4. place M2 at (int(X + u/4 + u·w3), int(Y + v·(h3 + m))), size u·w2 × v·n
  5. place M1 at (int(X + u/4 + u·(w2 + w3)), int(Y + v·h3)), size u·c × v·m, side S1
  6. place M4 at (int(X + u/4 + u·(w2 + w3 + c)), int(Y + v·h3)), size u·w4 × v·m
  7. place M5 at (int(X + u/4 + u·(w2 + w3)), int(Y + v·(h3 + m))), size u·c × v·n, stub down, side S2
  8. line int(X + u/4 + u·w3) .. int(X + u/4 + u·(w2 + w3)) at int(Y + v·(h3 + m/2))
  9. line int(X + u/4 + u·w3) .. int(X + u/4 + u·(w2 + w3 + c/2)) at int(Y + v·h3/2)
  10. line int(X + u/4 + u·(w2 + w3 + c/2)) at int(Y + v·h3/2) .. int(Y + v·h3)
  11. line int(X + u/4 + u·w3) at int(Y + v·(h3 + m/2)) .. int(Y + v·(h3 + m + n/2))
  12. line int(X + u/4) .. int(X + u/4 + u·(w2 + w3 + c/2)) at int(Y + v·(h3 + m + n))
  13. line int(X + u/4 + u·(w2 + w3 + c)) .. int(X + W − u/4) at int(Y + v·(h3 + m + n/2))
  14. dot at (int(X + u/4), int(Y + H/2)); rail dot at int(X + W − u/4), row Y + v·(h3 + m/2)
∨ = mirror of ∧, order M4′, M1, M5, M2′, M3′

kind ┍
members 5, three-terminal 1, 5
let c = max(w3, w4)
let d = max(w1, w5)
let m = max(h2, h5)
fill d + c + w2 + 0.5 by h3 + h1 + m + h4
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  let ya = Y + v·(h3 + h1/2)
  let yb = Y + v·(h3 + h1 + m/2)
  1. line int(X + u/4) at int(Y + v·h3/2) .. int(Y + H − v·h4/2)
  2. if ya − L ≥ −1e-7: line int(X + W − u/4) at L .. yb; otherwise if yb − L > 1e-7: line int(X + W − u/4) at ya .. yb; otherwise line int(X + W − u/4) at ya .. L
  3. place M3 at (int(X + u/4), Y), size u·c × v·h3
  4. place M4 at (int(X + u/4), int(Y + v·(h3 + h1 + m))), size u·c × v·h4
  5. place M2 at (int(X + u/4 + u·c), int(Y + v·(h3 + h1))), size u·w2 × v·m
  6. place M1 at (int(X + u/4 + u·(c + w2)), int(Y + v·h3)), size u·d × v·h1, side S1
  7. place M5 at (int(X + u/4 + u·(c + w2)), int(Y + v·(h3 + h1))), size u·d × v·m, stub down, side S2
  8. line int(X + u/4 + u·c) .. int(X + u/4 + u·(c + w2)) at int(Y + v·(h3 + h1/2))
  9. line int(X + u/4 + u·c) .. int(X + u/4 + u·(c + w2 + d/2)) at int(Y + v·h3/2)
  10. line int(X + u/4 + u·(c + w2 + d/2)) at int(Y + v·h3/2) .. int(Y + v·h3)
  11. line int(X + u/4 + u·c) at int(Y + v·(h3 + h1/2)) .. int(Y + v·(h3 + h1 + m/2))
  12. line int(X + u/4 + u·c) .. int(X + u/4 + u·(c + w2 + d/2)) at int(Y + v·(h3 + h1 + m + h4/2))
  13. line int(X + u/4 + u·(c + w2 + d/2)) at int(Y + v·(h3 + h1 + m)) .. int(Y + v·(h3 + h1 + m + h4/2))
  14. dot at (int(X + u/4), int(Y + H/2)); if ya − L > 1e-7: dot at (int(X + W − u/4), ya); otherwise if yb − L ≥ −1e-7: dot at (int(X + W − u/4), L); otherwise dot at (int(X + W − u/4), yb)
∨ = mirror of ∧, order M1, M5, M2′, M3′, M4′

kind ┖
members 5, three-terminal 1, 5
let c = max(w1, w5)
let m = max(h2, h4, h5)
fill c + w2 + w3 + w4 + 0.5 by h3 + h1 + m + 0.125
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·h3/2) .. int(Y + H − v/8)
  2. rail at int(X + W − u/4) to Y + v·(h3 + h1 + m/2), row Y + v·(h3 + h1/2)
  3. place M3 at (int(X + u/4), Y), size u·w3 × v·h3
  4. place M2 at (int(X + u/4 + u·w3), int(Y + v·(h3 + h1))), size u·w2 × v·m
  5. place M1 at (int(X + u/4 + u·(w2 + w3)), int(Y + v·h3)), size u·c × v·h1, side S1
  6. place M5 at (int(X + u/4 + u·(w2 + w3)), int(Y + v·(h3 + h1))), size u·c × v·m, stub down, side S2
  7. place M4 at (int(X + u/4 + u·(w2 + w3 + c)), int(Y + v·(h3 + h1))), size u·w4 × v·m
  8. line int(X + u/4 + u·w3) .. int(X + u/4 + u·(w2 + w3)) at int(Y + v·(h3 + h1/2))
  9. line int(X + u/4 + u·w3) .. int(X + u/4 + u·(w2 + w3 + c/2)) at int(Y + v·h3/2)
  10. line int(X + u/4 + u·(w2 + w3 + c/2)) at int(Y + v·h3/2) .. int(Y + v·h3)
  11. line int(X + u/4 + u·(w2 + w3 + c)) .. int(X + W − u/4) at int(Y + v·(h3 + h1/2))
  12. line int(X + u/4 + u·w3) at int(Y + v·(h3 + h1/2)) .. int(Y + v·(h3 + h1 + m/2))
  13. line int(X + u/4) .. int(X + u/4 + u·(w2 + w3 + c/2)) at int(Y + v·(h3 + h1 + m))
  14. dot at (int(X + u/4), int(Y + H/2)); rail dot at int(X + W − u/4), row Y + v·(h3 + h1/2)
∨ = mirror of ∧, order M4′, M5, M2′, M1, M3′

kind ┎
members 5, three-terminal 1, 5
let c = max(w1, w5)
let d = max(w3, w4)
let m = max(h1, h3)
let n = max(h2, h4, h5)
fill c + d + w2 + 0.75 by m + n + 0.25
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v/8) .. int(Y + H − v/8)
  2. line int(X + W − u/4) at int(Y + v/8 + v·m/2) .. int(Y + v/8 + v·(m + n/2))
  3. place M1 at (int(X + u/2 + u·w2), int(Y + v/8)), size u·c × v·m, side S1
  4. place M3 at (int(X + u/2 + u·(w2 + c)), int(Y + v/8)), size u·d × v·m
  5. place M2 at (int(X + u/2), int(Y + v/8 + v·m)), size u·w2 × v·n
  6. place M5 at (int(X + u/2 + u·w2), int(Y + v/8 + v·m)), size u·c × v·n, stub down, side S2
  7. place M4 at (int(X + u/2 + u·(w2 + c)), int(Y + v/8 + v·m)), size u·d × v·n
  8. line int(X + u/2) .. int(X + u/2 + u·w2) at int(Y + v/8 + v·m/2)
  9. line int(X + u/4) .. int(X + u/2 + u·(w2 + c/2)) at int(Y + v/8)
  10. line int(X + u/4) .. int(X + u/2 + u·(w2 + c/2)) at int(Y + v/8 + v·(m + n))
  11. line int(X + u/2) at int(Y + v/8 + v·m/2) .. int(Y + v/8 + v·(m + n/2))
  12. dot at (int(X + u/4), int(Y + H/2)); dot at (int(X + W − u/4), int(Y + H/2))
∨ = mirror of ∧, order M3′, M4′, M1, M5, M2′

)");

}  // namespace
