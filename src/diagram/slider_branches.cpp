/*
 * Folds three-terminal elements together with the open branches on their poles into pseudo
 * components. One pass collects the element names, looks for a branch at each of the three poles,
 * and matches the pattern of branches against a table that gives the new record's kind, members,
 * side, size and remaining poles. The record goes into the table first, because the node rewrite
 * needs its name. After a fold the search starts again from the changed nodes, until no element
 * matches.
 */
#include "diagram/slider_branches.h"

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "diagram/dangling_branches.h"
#include "diagram/net_queries.h"
#include "diagram/pass_records.h"

// FindNodeHolding gives 0 when no node holds the terminal, which works as a marker because node
// numbers start at 1. A third entry in the node means something else is connected there, so the
// branch cannot be absorbed.
std::string OpenPartner(const NodeList& nodes, const std::string& terminal) {
    const int at = FindNodeHolding(nodes, terminal);
    if (at == 0 || nodes[at].terminals.Count() != 2) return {};
    std::string other = OtherMemberOfPair(terminal, nodes[at].terminals);
    if (IsDiagramSourceTerminal(other) || ClassifyTerminalEnd(nodes, other) != kFarPoleOpen) return {};
    return other;
}

namespace {

// The element X and the open branches on its slider, its ○ end and its ● end ("" for none).
struct Branches {
    // The branch strings are terminals, namely the near ends found by OpenPartner, while x is a
    // bare element name without a pole mark.
    std::string x, onSlider, onEnd, onOtherEnd;
};

struct BranchSizes {
    GridSize x, onSlider, onEnd, onOtherEnd;
};

enum class Term { XSlider, XEnd, XOtherEnd, OnSlider, OnEnd, OnOtherEnd };
// What becomes of one of X's poles: the new record's "∧" or "∨", or nothing.
enum class Fate { Up, Down, Remove };

using enum Term;
using enum Fate;

// Two rules tie the columns together: a pole that carries a branch has the fate Remove, and the
// first member is X's pole whose fate is Up. A new row must keep both, or the record would hang by
// the wrong pole.
struct SliderCase {
    bool onSlider, onEnd, onOtherEnd;  // the branches present
    const char* kind;
    List<Term> members;
    const char* side;
    // For a branch on ○ alone, with X 2 by 1 and the branch 1 by 1, the "!" row gives a width of
    // max(2, 1) + 1 = 3 and a height of 1 + 1 + 0.25 = 2.25.
    double (*width)(const BranchSizes&);
    double (*height)(const BranchSizes&);
    Fate slider, end, otherEnd;
};

// First matching case wins; with branches on all three poles, or none, X stays as it is.
// clang-format off
const SliderCase kSliderCases[] = {
    {false, true, false, "!", {XSlider, OnEnd}, "左",
     [](const BranchSizes& s) { return MaxOfTwo(s.x.w, s.onEnd.w) + 1; },
     [](const BranchSizes& s) { return s.x.h + s.onEnd.h + 0.25; },
     Up, Remove, Down},
    {false, false, true, "!", {XSlider, OnOtherEnd}, "右",
     [](const BranchSizes& s) { return MaxOfTwo(s.x.w, s.onOtherEnd.w) + 1; },
     [](const BranchSizes& s) { return s.x.h + s.onOtherEnd.h + 0.25; },
     Up, Down, Remove},
    {true, false, false, "$", {XEnd, OnSlider}, "左",
     [](const BranchSizes& s) { return s.x.w + s.onSlider.w + 0.75; },
     [](const BranchSizes& s) { return s.x.h + s.onSlider.h; },
     Remove, Up, Down},
    {false, true, true, "^", {XSlider, OnEnd, OnOtherEnd}, "左",
     [](const BranchSizes& s) { return MaxOfTwo(s.onEnd.w, s.x.w + s.onOtherEnd.w) + 0.5; },
     [](const BranchSizes& s) { return s.onEnd.h + MaxOfTwo(s.onOtherEnd.h, s.x.h) + 0.125; },
     Up, Remove, Remove},
    {true, false, true, "~", {XEnd, OnSlider, OnOtherEnd}, "左",
     [](const BranchSizes& s) { return MaxOfTwo(s.onSlider.w, s.onOtherEnd.w) + s.x.w + 0.25; },
     [](const BranchSizes& s) { return s.onSlider.h + MaxOfTwo(s.onOtherEnd.h, s.x.h); },
     Remove, Up, Remove},
    {true, true, false, "~", {XOtherEnd, OnSlider, OnEnd}, "右",
     [](const BranchSizes& s) { return MaxOfTwo(s.onSlider.w, s.onEnd.w) + s.x.w + 0.25; },
     [](const BranchSizes& s) { return s.onSlider.h + MaxOfTwo(s.onEnd.h, s.x.h); },
     Remove, Remove, Up},
};
// clang-format on

const SliderCase* CaseOf(const Branches& b) {
    // No two rows share the same three flags, so at most one can match and their order does not
    // affect the result.
    for (const SliderCase& c : kSliderCases)
        if (c.onSlider == !b.onSlider.empty() && c.onEnd == !b.onEnd.empty() &&
            c.onOtherEnd == !b.onOtherEnd.empty())
            return &c;
    return nullptr;
}

std::string TermText(const Branches& b, Term t) {
    switch (t) {
        case XSlider:
            return b.x + "◎";
        case XEnd:
            return b.x + "○";
        case XOtherEnd:
            return b.x + "●";
        case OnSlider:
            return b.onSlider;
        case OnEnd:
            return b.onEnd;
        case OnOtherEnd:
            return b.onOtherEnd;
    }
    return {};
}

std::string FateText(Fate fate, const std::string& record) {
    switch (fate) {
        case Up:
            return record + "∧";
        case Down:
            return record + "∨";
        case Remove:
            return {};
    }
    return {};
}

void Fold(NodeList& nodes, PseudoComponentTable& table, int32_t& counter, const Branches& b,
          const SliderCase& c) {
    // Absent branches are looked up by an empty name; the size functions of a row read only the
    // branches that its flags require.
    const BranchSizes sizes{SizeOfElement(b.x, table), SizeOfElement(b.onSlider, table),
                            SizeOfElement(b.onEnd, table), SizeOfElement(b.onOtherEnd, table)};
    TextList members;
    for (Term t : c.members) members.Append(TermText(b, t));
    const std::string r = AppendPseudoComponent(
        table, counter, DiagramRecord(c.kind, members, c.side, c.width(sizes), c.height(sizes)));
    List<TerminalRewrite> pairs = {{b.x + "◎", FateText(c.slider, r)},
                                   {b.x + "○", FateText(c.end, r)},
                                   {b.x + "●", FateText(c.otherEnd, r)}};
    // Both ends of a branch leave the nodes, since its far pole would otherwise remain as an entry
    // of an element that now lives inside the record.
    for (const std::string* branch : {&b.onSlider, &b.onEnd, &b.onOtherEnd}) {
        if (branch->empty()) continue;
        pairs.Append({*branch, ""});
        pairs.Append({OppositeTerminal(*branch), ""});
    }
    RewriteAllNodes(nodes, pairs);
}

// Folds the first element of the current nodes that has a matching case.
bool FoldFirst(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    TextList names;
    CollectThreeTerminalNames(nodes, names);
    for (const std::string& x : names) {
        const Branches b{x, OpenPartner(nodes, x + "◎"), OpenPartner(nodes, x + "○"),
                         OpenPartner(nodes, x + "●")};
        const SliderCase* c = CaseOf(b);
        if (c == nullptr) continue;
        Fold(nodes, table, counter, b, *c);
        // Stops after one fold because the names and partners were read from nodes that have just
        // been rewritten.
        return true;
    }
    return false;
}

}  // namespace

// The loop ends because a fold takes the three poles of one element out of the nodes and puts back
// only two-terminal ends.
int ReduceSliderBranches(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    int result = 0;
    while (FoldFirst(nodes, table, counter)) result = 1;
    return result;
}
