#pragma once
// The arrangement rows of group_arrangements.h in the form the three-terminal group pass
// evaluates: terms as symbols, tests as conditions, sizes as small expression trees and node
// rewrites as pairs of terms. Role names are bound to A or B here, so every rule speaks of A
// and B only.
#include <string>

#include "diagram/group_arrangements.h"
#include "platform/list.h"

enum class GroupSymbol {
    kElement,  // X's own name
    kRoundEnd,
    kMiddle,
    kDotEnd,
    kHangingRound,
    kHangingMiddle,
    kHangingDot,
    kBranchA,
    kBranchB,
    kNewUp,    // N∧
    kNewDown,  // N∨
};
inline constexpr int kGroupSymbolCount = 11;

struct GroupTerm {
    GroupSymbol symbol = GroupSymbol::kElement;
    bool opposite = false;  // Opp(symbol)
    bool operator==(const GroupTerm&) const = default;
};

struct GroupCondition {
    enum class Kind { kSet, kNodeHolds, kShareNode };
    Kind kind = Kind::kSet;
    GroupTerm first;
    GroupTerm second;  // kShareNode only
    bool operator==(const GroupCondition&) const = default;
};

// A size formula as a tree kept in one list; children come before their parent.
struct GroupFormula {
    struct Step {
        enum class Op { kNumber, kWidth, kHeight, kSum, kMax };
        Op op = Op::kNumber;
        GroupTerm term;     // kWidth, kHeight
        double number = 0;  // kNumber
        int left = 0;       // kSum, kMax: 1-based steps
        int right = 0;
        bool operator==(const Step&) const = default;
    };
    List<Step> steps;
    int root = 0;
    bool operator==(const GroupFormula&) const = default;
};

struct GroupRewritePair {
    GroupTerm find;
    bool deleted = false;
    GroupTerm replacement;  // unless deleted
    bool operator==(const GroupRewritePair&) const = default;
};

struct GroupRule {
    int number = 0;
    GroupFamily family = GroupFamily::kClosingLoop;
    List<GroupCondition> test;
    std::string kind;
    List<GroupTerm> members;
    std::string side;
    GroupFormula width;
    GroupFormula height;
    List<List<GroupRewritePair>> rewrite;  // one list per rewrite call, in order
    bool operator==(const GroupRule&) const = default;
};

// The rules in the order of trial, read once from GroupArrangements(). A row that cannot be
// read stops the program: the rows are fixed, so that is a fault of this build.
const List<GroupRule>& GroupRules();
// Rule n (1-based, as in GroupArrangements()), read from its row on first use: the pass reads
// only the rows it tries.
const GroupRule& GroupRuleAt(int n);

// The terminal the junction node of a family is built around; the closing-loop family has
// none and gives X◎ (unused).
GroupTerm FamilyAnchor(GroupFamily family);
