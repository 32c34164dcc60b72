/*
 * Widens one-branch records into two-branch ones when a further open branch turns up on one of
 * their poles. The table of records is searched for a "!" or "$" with a branch on exactly one
 * pole, and a row chosen by pole, kind and side says how to reorder the members, which pole mark
 * to swap and how to size the result. The record is then overwritten under its own name and the
 * absorbed branch is taken out of the nodes. The search repeats until nothing changes.
 */
#include "diagram/slider_extension.h"

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "diagram/pass_records.h"
#include "diagram/slider_branches.h"
#include "platform/text.h"

namespace {

// The record's first two members and the new branch.
struct ExtensionSizes {
    GridSize m1, m2, branch;
};

enum class Member { First, Second, Branch };
using enum Member;

// The six rows pair both poles with the three kind and side combinations that the slider rule
// produces for one branch. Members, side and size formulas must stay equal to that rule's "^" and
// "~" rows, so that the order in which branches appear does not alter the record.
struct ExtensionRow {
    bool onUp;  // the branch hangs on the record's "∧" pole (else on its "∨" pole)
    const char* kindBefore;
    const char* sideBefore;
    const char* kindAfter;
    const char* firstFrom;  // in the first member, every firstFrom becomes firstTo ("" keeps it)
    const char* firstTo;
    List<Member> members;
    const char* sideAfter;
    // For "!" with side "左", X 2 by 1, and both branches 1 by 1, a new branch on "∨" gives a width
    // of max(1, 2 + 1) + 0.5 = 3.5 and a height of 1 + 1 + 0.125 = 2.125.
    double (*width)(const ExtensionSizes&);
    double (*height)(const ExtensionSizes&);
};

// clang-format off
const ExtensionRow kExtensionRows[] = {
    {false, "!", "左", "^", "", "", {First, Second, Branch}, "左",
     [](const ExtensionSizes& s) { return MaxOfTwo(s.m2.w, s.m1.w + s.branch.w) + 0.5; },
     [](const ExtensionSizes& s) { return s.m2.h + MaxOfTwo(s.branch.h, s.m1.h) + 0.125; }},
    {false, "!", "右", "^", "", "", {First, Branch, Second}, "左",
     [](const ExtensionSizes& s) { return MaxOfTwo(s.branch.w, s.m1.w + s.m2.w) + 0.5; },
     [](const ExtensionSizes& s) { return s.branch.h + MaxOfTwo(s.m2.h, s.m1.h) + 0.125; }},
    {false, "$", "左", "~", "", "", {First, Second, Branch}, "左",
     [](const ExtensionSizes& s) { return MaxOfTwo(s.m2.w, s.branch.w) + s.m1.w + 0.25; },
     [](const ExtensionSizes& s) { return s.m2.h + MaxOfTwo(s.branch.h, s.m1.h); }},
    {true, "!", "右", "~", "◎", "○", {First, Branch, Second}, "左",
     [](const ExtensionSizes& s) { return MaxOfTwo(s.branch.w, s.m2.w) + s.m1.w + 0.25; },
     [](const ExtensionSizes& s) { return s.branch.h + MaxOfTwo(s.m2.h, s.m1.h); }},
    {true, "!", "左", "~", "◎", "●", {First, Branch, Second}, "右",
     [](const ExtensionSizes& s) { return MaxOfTwo(s.branch.w, s.m2.w) + s.m1.w + 0.25; },
     [](const ExtensionSizes& s) { return s.branch.h + MaxOfTwo(s.m2.h, s.m1.h); }},
    {true, "$", "左", "~", "○", "●", {First, Second, Branch}, "右",
     [](const ExtensionSizes& s) { return MaxOfTwo(s.m2.w, s.branch.w) + s.m1.w + 0.25; },
     [](const ExtensionSizes& s) { return s.m2.h + MaxOfTwo(s.branch.h, s.m1.h); }},
};
// clang-format on

const ExtensionRow* RowOf(const PseudoComponent& record, bool onUp) {
    // A record without sides yields an empty string, which no row has, so it is left alone.
    const std::string side = record.sides.IsEmpty() ? std::string() : record.sides[1];
    for (const ExtensionRow& row : kExtensionRows)
        if (row.onUp == onUp && record.kindCode == row.kindBefore && side == row.sideBefore) return &row;
    return nullptr;
}

// Extends the first record that has gained a branch on exactly one of its poles.
bool ExtendFirst(NodeList& nodes, PseudoComponentTable& table) {
    for (PseudoComponent& record : table) {
        // This test also ends the outer loop: an extended record is "^" or "~" and is not picked
        // again.
        if (record.kindCode != "!" && record.kindCode != "$") continue;
        const std::string up = record.name + "∧", down = record.name + "∨";
        const std::string onUp = OpenPartner(nodes, up), onDown = OpenPartner(nodes, down);
        // Equal emptiness means no branch at all or one on both poles; neither has a row.
        if (onUp.empty() == onDown.empty()) continue;
        const ExtensionRow* row = RowOf(record, !onUp.empty());
        // The second member is read below, so a shorter record is skipped.
        if (row == nullptr || record.members.Count() < 2) continue;

        const std::string& branch = row->onUp ? onUp : onDown;
        std::string first = record.members[1];
        // When the branch takes the pole named in the first member, the mark moves to the pole
        // that stays connected: for "!" with side "右", a first member "a◎" becomes "a○".
        if (*row->firstFrom != '\0') first = text::Replace(first, row->firstFrom, row->firstTo);
        const TextList before = record.members;
        const ExtensionSizes sizes{SizeOfElement(before[1], table), SizeOfElement(before[2], table),
                                   SizeOfElement(branch, table)};
        TextList members;
        for (Member m : row->members) members.Append(m == First ? first : m == Second ? before[2] : branch);
        record.kindCode = row->kindAfter;
        record.members = std::move(members);
        record.sides = TextList{row->sideAfter};
        record.width = row->width(sizes);
        record.height = row->height(sizes);

        if (row->onUp) {
            // The record now hangs by its former "∨" pole, which becomes its "∧".
            RewriteAllNodes(nodes, {{up, ""}, {branch, ""}, {OppositeTerminal(branch), ""}});
            // Must follow the removal above. Renaming first would put both poles under the "∧"
            // name, and the removal would then take the record out of the nodes altogether.
            RewriteAllNodes(nodes, {{down, up}});
        } else {
            // The "∧" pole stays where it is, so only the "∨" entry and the two ends of the branch
            // go.
            RewriteAllNodes(nodes, {{down, ""}, {branch, ""}, {OppositeTerminal(branch), ""}});
        }
        return true;
    }
    return false;
}

}  // namespace

int ExtendSliderBranches(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    (void)counter;  // records change in place and keep their numbers
    int result = 0;
    while (ExtendFirst(nodes, table)) result = 1;
    return result;
}
