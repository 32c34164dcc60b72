#include "diagram/pairs/pair_descriptors.h"

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"
#include "diagram/net_queries.h"

namespace {

const std::array<std::string, kPoleCount> kPoleSuffixes = {"◎", "○", "●"};

// The diagram's reduction mode: its protected owner is the folded source.
constexpr ReductionMode kDiagramMode = 4;

// A terminal that may hang on a pole or stand third in a node: neither the folded source,
// which the diagram never absorbs, nor a pole of a three-terminal element.
bool IsAbsorbableTerminal(const std::string& terminal) {
    return !IsProtectedOwner(ComponentOfTerminal(terminal), kDiagramMode, {}) &&
           HasThreeTerminalMarker(terminal) == 0;
}

}  // namespace

const std::string& PairPoleSuffix(int pole) {
    return kPoleSuffixes.at(static_cast<size_t>(pole));
}

int PairPoleOf(const std::string& suffix) {
    for (int p = 0; p < kPoleCount; ++p)
        if (kPoleSuffixes[static_cast<size_t>(p)] == suffix) return p;
    return -1;
}

std::string PairDescriptors::Pole(PairSide side, int pole) const {
    return (side == kSideA ? a : b) + PairPoleSuffix(pole);
}

std::string PairDescriptors::Reach(PairSide side, PairReach reach, int pole) const {
    if (reach == kAtPole) return Pole(side, pole);
    const std::string& hanging = hanger[side][static_cast<size_t>(pole)];
    return hanging.empty() ? std::string() : OppositeTerminal(hanging);
}

void ComputePairDescriptors(const NodeList& nodes, const std::string& a, const std::string& b,
                            PairDescriptors& out) {
    out = PairDescriptors();
    out.a = a;
    out.b = b;

    for (const Node& node : nodes) {
        const TextList& entries = node.terminals;
        const bool twoEntries = entries.Count() == 2;
        for (int p = 0; p < kPoleCount; ++p) {
            if (!TextListContains(entries, out.Pole(kSideA, p))) continue;
            for (int q = 0; q < kPoleCount; ++q) {
                if (!TextListContains(entries, out.Pole(kSideB, q))) continue;
                out.shared[p][q] = true;
                if (twoEntries) out.paired[p][q] = true;
            }
        }
        for (PairSide side : {kSideA, kSideB}) {
            const std::string& other = side == kSideA ? b : a;
            for (int p = 0; p < kPoleCount; ++p) {
                const std::string pole = out.Pole(side, p);
                if (!twoEntries || !TextListContains(entries, pole) || NodeTouchesComponent(node, other))
                    continue;
                const std::string hanging = OtherMemberOfPair(pole, entries);
                if (IsAbsorbableTerminal(hanging)) out.hanger[side][static_cast<size_t>(p)] = hanging;
            }
        }
    }

    // Reach() is empty exactly when the Hanger an argument is built on is empty, and no node
    // holds the empty text, so those flags and texts stay unset.
    for (const Node& node : nodes) {
        for (PairReach ra : {kAtPole, kViaHanger})
            for (PairReach rb : {kAtPole, kViaHanger}) {
                if (ra == kAtPole && rb == kAtPole) continue;
                for (int p = 0; p < kPoleCount; ++p)
                    for (int q = 0; q < kPoleCount; ++q) {
                        const std::string x = out.Reach(kSideA, ra, p), y = out.Reach(kSideB, rb, q);
                        if (!x.empty() && !y.empty() && TextListContains(node.terminals, x) &&
                            TextListContains(node.terminals, y))
                            out.meets[ra][rb][p][q] = true;
                    }
            }
    }

    for (const Node& node : nodes) {
        if (node.terminals.Count() != 3) continue;
        for (PairReach ra : {kAtPole, kViaHanger})
            for (PairReach rb : {kAtPole, kViaHanger})
                for (int p = 0; p < kPoleCount; ++p)
                    for (int q = 0; q < kPoleCount; ++q) {
                        const std::string x = out.Reach(kSideA, ra, p), y = out.Reach(kSideB, rb, q);
                        if (x.empty() || y.empty()) continue;
                        const std::string third = ThirdMemberOfNode(x, y, node.terminals);
                        if (!third.empty() && IsAbsorbableTerminal(third)) out.third[ra][rb][p][q] = third;
                    }
    }
}
