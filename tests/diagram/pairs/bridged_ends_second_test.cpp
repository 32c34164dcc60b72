// Bridged ends and slider with two to four hanging elements on the four terminals that lead
// into the junctions.
#include <gtest/gtest.h>

#include "pair_family_wiring.h"

namespace {

const std::string A = "变阻器1";
const std::string B = "变阻器2";
// The new record; its ∧ replaces A◎ and its ∨ the free end of B.
const std::string N = "拟组件2";
// R2 serves only the last case: R and R2 meet in a node of their own, so P and Q are linked by two
// elements in series and no single one bridges them.
const std::string R = "电阻10", R2 = "电阻20";
// The numbers follow the order in which a case hangs the elements, not a fixed pole: H1 is on A●
// in one case and on A○ in another.
const std::string H1 = "电阻11", H2 = "电阻12", H3 = "电阻13", H4 = "电阻14";

}  // namespace

TEST(BridgedEndsSecond, FamilyWirings) {
    // The element hanging on the end of A that leads into Q is named by its terminal at the pole,
    // the others by the one at the junction. Hence H1∧ in the first case but H1∨ and H2∧ in the
    // second. Width depends on where they hang, not on how many there are: 3.75 with two on A● and
    // B○, and 5.75 with either three or four, while the height stays 3.125.
    const FamilyWiring cases[] = {
        {"elements on A● and B○, A○ and B○ leading into P",
         NodesOf({{A + "●", H1 + "∧"},
                  {B + "○", H2 + "∧"},
                  {A + "○", H2 + "∨", R + "∧"},
                  {H1 + "∨", B + "◎", R + "∨"},
                  {A + "◎", kSourceUp},
                  {B + "●", kSourceDown}}),
         "┨",
         {A + "○", R + "∧", H1 + "∧", H2 + "∨", B + "●"},
         {"左", "左"},
         3.75,
         3.125,
         NodesOf({{}, {}, {}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"an element on all four: seven members",
         NodesOf({{A + "○", H1 + "∧"},
                  {A + "●", H2 + "∧"},
                  {B + "○", H3 + "∧"},
                  {B + "◎", H4 + "∧"},
                  {H1 + "∨", H3 + "∨", R + "∧"},
                  {H2 + "∨", H4 + "∨", R + "∨"},
                  {A + "◎", kSourceUp},
                  {B + "●", kSourceDown}}),
         "┣",
         {A + "○", R + "∧", H1 + "∨", H2 + "∧", H3 + "∨", H4 + "∨", B + "●"},
         {"左", "左"},
         5.75,
         3.125,
         NodesOf({{}, {}, {}, {}, {}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"elements on both ends of A and on B◎, A● and B● leading into P: N∨ where B○ stood",
         NodesOf({{A + "●", H1 + "∧"},
                  {A + "○", H2 + "∧"},
                  {B + "◎", H3 + "∧"},
                  {H1 + "∨", B + "●", R + "∧"},
                  {H2 + "∨", H3 + "∨", R + "∨"},
                  {A + "◎", kSourceUp},
                  {B + "○", kSourceDown}}),
         "┪",
         {A + "●", R + "∧", H1 + "∨", H2 + "∧", H3 + "∨", B + "○"},
         {"右", "右"},
         5.75,
         3.125,
         NodesOf({{}, {}, {}, {}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"third entries of P and Q from two different elements", NodesOf({{A + "●", H1 + "∧"},
                                                                          {B + "○", H2 + "∧"},
                                                                          {A + "○", H2 + "∨", R + "∧"},
                                                                          {H1 + "∨", B + "◎", R2 + "∨"},
                                                                          {R + "∨", R2 + "∧"},
                                                                          {A + "◎", kSourceUp},
                                                                          {B + "●", kSourceDown}})},
    };
    // Of these eight kinds the cases above make ┨, ┣ and ┪.
    for (const FamilyWiring& c : cases) ExpectFamilyWiring(c, "┨ ┠ ┩ ┡ ┪ ┢ ┫ ┣");
}
