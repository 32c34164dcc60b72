// A and B in series through one element M, slider led to slider and free end to free end.
#include <gtest/gtest.h>

#include "pair_family_wiring.h"

namespace {

const std::string A = "变阻器1";
const std::string B = "变阻器2";
const std::string N = "拟组件2";
// M joins A○ to B○ through two nodes that hold nothing else. With M2 in between, M∨ no longer
// meets B○, and that row gives no expected record.
const std::string M = "电阻10", M2 = "电阻20";
// X1 and X2 lead from the sliders of A and B to the node with the source's upper entry, X3 and X4
// from their free ends to the node with the lower one.
const std::string X = "电阻11", X1 = "电阻12", X2 = "电阻13", X3 = "电阻14", X4 = "电阻15";

}  // namespace

// The first two rows hold the same circuit with the node of the free ends moved to the front and B
// named first in it. The members still run from A○ to B●, and N∨ simply follows its node from the
// third place to the first.
TEST(ThroughElementStraightLinks, FamilyWirings) {
    // In the └ and ┘ rows A is listed by its joined end ○ and B by its free end ●. The seven
    // members run through M, then A's two elements, then B's two: X1∨, X3∧, X2∨, X4∧. In the μ and
    // ρ rows both links between A and B are closed, so both poles of the record land in the one
    // node left, as in {N∧, N∨, Down}.
    const FamilyWiring cases[] = {
        {"M between the first ends, an element on A's slider reaching B's slider, the free ends meeting",
         NodesOf({{A + "○", M + "∧"},
                  {M + "∨", B + "○"},
                  {A + "●", B + "●", kSourceDown},
                  {A + "◎", X + "∧"},
                  {X + "∨", B + "◎", kSourceUp}}),
         "└",
         {A + "○", M + "∧", X + "∨", B + "●"},
         {"左", "左"},
         3.5,
         3.125,
         NodesOf({{}, {}, {N + "∨", kSourceDown}, {}, {N + "∧", kSourceUp}})},
        {"the same with B met first",
         NodesOf({{B + "●", A + "●", kSourceDown},
                  {A + "○", M + "∧"},
                  {M + "∨", B + "○"},
                  {A + "◎", X + "∧"},
                  {X + "∨", B + "◎", kSourceUp}}),
         "└",
         {A + "○", M + "∧", X + "∨", B + "●"},
         {"左", "左"},
         3.5,
         3.125,
         NodesOf({{N + "∨", kSourceDown}, {}, {}, {}, {N + "∧", kSourceUp}})},
        {"an element on every arm: seven members",
         NodesOf({{A + "○", M + "∧"},
                  {M + "∨", B + "○"},
                  {A + "◎", X1 + "∧"},
                  {B + "◎", X2 + "∧"},
                  {X1 + "∨", X2 + "∨", kSourceUp},
                  {A + "●", X3 + "∧"},
                  {B + "●", X4 + "∧"},
                  {X3 + "∨", X4 + "∨", kSourceDown}}),
         "┘",
         {A + "○", M + "∧", X1 + "∨", X3 + "∧", X2 + "∨", X4 + "∧", B + "●"},
         {"左", "左"},
         4.5,
         4.0,
         NodesOf({{}, {}, {}, {}, {N + "∧", kSourceUp}, {}, {}, {N + "∨", kSourceDown}})},
        {"the sliders alone together: a joint and a link come first",
         NodesOf(
             {{A + "○", M + "∧"}, {M + "∨", B + "○"}, {A + "◎", B + "◎"}, {A + "●", B + "●", kSourceDown}}),
         "μ",
         {A + "●", M + "∧", B + "●"},
         {"右", "左"},
         3.0,
         1.125,
         NodesOf({{}, {}, {}, {N + "∧", N + "∨", kSourceDown}})},
        {"one element alone between the free ends: two links come first",
         NodesOf({{A + "○", M + "∧"},
                  {M + "∨", B + "○"},
                  {A + "●", X + "∧"},
                  {X + "∨", B + "●"},
                  {A + "◎", B + "◎", kSourceUp}}),
         "ρ",
         {A + "◎", X + "∧", M + "∧", B + "◎"},
         {"左", "右"},
         4.0,
         2.125,
         NodesOf({{}, {}, {}, {}, {N + "∧", N + "∨", kSourceUp}})},
        {"two different elements on the joined ends instead of one between them",
         NodesOf({{A + "○", M + "∧"},
                  {M + "∨", M2 + "∧"},
                  {M2 + "∨", B + "○"},
                  {A + "●", B + "●", kSourceDown},
                  {A + "◎", X + "∧"},
                  {X + "∨", B + "◎", kSourceUp}})},
    };
    // μ and ρ are not in this list: their rows make sure that wirings which nearly fit the pattern
    // are left to the rules that come before it.
    for (const FamilyWiring& c : cases) ExpectFamilyWiring(c, "└ ┌ ┕ ┍ ┖ ┎ ┗ ┏ ┘");
}
