/*
 * Reads the text notation of the pair rules into PairCase records, and prints terms and conditions
 * back as text. ParsePairRuleFamily walks a family's lines; ParseRow cuts each into tokens and
 * eight cells and gives each cell to a ColumnParser, a recursive-descent parser over a range of
 * tokens. The cells share the case's list of bindings, so the condition has to be parsed before
 * the columns that use its names. A fault is thrown as a RowError, gets its column's name on the
 * way up and ends as one message, after which parsing goes on with the next row.
 */
#include "diagram/pairs/pair_rule_notation.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "platform/text.h"

namespace {

// Quoted tokens keep their text without the quotes, so the type is what tells "A" in quotes from
// the word A. A default token is of type End, which Peek returns beyond its range.
struct Token {
    enum class Type { Word, Number, Quoted, Symbol, End };
    Type type = Type::End;
    std::string text;
    int column = 0;
};

// A fault in a row, at a column of its line (counted in characters from 1).
struct RowError {
    // Relative to the trimmed line; ParsePairRuleFamily adds the indent back when it writes the
    // message.
    int column;
    std::string message;
};

// Words a binding may not take as its name. A new keyword of the notation has to be added here
// too, or a row could bind it.
const char* const kReservedWords[] = {"A",   "B",     "N",     "Shared", "Paired", "Meets", "Hanger",
                                      "Far", "Third", "Owner", "w",      "h",      "max",   "max5",
                                      "and", "or",    "not",   "if",     "else"};

bool IsReserved(const std::string& word) {
    for (const char* r : kReservedWords)
        if (word == r) return true;
    return false;
}

// Plain range checks, independent of the locale. The bytes of a multi-byte character fail both
// this and the digit check, so they end a word.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Byte count of a UTF-8 character from its first byte: ○ starts with 0xE2, which matches the 0xE0
// pattern and gives 3. A byte that cannot start a character counts as 1, so the tokenizer still
// moves forward.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Splits a line into words, numbers, quoted texts and single-character symbols, dropping blanks:
// w(A◎) + 2 gives the seven tokens w, (, A, ◎, ), + and 2. Byte offsets drive the scan, while
// columns are counted in characters for the messages.
std::vector<Token> Tokenize(std::string_view line) {
    std::vector<Token> out;
    size_t i = 0;
    int column = 1;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            ++column;
            continue;
        }
        Token t;
        t.column = column;
        size_t j = i + 1;
        // Words hold ASCII letters and digits, so A◎ splits into the word A and the symbol ◎,
        // while X1 and max5 stay whole.
        if (IsAsciiLetter(c)) {
            t.type = Token::Type::Word;
            while (j < line.size() && (IsAsciiLetter(line[j]) || IsAsciiDigit(line[j]))) ++j;
        } else if (IsAsciiDigit(c)) {
            t.type = Token::Type::Number;
            while (j < line.size() && IsAsciiDigit(line[j])) ++j;
            // A dot belongs to the number only when a digit follows: 1.5 is one token, but 1. is
            // the number 1 and then the symbol dot.
            if (j + 1 < line.size() && line[j] == '.' && IsAsciiDigit(line[j + 1])) {
                ++j;
                while (j < line.size() && IsAsciiDigit(line[j])) ++j;
            }
        } else if (c == '"') {
            // Everything up to the closing quote is one token, so a bar inside quotes does not
            // split a cell.
            t.type = Token::Type::Quoted;
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) throw RowError{column, "a quoted text has no closing '\"'"};
            t.text = std::string(line.substr(i + 1, close - i - 1));
            j = close + 1;
        } else {
            t.type = Token::Type::Symbol;
            // The length is capped at the line's end, in case the last character is cut short.
            j = std::min(line.size(), i + Utf8Length(static_cast<unsigned char>(c)));
        }
        if (t.type != Token::Type::Quoted) t.text = std::string(line.substr(i, j - i));
        // Measured on the source slice, not on t.text, because a quoted token's text lacks its two
        // quotes.
        column += text::CharCount(line.substr(i, j - i));
        out.push_back(std::move(t));
        i = j;
    }
    return out;
}

std::string Describe(const Token& t) {
    switch (t.type) {
        case Token::Type::End:
            return "the end of the column";
        case Token::Type::Quoted:
            return "\"" + t.text + "\"";
        default:
            return "'" + t.text + "'";
    }
}

// Parses the tokens of one column. Every fault throws a RowError at the token where it shows.
class ColumnParser {
  public:
    // Works on tokens begin up to, but not including, end. The tokens and the bindings are held by
    // reference and must outlive the parser; endColumn is where a fault is reported once the cell
    // has run out of tokens.
    ColumnParser(const std::vector<Token>& tokens, size_t begin, size_t end, int endColumn,
                 List<RuleBinding>& bindings)
        : tokens_(tokens), pos_(begin), end_(end), endColumn_(endColumn), bindings_(bindings) {}

    bool AtEnd() const { return pos_ >= end_; }

    // Looking past the range gives an End token instead of the next cell's tokens, so callers can
    // test ahead without checking bounds.
    const Token& Peek(size_t ahead = 0) const {
        static const Token kEnd;
        return pos_ + ahead < end_ ? tokens_[pos_ + ahead] : kEnd;
    }

    int Column() const { return AtEnd() ? endColumn_ : Peek().column; }

    [[noreturn]] void Fail(const std::string& message) const { throw RowError{Column(), message}; }
    [[noreturn]] void Expected(const std::string& what) const {
        Fail("expected " + what + " but found " + Describe(Peek()));
    }

    Token Next() {
        // Running out of tokens is a fault here, so callers can consume a token without asking
        // AtEnd first.
        if (AtEnd()) Expected("more");
        return tokens_[pos_++];
    }

    bool IsSymbol(const char* symbol, size_t ahead = 0) const {
        const Token& t = Peek(ahead);
        return t.type == Token::Type::Symbol && t.text == symbol;
    }
    bool IsWord(const char* word, size_t ahead = 0) const {
        const Token& t = Peek(ahead);
        return t.type == Token::Type::Word && t.text == word;
    }
    void Expect(const char* symbol) {
        if (!IsSymbol(symbol)) Expected(std::string("'") + symbol + "'");
        ++pos_;
    }
    void ExpectEnd() {
        if (!AtEnd()) Fail("unexpected " + Describe(Peek()) + " after a complete entry");
    }

    // --- terms ---

    RuleTerm Term() {
        // Taken before the token is consumed, so that faults found later still point at the start
        // of the term.
        const int column = Column();
        const Token t = Next();
        RuleTerm term;
        if (t.type == Token::Type::Quoted) {
            // Quoted text in a term can only stand for the empty text; a terminal is always
            // written through a pole or a name.
            if (!t.text.empty()) throw RowError{column, "the only quoted text a term may be is \"\""};
            term.kind = RuleTerm::Kind::Empty;
            return term;
        }
        if (t.type != Token::Type::Word) throw RowError{column, "expected a term but found " + Describe(t)};
        if (t.text == "A" || t.text == "B") {
            // The pole sign is the token after the letter. Fail reports at that token, where the
            // sign is missing, and not at the letter.
            const int pole = PairPoleOf(Peek().text);
            if (Peek().type != Token::Type::Symbol || pole < 0)
                Fail(t.text + " needs a pole here: " + t.text + "◎, " + t.text + "○ or " + t.text + "●");
            ++pos_;
            term.kind = RuleTerm::Kind::Pole;
            term.side = t.text == "A" ? kSideA : kSideB;
            term.pole = pole;
            return term;
        }
        if (t.text == "Hanger") {
            Expect("(");
            const RuleTerm pole = PoleTerm();
            Expect(")");
            term.kind = RuleTerm::Kind::Hanger;
            term.side = pole.side;
            term.pole = pole.pole;
            return term;
        }
        if (t.text == "Far") {
            Expect("(");
            term.kind = RuleTerm::Kind::Far;
            // The operand may be any term, including another Far or a bound name.
            term.operand.push_back(Term());
            Expect(")");
            return term;
        }
        if (t.text == "Third") {
            Expect("(");
            term.kind = RuleTerm::Kind::Third;
            Reach(kSideA, "Third", term.reachA, term.poleA);
            Expect(",");
            Reach(kSideB, "Third", term.reachB, term.poleB);
            Expect(")");
            return term;
        }
        if (t.text == "Owner")
            throw RowError{column, "Owner(t)∧ and Owner(t)∨ stand only as finds of a node rewrite"};
        // Names resolve to a slot number, not to a copy of the bound term, so the interpreter
        // reads the value bound for the current pair. The slot counts from 0, the list from 1.
        // Reserved words cannot be bound, so checking them afterwards merely gives a clearer
        // message.
        for (int k = 1; k <= bindings_.Count(); ++k)
            if (bindings_[k].name == t.text) {
                term.kind = RuleTerm::Kind::Bound;
                term.slot = k - 1;
                return term;
            }
        if (IsReserved(t.text)) throw RowError{column, "'" + t.text + "' cannot stand here"};
        throw RowError{column,
                       "unknown name '" + t.text + "' (a name must be bound at the head of the condition)"};
    }

    // Parses a whole term and then rejects what is not a written pole, so a bound name is refused
    // even if it stands for one.
    RuleTerm PoleTerm() {
        const int column = Column();
        RuleTerm term = Term();
        if (term.kind != RuleTerm::Kind::Pole) throw RowError{column, "expected a pole of A or B"};
        return term;
    }

    // An argument of Meets or Third: the side's pole or Far(Hanger(pole)) on that side.
    void Reach(PairSide side, const char* what, PairReach& reach, int& pole) {
        const int column = Column();
        const RuleTerm term = Term();
        // The side is checked along with the shape, because A's reach and B's reach index
        // different dimensions of the descriptor tables.
        if (term.kind == RuleTerm::Kind::Pole && term.side == side) {
            reach = kAtPole;
            pole = term.pole;
            return;
        }
        // Just this one nesting is accepted: Far(Hanger(A◎)) sets the reach to kViaHanger and the
        // pole to ◎, while Hanger(A◎) alone is a fault.
        if (term.kind == RuleTerm::Kind::Far && term.operand[0].kind == RuleTerm::Kind::Hanger &&
            term.operand[0].side == side) {
            reach = kViaHanger;
            pole = term.operand[0].pole;
            return;
        }
        const std::string s = side == kSideA ? "A" : "B";
        throw RowError{column, std::string(what) + " takes " + (side == kSideA ? "first" : "second") +
                                   " a pole of " + s + " or Far(Hanger(" + s + "…))"};
    }

    // --- conditions ---

    // Bindings "NAME = term;" at the head of a condition, then the condition itself.
    RuleCondition ConditionColumn() {
        // A free name followed by = opens a binding; once bound, the same name followed by = opens
        // a comparison. In X1 = Hanger(A◎); X1 = B○ the first part binds X1 and the second is the
        // condition.
        while (Peek().type == Token::Type::Word && !IsReserved(Peek().text) && IsSymbol("=", 1) &&
               !IsBound(Peek().text)) {
            RuleBinding binding;
            binding.name = Next().text;
            ++pos_;  // "="
            // The name joins the list only after its term is parsed, so a term may use earlier
            // names but not its own.
            binding.term = Term();
            if (AtEnd())
                Fail("a binding is followed by ';' and then the condition, for instance Far(X1) = X2");
            if (!IsSymbol(";")) Fail("a binding " + binding.name + " = term ends with ';'");
            ++pos_;
            bindings_.Append(std::move(binding));
        }
        if (AtEnd()) Fail("a condition must follow the bindings");
        RuleCondition condition = Or();
        ExpectEnd();
        return condition;
    }

    // Operands joined by "or", "and" or "+": one operand stands alone, several become one node
    // of the kind, in the order written.
    template <typename T, typename Kind>
    T Joined(Kind kind, const char* joiner, T (ColumnParser::*operand)()) {
        // Joiners are compared by text, as they may be words or symbols; the type check keeps a
        // quoted "or" from passing as one.
        auto joins = [&] { return Peek().type != Token::Type::Quoted && Peek().text == joiner; };
        T first = (this->*operand)();
        // A single operand is returned as it is, so the tree has no And, Or or Sum node with just
        // one part.
        if (!joins()) return first;
        T all;
        all.kind = kind;
        all.parts.push_back(std::move(first));
        while (joins()) {
            ++pos_;
            all.parts.push_back((this->*operand)());
        }
        return all;
    }

    // Or calls And, and And calls Unary, which sets the precedence: a or b and not c reads as a or
    // (b and (not c)).
    RuleCondition Or() { return Joined(RuleCondition::Kind::Or, "or", &ColumnParser::And); }
    RuleCondition And() { return Joined(RuleCondition::Kind::And, "and", &ColumnParser::Unary); }

    RuleCondition Unary() {
        if (IsWord("not")) {
            ++pos_;
            RuleCondition negation;
            negation.kind = RuleCondition::Kind::Not;
            // The negation takes one Unary, so it covers a whole comparison, as in not X1 = X2,
            // but stops before a following and.
            negation.parts.push_back(Unary());
            return negation;
        }
        if (IsSymbol("(")) {
            ++pos_;
            RuleCondition inner = Or();
            Expect(")");
            return inner;
        }
        return Atom();
    }

    RuleCondition Atom() {
        RuleCondition atom;
        // Both take a pole of A and then a pole of B, in that order, since the interpreter uses
        // them as row and column of a table. The columns are kept so that a wrong side is reported
        // at its own argument.
        if (IsWord("Shared") || IsWord("Paired")) {
            atom.kind = Peek().text == "Shared" ? RuleCondition::Kind::Shared : RuleCondition::Kind::Paired;
            ++pos_;
            Expect("(");
            const int columnA = Column();
            const RuleTerm a = PoleTerm();
            Expect(",");
            const int columnB = Column();
            const RuleTerm b = PoleTerm();
            Expect(")");
            if (a.side != kSideA) throw RowError{columnA, "the first pole must be A's"};
            if (b.side != kSideB) throw RowError{columnB, "the second pole must be B's"};
            atom.poleA = a.pole;
            atom.poleB = b.pole;
            return atom;
        }
        if (IsWord("Meets")) {
            atom.kind = RuleCondition::Kind::Meets;
            ++pos_;
            Expect("(");
            const int column = Column();
            Reach(kSideA, "Meets", atom.reachA, atom.poleA);
            Expect(",");
            Reach(kSideB, "Meets", atom.reachB, atom.poleB);
            Expect(")");
            // Two plain poles are refused so that each relation has a single spelling; at least
            // one side has to go through a hanger.
            if (atom.reachA == kAtPole && atom.reachB == kAtPole)
                throw RowError{column, "Meets of two poles is Shared"};
            return atom;
        }
        // Whatever is not one of the named relations must be a comparison of two terms.
        atom.terms.push_back(Term());
        if (IsSymbol("="))
            atom.kind = RuleCondition::Kind::Equal;
        else if (IsSymbol("≠"))
            atom.kind = RuleCondition::Kind::NotEqual;
        else
            Expected("'=' or '≠' after a term");
        ++pos_;
        atom.terms.push_back(Term());
        return atom;
    }

    bool IsBound(const std::string& name) const {
        for (const RuleBinding& b : bindings_)
            if (b.name == name) return true;
        return false;
    }

    // --- the other columns ---

    std::string Kind() {
        const Token t = Next();
        // CharCount counts characters, not bytes, so a kind such as 〓 passes although it takes
        // several bytes.
        if (t.type != Token::Type::Quoted || text::CharCount(t.text) != 1)
            throw RowError{t.column, "a kind is one character in double quotes"};
        ExpectEnd();
        return t.text;
    }

    // Accepts one or more terms in brackets; ParseRow checks that there are two to seven.
    std::vector<RuleTerm> Members() {
        std::vector<RuleTerm> members;
        Expect("[");
        members.push_back(Term());
        while (IsSymbol(",")) {
            ++pos_;
            members.push_back(Term());
        }
        Expect("]");
        ExpectEnd();
        return members;
    }

    // Exactly two entries, each 左 or 右. The end of the cell is not checked here, because a
    // condition may follow the list.
    std::array<std::string, 2> SideList() {
        std::array<std::string, 2> list;
        Expect("[");
        for (int k = 0; k < 2; ++k) {
            if (k == 1) Expect(",");
            if (!IsSymbol("左") && !IsSymbol("右")) Expected("左 or 右");
            list[static_cast<size_t>(k)] = Next().text;
        }
        Expect("]");
        return list;
    }

    // Reads either one list alone or a series such as [左,右] if c1, [右,左] if c2, else [左,左]. The
    // conditional choices keep their written order and the unconditional one comes last, which is
    // what ChoosePairSides relies on to always find an answer.
    std::vector<RuleSideChoice> Sides() {
        std::vector<RuleSideChoice> choices;
        for (;;) {
            RuleSideChoice choice;
            choice.sides = SideList();
            if (AtEnd()) {
                // A bare list is accepted only as the sole entry; after a conditional one the word
                // else is required.
                if (!choices.empty()) Fail("the last side list of sub-conditions follows 'else'");
                choices.push_back(std::move(choice));
                return choices;
            }
            if (!IsWord("if")) Expected("'if' or the end of the column");
            ++pos_;
            choice.conditional = true;
            choice.when = Or();
            Expect(",");
            choices.push_back(std::move(choice));
            if (IsWord("else")) {
                ++pos_;
                RuleSideChoice last;
                last.sides = SideList();
                ExpectEnd();
                choices.push_back(std::move(last));
                return choices;
            }
        }
    }

    RuleSize SizeColumn() {
        RuleSize size = Sum();
        ExpectEnd();
        return size;
    }

    // Sums are the outermost level of a size. Arguments of max and max5 are sums again, so
    // max(w(A) + 1, w(B)) needs no extra brackets.
    RuleSize Sum() { return Joined(RuleSize::Kind::Sum, "+", &ColumnParser::Factor); }

    RuleSize Factor() {
        RuleSize size;
        const int column = Column();
        const Token t = Next();
        if (t.type == Token::Type::Number) {
            size.kind = RuleSize::Kind::Number;
            size.number = std::strtod(t.text.c_str(), nullptr);
            return size;
        }
        if (t.type == Token::Type::Word && (t.text == "w" || t.text == "h")) {
            size.kind = t.text == "w" ? RuleSize::Kind::Width : RuleSize::Kind::Height;
            Expect("(");
            // The token after the letter decides: in w(A) it is the closing bracket, so the
            // element itself is meant; in w(A◎) it is a pole, so the argument is parsed as a term.
            if ((IsWord("A") || IsWord("B")) && PairPoleOf(Peek(1).text) < 0) {
                size.byName = true;
                size.element = Next().text == "A" ? kSideA : kSideB;
            } else {
                size.term = Term();
            }
            Expect(")");
            return size;
        }
        if (t.type == Token::Type::Word && (t.text == "max" || t.text == "max5")) {
            const bool five = t.text == "max5";
            size.kind = five ? RuleSize::Kind::Max5 : RuleSize::Kind::Max;
            Expect("(");
            size.parts.push_back(Sum());
            while (IsSymbol(",")) {
                ++pos_;
                size.parts.push_back(Sum());
            }
            Expect(")");
            // The interpreter reads exactly two parts for max and at most five for max5, so the
            // counts are settled here.
            if (!five && size.parts.size() != 2)
                throw RowError{column, "max takes two sizes; max5 three to five"};
            if (five && (size.parts.size() < 3 || size.parts.size() > 5))
                throw RowError{column, "max5 takes three to five sizes"};
            return size;
        }
        throw RowError{column,
                       "expected a size (w(..), h(..), max, max5 or a number) but found " + Describe(t)};
    }

    // A comma adds a pair to the current call and a semicolon starts a new one: a → N∧, b → ×; c →
    // × gives two calls, of two pairs and one. The split matters because a later call works on
    // what the earlier one left in the node.
    std::vector<std::vector<RuleRewrite>> Rewrite() {
        std::vector<std::vector<RuleRewrite>> calls(1);
        for (;;) {
            calls.back().push_back(RewritePair());
            if (AtEnd()) return calls;
            if (IsSymbol(";"))
                calls.emplace_back();
            else if (!IsSymbol(","))
                Expected("',' or ';' between rewrite pairs");
            // Steps over the separator. One at the very end of the cell is a fault, since the next
            // pair then has no term to read.
            ++pos_;
        }
    }

    // Reads find → replacement. The find is a term or Owner(term) with ∧ or ∨; the replacement is
    // × or a pole of N, the pseudo-component being made.
    RuleRewrite RewritePair() {
        RuleRewrite pair;
        if (IsWord("Owner")) {
            ++pos_;
            Expect("(");
            pair.find = Term();
            Expect(")");
            if (!IsSymbol("∧") && !IsSymbol("∨")) Expected("∧ or ∨ after Owner(..)");
            pair.ownerPole = Next().text;
        } else {
            pair.find = Term();
        }
        Expect("→");
        if (IsSymbol("×")) {
            // × leaves the replacement empty, and FirePairCase then passes on empty text instead
            // of a terminal of the new component.
            ++pos_;
            return pair;
        }
        if (!IsWord("N")) Expected("× or a terminal of N");
        ++pos_;
        static const char* const kNewPoles[] = {"∧", "∨", "○", "◎", "●"};
        for (const char* pole : kNewPoles)
            if (IsSymbol(pole)) {
                pair.replacement = Next().text;
                return pair;
            }
        Expected("N∧, N∨, N○, N◎ or N●");
    }

    int CaseNumber() {
        const Token t = Next();
        // The tokenizer also accepts decimals, so a number such as 12.5 has to be refused here
        // before it is converted to an int.
        if (t.type != Token::Type::Number || t.text.find('.') != std::string::npos)
            throw RowError{t.column, "the first column is the case number"};
        ExpectEnd();
        return std::atoi(t.text.c_str());
    }

  private:
    const std::vector<Token>& tokens_;
    // Index of the next token and the index just past the cell's last one.
    size_t pos_, end_;
    // Column of the bar that closes the cell.
    int endColumn_;
    List<RuleBinding>& bindings_;
};

// --- checks over a whole row ---

bool ReadsSize(const RuleSize& size, RuleSize::Kind kind) {
    // Searches the whole formula, so a height buried in max(w(A), h(B)) is found as well.
    if (size.kind == kind) return true;
    for (const RuleSize& part : size.parts)
        if (ReadsSize(part, kind)) return true;
    return false;
}

// Checks the rewrite as a whole, across all its calls. No find may occur twice, and each pole of A
// and of B must be found once; the pair pass depends on that, because its loop ends only if both
// elements leave the nodes. The poles of N that are made must fit the rule's kind.
void CheckRewrite(const PairCase& c, int column) {
    int poles[2][kPoleCount] = {};
    TextList finds;
    int made[5] = {};
    static const char* const kNewPoles[] = {"∧", "∨", "○", "◎", "●"};
    for (const auto& call : c.rewrite)
        for (const RuleRewrite& pair : call) {
            // Finds are compared by their printed form, so two spellings of one terminal, such as
            // a bound name and its term, count as different.
            const std::string find = pair.ownerPole.empty() ? RuleTermText(pair.find, c.bindings)
                                                            : "Owner(" + RuleTermText(pair.find, c.bindings) +
                                                                  ")" + pair.ownerPole;
            if (finds.Contains(find)) throw RowError{column, "the node rewrite finds " + find + " twice"};
            finds.Append(find);
            // Only poles written out directly are counted; a pole reached through Owner or a bound
            // name does not meet the requirement.
            if (pair.ownerPole.empty() && pair.find.kind == RuleTerm::Kind::Pole)
                ++poles[pair.find.side][pair.find.pole];
            for (int k = 0; k < 5; ++k)
                if (pair.replacement == kNewPoles[k]) ++made[k];
        }
    for (PairSide side : {kSideA, kSideB})
        for (int p = 0; p < kPoleCount; ++p)
            if (poles[side][p] != 1)
                throw RowError{column, std::string("the node rewrite must find ") +
                                           (side == kSideA ? "A" : "B") + PairPoleSuffix(p) + " once"};
    const bool threeTerminal = c.kind == kThreeTerminalPairKind;
    for (int k = 0; k < 5; ++k) {
        // Entries 0 and 1 of kNewPoles are ∧ and ∨, entries 2 to 4 are ○, ◎ and ●. An ordinary
        // kind makes each of the first two once and none of the others; the three-terminal kind
        // does the reverse.
        const bool wanted = threeTerminal ? k >= 2 : k < 2;
        if (made[k] != (wanted ? 1 : 0))
            throw RowError{column, std::string("the node rewrite must make N") + kNewPoles[k] +
                                       (wanted ? " exactly once" : " never") + " for kind \"" + c.kind +
                                       "\""};
    }
}

// Compares whole entries of the space-separated list, so part of an entry or an empty kind does
// not match.
bool KindOfFamily(const std::string& kind, std::string_view kinds) {
    for (const std::string& k : text::Split(kinds, " "))
        if (!k.empty() && k == kind) return true;
    return false;
}

// The cells of a line: token ranges between "|" symbols.
struct Cell {
    // Range of token indices without the bars; both are equal for an empty cell.
    size_t begin, end;
    // The position just after the opening bar and that of the closing bar.
    int column, endColumn;
};

const char* const kColumnNames[] = {"case",  "condition", "kind",   "members",
                                    "sides", "width",     "height", "node rewrite"};

// Turns one trimmed line into a PairCase or throws a RowError. caseOut is set as soon as the
// number is read, so the caller can name the case even when a later column fails.
PairCase ParseRow(std::string_view line, const PairRuleFamily& family, int expectedCase, int& caseOut) {
    const std::vector<Token> tokens = Tokenize(line);
    auto isBar = [&](size_t k) { return tokens[k].type == Token::Type::Symbol && tokens[k].text == "|"; };
    if (tokens.empty() || !isBar(0) || !isBar(tokens.size() - 1))
        throw RowError{1, "a rule line begins and ends with '|'"};
    std::vector<Cell> cells;
    // The closing bar of one cell opens the next. With tokens | a | b | the bars are 0, 2 and 4,
    // which gives the cells [1,2) and [3,4). The inner search needs no bounds check because the
    // last token is known to be a bar.
    for (size_t k = 0; k + 1 < tokens.size();) {
        size_t next = k + 1;
        while (!isBar(next)) ++next;
        cells.push_back({k + 1, next, tokens[k].column + 1, tokens[next].column});
        k = next;
    }
    if (cells.size() != 8)
        throw RowError{1,
                       "a rule has 8 columns (case, condition, kind, members, sides, width, height, node "
                       "rewrite); this line has " +
                           std::to_string(cells.size())};

    PairCase c;
    size_t column = 0;
    // Where a column's first token stands, for faults that concern the whole column.
    auto at = [&](size_t k) {
        // An empty cell has no first token, so the place just after its opening bar is used.
        return cells[k].begin < cells[k].end ? tokens[cells[k].begin].column : cells[k].column;
    };
    // Records which column is being parsed, so that the handler below can name it in the message.
    auto parser = [&](size_t k) {
        column = k;
        return ColumnParser(tokens, cells[k].begin, cells[k].end, cells[k].endColumn, c.bindings);
    };
    try {
        c.number = parser(0).CaseNumber();
        caseOut = c.number;
        // Numbers must follow on one by one, so a skipped, repeated or misplaced row shows up
        // here.
        if (c.number != expectedCase)
            throw RowError{at(0), "expected case " + std::to_string(expectedCase) + " next"};
        if (c.number > family.lastCase)
            throw RowError{at(0), "the family holds the cases up to " + std::to_string(family.lastCase)};
        // Fills c.bindings, which the members, sides, sizes and rewrite look names up in; this
        // column has to stay ahead of them.
        c.condition = parser(1).ConditionColumn();
        c.kind = parser(2).Kind();
        if (!KindOfFamily(c.kind, family.kinds))
            throw RowError{at(2),
                           "kind \"" + c.kind + "\" is none of this family's: " + std::string(family.kinds)};
        c.members = parser(3).Members();
        if (c.members.size() < 2 || c.members.size() > 7)
            throw RowError{at(3), "a rule has two to seven members"};
        c.sides = parser(4).Sides();
        c.width = parser(5).SizeColumn();
        // Keeps the two dimensions apart: a formula that mixes them is refused while parsing
        // instead of giving a wrong size later.
        if (ReadsSize(c.width, RuleSize::Kind::Height)) throw RowError{at(5), "a width reads no height"};
        c.height = parser(6).SizeColumn();
        if (ReadsSize(c.height, RuleSize::Kind::Width)) throw RowError{at(6), "a height reads no width"};
        c.rewrite = parser(7).Rewrite();
        CheckRewrite(c, at(7));
    } catch (RowError& e) {
        // The exception is caught by reference, so the bare throw passes on the same object with
        // the column's name now in front.
        e.message = std::string(kColumnNames[column]) + ": " + e.message;
        throw;
    }
    return c;
}

}  // namespace

// Appends the good rows to cases and one message per faulty row to errors; neither list is
// cleared, so the families can be parsed one after another into the same lists.
void ParsePairRuleFamily(const PairRuleFamily& family, List<PairCase>& cases, TextList& errors) {
    int expected = family.firstCase;
    int lineNumber = 0;
    for (const std::string& rawLine : text::Split(family.rows, "\n")) {
        ++lineNumber;
        const std::string line = text::Trim(rawLine);
        // Blank lines and # lines take no case number, but they have been counted in lineNumber,
        // so positions still match the row file.
        if (line.empty() || line[0] == '#') continue;
        // Stays -1 when the row fails before its number is read; the message then leaves out the
        // case.
        int number = -1;
        try {
            PairCase c = ParseRow(line, family, expected, number);
            c.file = std::string(family.file);
            c.line = lineNumber;
            cases.Append(std::move(c));
        } catch (const RowError& e) {
            // The trimmed line starts at the first non-blank of the raw line.
            const int indent = text::CharCount(rawLine) - text::CharCount(text::TrimLeft(rawLine));
            // Gives messages such as rules_two_links.inc:7:12: case 50: kind: and then the fault.
            // With an indent of 2, a fault at column 10 of the trimmed line is reported at 12.
            errors.Append(std::string(family.file) + ":" + std::to_string(lineNumber) + ":" +
                          std::to_string(e.column + indent) + ": " +
                          (number >= 0 ? "case " + std::to_string(number) + ": " : std::string()) +
                          e.message);
        }
        // A faulty row still takes its place in the count, so one typo is reported once.
        ++expected;
    }
}

// Writes a term in the notation the parser reads, with bound names as names and not as their
// values. CheckRewrite uses the result to recognise repeated finds, so two different terms must
// not print alike.
std::string RuleTermText(const RuleTerm& term, const List<RuleBinding>& bindings) {
    auto reach = [](PairSide side, PairReach r, int pole) {
        const std::string p = (side == kSideA ? "A" : "B") + PairPoleSuffix(pole);
        return r == kAtPole ? p : "Far(Hanger(" + p + "))";
    };
    switch (term.kind) {
        case RuleTerm::Kind::Pole:
            return (term.side == kSideA ? "A" : "B") + PairPoleSuffix(term.pole);
        case RuleTerm::Kind::Hanger:
            return "Hanger(" + reach(term.side, kAtPole, term.pole) + ")";
        case RuleTerm::Kind::Far:
            return "Far(" + RuleTermText(term.operand.at(0), bindings) + ")";
        case RuleTerm::Kind::Third:
            return "Third(" + reach(kSideA, term.reachA, term.poleA) + "," +
                   reach(kSideB, term.reachB, term.poleB) + ")";
        case RuleTerm::Kind::Empty:
            return "\"\"";
        case RuleTerm::Kind::Bound:
            // A slot outside the list prints as a question mark, so a term can still be shown with
            // a list that does not fit it.
            return bindings.IsValidIndex(term.slot + 1) ? bindings[term.slot + 1].name : "?";
    }
    return {};
}

// Writes a condition back in the rule notation, adding brackets only where the tree needs them.
// The bindings themselves are not printed, just the names that refer to them.
std::string RuleConditionText(const RuleCondition& condition, const List<RuleBinding>& bindings) {
    auto joined = [&](const char* word) {
        std::string out;
        for (const RuleCondition& part : condition.parts) {
            if (!out.empty()) out += std::string(" ") + word + " ";
            // An Or inside another node gets brackets, as does an And inside an And, which keeps
            // the nesting that was written. An And inside an Or needs none, because and binds more
            // tightly: a and b or c.
            const bool group =
                part.kind == RuleCondition::Kind::Or ||
                (part.kind == RuleCondition::Kind::And && condition.kind != RuleCondition::Kind::Or);
            const std::string inner = RuleConditionText(part, bindings);
            out += group ? "(" + inner + ")" : inner;
        }
        return out;
    };
    auto reach = [](PairSide side, PairReach r, int pole) {
        const std::string p = (side == kSideA ? "A" : "B") + PairPoleSuffix(pole);
        return r == kAtPole ? p : "Far(Hanger(" + p + "))";
    };
    // Shared, Paired and Meets all print the same argument pair, A's side first; the other kinds
    // leave it unused.
    const std::string args = "(" + reach(kSideA, condition.reachA, condition.poleA) + "," +
                             reach(kSideB, condition.reachB, condition.poleB) + ")";
    switch (condition.kind) {
        case RuleCondition::Kind::And:
            return joined("and");
        case RuleCondition::Kind::Or:
            return joined("or");
        case RuleCondition::Kind::Not: {
            const RuleCondition& inner = condition.parts.at(0);
            // Comparisons and relations stay bare, since not takes the whole of the next one: not
            // X1 = X2 reads back as the same tree.
            const bool group =
                inner.kind == RuleCondition::Kind::And || inner.kind == RuleCondition::Kind::Or;
            const std::string text = RuleConditionText(inner, bindings);
            return "not " + (group ? "(" + text + ")" : text);
        }
        case RuleCondition::Kind::Shared:
            return "Shared" + args;
        case RuleCondition::Kind::Paired:
            return "Paired" + args;
        case RuleCondition::Kind::Meets:
            return "Meets" + args;
        case RuleCondition::Kind::Equal:
            return RuleTermText(condition.terms.at(0), bindings) + " = " +
                   RuleTermText(condition.terms.at(1), bindings);
        case RuleCondition::Kind::NotEqual:
            return RuleTermText(condition.terms.at(0), bindings) + " ≠ " +
                   RuleTermText(condition.terms.at(1), bindings);
    }
    return {};
}
