// A and B joined end to end, each slider led to the other's free end, directly or through
// elements hanging alone on the arms.
#include <gtest/gtest.h>

#include "pair_family_wiring.h"

namespace {

// Kept as std::string so that A + "●" yields a terminal name; the owner and the pole mark together
// must match the entry in the node list exactly.
const std::string A = "变阻器1";
const std::string B = "变阻器2";
const std::string N = "拟组件2";
// The number does not fix the arm: R1 hangs on A○ in most rows but on A● where the joint is A○
// with B●, and R2 hangs on A◎ or on B◎. L is never absorbed: it adds further entries to a node.
const std::string R1 = "电阻11", R2 = "电阻12", R3 = "电阻13", R4 = "电阻14", L = "电灯1";

}  // namespace

TEST(SeriesCrossedLinks, FamilyWirings) {
    // The side entries follow from the free ends. A○ as first member and B● as last both give 左;
    // with the joint at A○ and B● the free ends are A● and B○, and both give 右. In the last row
    // two absorbed terminals give way to one new one: {L∧, R1∨, R3∨, source} becomes {L∧, N∧,
    // source}, with L and the source left in their order.
    const FamilyWiring cases[] = {
        {"an element on A's free end: it reaches B's slider, A's slider meets B's free end",
         NodesOf({{A + "●", B + "○"},
                  {A + "○", R1 + "∧"},
                  {R1 + "∨", B + "◎", kSourceUp},
                  {A + "◎", B + "●", kSourceDown}}),
         "ㄍ",
         {A + "○", R1 + "∨", B + "●"},
         {"左", "左"},
         3.5,
         1.25,
         NodesOf({{}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"the same with B met first: the pair in that order matches nothing, the other order reduces it",
         NodesOf({{B + "○", A + "●"},
                  {A + "○", R1 + "∧"},
                  {R1 + "∨", B + "◎", kSourceUp},
                  {A + "◎", B + "●", kSourceDown}}),
         "ㄍ",
         {A + "○", R1 + "∨", B + "●"},
         {"左", "左"},
         3.5,
         1.25,
         NodesOf({{}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"joined at A○ and B●: the side list records the joint",
         NodesOf({{A + "○", B + "●"},
                  {A + "●", R1 + "∧"},
                  {R1 + "∨", B + "◎", kSourceUp},
                  {A + "◎", B + "○", kSourceDown}}),
         "ㄍ",
         {A + "●", R1 + "∨", B + "○"},
         {"右", "右"},
         3.5,
         1.25,
         NodesOf({{}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"a joint node with a third entry", NodesOf({{A + "●", B + "○", L + "∧"},
                                                     {A + "○", R1 + "∧"},
                                                     {R1 + "∨", B + "◎", kSourceUp},
                                                     {A + "◎", B + "●", kSourceDown},
                                                     {L + "∨"}})},
        {"an element alone between A's free end and B's slider is a link beside the joint, which the "
         "joint-and-link rule takes first; the element on A's slider stays",
         NodesOf({{A + "●", B + "○"},
                  {A + "○", R1 + "∧"},
                  {R1 + "∨", B + "◎"},
                  {A + "◎", R2 + "∧"},
                  {R2 + "∨", B + "●", kSourceDown}}),
         "π",
         {A + "◎", R1 + "∧", B + "●"},
         {"右", "左"},
         3.75,
         2.125,
         NodesOf({{}, {}, {}, {N + "∧", R2 + "∧"}, {R2 + "∨", N + "∨", kSourceDown}})},
        {"two different elements meeting at X from A's free end and B's slider",
         NodesOf({{A + "●", B + "○"},
                  {A + "○", R1 + "∧"},
                  {B + "◎", R2 + "∧"},
                  {R1 + "∨", R2 + "∨", kSourceUp},
                  {A + "◎", B + "●", kSourceDown}}),
         "ㄗ",
         {A + "○", R1 + "∨", R2 + "∨", B + "●"},
         {"左", "左"},
         3.5,
         2.125,
         NodesOf({{}, {}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"an element on every arm, further entries in X and Y stay in place",
         NodesOf({{A + "●", B + "○"},
                  {A + "○", R1 + "∧"},
                  {A + "◎", R2 + "∧"},
                  {B + "◎", R3 + "∧"},
                  {B + "●", R4 + "∧"},
                  {L + "∧", R1 + "∨", R3 + "∨", kSourceUp},
                  {R2 + "∨", L + "∨", R4 + "∨", kSourceDown}}),
         "ㄋ",
         {A + "○", R1 + "∨", R2 + "∧", R3 + "∨", R4 + "∧", B + "●"},
         {"左", "左"},
         4.5,
         3.0,
         NodesOf({{}, {}, {}, {}, {}, {L + "∧", N + "∧", kSourceUp}, {N + "∨", L + "∨", kSourceDown}})},
    };
    // The string is not the full set of kinds the rows expect: the row with R1 alone between A○
    // and B◎ expects π, which is not in it. A row that belongs to another rule by order of
    // precedence therefore names that rule's kind itself.
    for (const FamilyWiring& c : cases) ExpectFamilyWiring(c, "ㄍ ㄐ ㄔ ㄗ ㄧ ㄛ ㄣ ㄇ ㄋ");
}
