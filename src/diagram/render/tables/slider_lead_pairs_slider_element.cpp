// As the slider lead pairs, with an element on B's slider: it stands in the second row right of
// M2, in a column of width q between the main column and B's. The right node is then the
// vertical at x2, the main column's right edge, from the first row down to the second; a wire
// from the slider element's right end runs to B's centre and drops to B's stub.
//
// A row of A and its elements narrower than the main column is closed to the right node by a gap
// wire; the "∨" variant keeps that row against the right node, in mirrored order, and closes it to
// the left node instead.
#include "diagram/render/arrangement.h"

namespace {

// Holds the layouts of six diagram kinds as text: each block gives a size formula, named
// coordinates and numbered steps that place members and draw the wires between them. The left lead
// goes only to A's slider, over the top at yU. The node at X + u/2 ties the left ends of A's row
// and of M2 to B's row, while the node at x2 ties their right ends to the slider element. The
// right lead meets B's far end at xR. The four lets at the top serve all the blocks, and later
// lets build on earlier ones.
const ArrangementRows kRows("slider lead pairs with a slider element", R"(
let xL = X + u/4
let xR = X + W − u/4
let mid = Y + H/2
let yU = Y + v/8

// M3 on B's slider.
kind ┦
members 4, three-terminal 1, 4
fill max(w1, w2) + w3 + w4 + 0.75 by h1 + max(h2, h3) + h4 + 0.125
by pole
let c = max(w1, w2)·u
let q = w3·u
let b = w4·u
let r1 = h1·v
let r2 = max(h2, h3)·v
let r3 = h4·v
let x1 = X + u/2
let x2 = x1 + c
let xB = x2 + q
let t1 = Y + v/8
let t2 = t1 + r1
let t3 = t2 + r2
let m1 = t1 + r1/2
let m2 = t2 + r2/2
let m3 = t3 + r3/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yU .. mid; line xR at Y + H − r3/2 .. mid
  2. line xL .. x1 + c/2 at yU
  3. place M1 at (x1, t1), size c × r1, side S1
  4. line X + u/2 at m1 .. m3
  5. line x2 at m1 .. m2
  6. place M2 at (x1, t2), size c × r2
  7. place M3 at (x2, t2), size q × r2
  8. line xB .. xB + b/2 at m2
  9. line xB + b/2 at m2 .. t3
  10. place M4 at (xB, t3), size b × r3, side S2
  11. line X + u/2 .. xB at m3
  12. dot at (X + u/2, m2); dot at (x2, m2)
∨ = mirror of ∧, order M4, M3′, M1, M2′

// M3 before A, M4 on B's slider.
kind ┟
members 5, three-terminal 1, 5
fill max(w1 + w3, w2) + w4 + w5 + 0.75 by max(h1, h3) + max(h2, h4) + h5 + 0.125
by pole
let c = max(w1 + w3, w2)·u
let q = w4·u
let b = w5·u
let s = (w1 + w3)·u
let r1 = max(h1, h3)·v
let r2 = max(h2, h4)·v
let r3 = h5·v
let x1 = X + u/2
let x2 = x1 + c
let xB = x2 + q
let x1m = X + u/4 + b + q
let t1 = Y + v/8
let t2 = t1 + r1
let t3 = t2 + r2
let m1 = t1 + r1/2
let m2 = t2 + r2/2
let m3 = t3 + r3/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yU .. mid; line xR at Y + H − r3/2 .. mid
  2. line xL .. x1 + w3·u + w1·u/2 at yU
  3. place M3 at (x1, t1), size w3·u × r1
  4. place M1 at (x1 + w3·u, t1), size w1·u × r1, side S1
  5. if s < c − 1e-7: line x1 + s .. x2 at m1
  6. line X + u/2 at m1 .. m3
  7. line x2 at m1 .. m2
  8. place M2 at (x1, t2), size c × r2
  9. place M4 at (x2, t2), size q × r2
  10. line xB .. xB + b/2 at m2
  11. line xB + b/2 at m2 .. t3
  12. place M5 at (xB, t3), size b × r3, side S2
  13. line X + u/2 .. xB at m3
  14. dot at (X + u/2, m2); dot at (x2, m2)
∨ = mirror of ∧, order M5, M4′, M1, M3′, M2′:
  2. line xR .. x1m + w1·u/2 at yU
  3. place M1 at (x1m, t1), size w1·u × r1, side S1″
  4. place M3′ at (x1m + w1·u, t1), size w3·u × r1
  5. if s < c − 1e-7: line x1m + s .. x1m + c at m1

// M3 after A, M4 on B's slider.
kind ┠
members 5, three-terminal 1, 5
fill max(w1 + w3, w2) + w4 + w5 + 0.75 by max(h1, h3) + max(h2, h4) + h5 + 0.125
by pole
let c = max(w1 + w3, w2)·u
let q = w4·u
let b = w5·u
let s = (w1 + w3)·u
let r1 = max(h1, h3)·v
let r2 = max(h2, h4)·v
let r3 = h5·v
let x1 = X + u/2
let x2 = x1 + c
let xB = x2 + q
let x1m = X + u/4 + b + q
let t1 = Y + v/8
let t2 = t1 + r1
let t3 = t2 + r2
let m1 = t1 + r1/2
let m2 = t2 + r2/2
let m3 = t3 + r3/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yU .. mid; line xR at Y + H − r3/2 .. mid
  2. line xL .. x1 + w1·u/2 at yU
  3. place M1 at (x1, t1), size w1·u × r1, side S1
  4. place M3 at (x1 + w1·u, t1), size w3·u × r1
  5. if s < c − 1e-7: line x1 + s .. x2 at m1
  6. line X + u/2 at m1 .. m3
  7. line x2 at m1 .. m2
  8. place M2 at (x1, t2), size c × r2
  9. place M4 at (x2, t2), size q × r2
  10. line xB .. xB + b/2 at m2
  11. line xB + b/2 at m2 .. t3
  12. place M5 at (xB, t3), size b × r3, side S2
  13. line X + u/2 .. xB at m3
  14. dot at (X + u/2, m2); dot at (x2, m2)
∨ = mirror of ∧, order M5, M4′, M3′, M1, M2′:
  2. line xR .. x1m + w3·u + w1·u/2 at yU
  3. place M3′ at (x1m, t1), size w3·u × r1
  4. place M1 at (x1m + w3·u, t1), size w1·u × r1, side S1″
  5. if s < c − 1e-7: line x1m + s .. x1m + c at m1

// M3 before B, under M2; M4 on B's slider.
kind ┩
members 5, three-terminal 1, 5
fill max(w1, w2, w3) + w4 + w5 + 0.75 by h1 + max(h2, h4) + max(h3, h5) + 0.125
by pole
let c = max(w1, w2, w3)·u
let q = w4·u
let b = w5·u
let r1 = h1·v
let r2 = max(h2, h4)·v
let r3 = max(h3, h5)·v
let x1 = X + u/2
let x2 = x1 + c
let xB = x2 + q
let t1 = Y + v/8
let t2 = t1 + r1
let t3 = t2 + r2
let m1 = t1 + r1/2
let m2 = t2 + r2/2
let m3 = t3 + r3/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yU .. mid; line xR at Y + H − r3/2 .. mid
  2. line xL .. x1 + c/2 at yU
  3. place M1 at (x1, t1), size c × r1, side S1
  4. line X + u/2 at m1 .. m3
  5. line x2 at m1 .. m2
  6. place M2 at (x1, t2), size c × r2
  7. place M3 at (x1, t3), size c × r3
  8. line x2 .. xB at m3
  9. place M4 at (x2, t2), size q × r2
  10. line xB .. xB + b/2 at m2
  11. line xB + b/2 at m2 .. t3
  12. place M5 at (xB, t3), size b × r3, side S2
  13. dot at (X + u/2, m2); dot at (x2, m2)
∨ = mirror of ∧, order M5, M3′, M4′, M1, M2′

// M3 before and M4 after A, M5 on B's slider.
kind ┪
members 6, three-terminal 1, 6
fill max(w1 + w3 + w4, w2) + w5 + w6 + 0.75 by max(h1, h3, h4) + max(h2, h5) + h6 + 0.125
by pole
let c = max(w1 + w3 + w4, w2)·u
let q = w5·u
let b = w6·u
let s = (w1 + w3 + w4)·u
let r1 = max(h1, h3, h4)·v
let r2 = max(h2, h5)·v
let r3 = h6·v
let x1 = X + u/2
let x2 = x1 + c
let xB = x2 + q
let x1m = X + u/4 + b + q
let t1 = Y + v/8
let t2 = t1 + r1
let t3 = t2 + r2
let m1 = t1 + r1/2
let m2 = t2 + r2/2
let m3 = t3 + r3/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yU .. mid; line xR at Y + H − r3/2 .. mid
  2. line xL .. x1 + w3·u + w1·u/2 at yU
  3. place M3 at (x1, t1), size w3·u × r1
  4. place M1 at (x1 + w3·u, t1), size w1·u × r1, side S1
  5. place M4 at (x1 + (w1 + w3)·u, t1), size w4·u × r1
  6. if s < c − 1e-7: line x1 + s .. x2 at m1
  7. line X + u/2 at m1 .. m3
  8. line x2 at m1 .. m2
  9. place M2 at (x1, t2), size c × r2
  10. place M5 at (x2, t2), size q × r2
  11. line xB .. xB + b/2 at m2
  12. line xB + b/2 at m2 .. t3
  13. place M6 at (xB, t3), size b × r3, side S2
  14. line X + u/2 .. xB at m3
  15. dot at (X + u/2, m2); dot at (x2, m2)
∨ = mirror of ∧, order M6, M5′, M4′, M1, M3′, M2′:
  2. line xR .. x1m + w4·u + w1·u/2 at yU
  3. place M4′ at (x1m, t1), size w4·u × r1
  4. place M1 at (x1m + w4·u, t1), size w1·u × r1, side S1″
  5. place M3′ at (x1m + (w1 + w4)·u, t1), size w3·u × r1
  6. if s < c − 1e-7: line x1m + s .. x1m + c at m1

// M3 before A, M4 before B, M5 on B's slider.
kind ┢
members 6, three-terminal 1, 6
fill max(w1 + w3, w2, w4) + w5 + w6 + 0.75 by max(h1, h3) + max(h2, h5) + max(h4, h6) + 0.125
by pole
let c = max(w1 + w3, w2, w4)·u
let q = w5·u
let b = w6·u
let s = (w1 + w3)·u
let r1 = max(h1, h3)·v
let r2 = max(h2, h5)·v
let r3 = max(h4, h6)·v
let x1 = X + u/2
let x2 = x1 + c
let xB = x2 + q
let x1m = X + u/4 + b + q
let t1 = Y + v/8
let t2 = t1 + r1
let t3 = t2 + r2
let m1 = t1 + r1/2
let m2 = t2 + r2/2
let m3 = t3 + r3/2
always:
  line X .. xL at mid; line X + W .. xR at mid
∧:
  1. line xL at yU .. mid; line xR at Y + H − r3/2 .. mid
  2. line xL .. x1 + w3·u + w1·u/2 at yU
  3. place M3 at (x1, t1), size w3·u × r1
  4. place M1 at (x1 + w3·u, t1), size w1·u × r1, side S1
  5. if s < c − 1e-7: line x1 + s .. x2 at m1
  6. line X + u/2 at m1 .. m3
  7. line x2 at m1 .. m2
  8. place M2 at (x1, t2), size c × r2
  9. place M5 at (x2, t2), size q × r2
  10. line xB .. xB + b/2 at m2
  11. line xB + b/2 at m2 .. t3
  12. place M4 at (x1, t3), size c × r3
  13. place M6 at (xB, t3), size b × r3, side S2
  14. line x2 .. xB at m3
  15. dot at (X + u/2, m2); dot at (x2, m2)
∨ = mirror of ∧, order M6, M4′, M5′, M1, M3′, M2′:
  2. line xR .. x1m + w1·u/2 at yU
  3. place M1 at (x1m, t1), size w1·u × r1, side S1″
  4. place M3′ at (x1m + w1·u, t1), size w3·u × r1
  5. if s < c − 1e-7: line x1m + s .. x1m + c at m1
)");

}  // namespace
