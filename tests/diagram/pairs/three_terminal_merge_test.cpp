// Two three-terminal elements wired terminal to terminal, each node leading on, act as one.
#include <gtest/gtest.h>

#include "pair_family_wiring.h"

namespace {

const std::string A = "变阻器1";
const std::string B = "变阻器2";
const std::string C = "变阻器3";
const std::string N = "拟组件2";
// These lamps are the further entries that let a node lead on. Taking all three out of the first
// row gives exactly the nodes of the ι row, where the joints win instead.
const std::string P = "电灯1", Q = "电灯2", R = "电灯3";

}  // namespace

// The element met first decides how the merged terminals are named: its first met end gives N○,
// its slider N◎ and its other end N●. In the third row B● comes first, so that node gets N○, the
// node of B◎ gets N◎ and the node of B○ gets N●.
TEST(ThreeTerminalMerge, FamilyWirings) {
    // The second member is the other element's terminal in the node of the first one's slider: B●
    // in the first row, A● in the third. The θ row takes two merges: A and B become 拟组件2, whose N●
    // then pairs with C● into 拟组件3.
    const FamilyWiring cases[] = {
        {"first ends together, A● with B◎, A◎ with B●",
         NodesOf({{A + "○", B + "○", P + "∧"}, {A + "●", B + "◎", Q + "∧"}, {A + "◎", B + "●", R + "∧"}}),
         "〓",
         {A + "○", B + "●"},
         {"左", "左"},
         1.75,
         2.375,
         NodesOf({{N + "○", P + "∧"}, {N + "●", Q + "∧"}, {N + "◎", R + "∧"}})},
        {"A○ with B●: A's slider node receives N◎",
         NodesOf({{A + "○", B + "●", P + "∧"}, {A + "●", B + "◎", Q + "∧"}, {A + "◎", B + "○", R + "∧"}}),
         "〓",
         {A + "○", B + "○"},
         {"左", "右"},
         1.75,
         2.375,
         NodesOf({{N + "○", P + "∧"}, {N + "●", Q + "∧"}, {N + "◎", R + "∧"}})},
        {"the same with B met first: B's slider node receives N◎",
         NodesOf({{B + "●", A + "○", P + "∧"}, {A + "●", B + "◎", Q + "∧"}, {A + "◎", B + "○", R + "∧"}}),
         "〓",
         {B + "●", A + "●"},
         {"右", "左"},
         1.75,
         2.375,
         NodesOf({{N + "○", P + "∧"}, {N + "◎", Q + "∧"}, {N + "●", R + "∧"}})},
        {"all three nodes holding only the two terminals: two direct joints come first",
         NodesOf({{A + "○", B + "○"}, {A + "●", B + "◎"}, {A + "◎", B + "●"}}),
         "ι",
         {A + "○", B + "○"},
         {"左", "右"},
         2.5,
         2.0,
         NodesOf({{N + "∧", N + "∨"}, {}, {}})},
        {"the record pairs again with a third element, with its own size",
         NodesOf({{A + "○", B + "○", C + "○"},
                  {A + "◎", B + "●", C + "◎"},
                  {A + "●", B + "◎", kSourceUp},
                  {C + "●", kSourceDown}}),
         "θ",
         {N + "●", C + "●"},
         {"右", "左"},
         2.75,  // 1.75 + 1
         2.5,   // max(2.375, 1) + 0.125
         NodesOf({{}, {}, {"拟组件3∧", kSourceUp}, {"拟组件3∨", kSourceDown}}),
         2},
        {"the node of A's slider holding only the two terminals",
         NodesOf({{A + "○", B + "○", P + "∧"}, {A + "●", B + "◎", Q + "∧"}, {A + "◎", B + "●"}})},
        {"the node of the ends holding only the two terminals",
         NodesOf({{A + "○", B + "○"}, {A + "●", B + "◎", Q + "∧"}, {A + "◎", B + "●", R + "∧"}})},
        {"the sliders sharing a node",
         NodesOf({{A + "◎", B + "◎", P + "∧"}, {A + "○", B + "○", Q + "∧"}, {A + "●", B + "●", R + "∧"}})},
    };
    // The last three rows give no expected record. Two of them have a node without a further
    // entry, and in the third the two sliders meet, so none fits the pattern that yields 〓.
    for (const FamilyWiring& c : cases) ExpectFamilyWiring(c, "〓");
}
