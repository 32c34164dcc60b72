// Two three-terminal parts A (M1) and B (the last member) whose far ends are joined by one element,
// their other terminals tied to each other or to the leads through further elements.
#include "diagram/render/arrangement.h"

namespace {

const ArrangementRows kRows("crossed pairs", R"(
kind ㄨ
members 5, three-terminal 1, 5
let m = max(h1, h2, h3, h5)
let c = max(w4, w2 + w5)
fill w3 + w1 + c + 0.5 by h4 + m + 0.125
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. place M3 at (int(X + u/4), int(Y + v/8)), size u·w3 × v·m
  2. place M1 at (int(X + u/4 + u·w3), int(Y + v/8)), size u·w1 × v·m, stub down, side S1
  3. place M2 at (int(X + u/4 + u·(w1 + w3)), int(Y + v/8)), size u·w2 × v·m
  4. place M5 at (int(X + u/4 + u·(w1 + w2 + w3)), int(Y + v/8)), size u·w5 × v·m, side S2
  5. place M4 at (int(X + u/4 + u·(w1 + w3)), int(Y + v/8 + v·m)), size u·c × v·h4
  6. if u·(w2 + w5) − u·c < −1e-7: line int(X + u/4 + u·(w1 + w2 + w3 + w5)) .. int(X + W − u/4) at int(Y + v/8 + v·m/2)
  7. line int(X + u/4) at int(Y + v/8) .. int(Y + H/2)
  8. line int(X + W − u/4) at int(Y + v/8 + v·m/2) .. int(Y + v/8 + v·(h4/2 + m))
  9. line int(X + u/4) .. int(X + u/4 + u·(w1 + w2 + w3 + w5/2)) at int(Y + v/8)
  10. line int(X + u/4 + u·(w1/2 + w3)) at int(Y + v/8 + v·m) .. int(Y + v/8 + v·(h4/2 + m))
  11. line int(X + u/4 + u·(w1/2 + w3)) .. int(X + u/4 + u·(w1 + w3)) at int(Y + v/8 + v·(h4/2 + m))
  12. dot at (int(X + u/4), int(Y + v/8 + v·m/2)); dot at (int(X + W − u/4), int(Y + H/2))
∨:
  1. place M5 at (int(X + u/4), int(Y + v/8)), size u·w5 × v·m, stub up, side S2″
  2. place M2′ at (int(X + u/4 + u·w5), int(Y + v/8)), size u·w2 × v·m
  3. place M4′ at (int(X + u/4), int(Y + v/8 + v·m)), size u·c × v·h4
  4. if u·(w2 + w5) − u·c < −1e-7: line int(X + u/4 + u·(w2 + w5)) .. int(X + u/4 + u·c) at int(Y + v/8 + v·m/2)
  5. place M1 at (int(X + u/4 + u·c), int(Y + v/8)), size u·w1 × v·m, stub down, side S1″
  6. place M3′ at (int(X + u/4 + u·(c + w1)), int(Y + v/8)), size u·w3 × v·m
  7. line int(X + u/4) at int(Y + v/8 + v·m/2) .. int(Y + v/8 + v·(h4/2 + m))
  8. line int(X + W − u/4) at int(Y + v/8) .. int(Y + H/2)
  9. line int(X + u/4 + u·(c + w1/2)) at int(Y + v/8 + v·m) .. int(Y + v/8 + v·(h4/2 + m))
  10. line int(X + u/4 + u·(c + w1/2)) .. int(X + u/4 + u·c) at int(Y + v/8 + v·(h4/2 + m))
  11. line int(X + u/4 + u·w5/2) .. int(X + W − u/4) at int(Y + v/8)
  12. dot at (int(X + u/4), int(Y + H/2)); dot at (int(X + W − u/4), int(Y + v/8 + v·m/2))

kind ㄜ
members 5, three-terminal 1, 5
let m = max(h1, h2, h3, h5)
let c = max(u·w4, u·w1 + u·w3)
fill max(w1 + w3, w4) + w2 + w5 + 0.5 by h4 + m + 0.125
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. place M4 at (int(X + u/4), Y), size c × v·h4
  2. place M3 at (int(X + u/4), int(Y + v·h4)), size u·w3 × v·m
  3. place M1 at (int(X + u/4 + u·w3), int(Y + v·h4)), size u·w1 × v·m, stub down, side S1
  4. if c − u·w1 − u·w3 > 1e-7: line int(X + u/4 + u·(w1 + w3)) .. int(X + u/4 + c) at int(Y + v·(h4 + m/2))
  5. place M2 at (int(X + u/4 + c), int(Y + v·h4)), size u·w2 × v·m
  6. place M5 at (int(X + u/4 + c + u·w2), int(Y + v·h4)), size u·w5 × v·m, side S2
  7. line int(X + u/4) at int(Y + v·h4/2) .. int(Y + v·(h4 + m/2))
  8. line int(X + W − u/4) at int(Y + H/2) .. int(Y + v·(h4 + m))
  9. line int(X + u/4 + c) .. int(X + u/4 + c + u·(w2 + w5/2)) at int(Y + v·h4/2)
  10. line int(X + u/4 + c + u·(w2 + w5/2)) at int(Y + v·h4/2) .. int(Y + v·h4)
  11. line int(X + u/4 + u·(w1/2 + w3)) .. int(X + W − u/4) at int(Y + v·(h4 + m))
  12. dot at (int(X + u/4), int(Y + H/2)); dot at (int(X + W − u/4), int(Y + v·(h4 + m/2)))
∨:
  1. place M5 at (int(X + u/4), int(Y + v·h4)), size u·w5 × v·m, stub up, side S2″
  2. place M2′ at (int(X + u/4 + u·w5), int(Y + v·h4)), size u·w2 × v·m
  3. place M1 at (int(X + u/4 + u·(w2 + w5)), int(Y + v·h4)), size u·w1 × v·m, stub down, side S1″
  4. place M3′ at (int(X + u/4 + u·(w1 + w2 + w5)), int(Y + v·h4)), size u·w3 × v·m
  5. if u·w1 + u·w3 − c < −1e-7: line int(X + u/4 + u·(w1 + w2 + w3 + w5)) .. int(X + W − u/4) at int(Y + v·(h4 + m/2))
  6. place M4′ at (int(X + u/4 + u·(w2 + w5)), Y), size c × v·h4
  7. line int(X + u/4) at int(Y + H/2) .. int(Y + v·(h4 + m))
  8. line int(X + W − u/4) at int(Y + v·h4/2) .. int(Y + v·(h4 + m/2))
  9. line int(X + u/4 + u·w5/2) .. int(X + u/4 + u·(w2 + w5)) at int(Y + v·h4/2)
  10. line int(X + u/4 + u·w5/2) at int(Y + v·h4/2) .. int(Y + v·h4)
  11. line int(X + u/4) .. int(X + u/4 + u·(w1/2 + w2 + w5)) at int(Y + v·(h4 + m))
  12. dot at (int(X + u/4), int(Y + v·(h4 + m/2))); dot at (int(X + W − u/4), int(Y + H/2))

kind ㄠ
members 5, three-terminal 1, 5
let m = max(h1, h2, h3, h4, h5)
fill w1 + w2 + w3 + w4 + w5 + 0.5 by m + 0.25
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. place M3 at (int(X + u/4), int(Y + v/8)), size u·w3 × v·m
  2. place M1 at (int(X + u/4 + u·w3), int(Y + v/8)), size u·w1 × v·m, stub down, side S1
  3. place M2 at (int(X + u/4 + u·(w1 + w3)), int(Y + v/8)), size u·w2 × v·m
  4. place M5 at (int(X + u/4 + u·(w1 + w2 + w3)), int(Y + v/8)), size u·w5 × v·m, side S2
  5. place M4 at (int(X + u/4 + u·(w1 + w2 + w3 + w5)), int(Y + v/8)), size u·w4 × v·m
  6. line int(X + u/4) at int(Y + v/8) .. int(Y + H/2)
  7. line int(X + W − u/4) at int(Y + H/2) .. int(Y + v/8 + v·m)
  8. line int(X + u/4) .. int(X + u/4 + u·(w1 + w2 + w3 + w5/2)) at int(Y + v/8)
  9. line int(X + u/4 + u·(w1/2 + w3)) .. int(X + W − u/4) at int(Y + v/8 + v·m)
  10. dot at (int(X + u/4), int(Y + H/2)); dot at (int(X + W − u/4), int(Y + H/2))
// B gets its stub handed on as up, which the drawing through "∧" leaves unsaid.
∨ = mirror of ∧, order M4′, M5, M2′, M1, M3′:
  4. place M5 at (int(2·X + W − (X + u/4 + u·(w1 + w2 + w3) + u·w5)), int(Y + v/8)), size u·w5 × v·m, stub up, side S2″

kind ㄤ
members 5, three-terminal 1, 5
let c = max(w1, w4)
let d = max(w3, w2 + w5)
let m = max(h1, h2, h5)
fill c + d + 0.5 by h3 + h4 + m
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. place M4 at (int(X + u/4), Y), size u·c × v·h4
  2. place M1 at (int(X + u/4), int(Y + v·h4)), size u·c × v·m, stub down, side S1
  3. place M2 at (int(X + u/4 + u·c), int(Y + v·h4)), size u·w2 × v·m
  4. place M5 at (int(X + u/4 + u·(c + w2)), int(Y + v·h4)), size u·w5 × v·m, side S2
  5. place M3 at (int(X + u/4 + u·c), int(Y + v·(h4 + m))), size u·d × v·h3
  6. if u·(w2 + w5) − u·d < −1e-7: line int(X + u/4 + u·(c + w2 + w5)) .. int(X + W − u/4) at int(Y + v·(h4 + m/2))
  7. if v·(h4 + m/2) − H/2 ≥ −1e-7: line int(X + u/4) at int(Y + v·h4/2) .. int(Y + v·(h4 + m/2)); line int(X + W − u/4) at int(Y + v·(h3/2 + h4 + m)) .. int(Y + H/2); otherwise line int(X + u/4) at int(Y + v·h4/2) .. int(Y + H/2); line int(X + W − u/4) at int(Y + v·(h3/2 + h4 + m)) .. int(Y + v·(h4 + m/2))
  8. line int(X + u/4 + u·c) .. int(X + u/4 + u·(c + w2 + w5/2)) at int(Y + v·h4/2)
  9. line int(X + u/4 + u·(c + w2 + w5/2)) at int(Y + v·h4/2) .. int(Y + v·h4)
  10. line int(X + u/4 + u·c/2) at int(Y + v·(h4 + m)) .. int(Y + v·(h3/2 + h4 + m))
  11. line int(X + u/4 + u·c/2) .. int(X + u/4 + u·c) at int(Y + v·(h3/2 + h4 + m))
  12. if v·(h4 + m/2) − H/2 ≥ −1e-7: dot at (int(X + u/4), int(Y + H/2)); dot at (int(X + W − u/4), int(Y + v·(h4 + m/2))); otherwise dot at (int(X + u/4), int(Y + v·(h4 + m/2))); dot at (int(X + W − u/4), int(Y + H/2))
∨:
  1. place M5 at (int(X + u/4), int(Y + v·h4)), size u·w5 × v·m, stub up, side S2″
  2. place M2′ at (int(X + u/4 + u·w5), int(Y + v·h4)), size u·w2 × v·m
  3. place M3′ at (int(X + u/4), int(Y + v·(h4 + m))), size u·d × v·h3
  4. if u·(w2 + w5) − u·d < −1e-7: line int(X + u/4 + u·(w2 + w5)) .. int(X + u/4 + u·d) at int(Y + v·(h4 + m/2))
  5. place M4′ at (int(X + u/4 + u·d), Y), size u·c × v·h4
  6. place M1 at (int(X + u/4 + u·d), int(Y + v·h4)), size u·c × v·m, stub down, side S1″
  7. if v·(h4 + m/2) − H/2 ≥ −1e-7: line int(X + W − u/4) at int(Y + v·h4/2) .. int(Y + v·(h4 + m/2)); line int(X + u/4) at int(Y + v·(h3/2 + h4 + m)) .. int(Y + H/2); otherwise line int(X + W − u/4) at int(Y + v·h4/2) .. int(Y + H/2); line int(X + u/4) at int(Y + v·(h3/2 + h4 + m)) .. int(Y + v·(h4 + m/2))
  8. line int(X + u/4 + u·d) .. int(X + u/4 + u·(c/2 + d)) at int(Y + v·(h3/2 + h4 + m))
  9. line int(X + u/4 + u·(c/2 + d)) at int(Y + v·(h3/2 + h4 + m)) .. int(Y + v·(h4 + m))
  10. line int(X + u/4 + u·w5/2) at int(Y + v·h4/2) .. int(Y + v·h4)
  11. line int(X + u/4 + u·w5/2) .. int(X + u/4 + u·d) at int(Y + v·h4/2)
  12. if v·(h4 + m/2) − H/2 ≥ −1e-7: dot at (int(X + W − u/4), int(Y + H/2)); dot at (int(X + u/4), int(Y + v·(h4 + m/2))); otherwise dot at (int(X + W − u/4), int(Y + v·(h4 + m/2))); dot at (int(X + u/4), int(Y + H/2))

kind ㄈ
members 6, three-terminal 1, 6
let c = max(u·w5, u·w1 + u·w3)
let d = max(w4, w2 + w6)
let m = max(h1, h2, h3, h6)
fill max(w5, w1 + w3) + d + 0.5 by h5 + m + h4
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. place M5 at (int(X + u/4), Y), size c × v·h5
  2. place M3 at (int(X + u/4), int(Y + v·h5)), size u·w3 × v·m
  3. place M1 at (int(X + u/4 + u·w3), int(Y + v·h5)), size u·w1 × v·m, stub down, side S1
  4. if u·w1 + u·w3 − c < −1e-7: line int(X + u/4 + u·(w1 + w3)) .. int(X + u/4 + c) at int(Y + v·(h5 + m/2))
  5. place M2 at (int(X + u/4 + c), int(Y + v·h5)), size u·w2 × v·m
  6. place M6 at (int(X + u/4 + c + u·w2), int(Y + v·h5)), size u·w6 × v·m, side S2
  7. place M4 at (int(X + u/4 + c), int(Y + v·(h5 + m))), size u·d × v·h4
  8. if u·(w2 + w6) − u·d < −1e-7: line int(X + u/4 + c + u·(w2 + w6)) .. int(X + W − u/4) at int(Y + v·(h5 + m/2))
  9. if v·(h5 + m/2) − H/2 ≥ −1e-7: line int(X + u/4) at int(Y + v·h5/2) .. int(Y + v·(h5 + m/2)); line int(X + W − u/4) at int(Y + v·(h4/2 + h5 + m)) .. int(Y + H/2); otherwise line int(X + u/4) at int(Y + v·h5/2) .. int(Y + H/2); line int(X + W − u/4) at int(Y + v·(h4/2 + h5 + m)) .. int(Y + v·(h5 + m/2))
  10. line int(X + u/4 + c) .. int(X + u/4 + c + u·(w2 + w6/2)) at int(Y + v·h5/2)
  11. line int(X + u/4 + c + u·(w2 + w6/2)) at int(Y + v·h5/2) .. int(Y + v·h5)
  12. line int(X + u/4 + u·(w1/2 + w3)) at int(Y + v·(h5 + m)) .. int(Y + v·(h4/2 + h5 + m))
  13. line int(X + u/4 + u·(w1/2 + w3)) .. int(X + u/4 + c) at int(Y + v·(h4/2 + h5 + m))
  14. if v·(h5 + m/2) − H/2 ≥ −1e-7: dot at (int(X + u/4), int(Y + H/2)); dot at (int(X + W − u/4), int(Y + v·(h5 + m/2))); otherwise dot at (int(X + u/4), int(Y + v·(h5 + m/2))); dot at (int(X + W − u/4), int(Y + H/2))
∨:
  1. place M6 at (int(X + u/4), int(Y + v·h5)), size u·w6 × v·m, stub up, side S2″
  2. place M2′ at (int(X + u/4 + u·w6), int(Y + v·h5)), size u·w2 × v·m
  3. place M4′ at (int(X + u/4), int(Y + v·(h5 + m))), size u·d × v·h4
  4. if u·(w2 + w6) − u·d < −1e-7: line int(X + u/4 + u·(w2 + w6)) .. int(X + u/4 + u·d) at int(Y + v·(h5 + m/2))
  5. place M5′ at (int(X + u/4 + u·d), Y), size c × v·h5
  6. place M1 at (int(X + u/4 + u·d), int(Y + v·h5)), size u·w1 × v·m, stub down, side S1″
  7. place M3′ at (int(X + u/4 + u·(d + w1)), int(Y + v·h5)), size u·w3 × v·m
  8. if c − u·w1 − u·w3 > 1e-7: line int(X + u/4 + u·(d + w1 + w3)) .. int(X + W − u/4) at int(Y + v·(h5 + m/2))
  9. if v·(h5 + m/2) − H/2 ≥ −1e-7: line int(X + W − u/4) at int(Y + v·h5/2) .. int(Y + v·(h5 + m/2)); line int(X + u/4) at int(Y + v·(h4/2 + h5 + m)) .. int(Y + H/2); otherwise line int(X + W − u/4) at int(Y + v·h5/2) .. int(Y + H/2); line int(X + u/4) at int(Y + v·(h4/2 + h5 + m)) .. int(Y + v·(h5 + m/2))
  10. line int(X + u/4 + u·d) .. int(X + u/4 + u·(d + w1/2)) at int(Y + v·(h4/2 + h5 + m))
  11. line int(X + u/4 + u·(d + w1/2)) at int(Y + v·(h4/2 + h5 + m)) .. int(Y + v·(h5 + m))
  12. line int(X + u/4 + u·w6/2) at int(Y + v·h5/2) .. int(Y + v·h5)
  13. line int(X + u/4 + u·w6/2) .. int(X + u/4 + u·d) at int(Y + v·h5/2)
  14. if v·(h5 + m/2) − H/2 ≥ −1e-7: dot at (int(X + W − u/4), int(Y + H/2)); dot at (int(X + u/4), int(Y + v·(h5 + m/2))); otherwise dot at (int(X + W − u/4), int(Y + v·(h5 + m/2))); dot at (int(X + u/4), int(Y + H/2))

kind ㄌ
members 6, three-terminal 1, 6
let m = max(h1, h2, h3, h5, h6)
let c = max(w4, w2 + w5 + w6)
fill w3 + w1 + c + 0.5 by h4 + m + 0.125
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. place M3 at (int(X + u/4), int(Y + v/8)), size u·w3 × v·m
  2. place M1 at (int(X + u/4 + u·w3), int(Y + v/8)), size u·w1 × v·m, stub down, side S1
  3. place M2 at (int(X + u/4 + u·(w1 + w3)), int(Y + v/8)), size u·w2 × v·m
  4. place M6 at (int(X + u/4 + u·(w1 + w2 + w3)), int(Y + v/8)), size u·w6 × v·m, side S2
  5. place M5 at (int(X + u/4 + u·(w1 + w2 + w3 + w6)), int(Y + v/8)), size u·w5 × v·m
  6. place M4 at (int(X + u/4 + u·(w1 + w3)), int(Y + v/8 + v·m)), size u·c × v·h4
  7. if u·(w2 + w5 + w6) − u·c < −1e-7: line int(X + u/4 + u·(w1 + w2 + w3 + w5 + w6)) .. int(X + W − u/4) at int(Y + v/8 + v·m/2)
  8. line int(X + u/4) at int(Y + v/8) .. int(Y + H/2)
  9. line int(X + W − u/4) at int(Y + v/8 + v·m/2) .. int(Y + v/8 + v·(h4/2 + m))
  10. line int(X + u/4) .. int(X + u/4 + u·(w1 + w2 + w3 + w6/2)) at int(Y + v/8)
  11. line int(X + u/4 + u·(w1/2 + w3)) at int(Y + v/8 + v·m) .. int(Y + v/8 + v·(h4/2 + m))
  12. line int(X + u/4 + u·(w1/2 + w3)) .. int(X + u/4 + u·(w1 + w3)) at int(Y + v/8 + v·(h4/2 + m))
  13. dot at (int(X + u/4), int(Y + v/8 + v·m/2)); dot at (int(X + W − u/4), int(Y + H/2))
∨:
  1. place M5′ at (int(X + u/4), int(Y + v/8)), size u·w5 × v·m
  2. place M6 at (int(X + u/4 + u·w5), int(Y + v/8)), size u·w6 × v·m, stub up, side S2″
  3. place M2′ at (int(X + u/4 + u·(w5 + w6)), int(Y + v/8)), size u·w2 × v·m
  4. place M4′ at (int(X + u/4), int(Y + v/8 + v·m)), size u·c × v·h4
  5. if u·(w2 + w5 + w6) − u·c < −1e-7: line int(X + u/4 + u·(w2 + w5 + w6)) .. int(X + u/4 + u·c) at int(Y + v/8 + v·m/2)
  6. place M1 at (int(X + u/4 + u·c), int(Y + v/8)), size u·w1 × v·m, stub down, side S1″
  7. place M3′ at (int(X + u/4 + u·(c + w1)), int(Y + v/8)), size u·w3 × v·m
  8. line int(X + u/4) at int(Y + v/8 + v·m/2) .. int(Y + v/8 + v·(h4/2 + m))
  9. line int(X + W − u/4) at int(Y + v/8) .. int(Y + H/2)
  10. line int(X + u/4 + u·(c + w1/2)) at int(Y + v/8 + v·m) .. int(Y + v/8 + v·(h4/2 + m))
  11. line int(X + u/4 + u·(c + w1/2)) .. int(X + u/4 + u·c) at int(Y + v/8 + v·(h4/2 + m))
  12. line int(X + u/4 + u·(w5 + w6/2)) .. int(X + W − u/4) at int(Y + v/8)
  13. dot at (int(X + u/4), int(Y + H/2)); dot at (int(X + W − u/4), int(Y + v/8 + v·m/2))

kind ㄏ
members 7, three-terminal 1, 7
let c = max(u·w5, u·w1 + u·w3)
let d = max(w4, w2 + w6 + w7)
let m = max(h1, h2, h3, h6, h7)
fill max(w5, w1 + w3) + d + 0.5 by h5 + m + h4
by pole
always:
  line X .. int(X + u/4) at int(Y + H/2)
  line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
∧:
  1. place M5 at (int(X + u/4), Y), size c × v·h5
  2. place M3 at (int(X + u/4), int(Y + v·h5)), size u·w3 × v·m
  3. place M1 at (int(X + u/4 + u·w3), int(Y + v·h5)), size u·w1 × v·m, stub down, side S1
  4. if u·w1 + u·w3 − c < −1e-7: line int(X + u/4 + u·(w1 + w3)) .. int(X + u/4 + c) at int(Y + v·(h5 + m/2))
  5. place M2 at (int(X + u/4 + c), int(Y + v·h5)), size u·w2 × v·m
  6. place M7 at (int(X + u/4 + c + u·w2), int(Y + v·h5)), size u·w7 × v·m, side S2
  7. place M6 at (int(X + u/4 + c + u·(w2 + w7)), int(Y + v·h5)), size u·w6 × v·m
  8. place M4 at (int(X + u/4 + c), int(Y + v·(h5 + m))), size u·d × v·h4
  9. if u·(w2 + w6 + w7) − u·d < −1e-7: line int(X + u/4 + c + u·(w2 + w6 + w7)) .. int(X + W − u/4) at int(Y + v·(h5 + m/2))
  10. if v·(h5 + m/2) − H/2 ≥ −1e-7: line int(X + u/4) at int(Y + v·h5/2) .. int(Y + v·(h5 + m/2)); line int(X + W − u/4) at int(Y + v·(h4/2 + h5 + m)) .. int(Y + H/2); otherwise line int(X + u/4) at int(Y + v·h5/2) .. int(Y + H/2); line int(X + W − u/4) at int(Y + v·(h4/2 + h5 + m)) .. int(Y + v·(h5 + m/2))
  11. line int(X + u/4 + c) .. int(X + u/4 + c + u·(w2 + w7/2)) at int(Y + v·h5/2)
  12. line int(X + u/4 + c + u·(w2 + w7/2)) at int(Y + v·h5/2) .. int(Y + v·h5)
  13. line int(X + u/4 + u·(w1/2 + w3)) at int(Y + v·(h5 + m)) .. int(Y + v·(h4/2 + h5 + m))
  14. line int(X + u/4 + u·(w1/2 + w3)) .. int(X + u/4 + c) at int(Y + v·(h4/2 + h5 + m))
  15. if v·(h5 + m/2) − H/2 ≥ −1e-7: dot at (int(X + u/4), int(Y + H/2)); dot at (int(X + W − u/4), int(Y + v·(h5 + m/2))); otherwise dot at (int(X + u/4), int(Y + v·(h5 + m/2))); dot at (int(X + W − u/4), int(Y + H/2))
∨:
  1. place M6′ at (int(X + u/4), int(Y + v·h5)), size u·w6 × v·m
  2. place M7 at (int(X + u/4 + u·w6), int(Y + v·h5)), size u·w7 × v·m, stub up, side S2″
  3. place M2′ at (int(X + u/4 + u·(w6 + w7)), int(Y + v·h5)), size u·w2 × v·m
  4. place M4′ at (int(X + u/4), int(Y + v·(h5 + m))), size u·d × v·h4
  5. if u·(w2 + w6 + w7) − u·d < −1e-7: line int(X + u/4 + u·(w2 + w6 + w7)) .. int(X + u/4 + u·d) at int(Y + v·(h5 + m/2))
  6. place M5′ at (int(X + u/4 + u·d), Y), size c × v·h5
  7. place M1 at (int(X + u/4 + u·d), int(Y + v·h5)), size u·w1 × v·m, stub down, side S1″
  8. place M3′ at (int(X + u/4 + u·(d + w1)), int(Y + v·h5)), size u·w3 × v·m
  9. if c − u·w1 − u·w3 > 1e-7: line int(X + u/4 + u·(d + w1 + w3)) .. int(X + W − u/4) at int(Y + v·(h5 + m/2))
  10. if v·(h5 + m/2) − H/2 ≥ −1e-7: line int(X + W − u/4) at int(Y + v·h5/2) .. int(Y + v·(h5 + m/2)); line int(X + u/4) at int(Y + v·(h4/2 + h5 + m)) .. int(Y + H/2); otherwise line int(X + W − u/4) at int(Y + v·h5/2) .. int(Y + H/2); line int(X + u/4) at int(Y + v·(h4/2 + h5 + m)) .. int(Y + v·(h5 + m/2))
  11. line int(X + u/4 + u·d) .. int(X + u/4 + u·(d + w1/2)) at int(Y + v·(h4/2 + h5 + m))
  12. line int(X + u/4 + u·(d + w1/2)) at int(Y + v·(h4/2 + h5 + m)) .. int(Y + v·(h5 + m))
  13. line int(X + u/4 + u·(w6 + w7/2)) at int(Y + v·h5/2) .. int(Y + v·h5)
  14. line int(X + u/4 + u·(w6 + w7/2)) .. int(X + u/4 + u·d) at int(Y + v·h5/2)
  15. if v·(h5 + m/2) − H/2 ≥ −1e-7: dot at (int(X + W − u/4), int(Y + H/2)); dot at (int(X + u/4), int(Y + v·(h5 + m/2))); otherwise dot at (int(X + W − u/4), int(Y + v·(h5 + m/2))); dot at (int(X + u/4), int(Y + H/2))
)");

}  // namespace
