/*
 * Tests the arrangement checker itself. Every registered kind must come through it without a
 * fault, and small kinds written as notation text show that it reports what it should. Each such
 * text is parsed into a kind, the kind is run through CheckArrangement, and the faults are joined
 * into one string, which is either compared with empty or searched for an expected fragment.
 */
#include "diagram/render/arrangement_harness.h"

#include <gtest/gtest.h>

#include <memory>

#include "diagram/render/arrangement_notation.h"

namespace {

// Null unless the text yields exactly one kind, so callers assert on the result before
// dereferencing it.
std::unique_ptr<ArrangementKind> KindOf(const std::string& rows) {
    std::vector<std::string> errors;
    auto kinds = ParseArrangementRows("test rows", rows, errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    return kinds.size() == 1 ? std::move(kinds.front()) : nullptr;
}

std::string Joined(const std::vector<std::string>& faults) {
    std::string s;
    for (const std::string& f : faults) s += f + "\n";
    return s;
}

TEST(ArrangementHarness, EveryRegisteredKindPasses) {
    const std::vector<const ArrangementKind*> kinds = AllArrangements();
    // Without a floor on the count, an empty registry would pass, since the loop would have
    // nothing to check.
    EXPECT_GE(kinds.size(), 29u);
    for (const ArrangementKind* kind : kinds)
        for (const std::string& fault : CheckArrangement(*kind)) ADD_FAILURE() << fault;
}

// Two members in series between the leads; each case breaks one step.
const char* const kSeriesPair = R"(
kind -
members 2
fill w1 + w2 + 0.5 by max(h1, h2)
by pole
∧:
  1. line X .. int(X + u/4) at int(Y + H/2)
  2. place M1 at (int(X + u/4), Y), size u·w1 × H
  3. place M2 at (int(X + u/4 + u·w1), Y), size u·w2 × H
  4. line int(X + W − u/4) .. int(X + W + 1) at int(Y + H/2)
∨ = mirror of ∧, order M2′, M1′
)";

TEST(ArrangementHarness, RejectsBrokenRows) {
    // The unbroken row has to pass first; otherwise a fault found below might not come from the
    // edit.
    auto sound = KindOf(kSeriesPair);
    ASSERT_TRUE(sound);
    EXPECT_EQ(Joined(CheckArrangement(*sound)), "");

    // One edit of kSeriesPair: the first `from` becomes `to`, and `fault` is a fragment the report
    // must contain.
    struct Broken {
        const char* what;
        std::string from, to;
        const char* fault;
    };
    // With X = 40, Y = 30, u = 96, v = 56 and 1 x 1 members, W = 2.5 · 96 = 240 and H = 56. Leads
    // run at y = 58, M1 spans x 64 to 160 and M2 160 to 256. The first case ends its wire at 289,
    // so its last pixel is 288, past the limit of 281.
    const std::vector<Broken> cases = {
        {"a wire past the right edge", "4. line int(X + W − u/4) .. int(X + W + 1)",
         "4. line int(X + W − u/4) .. int(X + W + 9)",
         "∧, all members 1 x 1: step 4: wire (256, 58) .. (288, 58) outside the rectangle"},
        {"a member placed apart", "3. place M2 at (int(X + u/4 + u·w1), Y)",
         "3. place M2 at (int(X + u/4 + u·w1 + 5), Y)", "M1's right end at (160, 58) is wired to nothing"},
        {"a member placed apart, not joined", "3. place M2 at (int(X + u/4 + u·w1), Y)",
         "3. place M2 at (int(X + u/4 + u·w1 + 5), Y)", "M2 is not joined to the left lead"},
        {"boxes on top of each other", "3. place M2 at (int(X + u/4 + u·w1), Y)",
         "3. place M2 at (int(X + u/4 + u·w1/2), Y)", "the boxes of M1 and M2 overlap"},
        {"a dot off the wires", "4. line int(X + W − u/4) .. int(X + W + 1) at int(Y + H/2)",
         "4. line int(X + W − u/4) .. int(X + W + 1) at int(Y + H/2); dot at (int(X + W/2), Y)",
         "step 4: dot (160, 30) on no wire"},
        {"a three-wire junction without its dot",
         "4. line int(X + W − u/4) .. int(X + W + 1) at int(Y + H/2)",
         "4. line int(X + W − u/4) .. int(X + W + 1) at int(Y + H/2); line int(X + W − u/8) at Y .. int(Y + "
         "H/2)",
         "step 4: 3 wires meet at (268, 58) without a junction dot"},
    };
    for (const Broken& c : cases) {
        std::string rows = kSeriesPair;
        ASSERT_NE(rows.find(c.from), std::string::npos) << c.what;
        rows.replace(rows.find(c.from), c.from.size(), c.to);
        auto kind = KindOf(rows);
        ASSERT_TRUE(kind) << c.what;
        const std::string faults = Joined(CheckArrangement(*kind));
        // A search, not an equality, because one edit may cause several faults: the two cases that
        // shift M2 by 5 share an edit and look for different lines.
        EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << "\n" << faults;
    }
    // A variant that is not the image it is declared to be.
    sound->images.front().mirror = false;
    // The drawing of ∨ still has M1 at x = 160, while an unmirrored image would keep it at 64.
    EXPECT_NE(Joined(CheckArrangement(*sound))
                  .find("∨ is not the image of ∧: M1 is not placed where the image puts it"),
              std::string::npos);
}

TEST(ArrangementHarness, DeclaredOpenEndsPass) {
    std::string rows = kSeriesPair;
    const std::string lead = "  4. line int(X + W − u/4) .. int(X + W + 1) at int(Y + H/2)\n";
    // Removing step 4 leaves both M2's right end and the right lead without a wire, so the
    // declaration below has to name both.
    rows.replace(rows.find(lead), lead.size(), "");
    auto unwired = KindOf(rows);
    ASSERT_TRUE(unwired);
    EXPECT_NE(Joined(CheckArrangement(*unwired)).find("M2's right end"), std::string::npos);
    // Declared in the written variant, the image turns them over with the drawing.
    rows.replace(rows.find("∧:"), std::string("∧:").size(), "∧:\n  open M2 right, lead right");
    auto declared = KindOf(rows);
    ASSERT_TRUE(declared);
    EXPECT_EQ(Joined(CheckArrangement(*declared)), "");
}

}  // namespace
