// A and B joined end to end, slider led to slider and free end to free end.
#include <gtest/gtest.h>

#include "pair_family_wiring.h"

namespace {

// The order in which A and B first appear in the nodes is part of what the rows test, so entries
// must not be sorted or tidied. A wiring that reads the same from both sides takes its first
// member from the element met first.
const std::string A = "变阻器1";
const std::string B = "变阻器2";
const std::string N = "拟组件2";
// X and R1 may be absorbed or stay outside, depending on the rule that comes first. Where the free
// ends meet alone as well, X keeps both terminals and ends up beside N∧ and N∨.
const std::string X = "电阻10", R1 = "电阻11", R2 = "电阻12", L = "电灯1";

}  // namespace

TEST(SeriesStraightLinks, FamilyWirings) {
    // For the row whose A is itself a record already in the table. That record holds the name
    // 拟组件2, which is N in the other rows, so the new element there is expected as 拟组件3.
    const std::string merged = "拟组件2", made = "拟组件3";
    // The ㄒ sizes can be traced with plain elements of size 1: 1 + max(1, 1) + 0.5 = 2.5 and 1 + 1
    // + 1 + 0.125 = 3.125. With the record of 1.75 and 2.375 as A they become 3.25 and 4.5. For ㄒ,
    // meeting B first changes nothing, since only one order matches. For ㄩ both orders match, so
    // the members turn from A○ … B○ with sides 左, 右 into B● … A● with sides 右, 左.
    const FamilyWiring cases[] = {
        {"an element on A's slider reaching B's slider, the free ends meeting",
         NodesOf({{A + "○", B + "○"},
                  {A + "●", B + "●", kSourceDown},
                  {A + "◎", X + "∧"},
                  {X + "∨", B + "◎", kSourceUp}}),
         "ㄒ",
         {A + "○", X + "∨", B + "●"},
         {"左", "左"},
         2.5,
         3.125,
         NodesOf({{}, {N + "∨", kSourceDown}, {}, {N + "∧", kSourceUp}})},
        {"the same with B met first: only the order with A as the element whose slider carries the element "
         "matches",
         NodesOf({{B + "○", A + "○"},
                  {A + "●", B + "●", kSourceDown},
                  {A + "◎", X + "∧"},
                  {X + "∨", B + "◎", kSourceUp}}),
         "ㄒ",
         {A + "○", X + "∨", B + "●"},
         {"左", "左"},
         2.5,
         3.125,
         NodesOf({{}, {N + "∨", kSourceDown}, {}, {N + "∧", kSourceUp}})},
        {"elements on both sliders whose far ends are alone together: N∧ is left alone in that node",
         NodesOf({{A + "○", B + "●"},
                  {A + "◎", R1 + "∧"},
                  {B + "◎", R2 + "∧"},
                  {R1 + "∨", R2 + "∨"},
                  {A + "●", B + "○", kSourceDown}}),
         "ㄩ",
         {A + "○", R1 + "∨", R2 + "∨", B + "○"},
         {"左", "右"},
         2.5,
         4.0,
         NodesOf({{}, {}, {}, {N + "∧"}, {N + "∨", kSourceDown}})},
        {"the same with B met first: B takes A's role and supplies the first member",
         NodesOf({{B + "●", A + "○"},
                  {A + "◎", R1 + "∧"},
                  {B + "◎", R2 + "∧"},
                  {R1 + "∨", R2 + "∨"},
                  {A + "●", B + "○", kSourceDown}}),
         "ㄩ",
         {B + "●", R2 + "∨", R1 + "∨", A + "●"},
         {"右", "左"},
         2.5,
         4.0,
         NodesOf({{}, {}, {}, {N + "∧"}, {N + "∨", kSourceDown}})},
        {"the free ends alone together as well: two direct joints come first",
         NodesOf({{A + "○", B + "○"}, {A + "●", B + "●"}, {A + "◎", X + "∧"}, {X + "∨", B + "◎", kSourceUp}}),
         "η",
         {A + "◎", B + "◎"},
         {"左", "右"},
         3.0,
         1.25,
         NodesOf({{}, {}, {N + "∧", X + "∧"}, {X + "∨", N + "∨", kSourceUp}})},
        {"one element alone between the sliders: a joint and a link come first",
         NodesOf(
             {{A + "○", B + "○"}, {A + "◎", R1 + "∧"}, {R1 + "∨", B + "◎"}, {A + "●", B + "●", kSourceDown}}),
         "ν",
         {A + "●", R1 + "∧", B + "●"},
         {"右", "左"},
         3.5,
         2.0,
         NodesOf({{}, {}, {}, {N + "∧", N + "∨", kSourceDown}})},
        {"the sliders alone together: two direct joints come first",
         NodesOf(
             {{A + "○", B + "○"}, {A + "◎", B + "◎"}, {A + "●", R1 + "∧"}, {R1 + "∨", B + "●", kSourceDown}}),
         "θ",
         {A + "●", B + "●"},
         {"右", "左"},
         2.0,
         1.125,
         NodesOf({{}, {}, {N + "∧", R1 + "∧"}, {R1 + "∨", N + "∨", kSourceDown}})},
        {"one element alone between the free ends: a joint and a link come first",
         NodesOf({{A + "○", B + "○"},
                  {A + "●", R1 + "∧"},
                  {R1 + "∨", B + "●"},
                  {A + "◎", X + "∧"},
                  {X + "∨", B + "◎", kSourceUp}}),
         "λ",
         {A + "◎", R1 + "∧", B + "◎"},
         {"右", "左"},
         4.0,
         2.125,
         NodesOf({{}, {}, {}, {N + "∧", X + "∧"}, {X + "∨", N + "∨", kSourceUp}})},
        {"a three-terminal record as A counts with its own size",
         NodesOf({{merged + "○", B + "○"},
                  {merged + "●", B + "●", kSourceDown},
                  {merged + "◎", X + "∧"},
                  {X + "∨", B + "◎", kSourceUp}}),
         "ㄒ",
         {merged + "○", X + "∨", B + "●"},
         {"左", "左"},
         3.25,  // 1 + max(1.75, 1) + 0.5
         4.5,   // 1 + 2.375 + 1 + 0.125
         NodesOf({{}, {made + "∨", kSourceDown}, {}, {made + "∧", kSourceUp}}),
         1,
         {PseudoComponent{merged, "〓", {"变阻器3○", "变阻器4●"}, {"左", "左"}, 0, 1.75, 2.375}}},
        {"a joint node with a third entry", NodesOf({{A + "○", B + "○", L + "∧"},
                                                     {A + "●", B + "●", kSourceDown},
                                                     {A + "◎", X + "∧"},
                                                     {X + "∨", B + "◎", kSourceUp},
                                                     {L + "∨"}})},
    };
    // Of the kinds in this string the rows expect ㄒ and ㄩ. The rows for η, ν, θ and λ guard the
    // order of the chain: their wirings also have the sliders and the free ends linked, but a rule
    // for two joints, or for a joint and a link, has to take them first.
    for (const FamilyWiring& c : cases) ExpectFamilyWiring(c, "ㄒ ㄖ ㄙ ㄩ ㄝ ㄡ ㄥ φ ψ");
}
