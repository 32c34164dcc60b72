// A's slider alone with an end of B; A's ends linked to B's slider and to B's other end.
#include <gtest/gtest.h>

#include "pair_family_wirings.h"
#include "pair_test_nodes.h"

using namespace pair_family;

// The third and fourth rows are the first one less a single entry. Without Down beside A● and B●
// the expected kind turns from н to κ, and without Up beside X∨ and B◎ it turns to ξ, so these
// further entries decide which rule may take the pair.
TEST(PairSliderOnEndFirst, Wirings) {
    const std::string X = "电阻3", Y = "电阻4";
    const std::string M = "拟组件2";  // a three-terminal record 1.5 wide and 2.0 high
    // A row gives its title, the nodes before, the kind code, the members, two sides, the width,
    // the height and the nodes after. A node whose entries all go into the record stays as an
    // empty one, so positions match before and after. The first row follows the sums noted in the
    // second: 1 + 1 + 1 + 0.5 = 3.5 wide and 1 + 1 + 0.125 = 2.125 high.
    const std::vector<Wiring> wirings = {
        {"an element from A's first end to B's slider, second ends joined",
         NodesOf({{A + "◎", B + "○"}, {A + "○", X + "∧"}, {X + "∨", B + "◎", Up}, {A + "●", B + "●", Down}}),
         "н",
         {A + "○", X + "∨", B + "●"},
         {"左", "左"},
         3.5,
         2.125,
         NodesOf({{}, {}, {"N∧", Up}, {"N∨", Down}})},
        {"the same with a three-terminal record as A: its own size counts",
         NodesOf({{M + "◎", B + "○"}, {M + "○", X + "∧"}, {X + "∨", B + "◎", Up}, {M + "●", B + "●", Down}}),
         "н",
         {M + "○", X + "∨", B + "●"},
         {"左", "左"},
         4.0,    // 1 + 1.5 + 1 + 0.5
         3.125,  // max(1, 2) + 1 + 0.125
         NodesOf({{}, {}, {"N∧", Up}, {"N∨", Down}})},
        {"the direct link holds nothing else: the direct joints come first",
         NodesOf({{A + "◎", B + "○"}, {A + "○", X + "∧"}, {X + "∨", B + "◎", Up}, {A + "●", B + "●"}}),
         "κ",
         {B + "◎", A + "○"},
         {"右", "右"},
         2.75,
         2.125,
         NodesOf({{}, {"N∨", X + "∧"}, {X + "∨", "N∧", Up}, {}})},
        {"the element's far end is alone with B's slider: the joint and link rules come first",
         NodesOf({{A + "◎", B + "○"}, {A + "○", X + "∧"}, {X + "∨", B + "◎"}, {A + "●", B + "●", Down}}),
         "ξ",
         {A + "●", X + "∧", B + "●"},
         {"右", "左"},
         3.5,
         2.0,
         NodesOf({{}, {}, {}, {"N∧", "N∨", Down}})},
        {"two elements meet alone between A's first end and B's slider: N∧ is all their node keeps",
         NodesOf({{A + "◎", B + "○"},
                  {A + "○", X + "∧"},
                  {B + "◎", Y + "∧"},
                  {X + "∨", Y + "∨"},
                  {A + "●", B + "●", Down}}),
         "т",
         {A + "○", X + "∨", Y + "∨", B + "●"},
         {"左", "左"},
         3.5,
         3.0,
         NodesOf({{}, {}, {}, {"N∧"}, {"N∨", Down}})},
        {"A's slider shares its node with a further entry",
         NodesOf({{A + "◎", B + "○", "电灯5∧"},
                  {A + "○", X + "∧"},
                  {X + "∨", B + "◎", Up},
                  {A + "●", B + "●", Down},
                  {"电灯5∨"}}),
         "",
         {},
         {},
         0,
         0,
         {}},
    };
    // The record must carry the number in M and this size, or the 4.0 by 3.125 of the second row
    // no longer holds. κ and ξ are not among the kinds passed here, as those rows expect another
    // rule to win.
    ExpectWirings(wirings, "н о п р с т у", {Record(2, "〓", 1.5, 2.0)});
}
