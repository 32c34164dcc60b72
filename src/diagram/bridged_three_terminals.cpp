/*
 * Folds two-terminal elements into the three-terminal element X whose poles they bridge, one X per
 * round until a round folds nothing. A round tries the elements against X, and kSlotRules sorts
 * those that bridge it into three slots. The set of filled slots then picks one row of
 * kBridgeRows, which gives the new record's kind and size. The record goes into the table and the
 * nodes are rewritten to name it, so the next round reads the changed nodes and can fold the new
 * element again.
 */
#include "diagram/bridged_three_terminals.h"

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "diagram/net_queries.h"
#include "diagram/pass_records.h"

namespace {

// The bridging elements of X, each named by one terminal ("" for none).
struct Slots {
    std::string acrossEnds;     // E: across ○ and ●, named at ○
    std::string endToSlider;    // D: across ○ and the slider, named at ○
    std::string sliderToOther;  // C: across ● and the slider, named at the slider
};

struct SlotSizes {
    GridSize x, e, d, c;
};

// Width and height read only the sizes of the slots their row marks as filled. With X 2 wide and 1
// high and D 1 by 1, the "┾" row gives 2 + 1 + 0.5 = 3.5 wide and 1 + 1 + 0.375 = 2.375 high.
struct BridgeRow {
    bool e, d, c;  // the slots filled
    const char* kind;
    double (*width)(const SlotSizes&);
    double (*height)(const SlotSizes&);
};

// Members are always X○ then the filled slots in the order E, D, C.
const BridgeRow kBridgeRows[] = {
    {true, false, false, "┿", [](const SlotSizes& s) { return MaxOfTwo(s.x.w, s.e.w) + 0.5; },
     [](const SlotSizes& s) { return s.x.h + s.e.h; }},
    {false, true, false, "┾", [](const SlotSizes& s) { return s.x.w + s.d.w + 0.5; },
     [](const SlotSizes& s) { return s.x.h + s.d.h + 0.375; }},
    {false, false, true, "╆", [](const SlotSizes& s) { return s.x.w + s.c.w + 0.5; },
     [](const SlotSizes& s) { return s.x.h + s.c.h + 0.375; }},
    {false, true, true, "╀", [](const SlotSizes& s) { return s.x.w + s.d.w + s.c.w + 0.5; },
     [](const SlotSizes& s) { return s.x.h + MaxOfTwo(s.d.h, s.c.h) + 0.375; }},
    {true, true, false, "╁", [](const SlotSizes& s) { return MaxOfTwo(s.e.w, s.x.w + s.d.w) + 0.5; },
     [](const SlotSizes& s) { return s.x.h + s.e.h + s.d.h + 0.375; }},
    {true, false, true, "╉", [](const SlotSizes& s) { return MaxOfTwo(s.e.w, s.x.w + s.c.w) + 0.5; },
     [](const SlotSizes& s) { return s.x.h + s.e.h + s.c.h + 0.375; }},
    {true, true, true, "╂", [](const SlotSizes& s) { return MaxOfTwo(s.e.w, s.x.w + s.d.w + s.c.w) + 0.5; },
     [](const SlotSizes& s) { return s.x.h + s.e.h + MaxOfTwo(s.d.h, s.c.h) + 0.375; }},
};

// Which slot an element Y fills, by the poles of X its two poles share nodes with.
struct SlotRule {
    // False means the fact is not asked for, not that it must be absent.
    bool upAtEnd, downAtEnd, upAtOther, downAtOther, upAtSlider, downAtSlider;  // facts required
    std::string Slots::*slot;
    bool namedByUp;  // the slot takes Y∧ (else Y∨)
};

// First matching rule wins.
// clang-format off
const SlotRule kSlotRules[] = {
    //  Y∧ at ○  Y∨ at ○  Y∧ at ●  Y∨ at ●  Y∧ at ◎  Y∨ at ◎
    {true,  false, false, true,  false, false, &Slots::acrossEnds,    true},
    {false, true,  true,  false, false, false, &Slots::acrossEnds,    false},
    {true,  false, false, false, false, true,  &Slots::endToSlider,   true},
    {false, true,  false, false, true,  false, &Slots::endToSlider,   false},
    {false, false, true,  false, false, true,  &Slots::sliderToOther, false},
    {false, false, false, true,  true,  false, &Slots::sliderToOther, true},
};
// clang-format on

void FillSlot(const NodeList& nodes, const std::string& x, const std::string& y, Slots& slots) {
    const std::string up = y + "∧", down = y + "∨";
    const bool facts[] = {
        SomeNodeHoldsBoth(nodes, x + "○", up) != 0, SomeNodeHoldsBoth(nodes, x + "○", down) != 0,
        SomeNodeHoldsBoth(nodes, x + "●", up) != 0, SomeNodeHoldsBoth(nodes, x + "●", down) != 0,
        SomeNodeHoldsBoth(nodes, x + "◎", up) != 0, SomeNodeHoldsBoth(nodes, x + "◎", down) != 0,
    };
    // Poles of X that share a node let one element meet several rules. With Y∧ at ○ and Y∨ on a
    // node holding both ● and ◎, the first and third rules hold, and the order puts Y across the
    // ends.
    for (const SlotRule& rule : kSlotRules) {
        const bool required[] = {rule.upAtEnd,     rule.downAtEnd,  rule.upAtOther,
                                 rule.downAtOther, rule.upAtSlider, rule.downAtSlider};
        bool holds = true;
        for (int k = 0; k < 6; ++k)
            if (required[k] && !facts[k]) holds = false;
        if (!holds) continue;
        slots.*rule.slot = rule.namedByUp ? up : down;
        return;
    }
}

void Fold(NodeList& nodes, PseudoComponentTable& table, int32_t& counter, const std::string& x,
          const Slots& s) {
    const bool e = !s.acrossEnds.empty(), d = !s.endToSlider.empty(), c = !s.sliderToOther.empty();
    const BridgeRow* row = nullptr;
    for (const BridgeRow& r : kBridgeRows)
        if (r.e == e && r.d == d && r.c == c) row = &r;
    // The seven rows cover every combination but the empty one, which FoldFirst skips before
    // calling.
    if (row == nullptr) return;
    const SlotSizes sizes{SizeOfElement(x, table), SizeOfElement(s.acrossEnds, table),
                          SizeOfElement(s.endToSlider, table), SizeOfElement(s.sliderToOther, table)};
    TextList members{x + "○"};
    List<TerminalRewrite> deletions;
    // Empty slots leave no gap in the members, so X○ with one more member could be any of three
    // bridges; the kind tells them apart.
    for (const std::string* slot : {&s.acrossEnds, &s.endToSlider, &s.sliderToOther}) {
        if (slot->empty()) continue;
        members.Append(*slot);
        deletions.Append({*slot, ""});
        deletions.Append({OppositeTerminal(*slot), ""});
    }
    const std::string r = AppendPseudoComponent(
        table, counter, DiagramRecord(row->kind, members, "左", row->width(sizes), row->height(sizes)));
    // The new element takes over X's three poles one for one, so the wiring around X stays as it
    // was, while both poles of each bridging element go.
    List<TerminalRewrite> pairs = {{x + "○", r + "○"}, {x + "●", r + "●"}, {x + "◎", r + "◎"}};
    for (const TerminalRewrite& pair : deletions) pairs.Append(pair);
    RewriteAllNodes(nodes, pairs);
}

bool FoldFirst(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    TextList threeTerminal;
    CollectThreeTerminalNames(nodes, threeTerminal);
    if (threeTerminal.IsEmpty()) return false;
    TextList names;
    CollectComponentNames(nodes, names);
    for (const std::string& x : threeTerminal) {
        Slots slots;
        for (const std::string& y : names) {
            if (y == kDiagramSourceName || y == x) continue;
            // The replaced element keeps its poles in the nodes, so a later round can fold it onto
            // the new element.
            FillSlot(nodes, x, y, slots);  // a later element replaces an earlier one in its slot
        }
        if (slots.acrossEnds.empty() && slots.endToSlider.empty() && slots.sliderToOther.empty()) continue;
        Fold(nodes, table, counter, x, slots);
        // Both name lists were gathered before the rewrite and still hold X and the folded
        // elements, so the search has to start afresh.
        return true;
    }
    return false;
}

}  // namespace

// Each fold swaps X for one new element and takes out at least one bridging element, so the rounds
// come to an end.
int ReduceBridgedThreeTerminals(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    int result = 0;
    while (FoldFirst(nodes, table, counter)) result = 1;
    return result;
}
