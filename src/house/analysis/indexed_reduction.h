#pragma once
// The household's reduction sweeps over an index of the node list. The shared passes rescan the
// whole list for every merge they make and start every sweep from its first node, so a ladder of
// lamps costs the square or the cube of its size. Here every text knows where it stands, and each
// pass looks only at the nodes, node pairs and elements that a change since its last run can have
// given something to do: the same merges and removals, in the same order, with the same records,
// as the plain passes make on the same list (tests compare the two on random node lists), in time
// that grows with the changes rather than with the list times the sweeps.
#include <cstdint>
#include <deque>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"
#include "analysis/reduction/reduction.h"
#include "house/analysis/flat_keys.h"

class IndexedReduction {
  public:
    // Whether the index reaches the plain passes' results on these nodes. It takes every text with
    // a pole ("∧", "∨") to stand once, as the merged household nets give it; it names its records
    // as the plain passes do, so no owner may look like a record's name; and in modes 6 and 7, where
    // the pruning rules find texts inside texts, no text may hold a mains terminal inside it, nor a
    // text of a node on the mains hold another element's pole inside it. Every household the
    // program writes passes; a node list that does not is reduced by the plain passes.
    static bool Reproduces(const NodeList& nodes, ReductionMode mode, const ReductionOptions& options);

    // Modes 5 to 7; the records go into `table`, numbered on from `counter`. The nodes' texts are
    // read where they stand: the list must outlive the index and stay as it is.
    IndexedReduction(const NodeList& nodes, ReductionMode mode, const ReductionOptions& options,
                     PseudoComponentTable& table, int32_t& counter);
    // What Reproduces answers for the nodes it was made from; when false, it must not be used.
    bool Reproduces() const { return reproduces_; }

    // The passes, each answering 1 exactly when it changed the nodes, as its plain counterpart:
    // DropShortedElements (mode 5) or DropShortedHouseElements (modes 6, 7); ReduceSeries,
    // ReduceParallel, ReduceBridge, DropDanglingElements; DropElementsAcrossMains and
    // DropLoneItemTerminals (modes 6, 7).
    int DropShorted();
    int Series();
    int Parallel();
    int Bridge();
    int DropDangling();
    int DropAcrossMains();
    int DropLoneItemTerminals();
    // A node that holds nothing but the live or the neutral terminal.
    bool MainsEndIsOpen() const;

    // The nodes as the plain passes would have left them, in their order.
    NodeList Nodes() const;

  private:
    enum Pole : uint8_t { kNoPole = 0, kUp = 1, kDown = 2 };
    struct Text {
        std::string_view text;
        int owner = -1;
        Pole pole = kNoPole;
        bool mergeable = false;
        bool startsWithMains = false;  // begins with "电源1"
        bool liveOrNeutral = false;    // "电源1◇" or "电源1□"
    };
    struct Owner {
        std::string_view name;
        int poles[3] = {-1, -1, -1};  // text of name + "∧" ([kUp]) and name + "∨" ([kDown])
        int present[3] = {0, 0, 0};   // how many nodes hold them
        bool isProtected = false;     // the mode never merges or removes it
        bool shortedSpared = false;   // the shorted rules leave it
        bool danglingSpared = false;  // the dangling pass leaves it
        bool acrossSpared = false;    // the mains rule leaves it
        bool queued = false;          // in ownersToCheck_
        bool acrossQueued = false;    // in acrossCandidates_
        bool valued = false;
        double value = 0;  // mode 7: the resistance of the first component of the name
    };
    struct Place {
        int node = -1, slot = -1;
    };
    // A text's places: a text with a pole stands once, so the first needs no allocation.
    struct Places {
        Place first;
        std::vector<Place> more;
        bool Empty() const { return first.node < 0; }
        template <typename F>
        void ForEach(F f) const {
            if (first.node < 0) return;
            f(first);
            for (const Place& p : more) f(p);
        }
        void Add(Place p);
        void Remove(Place p);
    };
    struct NodeRecord {
        std::vector<int> slots;  // texts in node order; -1 for an entry taken out
        int live = 0;
        bool alive = true;
        bool onMains = false;  // holds a mains terminal (modes 6, 7), which never leaves it
        bool singleQueued = false, emptyQueued = false;
        bool jointQueued = false, bridgeQueued = false, compactQueued = false;
    };
    using MinHeap = std::priority_queue<int, std::vector<int>, std::greater<int>>;

    int Intern(std::string_view text);
    int InternOwner(std::string_view name);
    std::string_view Own(std::string text);
    bool CheckTextsOnMains();
    int Opposite(int text) const;
    int FirstNodeHolding(int text) const;
    bool Holds(int node, int text) const;
    int LiveText(int node, int position) const;  // 1-based among the live entries
    bool IsJoint(int node) const;
    bool IsMiddle(int node) const;

    void SetSlot(int node, int slot, int text);  // text -1 takes the entry out
    void Replace(int text, int by);              // every entry of `text` becomes `by` (-1: out)
    void RemoveNode(int node);
    void Compact(int node);
    int Settle(int result);  // ends a pass: the nodes that lost many entries are packed
    void Changed(int node, int before, int after);
    void QueueBridge(int node);
    void QueueBridgeAround(int text);
    void QueueOwner(int owner);
    void QueuePair(int a, int b);

    double MemberValue(int text);
    std::string AppendRecord(PseudoComponent record, int& up, int& down);

    struct FoundBridge;
    bool FindBridgeAt(int c, int position, FoundBridge& bridge) const;

    ReductionMode mode_;
    ReductionOptions options_;
    PseudoComponentTable& table_;
    int32_t& counter_;
    std::string item_;              // the protected item's name, modes 6 and 7
    std::string itemIn_, itemOut_;  // its two sides
    bool reproduces_ = true;

    std::deque<std::string> owned_;  // texts the index made: other poles, records' poles
    std::vector<Text> texts_;
    std::vector<Owner> owners_;
    FlatKeys<std::string_view> textIds_, ownerIds_;
    std::vector<Places> places_;  // where each text stands
    std::vector<NodeRecord> nodes_;
    int aliveNodes_ = 0;
    std::unordered_map<std::string, double> resistances_;  // mode 7, built on first use
    bool resistancesBuilt_ = false;

    // What each pass must look at again.
    std::vector<int> singleCandidates_, emptyCandidates_, ownersToCheck_, acrossCandidates_;
    struct Placed {
        int node, text;
    };
    std::vector<Placed> shortedQueue_;         // the texts put in since the shorted pass last ran
    std::vector<int> runOfNode_, runOfOwner_;  // the series pass's stamps
    int run_ = 0;
    std::vector<int> compactQueue_;
    MinHeap joints_, bridges_;
    // Node pairs (first < second, as first * 2^32 + second) that may hold a parallel group.
    std::priority_queue<int64_t, std::vector<int64_t>, std::greater<int64_t>> pairs_;
    std::unordered_set<int64_t> queuedPairs_;
};
