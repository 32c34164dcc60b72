// The bridge "#", the three-terminal pair "〓", and the merged pairs "≡" with the two-terminal
// kinds a merged pair becomes when some of its poles dangle ("\", "/", "∴", "∵").
#include "analysis/terminal_names.h"
#include "diagram/render/arrangement.h"
#include "diagram/render/primitives.h"
#include "platform/text.h"

namespace {

const ArrangementRows kRows("bridge and pair merge", R"(
// Five members: M1, M2 the top row, M4, M5 the bottom row, M3 bridging their middle points.
kind #
members 5
let a = max(w1, w4)
let b = max(w2, w5)
let t = max(h1, h2)
let s = max(h4, h5)
fill a + w3 + b + 1 by max(t + s, t/2 + h3 + s/2 + 1)
by pole
always:
  1. line X .. int(X + u/4) at int(Y + H/2); line int(X + W − u/4) .. int(X + W) at int(Y + H/2)
∧:
  2. place M1 at (int(X + u/4), Y), size a·u × t·v
  3. place M2 at (int(X + W − b·u − u/4), Y), size b·u × t·v
  4. line int(X + a·u + u/4) .. int(X + W − b·u − u/4) at int(Y + t·v/2)
  5. place M3 at (int(X + a·u + u/2), int(Y + t·v/2 + v/2)), size w3·u × h3·v
  6. line int(X + a·u + u/2) at int(Y + t·v/2) .. int(int(Y + t·v/2 + v/2) + h3·v/2)
  7. line int(X + a·u + u/2 + w3·u) at int(int(Y + t·v/2 + v/2) + h3·v/2) .. int(Y + H − s·v/2)
  8. place M4 at (int(X + u/4), int(Y + H − s·v)), size a·u × s·v
  9. place M5 at (int(X + W − b·u − u/4), int(Y + H − s·v)), size b·u × s·v
  10. line int(X + a·u + u/4) .. int(X + W − b·u − u/4) at int(int(Y + H − s·v) + s·v/2)
  11. line int(X + u/4) at int(Y + t·v/2) .. int(Y + H − s·v/2); line int(X + W − u/4) at int(Y + t·v/2) .. int(Y + H − s·v/2)
  12. dot at (int(X + u/4), int(Y + H/2)); dot at (int(X + W − u/4), int(Y + H/2)); dot at (int(X + a·u + u/2), int(Y + t·v/2)); dot at (int(X + a·u + u/2 + w3·u), int(Y + H − s·v/2))
// The columns change sides; the bridge still rises from its left end and falls from its right.
∨:
  2. place M2′ at (int(X + u/4), Y), size b·u × t·v
  3. place M1′ at (int(X + W − a·u − u/4), Y), size a·u × t·v
  4. line int(X + b·u + u/4) .. int(X + W − a·u − u/4) at int(Y + t·v/2)
  5. place M3 at (int(X + b·u + u/2), int(Y + t·v/2 + v/2)), size w3·u × h3·v
  6. line int(X + b·u + u/2) at int(Y + t·v/2) .. int(int(Y + t·v/2 + v/2) + h3·v/2)
  7. line int(X + b·u + u/2 + w3·u) at int(int(Y + t·v/2 + v/2) + h3·v/2) .. int(Y + H − s·v/2)
  8. place M5′ at (int(X + u/4), int(Y + H − s·v)), size b·u × s·v
  9. place M4′ at (int(X + W − a·u − u/4), int(Y + H − s·v)), size a·u × s·v
  10. line int(X + b·u + u/4) .. int(X + W − a·u − u/4) at int(int(Y + H − s·v) + s·v/2)
  11. line int(X + u/4) at int(Y + t·v/2) .. int(Y + H − s·v/2); line int(X + W − u/4) at int(Y + t·v/2) .. int(Y + H − s·v/2)
  12. dot at (int(X + u/4), int(Y + H/2)); dot at (int(X + W − u/4), int(Y + H/2)); dot at (int(X + b·u + u/2), int(Y + t·v/2)); dot at (int(X + b·u + u/2 + w3·u), int(Y + H − s·v/2))

// Two three-terminal parts one above the other: both left ends on the "∧" lead; M1's right end
// and M2's slider on the "∨" lead; M1's slider and M2's right end on the element's own slider.
kind 〓
members 2, three-terminal 1, 2
let m = max(w1, w2)
fill m + 0.75 by h1 + h2 + 0.375
by stub and side
always:
  1. line X .. int(X + u/4) at int(Y + H/2); line int(X + W) .. int(X + W − u/4) at int(Y + H/2)
up 左:
  2. line int(X + u/4) at int(Y + h1·v/2 + v/4) .. int(Y + h1·v + h2·v/2 + v/4)
  3. line int(X + W − u/4) at int(Y + h1·v/2 + v/4) .. int(Y + h1·v + h2·v + v/4)
  4. line int(X + W/2) at Y .. int(Y + v/4)
  5. line int(X + m·u/2 + u/4) .. int(X + m·u + u/4) at int(Y + v/4)
  6. line int(X + m·u + u/4) .. int(X + W − u/4) at int(Y + h1·v/2 + v/4)
  7. place M1 at (int(X + u/4), int(Y + v/4)), size m·u × h1·v, stub up, side S1
  8. place M2 at (int(X + u/4), int(Y + h1·v + v/4)), size m·u × h2·v, stub down, side S2
  9. line int(X + m·u/2 + u/4) .. int(X + W − u/4) at int(Y + H − v/8)
  10. line int(X + m·u + u/4) at int(Y + v/4) .. int(Y + h1·v + h2·v/2 + v/4)
  11. dot at (int(X + u/4), int(Y + H/2)); dot at (int(X + W − u/4), int(Y + H/2)); dot at (int(X + W/2), int(Y + v/4))
up 右 = mirror of up 左
down 左 = upside-down of up 左, order M2, M1
down 右 = upside-down of up 右, order M2, M1
)");

// The merged pairs: k three-terminal members, each in a cell u × v, stepping down to the right,
// their sliders on a common bus and their ends on two rails.
struct MergedPair {
    const ArrangementCall& call;
    ArrangementSink& sink;
    double X, Y, W, H, u, v;
    int k;

    MergedPair(const ArrangementCall& c, ArrangementSink& s)
        : call(c), sink(s), X(c.x), Y(c.y), W(c.w), H(c.h), u(c.u), v(c.v), k(c.members.Count()) {}

    static int I(double value) { return DiagramInt(value); }
    void LineH(double x1, double x2, double y) { sink.Line(I(x1), I(y), I(x2), I(y)); }
    void LineV(double x, double y1, double y2) { sink.Line(I(x), I(y1), I(x), I(y2)); }
    void Dot(double x, double y) { sink.Dot(I(x), I(y)); }

    void Leads(bool right) {
        LineH(X, X + u / 4, Y + H / 2);
        if (right) LineH(I(X + W), I(X + W - u / 4), Y + H / 2);
    }

    void Place(int i, int x, int y, int stub, bool sideGiven, const std::string& side) {
        MemberPlacement p = MemberBox(call, i, false, x, y, u, v);
        p.stub = stub;
        p.sideGiven = sideGiven;
        p.side = side;
        sink.Place(p);
    }

    // The side each member takes from `side`: its own for a "○" member, swapped for a "●" one;
    // when `side` is neither "左" nor "右", the member before it's (empty for the first).
    std::vector<std::string> Sides(const std::string& side) const {
        std::vector<std::string> sides;
        std::string before;
        for (int i = 1; i <= k; ++i) {
            const std::string pole = PoleSuffix(call.members[i]);
            std::string s = before;
            if ((side == "左" || side == "右") && (pole == "○" || pole == "●"))
                s = pole == "○" ? side : SwapSideText(side);
            sides.push_back(s);
            before = s;
        }
        return sides;
    }

    // The "≡" drawing with its bus at the top; `rightLead` and `lastDot` off for "∴".
    void BusAbove(const std::vector<std::string>& sides, bool sideGiven, bool rightLead, bool lastDot) {
        Leads(rightLead);
        LineV(I(X + W / 2), Y, I(Y + v / 4));
        LineH(X + 0.75 * u, X + W - 0.75 * u, Y + v / 4);
        LineV(X + u / 4, Y + 0.75 * v, Y + k * v - v / 4);
        LineV(X + W - u / 4, Y + 0.75 * v, Y + k * v - v / 4);
        double a = 0, b = 0;
        for (int i = 1; i <= k; ++i) {
            const int xi = I(X + u / 4 + a), yi = I(Y + v / 4 + b);
            a += u;
            b += v;
            Place(i, xi, yi, 0, sideGiven, sides[static_cast<size_t>(i - 1)]);
            LineV(xi + u / 2, yi, Y + v / 4);
            LineH(xi, X + u / 4, yi + v / 2);
            LineH(xi + u, X + W - u / 4, yi + v / 2);
            if (i > 1 && i < k) {
                Dot(xi + u / 2, Y + v / 4);
                Dot(X + u / 4, yi + v / 2);
                Dot(X + W - u / 4, yi + v / 2);
            }
        }
        Dot(X + W / 2, Y + v / 4);
        Dot(X + u / 4, Y + H / 2);
        if (lastDot) Dot(X + W - u / 4, Y + H / 2);
    }

    void BusBelow(const std::vector<std::string>& sides) {
        Leads(true);
        LineV(X + W / 2, Y + H, Y + H - v / 4);
        LineH(X + 0.75 * u, X + W - 0.75 * u, Y + H - v / 4);
        LineV(X + u / 4, Y + v / 2, Y + H - 0.75 * v);
        LineV(X + W - u / 4, Y + v / 2, Y + H - 0.75 * v);
        double a = 0, b = 0;
        for (int i = 1; i <= k; ++i) {
            const int xi = I(X + u / 4 + a), yi = I(Y + b);
            a += u;
            b += v;
            Place(i, xi, yi, 1, true, sides[static_cast<size_t>(i - 1)]);
            LineV(xi + u / 2, yi + v, Y + H - v / 4);
            LineH(xi, X + u / 4, yi + v / 2);
            LineH(xi + u, X + W - u / 4, yi + v / 2);
            if (i > 1 && i < k) {
                Dot(xi + u / 2, Y + H - v / 4);
                Dot(X + u / 4, yi + v / 2);
                Dot(X + W - u / 4, yi + v / 2);
            }
        }
        Dot(X + W / 2, Y + H - v / 4);
        Dot(X + u / 4, Y + H / 2);
        Dot(X + W - u / 4, Y + H / 2);
    }

    // "/" through "∧": the slider rises from the left lead over the block; the ○ ends sit on a
    // rail of their own at X + u/2. `rightLead` and `lastDot` off for "∵".
    void SliderFromLeft(bool sideGiven, bool rightLead, bool lastDot) {
        Leads(rightLead);
        LineV(X + u / 4, Y + H / 2, Y + v / 8);
        LineH(X + u / 4, X + k * u / 2 + u / 2, Y + v / 8);
        LineV(X + k * u / 2 + u / 2, Y + v / 8, Y + 0.375 * v);
        LineH(X + u, X + W - 0.75 * u, Y + 0.375 * v);
        LineV(X + u / 2, Y + 0.875 * v, Y + k * v - v / 8);
        LineV(X + W - u / 4, Y + 0.875 * v, Y + k * v - v / 8);
        const std::string s1 = call.sides.Count() >= 1 ? call.sides[1] : std::string();
        const bool sided = sideGiven && (s1 == "左" || s1 == "右");
        double a = 0, b = 0;
        for (int i = 1; i <= k; ++i) {
            const int xi = I(X + u / 2 + a), yi = I(Y + 0.375 * v + b);
            a += u;
            b += v;
            const std::string side = PoleSuffix(call.members[i]) == "●" ? SwapSideText(s1) : s1;
            Place(i, xi, yi, 0, sided, sided ? side : std::string());
            LineV(xi + u / 2, yi, Y + 0.375 * v);
            LineH(xi, X + u / 2, yi + v / 2);
            LineH(xi + u, X + W - u / 4, yi + v / 2);
            if (i > 1 && i < k) {
                Dot(xi + u / 2, Y + 0.375 * v);
                Dot(X + u / 2, yi + v / 2);
                Dot(X + W - u / 4, yi + v / 2);
            }
        }
        Dot(X + k * u / 2 + u / 2, Y + 0.375 * v);
        if (lastDot) Dot(X + W - u / 4, Y + H / 2);
    }

    // "/" through "∨": the slider rises from the right lead; the members keep their order.
    void SliderFromRight() {
        Leads(true);
        LineV(X + W - u / 4, Y + H / 2, Y + v / 8);
        LineH(X + W - u / 4, X + k * u / 2 + u / 4, Y + v / 8);
        LineV(X + k * u / 2 + u / 4, Y + v / 8, Y + 0.375 * v);
        LineH(X + 0.75 * u, X + W - u, Y + 0.375 * v);
        LineV(X + u / 4, Y + 0.875 * v, Y + k * v - v / 8);
        LineV(X + W - u / 2, Y + 0.875 * v, Y + k * v - v / 8);
        double a = 0, b = 0;
        for (int i = 1; i <= k; ++i) {
            const int xi = I(X + u / 4 + a), yi = I(Y + 0.375 * v + b);
            a += u;
            b += v;
            Place(i, xi, yi, 0, false, {});
            LineV(xi + u / 2, yi, Y + 0.375 * v);
            LineH(xi, X + u / 4, yi + v / 2);
            LineH(xi + u, X + W - u / 2, yi + v / 2);
            if (i > 1 && i < k) {
                Dot(xi + u / 2, Y + 0.375 * v);
                Dot(X + u / 4, yi + v / 2);
                Dot(X + W - u / 2, yi + v / 2);
            }
        }
        Dot(X + k * u / 2 + u / 4, Y + 0.375 * v);
        Dot(X + u / 4, Y + H / 2);
    }
};

void DrawMergedPair(const ArrangementCall& call, ArrangementSink& sink) {
    MergedPair pair(call, sink);
    if (pair.k == 0) return;
    if (call.stubDirection == 0)
        pair.BusAbove(pair.Sides(call.sideText), true, true, true);
    else if (call.stubDirection == 1)
        pair.BusBelow(pair.Sides(call.sideText));
    else
        pair.Leads(true);
}

// The slider dangles: the ends are the element's terminals, the sides follow its pole suffix.
void DrawDanglingSlider(const ArrangementCall& call, ArrangementSink& sink) {
    MergedPair pair(call, sink);
    if (pair.k == 0) return;
    std::string side;  // the side of a "○" member: "左" drawn through "∧", "右" through "∨"
    if (call.sides.Count() >= 1 && call.sides[1] == "左") {
        if (call.suffix == kPoleUp) side = "左";
        if (call.suffix == kPoleDown) side = "右";
    }
    pair.BusAbove(pair.Sides(side), true, true, true);
}

// Two poles dangle; only the "∧" terminal is left.
void DrawTwoDangling(const ArrangementCall& call, ArrangementSink& sink) {
    MergedPair pair(call, sink);
    if (pair.k == 0 || call.suffix != kPoleUp) return;
    pair.BusAbove(std::vector<std::string>(static_cast<size_t>(pair.k)), false, false, false);
}

// One end dangles; the slider is the "∧" terminal.
void DrawOneEndDangling(const ArrangementCall& call, ArrangementSink& sink) {
    MergedPair pair(call, sink);
    if (pair.k == 0) return;
    if (call.suffix == kPoleUp)
        pair.SliderFromLeft(true, true, true);
    else if (call.suffix == kPoleDown)
        pair.SliderFromRight();
    else
        pair.Leads(true);
}

// Both ends dangle; the slider is the only terminal.
void DrawBothEndsDangling(const ArrangementCall& call, ArrangementSink& sink) {
    MergedPair pair(call, sink);
    if (pair.k == 0 || call.suffix != kPoleUp) return;
    pair.SliderFromLeft(false, false, false);
}

const ArrangementCodeKind kMergedPair(R"(
kind ≡
members 3, three-terminal 1, 2, 3
fill 3.5 by 3.25
by stub and side
)",
                                      DrawMergedPair);

const ArrangementCodeKind kDanglingSlider(R"(
kind \
members 3, three-terminal 1, 2, 3
fill 3.5 by 3.25
by pole
)",
                                          DrawDanglingSlider);

const ArrangementCodeKind kTwoDangling(R"(
kind ∴
members 3, three-terminal 1, 2, 3
fill 3.5 by 3.25
by pole
open lead right
)",
                                       DrawTwoDangling);

const ArrangementCodeKind kOneEndDangling(R"(
kind /
members 3, three-terminal 1, 2, 3
fill 3.75 by 3.375
by pole
)",
                                          DrawOneEndDangling);

const ArrangementCodeKind kBothEndsDangling(R"(
kind ∵
members 3, three-terminal 1, 2, 3
fill 3.75 by 3.375
by pole
open lead right
)",
                                            DrawBothEndsDangling);

}  // namespace
