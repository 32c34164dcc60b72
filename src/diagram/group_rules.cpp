/*
 * Parses the written arrangement rows into GroupRule values and keeps the results for the rest of
 * the run. A RowReader handles one row: its constructor resolves the role names, then Read splits
 * each text column and passes the pieces to small recursive readers that consume text through a
 * Cursor. Formulas become flat lists of steps that refer to each other by number. Text that does
 * not fit the notation ends in a fatal error naming the row. GroupRules reads the whole table at
 * once and GroupRuleAt reads single rows on demand, each with its own cache.
 */
#include "diagram/group_rules.h"

#include <charconv>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/fatal.h"

namespace {

// Pairs a spelling in the table with the symbol it stands for. ReadTerm takes the first entry that
// matches the start of the text, so the order of the entries matters.
struct SymbolName {
    std::string_view text;
    GroupSymbol symbol;
};

// Longer names first, so that "X" does not take the start of "X○".
const SymbolName kSymbolNames[] = {
    {"X○", GroupSymbol::kRoundEnd},   {"X◎", GroupSymbol::kMiddle},       {"X●", GroupSymbol::kDotEnd},
    {"X", GroupSymbol::kElement},     {"H○", GroupSymbol::kHangingRound}, {"H◎", GroupSymbol::kHangingMiddle},
    {"H●", GroupSymbol::kHangingDot}, {"A", GroupSymbol::kBranchA},       {"B", GroupSymbol::kBranchB},
    {"N∧", GroupSymbol::kNewUp},      {"N∨", GroupSymbol::kNewDown},
};

// None of these names is the start of another or of a symbol name, so their order is free. A new
// role has to be added here before ReadTerm will recognise it.
const std::string_view kRoleNames[] = {"R◎", "R●", "R○", "S○", "S●"};

// One resolved entry of the roles column. The role is a view into the row's own text, so it is
// valid as long as that text is.
struct RoleBinding {
    std::string_view role;
    GroupSymbol symbol;
};

// Yields one part more than there are separators, so empty text gives a single empty part and not
// an empty list. Parts keep their surrounding spaces. Brackets are not respected, which is why the
// size columns, with their commas inside max(a, b), are never split here.
List<std::string_view> SplitAt(std::string_view text, char separator) {
    List<std::string_view> parts;
    for (;;) {
        const size_t at = text.find(separator);
        parts.Append(text.substr(0, at));
        // The return has to come before the prefix is removed: npos + 1 wraps to 0, which would
        // leave the text unchanged and the loop endless.
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Reads one row. It keeps a reference to the row, not a copy, so the row must outlive the reader.
class RowReader {
  public:
    // Roles are bound before anything else because the other columns may use them. "R◎=A R●=B"
    // becomes two bindings, R◎ to branch A and R● to branch B.
    explicit RowReader(const GroupArrangement& row) : row_(row) {
        for (std::string_view binding : SplitAt(row.roles, ' ')) {
            // A row without roles still yields one empty part, and a doubled space yields another;
            // both are skipped.
            if (binding.empty()) continue;
            const size_t eq = binding.find('=');
            if (eq == std::string_view::npos) Fail("role binding", binding);
            Cursor value{binding.substr(eq + 1)};
            const GroupTerm term = ReadTerm(value);
            // A role must stand for exactly one plain symbol. Trailing text is refused, and so is
            // Opp(...), because a binding stores only the symbol and would lose the opposite flag.
            if (!value.AtEnd() || term.opposite) Fail("role binding", binding);
            roles_.Append({binding.substr(0, eq), term.symbol});
        }
    }

    // Converts the columns while keeping the written order of tests, members and rewrite calls.
    // The first piece that cannot be read stops the program, so a returned rule is complete.
    GroupRule Read() {
        GroupRule rule;
        rule.number = row_.number;
        rule.family = row_.family;
        rule.kind = row_.kind;
        rule.side = row_.side;
        // The trim matters here: ReadCondition compares the very start and end of the text, and
        // the parts after a ";" begin with a space.
        for (std::string_view text : SplitAt(row_.test, ';')) rule.test.Append(ReadCondition(Trimmed(text)));
        for (std::string_view text : SplitAt(row_.members, ',')) rule.members.Append(WholeTerm(text));
        rule.width = ReadFormula(row_.width);
        rule.height = ReadFormula(row_.height);
        // Two levels of splitting keep the call boundaries. Row 7 gives two calls, the first with
        // three pairs and the second with four.
        for (std::string_view call : SplitAt(row_.rewrite, '|')) {
            List<GroupRewritePair> pairs;
            for (std::string_view pair : SplitAt(call, ',')) pairs.Append(ReadRewritePair(pair));
            rule.rewrite.Append(std::move(pairs));
        }
        return rule;
    }

  private:
    // The text not yet consumed. The readers pass one cursor along by reference, so each continues
    // where the previous one stopped.
    struct Cursor {
        std::string_view rest;
        bool Take(std::string_view token) {
            // Spaces are dropped even when the token then fails to match. Trying several tokens in
            // turn is therefore harmless, and the number branch of ReadItem relies on the text
            // being trimmed already.
            rest = Trimmed(rest);
            if (!rest.starts_with(token)) return false;
            rest.remove_prefix(token.size());
            return true;
        }
        bool AtEnd() { return Trimmed(rest).empty(); }
    };

    // Being marked as not returning lets the readers call this on a path that has no value to
    // return. The message gives the row number, the kind of piece and the text near the problem.
    [[noreturn]] void Fail(std::string_view what, std::string_view near) const {
        platform::FatalError("三端元件组合表第 " + std::to_string(row_.number) + " 行的" + std::string(what) +
                             "无法读取：" + std::string(near));
    }

    void Expect(Cursor& cursor, std::string_view token) const {
        if (!cursor.Take(token)) Fail(std::string("“") + std::string(token) + "”", cursor.rest);
    }

    // Tries Opp(...), then role names, then plain symbols, and consumes only the term, leaving
    // what follows to the caller. With S○ bound to A, "Opp(S○)" comes back as branch A with
    // opposite set, so no role names survive in the finished rule.
    GroupTerm ReadTerm(Cursor& cursor) const {
        if (cursor.Take("Opp(")) {
            GroupTerm inner = ReadTerm(cursor);
            Expect(cursor, ")");
            // The opposite is a single flag, so a nested Opp(Opp(A)) cannot be represented and is
            // refused.
            if (inner.opposite) Fail("项", cursor.rest);
            inner.opposite = true;
            return inner;
        }
        for (std::string_view role : kRoleNames) {
            if (!cursor.Take(role)) continue;
            for (const RoleBinding& binding : roles_)
                if (binding.role == role) return {binding.symbol, false};
            // A known role that this row does not bind is an error at once; it is not tried as a
            // symbol.
            Fail("角色", role);
        }
        for (const SymbolName& name : kSymbolNames)
            if (cursor.Take(name.text)) return {name.symbol, false};
        Fail("项", cursor.rest);
    }

    // For places where the text must be one term and nothing else: "X○" is accepted, "X○ A" is
    // refused.
    GroupTerm WholeTerm(std::string_view text) const {
        Cursor cursor{text};
        const GroupTerm term = ReadTerm(cursor);
        if (!cursor.AtEnd()) Fail("项", text);
        return term;
    }

    // Recognises the three forms by their fixed words. "H○ set" and "j holds X●" fill only the
    // first term; "Opp(A) ~ X○" fills both.
    GroupCondition ReadCondition(std::string_view text) const {
        GroupCondition condition;
        constexpr std::string_view kSetSuffix = " set";
        constexpr std::string_view kHoldsPrefix = "j holds ";
        constexpr std::string_view kShare = " ~ ";
        if (text.ends_with(kSetSuffix)) {
            condition.kind = GroupCondition::Kind::kSet;
            condition.first = WholeTerm(text.substr(0, text.size() - kSetSuffix.size()));
        } else if (text.starts_with(kHoldsPrefix)) {
            condition.kind = GroupCondition::Kind::kNodeHolds;
            condition.first = WholeTerm(text.substr(kHoldsPrefix.size()));
        } else if (const size_t at = text.find(kShare); at != std::string_view::npos) {
            condition.kind = GroupCondition::Kind::kShareNode;
            condition.first = WholeTerm(text.substr(0, at));
            condition.second = WholeTerm(text.substr(at + kShare.size()));
        } else {
            Fail("条件", text);
        }
        return condition;
    }

    // Returns the 1-based number of the step just added, which parents store as their operand.
    // Operands are read before the step that uses them, so a step refers only to lower numbers and
    // the list can be evaluated front to back.
    int Add(GroupFormula& formula, const GroupFormula::Step& step) const {
        formula.steps.Append(step);
        return formula.steps.Count();
    }

    // sum := item { "+" item }, taken left to right
    int ReadSum(Cursor& cursor, GroupFormula& formula) const {
        // Each further item wraps the sum so far, so a + b + c becomes (a + b) + c. Keeping that
        // grouping matters because floating-point sums can round differently when regrouped. The
        // loop stops at a "," or ")" and leaves it for the caller.
        int left = ReadItem(cursor, formula);
        while (cursor.Take("+")) {
            const int right = ReadItem(cursor, formula);
            left = Add(formula, {GroupFormula::Step::Op::kSum, {}, 0, left, right});
        }
        return left;
    }

    // item := "max(" sum "," sum ")" | "w(" term ")" | "h(" term ")" | "(" sum ")" | number
    int ReadItem(Cursor& cursor, GroupFormula& formula) const {
        using Op = GroupFormula::Step::Op;
        // Both arguments are full sums, so max calls can nest, as in "max(max(h(X), h(H○)),
        // h(H●))". They are stored in written order, since the comparison treats the first and the
        // second differently.
        if (cursor.Take("max(")) {
            const int a = ReadSum(cursor, formula);
            Expect(cursor, ",");
            const int b = ReadSum(cursor, formula);
            Expect(cursor, ")");
            return Add(formula, {Op::kMax, {}, 0, a, b});
        }
        // Width and height share one form and differ only in the operation stored. The term is
        // kept in the step, so the size itself is looked up at evaluation time.
        for (const auto& [prefix, op] : {std::pair{"w(", Op::kWidth}, std::pair{"h(", Op::kHeight}}) {
            if (!cursor.Take(prefix)) continue;
            const GroupTerm term = ReadTerm(cursor);
            Expect(cursor, ")");
            return Add(formula, {op, term, 0, 0, 0});
        }
        // Brackets add no step of their own. The grouping lives in the operand numbers, so the
        // inner sum's number is enough.
        if (cursor.Take("(")) {
            const int inner = ReadSum(cursor, formula);
            Expect(cursor, ")");
            return inner;
        }
        double number = 0;
        const char* begin = cursor.rest.data();
        // from_chars does not skip leading spaces; the failed Take calls above have already
        // removed them. It stops at the first character that is not part of the number, so "0.25"
        // before a ")" leaves the bracket in place.
        const auto [end, error] = std::from_chars(begin, begin + cursor.rest.size(), number);
        if (error != std::errc() || end == begin) Fail("尺寸", cursor.rest);
        cursor.rest.remove_prefix(static_cast<size_t>(end - begin));
        return Add(formula, {Op::kNumber, {}, number, 0, 0});
    }

    // "(w(H○) + w(X)) + 0.75" becomes step 1 w(H○), step 2 w(X), step 3 the sum of 1 and 2, step 4
    // the number 0.75, step 5 the sum of 3 and 4, with root 5. The root is the last step added.
    GroupFormula ReadFormula(std::string_view text) const {
        GroupFormula formula;
        Cursor cursor{text};
        formula.root = ReadSum(cursor, formula);
        // Leftover text, such as a surplus ")", is an error and not silently dropped.
        if (!cursor.AtEnd()) Fail("尺寸", text);
        return formula;
    }

    GroupRewritePair ReadRewritePair(std::string_view text) const {
        // The spaces are part of the arrow, so "X○→N∧" written without them is refused.
        constexpr std::string_view kArrow = " → ";
        const size_t at = text.find(kArrow);
        if (at == std::string_view::npos) Fail("改写", text);
        GroupRewritePair pair;
        pair.find = WholeTerm(text.substr(0, at));
        // Trimmed because the comparison with "deleted" is exact. The word is tested before the
        // text is read as a term, since it is not a symbol name.
        const std::string_view target = Trimmed(text.substr(at + kArrow.size()));
        if (target == "deleted")
            pair.deleted = true;
        else
            pair.replacement = WholeTerm(target);
        return pair;
    }

    const GroupArrangement& row_;
    List<RoleBinding> roles_;
};

// The rules keep the table's order, so the rule at position n of the 1-based list comes from row
// n.
List<GroupRule> ReadAllRules() {
    List<GroupRule> rules;
    for (const GroupArrangement& row : GroupArrangements()) rules.Append(RowReader(row).Read());
    return rules;
}

}  // namespace

// The first call parses every row, so one unreadable row stops the program there. Later calls
// return the same list, and the reference stays valid until the program ends.
const List<GroupRule>& GroupRules() {
    static const List<GroupRule> rules = ReadAllRules();
    return rules;
}

// Reads only the row asked for, so a mistake in another row goes unnoticed here. n counts from 1
// and must lie between 1 and the number of rows.
const GroupRule& GroupRuleAt(int n) {
    // One slot per row, null until that row is first read. The vector keeps its size after
    // creation and each rule has its own allocation, so references handed out earlier stay valid
    // as other slots are filled.
    static std::vector<std::unique_ptr<GroupRule>> read(GroupArrangements().size());
    // Held by reference so that the assignment below fills the cached slot and not a local
    // pointer.
    std::unique_ptr<GroupRule>& rule = read[static_cast<size_t>(n - 1)];
    if (!rule)
        rule = std::make_unique<GroupRule>(RowReader(GroupArrangements()[static_cast<size_t>(n - 1)]).Read());
    return *rule;
}

// Gives the terminal whose node a family's search starts from. The direct families use a terminal
// of X itself; the junction and beyond families use the far pole of the element hanging there,
// written Opp(...) in the table. For example, kFromRoundEnd starts at X○ and kBeyondRoundEnd at
// Opp(H○).
GroupTerm FamilyAnchor(GroupFamily family) {
    switch (family) {
        case GroupFamily::kClosingLoop:
        case GroupFamily::kMiddlePair:
            return {GroupSymbol::kMiddle, false};
        case GroupFamily::kMiddleJunction:
            return {GroupSymbol::kHangingMiddle, true};
        case GroupFamily::kFromRoundEnd:
            return {GroupSymbol::kRoundEnd, false};
        case GroupFamily::kBeyondRoundEnd:
            return {GroupSymbol::kHangingRound, true};
        case GroupFamily::kFromDotEnd:
            return {GroupSymbol::kDotEnd, false};
        case GroupFamily::kBeyondDotEnd:
            return {GroupSymbol::kHangingDot, true};
    }
    // Reached only for a value outside the listed families, since each of them returns inside the
    // switch.
    return {};
}
