/*
 * Runs each wiring on its own table and node copy through ReduceThreeTerminalPairs and compares
 * the outcome with what the wiring states. The table starts with the folded source and the given
 * records, so the record that the pass makes lands right behind them. That record's name then
 * replaces the placeholders in the expected nodes before the nodes are compared.
 */
#include "pair_family_wirings.h"

#include <gtest/gtest.h>

#include "analysis/terminal_names.h"
#include "diagram/pairs/pair_pass.h"
#include "pair_test_nodes.h"
#include "platform/text.h"

namespace pair_family {

PseudoComponent Record(int number, const std::string& kind, double width, double height) {
    return PseudoComponent{"拟组件" + std::to_string(number), kind, {}, {}, 0, width, height};
}

namespace {

// Only entries that are exactly N∧ or N∨ change, and the pole is kept: with the name 拟组件2, N∨
// becomes 拟组件2∨.
NodeList WithRecordName(const NodeList& nodes, const std::string& name) {
    NodeList out = nodes;
    for (Node& node : out)
        for (std::string& entry : node.terminals)
            if (entry == "N∧" || entry == "N∨") entry = name + PoleSuffix(entry);
    return out;
}

}  // namespace

void ExpectWirings(const std::vector<Wiring>& wirings, const std::string& familyKinds,
                   const List<PseudoComponent>& records) {
    const TextList kinds = text::Split(familyKinds, " ");
    for (const Wiring& w : wirings) {
        SCOPED_TRACE(std::string(w.what) + ": " + NodesText(w.nodes));
        PseudoComponentTable table{PseudoComponent{"拟电源1", "", {}, {}, 0, 1.0, 1.0}};
        for (const PseudoComponent& r : records) table.Append(r);
        int32_t counter = table.Count();
        // Taken before the pass raises the counter; with the source alone it is 2.
        const int made = counter + 1;
        NodeList nodes = w.nodes;
        const int result = ReduceThreeTerminalPairs(nodes, table, counter);
        if (w.kind.empty()) {
            for (int k = made; k <= table.Count(); ++k)
                EXPECT_FALSE(kinds.Contains(table[k].kindCode)) << "made " << table[k].kindCode;
            continue;
        }
        // A failed ASSERT leaves the function, so table[made] is read only when it exists.
        ASSERT_EQ(result, 1);
        ASSERT_EQ(table.Count(), made);
        const PseudoComponent& record = table[made];
        EXPECT_EQ(record.kindCode, w.kind);
        EXPECT_EQ(record.members, w.members) << text::Join(record.members, ", ");
        EXPECT_EQ(record.sides, w.sides) << text::Join(record.sides, ", ");
        EXPECT_DOUBLE_EQ(record.width, w.width);
        EXPECT_DOUBLE_EQ(record.height, w.height);
        EXPECT_EQ(nodes, WithRecordName(w.after, record.name)) << NodesText(nodes);
    }
}

}  // namespace pair_family
