// The folded source row, series runs and parallel stacks: kinds whose member count varies, drawn
// by code.
#include "analysis/terminal_names.h"
#include "diagram/render/arrangement.h"
#include "diagram/render/diagram_globals.h"

namespace {

// The source "电源1∧" between the switches folded on its poles (empty members where there are
// none), one slot each, in the order PowerDirection gives.
void DrawSourceRow(const ArrangementCall& call, ArrangementSink& sink) {
    const int k = call.members.Count();
    double a = 0;
    if (PowerDirection == 0) {
        for (int i = 1; i <= k; ++i) {
            if (call.members[i].empty()) continue;
            sink.Place(MemberBox(call, i, false, call.x + a, call.y, call.u, call.h));
            a += call.u;
        }
    } else if (PowerDirection == 1) {
        for (int i = k; i >= 1; --i) {
            if (call.members[i].empty()) continue;
            sink.Place(MemberBox(call, i, true, call.x + a, call.y, call.u, call.h));
            a += call.u;
        }
    }
}

// Members side by side from the "∧" end; through "∨" the last one first, each turned round.
void DrawSeries(const ArrangementCall& call, ArrangementSink& sink) {
    const int k = call.members.Count();
    double a = 0;
    if (call.suffix == kPoleUp) {
        for (int i = 1; i <= k; ++i) {
            sink.Place(MemberBox(call, i, false, call.x + a, call.y, call.u * call.memberW[i - 1], call.h));
            a += call.u * call.memberW[i - 1];
        }
    } else if (call.suffix == kPoleDown) {
        for (int i = k; i >= 1; --i) {
            sink.Place(MemberBox(call, i, true, call.x + a, call.y, call.u * call.memberW[i - 1], call.h));
            a += call.u * call.memberW[i - 1];
        }
    }
}

// Members stacked top to bottom between two rails, in list order either way.
void DrawParallel(const ArrangementCall& call, ArrangementSink& sink) {
    const int k = call.members.Count();
    if (k == 0 || (call.suffix != kPoleUp && call.suffix != kPoleDown)) return;
    const double X = call.x, Y = call.y, W = call.w, H = call.h, u = call.u, v = call.v;
    double b = 0;
    for (int i = 1; i <= k; ++i) {
        sink.Place(MemberBox(call, i, call.suffix == kPoleDown, X + u / 4, DiagramInt(Y + b), W - u / 2,
                             v * call.memberH[i - 1]));
        b += v * call.memberH[i - 1];
    }
    const int mid = DiagramInt(Y + H / 2);
    sink.Line(DiagramInt(X), mid, DiagramInt(X + u / 4), mid);
    sink.Line(DiagramInt(X + W - u / 4), mid, DiagramInt(X + W + 1), mid);
    const int top = DiagramInt(Y + v * call.memberH[0] / 2),
              bottom = DiagramInt(Y + H - v * call.memberH[k - 1] / 2);
    sink.Line(DiagramInt(X + u / 4), top, DiagramInt(X + u / 4), bottom);
    sink.Line(DiagramInt(X + W - u / 4), top, DiagramInt(X + W - u / 4), bottom);
    sink.Dot(DiagramInt(X + u / 4), mid);
    sink.Dot(DiagramInt(X + W - u / 4), mid);
}

const ArrangementCodeKind kSourceRow(R"(
kind *
members 3
fill 3 by 1
by nothing
)",
                                     DrawSourceRow);

const ArrangementCodeKind kSeries(R"(
kind -
members 3
fill w1 + w2 + w3 by max(h1, h2, h3)
by pole
∨ = mirror of ∧
)",
                                  DrawSeries);

const ArrangementCodeKind kParallel(R"(
kind |
members 3
fill max(w1, w2, w3) + 0.5 by h1 + h2 + h3
by pole
∨ = mirror of ∧
)",
                                    DrawParallel);

}  // namespace
