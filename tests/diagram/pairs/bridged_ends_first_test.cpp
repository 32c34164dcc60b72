// A's two ends, one end of B and B's slider meeting in two junctions P and Q of three entries,
// one element bridging P and Q.
#include <gtest/gtest.h>

#include "pair_family_wiring.h"

namespace {

const std::string A = "变阻器1";
const std::string B = "变阻器2";
// Used only in the last case, where the third entries of P and Q are two ends of one
// three-terminal part, which is no two-terminal bridge.
const std::string C = "变阻器3";
// Where the bridge is itself 拟组件2, the new record is expected as 拟组件3 and written out.
const std::string N = "拟组件2";
// R bridges P and Q, while H1 and H2 hang on A's ends. L is either a surplus fourth entry in P or
// the load between the outer terminals when the source sits where the bridge would.
const std::string R = "电阻10", H1 = "电阻11", H2 = "电阻12", L = "电灯1";

}  // namespace

// The two elements are not interchangeable here: A has both ends in the junctions and its slider
// outside, B its slider inside and one end outside. So the record is the same whichever is met
// first, with N∧ where A◎ stood and N∨ at B's free end.
TEST(BridgedEndsFirst, FamilyWirings) {
    // The first member is the end of A that leads into P, the last is B's free end. The sides
    // follow them: 左 for A○ and 右 for A● first, 左 for B● and 右 for B○ last. A bridge 3.0 wide
    // instead of one cell widens the record by 2.0, from 2.75 to 4.75. Two elements on A's ends
    // also give 4.75, one cell for each.
    const FamilyWiring cases[] = {
        {"A○ and B○ in P, A● and B◎ in Q",
         NodesOf({{A + "○", B + "○", R + "∧"},
                  {A + "●", B + "◎", R + "∨"},
                  {A + "◎", kSourceUp},
                  {B + "●", kSourceDown}}),
         "┤",
         {A + "○", R + "∧", B + "●"},
         {"左", "左"},
         2.75,
         3.125,
         NodesOf({{}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"the same with B● in P: N∨ where B○ stood",
         NodesOf({{A + "○", B + "●", R + "∧"},
                  {A + "●", B + "◎", R + "∨"},
                  {A + "◎", kSourceUp},
                  {B + "○", kSourceDown}}),
         "┤",
         {A + "○", R + "∧", B + "○"},
         {"左", "右"},
         2.75,
         3.125,
         NodesOf({{}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"the same with B met first: the reversed pair matches nothing",
         NodesOf({{B + "○", A + "○", R + "∧"},
                  {A + "●", B + "◎", R + "∨"},
                  {A + "◎", kSourceUp},
                  {B + "●", kSourceDown}}),
         "┤",
         {A + "○", R + "∧", B + "●"},
         {"左", "左"},
         2.75,
         3.125,
         NodesOf({{}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"a bridging record 3.0 wide",
         NodesOf({{A + "○", B + "○", "拟组件2∧"},
                  {A + "●", B + "◎", "拟组件2∨"},
                  {A + "◎", kSourceUp},
                  {B + "●", kSourceDown}}),
         "┤",
         {A + "○", "拟组件2∧", B + "●"},
         {"左", "左"},
         4.75,
         3.125,
         NodesOf({{}, {}, {"拟组件3∧", kSourceUp}, {"拟组件3∨", kSourceDown}}),
         1,
         {PseudoComponent{"拟组件2", "θ", {"变阻器5○", "变阻器6○"}, {"左", "右"}, 0, 3.0, 1.0}}},
        {"elements on both ends of A, A● and B● leading into P",
         NodesOf({{A + "●", H1 + "∧"},
                  {H1 + "∨", B + "●", R + "∧"},
                  {A + "○", H2 + "∧"},
                  {H2 + "∨", B + "◎", R + "∨"},
                  {A + "◎", kSourceUp},
                  {B + "○", kSourceDown}}),
         "┞",
         {A + "●", R + "∧", H1 + "∨", H2 + "∧", B + "○"},
         {"右", "右"},
         4.75,
         3.125,
         NodesOf({{}, {}, {}, {}, {N + "∧", kSourceUp}, {N + "∨", kSourceDown}})},
        {"a fourth entry in P", NodesOf({{A + "○", B + "○", R + "∧", L + "∧"},
                                         {A + "●", B + "◎", R + "∨"},
                                         {A + "◎", kSourceUp},
                                         {B + "●", kSourceDown},
                                         {L + "∨"}})},
        {"the folded source as the bridge", NodesOf({{A + "○", B + "○", kSourceUp},
                                                     {A + "●", B + "◎", kSourceDown},
                                                     {A + "◎", L + "∧"},
                                                     {B + "●", L + "∨"}})},
        {"a three-terminal part as the third entries", NodesOf({{A + "○", B + "○", C + "○"},
                                                                {A + "●", B + "◎", C + "●"},
                                                                {A + "◎", kSourceUp},
                                                                {B + "●", kSourceDown}})},
    };
    // The cases above make two of these eight kinds, ┤ and ┞; the list is the same for wirings
    // that expect no kind.
    for (const FamilyWiring& c : cases) ExpectFamilyWiring(c, "┤ ├ ┥ ┝ ┦ ┞ ┧ ┟");
}
