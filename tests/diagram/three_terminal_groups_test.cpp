/*
 * Checks how a three-terminal element and the two-terminal elements around it fold into one
 * record. Circuits are written as short templates; a Naming turns them into nodes, the pass
 * rewrites nodes, table and counter in place, and the outcome is compared with a second template
 * and the expected record. One table of arrangements, multiplied into mirrored and swapped
 * variants, serves the tests of fixed sizes, random sizes and spoiled junctions. Before a call the
 * counter must equal the number of table entries, because a new record's name and its table
 * position carry the same number.
 */
#include "diagram/three_terminal_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string_view>

#include "analysis/reduction_test_util.h"
#include "analysis/terminal_names.h"
#include "platform/text.h"

namespace {

// ---- Circuits written as templates --------------------------------------------------------
// Nodes are separated by "|", entries by blanks, "-" is a node without entries. "X○", "X◎",
// "X●" are the three-terminal element's terminals, "N∧" and "N∨" those of the record the pass
// makes, and a lower-case letter with a pole ("a∧") is a two-terminal element; any other
// entry stands as written.

struct Naming {
    std::string element;
    // Has to be the name the pass will give, the prefix and counter + 1: 拟组件2 after a counter of
    // 1, 拟组件29 after 28.
    std::string record;
    bool pseudoParts = false;  // letters name table entries 3.. instead of real lamps

    // Pseudo letters run from a = 拟组件3 to z = 拟组件28, so a table used with them needs entries up to
    // 28; numbers 1 and 2 are left to the source and to X. Real parts become 灯a, 灯b and so on,
    // which have no table entry and count as 1 × 1.
    std::string Letter(char c) const {
        return pseudoParts ? kPseudoComponentPrefix + std::to_string(3 + (c - 'a')) : std::string("灯") + c;
    }

    // Only the first byte is replaced and the mark behind it is carried over: a∨ becomes 灯a∨.
    // Comparing single bytes works because X, N and the letters are ASCII, while the first byte of
    // 拟 or 灯 matches none of them, so such entries pass through.
    std::string Entry(const std::string& token) const {
        if (token.size() > 1 && token[0] == 'X') return element + token.substr(1);
        if (token.size() > 1 && token[0] == 'N') return record + token.substr(1);
        if (token.size() > 1 && token[0] >= 'a' && token[0] <= 'z') return Letter(token[0]) + token.substr(1);
        return token;
    }
};

const Naming kRealParts{"变阻器1", "拟组件2"};

// X○ and X● exchanged everywhere.
std::string Mirror(std::string_view text) {
    // \x01 holds the places of ○ while ● is rewritten; with two replacements alone, "X○ | X●"
    // would end up with the same mark twice.
    return text::Replace(text::Replace(text::Replace(text, "○", "\x01"), "●", "○"), "\x01", "●");
}

// Reads member lists too, since they have the form of a single node. The blanks around "|" give
// empty tokens, which are dropped, and "-" leaves the list empty.
TextList Entries(std::string_view text, const Naming& naming) {
    TextList entries;
    for (const std::string& token : text::Split(text::Trim(text), " "))
        if (!token.empty() && token != "-") entries.Append(naming.Entry(token));
    return entries;
}

NodeList Circuit(std::string_view text, const Naming& naming) {
    NodeList nodes;
    // A node is appended even without entries: the position in the template is the node number,
    // counted from 1, and both junction and the expected results rely on it.
    for (const std::string& node : text::Split(text, "|")) nodes.Append(Node{Entries(node, naming)});
    return nodes;
}

// Goes with a counter of 1: the folded source is entry 1, so the first new record becomes entry 2.
PseudoComponentTable SourceOnly() {
    PseudoComponentTable table;
    table.Append({"拟电源1", "", {}, {}, 0, 1, 1});
    return table;
}

// ---- One group of every arrangement family ------------------------------------------------

struct GroupCase {
    const char* label;
    const char* before;
    int junction;  // node whose last two entries may stand in either order (0: none)
    // Set where one row can stand for both ends. Families such as α and △ have it unset and list
    // the two ends as rows of their own.
    bool mirrorable;
    const char* kind;
    const char* side;
    // The pole is part of the expectation: ☆ lists a∨, the pole in the ○ end's node, but b∧, the
    // pole in the junction.
    const char* members;
    double width;  // with every element 1.0 by 1.0
    double height;
    // Emptied nodes remain as "-", and N∧ or N∨ stands ahead of the entries that are left in its
    // node.
    const char* after;
};

// clang-format off
const GroupCase kGroups[] = {
    {"α across both ends, seen from the ● end",
     "X○ p∧ | X● p∨ 拟电源1∧ | X◎ 拟电源1∨", 0, false,
     "α", "右", "X◎ p∧", 2.75, 1.25, "- | N∨ 拟电源1∧ | N∧ 拟电源1∨"},
    {"α across both ends, seen from the ○ end",
     "X● p∧ | X○ p∨ 拟电源1∧ | X◎ 拟电源1∨", 0, false,
     "α", "左", "X◎ p∧", 2.75, 1.25, "- | N∨ 拟电源1∧ | N∧ 拟电源1∨"},
    {"ε from the slider to the ● end",
     "X◎ l∧ | l∨ X● 拟电源1∧ y∧ | X○ 拟电源1∨ z∧", 0, false,
     "ε", "左", "X○ l∧", 2.5, 2.0, "- | N∨ 拟电源1∧ y∧ | N∧ 拟电源1∨ z∧"},
    {"ε from the slider to the ○ end",
     "X◎ l∧ | l∨ X○ 拟电源1∧ y∧ | X● 拟电源1∨ z∧", 0, false,
     "ε", "右", "X● l∧", 2.5, 2.0, "- | N∨ 拟电源1∧ y∧ | N∧ 拟电源1∨ z∧"},
    {"γ from the ○ end to the slider",
     "X○ l∧ | l∨ X◎ 拟电源1∧ | X● 拟电源1∨ y∧", 0, false,
     "γ", "右", "X● l∧", 2.25, 1.25, "- | N∨ 拟电源1∧ | N∧ 拟电源1∨ y∧"},
    {"γ from the ● end to the slider",
     "X● l∧ | l∨ X◎ 拟电源1∧ | X○ 拟电源1∨ y∧", 0, false,
     "γ", "左", "X○ l∧", 2.25, 1.25, "- | N∨ 拟电源1∧ | N∧ 拟电源1∨ y∧"},
    {"β two ends closing in a third node",
     "X○ p∧ | X● q∧ | p∨ q∨ 拟电源1∧ | X◎ 拟电源1∨ y∧", 0, false,
     "β", "左", "X◎ p∨ q∧", 3.75, 1.25, "- | - | N∨ 拟电源1∧ | N∧ 拟电源1∨ y∧"},
    {"ζ ○ end and slider closing",
     "X○ p∧ | X◎ q∧ | p∨ q∨ 拟电源1∧ | X● 拟电源1∨ y∧", 0, false,
     "ζ", "右", "X● p∧ q∧", 2.5, 2.0, "- | - | N∨ 拟电源1∧ | N∧ 拟电源1∨ y∧"},
    {"ζ ● end and slider closing",
     "X● p∧ | X◎ q∧ | p∨ q∨ 拟电源1∧ | X○ 拟电源1∨ y∧", 0, false,
     "ζ", "左", "X○ p∧ q∧", 2.5, 2.0, "- | - | N∨ 拟电源1∧ | N∧ 拟电源1∨ y∧"},
    {"☆ slider node bridging both sections",
     "X◎ a∧ b∧ | X○ a∨ 拟电源1∧ | X● b∨ 拟电源1∨", 1, false,
     "☆", "左", "X○ a∨ b∧", 3.5, 2.0, "- | N∧ 拟电源1∧ | N∨ 拟电源1∨"},
    {"△ with the element on the ○ end",
     "X◎ a∧ b∧ | X○ p∧ | p∨ a∨ 拟电源1∧ | X● b∨ 拟电源1∨", 1, false,
     "△", "左", "X○ p∨ a∨ b∧", 3.5, 2.0, "- | - | N∧ 拟电源1∧ | N∨ 拟电源1∨"},
    {"△ with the element on the ● end",
     "X◎ a∧ b∧ | X● q∧ | q∨ a∨ 拟电源1∧ | X○ b∨ 拟电源1∨", 1, false,
     "△", "右", "X● q∨ a∨ b∧", 3.5, 2.0, "- | - | N∧ 拟电源1∧ | N∨ 拟电源1∨"},
    {"◇ with elements on both ends",
     "X◎ a∧ b∧ | X○ p∧ | X● q∧ | p∨ a∨ 拟电源1∧ | q∨ b∨ 拟电源1∨", 1, false,
     "◇", "左", "X○ p∨ q∧ a∨ b∧", 3.5, 2.0, "- | - | - | N∧ 拟电源1∧ | N∨ 拟电源1∨"},
    {"★ slider element into a junction",
     "X◎ m∧ | m∨ a∧ b∧ | X○ a∨ 拟电源1∧ | X● b∨ 拟电源1∨", 2, false,
     "★", "左", "X○ m∨ a∨ b∧", 4.5, 3.0, "- | - | N∧ 拟电源1∧ | N∨ 拟电源1∨"},
    {"▲ with the element on the ○ end",
     "X◎ m∧ | m∨ a∧ b∧ | X○ p∧ | p∨ a∨ 拟电源1∧ | X● b∨ 拟电源1∨", 2, false,
     "▲", "左", "X○ m∨ p∨ a∨ b∧", 4.5, 3.0, "- | - | - | N∧ 拟电源1∧ | N∨ 拟电源1∨"},
    {"▲ with the element on the ● end",
     "X◎ m∧ | m∨ a∧ b∧ | X● q∧ | q∨ a∨ 拟电源1∧ | X○ b∨ 拟电源1∨", 2, false,
     "▲", "右", "X● m∨ q∨ a∨ b∧", 4.5, 3.0, "- | - | - | N∧ 拟电源1∧ | N∨ 拟电源1∨"},
    {"◆ with elements on both ends",
     "X◎ m∧ | m∨ a∧ b∧ | X○ p∧ | X● q∧ | p∨ a∨ 拟电源1∧ | q∨ b∨ 拟电源1∨", 2, false,
     "◆", "左", "X○ m∨ p∨ q∧ a∨ b∧", 4.5, 3.0, "- | - | - | - | N∧ 拟电源1∧ | N∨ 拟电源1∨"},
    {"≮ two branches from the end terminal",
     "X○ a∧ b∧ | a∨ X◎ 拟电源1∧ | b∨ X● 拟电源1∨", 1, true,
     "≮", "右", "X● b∨ a∧", 2.5, 2.125, "- | N∨ 拟电源1∧ | N∧ 拟电源1∨"},
    {"∝ the slider branch through the slider's element",
     "X○ a∧ b∧ | X◎ p∧ | p∨ a∨ 拟电源1∧ | b∨ X● 拟电源1∨", 1, true,
     "∝", "右", "X● p∧ b∨ a∧", 2.5, 3.0, "- | - | N∨ 拟电源1∧ | N∧ 拟电源1∨"},
    {"∪ the end branch through the far end's element",
     "X○ a∧ b∧ | a∨ X◎ 拟电源1∧ | X● q∧ | q∨ b∨ 拟电源1∨", 1, true,
     "∪", "右", "X● q∨ b∨ a∧", 3.5, 2.125, "- | N∨ 拟电源1∧ | - | N∧ 拟电源1∨"},
    {"≌ both branches through elements",
     "X○ a∧ b∧ | X◎ p∧ | X● q∧ | p∨ a∨ 拟电源1∧ | q∨ b∨ 拟电源1∨", 1, true,
     "≌", "右", "X● q∨ p∧ b∨ a∧", 3.5, 3.0, "- | - | - | N∨ 拟电源1∧ | N∧ 拟电源1∨"},
    {"≯ two branches beyond the end's element",
     "X○ h∧ | h∨ a∧ b∧ | a∨ X◎ 拟电源1∧ | b∨ X● 拟电源1∨", 2, true,
     "≯", "右", "X● h∨ b∨ a∧", 3.5, 3.125, "- | - | N∨ 拟电源1∧ | N∧ 拟电源1∨"},
    {"∞ beyond, the slider branch through the slider's element",
     "X○ h∧ | h∨ a∧ b∧ | X◎ p∧ | p∨ a∨ 拟电源1∧ | b∨ X● 拟电源1∨", 2, true,
     "∞", "右", "X● h∨ p∧ b∨ a∧", 3.5, 4.0, "- | - | - | N∨ 拟电源1∧ | N∧ 拟电源1∨"},
    {"∩ beyond, the end branch through the far end's element",
     "X○ h∧ | h∨ a∧ b∧ | a∨ X◎ 拟电源1∧ | X● q∧ | q∨ b∨ 拟电源1∨", 2, true,
     "∩", "右", "X● h∨ q∨ b∨ a∧", 3.5, 3.125, "- | - | N∨ 拟电源1∧ | - | N∧ 拟电源1∨"},
    {"∽ beyond, both branches through elements",
     "X○ h∧ | h∨ a∧ b∧ | X◎ p∧ | X● q∧ | p∨ a∨ 拟电源1∧ | q∨ b∨ 拟电源1∨", 2, true,
     "∽", "右", "X● h∨ q∨ p∧ b∨ a∧", 3.5, 4.0, "- | - | - | - | N∨ 拟电源1∧ | N∧ 拟电源1∨"},
};
// clang-format on

// Every way a case is run: as written or with ○ and ● exchanged (the ● families, side "左"),
// and with the junction's two branch entries in either order.
struct Variant {
    // Points into kGroups, which lives as long as the program, so copies of a Variant stay valid.
    const GroupCase* group;
    bool mirrored;
    bool swapped;

    std::string Text(const char* t) const { return mirrored ? Mirror(t) : std::string(t); }
    // A fixed 左 is enough because the mirrorable rows are all written with 右; a new mirrorable row
    // has to keep to that.
    std::string Side() const { return mirrored ? "左" : group->side; }

    NodeList Before(const Naming& naming) const {
        NodeList nodes = Circuit(Text(group->before), naming);
        // A junction has three entries with the fixed one first, as in "X◎ a∧ b∧", so positions 2
        // and 3, counted from 1, are the branches. AllVariants asks for no swap where junction is
        // 0, which is not a node number.
        if (swapped) std::swap(nodes[group->junction].terminals[2], nodes[group->junction].terminals[3]);
        return nodes;
    }
    std::string Label() const {
        return std::string(group->label) + (mirrored ? ", mirrored" : "") +
               (swapped ? ", branches swapped" : "");
    }
};

// A row yields one, two or four variants: α has neither junction nor mirrored form, ☆ can only be
// swapped, ≮ can be both mirrored and swapped.
List<Variant> AllVariants() {
    List<Variant> variants;
    for (const GroupCase& g : kGroups)
        for (bool mirrored : {false, true})
            for (bool swapped : {false, true})
                if ((!mirrored || g.mirrorable) && (!swapped || g.junction != 0))
                    variants.Append({&g, mirrored, swapped});
    return variants;
}

// The swap plays no part here: a record must list its members in the same order whichever branch
// comes first in the junction.
TextList Members(const Variant& v, const Naming& naming) {
    return Entries(v.Text(v.group->members), naming);
}

}  // namespace

TEST(ThreeTerminalGroups, EachArrangementBuildsItsRecordAndRewritesTheNodes) {
    for (const Variant& v : AllVariants()) {
        SCOPED_TRACE(v.Label());
        NodeList nodes = v.Before(kRealParts);
        PseudoComponentTable table = SourceOnly();
        int32_t counter = 1;
        ASSERT_EQ(ReduceThreeTerminalGroups(nodes, table, counter), 1);
        ASSERT_EQ(table.Count(), 2);
        EXPECT_EQ(counter, 2);
        const PseudoComponent expected{"拟组件2", v.group->kind,  Members(v, kRealParts), TextList{v.Side()},
                                       0.0,       v.group->width, v.group->height};
        // Exact comparison suits these sizes, since they are multiples of 0.125 and a double holds
        // them without rounding.
        EXPECT_EQ(table[2], expected);
        EXPECT_EQ(Describe(nodes), Describe(Circuit(v.Text(v.group->after), kRealParts)));
        // The fold has taken X's terminals out of the nodes, so a second call finds no
        // three-terminal element to start from and must not use up a number.
        EXPECT_EQ(ReduceThreeTerminalGroups(nodes, table, counter), 0);
        EXPECT_EQ(counter, 2);
    }
}

namespace {

double Max(double a, double b) {
    return std::max(a, b);
}

// The room that the diagram's drawing of each kind fills, from the sizes of the record's
// members in list order (index 0 unused).
std::pair<double, double> DrawingFill(const std::string& kind, const std::vector<double>& w,
                                      const std::vector<double>& h) {
    // Widths add up for parts side by side, and the larger counts where parts share a column;
    // heights work the same way with rows. α is one row: 1 × 1 parts give 1 + 1 + 0.75 = 2.75 wide
    // and 1 + 0.25 high. Both vectors must reach the highest index their kind uses, which is 6 for
    // ◆ and ∽.
    if (kind == "α") return {w[1] + w[2] + 0.75, Max(h[1], h[2]) + 0.25};
    if (kind == "ε") return {w[1] + w[2] + 0.5, h[1] + h[2]};
    if (kind == "γ") return {w[1] + w[2] + 0.25, Max(h[1], h[2]) + 0.25};
    // Members are X, the end's element and the slider's element. The second shares a row with X
    // and a column with the third: widths 1, 2, 3 give 1 + 3 + 0.5 = 4.5, heights 1, 2, 3 give 2 +
    // 3 = 5.
    if (kind == "ζ") return {w[1] + Max(w[2], w[3]) + 0.5, Max(h[1], h[2]) + h[3]};
    if (kind == "β") return {w[1] + w[2] + w[3] + 0.75, Max(h[1], Max(h[2], h[3])) + 0.25};
    if (kind == "☆") return {w[1] + w[2] + w[3] + 0.5, h[1] + Max(h[2], h[3])};
    // In the order X, p, a, b, the end's element p shares X's row and a's column. Widths 1, 2, 3,
    // 1 thus give 1 + 3 + 1 + 0.5 = 5.5, with p's 2 hidden behind a's 3.
    if (kind == "△") return {w[1] + Max(w[2], w[3]) + w[4] + 0.5, Max(h[1], h[2]) + Max(h[3], h[4])};
    if (kind == "◇")
        return {w[1] + Max(w[2], w[4]) + Max(w[3], w[5]) + 0.5, Max(h[1], Max(h[2], h[3])) + Max(h[4], h[5])};
    if (kind == "★") return {w[1] + w[2] + w[3] + w[4] + 0.5, h[1] + h[2] + Max(h[3], h[4])};
    // The slider's element m, second in the list, adds to the width and to the height, which takes
    // the 3.5 × 2 of △ to 4.5 × 3 for 1 × 1 parts.
    if (kind == "▲")
        return {w[1] + w[2] + Max(w[3], w[4]) + w[5] + 0.5, Max(h[1], h[3]) + h[2] + Max(h[4], h[5])};
    if (kind == "◆")
        return {w[1] + w[2] + Max(w[3], w[5]) + Max(w[4], w[6]) + 0.5,
                Max(h[1], Max(h[3], h[4])) + h[2] + Max(h[5], h[6])};
    // ≮, ∪, ≯ and ∩ have an extra 0.125 in height. ∝, ≌, ∞ and ∽ have the height of the slider's
    // element in its place: 1 × 1 parts give 1 + 1 + 0.125 = 2.125 for ≮ but 1 + 1 + 1 = 3 for ∝.
    if (kind == "≮") return {Max(w[1], w[2]) + w[3] + 0.5, h[1] + Max(h[2], h[3]) + 0.125};
    // Members come as X, q, b, a, so index 3 is b and index 4 is a. The far end's element q shares
    // b's column and X's row, and with 1 × 1 parts ∪ is therefore 1 wider than ≮ but no higher.
    if (kind == "∪") return {Max(w[2], w[3]) + w[1] + w[4] + 0.5, Max(h[1], h[2]) + Max(h[3], h[4]) + 0.125};
    if (kind == "∝") return {Max(w[1], w[3]) + Max(w[2], w[4]) + 0.5, h[1] + h[2] + Max(h[3], h[4])};
    if (kind == "≌")
        return {Max(w[2], w[4]) + w[1] + Max(w[3], w[5]) + 0.5, Max(h[1], h[2]) + h[3] + Max(h[4], h[5])};
    if (kind == "≯") return {Max(w[1], w[2]) + w[3] + w[4] + 0.5, h[1] + h[2] + Max(h[3], h[4]) + 0.125};
    if (kind == "∩")
        return {Max(w[1], w[2]) + Max(w[3], w[4]) + w[5] + 0.5,
                Max(h[1], h[3]) + h[2] + Max(h[4], h[5]) + 0.125};
    if (kind == "∞")
        return {Max(w[1], w[2]) + Max(w[3], w[5]) + w[4] + 0.5, h[1] + h[2] + h[3] + Max(h[4], h[5])};
    // The order is X, h, q, p, b, a. Three columns pair X with h, q with b and p with a, 3.5 wide
    // for 1 × 1 parts; in height X and q share a row while h and p have one each, 1 + 1 + 1 + 1 =
    // 4.
    if (kind == "∽")
        return {Max(w[1], w[2]) + Max(w[3], w[5]) + Max(w[4], w[6]) + 0.5,
                Max(h[1], h[3]) + h[2] + h[4] + Max(h[5], h[6])};
    // FAIL() needs a function that returns void, so the failure is only recorded here and the
    // zeros let the function finish.
    ADD_FAILURE() << "no drawing for kind " << kind;
    return {0, 0};
}

}  // namespace

TEST(ThreeTerminalGroups, RecordSizesFillTheDrawingOfTheirKind) {
    // Every element is a pseudo-component of its own random size: X is entry 2, the letters
    // entries 3 onwards, so a member in the wrong place or a wrong formula shows in the size.
    const Naming naming{"拟组件2", "拟组件29", true};
    // The seed is fixed so that a failing variant and round come back on the next run with the
    // same library.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> size(0.5, 4.0);
    for (const Variant& v : AllVariants()) {
        // With equal sizes a max() gives the same result whichever part it takes; several rounds
        // of random sizes give either part a chance to be the larger.
        for (int round = 0; round < 8; ++round) {
            SCOPED_TRACE(v.Label() + ", round " + std::to_string(round));
            PseudoComponentTable table = SourceOnly();
            // Fills X's entry and those of all 26 letters, whether or not the circuit uses them.
            // The counter then has to be 28 for the record to become 拟组件29.
            for (int n = 2; n <= 28; ++n)
                table.Append(
                    {kPseudoComponentPrefix + std::to_string(n), "", {}, {}, 0, size(random), size(random)});
            int32_t counter = 28;
            NodeList nodes = v.Before(naming);
            ASSERT_EQ(ReduceThreeTerminalGroups(nodes, table, counter), 1);
            ASSERT_EQ(table.Count(), 29);
            const PseudoComponent& record = table[29];
            EXPECT_EQ(record.members, Members(v, naming));
            EXPECT_EQ(Describe(nodes), Describe(Circuit(v.Text(v.group->after), naming)));
            std::vector<double> w{0}, h{0};
            for (const std::string& member : record.members) {
                // The pole is cut off first, because table entries are named without one: 拟组件3∧ is
                // looked up as 拟组件3.
                w.push_back(ElementWidth(ComponentOfTerminal(member), table));
                h.push_back(ElementHeight(ComponentOfTerminal(member), table));
            }
            const auto [width, height] = DrawingFill(record.kindCode, w, h);
            // The tolerance is there because the pass may add the parts in another order than
            // DrawingFill, and with random sizes the rounding depends on that order.
            EXPECT_NEAR(record.width, width, 1e-9);
            EXPECT_NEAR(record.height, height, 1e-9);
        }
    }
}

TEST(ThreeTerminalGroups, AJunctionThatIsNotTwoPlainBranchesChangesNothing) {
    // The junction node of every family: a fourth entry, a pole of the folded source or a
    // terminal of a three-terminal element in place of a branch keeps the family out.
    const char* const spoilers[] = {"fourth", "拟电源1∧", "变阻器9○"};
    for (const Variant& v : AllVariants()) {
        // Rows without a junction have nothing to spoil, and a swapped variant would differ just
        // in which branch the spoiler replaces. Mirrored variants do run.
        if (v.group->junction == 0 || v.swapped) continue;
        for (const char* spoiler : spoilers) {
            SCOPED_TRACE(v.Label() + " with " + spoiler);
            NodeList nodes = v.Before(kRealParts);
            TextList& junction = nodes[v.group->junction].terminals;
            // The fourth entry leaves both branches intact, so the number of entries alone must
            // stop the fold; the other spoilers keep three entries and change what the last one
            // is.
            if (std::string_view(spoiler) == "fourth")
                junction.Append("灯z∧");
            else
                junction[3] = spoiler;
            // Copied after the spoiling, which went through a reference into nodes, so a
            // difference later on can come only from the pass.
            const NodeList before = nodes;
            PseudoComponentTable table = SourceOnly();
            int32_t counter = 1;
            EXPECT_EQ(ReduceThreeTerminalGroups(nodes, table, counter), 0);
            EXPECT_EQ(Describe(nodes), Describe(before));
            EXPECT_EQ(table.Count(), 1);
            EXPECT_EQ(counter, 1);
        }
    }
}

TEST(ThreeTerminalGroups, WithoutThreeTerminalElementsNothingChanges) {
    // Two lamps in series with the source: no entry carries ○, ◎ or ●.
    NodeList nodes = Nodes({{"灯1∧", "拟电源1∧"}, {"灯1∨", "灯2∧"}, {"灯2∨", "拟电源1∨"}});
    const NodeList before = nodes;
    PseudoComponentTable table = SourceOnly();
    int32_t counter = 1;
    EXPECT_EQ(ReduceThreeTerminalGroups(nodes, table, counter), 0);
    EXPECT_EQ(nodes, before);
    EXPECT_EQ(table, SourceOnly());
    EXPECT_EQ(counter, 1);
}

// round, middle and dot are the partners of ○, ◎ and ●, with an empty string for none. The partner
// may stand before the terminal, as 拟组件5∨ does. A marker anywhere in the name rules a partner out,
// so 灯○1∨ is refused although it ends in a plain pole. When ○ and ● fill one node, neither serves
// as partner of the other.
TEST(ThreeTerminalGroups, HangingTerminalsNeedATwoEntryNodeWithAnOrdinaryElement) {
    struct Case {
        const char* label;
        NodeList nodes;
        HangingTerminals expected;
    };
    const Case cases[] = {
        {"one plain element on each terminal",
         Nodes({{"变阻器1○", "灯1∧"}, {"拟组件5∨", "变阻器1◎"}, {"变阻器1●", "灯2∨"}}),
         {"灯1∧", "拟组件5∨", "灯2∨"}},
        {"nodes of three entries, and an open terminal",
         Nodes({{"变阻器1○", "灯1∧", "灯2∧"}, {"变阻器1◎", "灯3∧", "灯4∧", "灯5∧"}, {"变阻器1●"}}),
         {}},
        {"the folded source, another rheostat, a name holding a marker",
         Nodes({{"变阻器1◎", "拟电源1∧"}, {"变阻器2●", "变阻器1○"}, {"变阻器1●", "灯○1∨"}}),
         {}},
        {"both ends of the element in one node",
         Nodes({{"变阻器1○", "变阻器1●"}, {"变阻器1◎", "灯1∧"}}),
         {"", "灯1∧", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const HangingTerminals found = FindHangingTerminals(c.nodes, "变阻器1");
        EXPECT_EQ(found.round, c.expected.round);
        EXPECT_EQ(found.middle, c.expected.middle);
        EXPECT_EQ(found.dot, c.expected.dot);
    }
}

TEST(ThreeTerminalGroups, TheLowestNodeWhereAnArrangementHoldsDecides) {
    // Both circuits hold two arrangements, at different nodes; the first node in the list wins
    // even when its arrangement stands later in the order of trial.
    struct Case {
        const char* label;
        const char* before;
        const char* kind;
        const char* side;
        const char* members;
        const char* after;
    };
    // The element lies between two nodes of two entries each, so either can be read as the node
    // where it meets X, with the other terminal hanging on it. For the lamp l, meeting at the ○
    // end gives ε and meeting at the slider gives γ. The meeting node receives N∨, and the member
    // shows the pole at the hanging terminal, l∨ in the one case and l∧ in the other.
    const Case cases[] = {
        {"element across both ends, ○ end's node first", "X○ p∧ | X● p∨ | X◎ 拟电源1∧ 拟电源1∨", "α", "左",
         "X◎ p∨", "N∨ | - | N∧ 拟电源1∧ 拟电源1∨"},
        {"element across both ends, ● end's node first", "X● p∨ | X○ p∧ | X◎ 拟电源1∧ 拟电源1∨", "α", "右",
         "X◎ p∧", "N∨ | - | N∧ 拟电源1∧ 拟电源1∨"},
        {"lamp between the ○ end and the slider, ○ end's node first", "X○ l∧ | X◎ l∨ | X● 拟电源1∧ 拟电源1∨",
         "ε", "右", "X● l∨", "N∨ | - | N∧ 拟电源1∧ 拟电源1∨"},
        {"lamp between the ○ end and the slider, slider's node first", "X◎ l∨ | X○ l∧ | X● 拟电源1∧ 拟电源1∨",
         "γ", "右", "X● l∧", "N∨ | - | N∧ 拟电源1∧ 拟电源1∨"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NodeList nodes = Circuit(c.before, kRealParts);
        PseudoComponentTable table = SourceOnly();
        int32_t counter = 1;
        ASSERT_EQ(ReduceThreeTerminalGroups(nodes, table, counter), 1);
        ASSERT_EQ(table.Count(), 2);
        EXPECT_EQ(table[2].kindCode, c.kind);
        EXPECT_EQ(table[2].sides, TextList{c.side});
        EXPECT_EQ(table[2].members, Entries(c.members, kRealParts));
        EXPECT_EQ(Describe(nodes), Describe(Circuit(c.after, kRealParts)));
    }
}

TEST(ThreeTerminalGroups, TwoElementsReduceInOneCallInNameOrder) {
    // 变阻器2 appears first in the nodes, so it is reduced first and takes the lower number.
    NodeList nodes = Nodes({{"变阻器2○", "灯b∧"},
                            {"灯b∨", "变阻器2◎", "灯c∧"},
                            {"变阻器2●", "灯c∨", "灯z∧"},
                            {"变阻器1○", "灯a∧"},
                            {"灯a∨", "变阻器1◎", "拟电源1∧"},
                            {"变阻器1●", "拟电源1∨", "灯y∧"}});
    PseudoComponentTable table = SourceOnly();
    int32_t counter = 1;
    // One call folds both elements and still returns 1: the result tells that something changed,
    // and the counter shows by how many records.
    ASSERT_EQ(ReduceThreeTerminalGroups(nodes, table, counter), 1);
    EXPECT_EQ(counter, 3);
    ASSERT_EQ(table.Count(), 3);
    EXPECT_EQ(table[2].name, "拟组件2");
    EXPECT_EQ(table[2].members, (TextList{"变阻器2●", "灯b∧"}));
    EXPECT_EQ(table[3].name, "拟组件3");
    EXPECT_EQ(table[3].members, (TextList{"变阻器1●", "灯a∧"}));
    // 灯b runs from the ○ end of 变阻器2 to its slider, so node 1 empties, node 2 gets 拟组件2∨ and the ●
    // end's node gets 拟组件2∧. 变阻器1 with 灯a goes the same way in nodes 4 to 6.
    EXPECT_EQ(nodes, Nodes({{},
                            {"拟组件2∨", "灯c∧"},
                            {"拟组件2∧", "灯c∨", "灯z∧"},
                            {},
                            {"拟组件3∨", "拟电源1∧"},
                            {"拟组件3∧", "拟电源1∨", "灯y∧"}}));
    EXPECT_EQ(ReduceThreeTerminalGroups(nodes, table, counter), 0);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(table.Count(), 3);
}

TEST(ThreeTerminalGroups, RecordsNumberOnFromTheCounter) {
    // Two worked circuits with the counter at 3: the record is entry 4 and its terminals carry 4.
    struct Case {
        NodeList nodes;
        PseudoComponent record;
        NodeList after;
    };
    const Case cases[] = {
        {Nodes({{"X◎", "E1∧", "E2∧"}, {"X○", "E1∨", "拟电源1∧"}, {"X●", "E2∨", "拟电源1∨"}}),
         {"拟组件4", "☆", {"X○", "E1∨", "E2∧"}, {"左"}, 0.0, 3.5, 2.0},
         Nodes({{}, {"拟组件4∧", "拟电源1∧"}, {"拟组件4∨", "拟电源1∨"}})},
        {Nodes({{"X◎", "E3∧"}, {"E3∨", "E1∧", "E2∧"}, {"X○", "E1∨", "拟电源1∧"}, {"X●", "E2∨", "拟电源1∨"}}),
         {"拟组件4", "★", {"X○", "E3∨", "E1∨", "E2∧"}, {"左"}, 0.0, 4.5, 3.0},
         Nodes({{}, {}, {"拟组件4∧", "拟电源1∧"}, {"拟组件4∨", "拟电源1∨"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.kindCode);
        NodeList nodes = c.nodes;
        PseudoComponentTable table = SourceOnly();
        // Entries 2 and 3 occur in no node; they bring the table up to the counter of 3. Their
        // sizes, 7 and 9, would show in the record if a member's size were taken from the wrong
        // entry.
        table.Append({"拟组件2", "-", {}, {}, 0, 7, 7});
        table.Append({"拟组件3", "|", {}, {}, 0, 9, 9});
        int32_t counter = 3;
        ASSERT_EQ(ReduceThreeTerminalGroups(nodes, table, counter), 1);
        EXPECT_EQ(counter, 4);
        ASSERT_EQ(table.Count(), 4);
        EXPECT_EQ(table[4], c.record);
        EXPECT_EQ(nodes, c.after);
    }
}
