/*
 * Lists the rule families in one static table: each entry names its row file, the first and last
 * case number it covers, the kinds its rows may use, and the rows themselves, pulled in as text by
 * the preprocessor. PairRules parses that table once into a single chain of cases plus a list of
 * fault messages. The table's order becomes the chain's order, and the pair pass fires the first
 * case that holds, so moving a family changes which rule wins. The number ranges join up without
 * gaps, from 0 to 560.
 */
#include "diagram/pairs/pair_rules.h"

// Every family's rows are a raw string literal in a file of their own, so that a family can be
// written and reviewed on its own. Each file opens the literal on its first line, so the line
// numbers in messages are the file's.
const List<PairRuleFamily>& PairRuleFamilies() {
    // clang-format off
    static const List<PairRuleFamily> families = {
        {"rules_direct_joints.inc", 0, 12, "η θ ι κ",
#include "diagram/pairs/rules_direct_joints.inc"
        },
        {"rules_joint_and_link.inc", 13, 48, "μ ν π λ ο ξ",
#include "diagram/pairs/rules_joint_and_link.inc"
        },
        {"rules_two_links.inc", 49, 66, "σ τ ρ υ",
#include "diagram/pairs/rules_two_links.inc"
        },
        {"rules_private_link.inc", 67, 96, "м ㄊ ё ь ㄑ ω",
#include "diagram/pairs/rules_private_link.inc"
        },
        {"rules_paired_sliders.inc", 97, 116, "а б в г д е",
#include "diagram/pairs/rules_paired_sliders.inc"
        },
        {"rules_sliders_through_element.inc", 117, 136, "ж з и й к л",
#include "diagram/pairs/rules_sliders_through_element.inc"
        },
        {"rules_slider_on_end_first.inc", 137, 164, "н о п р с т у",
#include "diagram/pairs/rules_slider_on_end_first.inc"
        },
        {"rules_slider_on_end_second.inc", 165, 196, "ф х ц ч ш щ ъ ы",
#include "diagram/pairs/rules_slider_on_end_second.inc"
        },
        {"rules_slider_coupled_one_link.inc", 197, 212, "э ю я ㄅ",
#include "diagram/pairs/rules_slider_coupled_one_link.inc"
        },
        {"rules_slider_coupled_two_links.inc", 213, 236, "ㄉ ˇ ˋ ㄓ ˊ ˙",
#include "diagram/pairs/rules_slider_coupled_two_links.inc"
        },
        {"rules_slider_coupled_more_links.inc", 237, 256, "ㄚ ㄞ ㄢ ㄦ ㄆ",
#include "diagram/pairs/rules_slider_coupled_more_links.inc"
        },
        {"rules_series_crossed_links.inc", 257, 292, "ㄍ ㄐ ㄔ ㄗ ㄧ ㄛ ㄣ ㄇ ㄋ",
#include "diagram/pairs/rules_series_crossed_links.inc"
        },
        {"rules_through_element_crossed_links.inc", 293, 328, "ㄕ ㄘ ㄨ ㄜ ㄠ ㄤ ㄈ ㄌ ㄏ",
#include "diagram/pairs/rules_through_element_crossed_links.inc"
        },
        {"rules_series_straight_links.inc", 329, 364, "ㄒ ㄖ ㄙ ㄩ ㄝ ㄡ ㄥ φ ψ",
#include "diagram/pairs/rules_series_straight_links.inc"
        },
        {"rules_through_element_straight_links.inc", 365, 400, "└ ┌ ┕ ┍ ┖ ┎ ┗ ┏ ┘",
#include "diagram/pairs/rules_through_element_straight_links.inc"
        },
        {"rules_ring_bridge.inc", 401, 412, "┐ ┙ ┑ ┛ ┓",
#include "diagram/pairs/rules_ring_bridge.inc"
        },
        {"rules_bridged_ends_first.inc", 413, 444, "┤ ├ ┥ ┝ ┦ ┞ ┧ ┟",
#include "diagram/pairs/rules_bridged_ends_first.inc"
        },
        {"rules_bridged_ends_second.inc", 445, 476, "┨ ┠ ┩ ┡ ┪ ┢ ┫ ┣",
#include "diagram/pairs/rules_bridged_ends_second.inc"
        },
        {"rules_bridged_series_slider.inc", 477, 516, "┴ ┬ ┵ ┭ ┶ ┮ ┷ ┯ ┸ ┰",
#include "diagram/pairs/rules_bridged_series_slider.inc"
        },
        {"rules_bridged_crossed_slider.inc", 517, 556, "┹ ┱ ┺ ┲ ┻ ┳ ╄ ┼ ╅ ┽",
#include "diagram/pairs/rules_bridged_crossed_slider.inc"
        },
        {"rules_three_terminal_merge.inc", 557, 560, "〓",
#include "diagram/pairs/rules_three_terminal_merge.inc"
        },
    };
    // clang-format on
    return families;
}

// The chain is a function-local static: the first call parses it, later calls return the same
// object, and the reference stays valid for the rest of the run. The interpreter hands out
// pointers into its cases, which relies on the list never changing after this point.
const PairRuleChain& PairRules() {
    static const PairRuleChain chain = [] {
        PairRuleChain c;
        // All families append to the same two lists. A row with a fault adds a message to errors
        // and no case, so a case's position in the chain need not match its number; use the case's
        // own number field for that.
        for (const PairRuleFamily& family : PairRuleFamilies())
            ParsePairRuleFamily(family, c.cases, c.errors);
        return c;
    }();
    return chain;
}
