#include "diagram/three_terminal_classes.h"

#include <string_view>

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"
#include "diagram/net_queries.h"

namespace {

// Which poles were first found in one and the same node.
enum class Together { None, All, EndAndSlider, SliderAndOtherEnd, BothEnds };

// What becomes of one pole in every node.
enum class PoleFate { Keep, Remove, Up, Down };

struct ClassRow {
    Together together;       // None: no two poles share a node
    std::string_view found;  // the poles found, "o", "m", "b" in this order; empty: any
    int wiringClass;
    int endFlag;
    int sliderEndFlag;
    PoleFate end;     // ○
    PoleFate slider;  // ◎
    PoleFate other;   // ●
};

using enum Together;
using enum PoleFate;

// First matching row wins.
// clang-format off
const ClassRow kClassRows[] = {
    //  together           found  class  EndFlag  SliderEndFlag  ○       ◎       ●
    {None,              "omb", 0,     0,       0,             Keep,   Keep,   Keep},
    {All,               "",    1,     0,       0,             Up,     Remove, Remove},
    {EndAndSlider,      "",    2,     1,       0,             Up,     Remove, Down},
    {SliderAndOtherEnd, "",    2,     0,       0,             Down,   Remove, Up},
    {BothEnds,          "",    3,     0,       0,             Up,     Down,   Remove},
    {None,              "ob",  4,     1,       0,             Up,     Keep,   Down},
    {None,              "om",  5,     0,       1,             Down,   Up,     Keep},
    {None,              "mb",  5,     0,       0,             Keep,   Up,     Down},
    {None,              "m",   6,     0,       0,             Keep,   Up,     Keep},
    {None,              "o",   4,     1,       0,             Up,     Keep,   Keep},
    {None,              "b",   4,     0,       0,             Keep,   Keep,   Up},
};
// clang-format on

struct Wiring {
    bool o = false, m = false, b = false;
    // Poles that stand alone in their node, when such poles count as absent.
    bool openO = false, openM = false, openB = false;
    Together together = None;

    std::string Found() const {
        std::string s;
        if (o) s += 'o';
        if (m) s += 'm';
        if (b) s += 'b';
        return s;
    }
};

bool AloneIn(const Node& node, const std::string& pole) {
    return node.terminals.Count() == 1 && node.terminals[1] == pole;
}

// Scans the nodes in order; a pole counts as found in the first node that holds it, and the
// node that yields two or three poles at once decides what lies together.
Wiring WiringOf(const NodeList& nodes, const std::string& part, LonePoles lone) {
    Wiring w;
    const bool absent = lone == LonePoles::Absent;
    for (const Node& node : nodes) {
        if (w.o && w.m && w.b) break;
        w.openO = w.openO || (absent && AloneIn(node, part + "○"));
        w.openM = w.openM || (absent && AloneIn(node, part + "◎"));
        w.openB = w.openB || (absent && AloneIn(node, part + "●"));
        const bool o = !w.o && !w.openO && TextListContains(node.terminals, part + "○");
        const bool m = !w.m && !w.openM && TextListContains(node.terminals, part + "◎");
        const bool b = !w.b && !w.openB && TextListContains(node.terminals, part + "●");
        if (o && m && b)
            w.together = All;
        else if (o && m)
            w.together = EndAndSlider;
        else if (m && b)
            w.together = SliderAndOtherEnd;
        else if (o && b)
            w.together = BothEnds;
        w.o = w.o || o;
        w.m = w.m || m;
        w.b = w.b || b;
    }
    return w;
}

const ClassRow* RowOf(const Wiring& w) {
    for (const ClassRow& row : kClassRows) {
        if (row.together != w.together) continue;
        if (!row.found.empty() && row.found != w.Found()) continue;
        return &row;
    }
    return nullptr;
}

void AddFate(List<TerminalRewrite>& pairs, const std::string& terminal, PoleFate fate,
             const std::string& part) {
    switch (fate) {
        case Keep:
            return;
        case Remove:
            pairs.Append({terminal, ""});
            return;
        case Up:
            pairs.Append({terminal, part + "∧"});
            return;
        case Down:
            pairs.Append({terminal, part + "∨"});
            return;
    }
}

}  // namespace

int ClassifyThreeTerminals(NodeList& nodes, List<ThreeTerminalEntry>& entries, LonePoles lone) {
    TextList names;
    CollectThreeTerminalNames(nodes, names);
    int threeTerminal = 0;
    for (const std::string& part : names) {
        const Wiring wiring = WiringOf(nodes, part, lone);
        const ClassRow* row = RowOf(wiring);
        // Only a part with every pole alone and counted absent matches no row, and such a part
        // the supply never reaches.
        if (row == nullptr) continue;
        entries.Append({part, row->wiringClass, row->endFlag, row->sliderEndFlag});
        if (row->wiringClass == 0) ++threeTerminal;
        // A pole counted absent leaves its node, which stays behind empty.
        List<TerminalRewrite> pairs;
        AddFate(pairs, part + "○", wiring.openO ? Remove : row->end, part);
        AddFate(pairs, part + "◎", wiring.openM ? Remove : row->slider, part);
        AddFate(pairs, part + "●", wiring.openB ? Remove : row->other, part);
        RewriteAllNodes(nodes, pairs);
    }
    return threeTerminal;
}

bool HasLoneThreeTerminalPole(const NodeList& nodes) {
    for (const Node& node : nodes)
        if (node.terminals.Count() == 1 && HasThreeTerminalMarker(node.terminals[1]) == 1) return true;
    return false;
}
