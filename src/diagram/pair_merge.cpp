#include "diagram/pair_merge.h"

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "diagram/net_queries.h"
#include "diagram/pass_records.h"
#include "platform/text.h"

namespace {

const std::string kPairKind = "≡";

bool IsPseudo(const std::string& name) {
    return text::Contains(name, kPseudoComponentPrefix);
}

// How two elements' poles are joined: not at all (no merge), ○ to ○ (straight) or ○ to ●.
enum class PairJoin { None, Straight, Crossed };

PairJoin JoinOf(const NodeList& nodes, const std::string& a, const std::string& b) {
    if (!SomeNodeHoldsBoth(nodes, a + "◎", b + "◎")) return PairJoin::None;
    if (SomeNodeHoldsBoth(nodes, a + "○", b + "○") && SomeNodeHoldsBoth(nodes, a + "●", b + "●"))
        return PairJoin::Straight;
    if (SomeNodeHoldsBoth(nodes, a + "○", b + "●") && SomeNodeHoldsBoth(nodes, a + "●", b + "○"))
        return PairJoin::Crossed;
    return PairJoin::None;
}

// The record of a merged pair. A real element adds one cell to the other's size; two records
// overlap by half a cell across and a quarter down.
PseudoComponent PairRecord(const std::string& a, const std::string& b, PairJoin join,
                           PseudoComponentTable& table) {
    const bool pseudoA = IsPseudo(a), pseudoB = IsPseudo(b);
    TextList members;
    if (pseudoA)
        members = table[PseudoComponentNumber(a)].members;
    else
        members.Append(a + "○");
    if (pseudoB) {
        PseudoComponent& recordB = table[PseudoComponentNumber(b)];
        if (join == PairJoin::Crossed) MirrorMembers(recordB.members);
        for (const std::string& m : recordB.members) members.Append(m);
    } else {
        members.Append(join == PairJoin::Straight ? b + "○" : b + "●");
    }
    const double wA = ElementWidth(a, table), hA = ElementHeight(a, table);
    const double wB = ElementWidth(b, table), hB = ElementHeight(b, table);
    double width = 2.5, height = 2.25;
    if (pseudoA && pseudoB) {
        width = wA + wB - 0.5;
        height = hA + hB - 0.25;
    } else if (pseudoA) {
        width = wA + 1;
        height = hA + 1;
    } else if (pseudoB) {
        width = wB + 1;
        height = hB + 1;
    }
    return DiagramRecord(kPairKind, std::move(members), "", width, height);
}

// Merges the first joined pair of the current nodes; the new record's name, or "" for none.
std::string MergeFirstPair(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    TextList names;
    CollectThreeTerminalNames(nodes, names);
    for (int i = 1; i <= names.Count(); ++i) {
        for (int j = i + 1; j <= names.Count(); ++j) {
            const std::string& a = names[i];
            const std::string& b = names[j];
            const PairJoin join = JoinOf(nodes, a, b);
            if (join == PairJoin::None) continue;
            const std::string n = AppendPseudoComponent(table, counter, PairRecord(a, b, join, table));
            // With ○ joined to ●, B's "●" sits beside A's "○" and goes with it.
            RewriteAllNodes(nodes, {{a + "○", n + "○"},
                                    {b + "○", ""},
                                    {a + "◎", n + "◎"},
                                    {b + "◎", ""},
                                    {a + "●", n + "●"},
                                    {b + "●", ""}});
            return n;
        }
    }
    return {};
}

// A pole hangs alone when some node holds it and nothing else.
bool HangsAlone(const NodeList& nodes, const std::string& terminal) {
    for (const Node& node : nodes)
        if (node.terminals.Count() == 1 && node.terminals[1] == terminal) return true;
    return false;
}

// What a merged element becomes when some of its poles hang alone. The poles of a row that
// hang alone leave the nodes; the others are renamed.
struct DanglingRow {
    bool slider, end, otherEnd;  // which poles hang alone
    const char* kind;
    double grow;  // across; down it grows by half of it
    const char* side;
    const char* sliderTo;  // "∧", "∨" or "" (removed)
    const char* endTo;
    const char* otherEndTo;
};

// clang-format off
const DanglingRow kDanglingRows[] = {
    //  ◎ alone ○ alone ● alone kind   grow  side  ◎     ○     ●
    {true,  false, false, "\\", 0,    "左", "",   "∧",  "∨"},
    {false, true,  false, "/",  0.25, "左", "∧",  "",   "∨"},
    {false, false, true,  "/",  0.25, "右", "∧",  "∨",  ""},
    {true,  true,  false, "∴",  0,    "右", "",   "",   "∧"},
    {true,  false, true,  "∴",  0,    "左", "",   "∧",  ""},
    {false, true,  true,  "∵",  0.25, "左", "∧",  "",   ""},
};
// clang-format on

void TurnDanglingPair(NodeList& nodes, PseudoComponentTable& table, const std::string& n) {
    const bool slider = HangsAlone(nodes, n + "◎");
    const bool end = HangsAlone(nodes, n + "○");
    const bool otherEnd = HangsAlone(nodes, n + "●");
    for (const DanglingRow& row : kDanglingRows) {
        if (row.slider != slider || row.end != end || row.otherEnd != otherEnd) continue;
        PseudoComponent& record = table[PseudoComponentNumber(n)];
        record.kindCode = row.kind;
        record.width += row.grow;
        record.height += row.grow / 2;
        record.sides = TextList{row.side};
        auto renamed = [&](const char* to) { return *to == '\0' ? std::string() : n + to; };
        RewriteAllNodes(nodes, {{n + "◎", renamed(row.sliderTo)},
                                {n + "○", renamed(row.endTo)},
                                {n + "●", renamed(row.otherEndTo)}});
        return;
    }
}

}  // namespace

std::string SwapEndPole(const std::string& terminal) {
    const std::string pole = text::LastChar(terminal);
    if (pole == "○") return text::DropLastChar(terminal) + "●";
    if (pole == "●") return text::DropLastChar(terminal) + "○";
    return terminal;
}

void MirrorMembers(TextList& members) {
    for (std::string& m : members) m = SwapEndPole(m);
}

int MergeThreeTerminalPairs(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    TextList made;
    for (std::string n = MergeFirstPair(nodes, table, counter); !n.empty();
         n = MergeFirstPair(nodes, table, counter))
        made.Append(n);
    for (const std::string& n : made) TurnDanglingPair(nodes, table, n);
    return made.IsEmpty() ? 0 : 1;
}
