/*
 * Turns a plan into wires and real parts in pixel coordinates and reports where they fail to
 * connect. PlanDrawingFaults feeds the plan's steps to a Figure, which stores lines as they are
 * and expands an element step through its record's arrangement, recursively, until it reaches real
 * parts. Figure::Check then groups wires and parts by pixel distance, so it has to run after the
 * last step has been added. All stages append to one fault list, owned by PlanDrawingFaults and
 * held by reference in the Figure, and an empty list means that nothing was found.
 */
#include "plan_drawing_check.h"

#include <cmath>
#include <numeric>

#include "analysis/terminal_names.h"
#include "diagram/render/arrangement_harness.h"
#include "diagram/render/draw_element.h"
#include "record_checks.h"

namespace {

struct DrawnWire {
    PixelRect pixels;
    PixelRect ends[2];
    std::string where;
};

struct PartEnd {
    std::string name;
    PixelRect at;
};

// A wire may touch the body anywhere to be joined to the part, but the named ends are tested on
// their own, so a lead with nothing near its tip is reported even when a wire crosses the symbol.
struct RealPart {
    std::string element;
    std::vector<PixelRect> body;  // the leads through the symbol, and the stub
    std::vector<PartEnd> ends;
};

// Equal corners make a rectangle of one pixel, so PixelGap can measure ends and whole wires alike.
PixelRect Point(int x, int y) {
    return {x, y, x, y};
}

class Figure {
  public:
    Figure(const DiagramPlan& plan, std::vector<std::string>& faults) : plan_(plan), faults_(faults) {}

    void AddWire(int x1, int y1, int x2, int y2, const std::string& where) {
        const PixelRect pixels = LinePixels(x1, y1, x2, y2);
        // A line without pixels is dropped here, otherwise its two ends would be reported as
        // meeting nothing.
        if (pixels.empty) return;
        // The last point is left out of a straight wire; a slanted one ends near it.
        PixelRect last = Point(x2, y2);
        // A wire from x 50 to 101 is last drawn at 100, and one drawn leftwards stops one pixel to
        // the right of x2.
        if (y1 == y2) last = Point(x2 > x1 ? x2 - 1 : x2 + 1, y2);
        if (x1 == x2) last = Point(x2, y2 > y1 ? y2 - 1 : y2 + 1);
        wires_.push_back({pixels, {Point(x1, y1), last}, where});
    }

    // Draws `element` into the rectangle as DrawDiagramElement would, into the figure.
    void Element(const std::string& element, int x, int y, double w, double h, int stub,
                 const std::string& side, int depth) {
        const PseudoComponent* record = FindDiagramRecord(element, plan_.table);
        if (!record) {
            RealPartAt(element, x, y, w, h, stub);
            return;
        }
        const ArrangementKind* kind = FindArrangement(record->kindCode);
        if (!kind) {
            faults_.push_back(element + ": kind \"" + record->kindCode + "\" draws nothing");
            return;
        }
        // Records name other records as members, so this limit is what ends the recursion if they
        // ever lead back to themselves.
        if (depth >= kDeepestDiagramNesting) {
            faults_.push_back(element + ": records nested too deep");
            return;
        }
        const ArrangementCall call =
            MakeDiagramArrangementCall(*record, element, plan_.table, x, y, w, h, 0, stub, side);
        // The arrangement checks number the members by the kind's fixed count.
        if (record->members.Count() == kind->members)
            for (const std::string& fault : CheckArrangementCall(*kind, call))
                faults_.push_back(element + " (" + record->name + "): " + fault);
        // The recording takes the place of the canvas: Draw leaves its lines and member places in
        // it. The lines become wires at once, and the places go back through Element one level
        // deeper.
        ArrangementRecording rec;
        kind->Draw(call, rec);
        const std::string where = element + " \"" + record->kindCode + "\"";
        for (const RecordedLine& l : rec.lines)
            AddWire(l.x1, l.y1, l.x2, l.y2, where + " step " + std::to_string(l.step));
        for (const RecordedPlace& p : rec.places)
            Element(p.p.terminal, p.p.x, p.p.y, p.p.w, p.p.h, p.p.stub < 0 ? 0 : p.p.stub,
                    p.p.sideGiven ? p.p.side : std::string(), depth + 1);
    }

    // Wires take the indices 0 to nw - 1 and parts follow from nw on, so with 3 wires the second
    // part is item 4.
    void Check(int reach) {
        const size_t nw = wires_.size(), np = parts_.size();
        std::vector<size_t> parent(nw + np);
        std::iota(parent.begin(), parent.end(), 0);
        // Finds the group's root and shortens the path on the way by pointing each visited item at
        // its grandparent.
        auto find = [&](size_t a) {
            while (parent[a] != a) a = parent[a] = parent[parent[a]];
            return a;
        };
        auto join = [&](size_t a, size_t b) { parent[find(a)] = find(b); };
        auto touchesBody = [&](const PixelRect& r, const RealPart& part) {
            for (const PixelRect& b : part.body)
                if (PixelGap(r, b) <= reach) return true;
            return false;
        };

        for (size_t a = 0; a < nw; ++a) {
            for (size_t b = a + 1; b < nw; ++b)
                if (PixelGap(wires_[a].pixels, wires_[b].pixels) <= reach) join(a, b);
            for (size_t p = 0; p < np; ++p)
                if (touchesBody(wires_[a].pixels, parts_[p])) join(a, nw + p);
        }
        // Two parts are joined through their ends alone; bodies that merely cross do not connect
        // them.
        for (size_t p = 0; p < np; ++p)
            for (size_t q = p + 1; q < np; ++q)
                for (const PartEnd& e : parts_[p].ends)
                    for (const PartEnd& f : parts_[q].ends)
                        if (PixelGap(e.at, f.at) <= reach) join(nw + p, nw + q);

        // Every wire end and every part end meets something else.
        for (size_t a = 0; a < nw; ++a)
            for (const PixelRect& end : wires_[a].ends) {
                // The wire itself is skipped, since its own pixels contain the end and would
                // always count as a meeting.
                bool met = false;
                for (size_t b = 0; b < nw && !met; ++b)
                    met = b != a && PixelGap(end, wires_[b].pixels) <= reach;
                for (size_t p = 0; p < np && !met; ++p) met = touchesBody(end, parts_[p]);
                if (!met)
                    faults_.push_back(wires_[a].where + ": the wire end at (" + std::to_string(end.x0) +
                                      ", " + std::to_string(end.y0) + ") meets nothing");
            }
        for (size_t p = 0; p < np; ++p)
            for (const PartEnd& e : parts_[p].ends) {
                bool met = false;
                for (size_t a = 0; a < nw && !met; ++a) met = PixelGap(e.at, wires_[a].pixels) <= reach;
                for (size_t q = 0; q < np && !met; ++q)
                    if (q != p)
                        for (const PartEnd& f : parts_[q].ends) met = met || PixelGap(e.at, f.at) <= reach;
                if (!met)
                    faults_.push_back(parts_[p].element + ": its " + e.name + " at (" +
                                      std::to_string(e.at.x0) + ", " + std::to_string(e.at.y0) +
                                      ") meets nothing");
            }

        // With no items there is no parent[0], so this return has to come before find(0).
        if (nw + np == 0) {
            faults_.push_back("the plan draws nothing");
            return;
        }
        // The first wire's group, or the first part's if there are no wires, stands for the
        // figure. For a lamp and one distant wire this gives five faults: two loose wire ends, two
        // loose lamp ends and the lamp apart.
        const size_t root = find(0);
        for (size_t a = 0; a < nw; ++a)
            if (find(a) != root) faults_.push_back(wires_[a].where + ": a wire apart from the figure");
        for (size_t p = 0; p < np; ++p)
            if (find(nw + p) != root) faults_.push_back(parts_[p].element + " stands apart from the figure");
    }

  private:
    void RealPartAt(const std::string& element, int x, int y, double w, double h, int stub) {
        const std::string owner = ComponentOfTerminal(element);
        bool stubbed = false;
        for (const ThreeTerminalEntry& e : plan_.threeTerminals)
            if (e.PartName == owner) stubbed = e.WiringClass == 0;
        // A box of 96 x 56 at (100, 100) puts the leads at y 128, from x 100 to 196, with the stub
        // at x 148.
        const int cx = DiagramInt(std::floor(x + w / 2)), cy = DiagramInt(std::floor(y + h / 2));
        const int right = DiagramInt(x + w);
        RealPart part{
            element, {{x, cy, right, cy}}, {{"left end", Point(x, cy)}, {"right end", Point(right, cy)}}};
        if (stubbed) {
            // Stub 1 runs from the centre down to the lower edge, any other value up to the upper
            // edge. The min and max below keep the rectangle's corners in order in both cases.
            const int end = stub == 1 ? DiagramInt(y + h) : y;
            part.body.push_back({cx, std::min(end, cy), cx, std::max(end, cy)});
            part.ends.push_back({"stub", Point(cx, end)});
        }
        parts_.push_back(std::move(part));
    }

    const DiagramPlan& plan_;
    std::vector<std::string>& faults_;
    std::vector<DrawnWire> wires_;
    std::vector<RealPart> parts_;
};

}  // namespace

std::vector<std::string> PlanDrawingFaults(const DiagramPlan& plan, int reach) {
    std::vector<std::string> faults;
    // A refused plan has no figure to examine, so its message is the one fault returned.
    if (plan.result != 0) return {"the plan draws no diagram: " + plan.refusalMessage};
    Figure figure(plan, faults);
    // Counts the line steps alone, from 1, so the number in a fault is not the index of the step.
    int line = 0;
    for (const DiagramStep& step : plan.steps) {
        if (step.kind == DiagramStepKind::Line)
            figure.AddWire(step.x, step.y, step.x2, step.y2, "the plan's line " + std::to_string(++line));
        else if (step.kind == DiagramStepKind::Element)
            figure.Element(step.text, step.x, step.y, step.w, step.h, 0, {}, 0);
    }
    figure.Check(reach);
    for (const std::string& fault : RecordsBeyondTheDrawing(plan)) faults.push_back(fault);
    return faults;
}
