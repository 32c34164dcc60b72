// The three-terminal part T (always M1) with two elements that meet at one of its ends or at the
// far end of an element hanging there; T is placed stub up.
#include "diagram/render/arrangement.h"

namespace {

const ArrangementRows kRows("three-terminal groups with a shared end", R"(
kind ≮
members 3, three-terminal 1
fill max(w1, w2) + w3 + 0.5 by h1 + max(h2, h3) + 0.125
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·h1/2 + v/8) .. int(Y + H − v·max(h2, h3)/2)
  2. line int(X + W − u/4) at int(Y + v/8) .. int(Y + H − v·max(h2, h3)/2)
  3. place M1 at (int(X + u/4), int(Y + v/8)), size u·max(w1, w2) × v·h1, stub up, side S1
  4. place M2 at (int(X + u/4), int(Y + v·h1 + v/8)), size u·max(w1, w2) × v·max(h2, h3)
  5. place M3 at (int(X + u·max(w1, w2) + u/4), int(Y + v·h1 + v/8)), size u·w3 × v·max(h2, h3)
  6. line int(X + u·max(w1, w2)/2 + u/4) .. int(X + W − u/4) at int(Y + v/8)
  7. line int(X + u·max(w1, w2) + u/4) at int(Y + v·h1/2 + v/8) .. int(Y + H − v·max(h2, h3)/2)
  8. dot at (int(X + u/4), int(Y + H/2))
  9. dot at (int(X + W − u/4), int(Y + H/2))
  10. dot at (int(X + u·max(w1, w2) + u/4), int(Y + H − v·max(h2, h3)/2))
∨ = mirror of ∧, order M3′, M1, M2′

kind ∪
members 4, three-terminal 1
fill max(w2, w3) + w1 + w4 + 0.5 by max(h1, h2) + max(h3, h4) + 0.125
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·max(h1, h2)/2 + v/8) .. int(Y + H − v·max(h3, h4)/2)
  2. line int(X + W − u/4) at int(Y + v/8) .. int(Y + H − v·max(h3, h4)/2)
  3. place M3 at (int(X + u/4), int(Y + v·max(h1, h2) + v/8)), size u·max(w2, w3) × v·max(h3, h4)
  4. place M2 at (int(X + u/4), int(Y + v/8)), size u·max(w2, w3) × v·max(h1, h2)
  5. place M1 at (int(X + u·max(w2, w3) + u/4), int(Y + v/8)), size u·w1 × v·max(h1, h2), stub up, side S1
  6. place M4 at (int(X + u·max(w2, w3) + u/4 + u·w1), int(Y + v·max(h1, h2) + v/8)), size u·w4 × v·max(h3, h4)
  7. line int(X + u·max(w2, w3) + u/4) .. int(X + u·max(w2, w3) + u/2 + u·w1) at int(Y + H − v·max(h3, h4)/2)
  8. line int(X + W − u/4) .. int(X + u·max(w2, w3) + u/4 + u·w1/2) at int(Y + v/8)
  9. line int(X + u·max(w2, w3) + u/4 + u·w1) at int(Y + v·max(h1, h2)/2 + v/8) .. int(Y + H − v·max(h3, h4)/2)
  10. dot at (int(X + u/4), int(Y + H/2))
  11. dot at (int(X + W − u/4), int(Y + H/2))
  12. dot at (int(X + u·max(w2, w3) + u/4 + u·w1), int(Y + H − v·max(h3, h4)/2))
// The wire along the lower row ends at J instead of running on under the next lead.
∨ = mirror of ∧, order M4′, M1, M3′, M2′:
  7. line int(X + u/4 + u·w4) .. int(X + u/4 + u·w1 + u·w4) at int(Y + H − v·max(h3, h4)/2)

kind ∝
members 4, three-terminal 1
fill max(w1, w3) + max(w2, w4) + 0.5 by h1 + h2 + max(h3, h4)
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  let m = Y + v·h2 + v·h1/2
  1. rail at int(X + u/4) to int(Y + H − v·max(h3, h4)/2), row m
  2. line int(X + W − u/4) at int(Y + v·h2/2) .. int(Y + H − v·max(h3, h4)/2)
  3. place M3 at (int(X + u/4), int(Y + v·h1 + v·h2)), size u·max(w1, w3) × v·max(h3, h4)
  4. place M1 at (int(X + u/4), int(Y + v·h2)), size u·max(w1, w3) × v·h1, stub up, side S1
  5. place M4 at (int(X + u·max(w1, w3) + u/4), int(Y + v·h1 + v·h2)), size u·max(w2, w4) × v·max(h3, h4)
  6. place M2 at (int(X + u·max(w1, w3) + u/4), Y), size u·max(w2, w4) × v·h2
  7. line int(X + u·max(w1, w3)/2 + u/4) .. int(X + u·max(w1, w3) + u/4) at int(Y + v·h2/2)
  8. line int(X + u·max(w1, w3)/2 + u/4) at int(Y + v·h2/2) .. int(Y + v·h2)
  9. line int(X + u·max(w1, w3) + u/4) at int(Y + v·h1/2 + v·h2) .. int(Y + H − v·max(h3, h4)/2)
  10. rail dot at int(X + u/4), row m
  11. dot at (int(X + W − u/4), int(Y + H/2))
  12. dot at (int(X + u·max(w1, w3) + u/4), int(Y + H − v·max(h3, h4)/2))
∨ = mirror of ∧, order M4′, M2′, M1, M3′

kind ≌
members 5, three-terminal 1
fill max(w2, w4) + w1 + max(w3, w5) + 0.5 by max(h1, h2) + h3 + max(h4, h5)
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  let m = Y + v·h3 + v·max(h1, h2)/2
  1. rail at int(X + u/4) to int(Y + H − v·max(h4, h5)/2), row m
  2. line int(X + W − u/4) at int(Y + v·h3/2) .. int(Y + H − v·max(h4, h5)/2)
  3. place M4 at (int(X + u/4), int(Y + v·h3 + v·max(h1, h2))), size u·max(w2, w4) × v·max(h4, h5)
  4. place M2 at (int(X + u/4), int(Y + v·h3)), size u·max(w2, w4) × v·max(h1, h2)
  5. place M1 at (int(X + u·max(w2, w4) + u/4), int(Y + v·h3)), size u·w1 × v·max(h1, h2), stub up, side S1
  6. place M5 at (int(X + u·max(w2, w4) + u/4 + u·w1), int(Y + v·h3 + v·max(h1, h2))), size u·max(w3, w5) × v·max(h4, h5)
  7. place M3 at (int(X + u·max(w2, w4) + u/4 + u·w1), Y), size u·max(w3, w5) × v·h3
  8. line int(X + u·max(w2, w4) + u/4) .. int(X + u·max(w2, w4) + u/4 + u·w1) at int(Y + H − v·max(h4, h5)/2)
  9. line int(X + u·max(w2, w4) + u/4 + u·w1/2) .. int(X + u·max(w2, w4) + u/4 + u·w1) at int(Y + v·h3/2)
  10. line int(X + u·max(w2, w4) + u/4 + u·w1/2) at int(Y + v·h3/2) .. int(Y + v·h3)
  11. line int(X + u·max(w2, w4) + u/4 + u·w1) at int(Y + v·h3 + v·max(h1, h2)/2) .. int(Y + H − v·max(h4, h5)/2)
  12. rail dot at int(X + u/4), row m
  13. dot at (int(X + W − u/4), int(Y + H/2))
  14. dot at (int(X + u·max(w2, w4) + u/4 + u·w1), int(Y + H − v·max(h4, h5)/2))
∨ = mirror of ∧, order M5′, M3′, M1, M4′, M2′

kind ≯
members 4, three-terminal 1
fill max(w1, w2) + w3 + w4 + 0.5 by h1 + h2 + max(h3, h4) + 0.125
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·h1/2 + v/8) .. int(Y + H − v·max(h3, h4)/2)
  2. line int(X + W − u/4) at int(Y + v/8) .. int(Y + H − v·max(h3, h4)/2)
  3. place M3 at (int(X + u/4), int(Y + v·h1 + v·h2 + v/8)), size u·w3 × v·max(h3, h4)
  4. place M2 at (int(X + u/4 + u·w3), int(Y + v·h1 + v/8)), size u·max(w1, w2) × v·h2
  5. place M1 at (int(X + u/4 + u·w3), int(Y + v/8)), size u·max(w1, w2) × v·h1, stub up, side S1
  6. place M4 at (int(X + u·max(w1, w2) + u/4 + u·w3), int(Y + v·h1 + v·h2 + v/8)), size u·w4 × v·max(h3, h4)
  7. line int(X + u/4) .. int(X + u/4 + u·w3) at int(Y + v·h1/2 + v/8)
  8. line int(X + W − u/4) .. int(X + W − u·max(w1, w2)/2 − u/4 − u·w4) at int(Y + v/8)
  9. line int(X + u·max(w1, w2) + u/4 + u·w3) at int(Y + v·h1/2 + v/8) .. int(Y + v·h1 + v·h2/2 + v/8)
  10. line int(X + u/4 + u·w3) at int(Y + v·h1 + v·h2/2 + v/8) .. int(Y + H − v·max(h3, h4)/2)
  11. line int(X + u/4 + u·w3) .. int(X + u·max(w1, w2) + u/4 + u·w3) at int(Y + H − v·max(h3, h4)/2)
  12. dot at (int(X + u/4), int(Y + H/2))
  13. dot at (int(X + W − u/4), int(Y + H/2))
  14. dot at (int(X + u/4 + u·w3), int(Y + H − v·max(h3, h4)/2))
∨ = mirror of ∧, order M4′, M2′, M1, M3′

kind ∩
members 5, three-terminal 1
fill max(w1, w2) + max(w3, w4) + w5 + 0.5 by max(h1, h3) + h2 + max(h4, h5) + 0.125
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·max(h1, h3)/2 + v/8) .. int(Y + H − v·max(h4, h5)/2)
  2. line int(X + W − u/4) at int(Y + v/8) .. int(Y + H − v·max(h4, h5)/2)
  3. place M4 at (int(X + u/4), int(Y + v·h2 + v·max(h1, h3) + v/8)), size u·max(w3, w4) × v·max(h4, h5)
  4. place M3 at (int(X + u/4), int(Y + v/8)), size u·max(w3, w4) × v·max(h1, h3)
  5. place M2 at (int(X + u·max(w3, w4) + u/4), int(Y + v·max(h1, h3) + v/8)), size u·max(w1, w2) × v·h2
  6. place M1 at (int(X + u·max(w3, w4) + u/4), int(Y + v/8)), size u·max(w1, w2) × v·max(h1, h3), stub up, side S1
  7. place M5 at (int(X + u·max(w1, w2) + u·max(w3, w4) + u/4), int(Y + v·h2 + v·max(h1, h3) + v/8)), size u·w5 × v·max(h4, h5)
  8. line int(X + u·max(w3, w4) + u/4) .. int(X + u·max(w1, w2) + u·max(w3, w4) + u/4) at int(Y + H − v·max(h4, h5)/2)
  9. line int(X + W − u/4) .. int(X + u·max(w1, w2)/2 + u·max(w3, w4) + u/4) at int(Y + v/8)
  10. line int(X + u·max(w1, w2) + u·max(w3, w4) + u/4) at int(Y + v·max(h1, h3)/2 + v/8) .. int(Y + v·h2/2 + v·max(h1, h3) + v/8)
  11. line int(X + u·max(w3, w4) + u/4) at int(Y + v·h2/2 + v·max(h1, h3) + v/8) .. int(Y + H − v·max(h4, h5)/2)
  12. dot at (int(X + u/4), int(Y + H/2))
  13. dot at (int(X + W − u/4), int(Y + H/2))
  14. dot at (int(X + u·max(w3, w4) + u/4), int(Y + H − v·max(h4, h5)/2))
∨ = mirror of ∧, order M5′, M2′, M1, M4′, M3′

kind ∞
members 5, three-terminal 1
fill max(w1, w2) + max(w3, w5) + w4 + 0.5 by h1 + h2 + h3 + max(h4, h5)
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  let m = Y + v·h3 + v·h1/2
  1. rail at int(X + u/4) to int(Y + H − v·max(h4, h5)/2), row m
  2. line int(X + W − u/4) at int(Y + v·h3/2) .. int(Y + H − v·max(h4, h5)/2)
  3. place M4 at (int(X + u/4), int(Y + v·h1 + v·h2 + v·h3)), size u·w4 × v·max(h4, h5)
  4. place M2 at (int(X + u/4 + u·w4), int(Y + v·h1 + v·h3)), size u·max(w1, w2) × v·h2
  5. place M1 at (int(X + u/4 + u·w4), int(Y + v·h3)), size u·max(w1, w2) × v·h1, stub up, side S1
  6. place M5 at (int(X + u·max(w1, w2) + u/4 + u·w4), int(Y + v·h1 + v·h2 + v·h3)), size u·max(w3, w5) × v·max(h4, h5)
  7. place M3 at (int(X + u·max(w1, w2) + u/4 + u·w4), Y), size u·max(w3, w5) × v·h3
  8. line int(X + u/4 + u·w4) .. int(X + u·max(w1, w2) + u/4 + u·w4) at int(Y + H − v·max(h4, h5)/2)
  9. line int(X + u/4) .. int(X + u/4 + u·w4) at int(Y + v·h1/2 + v·h3)
  10. line int(X + u·max(w1, w2)/2 + u/4 + u·w4) at int(Y + v·h3/2) .. int(Y + v·h3)
  11. line int(X + u·max(w1, w2)/2 + u/4 + u·w4) .. int(X + u·max(w1, w2) + u/4 + u·w4) at int(Y + v·h3/2)
  12. line int(X + u·max(w1, w2) + u/4 + u·w4) at int(Y + v·h1/2 + v·h3) .. int(Y + v·h1 + v·h2/2 + v·h3)
  13. line int(X + u/4 + u·w4) at int(Y + v·h1 + v·h2/2 + v·h3) .. int(Y + H − v·max(h4, h5)/2)
  14. rail dot at int(X + u/4), row m
  15. dot at (int(X + W − u/4), int(Y + H/2))
  16. dot at (int(X + u/4 + u·w4), int(Y + H − v·max(h4, h5)/2))
// The wire along the lower row runs on u/4 past J, over the start of M4′'s lead.
∨ = mirror of ∧, order M5′, M3′, M2′, M1, M4′:
  8. line int(X + u·max(w3, w5) + u/4) .. int(X + u·max(w1, w2) + u·max(w3, w5) + u/2) at int(Y + H − v·max(h4, h5)/2)

kind ∽
members 6, three-terminal 1
fill max(w1, w2) + max(w3, w5) + max(w4, w6) + 0.5 by max(h1, h3) + h2 + h4 + max(h5, h6)
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  let m = Y + v·h4 + v·max(h1, h3)/2
  1. rail at int(X + u/4) to int(Y + H − v·max(h5, h6)/2), row m
  2. line int(X + W − u/4) at int(Y + v·h4/2) .. int(Y + H − v·max(h5, h6)/2)
  3. place M5 at (int(X + u/4), int(Y + v·h2 + v·h4 + v·max(h1, h3))), size u·max(w3, w5) × v·max(h5, h6)
  4. place M3 at (int(X + u/4), int(Y + v·h4)), size u·max(w3, w5) × v·max(h1, h3)
  5. place M2 at (int(X + u·max(w3, w5) + u/4), int(Y + v·h4 + v·max(h1, h3))), size u·max(w1, w2) × v·h2
  6. place M1 at (int(X + u·max(w3, w5) + u/4), int(Y + v·h4)), size u·max(w1, w2) × v·max(h1, h3), stub up, side S1
  7. place M6 at (int(X + u·max(w1, w2) + u·max(w3, w5) + u/4), int(Y + v·h2 + v·h4 + v·max(h1, h3))), size u·max(w4, w6) × v·max(h5, h6)
  8. place M4 at (int(X + u·max(w1, w2) + u·max(w3, w5) + u/4), Y), size u·max(w4, w6) × v·h4
  9. line int(X + u·max(w3, w5) + u/4) .. int(X + u·max(w1, w2) + u·max(w3, w5) + u/4) at int(Y + H − v·max(h5, h6)/2)
  10. line int(X + u·max(w1, w2)/2 + u·max(w3, w5) + u/4) .. int(X + u·max(w1, w2) + u·max(w3, w5) + u/4) at int(Y + v·h4/2)
  11. line int(X + u·max(w1, w2)/2 + u·max(w3, w5) + u/4) at int(Y + v·h4/2) .. int(Y + v·h4)
  12. line int(X + u·max(w1, w2) + u·max(w3, w5) + u/4) at int(Y + v·h4 + v·max(h1, h3)/2) .. int(Y + v·h2/2 + v·h4 + v·max(h1, h3))
  13. line int(X + u·max(w3, w5) + u/4) at int(Y + v·h2/2 + v·h4 + v·max(h1, h3)) .. int(Y + H − v·max(h5, h6)/2)
  14. rail dot at int(X + u/4), row m
  15. dot at (int(X + W − u/4), int(Y + H/2))
  16. dot at (int(X + u·max(w3, w5) + u/4), int(Y + H − v·max(h5, h6)/2))
∨ = mirror of ∧, order M6′, M4′, M2′, M1, M5′, M3′
)");

}  // namespace
