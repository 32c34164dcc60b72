// Each slider meeting an end of the other element at one of two junctions, an element E
// bridging the two.
#include <gtest/gtest.h>

#include "pair_family_wiring.h"

namespace {

// Fixed names let the expected members and nodes below be written out as plain terminals.
const std::string A = "变阻器1";
const std::string B = "变阻器2";
// The name the new record gets in the cases that reduce; its ∧ replaces the outer end of the first
// element, its ∨ that of the second.
const std::string N = "拟组件2";
// F appears only beside E in the last case, where each junction then holds four entries instead of
// three.
const std::string E = "电阻10", F = "电阻20";
// With an element on every branch these hang on A●, A◎, B○ and B◎ in turn; H1 alone is used on B○
// in the case with one.
const std::string H1 = "电阻11", H2 = "电阻12", H3 = "电阻13", H4 = "电阻14";

}  // namespace

TEST(BridgedCrossedSlider, FamilyWirings) {
    // Members run from the first element's outer end to the second's. The bridge is named by the
    // terminal at the first element's slider, so E∧ seen from A becomes E∨ seen from B. Elements
    // hanging on the first element are named at its pole, those on the second at the junction.
    // Nodes that lose their entries stay in the list as empty ones, which keeps the positions of
    // the rest.
    const FamilyWiring cases[] = {
        {"A◎ with B○ at one junction, A● with B◎ at the other",
         NodesOf({{A + "◎", B + "○", E + "∧"},
                  {A + "●", B + "◎", E + "∨"},
                  {A + "○", kSourceUp},
                  {B + "●", kSourceDown}}),
         "┹",
         {A + "○", E + "∧", B + "●"},
         {"左", "左"},
         3.5,
         3.0,
         NodesOf({{}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"the same with B met first: the same kind from B's side",
         NodesOf({{B + "○", A + "◎", E + "∧"},
                  {A + "●", B + "◎", E + "∨"},
                  {A + "○", kSourceUp},
                  {B + "●", kSourceDown}}),
         "┹",
         {B + "●", E + "∨", A + "○"},
         {"右", "右"},
         3.5,
         3.0,
         NodesOf({{}, {}, {N + "∨", kSourceUp}, {N + "∧", kSourceDown}})},
        {"an element on every branch",
         NodesOf({{A + "●", H1 + "∧"},
                  {A + "◎", H2 + "∧"},
                  {B + "○", H3 + "∧"},
                  {B + "◎", H4 + "∧"},
                  {H2 + "∨", H3 + "∨", E + "∧"},
                  {H1 + "∨", H4 + "∨", E + "∨"},
                  {A + "○", kSourceUp},
                  {B + "●", kSourceDown}}),
         "┽",
         {A + "○", E + "∧", H1 + "∧", H2 + "∧", H3 + "∨", H4 + "∨", B + "●"},
         {"左", "左"},
         5.5,
         3.0,
         NodesOf({{}, {}, {}, {}, {}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"an element on B's inner end only, A met first: reduced with B as the first element",
         NodesOf({{A + "○", kSourceUp},
                  {B + "○", H1 + "∧"},
                  {A + "◎", H1 + "∨", E + "∧"},
                  {A + "●", B + "◎", E + "∨"},
                  {B + "●", kSourceDown}}),
         "┱",
         {B + "●", E + "∨", H1 + "∧", A + "○"},
         {"右", "右"},
         3.5,
         3.0,
         NodesOf({{N + "∨", kSourceUp}, {}, {}, {}, {N + "∧", kSourceDown}})},
        {"two elements side by side between the junctions", NodesOf({{A + "◎", B + "○", E + "∧", F + "∧"},
                                                                     {A + "●", B + "◎", E + "∨", F + "∨"},
                                                                     {A + "○", kSourceUp},
                                                                     {B + "●", kSourceDown}})},
    };
    // Each wiring is checked with the same list of ten kinds; the kinds expected above, ┹, ┱ and
    // ┽, are among them.
    for (const FamilyWiring& c : cases) ExpectFamilyWiring(c, "┹ ┱ ┺ ┲ ┻ ┳ ╄ ┼ ╅ ┽");
}
