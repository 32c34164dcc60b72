// Every rule of the pair chain through the whole generation: each rule's own minimal wiring, as a
// lab scene with its outer nodes on the source's poles, is reduced and planned; where the rule's
// kind is made, its record must be as large as its drawing fills and stand for real terminals,
// and the diagram must be drawn as one connected figure. Random circuits seldom reach most of
// these kinds. Each wiring runs twice, its outer nodes once on one pole and once on the other, so
// that the record is drawn through both of its terminals.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "analysis/terminal_names.h"
#include "diagram/pairs/pair_rules.h"
#include "pairs/minimal_wiring.h"
#include "pairs/pair_test_nodes.h"
#include "plan_drawing_check.h"
#include "platform/text.h"
#include "record_checks.h"
#include "wiring_scene.h"

namespace {

struct Generation {
    DiagramPlan plan;
    std::string firstPass;  // the first pass that changed the nodes
};

Generation Generate(const NodeList& nodes, bool upFirst) {
    Generation run;
    DiagramObserver observer;
    observer.afterPass = [&run](const DiagramPassEvent& e) {
        if (e.result == 1 && run.firstPass.empty()) run.firstPass = std::string(e.pass.name);
    };
    run.plan = PlanDiagram(SceneOfNodes(nodes, upFirst).Source(), {}, &observer);
    return run;
}

// The wiring with its parts grown into records, so that the rule's sizes and the drawing meet
// members that are not one cell square.
enum class Grown { No, ResistorsInSeries, ResistorsInParallel, AMerged, BMerged };

NodeList Grow(const NodeList& nodes, Grown how) {
    NodeList out = nodes, joints;
    auto partner = [](const std::string& owner) {
        // 电阻k gets 电阻(k + 50); A and B get a rheostat and a switch of their own.
        if (owner == "变阻器1") return std::string("变阻器7");
        if (owner == "双掷2") return std::string("双掷8");
        return "电阻" + std::to_string(50 + std::stoi(owner.substr(std::string("电阻").size())));
    };
    for (Node& node : out) {
        TextList added;
        for (std::string& entry : node.terminals) {
            const std::string owner = ComponentOfTerminal(entry), pole = PoleSuffix(entry);
            const bool resistor = text::StartsWith(owner, kLinkPartPrefix);
            if (how == Grown::ResistorsInSeries && resistor && pole == kPoleDown) {
                joints.Append(Node{TextList{entry, partner(owner) + kPoleUp}});
                entry = partner(owner) + kPoleDown;
            } else if ((how == Grown::ResistorsInParallel && resistor) ||
                       (how == Grown::AMerged && owner == "变阻器1") ||
                       (how == Grown::BMerged && owner == "双掷2")) {
                added.Append(partner(owner) + pole);
            }
        }
        for (const std::string& entry : added) node.terminals.Append(entry);
    }
    for (const Node& joint : joints) out.Append(joint);
    return out;
}

TEST(PairChainGeneration, EveryRulesKindIsMadeSizedResolvedAndDrawnFromItsOwnWiring) {
    const List<PairCase>& chain = PairRules().cases;
    std::set<std::string> kinds;
    for (const PairCase& rule : chain) {
        kinds.insert(rule.kind);
        // What became of the wirings where the kind was not made: no other pass may take them all.
        std::string missed;
        bool fired = false;
        List<RuleWiring> wirings;
        TextList problems;
        BuildRuleWirings(rule, "变阻器1", "双掷2", wirings, problems);
        for (const RuleWiring& wiring : wirings)
            for (bool upFirst : {true, false}) {
                SCOPED_TRACE("case " + std::to_string(rule.number) + " \"" + rule.kind + "\" on " +
                             NodesText(wiring.nodes) + (upFirst ? "" : ", outer nodes on the poles swapped"));
                const Generation run = Generate(wiring.nodes, upFirst);
                const PseudoComponentTable& table = run.plan.table;
                bool made = false;
                for (const PseudoComponent& r : table) {
                    made = made || r.kindCode == rule.kind;
                    for (const std::string& fault : RecordFaults(r, table)) ADD_FAILURE() << fault;
                }
                if (!made) {
                    std::string kindsMade;
                    for (int i = 2; i <= table.Count(); ++i) kindsMade += table[i].kindCode;
                    missed += " " + run.firstPass + " first, made \"" + kindsMade + "\";";
                    continue;
                }
                fired = true;
                EXPECT_EQ(run.plan.result, 0) << run.plan.refusalMessage;
                for (const std::string& fault : PlanDrawingFaults(run.plan)) ADD_FAILURE() << fault;
            }
        EXPECT_TRUE(fired) << "case " << rule.number << " \"" << rule.kind << "\" is never made:" << missed;
    }
    EXPECT_EQ(kinds.size(), 140u);
}

// The same wirings with grown members, where a rule's size formula and its drawing's fill can
// part (a width read for a height shows only on members that are not square): every record must
// still be as large as its drawing fills, and the diagram connected.
TEST(PairChainGeneration, GrownMembersKeepRecordSizesAndDrawingsWhole) {
    const List<PairCase>& chain = PairRules().cases;
    struct Variant {
        Grown how;
        const char* what;
        int rulesMade = 0;
    };
    Variant variants[] = {{Grown::ResistorsInSeries, "every resistor two in series"},
                          {Grown::ResistorsInParallel, "every resistor two in parallel"},
                          {Grown::AMerged, "A merged with a rheostat of like wiring"},
                          {Grown::BMerged, "B merged with a switch of like wiring"}};
    for (Variant& v : variants)
        for (const PairCase& rule : chain) {
            List<RuleWiring> wirings;
            TextList problems;
            BuildRuleWirings(rule, "变阻器1", "双掷2", wirings, problems);
            bool made = false;
            for (const RuleWiring& wiring : wirings)
                for (bool upFirst : {true, false}) {
                    const NodeList nodes = Grow(wiring.nodes, v.how);
                    SCOPED_TRACE(std::string(v.what) + ": case " + std::to_string(rule.number) + " \"" +
                                 rule.kind + "\" on " + NodesText(nodes) +
                                 (upFirst ? "" : ", outer nodes on the poles swapped"));
                    const Generation run = Generate(nodes, upFirst);
                    const PseudoComponentTable& table = run.plan.table;
                    bool here = false;
                    for (const PseudoComponent& r : table) {
                        here = here || r.kindCode == rule.kind;
                        for (const std::string& fault : RecordFaults(r, table)) ADD_FAILURE() << fault;
                    }
                    if (!here || run.plan.result != 0) continue;
                    made = true;
                    for (const std::string& fault : PlanDrawingFaults(run.plan)) ADD_FAILURE() << fault;
                }
            v.rulesMade += made ? 1 : 0;
        }
    // Grown members change no rule's pattern, so every rule's kind is still made.
    for (const Variant& v : variants) EXPECT_EQ(v.rulesMade, chain.Count()) << v.what;
}

}  // namespace
