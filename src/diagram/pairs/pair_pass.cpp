#include "diagram/pairs/pair_pass.h"

int ReduceThreeTerminalPairs(NodeList&, PseudoComponentTable&, int32_t&) {
    return 0;  // no pair configuration is recognised yet
}
