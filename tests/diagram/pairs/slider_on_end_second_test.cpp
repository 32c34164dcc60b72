// A's slider alone with an end of B, with at least one link through an element on B's side or
// through two elements.
#include <gtest/gtest.h>

#include "pair_family_wirings.h"
#include "pair_test_nodes.h"

using namespace pair_family;

// The third row is the second one without Down in its last node. Y2 is then alone with A●, so the
// expected record is ο with Y2 as its one element, and Y1 stays outside, now beside N∧ and N∨ in
// the nodes of B◎ and A○.
TEST(PairSliderOnEndSecond, Wirings) {
    // X elements hang on A's terminals and Y elements on B's. The digit 1 goes with the link whose
    // node holds Up, the digit 2 with the other link.
    const std::string X1 = "电阻3", Y1 = "电阻4", X2 = "电阻5", Y2 = "电阻6";
    // In the rows for ы, ц and х an element is listed by the pole nearer to N∧. In the first row
    // X1∨ and Y1∨ lie in the node that receives N∧, while X2∧ and Y2∧ lie at A● and B●, with their
    // other poles in the node that receives N∨.
    const std::vector<Wiring> wirings = {
        {"both links through two elements",
         NodesOf({{A + "◎", B + "○"},
                  {A + "○", X1 + "∧"},
                  {B + "◎", Y1 + "∧"},
                  {X1 + "∨", Y1 + "∨", Up},
                  {A + "●", X2 + "∧"},
                  {B + "●", Y2 + "∧"},
                  {X2 + "∨", Y2 + "∨", Down}}),
         "ы",
         {A + "○", X1 + "∨", X2 + "∧", Y1 + "∨", Y2 + "∧", B + "●"},
         {"左", "左"},
         4.5,
         3.0,
         NodesOf({{}, {}, {}, {"N∧", Up}, {}, {}, {"N∨", Down}})},
        {"both links through an element on B's side, A's slider with B's second end",
         NodesOf({{A + "◎", B + "●"},
                  {B + "◎", Y1 + "∧"},
                  {A + "○", Y1 + "∨", Up},
                  {B + "○", Y2 + "∧"},
                  {A + "●", Y2 + "∨", Down}}),
         "ц",
         {A + "○", Y1 + "∨", Y2 + "∧", B + "○"},
         {"左", "右"},
         3.5,
         3.0,
         NodesOf({{}, {}, {"N∧", Up}, {}, {"N∨", Down}})},
        {"the element on B's end is alone with A's end: the joint and link rules come first",
         NodesOf({{A + "◎", B + "●"},
                  {B + "◎", Y1 + "∧"},
                  {A + "○", Y1 + "∨", Up},
                  {B + "○", Y2 + "∧"},
                  {A + "●", Y2 + "∨"}}),
         "ο",
         {B + "◎", Y2 + "∧", A + "○"},
         {"左", "右"},
         3.75,
         2.125,
         NodesOf({{}, {"N∧", Y1 + "∧"}, {"N∨", Y1 + "∨", Up}, {}, {}})},
        {"a direct link and two elements meeting alone: N∨ is all their node keeps",
         NodesOf({{A + "◎", B + "○"},
                  {A + "○", B + "◎", Up},
                  {A + "●", X2 + "∧"},
                  {B + "●", Y2 + "∧"},
                  {X2 + "∨", Y2 + "∨"}}),
         "х",
         {A + "○", X2 + "∧", Y2 + "∧", B + "●"},
         {"左", "左"},
         3.5,
         2.125,
         NodesOf({{}, {"N∧", Up}, {}, {}, {"N∨"}})},
        {"an element's node with its pole holds a further entry",
         NodesOf({{A + "◎", B + "●"},
                  {B + "◎", Y1 + "∧", "电灯7∧"},
                  {A + "○", Y1 + "∨", Up},
                  {B + "○", Y2 + "∧"},
                  {A + "●", Y2 + "∨", Down},
                  {"电灯7∨"}}),
         "",
         {},
         {},
         0,
         0,
         {}},
    };
    // The last row leaves the kind and the members empty: 电灯7∧ is a third entry in the node that
    // B◎ shares with Y1∧, so the element is no longer alone with B's slider.
    ExpectWirings(wirings, "ф х ц ч ш щ ъ ы");
}
