// A and B in series at one junction, their sliders at another, an element E bridging the two.
#include <gtest/gtest.h>

#include "pair_family_wiring.h"

namespace {

// A and B play the same part in this family, an outer end each, so either may become the first
// element.
const std::string A = "变阻器1";
const std::string B = "变阻器2";
const std::string N = "拟组件2";
// E is the single bridge; adding F beside it puts four entries in each junction.
const std::string E = "电阻10", F = "电阻20";
// In the full case these hang on A●, A◎, B○ and B◎. L joins the two outer ends when the source
// takes the place of the bridge.
const std::string H1 = "电阻11", H2 = "电阻12", H3 = "电阻13", H4 = "电阻14", L = "电灯1";

}  // namespace

TEST(BridgedSeriesSlider, FamilyWirings) {
    // The order in which the elements are met decides which comes first in a symmetric wiring:
    // meeting B first turns the members round, makes both sides 右 and puts N∧ where B● stood. With
    // an element on one inner end only, its place decides instead, and B comes first although A is
    // met first. E is named E∨ throughout because that terminal lies at the sliders. In the full
    // case the members pass H4, on B's slider, before H3, on its end.
    const FamilyWiring cases[] = {
        {"A● and B○ at one junction, the sliders at the other",
         NodesOf({{A + "●", B + "○", E + "∧"},
                  {A + "◎", B + "◎", E + "∨"},
                  {A + "○", kSourceUp},
                  {B + "●", kSourceDown}}),
         "┴",
         {A + "○", E + "∨", B + "●"},
         {"左", "左"},
         3.5,
         2.125,
         NodesOf({{}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"the same with B met first: the same kind from B's side",
         NodesOf({{B + "○", A + "●", E + "∧"},
                  {A + "◎", B + "◎", E + "∨"},
                  {A + "○", kSourceUp},
                  {B + "●", kSourceDown}}),
         "┴",
         {B + "●", E + "∨", A + "○"},
         {"右", "右"},
         3.5,
         2.125,
         NodesOf({{}, {}, {N + "∨", kSourceUp}, {N + "∧", kSourceDown}})},
        {"an element on every branch",
         NodesOf({{A + "●", H1 + "∧"},
                  {A + "◎", H2 + "∧"},
                  {B + "○", H3 + "∧"},
                  {B + "◎", H4 + "∧"},
                  {H1 + "∨", H3 + "∨", E + "∧"},
                  {H2 + "∨", H4 + "∨", E + "∨"},
                  {A + "○", kSourceUp},
                  {B + "●", kSourceDown}}),
         "┰",
         {A + "○", E + "∨", H1 + "∧", H2 + "∧", H4 + "∨", H3 + "∨", B + "●"},
         {"左", "左"},
         5.5,
         3.0,
         NodesOf({{}, {}, {}, {}, {}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"an element on B's inner end only, A met first: reduced with B as the first element",
         NodesOf({{A + "○", kSourceUp},
                  {B + "○", H1 + "∧"},
                  {A + "●", H1 + "∨", E + "∧"},
                  {A + "◎", B + "◎", E + "∨"},
                  {B + "●", kSourceDown}}),
         "┬",
         {B + "●", E + "∨", H1 + "∧", A + "○"},
         {"右", "右"},
         4.5,
         2.125,
         NodesOf({{N + "∨", kSourceUp}, {}, {}, {}, {N + "∧", kSourceDown}})},
        {"two elements side by side between the junctions", NodesOf({{A + "●", B + "○", E + "∧", F + "∧"},
                                                                     {A + "◎", B + "◎", E + "∨", F + "∨"},
                                                                     {A + "○", kSourceUp},
                                                                     {B + "●", kSourceDown}})},
        {"the folded source as the bridge", NodesOf({{A + "●", B + "○", kSourceUp},
                                                     {A + "◎", B + "◎", kSourceDown},
                                                     {A + "○", L + "∧"},
                                                     {B + "●", L + "∨"}})},
    };
    // The expected kinds ┴, ┰ and ┬ are three of the ten in this list.
    for (const FamilyWiring& c : cases) ExpectFamilyWiring(c, "┴ ┬ ┵ ┭ ┶ ┮ ┷ ┯ ┸ ┰");
}
