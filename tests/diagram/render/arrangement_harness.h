#pragma once
// Checks that hold for every arrangement, run over each registered kind: every variant is drawn
// with real members (1 x 1) and again with nested ones, one wide and one tall, and the recording
// must show
//   - every wire, dot and member box inside [X, X + W + 1] x [Y, Y + H + 1];
//   - member boxes overlapping by at most one pixel;
//   - the element's leads (and its stub, for a three-terminal kind) joined to every member;
//   - every member end (left, right, and a three-terminal member's stub) wired to something,
//     except the ends the kind declares open;
//   - a variant that the kind declares an image of another equal to that variant's recording
//     turned over, within one pixel (the steps the image replaces left out).
// A member counts as joining its own ends; member ends lie at the middle of the box's left and
// right edges and, for a three-terminal member, at the middle of its top (stub up) or bottom
// edge. Wires meet when their pixels come within one pixel of each other.
#include <string>
#include <utility>
#include <vector>

#include "diagram/render/arrangement.h"

// The pixels a wire from (x1, y1) to (x2, y2) sets, inclusive: its first point up to its last,
// the last one left out; `empty` for a wire of one point, which sets none.
struct PixelRect {
    int x0, y0, x1, y1;
    bool empty = false;
};
PixelRect LinePixels(int x1, int y1, int x2, int y2);
// How many pixels apart two rectangles lie; 0 when they touch or overlap.
int PixelGap(const PixelRect& a, const PixelRect& b);

// Every fault of the kind, each as one readable line; empty when it passes.
std::vector<std::string> CheckArrangement(const ArrangementKind& kind);

// The same checks on one drawing: bounds and overlaps, and the wiring when the call selects a
// variant the kind draws.
std::vector<std::string> CheckArrangementCall(const ArrangementKind& kind, const ArrangementCall& call);

// The drawing of `imageCall` against that of `sourceCall` turned over as `image` says, each
// coordinate within `tolerance` pixels (the steps the image rewrites left out).
std::vector<std::string> CompareArrangementImage(const ArrangementKind& kind, const ArrangementImage& image,
                                                 const ArrangementCall& sourceCall,
                                                 const ArrangementCall& imageCall, int tolerance);

// One recorded drawing of an arrangement.
struct RecordedLine {
    int x1, y1, x2, y2, step;
};
struct RecordedDot {
    int x, y, step;
};
struct RecordedPlace {
    MemberPlacement p;
    int step;
};
struct ArrangementRecording : ArrangementSink {
    std::vector<RecordedLine> lines;
    std::vector<RecordedDot> dots;
    std::vector<RecordedPlace> places;
    int step = 0;
    void Step(int s) override { step = s; }
    void Line(int x1, int y1, int x2, int y2) override { lines.push_back({x1, y1, x2, y2, step}); }
    void Dot(int x, int y) override { dots.push_back({x, y, step}); }
    void Place(const MemberPlacement& p) override { places.push_back({p, step}); }
};

// Whether the recording holds a wire drawn from (x1, y1) to (x2, y2), or a dot at (x, y).
bool HasLine(const ArrangementRecording& rec, int x1, int y1, int x2, int y2);
bool HasDot(const ArrangementRecording& rec, int x, int y);

// A call of the kind on made-up members of the given grid sizes (1 x 1 where none is given),
// at (x, y) with u = 96 and v = 56 pixels per unit; suffix, stub and side choose the variant.
ArrangementCall MakeArrangementCall(const ArrangementKind& kind, const std::vector<double>& w,
                                    const std::vector<double>& h, const std::string& suffix, int stub,
                                    const std::string& side, int x = 40, int y = 30, double u = 96,
                                    double v = 56);

// The drawing of the registered kind `code` for `call`; a failure when no kind has that code.
ArrangementRecording RecordArrangement(const std::string& code, const ArrangementCall& call);

// Where the recording places member `member` (its first placing); a failure when it does not.
const MemberPlacement& PlacementOf(const ArrangementRecording& rec, int member);

// The faults one to a line, empty when there are none.
std::string JoinFaults(const std::vector<std::string>& faults);

// A call of the registered kind `code` at (0, 0) with u = 96 and v = 56, members 1 x 1 unless
// sizes are given, side text "左" and stub 0.
ArrangementCall KindCall(const std::string& code, const std::string& suffix,
                         const std::vector<double>& w = {}, const std::vector<double>& h = {});

// The faults of CheckArrangementCall through "∧" and then through "∨", for one set of member sizes.
std::string CheckBothPoles(const std::string& code, const std::vector<double>& w,
                           const std::vector<double>& h = {});

// The record size of the registered kind `code` with every member 1 x 1, grid units; {0, 0} and a
// failure when no kind has that code.
std::pair<double, double> RealPartsFill(const std::string& code);
