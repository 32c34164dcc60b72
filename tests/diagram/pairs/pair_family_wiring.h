#pragma once
// One wiring run through the whole pair pass, with the record the pass should make last and the
// nodes it should leave; or, for a wiring that a family must not claim, the family's kinds that
// no record may carry.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/pseudo_components.h"
#include "diagram/pairs/pair_pass.h"
#include "pair_test_nodes.h"
#include "platform/list.h"
#include "platform/text.h"

inline const std::string kSourceUp = "拟电源1∧";
inline const std::string kSourceDown = "拟电源1∨";

struct FamilyWiring {
    const char* what = "";
    NodeList nodes{};
    std::string kind{};  // of the last record made; "" when no record may be of the family's kinds
    TextList members{}, sides{};
    double width = 0, height = 0;
    NodeList after{};
    int made = 1;                      // records the pass makes
    List<PseudoComponent> existing{};  // records made before the pass, after the folded source
};

inline void ExpectFamilyWiring(const FamilyWiring& c, std::string_view familyKinds) {
    SCOPED_TRACE(c.what);
    PseudoComponentTable table{PseudoComponent{"拟电源1", "", {}, {}, 0, 1.0, 1.0}};
    for (const PseudoComponent& record : c.existing) table.Append(record);
    int32_t counter = table.Count();
    const int before = table.Count();
    NodeList nodes = c.nodes;
    const int result = ReduceThreeTerminalPairs(nodes, table, counter);

    if (c.kind.empty()) {
        const TextList kinds = text::Split(std::string(familyKinds), " ");
        for (int k = before + 1; k <= table.Count(); ++k)
            EXPECT_FALSE(kinds.Contains(table[k].kindCode)) << "made " << table[k].kindCode;
        return;
    }
    ASSERT_EQ(result, 1);
    ASSERT_EQ(table.Count(), before + c.made);
    EXPECT_EQ(counter, table.Count());
    const PseudoComponent& made = table.Last();
    EXPECT_EQ(made.name, "拟组件" + std::to_string(table.Count()));
    EXPECT_EQ(made.kindCode, c.kind);
    EXPECT_EQ(text::Join(made.members, ", "), text::Join(c.members, ", "));
    EXPECT_EQ(text::Join(made.sides, ","), text::Join(c.sides, ","));
    EXPECT_DOUBLE_EQ(made.width, c.width);
    EXPECT_DOUBLE_EQ(made.height, c.height);
    EXPECT_EQ(made.value, 0.0);
    EXPECT_EQ(nodes, c.after) << NodesText(nodes);
}
