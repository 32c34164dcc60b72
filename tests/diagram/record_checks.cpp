/*
 * Compares the records of a diagram with what their drawings need and returns the differences as
 * text, an empty list meaning none. DrawingFillOf works out the size a record's drawing fills,
 * from its kind and its members' sizes, and RecordFaults holds the stored size against it and
 * follows each member to a real terminal. RecordsBeyondTheDrawing works on a whole plan and asks
 * whether its canvas has room for each record.
 */
#include "record_checks.h"

#include <algorithm>
#include <cmath>

#include "analysis/terminal_names.h"
#include "diagram/pseudo_terminals.h"
#include "diagram/render/arrangement.h"
#include "platform/text.h"

namespace {

// Members are terminals while sizes belong to components, so the owner is looked up first. The
// index i counts from 1.
double W(const PseudoComponent& r, int i, const PseudoComponentTable& t) {
    return ElementWidth(ComponentOfTerminal(r.members[i]), t);
}
double H(const PseudoComponent& r, int i, const PseudoComponentTable& t) {
    return ElementHeight(ComponentOfTerminal(r.members[i]), t);
}

bool IsRealTerminal(const std::string& terminal) {
    return !terminal.empty() && !text::Contains(terminal, kPseudoComponentPrefix);
}

}  // namespace

bool DrawingFillOf(const PseudoComponent& r, const PseudoComponentTable& t, double& w, double& h) {
    const std::string& k = r.kindCode;
    const int n = r.members.Count();
    if (k == "*") {
        // The source row: the source, and a cell on each side that holds a folded element.
        w = 1;
        // Members 1 and 3 are the side cells, so the row is 1 wide with both empty and 3 with both
        // filled.
        for (int i : {1, 3}) w += r.members[i].empty() ? 0 : 1;
        h = 1;
        return true;
    }
    const ArrangementKind* kind = FindArrangement(k);
    // Fill gets sizes only when the count fits the kind; with another count the record can still
    // match one of the kinds below.
    if (kind && kind->members == n) {
        std::vector<double> ws, hs;
        for (int i = 1; i <= n; ++i) {
            ws.push_back(W(r, i, t));
            hs.push_back(H(r, i, t));
        }
        kind->Fill(ws, hs, w, h);
        return true;
    }
    // The kinds whose drawings place any number of members.
    if (k == "-" || k == "|" || k == "&") {
        // Two members of 1 x 1 under "|" give 1 + 0.5 = 1.5 by 1 + 1 = 2, while under "-" they
        // give 2 by 1.
        double sumW = 0, maxW = 0, sumH = 0, maxH = 0;
        for (int i = 1; i <= n; ++i) {
            sumW += W(r, i, t);
            maxW = MaxOfTwo(maxW, W(r, i, t));
            sumH += H(r, i, t);
            maxH = MaxOfTwo(maxH, H(r, i, t));
        }
        w = k == "-" ? sumW : k == "|" ? maxW + 0.5 : maxW + 0.25;
        h = k == "-" ? maxH : sumH;
        return true;
    }
    if (k == "≡" || k == "\\" || k == "∴" || k == "/" || k == "∵") {
        // A merged run of three-terminal parts: one cell per part, whatever the nesting.
        const double grow = k == "/" || k == "∵" ? 0.25 : 0;
        // Three parts under "/" fill 3 + 0.5 + 0.25 = 3.75 by 3 + 0.25 + 0.125 = 3.375.
        w = n + 0.5 + grow;
        h = n + 0.25 + grow / 2;
        return true;
    }
    return false;
}

std::vector<std::string> RecordFaults(const PseudoComponent& r, const PseudoComponentTable& t) {
    std::vector<std::string> faults;
    const std::string what = r.name + " \"" + r.kindCode + "\"";
    double w = 0, h = 0;
    // The tolerance below absorbs rounding in sums of widths and heights. The members are checked
    // whatever the outcome here.
    if (!DrawingFillOf(r, t, w, h)) {
        faults.push_back(what + " has no drawing for its " + std::to_string(r.members.Count()) + " members");
    } else if (std::abs(r.width - w) > 1e-7 || std::abs(r.height - h) > 1e-7) {
        faults.push_back(what + " is " + text::JsonNumber(r.width) + " x " + text::JsonNumber(r.height) +
                         ", its drawing fills " + text::JsonNumber(w) + " x " + text::JsonNumber(h));
    }
    for (const std::string& m : r.members) {
        // An empty member is no fault, as the source row leaves a side cell empty when nothing is
        // folded there.
        if (m.empty() || IsRealTerminal(ResolvePseudoTerminal(m, t))) continue;
        // A record that hangs by its "∧" end alone has no place for its "∨" end; a chain that
        // starts there names that free end.
        if (PoleSuffix(m) == kPoleDown && IsRealTerminal(ResolvePseudoTerminal(OppositeTerminal(m), t)))
            continue;
        faults.push_back(what + ": the member " + m + " stands for no real terminal");
    }
    return faults;
}

std::vector<std::string> RecordsBeyondTheDrawing(const DiagramPlan& plan) {
    std::vector<std::string> faults;
    // Room is measured with the default cell sizes. The height counts one row more than the record
    // has, and a small record still asks for 348 by 200; a need equal to the canvas passes.
    const DiagramSettings cells;
    for (const PseudoComponent& r : plan.table)
        if (std::max(std::floor(r.width * cells.cellWidth + 60), 348.0) > plan.canvasWidth ||
            std::max(std::floor((r.height + 1) * cells.cellHeight + 60), 200.0) > plan.canvasHeight)
            faults.push_back(r.name + " \"" + r.kindCode + "\" of " + text::JsonNumber(r.width) + " x " +
                             text::JsonNumber(r.height) + " lies beyond the drawing of " +
                             std::to_string(plan.canvasWidth) + " x " + std::to_string(plan.canvasHeight));
    return faults;
}
