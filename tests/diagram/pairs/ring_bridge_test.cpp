// A and B in a ring through two junctions of three entries, one element across the ring.
#include <gtest/gtest.h>

#include "pair_family_wiring.h"

namespace {

// These names are std::string and not plain literals because the rows build terminals as A + "◎",
// and two literals cannot be added.
const std::string A = "变阻器1";
const std::string B = "变阻器2";
// The name expected for the element that replaces A and B. Its ∧ stands where the slider of the
// first element was and its ∨ where the slider of the second was, so N∧ and N∨ change places when
// B is taken first.
const std::string N = "拟组件2";
// X is the element across the ring. Y serves the row where X and Y in series span the ring, so
// that the two junctions hold terminals of different elements.
const std::string X = "电阻10", Y = "电阻20";
// H1 to H3 sit between an end of A or B and a junction. L is the fourth entry of both junctions in
// one row, and in another it joins the two sliders while the source spans the ring.
const std::string H1 = "电阻11", H2 = "电阻12", H3 = "电阻13", L = "电灯1";

}  // namespace

TEST(RingBridge, FamilyWirings) {
    // A full row gives a description, the nodes before, the kind, the members, the two side
    // entries, two sizes and the nodes after. Emptied nodes stay in the last list as {}, so
    // positions match the list before: in the first row nodes 3 and 4 lose all their entries but
    // still count. Rows that end after their nodes name no kind and no result. Across the reduced
    // rows the first size goes from 2.0 with no element on an end to 3.0 with one and 4.0 with
    // three, while the second stays 3.25.
    const FamilyWiring cases[] = {
        {"first ends and second ends meeting, X across",
         NodesOf({{A + "◎", kSourceUp},
                  {B + "◎", kSourceDown},
                  {A + "○", B + "○", X + "∧"},
                  {A + "●", B + "●", X + "∨"}}),
         "┐",
         {A + "○", X + "∧", B + "●"},
         {"左", "左"},
         2.0,
         3.25,
         NodesOf({{N + "∧", kSourceUp}, {N + "∨", kSourceDown}, {}, {}})},
        {"X turned round",
         NodesOf({{A + "◎", kSourceUp},
                  {B + "◎", kSourceDown},
                  {A + "○", B + "○", X + "∨"},
                  {A + "●", B + "●", X + "∧"}}),
         "┐",
         {A + "○", X + "∨", B + "●"},
         {"左", "左"},
         2.0,
         3.25,
         NodesOf({{N + "∧", kSourceUp}, {N + "∨", kSourceDown}, {}, {}})},
        {"both sliders in one node: both new terminals stand there",
         NodesOf({{A + "◎", B + "◎", kSourceUp}, {A + "○", B + "○", X + "∧"}, {A + "●", B + "●", X + "∨"}}),
         "┐",
         {A + "○", X + "∧", B + "●"},
         {"左", "左"},
         2.0,
         3.25,
         NodesOf({{N + "∧", N + "∨", kSourceUp}, {}, {}})},
        {"elements on both ends of A and on the end of B at A○'s junction",
         NodesOf({{A + "○", H1 + "∧"},
                  {A + "●", H2 + "∧"},
                  {B + "○", H3 + "∧"},
                  {H1 + "∨", H3 + "∨", X + "∧"},
                  {H2 + "∨", B + "●", X + "∨"},
                  {A + "◎", kSourceUp},
                  {B + "◎", kSourceDown}}),
         "┛",
         {A + "○", X + "∧", H1 + "∨", H2 + "∧", H3 + "∨", B + "●"},
         {"左", "左"},
         4.0,
         3.25,
         NodesOf({{}, {}, {}, {}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"an element on one end of B only: reduced with B as the first element",
         NodesOf({{A + "◎", kSourceUp},
                  {B + "○", H1 + "∧"},
                  {A + "○", H1 + "∨", X + "∧"},
                  {A + "●", B + "●", X + "∨"},
                  {B + "◎", kSourceDown}}),
         "┙",
         {B + "○", X + "∧", H1 + "∨", A + "●"},
         {"左", "左"},
         3.0,
         3.25,
         NodesOf({{N + "∨", kSourceUp}, {}, {}, {}, {N + "∧", kSourceDown}})},
        {"elements on both ends of A and on the end of B at A●'s junction",
         NodesOf({{A + "○", H1 + "∧"},
                  {A + "●", H2 + "∧"},
                  {B + "●", H3 + "∧"},
                  {H1 + "∨", B + "○", X + "∧"},
                  {H2 + "∨", H3 + "∨", X + "∨"},
                  {A + "◎", kSourceUp},
                  {B + "◎", kSourceDown}})},
        {"one element on an end of each", NodesOf({{A + "○", H1 + "∧"},
                                                   {B + "●", H2 + "∧"},
                                                   {H1 + "∨", B + "○", X + "∧"},
                                                   {A + "●", H2 + "∨", X + "∨"},
                                                   {A + "◎", kSourceUp},
                                                   {B + "◎", kSourceDown}})},
        {"junctions of four entries", NodesOf({{A + "◎", kSourceUp},
                                               {B + "◎", kSourceDown},
                                               {A + "○", B + "○", X + "∧", L + "∧"},
                                               {A + "●", B + "●", X + "∨", L + "∨"}})},
        {"third entries of two different elements", NodesOf({{A + "◎", kSourceUp},
                                                             {B + "◎", kSourceDown},
                                                             {A + "○", B + "○", X + "∧"},
                                                             {A + "●", B + "●", Y + "∨"},
                                                             {X + "∨", Y + "∧"}})},
        {"the folded source across the ring", NodesOf({{A + "◎", L + "∧"},
                                                       {B + "◎", L + "∨"},
                                                       {A + "○", B + "○", kSourceUp},
                                                       {A + "●", B + "●", kSourceDown}})},
    };
    // The rows above expect ┐, ┙ and ┛ from this string; ┑ and ┓ are passed along with them, also
    // for the rows that name no kind.
    for (const FamilyWiring& c : cases) ExpectFamilyWiring(c, "┐ ┙ ┑ ┛ ┓");
}
