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

}  // namespace
