// Two three-terminal parts whose sliders are fed from the element's leads. A is always M1, named by
// its left end; B is always the last member, named by its right end, drawn with its stub down.
//
// "┗", "┏", "┘": the "∧" lead feeds both sliders from a left rail (through M3 and M5, or B's slider
// straight from the rail's foot); M2 joins the parts' left ends; A's right end (through M4) and
// B's right end meet a right rail with the "∨" lead. That rail joins A's row middle q1, B's row
// middle q2 and the lead height; its dot marks where the three meet.
//
// "┐" to "┓": A, M2 and B stand in parallel between a left and a right rail; the "∧" lead climbs to
// a top wire that feeds A's slider, the "∨" lead drops to a bottom wire that meets B's slider. The
// "∨" variant keeps every member where it is, unprimed, and only swaps which lead climbs.
#include "diagram/render/arrangement.h"

namespace {

// Supplies the recipes for eight kinds of group in which the first and the last member are the
// three-terminal ones. The names bound at the top serve all the kinds; a kind then binds its own
// column widths, row heights and row middles, and the steps are written in those names. A name is
// built from names bound above it, so the order of the "let" lines matters. The first three kinds
// choose the right rail's extent by comparing row middles with the lead height, while the other
// five use fixed rails. Unlike the single-group table, the coordinates are not wrapped in int(…).
const ArrangementRows kRows("slider-fed pairs", R"(
let xL = X + u/4
let xR = X + W − u/4
let mid = Y + H/2

kind ┗
members 6, three-terminal 1, 6
fill max(w3, w5) + w2 + max(w1, w6) + w4 + 0.5 by h3 + max(h1, h4) + max(h2, h6) + h5
by pole
let a = max(w3, w5)·u
let b = w2·u
let c = max(w1, w6)·u
let d = w4·u
let x1 = X + u/4
let x2 = x1 + a
let x3 = x2 + b
let x4 = x3 + c
let r0 = h3·v
let r1 = max(h1, h4)·v
let r2 = max(h2, h6)·v
let r3 = h5·v
let q1 = r0 + r1/2
let q2 = r0 + r1 + r2/2
let q3 = r0 + r1 + r2 + r3/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + r0/2 .. Y + H − r3/2
  2. if q1 < H/2 − 1e-7: if q2 > H/2 + 1e-7: line xR at Y + q1 .. Y + q2 otherwise line xR at Y + q1 .. mid otherwise line xR at mid .. Y + q2
  3. place M3 at (x1, Y), size a × r0
  4. place M5 at (x1, Y + r0 + r1 + r2), size a × r3
  5. place M1 at (x3, Y + r0), size c × r1, side S1
  6. place M4 at (x4, Y + r0), size d × r1
  7. place M2 at (x2, Y + r0 + r1), size b × r2
  8. place M6 at (x3, Y + r0 + r1), size c × r2, stub down, side S2
  9. line x2 .. x3 at Y + q1
  10. line x2 .. x3 + c/2 at Y + r0/2; line x3 + c/2 at Y + r0/2 .. Y + r0
  11. line x2 at Y + q1 .. Y + q2
  12. line x2 .. x3 + c/2 at Y + q3; line x3 + c/2 at Y + r0 + r1 + r2 .. Y + q3
  13. line x4 .. xR at Y + q2
  14. dot at (xL, mid); if q1 > H/2 + 1e-7: dot at (xR, Y + q1) otherwise if q2 ≥ H/2 − 1e-7: dot at (xR, mid) otherwise dot at (xR, Y + q2)
∨ = mirror of ∧, order M4′, M1, M6, M2′, M3′, M5′

// B's slider hangs from the foot of the left rail; M5 follows B's right end.
kind ┏
members 6, three-terminal 1, 6
fill w3 + w2 + max(w1, w6) + max(w4, w5) + 0.5 by h3 + max(h1, h4) + max(h2, h5, h6) + 0.125
by pole
let a = w3·u
let b = w2·u
let c = max(w1, w6)·u
let d = max(w4, w5)·u
let x1 = X + u/4
let x2 = x1 + a
let x3 = x2 + b
let x4 = x3 + c
let r0 = h3·v
let r1 = max(h1, h4)·v
let r2 = max(h2, h5, h6)·v
let q1 = r0 + r1/2
let q2 = r0 + r1 + r2/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + r0/2 .. Y + H − v/8
  2. if q1 > H/2 + 1e-7: line xR at mid .. Y + q2 otherwise line xR at Y + q1 .. Y + q2
  3. place M3 at (x1, Y), size a × r0
  4. place M1 at (x3, Y + r0), size c × r1, side S1
  5. place M4 at (x4, Y + r0), size d × r1
  6. place M2 at (x2, Y + r0 + r1), size b × r2
  7. place M6 at (x3, Y + r0 + r1), size c × r2, stub down, side S2
  8. place M5 at (x4, Y + r0 + r1), size d × r2
  9. line x2 .. x3 at Y + q1
  10. line x2 .. x3 + c/2 at Y + r0/2; line x3 + c/2 at Y + r0/2 .. Y + r0
  11. line x2 at Y + q1 .. Y + q2
  12. line xL .. x3 + c/2 at Y + r0 + r1 + r2
  13. dot at (xL, mid); if q1 > H/2 + 1e-7: dot at (xR, Y + q1) otherwise dot at (xR, mid)
∨ = mirror of ∧, order M4′, M5′, M1, M6, M2′, M3′

// "┗" with M6 after B's right end.
kind ┘
members 7, three-terminal 1, 7
fill max(w3, w5) + w2 + max(w1, w7) + max(w4, w6) + 0.5 by h3 + max(h1, h4) + max(h2, h6, h7) + h5
by pole
let a = max(w3, w5)·u
let b = w2·u
let c = max(w1, w7)·u
let d = max(w4, w6)·u
let x1 = X + u/4
let x2 = x1 + a
let x3 = x2 + b
let x4 = x3 + c
let r0 = h3·v
let r1 = max(h1, h4)·v
let r2 = max(h2, h6, h7)·v
let r3 = h5·v
let q1 = r0 + r1/2
let q2 = r0 + r1 + r2/2
let q3 = r0 + r1 + r2 + r3/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + r0/2 .. Y + H − r3/2
  2. if q1 < H/2 − 1e-7: if q2 > H/2 + 1e-7: line xR at Y + q1 .. Y + q2 otherwise line xR at Y + q1 .. mid otherwise line xR at mid .. Y + q2
  3. place M3 at (x1, Y), size a × r0
  4. place M5 at (x1, Y + r0 + r1 + r2), size a × r3
  5. place M1 at (x3, Y + r0), size c × r1, side S1
  6. place M4 at (x4, Y + r0), size d × r1
  7. place M2 at (x2, Y + r0 + r1), size b × r2
  8. place M7 at (x3, Y + r0 + r1), size c × r2, stub down, side S2
  9. place M6 at (x4, Y + r0 + r1), size d × r2
  10. line x2 .. x3 at Y + q1
  11. line x2 .. x3 + c/2 at Y + r0/2; line x3 + c/2 at Y + r0/2 .. Y + r0
  12. line x2 at Y + q1 .. Y + q2
  13. line x2 .. x3 + c/2 at Y + q3; line x3 + c/2 at Y + r0 + r1 + r2 .. Y + q3
  14. dot at (xL, mid); if q1 > H/2 + 1e-7: dot at (xR, Y + q1) otherwise if q2 ≥ H/2 − 1e-7: dot at (xR, mid) otherwise dot at (xR, Y + q2)
∨ = mirror of ∧, order M4′, M6′, M1, M7, M2′, M3′, M5′

// A over M2 over B between the rails.
kind ┐
members 3, three-terminal 1, 3
fill max(w1, w2, w3) + 1 by h1 + h2 + h3 + 0.25
by pole
let c = max(w1, w2, w3)·u
let x1 = X + u/2
let xc = x1 + c/2
let t1 = Y + v/8
let t2 = t1 + h1·v
let t3 = t2 + h2·v
let m1 = t1 + h1·v/2
let m2 = t2 + h2·v/2
let m3 = t3 + h3·v/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + v/8 .. mid; line xR at Y + H − v/8 .. mid
  2. line xL .. xc at Y + v/8; line xR .. xc at Y + H − v/8
  3. place M1 at (x1, t1), size c × h1·v, side S1
  4. line X + u/2 at m1 .. m3; line X + W − u/2 at m1 .. m3
  5. place M2 at (x1, t2), size c × h2·v
  6. place M3 at (x1, t3), size c × h3·v, stub down, side S2
  7. dot at (X + u/2, m2); dot at (X + W − u/2, m2)
∨:
  1. line xL at Y + H − v/8 .. mid; line xR at Y + v/8 .. mid
  2. line xR .. xc at Y + v/8; line xL .. xc at Y + H − v/8
  3. place M1 at (x1, t1), size c × h1·v, side S1
  4. line X + u/2 at m1 .. m3; line X + W − u/2 at m1 .. m3
  5. place M2 at (x1, t2), size c × h2·v
  6. place M3 at (x1, t3), size c × h3·v, stub down, side S2
  7. dot at (X + u/2, m2); dot at (X + W − u/2, m2)

// M3 between the left rail and A's left end.
kind ┙
members 4, three-terminal 1, 4
fill w3 + max(w1, w2, w4) + 1 by max(h1, h3) + h2 + h4 + 0.25
by pole
let a = w3·u
let c = max(w1, w2, w4)·u
let x1 = X + u/2
let x2 = x1 + a
let xc = x2 + c/2
let r1 = max(h1, h3)·v
let t1 = Y + v/8
let t2 = t1 + r1
let t3 = t2 + h2·v
let m1 = t1 + r1/2
let m2 = t2 + h2·v/2
let m3 = t3 + h4·v/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + v/8 .. mid; line xR at Y + H − v/8 .. mid; line xL .. xc at Y + v/8; line xR .. xc at Y + H − v/8
  2. place M3 at (x1, t1), size a × r1
  3. place M1 at (x2, t1), size c × r1, side S1
  4. line X + u/2 at m1 .. m3; line X + W − u/2 at m1 .. m3
  5. place M2 at (x2, t2), size c × h2·v
  6. line X + u/2 .. x2 at m2
  7. place M4 at (x2, t3), size c × h4·v, stub down, side S2
  8. line X + u/2 .. x2 at m3
  9. dot at (X + u/2, m2); dot at (X + W − u/2, m2)
∨:
  1. line xL at Y + H − v/8 .. mid; line xR at Y + v/8 .. mid; line xR .. xc at Y + v/8; line xL .. xc at Y + H − v/8
  2. place M3 at (x1, t1), size a × r1
  3. place M1 at (x2, t1), size c × r1, side S1
  4. line X + u/2 at m1 .. m3; line X + W − u/2 at m1 .. m3
  5. place M2 at (x2, t2), size c × h2·v
  6. line X + u/2 .. x2 at m2
  7. place M4 at (x2, t3), size c × h4·v, stub down, side S2
  8. line X + u/2 .. x2 at m3
  9. dot at (X + u/2, m2); dot at (X + W − u/2, m2)

// "┙" with M4 between A's right end and the right rail.
kind ┑
members 5, three-terminal 1, 5
fill w3 + max(w1, w2, w5) + w4 + 1 by max(h1, h3, h4) + h2 + h5 + 0.25
by pole
let a = w3·u
let c = max(w1, w2, w5)·u
let d = w4·u
let x1 = X + u/2
let x2 = x1 + a
let x3 = x2 + c
let xc = x2 + c/2
let r1 = max(h1, h3, h4)·v
let t1 = Y + v/8
let t2 = t1 + r1
let t3 = t2 + h2·v
let m1 = t1 + r1/2
let m2 = t2 + h2·v/2
let m3 = t3 + h5·v/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + v/8 .. mid; line xR at Y + H − v/8 .. mid; line xL .. xc at Y + v/8; line xR .. xc at Y + H − v/8
  2. place M3 at (x1, t1), size a × r1
  3. place M1 at (x2, t1), size c × r1, side S1
  4. place M4 at (x3, t1), size d × r1
  5. line X + u/2 at m1 .. m3; line X + W − u/2 at m1 .. m3
  6. place M2 at (x2, t2), size c × h2·v
  7. line X + u/2 .. x2 at m2; line X + W − u/2 .. X + W − u/2 − d at m2
  8. place M5 at (x2, t3), size c × h5·v, stub down, side S2
  9. line X + u/2 .. x2 at m3; line X + W − u/2 .. X + W − u/2 − d at m3
  10. dot at (X + u/2, m2); dot at (X + W − u/2, m2)
∨:
  1. line xL at Y + H − v/8 .. mid; line xR at Y + v/8 .. mid; line xR .. xc at Y + v/8; line xL .. xc at Y + H − v/8
  2. place M3 at (x1, t1), size a × r1
  3. place M1 at (x2, t1), size c × r1, side S1
  4. place M4 at (x3, t1), size d × r1
  5. line X + u/2 at m1 .. m3; line X + W − u/2 at m1 .. m3
  6. place M2 at (x2, t2), size c × h2·v
  7. line X + u/2 .. x2 at m2; line X + W − u/2 .. X + W − u/2 − d at m2
  8. place M5 at (x2, t3), size c × h5·v, stub down, side S2
  9. line X + u/2 .. x2 at m3; line X + W − u/2 .. X + W − u/2 − d at m3
  10. dot at (X + u/2, m2); dot at (X + W − u/2, m2)

// "┑" with M5 between the left rail and B's left end.
kind ┛
members 6, three-terminal 1, 6
fill max(w3, w5) + max(w1, w2, w6) + w4 + 1 by max(h1, h3, h4) + h2 + max(h5, h6) + 0.25
by pole
let a = max(w3, w5)·u
let c = max(w1, w2, w6)·u
let d = w4·u
let x1 = X + u/2
let x2 = x1 + a
let x3 = x2 + c
let xc = x2 + c/2
let r1 = max(h1, h3, h4)·v
let r3 = max(h5, h6)·v
let t1 = Y + v/8
let t2 = t1 + r1
let t3 = t2 + h2·v
let m1 = t1 + r1/2
let m2 = t2 + h2·v/2
let m3 = t3 + r3/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + v/8 .. mid; line xR at Y + H − v/8 .. mid; line xL .. xc at Y + v/8; line xR .. xc at Y + H − v/8
  2. place M3 at (x1, t1), size a × r1
  3. place M1 at (x2, t1), size c × r1, side S1
  4. place M4 at (x3, t1), size d × r1
  5. line X + u/2 at m1 .. m3; line X + W − u/2 at m1 .. m3
  6. place M2 at (x2, t2), size c × h2·v
  7. line X + u/2 .. x2 at m2; line X + W − u/2 .. X + W − u/2 − d at m2
  8. place M5 at (x1, t3), size a × r3
  9. place M6 at (x2, t3), size c × r3, stub down, side S2
  10. line X + W − u/2 .. X + W − u/2 − d at m3
  11. dot at (X + u/2, m2); dot at (X + W − u/2, m2)
∨:
  1. line xL at Y + H − v/8 .. mid; line xR at Y + v/8 .. mid; line xR .. xc at Y + v/8; line xL .. xc at Y + H − v/8
  2. place M3 at (x1, t1), size a × r1
  3. place M1 at (x2, t1), size c × r1, side S1
  4. place M4 at (x3, t1), size d × r1
  5. line X + u/2 at m1 .. m3; line X + W − u/2 at m1 .. m3
  6. place M2 at (x2, t2), size c × h2·v
  7. line X + u/2 .. x2 at m2; line X + W − u/2 .. X + W − u/2 − d at m2
  8. place M5 at (x1, t3), size a × r3
  9. place M6 at (x2, t3), size c × r3, stub down, side S2
  10. line X + W − u/2 .. X + W − u/2 − d at m3
  11. dot at (X + u/2, m2); dot at (X + W − u/2, m2)

// "┛" with M6 between B's right end and the right rail.
kind ┓
members 7, three-terminal 1, 7
fill max(w3, w5) + max(w1, w2, w7) + max(w4, w6) + 1 by max(h1, h3, h4) + h2 + max(h5, h6, h7) + 0.25
by pole
let a = max(w3, w5)·u
let c = max(w1, w2, w7)·u
let d = max(w4, w6)·u
let x1 = X + u/2
let x2 = x1 + a
let x3 = x2 + c
let xc = x2 + c/2
let r1 = max(h1, h3, h4)·v
let r3 = max(h5, h6, h7)·v
let t1 = Y + v/8
let t2 = t1 + r1
let t3 = t2 + h2·v
let m1 = t1 + r1/2
let m2 = t2 + h2·v/2
let m3 = t3 + r3/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at Y + v/8 .. mid; line xR at Y + H − v/8 .. mid; line xL .. xc at Y + v/8; line xR .. xc at Y + H − v/8
  2. place M3 at (x1, t1), size a × r1
  3. place M1 at (x2, t1), size c × r1, side S1
  4. place M4 at (x3, t1), size d × r1
  5. line X + u/2 at m1 .. m3; line X + W − u/2 at m1 .. m3
  6. place M2 at (x2, t2), size c × h2·v
  7. line X + u/2 .. x2 at m2; line X + W − u/2 .. X + W − u/2 − d at m2
  8. place M5 at (x1, t3), size a × r3
  9. place M7 at (x2, t3), size c × r3, stub down, side S2
  10. place M6 at (x3, t3), size d × r3
  11. dot at (X + u/2, m2); dot at (X + W − u/2, m2)
∨:
  1. line xL at Y + H − v/8 .. mid; line xR at Y + v/8 .. mid; line xR .. xc at Y + v/8; line xL .. xc at Y + H − v/8
  2. place M3 at (x1, t1), size a × r1
  3. place M1 at (x2, t1), size c × r1, side S1
  4. place M4 at (x3, t1), size d × r1
  5. line X + u/2 at m1 .. m3; line X + W − u/2 at m1 .. m3
  6. place M2 at (x2, t2), size c × h2·v
  7. line X + u/2 .. x2 at m2; line X + W − u/2 .. X + W − u/2 − d at m2
  8. place M5 at (x1, t3), size a × r3
  9. place M7 at (x2, t3), size c × r3, stub down, side S2
  10. place M6 at (x3, t3), size d × r3
  11. dot at (X + u/2, m2); dot at (X + W − u/2, m2)
)");

}  // namespace
