#pragma once
// Builds, from a pair rule's own condition, the smallest wiring of two three-terminal elements
// on which that condition holds, so that a test can fire every rule of the chain without a
// hand-made fixture per rule.
//
// Each alternative of the condition (its disjunctive form) gives one wiring:
//   - Paired(Ap,Bq): a node of exactly Ap and Bq;
//   - Shared(Ap,Bq) and Meets(x,y): a node holding both that leads on into the rest of the
//     circuit (an outer terminal joins it);
//   - a Hanger that the row reads: a node of exactly the pole and one terminal of a resistor;
//   - a Third that the row reads: a node of exactly its two arguments and one resistor terminal;
//   - t = Far(u) and Far(t) = u: the two are the ends of one resistor;
//   - every other terminal, of A, B or a resistor, sits in a node of its own that leads on.
// Outer terminals are poles of parts outside the pair ("外1◎", "外2◎", ...), so none of them
// ever hangs on a pole or stands third in a node. Negated tests add nothing; the caller checks
// that the condition holds on the result.
#include <string>

#include "analysis/nodes.h"
#include "diagram/pairs/pair_rule_notation.h"
#include "platform/list.h"

struct RuleWiring {
    NodeList nodes;
    std::string alternative;  // the alternative of the condition it was built for
};

inline const std::string kOuterPartPrefix = "外";
inline const std::string kLinkPartPrefix = "电阻";

// Appends one wiring per alternative of the rule's condition; an alternative that cannot be
// built (it needs a node of two entries and of three, or Far of a three-terminal pole) adds a
// message to `problems` instead.
void BuildRuleWirings(const PairCase& rule, const std::string& a, const std::string& b,
                      List<RuleWiring>& wirings, TextList& problems);
