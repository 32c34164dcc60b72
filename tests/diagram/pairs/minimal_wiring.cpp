/*
 * Turns the condition of a pair rule into small node lists meant to satisfy it, one for each way
 * the condition can hold. The condition is first expanded into alternatives, each a plain list of
 * tests that must hold together. A fresh builder then takes the rule's bindings and one
 * alternative, creates resistors for the terms they name and notes which points share a node. Only
 * after the last test does it merge resistors found equal, name them and form the nodes. An
 * alternative that contradicts itself is abandoned by an exception and reported as a problem.
 */
#include "minimal_wiring.h"

#include <map>
#include <vector>

namespace {

// One of the two pointers is set. Both point into the rule, which must outlive the literal.
struct Literal {
    const RuleCondition* atom = nullptr;  // a test of the condition, or
    const RuleTerm* exists = nullptr;     // a binding, which holds when its term is not empty
    bool negated = false;
};
using Conjunction = std::vector<Literal>;

// Expands a condition into a list of conjunctions, carrying negation down to the single tests. "(p
// or q) and r" gives {p, r} and {q, r}; "not (p and q)" gives {not p} and {not q}.
std::vector<Conjunction> Alternatives(const RuleCondition& c, bool negated) {
    using K = RuleCondition::Kind;
    if (c.kind == K::Not) return Alternatives(c.parts.at(0), !negated);
    // Negation swaps the roles: a negated "or" needs all its parts negated at once, so it
    // multiplies like an "and".
    const bool product = (c.kind == K::And) != negated;
    if (c.kind == K::And || c.kind == K::Or) {
        std::vector<Conjunction> out;
        if (product) {
            // The product starts from one empty conjunction; starting from none, it would stay
            // empty.
            out.push_back({});
            for (const RuleCondition& part : c.parts) {
                std::vector<Conjunction> next;
                for (const Conjunction& left : out)
                    for (const Conjunction& right : Alternatives(part, negated)) {
                        Conjunction joined = left;
                        joined.insert(joined.end(), right.begin(), right.end());
                        next.push_back(std::move(joined));
                    }
                out = std::move(next);
            }
        } else {
            for (const RuleCondition& part : c.parts)
                for (Conjunction& alt : Alternatives(part, negated)) out.push_back(std::move(alt));
        }
        return out;
    }
    return {{Literal{&c, nullptr, negated}}};
}

// Thrown to give up one alternative; the others are still built.
struct Unbuildable {
    std::string why;
};

// A terminal of the wiring before resistors are merged: a pole of A or B, or end `pole` (0 for
// "∧", 1 for "∨") of resistor variable `element`.
struct Point {
    std::string pole;
    // Below 0 the point is a pole of A or B and `pole` holds its text; otherwise `pole` is unused.
    int element = -1;
    int end = 0;
};

// Points that share one node, with what the node must be.
struct Group {
    std::vector<Point> points;
    int exactCount = 0;  // 0: leads on
};

// Serves one conjunction only, since resistors and groups pile up in its members and are never
// reset.
class WiringBuilder {
  public:
    WiringBuilder(const PairCase& rule, const std::string& a, const std::string& b)
        : rule_(rule), a_(a), b_(b) {}

    NodeList Build(const Conjunction& literals) {
        for (const Literal& literal : literals) Apply(literal);
        return Assemble();
    }

  private:
    std::string PoleName(PairSide side, int pole) const {
        return (side == kSideA ? a_ : b_) + PairPoleSuffix(pole);
    }

    int NewElement() {
        parent_.push_back(static_cast<int>(parent_.size()));
        parity_.push_back(0);
        return parent_.back();
    }

    // Follows parents to the resistor that stands for e. A parity of 1 means the two are turned
    // round, so the ∧ of e is the ∨ of the root.
    int Root(int e, int& parity) {
        parity = 0;
        while (parent_[static_cast<size_t>(e)] != e) {
            parity ^= parity_[static_cast<size_t>(e)];
            e = parent_[static_cast<size_t>(e)];
        }
        return e;
    }

    // The two points are one and the same resistor terminal.
    void Unify(const Point& x, const Point& y) {
        if (x.element < 0 || y.element < 0) {
            if (x.element < 0 && y.element < 0 && x.pole == y.pole) return;
            throw Unbuildable{"a pole of A or B cannot equal a resistor terminal"};
        }
        int px, py;
        const int rx = Root(x.element, px), ry = Root(y.element, py);
        if (rx == ry) {
            // Both are already one resistor, so their ends must agree.
            if ((x.end ^ px) != (y.end ^ py)) throw Unbuildable{"a terminal would equal its own far end"};
            return;
        }
        parent_[static_cast<size_t>(ry)] = rx;
        // Chosen so that both points land on the same end of the root: with two fresh resistors,
        // equating x's ∧ with y's ∨ gives parity 1.
        parity_[static_cast<size_t>(ry)] = x.end ^ px ^ y.end ^ py;
    }

    Point Far(const Point& p) {
        if (p.element < 0) throw Unbuildable{"Far of a pole of A or B"};
        return Point{{}, p.element, 1 - p.end};
    }

    // The resistor that hangs alone on a pole. It is made once for each pole and then reused, so
    // terms naming the same hanger agree. Its ∧ is at the pole, hence its far end is ∨.
    Point Hanger(PairSide side, int pole) {
        const int key = side * kPoleCount + pole;
        auto it = hangers_.find(key);
        if (it != hangers_.end()) return Point{{}, it->second, 0};
        const int e = NewElement();
        hangers_[key] = e;
        groups_.push_back({{Point{PoleName(side, pole)}, Point{{}, e, 0}}, 2});
        return Point{{}, e, 0};
    }

    Point Reach(PairSide side, PairReach reach, int pole) {
        return reach == kAtPole ? Point{PoleName(side, pole)} : Far(Hanger(side, pole));
    }

    Point Ensure(const RuleTerm& t) {
        switch (t.kind) {
            case RuleTerm::Kind::Pole:
                return Point{PoleName(t.side, t.pole)};
            case RuleTerm::Kind::Hanger:
                return Hanger(t.side, t.pole);
            case RuleTerm::Kind::Far:
                return Far(Ensure(t.operand.at(0)));
            case RuleTerm::Kind::Third: {
                // Packs both reaches and both poles into one number, so the same junction asked
                // for twice yields the same resistor.
                const int key = ((t.reachA * 2 + t.reachB) * kPoleCount + t.poleA) * kPoleCount + t.poleB;
                auto it = thirds_.find(key);
                if (it != thirds_.end()) return Point{{}, it->second, 0};
                // May itself create hangers, whose groups are then recorded before this one.
                const Point x = Reach(kSideA, t.reachA, t.poleA), y = Reach(kSideB, t.reachB, t.poleB);
                const int e = NewElement();
                thirds_[key] = e;
                groups_.push_back({{x, y, Point{{}, e, 0}}, 3});
                return Point{{}, e, 0};
            }
            case RuleTerm::Kind::Bound:
                // Slots count from 0, the list from 1.
                return Ensure(rule_.bindings[t.slot + 1].term);
            case RuleTerm::Kind::Empty:
                break;
        }
        throw Unbuildable{"the empty text names no terminal"};
    }

    void Apply(const Literal& literal) {
        if (literal.exists) {
            Ensure(*literal.exists);
            return;
        }
        const RuleCondition& c = *literal.atom;
        using K = RuleCondition::Kind;
        if (c.kind == K::Equal || c.kind == K::NotEqual) {
            const bool equal = (c.kind == K::Equal) != literal.negated;
            const RuleTerm& t = c.terms.at(0);
            const RuleTerm& u = c.terms.at(1);
            const bool tEmpty = t.kind == RuleTerm::Kind::Empty, uEmpty = u.kind == RuleTerm::Kind::Empty;
            if (tEmpty && uEmpty) return;
            if (tEmpty || uEmpty) {
                // Being equal to the empty text asks for nothing to be built.
                if (!equal) Ensure(tEmpty ? u : t);  // t ≠ "": t exists
                return;
            }
            // Two terms that must differ are not joined and not even created here.
            if (equal) Unify(Ensure(t), Ensure(u));
            return;
        }
        // A negated join adds no group, so the points stay apart unless another test brings them
        // together.
        if (literal.negated) return;
        if (c.kind == K::Shared || c.kind == K::Paired) {
            groups_.push_back({{Point{PoleName(kSideA, c.poleA)}, Point{PoleName(kSideB, c.poleB)}},
                               c.kind == K::Paired ? 2 : 0});
        } else if (c.kind == K::Meets) {
            groups_.push_back({{Reach(kSideA, c.reachA, c.poleA), Reach(kSideB, c.reachB, c.poleB)}, 0});
        }
    }

    // The text of a point once the resistors are merged.
    std::string Name(const Point& p) {
        if (p.element < 0) return p.pole;
        int parity;
        const int root = Root(p.element, parity);
        return elementNames_.at(root) + ((p.end ^ parity) == 0 ? "∧" : "∨");
    }

    NodeList Assemble() {
        // Every terminal of the wiring, in a fixed order: A's and B's poles, then the resistors'.
        std::vector<std::string> terminals;
        // This order fixes the order of the nodes, and A's poles come before B's.
        for (PairSide side : {kSideA, kSideB})
            for (int p = 0; p < kPoleCount; ++p) terminals.push_back(PoleName(side, p));
        for (int e = 0; e < static_cast<int>(parent_.size()); ++e) {
            int parity;
            // Merged resistors share the name of their root, so the numbers run on without gaps.
            if (Root(e, parity) != e) continue;
            const std::string name = kLinkPartPrefix + std::to_string(elementNames_.size() + 1);
            elementNames_[e] = name;
            terminals.push_back(elementNames_[e] + "∧");
            terminals.push_back(elementNames_[e] + "∨");
        }
        std::map<std::string, int> classOf;
        for (size_t k = 0; k < terminals.size(); ++k) classOf[terminals[k]] = static_cast<int>(k);
        auto find = [&](int c) {
            while (classes_.count(c) && classes_[c] != c) c = classes_[c];
            return c;
        };
        for (size_t k = 0; k < terminals.size(); ++k) classes_[static_cast<int>(k)] = static_cast<int>(k);
        std::map<int, int> exact;
        std::map<int, std::string> exactWhy;
        // Keeps a member rather than its class, because a later group may still unite that class
        // with another.
        std::vector<std::pair<int, int>> exactOf;  // (a member's class, count)
        for (const Group& g : groups_) {
            const int first = find(classOf.at(Name(g.points[0])));
            for (const Point& p : g.points) {
                const int c = find(classOf.at(Name(p)));
                if (c != first) classes_[c] = first;
            }
            if (g.exactCount) exactOf.push_back({classOf.at(Name(g.points[0])), g.exactCount});
        }
        // Runs after all groups are united, when the classes are final.
        for (const auto& [member, count] : exactOf) {
            const int c = find(member);
            if (exact.count(c) && exact[c] != count)
                throw Unbuildable{"one node would hold exactly two and exactly three entries"};
            exact[c] = count;
        }
        std::map<int, Node> nodesByClass;
        std::vector<int> order;
        for (size_t k = 0; k < terminals.size(); ++k) {
            const int c = find(static_cast<int>(k));
            if (!nodesByClass.count(c)) order.push_back(c);
            nodesByClass[c].terminals.Append(terminals[k]);
        }
        NodeList nodes;
        int outer = 0;
        for (int c : order) {
            Node node = nodesByClass[c];
            if (exact.count(c)) {
                // Another group may have put more terminals into the node: a paired node joined by
                // a third pole holds 3 entries instead of 2.
                if (node.terminals.Count() != exact[c])
                    throw Unbuildable{"a node must hold exactly " + std::to_string(exact[c]) +
                                      " entries but the condition puts " +
                                      std::to_string(node.terminals.Count()) + " there"};
            } else {
                // A node without a fixed count gets one outer terminal with a number of its own,
                // even if it holds a single pole.
                node.terminals.Append(kOuterPartPrefix + std::to_string(++outer) + "◎");
            }
            nodes.Append(std::move(node));
        }
        return nodes;
    }

    const PairCase& rule_;
    std::string a_, b_;
    std::vector<int> parent_, parity_;
    std::map<int, int> hangers_, thirds_;
    std::vector<Group> groups_;
    std::map<int, std::string> elementNames_;
    std::map<int, int> classes_;
};

// A binding's name is found by the address of its term, so the literal must point into this same
// rule.
std::string AlternativeText(const Conjunction& literals, const PairCase& rule) {
    std::string out;
    for (const Literal& l : literals) {
        if (!out.empty()) out += " and ";
        if (l.exists) {
            for (const RuleBinding& b : rule.bindings)
                if (&b.term == l.exists) out += b.name + " = ";
            out += RuleTermText(*l.exists, rule.bindings);
            continue;
        }
        out += (l.negated ? "not " : "") + RuleConditionText(*l.atom, rule.bindings);
    }
    return out;
}

}  // namespace

// Each alternative adds one entry either to wirings or to problems; neither list is cleared first.
void BuildRuleWirings(const PairCase& rule, const std::string& a, const std::string& b,
                      List<RuleWiring>& wirings, TextList& problems) {
    // Bindings go first into each alternative, so their terminals exist even where the condition
    // does not mention them.
    Conjunction bindings;
    for (const RuleBinding& binding : rule.bindings)
        bindings.push_back(Literal{nullptr, &binding.term, false});
    for (const Conjunction& alternative : Alternatives(rule.condition, false)) {
        Conjunction literals = bindings;
        literals.insert(literals.end(), alternative.begin(), alternative.end());
        RuleWiring wiring;
        // Set before building, since the handler needs the text when the build throws.
        wiring.alternative = AlternativeText(literals, rule);
        try {
            wiring.nodes = WiringBuilder(rule, a, b).Build(literals);
            wirings.Append(std::move(wiring));
        } catch (const Unbuildable& e) {
            problems.Append("case " + std::to_string(rule.number) + ", " + wiring.alternative + ": " + e.why);
        }
    }
}
