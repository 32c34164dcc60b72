#pragma once
// The arrangements that the three-terminal group pass recognises, kept as written data so that
// each row can be read against the circuit it describes. group_rules.h turns the rows into the
// form the pass evaluates.
//
// Notation used in every text column:
//   X                the three-terminal element (only inside w(...) and h(...))
//   X○, X◎, X●       its terminals
//   H○, H◎, H●       the terminals hanging alone with X○, X◎, X● (empty when there is none)
//   A, B             the two entries of the junction node beside its anchor, in node order
//   R◎, R●, R○,      role names; the roles column binds each to A or B ("R◎=A R●=B")
//   S○, S●
//   N∧, N∨           the two terminals of the record being made
//   Opp(t)           the other pole of a two-terminal element
// Tests are conditions joined by ";": "t set" (t is not empty), "j holds t" (the node under
// trial holds t), "t ~ u" (some one node holds both). Sizes are sums taken left to right of
// numbers, w(t), h(t) and max(a, b), where max keeps a unless b exceeds it by more than 1e-7.
// Rewrites are the node rewrite calls joined by "|", each a list of "t → u" or "t → deleted".
#include <span>

// The families in the order they are tried at one node. Every family after the first starts
// from a junction node of exactly three entries built around its anchor terminal.
enum class GroupFamily {
    kClosingLoop,     // elements on X's terminals whose far ends close back on X
    kMiddlePair,      // two elements leave X◎'s node, one for each side of X
    kMiddleJunction,  // the element on X◎ leads to a junction of two elements, one for each side
    kFromRoundEnd,    // two elements leave X○'s node for the ◎ and ● sides
    kBeyondRoundEnd,  // the same, from the far end of the element on X○
    kFromDotEnd,      // two elements leave X●'s node for the ◎ and ○ sides
    kBeyondDotEnd,    // the same, from the far end of the element on X●
};

struct GroupArrangement {
    int number;  // 1-based place in the order of trial
    GroupFamily family;
    const char* roles;
    const char* test;
    const char* kind;
    const char* members;
    const char* side;
    const char* width;
    const char* height;
    const char* rewrite;
};

// All arrangements in the order in which they are tried at one node; one family's rows are
// contiguous.
std::span<const GroupArrangement> GroupArrangements();
