// Every rule of the chain, present now or added later, is fired on a wiring built from its own
// condition, and the firing is checked against what every pair reduction must leave behind.
#include <gtest/gtest.h>

#include <map>

#include "analysis/terminal_names.h"
#include "diagram/pairs/pair_descriptors.h"
#include "diagram/pairs/pair_rule_interpreter.h"
#include "diagram/pairs/pair_rules.h"
#include "minimal_wiring.h"
#include "pair_test_nodes.h"
#include "platform/text.h"

namespace {

const std::string kA = "变阻器1";
const std::string kB = "双掷2";

int Occurrences(const NodeList& nodes, const std::string& terminal) {
    int n = 0;
    for (const Node& node : nodes)
        for (const std::string& entry : node.terminals) n += entry == terminal ? 1 : 0;
    return n;
}

bool HasOuterTerminal(const Node& node) {
    for (const std::string& entry : node.terminals)
        if (text::StartsWith(entry, kOuterPartPrefix)) return true;
    return false;
}

// The side entry that a member at the first (index 0) or last (index 1) place asks for: an end
// of A or B faces N∧ from the left when it is ○ and from the right when it is ●, and the other
// way round at the last place; "" for a slider, whose entry the rule chooses.
std::string SideOfEndMember(const std::string& member, int place, std::string& problem) {
    const std::string owner = ComponentOfTerminal(member), pole = PoleSuffix(member);
    if (owner != kA && owner != kB) {
        problem = "the member " + member + " at an end is no pole of A or B";
        return {};
    }
    if (pole == "◎") return {};
    const bool first = pole == "○";
    return (place == 0) == first ? "左" : "右";
}

void CheckFiring(const PairCase& rule, const RuleWiring& wiring, const List<PairCase>& chain) {
    PairDescriptors pair;
    ComputePairDescriptors(wiring.nodes, kA, kB, pair);
    RuleScope scope;
    const PairCase* first = FirstHoldingPairCase(chain, pair, scope);
    ASSERT_NE(first, nullptr) << "the condition does not hold on its own wiring";
    ASSERT_EQ(first->number, rule.number) << "an earlier rule fires first";

    TextList members;
    for (const RuleTerm& m : rule.members) {
        members.Append(EvaluateRuleTerm(m, scope));
        EXPECT_FALSE(members.Last().empty()) << "member " << RuleTermText(m, rule.bindings) << " is empty";
    }
    const std::array<std::string, 2> sides = ChoosePairSides(rule, scope);
    for (int place = 0; place < 2; ++place) {
        std::string problem;
        const std::string wanted = SideOfEndMember(place == 0 ? members[1] : members.Last(), place, problem);
        EXPECT_TRUE(problem.empty()) << problem;
        if (!wanted.empty()) {
            EXPECT_EQ(sides[static_cast<size_t>(place)], wanted) << "side entry " << place + 1;
        }
    }

    PseudoComponentTable table;
    table.Append(PseudoComponent{"拟电源1", "", {}, {}, 0, 1.0, 1.0});
    int32_t counter = 1;
    NodeList nodes = wiring.nodes;
    const std::string name = FirePairCase(rule, scope, nodes, table, counter);
    SCOPED_TRACE("after: " + NodesText(nodes));

    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(counter, 2);
    const PseudoComponent& made = table[2];
    EXPECT_EQ(made.name, "拟组件2");
    EXPECT_EQ(name, made.name);
    EXPECT_EQ(made.kindCode, rule.kind);
    EXPECT_EQ(made.members.Count(), static_cast<int>(rule.members.size()));
    EXPECT_EQ(made.value, 0.0);
    EXPECT_GT(made.width, 0.0);
    EXPECT_GT(made.height, 0.0);

    for (const std::string& element : {kA, kB})
        for (int p = 0; p < kPoleCount; ++p)
            EXPECT_EQ(Occurrences(nodes, element + PairPoleSuffix(p)), 0)
                << element + PairPoleSuffix(p) << " is left";
    const bool threeTerminal = rule.kind == kThreeTerminalPairKind;
    for (const char* pole : {"∧", "∨", "○", "◎", "●"}) {
        const bool made2 = std::string(pole) == "∧" || std::string(pole) == "∨";
        EXPECT_EQ(Occurrences(nodes, name + pole), made2 != threeTerminal ? 1 : 0) << name + pole;
    }

    // Elements the rule absorbs lose both terminals; outer parts keep theirs.
    std::map<std::string, int> before, after;
    for (const Node& node : wiring.nodes)
        for (const std::string& entry : node.terminals) ++before[ComponentOfTerminal(entry)];
    for (const Node& node : nodes)
        for (const std::string& entry : node.terminals) ++after[ComponentOfTerminal(entry)];
    for (const auto& [owner, count] : before) {
        if (owner == kA || owner == kB) continue;
        const int left = after.count(owner) ? after[owner] : 0;
        if (text::StartsWith(owner, kOuterPartPrefix)) {
            EXPECT_EQ(left, count) << owner << " lost a terminal";
        } else {
            EXPECT_TRUE(left == 0 || left == count) << owner << " kept only one terminal";
        }
    }

    // An outer node that loses an entry gains a terminal of the new element in its place.
    for (int k = 1; k <= nodes.Count(); ++k) {
        const Node& was = wiring.nodes[k];
        if (!HasOuterTerminal(was)) continue;
        bool lost = false, gained = false;
        for (const std::string& entry : was.terminals) lost = lost || !nodes[k].terminals.Contains(entry);
        for (const std::string& entry : nodes[k].terminals)
            gained = gained || ComponentOfTerminal(entry) == name;
        if (lost) {
            EXPECT_TRUE(gained) << "outer node " << k << " lost an entry and gained no terminal of " << name;
        }
    }
}

}  // namespace

TEST(PairRuleHarness, EveryRuleFiresAloneOnItsOwnWiringAndLeavesCleanNodes) {
    const List<PairCase>& chain = PairRules().cases;
    ASSERT_FALSE(chain.IsEmpty());
    for (const PairCase& rule : chain) {
        List<RuleWiring> wirings;
        TextList problems;
        BuildRuleWirings(rule, kA, kB, wirings, problems);
        for (const std::string& p : problems) ADD_FAILURE() << rule.file << ":" << rule.line << ": " << p;
        EXPECT_FALSE(wirings.IsEmpty()) << "case " << rule.number;
        for (const RuleWiring& wiring : wirings) {
            SCOPED_TRACE(rule.file + ":" + std::to_string(rule.line) + ": case " +
                         std::to_string(rule.number) + " on " + wiring.alternative + ": " +
                         NodesText(wiring.nodes));
            CheckFiring(rule, wiring, chain);
        }
    }
}
