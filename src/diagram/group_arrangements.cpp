/*
 * Holds the table that drives the three-terminal group pass, one row per arrangement, and hands it
 * out as a read-only span. The texts are data for the reader in group_rules.cpp, which parses them
 * at run time, so a misspelt symbol compiles and shows up only when its row is read. Rows 1 to 9
 * form the first family and each later family has eight rows. A row's number equals its place in
 * the array, and both the order of trial and lookup by number depend on that, so an inserted row
 * means renumbering those after it.
 */
#include "diagram/group_arrangements.h"

namespace {

using F = GroupFamily;

// clang-format off
const GroupArrangement kArrangements[] = {
    // An element across two terminals of X, or two elements on X whose far ends meet.
    {1, F::kClosingLoop, "",
     "H○ set; j holds Opp(H○); j holds X●",
     "α", "X◎, H○", "右",
     "(w(H○) + w(X)) + 0.75", "max(h(H○), h(X)) + 0.25",
     "X◎ → N∧, X● → N∨, X○ → deleted, H○ → deleted, Opp(H○) → deleted"},
    {2, F::kClosingLoop, "",
     "H● set; j holds Opp(H●); j holds X○",
     "α", "X◎, H●", "左",
     "(w(H●) + w(X)) + 0.75", "max(h(H●), h(X)) + 0.25",
     "X◎ → N∧, X○ → N∨, X● → deleted, H● → deleted, Opp(H●) → deleted"},
    {3, F::kClosingLoop, "",
     "H◎ set; j holds Opp(H◎); j holds X●",
     "ε", "X○, H◎", "左",
     "(w(H◎) + w(X)) + 0.5", "h(H◎) + h(X)",
     "X○ → N∧, X● → N∨, X◎ → deleted, H◎ → deleted, Opp(H◎) → deleted"},
    {4, F::kClosingLoop, "",
     "H◎ set; j holds Opp(H◎); j holds X○",
     "ε", "X●, H◎", "右",
     "(w(H◎) + w(X)) + 0.5", "h(H◎) + h(X)",
     "X● → N∧, X○ → N∨, X◎ → deleted, H◎ → deleted, Opp(H◎) → deleted"},
    {5, F::kClosingLoop, "",
     "H○ set; j holds Opp(H○); j holds X◎",
     "γ", "X●, H○", "右",
     "(w(H○) + w(X)) + 0.25", "max(h(H○), h(X)) + 0.25",
     "X● → N∧, X◎ → N∨, X○ → deleted, H○ → deleted, Opp(H○) → deleted"},
    {6, F::kClosingLoop, "",
     "H● set; j holds Opp(H●); j holds X◎",
     "γ", "X○, H●", "左",
     "(w(H●) + w(X)) + 0.25", "max(h(H●), h(X)) + 0.25",
     "X○ → N∧, X◎ → N∨, X● → deleted, H● → deleted, Opp(H●) → deleted"},
    {7, F::kClosingLoop, "",
     "H○ set; H● set; j holds Opp(H○); j holds Opp(H●)",
     "β", "X◎, Opp(H○), H●", "左",
     "((w(X) + w(H○)) + w(H●)) + 0.75", "max(h(X), max(h(H○), h(H●))) + 0.25",
     "X◎ → N∧, X○ → deleted, X● → deleted"
     " | H○ → deleted, Opp(H○) → N∨, H● → deleted, Opp(H●) → deleted"},
    {8, F::kClosingLoop, "",
     "H○ set; H◎ set; j holds Opp(H○); j holds Opp(H◎)",
     "ζ", "X●, H○, H◎", "右",
     "(max(w(H○), w(H◎)) + w(X)) + 0.5", "max(h(H○), h(X)) + h(H◎)",
     "X● → N∧, X○ → deleted, X◎ → deleted, H◎ → deleted, Opp(H◎) → N∨"
     " | H○ → deleted, Opp(H○) → deleted"},
    {9, F::kClosingLoop, "",
     "H◎ set; H● set; j holds Opp(H●); j holds Opp(H◎)",
     "ζ", "X○, H●, H◎", "左",
     "(max(w(H●), w(H◎)) + w(X)) + 0.5", "max(h(H●), h(X)) + h(H◎)",
     "X○ → N∧, X● → deleted, X◎ → deleted, H◎ → deleted, Opp(H◎) → N∨"
     " | H● → deleted, Opp(H●) → deleted"},

    // X◎'s node holds two elements, S○ returning to the ○ side and S● to the ● side.
    {10, F::kMiddlePair, "S○=A S●=B",
     "Opp(A) ~ X○; Opp(B) ~ X●",
     "☆", "X○, Opp(S○), S●", "左",
     "w(A) + w(B) + w(X) + 0.5", "max(h(A), h(B)) + h(X)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted,"
     " Opp(S○) → N∧, Opp(S●) → N∨"},
    {11, F::kMiddlePair, "S○=B S●=A",
     "Opp(B) ~ X○; Opp(A) ~ X●",
     "☆", "X○, Opp(S○), S●", "左",
     "w(A) + w(B) + w(X) + 0.5", "max(h(A), h(B)) + h(X)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted,"
     " Opp(S○) → N∧, Opp(S●) → N∨"},
    {12, F::kMiddlePair, "S○=A S●=B",
     "Opp(A) ~ Opp(H○); Opp(B) ~ X●",
     "△", "X○, Opp(H○), Opp(S○), S●", "左",
     "max(w(S○), w(H○)) + w(S●) + w(X) + 0.5", "max(h(S○), h(S●)) + max(h(X), h(H○))",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted,"
     " H○ → deleted, Opp(H○) → deleted, Opp(S○) → N∧, Opp(S●) → N∨"},
    {13, F::kMiddlePair, "S○=B S●=A",
     "Opp(B) ~ Opp(H○); Opp(A) ~ X●",
     "△", "X○, Opp(H○), Opp(S○), S●", "左",
     "max(w(S○), w(H○)) + w(S●) + w(X) + 0.5", "max(h(S○), h(S●)) + max(h(X), h(H○))",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted,"
     " H○ → deleted, Opp(H○) → deleted, Opp(S○) → N∧, Opp(S●) → N∨"},
    {14, F::kMiddlePair, "S○=B S●=A",
     "Opp(A) ~ Opp(H●); Opp(B) ~ X○",
     "△", "X●, Opp(H●), Opp(S●), S○", "右",
     "max(w(S●), w(H●)) + w(S○) + w(X) + 0.5", "max(h(S●), h(S○)) + max(h(X), h(H●))",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted,"
     " H● → deleted, Opp(H●) → deleted, Opp(S●) → N∧, Opp(S○) → N∨"},
    {15, F::kMiddlePair, "S○=A S●=B",
     "Opp(B) ~ Opp(H●); Opp(A) ~ X○",
     "△", "X●, Opp(H●), Opp(S●), S○", "右",
     "max(w(S●), w(H●)) + w(S○) + w(X) + 0.5", "max(h(S●), h(S○)) + max(h(X), h(H●))",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted,"
     " H● → deleted, Opp(H●) → deleted, Opp(S●) → N∧, Opp(S○) → N∨"},
    {16, F::kMiddlePair, "S○=A S●=B",
     "Opp(A) ~ Opp(H○); Opp(B) ~ Opp(H●)",
     "◇", "X○, Opp(H○), H●, Opp(S○), S●", "左",
     "max(w(S○), w(H○)) + max(w(S●), w(H●)) + w(X) + 0.5",
     "max(h(S○), h(S●)) + max(max(h(X), h(H○)), h(H●))",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted,"
     " H○ → deleted, Opp(H○) → deleted, H● → deleted, Opp(H●) → deleted,"
     " Opp(S○) → N∧, Opp(S●) → N∨"},
    {17, F::kMiddlePair, "S○=B S●=A",
     "Opp(B) ~ Opp(H○); Opp(A) ~ Opp(H●)",
     "◇", "X○, Opp(H○), H●, Opp(S○), S●", "左",
     "max(w(S○), w(H○)) + max(w(S●), w(H●)) + w(X) + 0.5",
     "max(h(S○), h(S●)) + max(max(h(X), h(H○)), h(H●))",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted,"
     " H○ → deleted, Opp(H○) → deleted, H● → deleted, Opp(H●) → deleted,"
     " Opp(S○) → N∧, Opp(S●) → N∨"},

    // The element on X◎ ends in a junction whose two arms return to both sides of X.
    {18, F::kMiddleJunction, "",
     "Opp(A) ~ X○; Opp(B) ~ X●",
     "★", "X○, Opp(H◎), Opp(A), B", "左",
     "w(A) + w(B) + w(X) + w(H◎) + 0.5", "max(h(A), h(B)) + h(X) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H◎ → deleted, Opp(H◎) → deleted"},
    {19, F::kMiddleJunction, "",
     "Opp(B) ~ X○; Opp(A) ~ X●",
     "★", "X○, Opp(H◎), Opp(B), A", "左",
     "w(A) + w(B) + w(X) + w(H◎) + 0.5", "max(h(A), h(B)) + h(X) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H◎ → deleted, Opp(H◎) → deleted"},
    {20, F::kMiddleJunction, "",
     "Opp(A) ~ Opp(H○); Opp(B) ~ X●",
     "▲", "X○, Opp(H◎), Opp(H○), Opp(A), B", "左",
     "max(w(A), w(H○)) + w(B) + w(X) + w(H◎) + 0.5",
     "max(h(A), h(B)) + max(h(X), h(H○)) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H◎ → deleted, Opp(H◎) → deleted"
     " | H○ → deleted, Opp(H○) → deleted"},
    {21, F::kMiddleJunction, "",
     "Opp(B) ~ Opp(H○); Opp(A) ~ X●",
     "▲", "X○, Opp(H◎), Opp(H○), Opp(B), A", "左",
     "max(w(B), w(H○)) + w(A) + w(X) + w(H◎) + 0.5",
     "max(h(B), h(A)) + max(h(X), h(H○)) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H◎ → deleted, Opp(H◎) → deleted"
     " | H○ → deleted, Opp(H○) → deleted"},
    {22, F::kMiddleJunction, "",
     "Opp(A) ~ Opp(H●); Opp(B) ~ X○",
     "▲", "X●, Opp(H◎), Opp(H●), Opp(A), B", "右",
     "max(w(A), w(H●)) + w(B) + w(X) + w(H◎) + 0.5",
     "max(h(A), h(B)) + max(h(X), h(H●)) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H◎ → deleted, Opp(H◎) → deleted"
     " | H● → deleted, Opp(H●) → deleted"},
    {23, F::kMiddleJunction, "",
     "Opp(B) ~ Opp(H●); Opp(A) ~ X○",
     "▲", "X●, Opp(H◎), Opp(H●), Opp(B), A", "右",
     "max(w(B), w(H●)) + w(A) + w(X) + w(H◎) + 0.5",
     "max(h(B), h(A)) + max(h(X), h(H●)) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H◎ → deleted, Opp(H◎) → deleted"
     " | H● → deleted, Opp(H●) → deleted"},
    {24, F::kMiddleJunction, "",
     "Opp(A) ~ Opp(H○); Opp(B) ~ Opp(H●)",
     "◆", "X○, Opp(H◎), Opp(H○), H●, Opp(A), B", "左",
     "max(w(A), w(H○)) + max(w(B), w(H●)) + w(X) + w(H◎) + 0.5",
     "max(h(A), h(B)) + max(max(h(X), h(H○)), h(H●)) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H◎ → deleted, Opp(H◎) → deleted"
     " | H○ → deleted, Opp(H○) → deleted, H● → deleted, Opp(H●) → deleted"},
    {25, F::kMiddleJunction, "",
     "Opp(B) ~ Opp(H○); Opp(A) ~ Opp(H●)",
     "◆", "X○, Opp(H◎), Opp(H○), H●, Opp(B), A", "左",
     "max(w(B), w(H○)) + max(w(A), w(H●)) + w(X) + w(H◎) + 0.5",
     "max(h(B), h(A)) + max(max(h(X), h(H○)), h(H●)) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H◎ → deleted, Opp(H◎) → deleted"
     " | H○ → deleted, Opp(H○) → deleted, H● → deleted, Opp(H●) → deleted"},

    // X○'s node holds two elements, R◎ running to the ◎ side and R● to the ● side.
    {26, F::kFromRoundEnd, "R◎=A R●=B",
     "Opp(A) ~ X◎; Opp(B) ~ X●",
     "≮", "X●, Opp(R●), R◎", "右",
     "w(R◎) + max(w(R●), w(X)) + 0.5", "max(h(A), h(B)) + h(X) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧"},
    {27, F::kFromRoundEnd, "R◎=B R●=A",
     "Opp(B) ~ X◎; Opp(A) ~ X●",
     "≮", "X●, Opp(R●), R◎", "右",
     "w(R◎) + max(w(R●), w(X)) + 0.5", "max(h(A), h(B)) + h(X) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨"},
    {28, F::kFromRoundEnd, "R◎=A R●=B",
     "Opp(A) ~ Opp(H◎); Opp(B) ~ X●",
     "∝", "X●, H◎, Opp(R●), R◎", "右",
     "max(w(R◎), w(H◎)) + max(w(R●), w(X)) + 0.5", "max(h(R◎), h(R●)) + h(X) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H◎ → deleted, Opp(H◎) → deleted"},
    {29, F::kFromRoundEnd, "R◎=B R●=A",
     "Opp(B) ~ Opp(H◎); Opp(A) ~ X●",
     "∝", "X●, H◎, Opp(R●), R◎", "右",
     "max(w(R◎), w(H◎)) + max(w(R●), w(X)) + 0.5", "max(h(R◎), h(R●)) + h(X) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H◎ → deleted, Opp(H◎) → deleted"},
    {30, F::kFromRoundEnd, "R◎=B R●=A",
     "Opp(A) ~ Opp(H●); Opp(B) ~ X◎",
     "∪", "X●, Opp(H●), Opp(R●), R◎", "右",
     "max(w(R●), w(H●)) + w(R◎) + w(X) + 0.5", "max(h(R●), h(R◎)) + max(h(X), h(H●)) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H● → deleted, Opp(H●) → deleted"},
    {31, F::kFromRoundEnd, "R◎=A R●=B",
     "Opp(B) ~ Opp(H●); Opp(A) ~ X◎",
     "∪", "X●, Opp(H●), Opp(R●), R◎", "右",
     "max(w(R●), w(H●)) + w(R◎) + w(X) + 0.5", "max(h(R●), h(R◎)) + max(h(X), h(H●)) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H● → deleted, Opp(H●) → deleted"},
    {32, F::kFromRoundEnd, "R◎=A R●=B",
     "Opp(A) ~ Opp(H◎); Opp(B) ~ Opp(H●)",
     "≌", "X●, Opp(H●), H◎, Opp(R●), R◎", "右",
     "max(w(R◎), w(H◎)) + max(w(R●), w(H●)) + w(X) + 0.5",
     "max(h(R◎), h(R●)) + max(h(X), h(H●)) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H◎ → deleted, Opp(H◎) → deleted"
     " | H● → deleted, Opp(H●) → deleted"},
    {33, F::kFromRoundEnd, "R◎=B R●=A",
     "Opp(B) ~ Opp(H◎); Opp(A) ~ Opp(H●)",
     "≌", "X●, Opp(H●), H◎, Opp(R●), R◎", "右",
     "max(w(R◎), w(H◎)) + max(w(R●), w(H●)) + w(X) + 0.5",
     "max(h(R◎), h(R●)) + max(h(X), h(H●)) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H◎ → deleted, Opp(H◎) → deleted"
     " | H● → deleted, Opp(H●) → deleted"},

    // The same two branches, leaving the far end of the element on X○.
    {34, F::kBeyondRoundEnd, "R◎=A R●=B",
     "Opp(A) ~ X◎; Opp(B) ~ X●",
     "≯", "X●, Opp(H○), Opp(R●), R◎", "右",
     "w(A) + w(B) + max(w(X), w(H○)) + 0.5", "max(h(A), h(B)) + h(X) + h(H○) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H○ → deleted, Opp(H○) → deleted"},
    {35, F::kBeyondRoundEnd, "R◎=B R●=A",
     "Opp(B) ~ X◎; Opp(A) ~ X●",
     "≯", "X●, Opp(H○), Opp(R●), R◎", "右",
     "w(A) + w(B) + max(w(X), w(H○)) + 0.5", "max(h(A), h(B)) + h(X) + h(H○) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H○ → deleted, Opp(H○) → deleted"},
    {36, F::kBeyondRoundEnd, "R◎=A R●=B",
     "Opp(A) ~ Opp(H◎); Opp(B) ~ X●",
     "∞", "X●, Opp(H○), H◎, Opp(R●), R◎", "右",
     "max(w(R◎), w(H◎)) + w(R●) + max(w(X), w(H○)) + 0.5",
     "max(h(R◎), h(R●)) + h(X) + h(H◎) + h(H○)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H○ → deleted, Opp(H○) → deleted"
     " | H◎ → deleted, Opp(H◎) → deleted"},
    {37, F::kBeyondRoundEnd, "R◎=B R●=A",
     "Opp(B) ~ Opp(H◎); Opp(A) ~ X●",
     "∞", "X●, Opp(H○), H◎, Opp(R●), R◎", "右",
     "max(w(R◎), w(H◎)) + w(R●) + max(w(X), w(H○)) + 0.5",
     "max(h(R◎), h(R●)) + h(X) + h(H◎) + h(H○)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H○ → deleted, Opp(H○) → deleted"
     " | H◎ → deleted, Opp(H◎) → deleted"},
    {38, F::kBeyondRoundEnd, "R◎=B R●=A",
     "Opp(A) ~ Opp(H●); Opp(B) ~ X◎",
     "∩", "X●, Opp(H○), Opp(H●), Opp(R●), R◎", "右",
     "max(w(R●), w(H●)) + w(R◎) + max(w(X), w(H○)) + 0.5",
     "max(h(R●), h(R◎)) + max(h(X), h(H●)) + h(H○) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H○ → deleted, Opp(H○) → deleted"
     " | H● → deleted, Opp(H●) → deleted"},
    {39, F::kBeyondRoundEnd, "R◎=A R●=B",
     "Opp(B) ~ Opp(H●); Opp(A) ~ X◎",
     "∩", "X●, Opp(H○), Opp(H●), Opp(R●), R◎", "右",
     "max(w(R●), w(H●)) + w(R◎) + max(w(X), w(H○)) + 0.5",
     "max(h(R●), h(R◎)) + max(h(X), h(H●)) + h(H○) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H○ → deleted, Opp(H○) → deleted"
     " | H● → deleted, Opp(H●) → deleted"},
    {40, F::kBeyondRoundEnd, "R◎=A R●=B",
     "Opp(A) ~ Opp(H◎); Opp(B) ~ Opp(H●)",
     "∽", "X●, Opp(H○), Opp(H●), H◎, Opp(R●), R◎", "右",
     "max(w(R◎), w(H◎)) + max(w(R●), w(H●)) + max(w(X), w(H○)) + 0.5",
     "max(h(R◎), h(R●)) + max(h(X), h(H●)) + h(H○) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H○ → deleted, Opp(H○) → deleted"
     " | H● → deleted, Opp(H●) → deleted, H◎ → deleted, Opp(H◎) → deleted"},
    {41, F::kBeyondRoundEnd, "R◎=B R●=A",
     "Opp(B) ~ Opp(H◎); Opp(A) ~ Opp(H●)",
     "∽", "X●, Opp(H○), Opp(H●), H◎, Opp(R●), R◎", "右",
     "max(w(R◎), w(H◎)) + max(w(R●), w(H●)) + max(w(X), w(H○)) + 0.5",
     "max(h(R◎), h(R●)) + max(h(X), h(H●)) + h(H○) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H○ → deleted, Opp(H○) → deleted"
     " | H● → deleted, Opp(H●) → deleted, H◎ → deleted, Opp(H◎) → deleted"},

    // X●'s node holds two elements, R◎ running to the ◎ side and R○ to the ○ side.
    {42, F::kFromDotEnd, "R◎=A R○=B",
     "Opp(A) ~ X◎; Opp(B) ~ X○",
     "≮", "X○, Opp(R○), R◎", "左",
     "w(R◎) + max(w(R○), w(X)) + 0.5", "max(h(A), h(B)) + h(X) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧"},
    {43, F::kFromDotEnd, "R◎=B R○=A",
     "Opp(B) ~ X◎; Opp(A) ~ X○",
     "≮", "X○, Opp(R○), R◎", "左",
     "w(R◎) + max(w(R○), w(X)) + 0.5", "max(h(A), h(B)) + h(X) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨"},
    {44, F::kFromDotEnd, "R◎=A R○=B",
     "Opp(A) ~ Opp(H◎); Opp(B) ~ X○",
     "∝", "X○, H◎, Opp(R○), R◎", "左",
     "max(w(R◎), w(H◎)) + max(w(R○), w(X)) + 0.5", "max(h(R◎), h(R○)) + h(X) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H◎ → deleted, Opp(H◎) → deleted"},
    {45, F::kFromDotEnd, "R◎=B R○=A",
     "Opp(B) ~ Opp(H◎); Opp(A) ~ X○",
     "∝", "X○, H◎, Opp(R○), R◎", "左",
     "max(w(R◎), w(H◎)) + max(w(R○), w(X)) + 0.5", "max(h(R◎), h(R○)) + h(X) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H◎ → deleted, Opp(H◎) → deleted"},
    {46, F::kFromDotEnd, "R◎=B R○=A",
     "Opp(A) ~ Opp(H○); Opp(B) ~ X◎",
     "∪", "X○, Opp(H○), Opp(R○), R◎", "左",
     "max(w(R○), w(H○)) + w(R◎) + w(X) + 0.5", "max(h(R○), h(R◎)) + max(h(X), h(H○)) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H○ → deleted, Opp(H○) → deleted"},
    {47, F::kFromDotEnd, "R◎=A R○=B",
     "Opp(B) ~ Opp(H○); Opp(A) ~ X◎",
     "∪", "X○, Opp(H○), Opp(R○), R◎", "左",
     "max(w(R○), w(H○)) + w(R◎) + w(X) + 0.5", "max(h(R○), h(R◎)) + max(h(X), h(H○)) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H○ → deleted, Opp(H○) → deleted"},
    {48, F::kFromDotEnd, "R◎=A R○=B",
     "Opp(A) ~ Opp(H◎); Opp(B) ~ Opp(H○)",
     "≌", "X○, Opp(H○), H◎, Opp(R○), R◎", "左",
     "max(w(R◎), w(H◎)) + max(w(R○), w(H○)) + w(X) + 0.5",
     "max(h(R◎), h(R○)) + max(h(X), h(H○)) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H○ → deleted, Opp(H○) → deleted"
     " | H◎ → deleted, Opp(H◎) → deleted"},
    {49, F::kFromDotEnd, "R◎=B R○=A",
     "Opp(B) ~ Opp(H◎); Opp(A) ~ Opp(H○)",
     "≌", "X○, Opp(H○), H◎, Opp(R○), R◎", "左",
     "max(w(R◎), w(H◎)) + max(w(R○), w(H○)) + w(X) + 0.5",
     "max(h(R◎), h(R○)) + max(h(X), h(H○)) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H○ → deleted, Opp(H○) → deleted"
     " | H◎ → deleted, Opp(H◎) → deleted"},

    // The same two branches, leaving the far end of the element on X●.
    {50, F::kBeyondDotEnd, "R◎=A R○=B",
     "Opp(A) ~ X◎; Opp(B) ~ X○",
     "≯", "X○, Opp(H●), Opp(B), A", "左",
     "w(A) + w(B) + max(w(X), w(H●)) + 0.5", "max(h(A), h(B)) + h(X) + h(H●) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H● → deleted, Opp(H●) → deleted"},
    {51, F::kBeyondDotEnd, "R◎=B R○=A",
     "Opp(B) ~ X◎; Opp(A) ~ X○",
     "≯", "X○, Opp(H●), Opp(A), B", "左",
     "w(A) + w(B) + max(w(X), w(H●)) + 0.5", "max(h(A), h(B)) + h(X) + h(H●) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H● → deleted, Opp(H●) → deleted"},
    {52, F::kBeyondDotEnd, "R◎=A R○=B",
     "Opp(A) ~ Opp(H◎); Opp(B) ~ X○",
     "∞", "X○, Opp(H●), H◎, Opp(B), A", "左",
     "max(w(A), w(H◎)) + w(B) + max(w(X), w(H●)) + 0.5",
     "max(h(A), h(B)) + h(X) + h(H◎) + h(H●)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H● → deleted, Opp(H●) → deleted"
     " | H◎ → deleted, Opp(H◎) → deleted"},
    {53, F::kBeyondDotEnd, "R◎=B R○=A",
     "Opp(B) ~ Opp(H◎); Opp(A) ~ X○",
     "∞", "X○, Opp(H●), H◎, Opp(A), B", "左",
     "max(w(B), w(H◎)) + w(A) + max(w(X), w(H●)) + 0.5",
     "max(h(B), h(A)) + h(X) + h(H◎) + h(H●)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H● → deleted, Opp(H●) → deleted"
     " | H◎ → deleted, Opp(H◎) → deleted"},
    {54, F::kBeyondDotEnd, "R◎=B R○=A",
     "Opp(A) ~ Opp(H○); Opp(B) ~ X◎",
     "∩", "X○, Opp(H●), Opp(H○), Opp(A), B", "左",
     "max(w(A), w(H○)) + w(B) + max(w(X), w(H●)) + 0.5",
     "max(h(A), h(B)) + max(h(X), h(H○)) + h(H●) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H● → deleted, Opp(H●) → deleted"
     " | H○ → deleted, Opp(H○) → deleted"},
    {55, F::kBeyondDotEnd, "R◎=A R○=B",
     "Opp(B) ~ Opp(H○); Opp(A) ~ X◎",
     "∩", "X○, Opp(H●), Opp(H○), Opp(B), A", "左",
     "max(w(B), w(H○)) + w(A) + max(w(X), w(H●)) + 0.5",
     "max(h(B), h(A)) + max(h(X), h(H○)) + h(H●) + 0.125",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H● → deleted, Opp(H●) → deleted"
     " | H○ → deleted, Opp(H○) → deleted"},
    {56, F::kBeyondDotEnd, "R◎=A R○=B",
     "Opp(A) ~ Opp(H◎); Opp(B) ~ Opp(H○)",
     "∽", "X○, Opp(H●), Opp(H○), H◎, Opp(B), A", "左",
     "max(w(A), w(H◎)) + max(w(B), w(H○)) + max(w(X), w(H●)) + 0.5",
     "max(h(A), h(B)) + max(h(X), h(H○)) + h(H●) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∨, Opp(B) → N∧, H● → deleted, Opp(H●) → deleted"
     " | H◎ → deleted, Opp(H◎) → deleted, H○ → deleted, Opp(H○) → deleted"},
    {57, F::kBeyondDotEnd, "R◎=B R○=A",
     "Opp(B) ~ Opp(H◎); Opp(A) ~ Opp(H○)",
     "∽", "X○, Opp(H●), Opp(H○), H◎, Opp(A), B", "左",
     "max(w(B), w(H◎)) + max(w(A), w(H○)) + max(w(X), w(H●)) + 0.5",
     "max(h(B), h(A)) + max(h(X), h(H○)) + h(H●) + h(H◎)",
     "X○ → deleted, X● → deleted, X◎ → deleted, A → deleted, B → deleted"
     " | Opp(A) → N∧, Opp(B) → N∨, H● → deleted, Opp(H●) → deleted"
     " | H◎ → deleted, Opp(H◎) → deleted, H○ → deleted, Opp(H○) → deleted"},
};
// clang-format on

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run and
// nothing is copied. It is indexed from 0 while rows are numbered from 1: row 10 is element 9.
// From row 10 on, rows come in neighbouring pairs that differ by exchanging A and B, because the
// two branches may stand in either order in their node; a change to one row normally needs the
// same change in its twin. Rows 26 and 27, for example, bind R◎ and R● the opposite way round and
// so exchange N∧ and N∨.
std::span<const GroupArrangement> GroupArrangements() {
    // The length comes from the array itself, so an added row is picked up without a separate
    // count. Each row's rewrite brings in N∧ once and N∨ once and deletes every other terminal it
    // names, which leaves the new record with two ends. A first member X○ goes with side 左 and X●
    // with 右. Worked sizes for row 12, where S○ is A and S● is B: widths A 1, H○ 2, B 1, X 3 give
    // max(1, 2) + 1 + 3 + 0.5 = 6.5; heights A 1, B 2, X 3, H○ 1 give max(1, 2) + max(3, 1) = 5.
    return kArrangements;
}
