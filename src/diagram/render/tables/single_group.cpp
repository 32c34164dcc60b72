// The three-terminal part T (always M1) with the two-terminal elements on its poles. T is
// placed with its stub up: its slider is the middle of its box's top edge.
#include "diagram/render/arrangement.h"

namespace {

// Supplies the drawing recipes for eleven kinds of group that hold one three-terminal member, M1,
// and one to five others. A recipe first gives the group's size in units, then lists wires, boxes
// and dots in absolute coordinates built from the box X, Y, W, H and the unit sizes u and v. The
// pole picks the ∧ or the ∨ list, and wires under "always" belong to both. Sizes and coordinates
// are tied together only by arithmetic, so a changed "fill" line calls for matching changes in the
// steps below it.
const ArrangementRows kRows("single three-terminal groups", R"(
kind α
members 2, three-terminal 1
fill w1 + w2 + 0.75 by max(h1, h2) + 0.25
by pole
∧:
  1. line X .. int(X + u/4) at int(Y + H/2)
  2. line int(X + u/4) at int(Y + H/2) .. int(Y + v/16)
  3. place M1 at (int(X + u/2), int(Y + v/8)), size u·w1 × (H − v/4), side S1
  4. line int(X + u/4) .. int(X + u/2 + u·w1/2) at int(Y + v/16)
  5. line int(X + u/2 + u·w1/2) at int(Y + v/16) .. int(Y + v/8)
  6. place M2 at (int(X + u/2 + u·w1), int(Y + v/8)), size u·w2 × (H − v/4)
  7. line int(X + W − u/4) .. int(X + W) at int(Y + H/2)
  8. line int(X + u/2) at int(Y + H/2) .. int(Y + H − v/16)
  9. line int(X + W − u/4) at int(Y + H/2) .. int(Y + H − v/16)
  10. line int(X + u/2) .. int(X + W − u/4) at int(Y + H − v/16)
  11. dot at (int(X + W − u/4), int(Y + H/2))
∨ = mirror of ∧, order M2′, M1

kind ε
members 2, three-terminal 1
fill w1 + w2 + 0.5 by h1 + h2
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W − u/4) .. int(X + W) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + H/2) .. int(Y + v·h1/2 + v·h2)
  2. place M1 at (int(X + u/4), int(Y + v·h2)), size u·w1 × v·h1, side S1
  3. line int(X + u/4 + u·w1/2) at int(Y + v·h2/2) .. int(Y + v·h2)
  4. line int(X + u/4 + u·w1/2) .. int(X + u/4 + u·w1) at int(Y + v·h2/2)
  5. place M2 at (int(X + u/4 + u·w1), Y), size u·w2 × v·h2
  6. line int(X + u/4 + u·w1 + u·w2) at int(Y + v·h2/2) .. int(Y + v·h1/2 + v·h2)
  7. line int(X + u/4 + u·w1) .. int(X + u/4 + u·w1 + u·w2) at int(Y + v·h1/2 + v·h2)
  8. dot at (int(X + W − u/4), int(Y + H/2))
∨ = mirror of ∧, order M2′, M1

kind γ
members 2, three-terminal 1
fill w1 + w2 + 0.25 by max(h1, h2) + 0.25
by pole
∧:
  1. place M1 at (X, int(Y + v/8)), size u·w1 × (H − v/4), side S1
  2. place M2 at (int(X + u·w1), int(Y + v/8)), size u·w2 × (H − v/4)
  3. line int(X + u·w1/2) at int(Y + v/16) .. int(Y + v/8)
  4. line int(X + u·w1/2) .. int(X + u·w1 + u·w2) at int(Y + v/16)
  5. line int(X + u·w1 + u·w2) at int(Y + v/16) .. int(Y + H/2)
  6. line int(X + W − u/4) .. int(X + W) at int(Y + H/2)
  7. dot at (int(X + u·w1 + u·w2), int(Y + H/2))
∨ = mirror of ∧, order M2′, M1

kind ζ
members 3, three-terminal 1
fill w1 + max(w2, w3) + 0.5 by max(h1, h2) + h3
by pole
∧:
  1. line X .. int(X + u/4) at int(Y + H/2)
  2. line int(X + u/4) at int(Y + H/2) .. int(Y + v·h3 + max(v·h1, v·h2)/2)
  3. place M1 at (int(X + u/4), int(Y + v·h3)), size u·w1 × max(v·h1, v·h2), side S1
  4. line int(int(X + u/4) + u·w1/2) at int(Y + v·h3/2) .. int(Y + v·h3)
  5. line int(int(X + u/4) + u·w1/2) .. int(int(X + u/4) + u·w1) at int(Y + v·h3/2)
  6. place M3 at (int(X + u/4 + u·w1), Y), size max(u·w2, u·w3) × v·h3
  7. place M2 at (int(X + u/4 + u·w1), int(Y + v·h3)), size max(u·w2, u·w3) × max(v·h1, v·h2)
  8. line int(X + W − u/4) at int(Y + v·h3/2) .. int(Y + v·h3 + max(v·h1, v·h2)/2)
  9. line int(X + W − u/4) .. int(X + W) at int(Y + H/2)
  10. dot at (int(X + W − u/4), int(Y + H/2))
∨ = mirror of ∧, order M3′, M2′, M1

kind β
members 3, three-terminal 1
fill w1 + w2 + w3 + 0.75 by max(h1, max(h2, h3)) + 0.25
by pole
∧:
  1. line X .. int(X + u/4) at int(Y + H/2)
  2. line int(X + u/4) at int(Y + H/2) .. int(Y + v/16)
  3. place M2 at (int(X + u/2), int(Y + v/8)), size u·w2 × (H − v/4)
  4. line int(X + u/2) at int(Y + H/2) .. int(Y + H − v/16)
  5. place M1 at (int(X + u/2 + u·w2), int(Y + v/8)), size u·w1 × (H − v/4), side S1
  6. line int(int(X + u/2 + u·w2) + u·w1/2) at int(Y + v/16) .. int(Y + v/8)
  7. line int(X + u/4) .. int(int(X + u/2 + u·w2) + u·w1/2) at int(Y + v/16)
  8. place M3 at (int(X + u/2 + u·w1 + u·w2), int(Y + v/8)), size u·w3 × (H − v/4)
  9. line int(X + W − u/4) at int(Y + H/2) .. int(Y + H − v/16)
  10. line int(X + u/2) .. int(X + W − u/4) at int(Y + H − v/16)
  11. line int(X + W − u/4) .. int(X + W) at int(Y + H/2)
  12. dot at (int(X + W − u/4), int(Y + H/2))
∨ = mirror of ∧, order M3′, M1, M2′

kind ☆
members 3, three-terminal 1
fill w1 + w2 + w3 + 0.5 by h1 + max(h2, h3)
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·max(h2, h3)/2) .. int(Y + v·h1/2 + v·max(h2, h3))
  2. line int(X + W − u/4) at int(Y + v·max(h2, h3)/2) .. int(Y + v·h1/2 + v·max(h2, h3))
  3. place M2 at (int(X + u/4), Y), size u·w2 × v·max(h2, h3)
  4. place M1 at (int(X + u/4 + u·w2), int(Y + v·max(h2, h3))), size u·w1 × v·h1, side S1
  5. place M3 at (int(X + u/4 + u·w1 + u·w2), Y), size u·w3 × v·max(h2, h3)
  6. line int(X + u/4 + u·w2) .. int(X + u/4 + u·w1 + u·w2) at int(Y + v·max(h2, h3)/2)
  7. line int(X + u/4) .. int(X + u/4 + u·w2) at int(Y + v·h1/2 + v·max(h2, h3))
  8. line int(X + W − u/4) .. int(X + W − u/4 − u·w3) at int(Y + v·h1/2 + v·max(h2, h3))
  9. line int(X + u/4 + u·w1/2 + u·w2) at int(Y + v·max(h2, h3)/2) .. int(Y + v·max(h2, h3))
  10. dot at (int(X + u/4), int(Y + H/2))
  11. dot at (int(X + W − u/4), int(Y + H/2))
  12. dot at (int(X + u/4 + u·w1/2 + u·w2), int(Y + v·max(h2, h3)/2))
∨ = mirror of ∧, order M3′, M1, M2′

kind △
members 4, three-terminal 1
fill w1 + max(w2, w3) + w4 + 0.5 by max(h1, h2) + max(h3, h4)
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·max(h3, h4)/2) .. int(Y + v·max(h1, h2)/2 + v·max(h3, h4))
  2. line int(X + W − u/4) at int(Y + v·max(h3, h4)/2) .. int(Y + v·max(h1, h2)/2 + v·max(h3, h4))
  3. place M3 at (int(X + u/4), Y), size u·max(w2, w3) × v·max(h3, h4)
  4. place M2 at (int(X + u/4), int(Y + v·max(h3, h4))), size u·max(w2, w3) × v·max(h1, h2)
  5. place M1 at (int(X + u·max(w2, w3) + u/4), int(Y + v·max(h3, h4))), size u·w1 × v·max(h1, h2), side S1
  6. place M4 at (int(X + u/4 + u·w1 + u·max(w2, w3)), Y), size u·w4 × v·max(h3, h4)
  7. line int(X + u/4 + u·max(w2, w3)) .. int(X + u/4 + u·w1 + u·max(w2, w3)) at int(Y + v·max(h3, h4)/2)
  8. line int(X + W − u/4) .. int(X + W − u/4 − u·w4) at int(Y + v·max(h1, h2)/2 + v·max(h3, h4))
  9. line int(X + u/4 + u·w1/2 + u·max(w2, w3)) at int(Y + v·max(h3, h4)/2) .. int(Y + v·max(h3, h4))
  10. dot at (int(X + u/4), int(Y + H/2))
  11. dot at (int(X + W − u/4), int(Y + H/2))
  12. dot at (int(X + u/4 + u·w1/2 + u·max(w2, w3)), int(Y + v·max(h3, h4)/2))
∨ = mirror of ∧, order M4′, M1, M3′, M2′

kind ◇
members 5, three-terminal 1
fill w1 + max(w2, w4) + max(w3, w5) + 0.5 by max(h1, max(h2, h3)) + max(h4, h5)
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·max(h4, h5)/2) .. int(Y + v·max(h1, max(h2, h3))/2 + v·max(h4, h5))
  2. line int(X + W − u/4) at int(Y + v·max(h4, h5)/2) .. int(Y + v·max(h1, max(h2, h3))/2 + v·max(h4, h5))
  3. place M4 at (int(X + u/4), Y), size u·max(w2, w4) × v·max(h4, h5)
  4. place M2 at (int(X + u/4), int(Y + v·max(h4, h5))), size u·max(w2, w4) × v·max(h1, max(h2, h3))
  5. place M1 at (int(X + u·max(w2, w4) + u/4), int(Y + v·max(h4, h5))), size u·w1 × v·max(h1, max(h2, h3)), side S1
  6. place M5 at (int(X + u·max(w2, w4) + u/4 + u·w1), Y), size u·max(w3, w5) × v·max(h4, h5)
  7. place M3 at (int(X + u·max(w2, w4) + u/4 + u·w1), int(Y + v·max(h4, h5))), size u·max(w3, w5) × v·max(h1, max(h2, h3))
  8. line int(X + u·max(w2, w4) + u/4) .. int(X + u·max(w2, w4) + u/4 + u·w1) at int(Y + v·max(h4, h5)/2)
  9. line int(X + u·max(w2, w4) + u/4 + u·w1/2) at int(Y + v·max(h4, h5)/2) .. int(Y + v·max(h4, h5))
  10. dot at (int(X + u/4), int(Y + H/2))
  11. dot at (int(X + W − u/4), int(Y + H/2))
  12. dot at (int(X + u·max(w2, w4) + u/4 + u·w1/2), int(Y + v·max(h4, h5)/2))
∨ = mirror of ∧, order M5′, M3′, M1, M4′, M2′

kind ★
members 4, three-terminal 1
fill w1 + w2 + w3 + w4 + 0.5 by h1 + h2 + max(h3, h4)
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·max(h3, h4)/2) .. int(Y + v·h1/2 + v·h2 + v·max(h3, h4))
  2. line int(X + W − u/4) at int(Y + v·max(h3, h4)/2) .. int(Y + v·h1/2 + v·h2 + v·max(h3, h4))
  3. place M3 at (int(X + u/4), Y), size u·w3 × v·max(h3, h4)
  4. place M2 at (int(X + u/4 + u·w3), int(Y + v·max(h3, h4))), size u·w2 × v·h2
  5. place M1 at (int(X + u/4 + u·w2 + u·w3), int(Y + v·h2 + v·max(h3, h4))), size u·w1 × v·h1, side S1
  6. place M4 at (int(X + u/4 + u·w1 + u·w2 + u·w3), Y), size u·w4 × v·max(h3, h4)
  7. line int(X + u/4 + u·w3) .. int(X + u/4 + u·w1 + u·w2 + u·w3) at int(Y + v·max(h3, h4)/2)
  8. line int(X + u/4 + u·w3) at int(Y + v·max(h3, h4)/2) .. int(Y + v·h2/2 + v·max(h3, h4))
  9. line int(X + u/4 + u·w2 + u·w3) .. int(X + u/4 + u·w1/2 + u·w2 + u·w3) at int(Y + v·h2/2 + v·max(h3, h4))
  10. line int(X + u/4 + u·w1/2 + u·w2 + u·w3) at int(Y + v·h2/2 + v·max(h3, h4)) .. int(Y + v·h2 + v·max(h3, h4))
  11. line int(X + u/4) .. int(X + u/4 + u·w2 + u·w3) at int(Y + v·h1/2 + v·h2 + v·max(h3, h4))
  12. line int(X + W − u/4) .. int(X + W − u/4 − u·w4) at int(Y + v·h1/2 + v·h2 + v·max(h3, h4))
  13. dot at (int(X + u/4), int(Y + H/2))
  14. dot at (int(X + W − u/4), int(Y + H/2))
  15. dot at (int(X + u/4 + u·w3), int(Y + v·max(h3, h4)/2))
// Only the upper row changes sides; the staircase still runs down to the right.
∨:
  1. line int(X + u/4) at int(Y + v·max(h3, h4)/2) .. int(Y + v·h1/2 + v·h2 + v·max(h3, h4))
  2. line int(X + W − u/4) at int(Y + v·max(h3, h4)/2) .. int(Y + v·h1/2 + v·h2 + v·max(h3, h4))
  3. place M4′ at (int(X + u/4), Y), size u·w4 × v·max(h3, h4)
  4. place M2 at (int(X + u/4 + u·w4), int(Y + v·max(h3, h4))), size u·w2 × v·h2
  5. place M1 at (int(X + u/4 + u·w2 + u·w4), int(Y + v·h2 + v·max(h3, h4))), size u·w1 × v·h1, side S1″
  6. place M3′ at (int(X + u/4 + u·w1 + u·w2 + u·w4), Y), size u·w3 × v·max(h3, h4)
  7. line int(X + u/4 + u·w4) .. int(X + u/4 + u·w1 + u·w2 + u·w4) at int(Y + v·max(h3, h4)/2)
  8. line int(X + u/4 + u·w4) at int(Y + v·max(h3, h4)/2) .. int(Y + v·h2/2 + v·max(h3, h4))
  9. line int(X + u/4 + u·w2 + u·w4) .. int(X + u/4 + u·w1/2 + u·w2 + u·w4) at int(Y + v·h2/2 + v·max(h3, h4))
  10. line int(X + u/4 + u·w1/2 + u·w2 + u·w4) at int(Y + v·h2/2 + v·max(h3, h4)) .. int(Y + v·h2 + v·max(h3, h4))
  11. line int(X + u/4) .. int(X + u/4 + u·w2 + u·w4) at int(Y + v·h1/2 + v·h2 + v·max(h3, h4))
  12. line int(X + W − u/4) .. int(X + W − u/4 − u·w3) at int(Y + v·h1/2 + v·h2 + v·max(h3, h4))
  13. dot at (int(X + u/4), int(Y + H/2))
  14. dot at (int(X + W − u/4), int(Y + H/2))
  15. dot at (int(X + u/4 + u·w4), int(Y + v·max(h3, h4)/2))

kind ▲
members 5, three-terminal 1
fill w1 + w2 + max(w3, w4) + w5 + 0.5 by max(h1, h3) + h2 + max(h4, h5)
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·max(h4, h5)/2) .. int(Y + v·h2 + v·max(h1, h3)/2 + v·max(h4, h5))
  2. line int(X + W − u/4) at int(Y + v·max(h4, h5)/2) .. int(Y + v·h2 + v·max(h1, h3)/2 + v·max(h4, h5))
  3. place M4 at (int(X + u/4), Y), size u·max(w3, w4) × v·max(h4, h5)
  4. place M3 at (int(X + u/4), int(Y + v·h2 + v·max(h4, h5))), size u·max(w3, w4) × v·max(h1, h3)
  5. place M2 at (int(X + u·max(w3, w4) + u/4), int(Y + v·max(h4, h5))), size u·w2 × v·h2
  6. place M1 at (int(X + u·max(w3, w4) + u/4 + u·w2), int(Y + v·h2 + v·max(h4, h5))), size u·w1 × v·max(h1, h3), side S1
  7. place M5 at (int(X + u·max(w3, w4) + u/4 + u·w1 + u·w2), Y), size u·w5 × v·max(h4, h5)
  8. line int(X + u·max(w3, w4) + u/4) .. int(X + u·max(w3, w4) + u/4 + u·w1 + u·w2) at int(Y + v·max(h4, h5)/2)
  9. line int(X + u·max(w3, w4) + u/4) at int(Y + v·max(h4, h5)/2) .. int(Y + v·h2/2 + v·max(h4, h5))
  10. line int(X + u·max(w3, w4) + u/4 + u·w2) .. int(X + u·max(w3, w4) + u/4 + u·w1/2 + u·w2) at int(Y + v·h2/2 + v·max(h4, h5))
  11. line int(X + u·max(w3, w4) + u/4) .. int(X + u·max(w3, w4) + u/4 + u·w2) at int(Y + v·h2 + v·max(h1, h3)/2 + v·max(h4, h5))
  12. line int(X + u·max(w3, w4) + u/4 + u·w1/2 + u·w2) at int(Y + v·h2/2 + v·max(h4, h5)) .. int(Y + v·h2 + v·max(h4, h5))
  13. line int(X + W − u/4) .. int(X + W − u/4 − u·w5) at int(Y + v·h2 + v·max(h1, h3)/2 + v·max(h4, h5))
  14. dot at (int(X + u/4), int(Y + H/2))
  15. dot at (int(X + W − u/4), int(Y + H/2))
  16. dot at (int(X + u·max(w3, w4) + u/4), int(Y + v·max(h4, h5)/2))
// M5′ leads the upper row; the column of M4′ and M3′ stands at the right.
∨:
  1. line int(X + u/4) at int(Y + v·max(h4, h5)/2) .. int(Y + v·h2 + v·max(h1, h3)/2 + v·max(h4, h5))
  2. line int(X + W − u/4) at int(Y + v·max(h4, h5)/2) .. int(Y + v·h2 + v·max(h1, h3)/2 + v·max(h4, h5))
  3. place M5′ at (int(X + u/4), Y), size u·w5 × v·max(h4, h5)
  4. place M2 at (int(X + u/4 + u·w5), int(Y + v·max(h4, h5))), size u·w2 × v·h2
  5. place M1 at (int(X + u/4 + u·w2 + u·w5), int(Y + v·h2 + v·max(h4, h5))), size u·w1 × v·max(h1, h3), side S1″
  6. place M4′ at (int(X + u/4 + u·w1 + u·w2 + u·w5), Y), size u·max(w3, w4) × v·max(h4, h5)
  7. place M3′ at (int(X + u/4 + u·w1 + u·w2 + u·w5), int(Y + v·h2 + v·max(h4, h5))), size u·max(w3, w4) × v·max(h1, h3)
  8. line int(X + u/4 + u·w5) .. int(X + u/4 + u·w1 + u·w2 + u·w5) at int(Y + v·max(h4, h5)/2)
  9. line int(X + u/4 + u·w5) at int(Y + v·max(h4, h5)/2) .. int(Y + v·h2/2 + v·max(h4, h5))
  10. line int(X + u/4 + u·w2 + u·w5) .. int(X + u/4 + u·w1/2 + u·w2 + u·w5) at int(Y + v·h2/2 + v·max(h4, h5))
  11. line int(X + u/4 + u·w1/2 + u·w2 + u·w5) at int(Y + v·h2/2 + v·max(h4, h5)) .. int(Y + v·h2 + v·max(h4, h5))
  12. line int(X + u/4) .. int(X + u/4 + u·w2 + u·w5) at int(Y + v·h2 + v·max(h1, h3)/2 + v·max(h4, h5))
  13. dot at (int(X + u/4), int(Y + H/2))
  14. dot at (int(X + W − u/4), int(Y + H/2))
  15. dot at (int(X + u/4 + u·w5), int(Y + v·max(h4, h5)/2))

kind ◆
members 6, three-terminal 1
fill w1 + w2 + max(w3, w5) + max(w4, w6) + 0.5 by max(h1, max(h3, h4)) + h2 + max(h5, h6)
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. line int(X + u/4) at int(Y + v·max(h5, h6)/2) .. int(Y + v·h2 + v·max(h1, max(h3, h4))/2 + v·max(h5, h6))
  2. line int(X + W − u/4) at int(Y + v·max(h5, h6)/2) .. int(Y + v·h2 + v·max(h1, max(h3, h4))/2 + v·max(h5, h6))
  3. place M5 at (int(X + u/4), Y), size u·max(w3, w5) × v·max(h5, h6)
  4. place M3 at (int(X + u/4), int(Y + v·h2 + v·max(h5, h6))), size u·max(w3, w5) × v·max(h1, max(h3, h4))
  5. place M2 at (int(X + u·max(w3, w5) + u/4), int(Y + v·max(h5, h6))), size u·w2 × v·h2
  6. place M1 at (int(X + u·max(w3, w5) + u/4 + u·w2), int(Y + v·h2 + v·max(h5, h6))), size u·w1 × v·max(h1, max(h3, h4)), side S1
  7. place M6 at (int(X + u·max(w3, w5) + u/4 + u·w1 + u·w2), Y), size u·max(w4, w6) × v·max(h5, h6)
  8. place M4 at (int(X + u·max(w3, w5) + u/4 + u·w1 + u·w2), int(Y + v·h2 + v·max(h5, h6))), size u·max(w4, w6) × v·max(h1, max(h3, h4))
  9. line int(X + u·max(w3, w5) + u/4) .. int(X + u·max(w3, w5) + u/4 + u·w1 + u·w2) at int(Y + v·max(h5, h6)/2)
  10. line int(X + u·max(w3, w5) + u/4) at int(Y + v·max(h5, h6)/2) .. int(Y + v·h2/2 + v·max(h5, h6))
  11. line int(X + u·max(w3, w5) + u/4 + u·w2) .. int(X + u·max(w3, w5) + u/4 + u·w1/2 + u·w2) at int(Y + v·h2/2 + v·max(h5, h6))
  12. line int(X + u·max(w3, w5) + u/4 + u·w1/2 + u·w2) at int(Y + v·h2/2 + v·max(h5, h6)) .. int(Y + v·h2 + v·max(h5, h6))
  13. line int(X + u·max(w3, w5) + u/4) .. int(X + u·max(w3, w5) + u/4 + u·w2) at int(Y + v·h2 + v·max(h1, max(h3, h4))/2 + v·max(h5, h6))
  14. dot at (int(X + u/4), int(Y + H/2))
  15. dot at (int(X + W − u/4), int(Y + H/2))
  16. dot at (int(X + u·max(w3, w5) + u/4), int(Y + v·max(h5, h6)/2))
// The two columns change sides; the staircase still runs down to the right.
∨:
  1. line int(X + u/4) at int(Y + v·max(h5, h6)/2) .. int(Y + v·h2 + v·max(h1, max(h3, h4))/2 + v·max(h5, h6))
  2. line int(X + W − u/4) at int(Y + v·max(h5, h6)/2) .. int(Y + v·h2 + v·max(h1, max(h3, h4))/2 + v·max(h5, h6))
  3. place M6′ at (int(X + u/4), Y), size u·max(w4, w6) × v·max(h5, h6)
  4. place M4′ at (int(X + u/4), int(Y + v·h2 + v·max(h5, h6))), size u·max(w4, w6) × v·max(h1, max(h3, h4))
  5. place M2 at (int(X + u·max(w4, w6) + u/4), int(Y + v·max(h5, h6))), size u·w2 × v·h2
  6. place M1 at (int(X + u·max(w4, w6) + u/4 + u·w2), int(Y + v·h2 + v·max(h5, h6))), size u·w1 × v·max(h1, max(h3, h4)), side S1″
  7. place M5′ at (int(X + u·max(w4, w6) + u/4 + u·w1 + u·w2), Y), size u·max(w3, w5) × v·max(h5, h6)
  8. place M3′ at (int(X + u·max(w4, w6) + u/4 + u·w1 + u·w2), int(Y + v·h2 + v·max(h5, h6))), size u·max(w3, w5) × v·max(h1, max(h3, h4))
  9. line int(X + u·max(w4, w6) + u/4) .. int(X + u·max(w4, w6) + u/4 + u·w1 + u·w2) at int(Y + v·max(h5, h6)/2)
  10. line int(X + u·max(w4, w6) + u/4) at int(Y + v·max(h5, h6)/2) .. int(Y + v·h2/2 + v·max(h5, h6))
  11. line int(X + u·max(w4, w6) + u/4 + u·w2) .. int(X + u·max(w4, w6) + u/4 + u·w1/2 + u·w2) at int(Y + v·h2/2 + v·max(h5, h6))
  12. line int(X + u·max(w4, w6) + u/4 + u·w1/2 + u·w2) at int(Y + v·h2/2 + v·max(h5, h6)) .. int(Y + v·h2 + v·max(h5, h6))
  13. line int(X + u·max(w4, w6) + u/4) .. int(X + u·max(w4, w6) + u/4 + u·w2) at int(Y + v·h2 + v·max(h1, max(h3, h4))/2 + v·max(h5, h6))
  14. dot at (int(X + u/4), int(Y + H/2))
  15. dot at (int(X + W − u/4), int(Y + H/2))
  16. dot at (int(X + u·max(w4, w6) + u/4), int(Y + v·max(h5, h6)/2))
)");

}  // namespace
