/*
 * Replays an arrangement kind into a recording and checks the recorded wires, dots and member
 * boxes, returning each fault as text. A run fixes the selector values and a setup the member
 * sizes; both go into a call, the kind draws it, and RunCheck tests bounds, overlaps and
 * connectivity. Variants declared as images of another are also compared with their source's
 * recording turned over. Geometry is done on covered pixels, where a wire leaves out its end
 * pixel, so things that meet may lie a pixel apart. The helpers at the end build calls and look up
 * recorded items for the individual tests.
 */
#include "diagram/render/arrangement_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

#include "analysis/terminal_names.h"
#include "diagram/render/primitives.h"

namespace {

using Rect = PixelRect;

// A rectangle covering one pixel, so that leads, member ends and dots can be measured against
// wires with the same gap function.
Rect PointRect(int x, int y) {
    return {x, y, x, y};
}

Rect Pixels(const RecordedLine& l) {
    return LinePixels(l.x1, l.y1, l.x2, l.y2);
}

// A result of 0 means overlapping and 1 means touching side by side; callers compare it with their
// reach.
int Gap(const Rect& a, const Rect& b) {
    return PixelGap(a, b);
}

// Prints a single pixel as one point and anything larger as its two corners, for fault messages.
std::string At(const Rect& r) {
    std::ostringstream s;
    s << "(" << r.x0 << ", " << r.y0 << ")";
    if (r.x1 != r.x0 || r.y1 != r.y0) s << " .. (" << r.x1 << ", " << r.y1 << ")";
    return s.str();
}

// The selector values of one variant.
struct VariantRun {
    std::string name;  // as the kind names it; "other" for a value no variant takes
    std::string suffix;
    // 0 puts the element's stub at the top and 1 at the bottom; another value selects no variant.
    int stub;
    std::string side;
};

// Lists the selector values to draw a kind with, including values that match no variant, so that
// the fallback drawing is exercised too. The kinds without a choice get a single run with an empty
// name, which later code reads as "drawn, with wiring to check".
std::vector<VariantRun> Runs(const ArrangementKind& kind) {
    switch (kind.choice) {
        case VariantChoice::ByPole:
            return {{"∧", kPoleUp, 0, "左"}, {"∨", kPoleDown, 0, "左"}, {"other", "◎", 0, "左"}};
        case VariantChoice::ByStubAndSide:
            // The two "other" runs each spoil one selector: stub 2 with a valid side, then a valid
            // stub with an empty side.
            return {{"up 左", "○", 0, "左"},   {"up 右", "○", 0, "右"}, {"down 左", "○", 1, "左"},
                    {"down 右", "○", 1, "右"}, {"other", "○", 2, "左"}, {"other", "○", 0, ""}};
        case VariantChoice::ByNothing:
            return {{"", kPoleUp, 0, "左"}};
    }
    return {};
}

// Returns the first run of that name, or null when the kind has none. The pointer points into
// `runs`, so the vector must outlive it and stay unchanged.
const VariantRun* RunOf(const std::vector<VariantRun>& runs, const std::string& name) {
    for (const VariantRun& r : runs)
        if (r.name == name) return &r;
    return nullptr;
}

// Member sizes of one run.
struct Setup {
    // Names the sizes in fault messages and also identifies the first setup, so it must differ
    // from setup to setup.
    std::string what;
    std::vector<double> w, h;
};

// Chooses the member sizes a kind is tried with. Members are numbered from 1 while the size
// vectors count from 0. The all-equal setup must stay first, because CheckArrangement gives the
// front one an additional scale.
std::vector<Setup> Setups(const ArrangementKind& kind) {
    const size_t n = static_cast<size_t>(kind.members);
    std::vector<Setup> setups{
        {"all members 1 x 1", std::vector<double>(n, 1.0), std::vector<double>(n, 1.0)}};
    std::vector<int> two;
    for (int m = 1; m <= kind.members; ++m)
        if (!kind.IsThreeTerminal(m)) two.push_back(m);
    // Adds a setup in which the listed members take the given sizes and the rest stay 1 x 1; hence
    // the subtraction of 1 from the member number.
    auto with = [&](const std::string& what, std::vector<std::pair<int, std::pair<double, double>>> sizes) {
        Setup s{what, std::vector<double>(n, 1.0), std::vector<double>(n, 1.0)};
        for (auto [m, wh] : sizes) {
            s.w[static_cast<size_t>(m - 1)] = wh.first;
            s.h[static_cast<size_t>(m - 1)] = wh.second;
        }
        setups.push_back(s);
    };
    const std::pair<double, double> wide{2.0, 1.0}, tall{1.0, 2.0}, large{2.5, 2.25};
    for (int m : two) {
        with("M" + std::to_string(m) + " wide", {{m, wide}});
        with("M" + std::to_string(m) + " tall", {{m, tall}});
    }
    // Ordered pairs, since "a wide, b tall" and "b wide, a tall" stretch different rows and
    // columns. Three two-terminal members give six such setups, besides their three wide and three
    // tall ones.
    for (int a : two)
        for (int b : two)
            if (a != b)
                with("M" + std::to_string(a) + " wide, M" + std::to_string(b) + " tall",
                     {{a, wide}, {b, tall}});
    // A three-terminal member is enlarged in both directions at once, as happens when it stands
    // for a merged element with a drawing of its own.
    for (int m : kind.threeTerminal)
        with("M" + std::to_string(m) + " a nested three-terminal element", {{m, large}});
    return setups;
}

// Ends declared open in a variant, with an image's turned over from its source.
std::vector<OpenEnd> OpenEndsOf(const ArrangementKind& kind, const std::string& variant, int depth = 0) {
    // Ends declared for this variant, or with no variant at all, which holds for whichever one is
    // drawn.
    std::vector<OpenEnd> ends;
    for (const OpenEnd& e : kind.open)
        if (e.variant.empty() || e.variant == variant) ends.push_back(e);
    // Bounds the recursion, so that images naming one another as source in a circle still end.
    if (depth > 8) return ends;
    for (const ArrangementImage& image : kind.images)
        if (image.variant == variant)
            for (OpenEnd e : OpenEndsOf(kind, image.source, depth + 1)) {
                // An end open in every variant was already added as written. Turning it over as
                // well would also excuse the opposite end: an open "left" would add an open
                // "right", and a missing wire there would go unreported.
                if (e.variant.empty()) continue;
                // A mirror exchanges left and right but leaves the stub a stub. Turning upside
                // down changes none of the three names, so it needs no case here.
                if (image.mirror && e.end != "stub") e.end = e.end == "left" ? "right" : "left";
                ends.push_back(e);
            }
    return ends;
}

// Member 0 stands for the element itself, whose ends are its two leads and its stub.
bool IsOpen(const std::vector<OpenEnd>& ends, int member, const std::string& end) {
    for (const OpenEnd& e : ends)
        if (e.member == member && e.end == end) return true;
    return false;
}

// Disjoint sets over node numbers. Two nodes are connected exactly when Find gives the same root
// for both; a root is its own parent.
struct UnionFind {
    std::vector<int> parent;
    explicit UnionFind(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    int Find(int a) {
        // Hooks the visited node straight onto its root on the way back, which keeps later lookups
        // short.
        return parent[static_cast<size_t>(a)] == a
                   ? a
                   : parent[static_cast<size_t>(a)] = Find(parent[static_cast<size_t>(a)]);
    }
    void Join(int a, int b) { parent[static_cast<size_t>(Find(a))] = Find(b); }
};

// A point where a wire is expected to arrive: a lead or stub of the element, or an end of a placed
// member. Ends declared open get no entry.
struct Terminal {
    int owner;  // member number, 0 for the element itself
    std::string end;
    Rect at;
};

// Checks one recording and appends what fails to the caller's list. It keeps references to the
// kind, call, recording and list, so they must outlive it. The checks do not depend on one another
// and may run in any order.
class RunCheck {
  public:
    // `reach`: how far apart two things may lie and still meet, in pixels.
    RunCheck(const ArrangementKind& kind, const ArrangementCall& call, const ArrangementRecording& rec,
             const std::string& where, int reach, std::vector<std::string>& faults)
        : kind_(kind), call_(call), rec_(rec), where_(where), reach_(reach), faults_(faults) {}

    // The rectangle is widened by one pixel at the right and bottom, since a line may be written
    // one past the edge to cover its last pixel: in a drawing 133 high at y = 0, a stub written to
    // 134 covers pixels up to 133.
    void Bounds() {
        const double left = call_.x, top = call_.y, right = call_.x + call_.w + 1,
                     bottom = call_.y + call_.h + 1;
        auto outside = [&](double x0, double y0, double x1, double y1) {
            return x0 < left - 1e-6 || y0 < top - 1e-6 || x1 > right + 1e-6 || y1 > bottom + 1e-6;
        };
        for (const RecordedLine& l : rec_.lines) {
            const Rect r = Pixels(l);
            // A zero-length wire covers no pixel, so it cannot leave the rectangle.
            if (!r.empty && outside(r.x0, r.y0, r.x1, r.y1))
                Fault("step " + std::to_string(l.step) + ": wire " + At(r) + " outside the rectangle");
        }
        for (const RecordedDot& d : rec_.dots)
            if (outside(d.x, d.y, d.x, d.y))
                Fault("step " + std::to_string(d.step) + ": dot " + At(PointRect(d.x, d.y)) +
                      " outside the rectangle");
        for (const RecordedPlace& p : rec_.places)
            if (outside(p.p.x, p.p.y, p.p.x + p.p.w, p.p.y + p.p.h))
                Fault("M" + std::to_string(p.p.member) + "'s box outside the rectangle");
    }

    // Compares each pair of boxes once. Boxes side by side share an edge and overlap by 0, for
    // instance 24 to 120 and 120 to 216; up to one pixel is allowed for positions cut to whole
    // pixels. Both directions must exceed that before it counts.
    void Overlaps() {
        for (size_t i = 0; i < rec_.places.size(); ++i)
            for (size_t j = i + 1; j < rec_.places.size(); ++j) {
                const MemberPlacement &a = rec_.places[i].p, &b = rec_.places[j].p;
                const double ox = std::min(a.x + a.w, b.x + b.w) - std::max<double>(a.x, b.x);
                const double oy = std::min(a.y + a.h, b.y + b.h) - std::max<double>(a.y, b.y);
                if (ox > 1 + 1e-6 && oy > 1 + 1e-6)
                    Fault("the boxes of M" + std::to_string(a.member) + " and M" + std::to_string(b.member) +
                          " overlap");
            }
    }

    // Turns the drawing into a graph and checks that it hangs together. Wires are joined where
    // they meet, member ends and leads where they touch a wire or one another, and then each end
    // that is not open must be wired and everything placed must reach the element's leads.
    void Wiring(const std::vector<OpenEnd>& open) {
        std::vector<Terminal> terminals;
        // The leads enter at half the height of the whole rectangle, not at the middle of a
        // member's row.
        const int mid = DiagramInt(call_.y + call_.h / 2);
        if (!IsOpen(open, 0, "left")) terminals.push_back({0, "left lead", PointRect(call_.x, mid)});
        if (!IsOpen(open, 0, "right"))
            terminals.push_back({0, "right lead", PointRect(DiagramInt(call_.x + call_.w), mid)});
        if (kind_.choice == VariantChoice::ByStubAndSide && !IsOpen(open, 0, "stub")) {
            const int sx = DiagramInt(call_.x + call_.w / 2);
            terminals.push_back(
                {0, "stub",
                 PointRect(sx, call_.stubDirection == 1 ? DiagramInt(call_.y + call_.h) : call_.y)});
        }
        for (const RecordedPlace& rp : rec_.places) {
            const MemberPlacement& p = rp.p;
            const int m = p.member;
            // The row of the member's own leads: a box at y = 33 and 56 high gives 61.
            const int cy = DiagramInt(std::floor(p.y + p.h / 2));
            if (!IsOpen(open, m, "left")) terminals.push_back({m, "left end", PointRect(p.x, cy)});
            if (!IsOpen(open, m, "right"))
                terminals.push_back({m, "right end", PointRect(DiagramInt(p.x + p.w), cy)});
            // The stub leaves at the middle of the box, from the bottom edge when its direction is
            // 1 and from the top otherwise.
            if (kind_.IsThreeTerminal(m) && !IsOpen(open, m, "stub")) {
                const int sx = DiagramInt(std::floor(p.x + p.w / 2));
                terminals.push_back({m, "stub", PointRect(sx, p.stub == 1 ? DiagramInt(p.y + p.h) : p.y)});
            }
        }
        std::vector<Rect> wires;
        for (const RecordedLine& l : rec_.lines) {
            const Rect r = Pixels(l);
            if (!r.empty) wires.push_back(r);
        }
        // Nodes: the wires, then one per member, then the element's own ends.
        const int members = kind_.members;
        const int memberBase = static_cast<int>(wires.size());
        // Member numbers start at 1, so the slot at memberBase itself stays unused and the member
        // range takes one number more than there are members.
        const int elementBase = memberBase + members + 1;
        UnionFind uf(static_cast<size_t>(elementBase + static_cast<int>(terminals.size())));
        // The ends of one member share a node, so a path may run through the member, while each
        // end of the element has its own and must be joined by the drawing. This tests connection,
        // not which of a member's ends a wire reaches.
        auto nodeOf = [&](size_t t) {
            return terminals[t].owner == 0 ? elementBase + static_cast<int>(t)
                                           : memberBase + terminals[t].owner;
        };
        for (size_t a = 0; a < wires.size(); ++a)
            for (size_t b = a + 1; b < wires.size(); ++b)
                if (Gap(wires[a], wires[b]) <= reach_) uf.Join(static_cast<int>(a), static_cast<int>(b));
        std::vector<bool> wired(terminals.size(), false);
        for (size_t t = 0; t < terminals.size(); ++t) {
            // A lead wire written from x = 30 to 54 covers pixels 30 to 53, and the member's left
            // end lies at 54: a gap of 1, which a reach of 1 accepts.
            for (size_t w = 0; w < wires.size(); ++w)
                if (Gap(terminals[t].at, wires[w]) <= reach_) {
                    uf.Join(nodeOf(t), static_cast<int>(w));
                    wired[t] = true;
                }
            // Members placed edge to edge are connected without a wire between them. Ends of the
            // same member are skipped, as a member must not count as wired by touching itself.
            for (size_t o = 0; o < terminals.size(); ++o)
                if (o != t && (terminals[o].owner != terminals[t].owner || terminals[t].owner == 0) &&
                    Gap(terminals[t].at, terminals[o].at) <= reach_) {
                    uf.Join(nodeOf(t), nodeOf(o));
                    wired[t] = true;
                }
        }
        // Tested per end, because a member with one loose end would still pass the connection test
        // below through its other end.
        for (size_t t = 0; t < terminals.size(); ++t)
            if (terminals[t].owner != 0 && !wired[t])
                Fault("M" + std::to_string(terminals[t].owner) + "'s " + terminals[t].end + " at " +
                      At(terminals[t].at) + " is wired to nothing");
        // Everything on the component of the first of the element's ends.
        int root = -1;
        std::string rootName;
        for (size_t t = 0; t < terminals.size(); ++t)
            if (terminals[t].owner == 0) {
                root = uf.Find(nodeOf(t));
                rootName = terminals[t].end;
                break;
            }
        // With all the element's ends open there is nothing to measure connection against, so the
        // tests after this, those of the dots included, do not run.
        if (root < 0) return;
        for (size_t t = 0; t < terminals.size(); ++t)
            if (terminals[t].owner == 0 && uf.Find(nodeOf(t)) != root)
                Fault("the " + terminals[t].end + " is not joined to the " + rootName);
        for (const RecordedPlace& rp : rec_.places)
            if (uf.Find(memberBase + rp.p.member) != root)
                Fault("M" + std::to_string(rp.p.member) + " is not joined to the " + rootName);
        // A junction dot marks a meeting of wires or leads.
        for (const RecordedDot& d : rec_.dots) {
            const Rect dot = PointRect(d.x, d.y);
            bool on = false;
            for (const Rect& w : wires) on = on || Gap(dot, w) <= reach_;
            for (const Terminal& t : terminals) on = on || Gap(dot, t.at) <= reach_;
            if (!on) Fault("step " + std::to_string(d.step) + ": dot " + At(dot) + " on no wire");
        }
        JunctionDots();
    }

    // Where three or more wires meet, a dot marks the junction: a wire that ends at a point
    // brings one branch to it, a wire that runs through it two.
    void JunctionDots() {
        // Points already reported. The wires meeting at a junction would otherwise each report it.
        std::vector<Rect> reported;
        for (const RecordedLine& l : rec_.lines) {
            if (Pixels(l).empty || UndottedAsWritten(l.step)) continue;
            // Only wire ends are examined, so two wires that cross with neither ending there ask
            // for no dot.
            for (const Rect& p : {PointRect(l.x1, l.y1), PointRect(l.x2, l.y2)}) {
                int branches = 0;
                for (const RecordedLine& o : rec_.lines) {
                    const Rect r = Pixels(o);
                    if (r.empty || Gap(p, r) > reach_) continue;
                    // Uses the written end points, not the covered pixels. A corner of two wires
                    // counts 1 + 1 = 2 and needs no dot; a wire ending on the middle of another
                    // counts 1 + 2 = 3 and does.
                    const bool ends =
                        Gap(p, PointRect(o.x1, o.y1)) <= reach_ || Gap(p, PointRect(o.x2, o.y2)) <= reach_;
                    branches += ends ? 1 : 2;
                }
                if (branches < 3) continue;
                bool dotted = false;
                for (const RecordedDot& d : rec_.dots)
                    dotted = dotted || Gap(p, PointRect(d.x, d.y)) <= reach_;
                bool seen = false;
                for (const Rect& r : reported) seen = seen || Gap(p, r) <= reach_;
                if (dotted || seen) continue;
                reported.push_back(p);
                Fault("step " + std::to_string(l.step) + ": " + std::to_string(branches) + " wires meet at " +
                      At(p) + " without a junction dot");
            }
        }
    }

  private:
    void Fault(const std::string& what) { faults_.push_back(where_ + ": " + what); }

    // The pair "〓" draws no dot where the wire to its right rail leaves the bus joining its
    // members' right ends (step 6): that drawing is kept as its row writes it.
    bool UndottedAsWritten(int step) const { return kind_.code == "〓" && step == 6; }

    const ArrangementKind& kind_;
    const ArrangementCall& call_;
    const ArrangementRecording& rec_;
    std::string where_;
    int reach_;
    std::vector<std::string>& faults_;
};

ArrangementRecording Record(const ArrangementKind& kind, const ArrangementCall& call) {
    ArrangementRecording rec;
    kind.Draw(call, rec);
    return rec;
}

// The image's recording against its source's turned over, each coordinate within `tolerance`
// pixels.
void CompareImage(const ArrangementKind& kind, const ArrangementImage& image, const ArrangementCall& call,
                  const ArrangementRecording& source, const ArrangementRecording& drawn,
                  const std::string& where, std::vector<std::string>& faults, int tolerance = 1) {
    // A mirrored coordinate may land beside the drawn one once both are cut to whole pixels, hence
    // the tolerance; the small addition absorbs rounding error.
    auto Near = [tolerance](int a, double b) { return std::abs(a - b) <= tolerance + 1e-9; };
    // Steps the image declares as rewritten are drawn differently on purpose, so they are left out
    // of both recordings.
    auto skipped = [&](int step) {
        return std::find(image.rewrittenSteps.begin(), image.rewrittenSteps.end(), step) !=
               image.rewrittenSteps.end();
    };
    // Reflection about the rectangle's centre: x becomes 2·call.x + w - x. In a drawing 240 wide
    // at x = 0, a rail at 24 is expected at 216. Both recordings must therefore come from calls
    // with the same rectangle.
    const double sx = 2.0 * call.x + call.w, sy = 2.0 * call.y + call.h;
    auto tx = [&](double x) { return image.mirror ? sx - x : x; };
    auto ty = [&](double y) { return image.upsideDown ? sy - y : y; };
    auto fault = [&](const std::string& what) {
        faults.push_back(where + ": " + image.variant + " is not the image of " + image.source + ": " + what);
    };

    // Candidates still unmatched. Each match is removed, so one drawn wire cannot answer for two
    // source wires, and what remains at the end is extra.
    std::vector<RecordedLine> lines;
    for (const RecordedLine& l : drawn.lines)
        if (!skipped(l.step)) lines.push_back(l);
    for (const RecordedLine& l : source.lines) {
        if (skipped(l.step)) continue;
        const double x1 = tx(l.x1), y1 = ty(l.y1), x2 = tx(l.x2), y2 = ty(l.y2);
        auto match = std::find_if(lines.begin(), lines.end(), [&](const RecordedLine& d) {
            // Either direction is accepted, since an image may write the same wire from its other
            // end.
            return (Near(d.x1, x1) && Near(d.y1, y1) && Near(d.x2, x2) && Near(d.y2, y2)) ||
                   (Near(d.x1, x2) && Near(d.y1, y2) && Near(d.x2, x1) && Near(d.y2, y1));
        });
        if (match == lines.end())
            fault("no wire near " + At(PointRect(DiagramInt(x1), DiagramInt(y1))) + " .. " +
                  At(PointRect(DiagramInt(x2), DiagramInt(y2))));
        else
            lines.erase(match);
    }
    for (const RecordedLine& l : lines) fault("an extra wire " + At(Pixels(l)));

    std::vector<RecordedDot> dots;
    for (const RecordedDot& d : drawn.dots)
        if (!skipped(d.step)) dots.push_back(d);
    for (const RecordedDot& d : source.dots) {
        if (skipped(d.step)) continue;
        auto match = std::find_if(dots.begin(), dots.end(), [&](const RecordedDot& o) {
            return Near(o.x, tx(d.x)) && Near(o.y, ty(d.y));
        });
        if (match == dots.end())
            fault("no dot near " + At(PointRect(DiagramInt(tx(d.x)), DiagramInt(ty(d.y)))));
        else
            dots.erase(match);
    }
    for (const RecordedDot& d : dots) fault("an extra dot at " + At(PointRect(d.x, d.y)));

    std::vector<RecordedPlace> places;
    for (const RecordedPlace& p : drawn.places)
        if (!skipped(p.step)) places.push_back(p);
    for (const RecordedPlace& sp : source.places) {
        if (skipped(sp.step)) continue;
        const MemberPlacement& s = sp.p;
        const bool three = kind.IsThreeTerminal(s.member);
        // Mirroring a two-terminal member exchanges its ends, so it must be drawn through the
        // opposite terminal. A three-terminal member keeps its terminal and swaps its side text
        // instead, if one was given.
        const std::string terminal = image.mirror && !three ? OppositeTerminal(s.terminal) : s.terminal;
        const std::string side = image.mirror && three && s.sideGiven ? SwapSideText(s.side) : s.side;
        // Only three-terminal members have a stub to turn: upside down, bottom (1) becomes top (0)
        // and any other value becomes bottom.
        const int stub = image.upsideDown && three ? (s.stub == 1 ? 0 : 1) : s.stub;
        // The reflected box starts at the reflection of its far edge: with x = 24 and w = 96 in a
        // width of 240, it starts at 240 - 120 = 120.
        const double x = image.mirror ? sx - (s.x + s.w) : s.x, y = image.upsideDown ? sy - (s.y + s.h) : s.y;
        auto match = std::find_if(places.begin(), places.end(), [&](const RecordedPlace& o) {
            return o.p.member == s.member && Near(o.p.x, x) && Near(o.p.y, y) &&
                   std::abs(o.p.w - s.w) < 1e-6 && std::abs(o.p.h - s.h) < 1e-6;
        });
        // Without a match there is nothing to compare the terminal, side and stub with. A copy
        // placed elsewhere stays in `places` and is reported again below.
        if (match == places.end()) {
            fault("M" + std::to_string(s.member) + " is not placed where the image puts it");
            continue;
        }
        if (match->p.terminal != terminal)
            fault("M" + std::to_string(s.member) + " drawn through " + match->p.terminal);
        if (match->p.side != side)
            fault("M" + std::to_string(s.member) + " has the side \"" + match->p.side + "\"");
        if (match->p.stub != stub)
            fault("M" + std::to_string(s.member) + " has its stub turned the wrong way");
        places.erase(match);
    }
    for (const RecordedPlace& p : places) fault("M" + std::to_string(p.p.member) + " placed besides");
}

}  // namespace

// The pixels a line covers, its written end point left out: 24 to 72 covers 24 to 71, and 72 to 24
// covers 25 to 72. Equal end points cover nothing and set the empty flag. A slanted line gets the
// box around both its ends.
PixelRect LinePixels(int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2) return {x1, y1, x1, y1, true};
    if (y1 == y2) return x1 < x2 ? PixelRect{x1, y1, x2 - 1, y1} : PixelRect{x2 + 1, y1, x1, y1};
    if (x1 == x2) return y1 < y2 ? PixelRect{x1, y1, x1, y2 - 1} : PixelRect{x1, y2 + 1, x1, y1};
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The larger of the horizontal and vertical distances, each 0 where the ranges overlap. Pixels 71
// and 72 on one row are 1 apart. The empty flag is not looked at, so callers drop empty wires
// first.
int PixelGap(const PixelRect& a, const PixelRect& b) {
    const int gx = std::max({0, a.x0 - b.x1, b.x0 - a.x1});
    const int gy = std::max({0, a.y0 - b.y1, b.y0 - a.y1});
    return std::max(gx, gy);
}

// Builds a call the kind can draw, with made-up member names. Sizes missing from `w` or `h` count
// as 1, so empty vectors mean all members 1 x 1.
ArrangementCall MakeArrangementCall(const ArrangementKind& kind, const std::vector<double>& w,
                                    const std::vector<double>& h, const std::string& suffix, int stub,
                                    const std::string& side, int x, int y, double u, double v) {
    ArrangementCall call;
    call.element = "拟组件99" + suffix;
    call.suffix = suffix;
    int ends = 0;
    for (int m = 1; m <= kind.members; ++m) {
        const size_t i = static_cast<size_t>(m - 1);
        call.memberW.push_back(i < w.size() ? w[i] : 1.0);
        call.memberH.push_back(i < h.size() ? h[i] : 1.0);
        // Three-terminal members take ○ and ● in turn, counted among themselves and not by member
        // number; the others are all named through their up pole.
        if (kind.IsThreeTerminal(m))
            call.members.Append("变阻器" + std::to_string(m) + (ends++ % 2 == 0 ? "○" : "●"));
        else
            call.members.Append("电阻" + std::to_string(m) + kPoleUp);
        call.sides.Append(m % 2 == 1 ? "左" : "右");
    }
    double width = 0, height = 0;
    // The kind itself works out the record's size from the member sizes, so this must follow the
    // loop and come before w and h. A width of 1.5 at u = 96 gives w = 144.
    kind.Fill(call.memberW, call.memberH, width, height);
    call.x = x;
    call.y = y;
    call.u = u;
    call.v = v;
    call.w = u * width;
    call.h = v * height;
    call.stubDirection = stub;
    call.sideText = side;
    return call;
}

// Compares the written coordinates exactly and in order: a wire drawn from the other end is not
// found.
bool HasLine(const ArrangementRecording& rec, int x1, int y1, int x2, int y2) {
    return std::any_of(rec.lines.begin(), rec.lines.end(), [&](const RecordedLine& l) {
        return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2;
    });
}

bool HasDot(const ArrangementRecording& rec, int x, int y) {
    return std::any_of(rec.dots.begin(), rec.dots.end(),
                       [&](const RecordedDot& d) { return d.x == x && d.y == y; });
}

// Checks one given call, where CheckArrangement makes its own. The variant's name is worked out
// from the call with the same spelling as in Runs, because the kind's variant list and open ends
// are looked up by it.
std::vector<std::string> CheckArrangementCall(const ArrangementKind& kind, const ArrangementCall& call) {
    std::string variant;
    if (kind.choice == VariantChoice::ByPole)
        variant = call.suffix == kPoleUp || call.suffix == kPoleDown ? call.suffix : "other";
    else if (kind.choice == VariantChoice::ByStubAndSide)
        variant = (call.stubDirection == 0 || call.stubDirection == 1) &&
                          (call.sideText == "左" || call.sideText == "右")
                      ? std::string(call.stubDirection == 0 ? "up " : "down ") + call.sideText
                      : "other";
    std::vector<std::string> faults;
    const ArrangementRecording rec = Record(kind, call);
    // With whole pixels per unit a reach of 1 is enough. Otherwise box and wire are cut to pixels
    // separately and can end 2 apart.
    const bool whole = call.u == std::floor(call.u) && call.v == std::floor(call.v);
    RunCheck check(kind, call, rec, "kind " + kind.code + ", " + (variant.empty() ? "drawn" : variant),
                   whole ? 1 : 2, faults);
    check.Bounds();
    check.Overlaps();
    // Values that no variant takes need not give a connected drawing, so only bounds and overlaps
    // are checked for them.
    if (variant.empty() ||
        std::find(kind.variants.begin(), kind.variants.end(), variant) != kind.variants.end())
        check.Wiring(OpenEndsOf(kind, variant));
    return faults;
}

std::vector<std::string> CompareArrangementImage(const ArrangementKind& kind, const ArrangementImage& image,
                                                 const ArrangementCall& sourceCall,
                                                 const ArrangementCall& imageCall, int tolerance) {
    std::vector<std::string> faults;
    // The image's call supplies the rectangle to reflect in, so the source call needs the same
    // position and size.
    CompareImage(kind, image, imageCall, Record(kind, sourceCall), Record(kind, imageCall),
                 "kind " + kind.code, faults, tolerance);
    return faults;
}

// Tries a kind with every setup and run, then compares its images with their sources. Empty when
// nothing fails.
std::vector<std::string> CheckArrangement(const ArrangementKind& kind) {
    std::vector<std::string> faults;
    const std::vector<VariantRun> runs = Runs(kind);
    std::vector<Setup> setups = Setups(kind);
    for (const Setup& setup : setups) {
        // The all-1 x 1 setup also at a scale whose pixels per unit are not whole, as a member
        // stretched into a wider column gets; there a box truncated on its own and a wire
        // truncated on its own, its end pixel left out, may end two pixels apart.
        const std::vector<std::pair<double, double>> scales =
            setup.what == setups.front().what
                ? std::vector<std::pair<double, double>>{{96, 56}, {101.3, 58.7}}
                : std::vector<std::pair<double, double>>{{96, 56}};
        for (auto [u, v] : scales)
            for (const VariantRun& run : runs) {
                const ArrangementCall call =
                    MakeArrangementCall(kind, setup.w, setup.h, run.suffix, run.stub, run.side, 40, 30, u, v);
                const ArrangementRecording rec = Record(kind, call);
                std::ostringstream where;
                where << "kind " << kind.code << " (" << kind.table << "), "
                      << (run.name.empty() ? "drawn" : run.name)
                      << (run.name == "other" ? " (suffix " + run.suffix + ", stub " +
                                                    std::to_string(run.stub) + ", side \"" + run.side + "\")"
                                              : "")
                      << ", " << setup.what << (u != 96 ? ", scaled" : "");
                // Matches the scales above: a reach of 1 at 96 x 56 and of 2 at 101.3 x 58.7.
                RunCheck check(kind, call, rec, where.str(), u == 96 ? 1 : 2, faults);
                check.Bounds();
                check.Overlaps();
                const bool drawn = run.name.empty() || std::find(kind.variants.begin(), kind.variants.end(),
                                                                 run.name) != kind.variants.end();
                if (drawn) check.Wiring(OpenEndsOf(kind, run.name));
            }
        // Images are compared once per setup, outside the loop over the scales.
        for (const ArrangementImage& image : kind.images) {
            const VariantRun* a = RunOf(runs, image.variant);
            const VariantRun* b = RunOf(runs, image.source);
            // An image naming a variant without a run is itself reported, so that a misspelt name
            // does not skip the comparison unnoticed.
            if (!a || !b) {
                faults.push_back("kind " + kind.code + ": an image between variants it has no run for");
                continue;
            }
            const ArrangementCall callA =
                MakeArrangementCall(kind, setup.w, setup.h, a->suffix, a->stub, a->side);
            const ArrangementCall callB =
                MakeArrangementCall(kind, setup.w, setup.h, b->suffix, b->stub, b->side);
            CompareImage(kind, image, callA, Record(kind, callB), Record(kind, callA),
                         "kind " + kind.code + " (" + kind.table + "), " + setup.what, faults);
        }
    }
    return faults;
}

// An unknown code fails the running test and returns an empty recording, so the caller's later
// checks can still run.
ArrangementRecording RecordArrangement(const std::string& code, const ArrangementCall& call) {
    ArrangementRecording rec;
    const ArrangementKind* kind = FindArrangement(code);
    if (!kind)
        ADD_FAILURE() << "no kind " << code;
    else
        kind->Draw(call, rec);
    return rec;
}

// Returns the member's first placement. The reference points into `rec`, which must outlive it;
// for a member that is not placed the test fails and a static default is returned instead.
const MemberPlacement& PlacementOf(const ArrangementRecording& rec, int member) {
    static const MemberPlacement none;
    for (const RecordedPlace& p : rec.places)
        if (p.p.member == member) return p.p;
    ADD_FAILURE() << "M" << member << " is not placed";
    return none;
}

// One fault per line, and an empty string when there are none, so a test can compare the result
// with "" and show the faults on failure.
std::string JoinFaults(const std::vector<std::string>& faults) {
    std::string s;
    for (const std::string& f : faults) s += f + "\n";
    return s;
}

// The usual call for a test by code: at the origin, stub up, side 左. The code must belong to a
// registered kind, since the pointer is used directly.
ArrangementCall KindCall(const std::string& code, const std::string& suffix, const std::vector<double>& w,
                         const std::vector<double>& h) {
    return MakeArrangementCall(*FindArrangement(code), w, h, suffix, 0, "左", 0, 0);
}

// The two calls differ in their suffix alone, so this suits the kinds whose variant is chosen by
// pole. The faults of "∧" come first.
std::string CheckBothPoles(const std::string& code, const std::vector<double>& w,
                           const std::vector<double>& h) {
    const ArrangementKind& kind = *FindArrangement(code);
    return JoinFaults(CheckArrangementCall(kind, KindCall(code, "∧", w, h))) +
           JoinFaults(CheckArrangementCall(kind, KindCall(code, "∨", w, h)));
}

// The record's size when every member is 1 x 1, in units and not pixels. An unknown code fails the
// test and gives 0 x 0.
std::pair<double, double> RealPartsFill(const std::string& code) {
    const ArrangementKind* kind = FindArrangement(code);
    if (!kind) {
        ADD_FAILURE() << "no kind " << code;
        return {0, 0};
    }
    const std::vector<double> ones(static_cast<size_t>(kind->members), 1.0);
    double width = 0, height = 0;
    kind->Fill(ones, ones, width, height);
    return {width, height};
}
