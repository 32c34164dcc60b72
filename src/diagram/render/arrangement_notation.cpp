/*
 * Reads a line-based notation for diagram arrangements into kinds and draws those kinds for a
 * given box. TableReader sorts the lines of a table into kinds, lets and variants, and LineReader
 * turns one line into Expr and Op trees whose names are already resolved to slot numbers. Drawing
 * fills a vector of slot values, evaluates the lets in written order, turns the chosen operations
 * into Events in floating point, mirrors or flips them for images, and truncates coordinates as
 * the events go to the sink. A faulty kind is dropped with a message while reading goes on.
 */
#include "diagram/render/arrangement_notation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <stdexcept>

#include "analysis/pseudo_components.h"
#include "analysis/terminal_names.h"
#include "diagram/render/primitives.h"
#include "platform/text.h"

namespace {

// ---------------------------------------------------------------- values of one call

// Slots of the values an expression reads; lets follow the fixed ones.
constexpr int kSlotX = 0, kSlotY = 1, kSlotW = 2, kSlotH = 3, kSlotU = 4, kSlotV = 5, kSlotK = 6;
// Members are numbered from 1, so wN sits at kSlotWidth1 + N - 1: w3 is slot 9, h3 is slot 25, and
// the first let gets slot 39. The slots of lets are reckoned from kFirstLetSlot, so raising this
// limit moves them along.
constexpr int kMaxMembers = 16;
constexpr int kSlotWidth1 = 7;                           // w1 .. w16
constexpr int kSlotHeight1 = kSlotWidth1 + kMaxMembers;  // h1 .. h16
constexpr int kFirstLetSlot = kSlotHeight1 + kMaxMembers;

// One node of a parsed value. A default node is the number 0, so an operand that an operation does
// not use evaluates to 0. Number uses `number`, Name uses `slot`, and the other kinds keep their
// operands in `args` in written order, which matters for Sub and Div.
struct Expr {
    enum class Kind { Number, Name, Add, Sub, Mul, Div, Neg, Int, Max } kind = Kind::Number;
    double number = 0;
    int slot = 0;
    std::vector<Expr> args;
};

// Walks the tree with no checks of its own: it relies on the reader for the operand counts and on
// `values` being long enough for each slot named. Division by zero gives an infinity or NaN in
// floating point, which DiagramInt later turns into 0.
double Eval(const Expr& e, const std::vector<double>& values) {
    switch (e.kind) {
        case Expr::Kind::Number:
            return e.number;
        case Expr::Kind::Name:
            return values[static_cast<size_t>(e.slot)];
        case Expr::Kind::Add:
            return Eval(e.args[0], values) + Eval(e.args[1], values);
        case Expr::Kind::Sub:
            return Eval(e.args[0], values) - Eval(e.args[1], values);
        case Expr::Kind::Mul:
            return Eval(e.args[0], values) * Eval(e.args[1], values);
        case Expr::Kind::Div:
            return Eval(e.args[0], values) / Eval(e.args[1], values);
        case Expr::Kind::Neg:
            return -Eval(e.args[0], values);
        case Expr::Kind::Int:
            return DiagramInt(Eval(e.args[0], values));
        case Expr::Kind::Max: {
            // The reader admits two to five values, so this array cannot overrun. Three or four
            // values go to MaxOfFive with zeros in the places left over.
            double a[5] = {0, 0, 0, 0, 0};
            for (size_t i = 0; i < e.args.size(); ++i) a[i] = Eval(e.args[i], values);
            return e.args.size() == 2 ? MaxOfTwo(a[0], a[1]) : MaxOfFive(a[0], a[1], a[2], a[3], a[4]);
        }
    }
    // Reached by no enumerator; it gives the function a value on the path after the switch.
    return 0;
}

// A coordinate before its final truncation: an int written around the whole expression is the
// final truncation itself, so an image is taken of what it truncates.
double EvalPosition(const Expr& e, const std::vector<double>& values) {
    // With X = 0 and W = 100, int(10.6) mirrored from 10.6 gives 89.4 and is drawn at 89;
    // truncated first it would give 90. An int deeper in the expression, as in int(u) + 1, is
    // still applied.
    if (e.kind == Expr::Kind::Int) return Eval(e.args[0], values);
    return Eval(e, values);
}

// ---------------------------------------------------------------- operations

enum class Relation { Greater, Less, GreaterOrEqual, LessOrEqual };

// One parsed operation; `kind` tells which fields hold something. Operations inside an If carry
// the step of the line they stand on, so a whole line can be replaced by its step number.
struct Op {
    enum class Kind { Line, Dot, Place, Rail, RailDot, If } kind = Kind::Line;
    int step = 0;
    Expr x1, y1, x2, y2;  // wire ends; dot: x1, y1; rail: x1, row y1, end y2
    int member = 0;       // place
    bool primed = false;
    Expr w, h;
    // -1 when the line gives no stub, 0 for up, 1 for down.
    int stub = -1;
    int side = 0;  // side text number, 0 for none
    bool sideSwapped = false;
    Expr lhs, rhs;  // if
    Relation relation = Relation::Greater;
    // Either list may hold further If operations, so code that walks operations has to recurse, as
    // EvalOps and CollectPlaces do.
    std::vector<Op> then, otherwise;
};

// Compares exactly, without a tolerance. A NaN on either side makes each relation false, which
// selects the `otherwise` branch.
bool Holds(Relation r, double a, double b) {
    switch (r) {
        case Relation::Greater:
            return a > b;
        case Relation::Less:
            return a < b;
        case Relation::GreaterOrEqual:
            return a >= b;
        case Relation::LessOrEqual:
            return a <= b;
    }
    return false;
}

// One drawing of a variant before its final truncation, in the variant's own frame.
struct Event {
    // An If leaves no event of its own, and rails have already become plain lines and dots, so
    // turning and emitting deal with these three kinds alone.
    enum class Kind { Line, Dot, Place } kind = Kind::Line;
    int step = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // place: left, top, width, height
    int member = 0;
    bool primed = false;
    int stub = -1;
    int side = 0;
    bool sideSwapped = false;
};

// Appends the events of `ops` to `out` in written order. Positions go through EvalPosition to keep
// their fraction for a later turn, while sizes, rows and conditions use Eval and so keep an outer
// int.
void EvalOps(const std::vector<Op>& ops, const std::vector<double>& values, std::vector<Event>& out) {
    const double mid = values[kSlotY] + values[kSlotH] / 2;
    for (const Op& op : ops) {
        Event e;
        e.step = op.step;
        switch (op.kind) {
            case Op::Kind::Line:
                e.x1 = EvalPosition(op.x1, values);
                e.y1 = EvalPosition(op.y1, values);
                e.x2 = EvalPosition(op.x2, values);
                e.y2 = EvalPosition(op.y2, values);
                out.push_back(e);
                break;
            case Op::Kind::Dot:
                e.kind = Event::Kind::Dot;
                e.x1 = EvalPosition(op.x1, values);
                e.y1 = EvalPosition(op.y1, values);
                out.push_back(e);
                break;
            case Op::Kind::Place:
                e.kind = Event::Kind::Place;
                e.x1 = EvalPosition(op.x1, values);
                e.y1 = EvalPosition(op.y1, values);
                // For a place these two hold width and height, not a second point; TurnExactly and
                // Turn depend on that difference.
                e.x2 = Eval(op.w, values);
                e.y2 = Eval(op.h, values);
                e.member = op.member;
                e.primed = op.primed;
                e.stub = op.stub;
                e.side = op.side;
                e.sideSwapped = op.sideSwapped;
                out.push_back(e);
                break;
            case Op::Kind::Rail: {
                const double row = Eval(op.y1, values);
                e.x1 = e.x2 = EvalPosition(op.x1, values);
                // A rail starts at its row or at the middle of the box, whichever is higher up.
                // With Y = 0 and H = 100 the middle is 50: row 70 starts at 50, row 30 starts at
                // 30. The tolerance keeps a rounding error from counting as below the middle.
                e.y1 = row - mid > 1e-7 ? mid : row;
                e.y2 = EvalPosition(op.y2, values);
                out.push_back(e);
                break;
            }
            case Op::Kind::RailDot: {
                const double row = Eval(op.y1, values);
                e.kind = Event::Kind::Dot;
                e.x1 = EvalPosition(op.x1, values);
                // The counterpart of the rail's start: the dot takes the lower of row and middle.
                // With the middle at 50, row 70 puts it at 70 and row 30 puts it at 50.
                e.y1 = row - mid > 1e-7 ? row : mid;
                out.push_back(e);
                break;
            }
            case Op::Kind::If:
                // Just the chosen branch is evaluated, and its events join the same list. An If
                // without `otherwise` whose condition fails adds nothing, so a step can be absent
                // from the events of a call.
                EvalOps(
                    Holds(op.relation, Eval(op.lhs, values), Eval(op.rhs, values)) ? op.then : op.otherwise,
                    values, out);
                break;
        }
    }
}

// ---------------------------------------------------------------- kinds written as rows

struct LetValue {
    int slot;
    Expr value;
};

// A member number from 1 together with its prime. Equality compares both, which the check of an
// image's order in Finish relies on.
struct MemberRef {
    int member;
    bool primed;
    bool operator==(const MemberRef&) const = default;
};

// The parsed text of one variant. A plain variant uses `lets` and `ops`; an image leaves those
// empty and uses `source`, the turn, `order` and `rewrites`.
struct VariantRows {
    std::string name;
    // Where the variant begins in the text, kept so that checks made after the whole kind is read
    // can still point to it.
    int line = 0;
    std::vector<LetValue> lets;
    std::vector<Op> ops;
    // An image of another variant.
    bool image = false;
    // Held as a name and looked up later, because the source may be written below its image.
    std::string source;
    bool mirror = false, upsideDown = false;
    bool hasOrder = false;
    std::vector<MemberRef> order;
    // Written in the image's own frame: they are evaluated after the source's events have been
    // turned and are not turned themselves.
    std::vector<Op> rewrites;
};

// The rows under this name are drawn ahead of the chosen variant, whatever that is.
const char* const kAlways = "always";
// Chosen when the call's pole, or its stub and side, is not one the kind knows. A known variant
// that has no rows does not fall back to it.
const char* const kOther = "other";

// A kind as read from text. Fill and Draw are const and build their slot values afresh in each
// call, so nothing computed for one call is left for the next.
class RowsKind : public ArrangementKind {
  public:
    std::vector<LetValue> lets;  // the text's and the kind's own
    Expr fillWidth, fillHeight;
    std::map<std::string, VariantRows> variantRows;
    // The length of the value vector. It has to exceed the slot of each let the kind can read, and
    // the reader raises it with every let of the kind or its variants.
    int slotCount = kFirstLetSlot;
    ArrangementCode draw_ = nullptr;  // a kind drawn by a function

    // Gives the size the kind asks for from its members' sizes. No box exists yet, so X, Y, W, H,
    // u and v are 0 here, and a let built on them has a different value here than in Draw. Lets of
    // variants are not evaluated.
    void Fill(const std::vector<double>& w, const std::vector<double>& h, double& width,
              double& height) const override {
        std::vector<double> values(static_cast<size_t>(slotCount), 0.0);
        // The vectors count from 0 and the names from 1, so w[0] becomes w1. Sizes past the
        // sixteenth are ignored and missing ones stay 0.
        for (size_t i = 0; i < w.size() && i < kMaxMembers; ++i) values[kSlotWidth1 + i] = w[i];
        for (size_t i = 0; i < h.size() && i < kMaxMembers; ++i) values[kSlotHeight1 + i] = h[i];
        values[kSlotK] = static_cast<double>(w.size());
        // Order matters: a let can name just those written before it, so one pass from first to
        // last finds each needed value already set.
        for (const LetValue& let : lets) values[static_cast<size_t>(let.slot)] = Eval(let.value, values);
        width = Eval(fillWidth, values);
        height = Eval(fillHeight, values);
    }

    // Collects the events of "always" and of the chosen variant before anything reaches the sink.
    // Both evaluate against the same `values`, so what the lets of "always" set is still there
    // when the chosen variant runs.
    void Draw(const ArrangementCall& call, ArrangementSink& sink) const override {
        if (draw_) {
            draw_(call, sink);
            return;
        }
        std::vector<double> values(static_cast<size_t>(slotCount), 0.0);
        values[kSlotX] = call.x;
        values[kSlotY] = call.y;
        values[kSlotW] = call.w;
        values[kSlotH] = call.h;
        values[kSlotU] = call.u;
        values[kSlotV] = call.v;
        values[kSlotK] = call.members.Count();
        for (size_t i = 0; i < call.memberW.size() && i < kMaxMembers; ++i)
            values[kSlotWidth1 + i] = call.memberW[i];
        for (size_t i = 0; i < call.memberH.size() && i < kMaxMembers; ++i)
            values[kSlotHeight1 + i] = call.memberH[i];
        for (const LetValue& let : lets) values[static_cast<size_t>(let.slot)] = Eval(let.value, values);

        std::vector<Event> events;
        if (auto always = variantRows.find(kAlways); always != variantRows.end())
            Evaluate(always->second, values, events);
        const std::string chosen = ChosenVariant(call);
        // If the chosen name has no rows, nothing is added and "always" is all that gets drawn.
        if (auto v = variantRows.find(chosen); v != variantRows.end()) Evaluate(v->second, values, events);
        Emit(events, call, sink);
    }

    // Maps the call to a key of variantRows. Stub direction 0 with side 左 gives "up 左", direction
    // 1 with 右 gives "down 右". The spelling has to match VariantNames, space included, or the
    // lookup in Draw finds nothing.
    std::string ChosenVariant(const ArrangementCall& call) const {
        if (choice == VariantChoice::ByPole) {
            if (call.suffix == kPoleUp || call.suffix == kPoleDown) return call.suffix;
            return kOther;
        }
        if (choice == VariantChoice::ByStubAndSide) {
            if ((call.stubDirection != 0 && call.stubDirection != 1) ||
                (call.sideText != "左" && call.sideText != "右"))
                return kOther;
            return std::string(call.stubDirection == 0 ? "up " : "down ") + call.sideText;
        }
        return {};  // "always" alone
    }

    // The events of a variant in the frame of the call.
    void Evaluate(const VariantRows& variant, std::vector<double>& values, std::vector<Event>& out) const {
        // A plain variant is evaluated directly. `values` is not const because the variant's lets
        // are written into it, and an image's rewrites can then read the lets of its source.
        if (!variant.image) {
            for (const LetValue& let : variant.lets)
                values[static_cast<size_t>(let.slot)] = Eval(let.value, values);
            EvalOps(variant.ops, values, out);
            return;
        }
        std::vector<Event> events;
        // The source may itself be an image, so turns add up through the recursion. Finish has
        // refused missing sources and circles by then, so at() finds the name and the recursion
        // ends.
        Evaluate(variantRows.at(variant.source), values, events);
        // Turning comes before the rewrites are put in, since those are already written in the
        // image's frame.
        for (Event& e : events) Turn(e, variant.mirror, variant.upsideDown, values);
        if (!variant.rewrites.empty()) {
            std::vector<Event> rewritten;
            EvalOps(variant.rewrites, values, rewritten);
            // The distinct step numbers in order of first appearance. Several lines for one step
            // are gathered and put in together; the operations nested in an If share its step, so
            // the top level is enough.
            std::vector<int> steps;
            for (const Op& op : variant.rewrites)
                if (std::find(steps.begin(), steps.end(), op.step) == steps.end()) steps.push_back(op.step);
            for (int step : steps) {
                // The new events go where the step first occurs. If the source drew nothing for it
                // in this call, say because its condition failed, they go before the first event
                // of a later step, or at the end.
                auto at = std::find_if(events.begin(), events.end(),
                                       [&](const Event& e) { return e.step == step; });
                if (at == events.end())
                    at = std::find_if(events.begin(), events.end(),
                                      [&](const Event& e) { return e.step > step; });
                // Kept as an index because the erase and the insert below invalidate iterators.
                // With steps 1, 2, 2, 3 and a rewrite of 2 the index is 1, both old events go, and
                // the new ones land between 1 and 3.
                const auto index = at - events.begin();
                events.erase(std::remove_if(events.begin() + index, events.end(),
                                            [&](const Event& e) { return e.step == step; }),
                             events.end());
                std::vector<Event> mine;
                std::copy_if(rewritten.begin(), rewritten.end(), std::back_inserter(mine),
                             [&](const Event& e) { return e.step == step; });
                events.insert(events.begin() + index, mine.begin(), mine.end());
            }
        }
        // Runs last so that the order also covers members placed by the rewrites.
        if (variant.hasOrder) Reorder(events, variant.order);
        out.insert(out.end(), events.begin(), events.end());
    }

    // A turned position that should fall on a whole pixel can miss it by a rounding error (an
    // image of a box reaching the far edge lands on Y as Y − 1e-14), and the truncation would
    // then move it a pixel outside; such a position is taken as the whole pixel.
    static double Snapped(double value) {
        // With the far edge at 120, 119.99999999999999 becomes 120 instead of being truncated to
        // 119, while 119.4 is left alone.
        const double whole = std::round(value);
        return std::fabs(value - whole) < 1e-9 ? whole : value;
    }

    // TurnExactly does the geometry; this step then cleans the positions of rounding errors.
    void Turn(Event& e, bool mirror, bool upsideDown, const std::vector<double>& values) const {
        TurnExactly(e, mirror, upsideDown, values);
        e.x1 = Snapped(e.x1);
        e.y1 = Snapped(e.y1);
        // For a place x2 and y2 are width and height, which turning does not change, so they are
        // left as evaluated.
        if (e.kind != Event::Kind::Place) {
            e.x2 = Snapped(e.x2);
            e.y2 = Snapped(e.y2);
        }
    }

    // Reflects an event within the box of the call. A point x goes to 2X + W - x, which swaps the
    // left and right edges and keeps the middle; y is treated alike. Besides moving a member, a
    // turn also changes how it faces: its prime, its side text or its stub.
    void TurnExactly(Event& e, bool mirror, bool upsideDown, const std::vector<double>& values) const {
        const double x2 = 2 * values[kSlotX] + values[kSlotW];
        const double y2 = 2 * values[kSlotY] + values[kSlotH];
        if (mirror) {
            if (e.kind == Event::Kind::Place) {
                // The old right edge becomes the new left one. With X = 10 and W = 100 the sum is
                // 120, so a box at 30 of width 20 moves to 70 and spans 70 to 90 instead of 30 to
                // 50.
                e.x1 = x2 - (e.x1 + e.x2);
                // A member with three terminals keeps its prime and has its side text swapped, if
                // it has one; other members swap to the opposite terminal. Placed toggles primes
                // by the same rule, so the two have to change together.
                if (IsThreeTerminal(e.member)) {
                    if (e.side) e.sideSwapped = !e.sideSwapped;
                } else {
                    e.primed = !e.primed;
                }
            } else {
                e.x1 = x2 - e.x1;
                e.x2 = x2 - e.x2;
            }
        }
        if (upsideDown) {
            if (e.kind == Event::Kind::Place) {
                e.y1 = y2 - (e.y1 + e.y2);
                // Stub 1 turns to 0 and other values to 1. The prime is left alone, as turning
                // upside down does not exchange left and right.
                if (IsThreeTerminal(e.member)) e.stub = e.stub == 1 ? 0 : 1;
            } else {
                e.y1 = y2 - e.y1;
                e.y2 = y2 - e.y2;
            }
        }
    }

    // The places keep their slots among the other events and take the members in `order`.
    static void Reorder(std::vector<Event>& events, const std::vector<MemberRef>& order) {
        // Positions in `events` that hold a place. Lines and dots between them do not move: place
        // M1, line, place M2 with the order M2, M1 becomes place M2, line, place M1.
        std::vector<size_t> slots;
        std::vector<Event> places;
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i].kind == Event::Kind::Place) {
                slots.push_back(i);
                places.push_back(events[i]);
            }
        size_t next = 0;
        for (const MemberRef& ref : order) {
            // Matched by member number alone; the primes in the order were compared with the drawn
            // ones when the text was read.
            auto found = std::find_if(places.begin(), places.end(),
                                      [&](const Event& e) { return e.member == ref.member; });
            if (found == places.end() || next >= slots.size()) continue;
            // The whole event is copied, step number included, so a member takes its step along to
            // its new position.
            events[slots[next++]] = *found;
            // Removing the used place lets a member listed twice take its next placement rather
            // than the same one again.
            places.erase(found);
        }
    }

    // Hands the events to the sink in list order, announcing the step before each one. Line and
    // dot coordinates are truncated here, those of places in MemberBox.
    void Emit(const std::vector<Event>& events, const ArrangementCall& call, ArrangementSink& sink) const {
        for (const Event& e : events) {
            sink.Step(e.step);
            switch (e.kind) {
                case Event::Kind::Line:
                    sink.Line(DiagramInt(e.x1), DiagramInt(e.y1), DiagramInt(e.x2), DiagramInt(e.y2));
                    break;
                case Event::Kind::Dot:
                    sink.Dot(DiagramInt(e.x1), DiagramInt(e.y1));
                    break;
                case Event::Kind::Place: {
                    if (e.member > call.members.Count()) break;  // a record shorter than its kind
                    MemberPlacement p = MemberBox(call, e.member, e.primed, e.x1, e.y1, e.x2, e.y2);
                    p.stub = e.stub;
                    if (e.side) {
                        // Tells the sink that the notation named a side text, even if the text
                        // turns out empty because the call has fewer sides than the number asks
                        // for.
                        p.sideGiven = true;
                        const std::string side =
                            e.side <= call.sides.Count() ? call.sides[e.side] : std::string();
                        // Two swaps cancel: a side written as swapped and then mirrored has the
                        // flag false again and is passed on as given.
                        p.side = e.sideSwapped ? SwapSideText(side) : side;
                    }
                    sink.Place(p);
                    break;
                }
            }
        }
    }
};

// ---------------------------------------------------------------- reading the text

struct RowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One symbol, name or number of a line. The default value is the End token, which Tokenise puts
// after the last real one.
struct Token {
    enum class Type { End, Number, Name, Symbol } type = Type::End;
    std::string text;
    double number = 0;
    // Tells "3v", a product, from "3 v", where the number stands by itself.
    bool spaceBefore = false;
};

// The symbols of the notation, with the plain forms that may stand for them.
std::string SymbolAt(const std::string& s, size_t i, size_t& length) {
    // The first match wins, so longer forms stand ahead of their beginnings: ">=" before ">", and
    // two apostrophes before one. "×" keeps a meaning of its own, since it separates width from
    // height and does not multiply.
    static const std::vector<std::pair<std::string, std::string>> symbols = {
        {"..", ".."}, {">=", ">="}, {"<=", "<="}, {"''", "\""}, {"−", "-"}, {"·", "*"}, {"×", "×"},
        {"′", "'"},   {"″", "\""},  {"≥", ">="},  {"≤", "<="},  {"(", "("}, {")", ")"}, {",", ","},
        {":", ":"},   {";", ";"},   {"+", "+"},   {"-", "-"},   {"*", "*"}, {"/", "/"}, {">", ">"},
        {"<", "<"},   {"=", "="},   {"'", "'"},   {"\"", "\""},
    };
    for (const auto& [written, meaning] : symbols)
        if (s.compare(i, written.size(), written) == 0) {
            length = written.size();
            return meaning;
        }
    // Length 0 reports that no symbol starts here; Tokenise makes an error of it.
    length = 0;
    return {};
}

std::vector<Token> Tokenise(const std::string& s) {
    std::vector<Token> out;
    size_t i = 0;
    bool space = true;
    while (i < s.size()) {
        // The text holds multi-byte characters, and the character tests of <cctype> are undefined
        // for negative values, so bytes are made unsigned before each test.
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == ' ' || c == '\t') {
            space = true;
            ++i;
            continue;
        }
        Token t;
        t.spaceBefore = space;
        space = false;
        if (std::isdigit(c) ||
            (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            size_t j = i;
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
            // A point belongs to the number just when a digit follows it. This lets "0..5" read as
            // 0, "..", 5 instead of taking the first point of the range into the number.
            if (j + 1 < s.size() && s[j] == '.' && std::isdigit(static_cast<unsigned char>(s[j + 1]))) {
                ++j;
                while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
            }
            if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
                // Looks ahead with a second index, so an "e" without digits after it is not
                // consumed: "2e3" is 2000, while "2e" is the number 2 followed by the name e.
                size_t k = j + 1;
                if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
                if (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) {
                    while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
                    j = k;
                }
            }
            t.type = Token::Type::Number;
            t.text = s.substr(i, j - i);
            t.number = std::strtod(t.text.c_str(), nullptr);
            i = j;
        } else if (std::isalpha(c) || c == '_') {
            size_t j = i;
            while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_')) ++j;
            t.type = Token::Type::Name;
            t.text = s.substr(i, j - i);
            i = j;
        } else {
            size_t length = 0;
            t.text = SymbolAt(s, i, length);
            // Reports the whole first character rather than its first byte, so the message stays
            // readable when the character takes several bytes.
            if (length == 0) throw RowError("unexpected \"" + text::FirstChar(s.substr(i)) + "\"");
            t.type = Token::Type::Symbol;
            i += length;
        }
        out.push_back(t);
    }
    // LineReader needs at least one token and stops its look-ahead at this one.
    out.push_back(Token{});
    return out;
}

// Names of the notation that no let may take.
bool IsReservedName(const std::string& n) {
    static const std::vector<std::string> reserved = {
        "X",    "Y",   "W",    "H",         "u",     "v",    "k",     "int",  "max",  "MaxOfTwo", "MaxOfFive",
        "line", "dot", "at",   "to",        "place", "size", "stub",  "up",   "down", "side",     "rail",
        "row",  "if",  "when", "otherwise", "lead",  "left", "right", "open", "let",  "order"};
    if (std::find(reserved.begin(), reserved.end(), n) != reserved.end()) return true;
    // Also keeps back w, h, M or S followed by digits alone, such as w3 or M12, whatever the
    // number. A plain "w" or "w3a" remains free for a let.
    if (n.size() >= 2 && (n[0] == 'w' || n[0] == 'h' || n[0] == 'M' || n[0] == 'S') &&
        std::all_of(n.begin() + 1, n.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return true;
    return false;
}

// The number after a one-letter prefix ("M3" with 'M' gives 3), 0 when the name is not so.
int NumberedName(const std::string& n, char prefix) {
    if (n.size() < 2 || n[0] != prefix) return 0;
    int value = 0;
    for (size_t i = 1; i < n.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(n[i]))) return 0;
        value = value * 10 + (n[i] - '0');
        // Stops before the next multiplication could overflow. A name such as "M0" also comes out
        // as 0, so callers treat numbers below 1 and names of another form alike.
        if (value > 1000) return 0;
    }
    return value;
}

// Reads the operations and expressions of one line.
class LineReader {
  public:
    // Tokenises at once, so an unknown character throws from the constructor. The map of names is
    // held by reference and has to outlive the reader; `members` bounds the numbers accepted after
    // M, w and h.
    LineReader(const std::string& line, const std::map<std::string, int>& names, int members)
        : tokens_(Tokenise(line)), names_(names), members_(members) {}

    bool AtEnd() const { return Peek().type == Token::Type::End; }
    // Looking past the end yields the End token, so the tests below can look ahead without
    // checking the length.
    const Token& Peek(size_t ahead = 0) const { return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)]; }
    bool IsSymbol(const char* s, size_t ahead = 0) const {
        return Peek(ahead).type == Token::Type::Symbol && Peek(ahead).text == s;
    }
    bool IsWord(const char* s, size_t ahead = 0) const {
        return Peek(ahead).type == Token::Type::Name && Peek(ahead).text == s;
    }
    void ExpectSymbol(const char* s) {
        if (!IsSymbol(s)) Fail(std::string("\"") + s + "\" expected");
        ++pos_;
    }
    void ExpectWord(const char* s) {
        if (!IsWord(s)) Fail(std::string("\"") + s + "\" expected");
        ++pos_;
    }
    void ExpectEnd() {
        if (!AtEnd()) Fail("unexpected \"" + Peek().text + "\"");
    }
    // Marked as not returning because several callers end in it without giving a value.
    [[noreturn]] void Fail(const std::string& what) const {
        const Token& t = Peek();
        throw RowError(what +
                       (t.type == Token::Type::End ? " at the end of the line" : " at \"" + t.text + "\""));
    }

    // Sums group from the left: 10 - 3 - 2 is read as (10 - 3) - 2 = 5. Reading stops at the first
    // token that cannot continue the value, and the caller decides whether that token is allowed
    // there.
    Expr Expression() {
        Expr left = Term();
        while (IsSymbol("+") || IsSymbol("-")) {
            const bool add = Peek().text == "+";
            ++pos_;
            left = Binary(add ? Expr::Kind::Add : Expr::Kind::Sub, std::move(left), Term());
        }
        return left;
    }

    // "M3" or "M3′": the member number and whether it is primed.
    MemberRef Member() {
        const int m = Peek().type == Token::Type::Name ? NumberedName(Peek().text, 'M') : 0;
        if (m < 1 || m > members_) Fail("a member M1 to M" + std::to_string(members_) + " expected");
        ++pos_;
        bool primed = false;
        if (IsSymbol("'")) {
            primed = true;
            ++pos_;
        }
        return {m, primed};
    }

    // Reads operations separated by ";" and gives them all one step. What follows is left unread,
    // so the caller still has to call ExpectEnd.
    std::vector<Op> Operations(int step) {
        std::vector<Op> ops;
        ops.push_back(Operation(step));
        while (IsSymbol(";")) {
            ++pos_;
            ops.push_back(Operation(step));
        }
        return ops;
    }

  private:
    static Expr Binary(Expr::Kind kind, Expr a, Expr b) {
        Expr e;
        e.kind = kind;
        e.args.push_back(std::move(a));
        e.args.push_back(std::move(b));
        return e;
    }

    Expr Term() {
        Expr left = Unary();
        for (;;) {
            if (IsSymbol("*") || IsSymbol("/")) {
                const bool mul = Peek().text == "*";
                ++pos_;
                left = Binary(mul ? Expr::Kind::Mul : Expr::Kind::Div, std::move(left), Unary());
            } else {
                return left;
            }
        }
    }

    // Binds tighter than * and /, so "2 * -u" is accepted and "-3v/8" means (-(3v))/8.
    Expr Unary() {
        if (IsSymbol("-")) {
            ++pos_;
            Expr e;
            e.kind = Expr::Kind::Neg;
            e.args.push_back(Unary());
            return e;
        }
        return Primary();
    }

    Expr Primary() {
        // A copy, not a reference, because pos_ moves on while the text of the name is still
        // needed.
        const Token t = Peek();
        if (t.type == Token::Type::Number) {
            ++pos_;
            Expr n;
            n.number = t.number;
            // "3v/8": a number written against a name or a bracket multiplies it.
            if (!Peek().spaceBefore && (Peek().type == Token::Type::Name || IsSymbol("(")))
                return Binary(Expr::Kind::Mul, n, Primary());
            return n;
        }
        if (IsSymbol("(")) {
            ++pos_;
            Expr e = Expression();
            ExpectSymbol(")");
            return e;
        }
        // Words that belong to the structure of a line. Refusing them here says that a value is
        // missing instead of calling the word an unknown name.
        static const std::vector<std::string> words = {"at",   "to",        "row",  "size", "stub",
                                                       "side", "otherwise", "line", "dot",  "place",
                                                       "rail", "if",        "when"};
        if (t.type != Token::Type::Name || std::find(words.begin(), words.end(), t.text) != words.end())
            Fail("a value expected");
        ++pos_;
        if (t.text == "int" || t.text == "max" || t.text == "MaxOfTwo" || t.text == "MaxOfFive") {
            ExpectSymbol("(");
            Expr e;
            e.kind = t.text == "int" ? Expr::Kind::Int : Expr::Kind::Max;
            e.args.push_back(Expression());
            while (IsSymbol(",")) {
                ++pos_;
                e.args.push_back(Expression());
            }
            ExpectSymbol(")");
            if (e.kind == Expr::Kind::Int && e.args.size() != 1) Fail("int takes one value");
            if (e.kind == Expr::Kind::Max && (e.args.size() < 2 || e.args.size() > 5))
                Fail("max takes two to five values");
            if (t.text == "MaxOfTwo" && e.args.size() != 2) Fail("MaxOfTwo takes two values");
            return e;
        }
        Expr e;
        e.kind = Expr::Kind::Name;
        e.slot = Slot(t.text);
        return e;
    }

    // Resolves a name while the text is read, so drawing needs no lookup by name. Fixed names come
    // first, then member sizes, then lets; a let cannot hide the earlier ones because
    // IsReservedName refuses such names.
    int Slot(const std::string& n) const {
        static const std::map<std::string, int> fixed = {{"X", kSlotX}, {"Y", kSlotY}, {"W", kSlotW},
                                                         {"H", kSlotH}, {"u", kSlotU}, {"v", kSlotV},
                                                         {"k", kSlotK}};
        if (auto f = fixed.find(n); f != fixed.end()) return f->second;
        for (char prefix : {'w', 'h'}) {
            const int i = NumberedName(n, prefix);
            if (i == 0) continue;
            // In a kind of 4 members w5 is refused here; drawing would otherwise quietly read it
            // as 0.
            if (i > members_)
                throw RowError(n + " names a member beyond the kind's " + std::to_string(members_));
            return (prefix == 'w' ? kSlotWidth1 : kSlotHeight1) + i - 1;
        }
        if (auto let = names_.find(n); let != names_.end()) return let->second;
        throw RowError("unknown name \"" + n + "\"");
    }

    void Point(Expr& x, Expr& y) {
        ExpectSymbol("(");
        x = Expression();
        ExpectSymbol(",");
        y = Expression();
        ExpectSymbol(")");
    }

    Op Operation(int step) {
        Op op;
        op.step = step;
        if (IsWord("line")) {
            ++pos_;
            // "(A, B) .. (C, D)" unless the bracket only groups the first value.
            if (IsSymbol("(")) {
                // A bracket can open a point or just a value, as in "line (X + u)/2 at Y .. H".
                // The point form is tried first and the position is restored if it does not fit.
                // An error inside the attempt is dropped, and the second reading gives its own
                // message.
                const size_t start = pos_;
                try {
                    Point(op.x1, op.y1);
                    if (IsSymbol("..")) {
                        ++pos_;
                        Point(op.x2, op.y2);
                        return op;
                    }
                } catch (const RowError&) {
                }
                pos_ = start;
            }
            // Handles the two short forms: "A .. B at C" is a horizontal line at height C, and "A
            // at B .. C" a vertical one at A. Both overwrite all four coordinates, so nothing is
            // left of a failed attempt.
            Expr a = Expression();
            if (IsSymbol("..")) {
                ++pos_;
                op.x1 = std::move(a);
                op.x2 = Expression();
                ExpectWord("at");
                op.y1 = Expression();
                op.y2 = op.y1;
            } else if (IsWord("at")) {
                ++pos_;
                op.x1 = std::move(a);
                op.x2 = op.x1;
                op.y1 = Expression();
                ExpectSymbol("..");
                op.y2 = Expression();
            } else {
                Fail("\"..\" or \"at\" expected");
            }
            return op;
        }
        if (IsWord("dot")) {
            ++pos_;
            op.kind = Op::Kind::Dot;
            ExpectWord("at");
            Point(op.x1, op.y1);
            return op;
        }
        if (IsWord("place")) {
            ++pos_;
            op.kind = Op::Kind::Place;
            const MemberRef m = Member();
            op.member = m.member;
            op.primed = m.primed;
            ExpectWord("at");
            Point(op.x1, op.y1);
            ExpectSymbol(",");
            ExpectWord("size");
            op.w = Expression();
            ExpectSymbol("×");
            op.h = Expression();
            // The extras may come in either order, and a repeated one replaces the one before.
            while (IsSymbol(",")) {
                ++pos_;
                if (IsWord("stub")) {
                    ++pos_;
                    if (IsWord("up") || IsWord("down")) {
                        // Uses the numbers that ChosenVariant reads from a call's stub direction:
                        // 0 up, 1 down.
                        op.stub = Peek().text == "up" ? 0 : 1;
                        ++pos_;
                    } else {
                        Fail("\"up\" or \"down\" expected");
                    }
                } else if (IsWord("side")) {
                    ++pos_;
                    op.side = Peek().type == Token::Type::Name ? NumberedName(Peek().text, 'S') : 0;
                    // The number is not held against a count of sides here; Emit gives an empty
                    // text when a call has fewer.
                    if (op.side < 1) Fail("a side S1, S2, ... expected");
                    ++pos_;
                    if (IsSymbol("\"")) {
                        op.sideSwapped = true;
                        ++pos_;
                    }
                } else {
                    Fail("\"stub\" or \"side\" expected");
                }
            }
            return op;
        }
        if (IsWord("rail")) {
            ++pos_;
            if (IsWord("dot")) {
                ++pos_;
                op.kind = Op::Kind::RailDot;
                ExpectWord("at");
                op.x1 = Expression();
            } else {
                op.kind = Op::Kind::Rail;
                ExpectWord("at");
                op.x1 = Expression();
                ExpectWord("to");
                op.y2 = Expression();
            }
            ExpectSymbol(",");
            ExpectWord("row");
            // The row goes into y1 and the end of the rail into y2. EvalOps then compares the row
            // with the middle of the box.
            op.y1 = Expression();
            return op;
        }
        if (IsWord("if") || IsWord("when")) {
            ++pos_;
            op.kind = Op::Kind::If;
            op.lhs = Expression();
            static const std::map<std::string, Relation> relations = {{">", Relation::Greater},
                                                                      {"<", Relation::Less},
                                                                      {">=", Relation::GreaterOrEqual},
                                                                      {"<=", Relation::LessOrEqual}};
            // Only symbols are looked up; `relations` is keyed by the plain forms, as SymbolAt has
            // already turned "≥" into ">=".
            auto r = Peek().type == Token::Type::Symbol ? relations.find(Peek().text) : relations.end();
            if (r == relations.end()) Fail("a comparison expected");
            op.relation = r->second;
            ++pos_;
            op.rhs = Expression();
            ExpectSymbol(":");
            // The branches take in the rest of the line, so operations after the condition belong
            // to the If, and an operation meant to be unconditional goes before it or on another
            // line.
            Branch(op.then, step);
            // An `otherwise` goes to the nearest If still without one. In "if a > b: if u > v: P;
            // otherwise Q; otherwise R", with P, Q and R standing for operations, Q belongs to the
            // inner condition and R to the outer.
            if (IsWord("otherwise")) {
                ++pos_;
                if (IsSymbol(":") || IsSymbol(",")) ++pos_;
                Branch(op.otherwise, step);
            }
            return op;
        }
        Fail("an operation (line, dot, place, rail, if) expected");
    }

    // Operations up to "otherwise" or the end of the line.
    void Branch(std::vector<Op>& ops, int step) {
        ops.push_back(Operation(step));
        while (IsSymbol(";")) {
            // Looks one token past the ";" to see whether it ends the branch. The ";" is consumed
            // and `otherwise` left for the If that is waiting for it.
            if (IsWord("otherwise", 1)) {
                ++pos_;
                return;
            }
            ++pos_;
            ops.push_back(Operation(step));
        }
    }

    std::vector<Token> tokens_;
    size_t pos_ = 0;
    const std::map<std::string, int>& names_;
    int members_;
};

// The variants each way of choosing permits, as written in the text. Finish lists a kind's
// variants in this order, not in the order of the text.
const std::vector<std::string>& VariantNames(VariantChoice choice) {
    static const std::vector<std::string> byPole = {"∧", "∨"};
    static const std::vector<std::string> byStub = {"up 左", "up 右", "down 左", "down 右"};
    static const std::vector<std::string> none;
    return choice == VariantChoice::ByPole ? byPole
                                           : (choice == VariantChoice::ByStubAndSide ? byStub : none);
}

bool StartsWithWord(const std::string& line, const std::string& word) {
    return line == word || line.rfind(word + " ", 0) == 0;
}

std::string Trimmed(const std::string& s) {
    return text::Trim(s);
}

// A member placed by a variant, with the step that places it.
struct PlacedRef {
    int step;
    MemberRef ref;
    // True when the place stands inside an If, so a call may leave it out.
    bool conditional;
};

// Reads one text into kinds.
class TableReader {
  public:
    TableReader(std::string table, std::vector<std::string>& errors)
        : table_(std::move(table)), errors_(errors) {}

    // Goes through the lines once and returns the kinds that were read without a fault. A kind is
    // complete only when the next "kind" line or the end of the text is reached, hence the two
    // calls of Finish. The result is moved out, so a reader serves for one text.
    std::vector<std::unique_ptr<ArrangementKind>> Read(const std::string& rows, ArrangementCode draw) {
        draw_ = draw;
        const TextList lines = text::Split(rows, "\n");
        for (int n = 1; n <= lines.Count(); ++n) {
            line_ = n;
            const std::string line = Trimmed(lines[n]);
            if (line.empty() || line.rfind("//", 0) == 0) continue;
            if (StartsWithWord(line, "kind")) {
                Finish();
                Begin(Trimmed(line.substr(4)));
                continue;
            }
            // After a fault the remaining lines of that kind are passed over, so one mistake does
            // not set off a row of further messages.
            if (skipping_) continue;
            try {
                Statement(line);
            } catch (const RowError& e) {
                Fault(e.what());
            }
        }
        Finish();
        return std::move(kinds_);
    }

  private:
    // Records the message and gives up the kind being read. Without a kind, as in the lets at the
    // top, nothing is skipped and each bad line gets its own message.
    void Fault(const std::string& what) {
        errors_.push_back(table_ + ", line " + std::to_string(line_) +
                          (kind_ ? ", kind " + kind_->code : std::string()) + ": " + what);
        if (kind_) {
            kind_.reset();
            // Also keeps variant_ from being used: it may still point into the kind just released,
            // and Begin clears it before statements are read again.
            skipping_ = true;
        }
    }

    void Begin(const std::string& code) {
        skipping_ = false;
        kind_ = std::make_unique<RowsKind>();
        kind_->code = code;
        kind_->table = table_;
        // Each kind starts from its own copy of the text's lets, and its slots go on after theirs.
        // Two kinds may give the same slot to different lets, since each evaluates against its own
        // values.
        kind_->lets = fileLets_;
        kind_->slotCount = nextSlot_;
        names_ = fileNames_;
        variant_ = nullptr;
        kindLine_ = line_;
        hasMembers_ = hasFill_ = hasChoice_ = false;
        // Checked once the kind exists, so that Fault can name it and skip its lines.
        if (text::CharCount(code) != 1) Fault("a kind code is one character");
    }

    // Tries the forms in turn; a line that fits none is taken as an operation of the open variant.
    // Lets are tested before a kind is demanded because those at the top of the text belong to no
    // kind.
    void Statement(const std::string& line) {
        if (StartsWithWord(line, "let")) return Let(line.substr(3));
        if (!kind_) throw RowError("a kind line expected first");
        if (StartsWithWord(line, "members")) return Members(line.substr(7));
        if (StartsWithWord(line, "fill")) return FillLine(line.substr(4));
        if (line == "by pole" || line == "by stub and side" || line == "by nothing") {
            kind_->choice = line == "by pole"      ? VariantChoice::ByPole
                            : line == "by nothing" ? VariantChoice::ByNothing
                                                   : VariantChoice::ByStubAndSide;
            hasChoice_ = true;
            return;
        }
        if (StartsWithWord(line, "open")) return Open(line.substr(4));
        // Tested ahead of the heading form, as an image with replaced steps also ends in a colon.
        // Requiring a variant name on the left keeps other lines containing " = " out.
        if (const size_t eq = line.find(" = ");
            eq != std::string::npos && IsVariantName(Trimmed(line.substr(0, eq))))
            return Image(Trimmed(line.substr(0, eq)), Trimmed(line.substr(eq + 3)));
        if (line.back() == ':' && IsVariantName(Trimmed(line.substr(0, line.size() - 1)))) {
            const std::string name = Trimmed(line.substr(0, line.size() - 1));
            NeedHeader();
            if (draw_) throw RowError("a kind drawn by code writes no variant");
            if (kind_->variantRows.count(name)) throw RowError("variant " + name + " given twice");
            // variant_ points into the map. Adding further variants does not move the elements of
            // a std::map, so the pointer holds as long as the kind does.
            VariantRows& v = kind_->variantRows[name];
            v.name = name;
            v.line = line_;
            variant_ = &v;
            nextStep_ = 1;
            return;
        }
        Operation(line);
    }

    static bool IsVariantName(const std::string& name) {
        if (name == kAlways || name == kOther) return true;
        for (const char* n : {"∧", "∨", "up 左", "up 右", "down 左", "down 右"})
            if (name == n) return true;
        return false;
    }

    // Operations are checked against the number of members, and a variant is meaningful only under
    // a "by" line, so both have to be known first.
    void NeedHeader() const {
        if (!hasMembers_) throw RowError("the members line must come before the variants");
        if (!hasChoice_) throw RowError("a \"by\" line must come before the variants");
    }

    void Let(const std::string& rest) {
        const size_t eq = rest.find('=');
        if (eq == std::string::npos) throw RowError("let NAME = VALUE expected");
        const std::string name = Trimmed(rest.substr(0, eq));
        const std::vector<Token> t = Tokenise(name);
        if (t.size() != 2 || t[0].type != Token::Type::Name) throw RowError("a let takes one name");
        if (IsReservedName(name)) throw RowError("\"" + name + "\" is a name of the notation");
        // Names are kept per kind, not per variant: two variants of a kind cannot both define the
        // same let, and a kind cannot define a text's let anew.
        std::map<std::string, int>& names = kind_ ? names_ : fileNames_;
        if (names.count(name)) throw RowError("\"" + name + "\" given twice");
        if (variant_ && variant_->image) throw RowError("an image has no lets");
        // A let ahead of the first kind has no member count to obey, so it may name any of w1 to
        // w16; members a kind does not have count as 0 there.
        LineReader reader(rest.substr(eq + 1), names, kind_ ? kind_->members : kMaxMembers);
        LetValue let{kind_ ? kind_->slotCount++ : nextSlot_++, reader.Expression()};
        reader.ExpectEnd();
        // Entered after the value is read, so a let that names itself is an unknown name. This is
        // what allows the lets to be evaluated in a single pass.
        names[name] = let.slot;
        // The place in the text decides the owner: before the first kind the let is shared by all
        // kinds, under an open variant it is that variant's, and otherwise the kind's.
        if (!kind_)
            fileLets_.push_back(std::move(let));
        else if (variant_)
            variant_->lets.push_back(std::move(let));
        else
            kind_->lets.push_back(std::move(let));
    }

    // "N[, three-terminal I, J, ...]"
    void Members(const std::string& rest) {
        const TextList parts = text::Split(rest, ",");
        int32_t n = 0;
        if (!text::ParseInt(Trimmed(parts[1]), n) || n < 1 || n > kMaxMembers)
            throw RowError("the number of members, 1 to " + std::to_string(kMaxMembers) + ", expected");
        kind_->members = n;
        hasMembers_ = true;
        // For "4, three-terminal 2, 3" the parts are "4", "three-terminal 2" and "3". The word
        // stands in the second part alone, which is why just that one has it cut off.
        for (int i = 2; i <= parts.Count(); ++i) {
            std::string item = Trimmed(parts[i]);
            if (i == 2) {
                if (item.rfind("three-terminal ", 0) != 0)
                    throw RowError("\", three-terminal I, J\" expected");
                item = Trimmed(item.substr(15));
            }
            int32_t m = 0;
            if (!text::ParseInt(item, m) || m < 1 || m > n)
                throw RowError("a member number expected: " + item);
            kind_->threeTerminal.push_back(m);
        }
    }

    void FillLine(const std::string& rest) {
        // Split at the first " by " and read as two separate values, each of which has to use up
        // its half.
        const size_t by = rest.find(" by ");
        if (by == std::string::npos) throw RowError("fill WIDTH by HEIGHT expected");
        if (!hasMembers_) throw RowError("the members line must come before the fill");
        LineReader w(rest.substr(0, by), names_, kind_->members);
        kind_->fillWidth = w.Expression();
        w.ExpectEnd();
        LineReader h(rest.substr(by + 4), names_, kind_->members);
        kind_->fillHeight = h.Expression();
        h.ExpectEnd();
        hasFill_ = true;
    }

    void Open(const std::string& rest) {
        for (const std::string& raw : text::Split(rest, ",")) {
            const TextList words = text::Split(Trimmed(raw), " ");
            if (words.Count() != 2) throw RowError("an open end is \"lead END\" or \"Mi END\"");
            OpenEnd end;
            // An open end written under a variant belongs to that variant; an empty name marks one
            // given for the whole kind.
            end.variant = variant_ ? variant_->name : std::string();
            if (words[1] != "lead") {
                end.member = NumberedName(words[1], 'M');
                if (end.member < 1 || end.member > kind_->members) throw RowError("no member " + words[1]);
            }
            end.end = words[2];
            if (end.end != "left" && end.end != "right" && end.end != "stub")
                throw RowError("an end is left, right or stub");
            kind_->open.push_back(end);
        }
    }

    // NAME = mirror of SOURCE[, order M2′, M1][:]
    void Image(const std::string& name, std::string rest) {
        NeedHeader();
        // Those two names are not among the variants a kind can list, so they cannot be images;
        // Placed refuses them as sources too.
        if (name == kAlways || name == kOther) throw RowError("\"" + name + "\" is no image");
        if (kind_->variantRows.count(name)) throw RowError("variant " + name + " given twice");
        VariantRows v;
        v.name = name;
        v.line = line_;
        v.image = true;
        // A colon at the end announces lines that replace steps. Without it variant_ becomes null,
        // and a following operation is an error instead of being added to the image.
        const bool rewrites = !rest.empty() && rest.back() == ':';
        if (rewrites) rest = Trimmed(rest.substr(0, rest.size() - 1));
        if (rest.rfind("mirror of ", 0) == 0) {
            v.mirror = true;
            rest = rest.substr(10);
        } else if (rest.rfind("upside-down of ", 0) == 0) {
            v.upsideDown = true;
            rest = rest.substr(15);
        } else {
            throw RowError("\"mirror of\" or \"upside-down of\" expected");
        }
        const size_t comma = rest.find(',');
        // Not looked up yet, since the source may come later; Placed checks it once the kind is
        // complete.
        v.source = Trimmed(rest.substr(0, comma));
        if (comma != std::string::npos) {
            const std::string order = Trimmed(rest.substr(comma + 1));
            if (order.rfind("order ", 0) != 0) throw RowError("\"order\" expected");
            LineReader reader(order.substr(6), names_, kind_->members);
            v.hasOrder = true;
            v.order.push_back(reader.Member());
            while (reader.IsSymbol(",")) {
                reader.ExpectSymbol(",");
                v.order.push_back(reader.Member());
            }
            reader.ExpectEnd();
        }
        VariantRows& stored = kind_->variantRows[name] = std::move(v);
        variant_ = rewrites ? &stored : nullptr;
    }

    void Operation(std::string line) {
        if (!variant_) throw RowError("an operation outside a variant");
        int step = 0;
        size_t digits = 0;
        while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
        // A step number needs a point and a space after it. "5. dot at (X, Y)" sets step 5, and
        // the next line without a number becomes step 6.
        if (digits > 0 && digits + 1 < line.size() && line[digits] == '.' && line[digits + 1] == ' ') {
            step = std::atoi(line.substr(0, digits).c_str());
            line = line.substr(digits + 2);
        } else if (variant_->image) {
            throw RowError("a line that replaces a step of an image starts with its step number");
        } else {
            step = nextStep_;
        }
        nextStep_ = step + 1;
        LineReader reader(line, names_, kind_->members);
        std::vector<Op> ops = reader.Operations(step);
        reader.ExpectEnd();
        // An image's lines are kept apart from `ops`, because Evaluate puts them in place of the
        // source's steps.
        auto& into = variant_->image ? variant_->rewrites : variant_->ops;
        for (Op& op : ops) into.push_back(std::move(op));
    }

    static void CollectPlaces(const std::vector<Op>& ops, bool conditional, std::vector<PlacedRef>& out) {
        for (const Op& op : ops) {
            if (op.kind == Op::Kind::Place) out.push_back({op.step, {op.member, op.primed}, conditional});
            if (op.kind == Op::Kind::If) {
                CollectPlaces(op.then, true, out);
                CollectPlaces(op.otherwise, true, out);
            }
        }
    }

    // The members a variant places, as it draws them.
    std::vector<PlacedRef> Placed(const VariantRows& v, int depth) const {
        std::vector<PlacedRef> refs;
        // Works out without drawing which members a variant places and how they are primed. An
        // image takes its source's places, drops those of replaced steps, toggles primes for a
        // mirror, and adds its own. This has to agree with Evaluate and TurnExactly, or the check
        // of an order would judge something that is not drawn.
        if (!v.image) {
            CollectPlaces(v.ops, false, refs);
            return refs;
        }
        // Six names at the most can be images, so a chain without a circle stays within this depth
        // and passing it means the images lead back to themselves.
        if (depth > 8) throw RowError("variant " + v.name + " is an image of itself");
        auto source = kind_->variantRows.find(v.source);
        if (source == kind_->variantRows.end() || v.source == kAlways || v.source == kOther)
            throw RowError("variant " + v.name + " is an image of no variant \"" + v.source + "\"");
        std::vector<int> rewritten;
        for (const Op& op : v.rewrites) rewritten.push_back(op.step);
        if (!v.rewrites.empty()) {
            std::vector<int> steps;
            // Steps are compared even if they place no member, so a replacement of a step that
            // only draws lines is accepted as well.
            CollectSteps(source->second, depth + 1, steps);
            for (int step : rewritten)
                if (std::find(steps.begin(), steps.end(), step) == steps.end())
                    throw RowError("variant " + v.name + " replaces step " + std::to_string(step) +
                                   ", which " + v.source + " does not have");
        }
        for (PlacedRef p : Placed(source->second, depth + 1)) {
            if (std::find(rewritten.begin(), rewritten.end(), p.step) != rewritten.end()) continue;
            if (v.mirror && !kind_->IsThreeTerminal(p.ref.member)) p.ref.primed = !p.ref.primed;
            refs.push_back(p);
        }
        CollectPlaces(v.rewrites, false, refs);
        return refs;
    }

    // Gathers the step numbers a variant can have, following images down to their source. Numbers
    // may repeat, which does no harm as the result is just searched.
    void CollectSteps(const VariantRows& v, int depth, std::vector<int>& steps) const {
        if (depth > 8) throw RowError("variant " + v.name + " is an image of itself");
        if (v.image) {
            auto source = kind_->variantRows.find(v.source);
            if (source != kind_->variantRows.end()) CollectSteps(source->second, depth + 1, steps);
        }
        for (const auto* ops : {&v.ops, &v.rewrites})
            for (const Op& op : *ops) steps.push_back(op.step);
    }

    // Makes the checks that need the whole kind, then stores it. With no kind open it does
    // nothing, which covers the first "kind" line and a kind already given up.
    void Finish() {
        if (!kind_) return;
        line_ = kindLine_;
        try {
            if (!hasMembers_) throw RowError("no members line");
            if (!hasChoice_) throw RowError("no \"by\" line");
            if (!hasFill_) throw RowError("no fill line");
            const auto& allowed = VariantNames(kind_->choice);
            for (auto& [name, v] : kind_->variantRows) {
                line_ = v.line;
                if (name != kAlways && name != kOther &&
                    std::find(allowed.begin(), allowed.end(), name) == allowed.end())
                    throw RowError("variant " + name + " does not go with the kind's \"by\" line");
                if (v.image) {
                    ArrangementImage image{name, v.source, v.mirror, v.upsideDown, {}};
                    for (const Op& op : v.rewrites)
                        if (std::find(image.rewrittenSteps.begin(), image.rewrittenSteps.end(), op.step) ==
                            image.rewrittenSteps.end())
                            image.rewrittenSteps.push_back(op.step);
                    kind_->images.push_back(image);
                }
                if (draw_) continue;  // the function draws it; the line only says what it must equal
                // Called for plain variants and for images without an order too, since this is
                // also where a missing source, a circle of images or a replaced step that does not
                // exist comes to light.
                const std::vector<PlacedRef> placed = Placed(v, 0);
                if (v.hasOrder) {
                    std::vector<MemberRef> drawn, listed = v.order;
                    for (const PlacedRef& p : placed) {
                        // Whether such a member is drawn is known only in a call, so a fixed list
                        // could not be compared with it.
                        if (p.conditional)
                            throw RowError("an ordered image places no member under a condition");
                        drawn.push_back(p.ref);
                    }
                    auto less = [](const MemberRef& a, const MemberRef& b) {
                        return a.member != b.member ? a.member < b.member : a.primed < b.primed;
                    };
                    // Both lists are sorted, so only their content counts: drawn M1′, M2 agrees
                    // with the order M2, M1′, while M1 without its prime, a missing member or a
                    // repeated one is an error.
                    std::sort(drawn.begin(), drawn.end(), less);
                    std::sort(listed.begin(), listed.end(), less);
                    if (drawn != listed)
                        throw RowError("the order of " + name +
                                       " does not list the members it places, primed as drawn");
                }
            }
            line_ = kindLine_;
            // A kind drawn by code lists every variant its "by" line permits, as its function
            // draws them without rows; a kind in rows lists those actually written.
            for (const std::string& name : allowed)
                if (draw_ || kind_->variantRows.count(name)) kind_->variants.push_back(name);
            kind_->draw_ = draw_;
            kinds_.push_back(std::move(kind_));
        } catch (const RowError& e) {
            Fault(e.what());
        }
        kind_.reset();
    }

    std::string table_;
    std::vector<std::string>& errors_;
    std::vector<std::unique_ptr<ArrangementKind>> kinds_;
    std::unique_ptr<RowsKind> kind_;
    ArrangementCode draw_ = nullptr;
    std::vector<LetValue> fileLets_;
    std::map<std::string, int> fileNames_, names_;
    int nextSlot_ = kFirstLetSlot;
    VariantRows* variant_ = nullptr;
    bool skipping_ = false;
    bool hasMembers_ = false, hasFill_ = false, hasChoice_ = false;
    int line_ = 0, kindLine_ = 0, nextStep_ = 1;
};

}  // namespace

// Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. The condition is written as a negation so
// that NaN, for which both comparisons are false, also gives 0; converting a value outside the
// range of int would be undefined.
int DiagramInt(double value) {
    if (!(value > -2147483648.0 && value < 2147483648.0)) return 0;
    return static_cast<int>(value);
}

// Builds the placement shared by members drawn from rows. The corner is truncated but the size
// keeps its fraction. The member number counts from 1 and has to be within call.members; Emit
// checks that beforehand.
MemberPlacement MemberBox(const ArrangementCall& call, int member, bool primed, double x, double y, double w,
                          double h) {
    MemberPlacement p;
    p.member = member;
    p.terminal = primed ? OppositeTerminal(call.members[member]) : call.members[member];
    p.x = DiagramInt(x);
    p.y = DiagramInt(y);
    p.w = w;
    p.h = h;
    return p;
}

bool ArrangementKind::IsThreeTerminal(int member) const {
    return std::find(threeTerminal.begin(), threeTerminal.end(), member) != threeTerminal.end();
}

// Reads a table of kinds written as rows. Kinds without faults are returned even if others failed,
// so callers have to look at `errors` to learn whether something was left out.
std::vector<std::unique_ptr<ArrangementKind>> ParseArrangementRows(const std::string& table,
                                                                   const std::string& rows,
                                                                   std::vector<std::string>& errors) {
    return TableReader(table, errors).Read(rows, nullptr);
}

std::unique_ptr<ArrangementKind> ParseArrangementCodeKind(const std::string& table, const std::string& header,
                                                          ArrangementCode draw,
                                                          std::vector<std::string>& errors) {
    // The list may already hold messages from other tables, so success is judged by whether it
    // grew, not by whether it is empty.
    const size_t before = errors.size();
    std::vector<std::unique_ptr<ArrangementKind>> kinds = TableReader(table, errors).Read(header, draw);
    if (kinds.size() != 1 || errors.size() != before) {
        // Added only if reading reported nothing itself, as when the header has no kind line or
        // two good ones, so that a null result comes with a message.
        if (errors.size() == before) errors.push_back(table + ": a kind drawn by code has one kind line");
        return nullptr;
    }
    return std::move(kinds.front());
}
