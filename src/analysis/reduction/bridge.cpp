// Bridges: five elements between two outer nodes, crossed by one element between their two
// middle nodes, become one "#" record.
#include <algorithm>

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"

namespace {

// Exactly three entries, all mergeable, of three different owners.
bool IsMiddleNode(const Node& node, ReductionMode mode, const ReductionOptions& options) {
    if (node.terminals.Count() != 3) return false;
    for (const std::string& t : node.terminals)
        if (!IsMergeableTerminal(t, mode, options)) return false;
    const std::string a = ComponentOfTerminal(node.terminals[1]);
    const std::string b = ComponentOfTerminal(node.terminals[2]);
    const std::string c = ComponentOfTerminal(node.terminals[3]);
    return a != b && b != c && a != c;
}

// The two entries of a three-entry node other than position `skip`, in node order.
void OtherTwo(const Node& node, int skip, std::string& first, std::string& second) {
    TextList rest;
    for (int k = 1; k <= 3; ++k)
        if (k != skip) rest.Append(node.terminals[k]);
    first = rest[1];
    second = rest[2];
}

struct Bridge {
    int c = 0, d = 0;                // the two middle nodes, as found
    std::string m1, m2, m3, m4, m5;  // members: M1 and M4 at A, M2 at C', M3 its "∧", M5 at D'
};

// Whether the element of entry `position` of middle node c crosses to another middle node
// whose two other elements lead to the same two outer nodes as c's.
bool FindBridgeAt(const NodeList& nodes, int c, int position, ReductionMode mode,
                  const ReductionOptions& options, Bridge& bridge) {
    const std::string& t = nodes[c].terminals[position];
    const int d = FindNodeHolding(nodes, OppositeTerminal(t));
    if (d == 0 || d == c || !IsMiddleNode(nodes[d], mode, options)) return false;
    const int atD = nodes[d].terminals.IndexOf(OppositeTerminal(t));

    std::string x, y, u, v;
    OtherTwo(nodes[c], position, x, y);
    OtherTwo(nodes[d], atD, u, v);
    const int p = FindNodeHolding(nodes, OppositeTerminal(x));
    const int q = FindNodeHolding(nodes, OppositeTerminal(y));
    const int r = FindNodeHolding(nodes, OppositeTerminal(u));
    const int s = FindNodeHolding(nodes, OppositeTerminal(v));
    for (int n : {p, q, r, s})
        if (n == 0 || n == c || n == d) return false;
    if (p == q) return false;
    if (!((r == p && s == q) || (r == q && s == p))) return false;

    // A is the outer node that comes first; C' holds the crossing element's "∧", so that its
    // named pole joins the M1-M2 row in the drawing and a polarised part keeps its sense.
    const int a = std::min(p, q);
    const std::string m3Owner = ComponentOfTerminal(t);
    const bool cIsCPrime = nodes[c].terminals.Contains(m3Owner + kPoleUp);
    // Entries of C' and D' whose far pole lies in A, and those whose far pole lies in B.
    std::string cToA, cToB, dToA, dToB;
    if (p == a) {
        cToA = x, cToB = y;
    } else {
        cToA = y, cToB = x;
    }
    if (r == a) {
        dToA = u, dToB = v;
    } else {
        dToA = v, dToB = u;
    }
    if (!cIsCPrime) {
        std::swap(cToA, dToA);
        std::swap(cToB, dToB);
    }
    bridge.c = c;
    bridge.d = d;
    bridge.m1 = OppositeTerminal(cToA);
    bridge.m2 = cToB;
    bridge.m3 = m3Owner + kPoleUp;
    bridge.m4 = OppositeTerminal(dToA);
    bridge.m5 = dToB;
    return true;
}

bool FindBridge(const NodeList& nodes, ReductionMode mode, const ReductionOptions& options, Bridge& bridge) {
    for (int c = 1; c <= nodes.Count(); ++c) {
        if (!IsMiddleNode(nodes[c], mode, options)) continue;
        for (int position = 1; position <= 3; ++position)
            if (FindBridgeAt(nodes, c, position, mode, options, bridge)) return true;
    }
    return false;
}

PseudoComponent BridgeRecord(const Bridge& b, ReductionMode mode, const PseudoComponentTable& table,
                             const ReductionOptions& options) {
    PseudoComponent record;
    record.kindCode = kBridgeKind;
    record.members = {b.m1, b.m2, b.m3, b.m4, b.m5};
    record.sides.Append("");
    if (mode == 7) {
        auto v = [&](const std::string& m) { return MemberValue(m, table, options.components); };
        record.value = BridgeResistance(v(b.m1), v(b.m2), v(b.m3), v(b.m4), v(b.m5));
    }
    if (mode == 4) {
        auto w = [&](const std::string& m) { return ElementWidth(ComponentOfTerminal(m), table); };
        auto h = [&](const std::string& m) { return ElementHeight(ComponentOfTerminal(m), table); };
        record.width = MaxOfTwo(w(b.m1), w(b.m4)) + w(b.m3) + MaxOfTwo(w(b.m2), w(b.m5)) + 1;
        const double top = MaxOfTwo(h(b.m1), h(b.m2));
        const double bottom = MaxOfTwo(h(b.m4), h(b.m5));
        const double h3 = h(b.m3);
        record.height = (top + bottom) / 2 - (h3 + 1) < -1e-7 ? top / 2 + h3 + bottom / 2 + 1 : top + bottom;
    }
    return record;
}

}  // namespace

int ReduceBridge(NodeList& nodes, ReductionMode mode, PseudoComponentTable& table, int32_t& counter,
                 const ReductionOptions& options) {
    if (!IsReductionModeBuilt(mode)) return 0;
    int result = 0;
    Bridge bridge;
    while (nodes.Count() > 3 && FindBridge(nodes, mode, options, bridge)) {
        const std::string name =
            AppendPseudoComponent(table, counter, BridgeRecord(bridge, mode, table, options));
        RewriteAllNodes(nodes, {{bridge.m1, name + kPoleUp},
                                {bridge.m4, ""},
                                {OppositeTerminal(bridge.m5), name + kPoleDown},
                                {OppositeTerminal(bridge.m2), ""}});
        // The two middle nodes held only the five members' inner poles.
        nodes.RemoveAt(std::max(bridge.c, bridge.d));
        nodes.RemoveAt(std::min(bridge.c, bridge.d));
        result = 1;
    }
    return result;
}

double BridgeResistance(double r1, double r2, double r3, double r4, double r5) {
    // Up to 1e-7 (and anything unreadable) is a plain joint.
    for (double* r : {&r1, &r2, &r3, &r4, &r5})
        if (!(*r > 1e-7)) *r = 0.0;
    auto par = [](double a, double b) { return a == 0.0 || b == 0.0 ? 0.0 : a * b / (a + b); };
    // The cases with a zero denominator below.
    if (r1 == 0 && r2 == 0 && r4 == 0 && r5 == 0) return 0.0;
    if (r3 == 0 && r1 == 0 && r4 == 0) return par(r2, r5);
    if (r3 == 0 && r2 == 0 && r5 == 0) return par(r1, r4);
    const double numerator = r3 * (r1 + r2) * (r4 + r5) + r1 * r4 * (r2 + r5) + r2 * r5 * (r1 + r4);
    const double denominator = r3 * (r1 + r2 + r4 + r5) + (r1 + r4) * (r2 + r5);
    return std::min(numerator / denominator, kInfiniteResistance);
}
