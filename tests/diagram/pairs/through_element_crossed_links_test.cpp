// A and B in series through one element M, each slider led to the other's free end.
#include <gtest/gtest.h>

#include "pair_family_wiring.h"

namespace {

const std::string A = "变阻器1";
const std::string B = "变阻器2";
const std::string N = "拟组件2";
// M2 serves the row where M and M2 follow one another between the joined ends, so that no single
// element has both A and B as neighbours.
const std::string M = "电阻10", M2 = "电阻20";
// In the row with seven members R1 and R2 sit on A's free end and slider, R3 and R4 on B's slider
// and free end. L is a further entry that has to keep its place in the node.
const std::string R1 = "电阻11", R2 = "电阻12", R3 = "电阻13", R4 = "电阻14", L = "电灯1";

}  // namespace

// A new pole takes the place of an entry it replaces, so the order inside a node is part of what
// is expected. In the υ row {A◎, R2∧} becomes {N∧, R2∧} and {R2∨, B●, Down} becomes {R2∨, N∨,
// Down}; R2 is no member there and keeps both its entries.
TEST(ThroughElementCrossedLinks, FamilyWirings) {
    // Both poles of M must lie in nodes of two entries for M to join A and B. The last row breaks
    // this with L∧ beside A● and M∧, and like the row with M2 it gives no expected record.
    // Elements leading to the N∧ node are listed by their pole in that node, such as R1∨, and
    // those leading to the N∨ node by their pole at A or B, such as R2∧.
    const FamilyWiring cases[] = {
        {"M from A○ to B●, A's free end meets B's slider, an element on A's slider",
         NodesOf({{A + "○", M + "∧"},
                  {M + "∨", B + "●"},
                  {A + "●", B + "◎", kSourceUp},
                  {A + "◎", R1 + "∧"},
                  {R1 + "∨", B + "○", kSourceDown}}),
         "ㄘ",
         {A + "●", M + "∧", R1 + "∧", B + "○"},
         {"右", "右"},
         3.5,
         2.125,
         NodesOf({{}, {}, {N + "∧", kSourceUp}, {}, {N + "∨", kSourceDown}})},
        {"elements on both free ends: N∨ takes the place of A's slider, not of the element's far end",
         NodesOf({{A + "●", M + "∧"},
                  {M + "∨", B + "○"},
                  {A + "○", R1 + "∧"},
                  {R1 + "∨", B + "◎", kSourceUp},
                  {B + "●", R2 + "∧"},
                  {R2 + "∨", kSourceDown, A + "◎"}}),
         "ㄠ",
         {A + "○", M + "∧", R1 + "∨", R2 + "∧", B + "●"},
         {"左", "左"},
         5.5,
         1.25,
         NodesOf({{}, {}, {}, {N + "∧", kSourceUp}, {}, {kSourceDown, N + "∨"}})},
        {"an element on every arm: seven members",
         NodesOf({{A + "●", M + "∧"},
                  {M + "∨", B + "○"},
                  {A + "○", R1 + "∧"},
                  {A + "◎", R2 + "∧"},
                  {B + "◎", R3 + "∧"},
                  {B + "●", R4 + "∧"},
                  {R1 + "∨", R3 + "∨", kSourceUp},
                  {L + "∧", R2 + "∨", R4 + "∨", kSourceDown}}),
         "ㄏ",
         {A + "○", M + "∧", R1 + "∨", R2 + "∧", R3 + "∨", R4 + "∧", B + "●"},
         {"左", "左"},
         5.5,
         3.0,
         NodesOf({{}, {}, {}, {}, {}, {}, {N + "∧", kSourceUp}, {L + "∧", N + "∨", kSourceDown}})},
        {"an element alone between A's free end and B's slider is a second link, which the two-link rule "
         "takes first; the element on A's slider stays",
         NodesOf({{A + "●", M + "∧"},
                  {M + "∨", B + "○"},
                  {A + "○", R1 + "∧"},
                  {R1 + "∨", B + "◎"},
                  {A + "◎", R2 + "∧"},
                  {R2 + "∨", B + "●", kSourceDown}}),
         "υ",
         {A + "◎", R1 + "∧", M + "∧", B + "●"},
         {"右", "左"},
         3.75,
         2.125,
         NodesOf({{}, {}, {}, {}, {N + "∧", R2 + "∧"}, {R2 + "∨", N + "∨", kSourceDown}})},
        {"two different elements on the joined ends instead of one between them",
         NodesOf({{A + "●", M + "∧"},
                  {M + "∨", M2 + "∧"},
                  {M2 + "∨", B + "○"},
                  {A + "○", R1 + "∧"},
                  {R1 + "∨", B + "◎", kSourceUp},
                  {A + "◎", B + "●", kSourceDown}})},
        {"a joint node with a third entry", NodesOf({{A + "●", M + "∧", L + "∧"},
                                                     {M + "∨", B + "○"},
                                                     {A + "○", R1 + "∧"},
                                                     {R1 + "∨", B + "◎", kSourceUp},
                                                     {A + "◎", B + "●", kSourceDown},
                                                     {L + "∨"}})},
    };
    // υ is not among the kinds passed here, since its row expects the two-link rule to win. A
    // change in the order of the rules would show up in that row first.
    for (const FamilyWiring& c : cases) ExpectFamilyWiring(c, "ㄕ ㄘ ㄨ ㄜ ㄠ ㄤ ㄈ ㄌ ㄏ");
}
