#include "diagram/pseudo_terminals.h"

#include <string_view>

#include "analysis/terminal_names.h"
#include "diagram/pair_merge.h"
#include "platform/text.h"

namespace {

// How the member a rule names is turned into the terminal at the record's end.
enum class Change {
    Same,
    Opposite,       // the final "∧"/"∨" swapped
    Slider,         // every "○" and "●" becomes "◎"
    EndToOther,     // every "○" becomes "●"
    SliderToOther,  // every "◎" becomes "●"
    SliderToEnd,    // every "◎" becomes "○"
    SwapEnds,       // a final "○" becomes "●" and a final "●" becomes "○"
    OwnerEnd,       // the first member's owner followed by "○"
    OwnerSlider,    // ... by "◎"
    OwnerOtherEnd,  // ... by "●"
};

// member: 1-based place in the record's member list; -1 the last member; 0 no rule.
struct Take {
    int member = 0;
    Change change = Change::Same;
};

// clang-format off
constexpr Take M(int i) { return {i, Change::Same}; }
constexpr Take Opposite(int i) { return {i, Change::Opposite}; }
constexpr Take Slider(int i) { return {i, Change::Slider}; }
constexpr Take EndToOther(int i) { return {i, Change::EndToOther}; }
constexpr Take SliderToOther(int i) { return {i, Change::SliderToOther}; }
constexpr Take SliderToEnd(int i) { return {i, Change::SliderToEnd}; }
constexpr Take SwapEnds(int i) { return {i, Change::SwapEnds}; }
constexpr Take LastOpposite() { return {-1, Change::Opposite}; }
constexpr Take OwnerEnd() { return {1, Change::OwnerEnd}; }
constexpr Take OwnerSlider() { return {1, Change::OwnerSlider}; }
constexpr Take OwnerOtherEnd() { return {1, Change::OwnerOtherEnd}; }
// clang-format on

// The rule of one end: the same for both sides, or by the record's first side text ("左" or
// "右"; any other side has no rule).
struct EndRule {
    Take left, right;
    bool bySide = false;
};

constexpr EndRule Is(Take t) {
    return {t, t, false};
}
constexpr EndRule BySide(Take left, Take right) {
    return {left, right, true};
}
constexpr EndRule kNoRule{};

// One row per kind code. Two-terminal kinds have "∧" and "∨" rules (kinds whose records hang
// by their "∧" end alone have no "∨" rule); three-terminal kinds have "◎", "○" and "●" rules.
struct KindRule {
    std::string_view kind;
    EndRule up, down;
    EndRule slider = kNoRule, end = kNoRule, otherEnd = kNoRule;
};

const KindRule kKindRules[] = {
    {"-", Is(M(1)), Is(LastOpposite())},
    {"|", Is(M(1)), Is(LastOpposite())},
    {"#", Is(M(1)), Is(LastOpposite())},
    {"&", Is(M(1)), kNoRule},
    {"@", Is(M(1)), kNoRule},
    {"^", Is(M(1)), kNoRule},
    {"~", Is(M(1)), kNoRule},
    {"∴", BySide(M(1), SwapEnds(1)), kNoRule},
    {"∵", Is(Slider(1)), kNoRule},
    {"!", Is(M(1)), BySide(SliderToOther(1), SliderToEnd(1))},
    {"$", Is(M(1)), Is(EndToOther(1))},
    {"α", Is(M(1)), BySide(OwnerEnd(), OwnerOtherEnd())},
    {"ε", Is(M(1)), BySide(OwnerOtherEnd(), OwnerEnd())},
    {"γ", Is(M(1)), Is(OwnerSlider())},
    {"β", Is(M(1)), Is(M(2))},
    {"ζ", Is(M(1)), Is(Opposite(2))},
    {"р", Is(M(1)), Is(Opposite(2))},
    {"х", Is(M(1)), Is(Opposite(2))},
    {"ъ", Is(M(1)), Is(Opposite(2))},
    {"η", Is(M(1)), Is(M(2))},
    {"ι", Is(M(1)), Is(M(2))},
    {"θ", Is(M(1)), Is(M(2))},
    {"κ", Is(M(1)), Is(M(2))},
    {"м", Is(M(1)), Is(M(2))},
    {"ㄊ", Is(M(1)), Is(M(2))},
    {"ц", Is(M(1)), Is(Opposite(3))},
    {"ㄅ", Is(M(1)), Is(Opposite(3))},
    {"ˊ", Is(M(1)), Is(Opposite(3))},
    {"ㄦ", Is(M(1)), Is(Opposite(3))},
    {"μ", Is(M(1)), Is(M(3))},
    {"ν", Is(M(1)), Is(M(3))},
    {"λ", Is(M(1)), Is(M(3))},
    {"ο", Is(M(1)), Is(M(3))},
    {"π", Is(M(1)), Is(M(3))},
    {"ξ", Is(M(1)), Is(M(3))},
    {"ё", Is(M(1)), Is(M(3))},
    {"о", Is(M(1)), Is(M(3))},
    {"п", Is(M(1)), Is(M(3))},
    {"ь", Is(M(1)), Is(M(3))},
    {"ㄐ", Is(M(1)), Is(M(3))},
    {"ㄑ", Is(M(1)), Is(M(3))},
    {"ω", Is(M(1)), Is(M(3))},
    {"┴", Is(M(1)), Is(M(3))},
    {"┹", Is(M(1)), Is(M(3))},
    {"τ", Is(M(1)), Is(M(4))},
    {"σ", Is(M(1)), Is(M(4))},
    {"ρ", Is(M(1)), Is(M(4))},
    {"υ", Is(M(1)), Is(M(4))},
    {"ю", Is(M(1)), Is(M(4))},
    {"я", Is(M(1)), Is(M(4))},
    {"ㄘ", Is(M(1)), Is(M(4))},
    {"┬", Is(M(1)), Is(M(4))},
    {"┵", Is(M(1)), Is(M(4))},
    {"┱", Is(M(1)), Is(M(4))},
    {"┺", Is(M(1)), Is(M(4))},
    {"┭", Is(M(1)), Is(M(5))},
    {"┶", Is(M(1)), Is(M(5))},
    {"┮", Is(M(1)), Is(M(5))},
    {"┷", Is(M(1)), Is(M(5))},
    {"┲", Is(M(1)), Is(M(5))},
    {"┻", Is(M(1)), Is(M(5))},
    {"┳", Is(M(1)), Is(M(5))},
    {"╄", Is(M(1)), Is(M(5))},
    {"┯", Is(M(1)), Is(M(6))},
    {"┸", Is(M(1)), Is(M(6))},
    {"┼", Is(M(1)), Is(M(6))},
    {"╅", Is(M(1)), Is(M(6))},
    {"┰", Is(M(1)), Is(M(7))},
    {"┽", Is(M(1)), Is(M(7))},
    {"а", Is(M(2)), Is(M(3))},
    {"н", Is(M(2)), Is(M(3))},
    {"ㄍ", Is(M(2)), Is(M(3))},
    {"ㄒ", Is(M(2)), Is(M(3))},
    {"б", Is(M(2)), Is(Opposite(3))},
    {"г", Is(M(2)), Is(Opposite(3))},
    {"д", Is(M(2)), Is(Opposite(3))},
    {"е", Is(M(2)), Is(Opposite(3))},
    {"с", Is(M(2)), Is(Opposite(3))},
    {"у", Is(M(2)), Is(Opposite(3))},
    {"ч", Is(M(2)), Is(Opposite(3))},
    {"ш", Is(M(2)), Is(Opposite(3))},
    {"ы", Is(M(2)), Is(Opposite(3))},
    {"ㄧ", Is(M(2)), Is(Opposite(3))},
    {"ㄇ", Is(M(2)), Is(Opposite(3))},
    {"ㄋ", Is(M(2)), Is(Opposite(3))},
    {"ㄙ", Is(M(2)), Is(Opposite(3))},
    {"ㄝ", Is(M(2)), Is(Opposite(3))},
    {"ㄥ", Is(M(2)), Is(Opposite(3))},
    {"φ", Is(M(2)), Is(Opposite(3))},
    {"ψ", Is(M(2)), Is(Opposite(3))},
    {"☆", Is(M(2)), Is(Opposite(3))},
    {"≮", Is(M(2)), Is(Opposite(3))},
    {"в", Is(M(2)), Is(M(4))},
    {"т", Is(M(2)), Is(M(4))},
    {"ㄔ", Is(M(2)), Is(M(4))},
    {"ㄗ", Is(M(2)), Is(M(4))},
    {"ㄩ", Is(M(2)), Is(M(4))},
    {"щ", Is(M(2)), Is(Opposite(4))},
    {"△", Is(M(2)), Is(Opposite(4))},
    {"∪", Is(M(2)), Is(Opposite(4))},
    {"ㄣ", Is(M(2)), Is(M(5))},
    {"◇", Is(M(2)), Is(Opposite(5))},
    {"≌", Is(M(2)), Is(Opposite(5))},
    {"ф", Is(M(3)), Is(Opposite(2))},
    {"ж", Is(M(3)), Is(M(4))},
    {"э", Is(M(3)), Is(M(4))},
    {"ㄛ", Is(M(3)), Is(M(4))},
    {"ㄕ", Is(M(3)), Is(M(4))},
    {"└", Is(M(3)), Is(M(4))},
    {"з", Is(M(3)), Is(Opposite(4))},
    {"й", Is(M(3)), Is(Opposite(4))},
    {"к", Is(M(3)), Is(Opposite(4))},
    {"л", Is(M(3)), Is(Opposite(4))},
    {"ㄉ", Is(M(3)), Is(Opposite(4))},
    {"ˋ", Is(M(3)), Is(Opposite(4))},
    {"˙", Is(M(3)), Is(Opposite(4))},
    {"ㄚ", Is(M(3)), Is(Opposite(4))},
    {"ㄞ", Is(M(3)), Is(Opposite(4))},
    {"ㄆ", Is(M(3)), Is(Opposite(4))},
    {"ㄠ", Is(M(3)), Is(Opposite(4))},
    {"ㄌ", Is(M(3)), Is(Opposite(4))},
    {"ㄏ", Is(M(3)), Is(Opposite(4))},
    {"┕", Is(M(3)), Is(Opposite(4))},
    {"┖", Is(M(3)), Is(Opposite(4))},
    {"┗", Is(M(3)), Is(Opposite(4))},
    {"┏", Is(M(3)), Is(Opposite(4))},
    {"┘", Is(M(3)), Is(Opposite(4))},
    {"★", Is(M(3)), Is(Opposite(4))},
    {"◆", Is(M(3)), Is(Opposite(4))},
    {"∝", Is(M(3)), Is(Opposite(4))},
    {"≯", Is(M(3)), Is(Opposite(4))},
    {"и", Is(M(3)), Is(M(5))},
    {"ˇ", Is(M(3)), Is(M(5))},
    {"ㄨ", Is(M(3)), Is(M(5))},
    {"ㄜ", Is(M(3)), Is(M(5))},
    {"┍", Is(M(3)), Is(M(5))},
    {"ㄢ", Is(M(3)), Is(Opposite(5))},
    {"▲", Is(M(3)), Is(Opposite(5))},
    {"∩", Is(M(3)), Is(Opposite(5))},
    {"ㄈ", Is(M(3)), Is(M(6))},
    {"∽", Is(M(3)), Is(Opposite(6))},
    {"ㄓ", Is(M(4)), Is(Opposite(3))},
    {"ㄤ", Is(M(4)), Is(M(5))},
    {"∞", Is(M(4)), Is(Opposite(5))},
    {"ㄖ", Is(Slider(1)), Is(Opposite(2))},
    {"ㄡ", Is(Slider(1)), Is(Opposite(2))},
    {"┌", Is(Slider(1)), Is(Opposite(3))},
    {"┎", Is(Slider(1)), Is(Opposite(3))},
    {"┤", Is(Slider(1)), Is(M(3))},
    {"├", Is(Slider(1)), Is(M(4))},
    {"┥", Is(Slider(1)), Is(M(4))},
    {"┝", Is(Slider(1)), Is(M(4))},
    {"┦", Is(Slider(1)), Is(M(4))},
    {"┞", Is(Slider(1)), Is(M(5))},
    {"┧", Is(Slider(1)), Is(M(5))},
    {"┟", Is(Slider(1)), Is(M(5))},
    {"┨", Is(Slider(1)), Is(M(5))},
    {"┠", Is(Slider(1)), Is(M(5))},
    {"┩", Is(Slider(1)), Is(M(5))},
    {"┡", Is(Slider(1)), Is(M(6))},
    {"┪", Is(Slider(1)), Is(M(6))},
    {"┫", Is(Slider(1)), Is(M(6))},
    {"┣", Is(Slider(1)), Is(M(7))},
    {"┐", Is(Slider(1)), Is(Slider(3))},
    {"┙", Is(Slider(1)), Is(Slider(4))},
    {"┑", Is(Slider(1)), Is(Slider(5))},
    {"┛", Is(Slider(1)), Is(Slider(6))},
    {"┓", Is(Slider(1)), Is(Slider(7))},
    {"≡", kNoRule, kNoRule, Is(Slider(1)), Is(M(1)), Is(SwapEnds(1))},
    {"〓", kNoRule, kNoRule, Is(Slider(1)), Is(M(1)), Is(SwapEnds(1))},
    {"┿", kNoRule, kNoRule, Is(Slider(1)), Is(M(1)), Is(EndToOther(1))},
    {"┾", kNoRule, kNoRule, Is(Slider(1)), Is(M(1)), Is(EndToOther(1))},
    {"╆", kNoRule, kNoRule, Is(Slider(1)), Is(M(1)), Is(EndToOther(1))},
    {"╀", kNoRule, kNoRule, Is(Slider(1)), Is(M(1)), Is(EndToOther(1))},
    {"╁", kNoRule, kNoRule, Is(Slider(1)), Is(M(1)), Is(EndToOther(1))},
    {"╉", kNoRule, kNoRule, Is(Slider(1)), Is(M(1)), Is(EndToOther(1))},
    {"╂", kNoRule, kNoRule, Is(Slider(1)), Is(M(1)), Is(EndToOther(1))},
    {"\\", Is(M(1)), Is(SwapEnds(1))},
    {"/", BySide(Slider(1), Slider(1)), BySide(SwapEnds(1), M(1))},
    {"┢", Is(Slider(1)), Is(M(6))},
};

const KindRule* RuleOf(const std::string& kind) {
    for (const KindRule& rule : kKindRules)
        if (rule.kind == kind) return &rule;
    return nullptr;
}

const PseudoComponent* RecordNamed(const std::string& name, const PseudoComponentTable& table) {
    for (const PseudoComponent& record : table)
        if (record.name == name) return &record;
    return nullptr;
}

std::string Apply(const EndRule& rule, const PseudoComponent& record) {
    Take take = rule.left;
    if (rule.bySide) {
        const std::string side = record.sides.IsEmpty() ? std::string() : record.sides[1];
        if (side == "右")
            take = rule.right;
        else if (side != "左")
            return {};
    }
    const int place = take.member == -1 ? record.members.Count() : take.member;
    if (!record.members.IsValidIndex(place)) return {};
    const std::string& m = record.members[place];
    switch (take.change) {
        case Change::Same:
            return m;
        case Change::Opposite:
            return OppositeTerminal(m);
        case Change::Slider:
            return text::Replace(text::Replace(m, "○", "◎"), "●", "◎");
        case Change::EndToOther:
            return text::Replace(m, "○", "●");
        case Change::SliderToOther:
            return text::Replace(m, "◎", "●");
        case Change::SliderToEnd:
            return text::Replace(m, "◎", "○");
        case Change::SwapEnds:
            return SwapEndPole(m);
        case Change::OwnerEnd:
            return ComponentOfTerminal(m) + "○";
        case Change::OwnerSlider:
            return ComponentOfTerminal(m) + "◎";
        case Change::OwnerOtherEnd:
            return ComponentOfTerminal(m) + "●";
    }
    return {};
}

std::string Resolve(const std::string& terminal, const PseudoComponentTable& table, int depth) {
    if (!text::StartsWith(terminal, kPseudoComponentPrefix)) return terminal;
    // Records name only records made before them, so no chain is longer than the table.
    if (depth > table.Count()) return {};
    const PseudoComponent* record = RecordNamed(ComponentOfTerminal(terminal), table);
    if (record == nullptr) return {};
    const KindRule* rule = RuleOf(record->kindCode);
    if (rule == nullptr) return {};
    const std::string pole = PoleSuffix(terminal);
    const EndRule& end = pole == "∧"   ? rule->up
                         : pole == "∨" ? rule->down
                         : pole == "◎" ? rule->slider
                         : pole == "○" ? rule->end
                         : pole == "●" ? rule->otherEnd
                                       : kNoRule;
    if (end.left.member == 0) return {};
    return Resolve(Apply(end, *record), table, depth + 1);
}

}  // namespace

std::string ResolvePseudoTerminal(const std::string& terminal, const PseudoComponentTable& table) {
    return Resolve(terminal, table, 0);
}
