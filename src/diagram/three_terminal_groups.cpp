#include "diagram/three_terminal_groups.h"

int ReduceThreeTerminalGroups(NodeList&, PseudoComponentTable&, int32_t&) {
    return 0;  // no arrangement is recognised yet
}
