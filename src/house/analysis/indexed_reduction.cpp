/*
 * Shrinks a list of nodes, each a list of terminal texts, by replacing series, parallel and bridge
 * groups with records in a table and by dropping elements that are shorted, dangling or across the
 * mains. Texts and their owners become integer ids; places_ leads from a text back to the node
 * slots that hold it, so a pass finds an element's other pole without searching the nodes. The
 * constructor builds these indexes, refuses input it cannot handle by clearing reproduces_, and
 * queues everything for a first look. After that SetSlot makes the changes and Changed queues what
 * each one touches, so a pass looks only at queued candidates and tests them again before acting.
 * A pass answers 1 when it changed something and ends in Settle, which closes the gaps left in
 * node lists.
 */
#include "house/analysis/indexed_reduction.h"

#include <algorithm>

#include "analysis/terminal_names.h"
#include "house/analysis/house_analysis.h"
#include "platform/text.h"

namespace {

const std::string kMains = "电源1";

// Texts the record names contain after a character boundary: a record "拟组件12" holds "组件12",
// "件12", "12" and "2" with either pole, so an element of such a name would be found inside it.
bool CouldHideInARecordName(std::string_view owner) {
    // At most one prefix is taken off, then the rest must be digits: "组件12" and "12" answer true,
    // "组件" alone and "灯12" answer false.
    for (std::string_view prefix : {"组件", "件"})
        if (text::StartsWith(owner, prefix)) {
            owner.remove_prefix(prefix.size());
            break;
        }
    if (owner.empty()) return false;
    return std::all_of(owner.begin(), owner.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// 1 for "∧" and 2 for "∨" starting at byte `at`, else 0.
int PoleAt(std::string_view s, size_t at) {
    // The length test comes first, so a text cut off inside the three-byte sign is never read past
    // its end.
    if (at + 3 > s.size() || s[at] != '\xE2' || s[at + 1] != '\x88') return 0;
    return s[at + 2] == '\xA7' ? 1 : s[at + 2] == '\xA8' ? 2 : 0;
}

// As HasThreeTerminalMarker: "○", "●" or "◎" anywhere, all three "\xE2\x97" and a last byte.
bool HasThreeTerminalMark(std::string_view s) {
    // The bound on `at` skips a mark whose last byte is missing. After another sign with the same
    // first two bytes, the search goes on one byte further.
    for (size_t at = s.find("\xE2\x97"); at != std::string_view::npos && at + 2 < s.size();
         at = s.find("\xE2\x97", at + 1)) {
        const unsigned char last = static_cast<unsigned char>(s[at + 2]);
        if (last == 0x8B || last == 0x8F || last == 0x8E) return true;
    }
    return false;
}

// The bytes of the UTF-8 character that begins at `at` (1 for a byte that begins none).
size_t CharBytes(std::string_view s, size_t at) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    // The lead byte gives the length, so 0xE4 means three bytes. The result is cut to what is left
    // of the text, and `at` must lie inside it.
    const size_t n = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(n, s.size() - at);
}

}  // namespace

// Builds the indexes over a throwaway table and counter and only asks for the flag. No pass runs,
// so the caller's records and node list stay as they were.
bool IndexedReduction::Reproduces(const NodeList& nodes, ReductionMode mode,
                                  const ReductionOptions& options) {
    PseudoComponentTable table;
    int32_t counter = 0;
    return IndexedReduction(nodes, mode, options, table, counter).Reproduces();
}

// textIds_ is keyed by views into the strings of `nodes`, so that list must outlive this object
// and stay unchanged while it works.
IndexedReduction::IndexedReduction(const NodeList& nodes, ReductionMode mode, const ReductionOptions& options,
                                   PseudoComponentTable& table, int32_t& counter)
    : mode_(mode),
      options_(options),
      table_(table),
      counter_(counter),
      item_(options.protectedName),
      itemIn_(item_ + "入"),
      itemOut_(item_ + "出") {
    const int count = nodes.Count();
    size_t entries = 0;
    for (const Node& node : nodes) entries += static_cast<size_t>(node.terminals.Count());
    // Half as many again leaves room for opposite poles and for the poles of records made later.
    // It is only an estimate, and more texts than that are still taken in.
    texts_.reserve(entries + entries / 2 + 8);
    places_.reserve(entries + entries / 2 + 8);
    owners_.reserve(entries + 8);
    textIds_ = FlatKeys<std::string_view>(entries + entries / 2 + 8);
    ownerIds_ = FlatKeys<std::string_view>(entries + 8);
    nodes_.resize(static_cast<size_t>(count));
    aliveNodes_ = count;
    for (int n = 0; n < count && reproduces_; ++n) {
        // The list counts from 1 while nodes_ counts from 0. A node keeps its number for good, so
        // a lower number means an earlier place in the list.
        const TextList& list = nodes[n + 1].terminals;
        NodeRecord& node = nodes_[static_cast<size_t>(n)];
        node.slots.reserve(static_cast<size_t>(list.Count()));
        for (const std::string& entry : list) {
            const int t = Intern(entry);
            const Text& x = texts_[static_cast<size_t>(t)];
            // A text with a pole stands once in the merged household nets.
            if (x.pole != kNoPole && !places_[static_cast<size_t>(t)].Empty()) reproduces_ = false;
            node.slots.push_back(t);
            places_[static_cast<size_t>(t)].Add({n, static_cast<int>(node.slots.size()) - 1});
            ++node.live;
            if (x.pole != kNoPole) ++owners_[static_cast<size_t>(x.owner)].present[x.pole];
            // In mode 5 no node is marked as on the mains, which also leaves DropAcrossMains
            // without candidates. The mark is set here and not taken back, even when the mains
            // text itself later goes.
            if (mode_ != 5 && (entry == kHouseLive || entry == kHouseNeutral || entry == kHouseEarth))
                node.onMains = true;
        }
    }
    // Refused input returns before the queues are filled, so the passes would find nothing to do
    // on such an object.
    if (!reproduces_ || (mode_ != 5 && !CheckTextsOnMains())) {
        reproduces_ = false;
        return;
    }
    // The other pole of every pole text, so that a run's open end and a record's members have their
    // texts.
    for (size_t t = 0; t < texts_.size(); ++t) {
        // Intern appends to texts_ during this loop, so the loop goes by index and holds no
        // reference into texts_ or owners_ across the call. The added texts are visited too, but
        // their owner has both poles by then.
        if (texts_[t].pole == kNoPole) continue;
        const int owner = texts_[t].owner;
        for (Pole pole : {kUp, kDown})
            if (owners_[static_cast<size_t>(owner)].poles[pole] < 0)
                Intern(Own(std::string(owners_[static_cast<size_t>(owner)].name) +
                           (pole == kUp ? kPoleUp : kPoleDown)));
    }
    // At the start every pass has everything to look at.
    std::vector<int> all(static_cast<size_t>(count));
    for (int n = 0; n < count; ++n) {
        all[static_cast<size_t>(n)] = n;
        NodeRecord& node = nodes_[static_cast<size_t>(n)];
        // Each flag mirrors membership in one queue and keeps a node from standing there twice. It
        // must be cleared when the node is taken out, or the node could not be queued again.
        node.singleQueued = node.emptyQueued = node.jointQueued = node.bridgeQueued = true;
        for (int t : node.slots) {
            shortedQueue_.push_back({n, t});
            if (!texts_[static_cast<size_t>(t)].mergeable) continue;
            // A pole text stands once, so a pair is seen from both of its nodes and is queued from
            // the lower one only. When both poles stand in the same node the element is shorted
            // and makes no pair.
            const int other = FirstNodeHolding(Opposite(t));
            if (other > n) QueuePair(n, other);
        }
    }
    singleCandidates_ = all;
    emptyCandidates_ = all;
    // The heaps hand out the lowest node number first, so joints and bridges are taken in list
    // order whatever order they were queued in.
    joints_ = MinHeap(std::greater<int>(), all);
    bridges_ = MinHeap(std::greater<int>(), std::move(all));
    for (size_t o = 0; o < owners_.size(); ++o) QueueOwner(static_cast<int>(o));
    for (int n = 0; n < count; ++n) {
        if (!nodes_[static_cast<size_t>(n)].onMains) continue;
        for (int t : nodes_[static_cast<size_t>(n)].slots) {
            Owner& o = owners_[static_cast<size_t>(texts_[static_cast<size_t>(t)].owner)];
            if (texts_[static_cast<size_t>(t)].pole == kNoPole || o.acrossQueued) continue;
            o.acrossQueued = true;
            acrossCandidates_.push_back(texts_[static_cast<size_t>(t)].owner);
        }
    }
}

// The mains rule finds texts inside texts: no text may hold a mains terminal inside it, nor an
// element's name that a record's name could hold, nor a text of a node on the mains another
// element's pole.
bool IndexedReduction::CheckTextsOnMains() {
    for (const Owner& o : owners_)
        if (CouldHideInARecordName(o.name)) return false;
    // The cheap search for "电源1" comes first, and only a text that holds it is compared with the
    // three mains names. The mains texts themselves are let through.
    for (const Text& t : texts_)
        if (!t.liveOrNeutral && t.text != kHouseEarth && t.text.find("电源1") != std::string_view::npos)
            for (const std::string* mains : {&kHouseLive, &kHouseNeutral, &kHouseEarth})
                if (t.text.find(*mains) != std::string_view::npos) return false;
    // Only a text that begins as some owner does can be one: most starts are turned away by their
    // first byte or their first character.
    bool firstByte[256] = {};
    FlatKeys<uint32_t> firstChars;
    auto charCode = [](std::string_view s) {
        uint32_t code = 0;
        // Packs the bytes of the first character into one number: "件" is E4 BB B6 and gives
        // 0xE4BBB6.
        for (size_t k = 0; k < CharBytes(s, 0); ++k) code = code << 8 | static_cast<unsigned char>(s[k]);
        return code;
    };
    for (const Owner& o : owners_)
        if (!o.name.empty()) {
            firstByte[static_cast<unsigned char>(o.name[0])] = true;
            firstChars.Key(charCode(o.name));
        }
    // With "甲乙∧" in a node on the mains and "乙" a known owner, the start at "乙" yields "乙∧",
    // another element's pole, and the input is refused. The two filters by first byte and first
    // character only save lookups; the lookup in ownerIds_ decides.
    for (const NodeRecord& node : nodes_) {
        if (!node.onMains) continue;
        for (int id : node.slots) {
            const std::string_view e = texts_[static_cast<size_t>(id)].text;
            // Every text that ends in a pole inside e, other than e itself, after a character start.
            for (size_t pole = 0; pole + kPoleUp.size() <= e.size(); ++pole) {
                if (PoleAt(e, pole) == 0) continue;
                for (size_t start = 0; start < pole; ++start) {
                    if (IsContinuationByte(e[start]) || (start == 0 && pole + kPoleUp.size() == e.size()))
                        continue;
                    if (!firstByte[static_cast<unsigned char>(e[start])] ||
                        firstChars.Find(charCode(e.substr(start))) < 0)
                        continue;
                    if (ownerIds_.Find(e.substr(start, pole - start)) >= 0) return false;
                }
            }
        }
    }
    return true;
}

// ---- texts and where they stand ----

std::string_view IndexedReduction::Own(std::string textValue) {
    // The returned view is kept as a key, so owned_ must not move or drop its strings: a short
    // std::string can hold its characters inside itself, and moving it would leave the view
    // dangling.
    owned_.push_back(std::move(textValue));
    return owned_.back();
}

// Gives a text its id, which is also its index in texts_ and places_, so both must grow together
// and in step with textIds_. A known text returns at once. A new one may move the storage of
// texts_, places_ and owners_, so references into them must be taken again after the call.
int IndexedReduction::Intern(std::string_view textValue) {
    bool added = false;
    const int id = textIds_.Key(textValue, &added);
    if (!added) return id;
    Text t;
    t.text = textValue;
    // A pole is the last character; a text that ends in none has an owner all the same.
    std::string_view owner;
    // "L1∧" gives owner "L1" and the up pole. A text without a pole loses its last character
    // instead, so "abc" gets owner "ab" and is not mergeable.
    const int pole = textValue.size() < 3 ? 0 : PoleAt(textValue, textValue.size() - 3);
    if (pole != 0) {
        t.pole = pole == 1 ? kUp : kDown;
        owner = textValue.substr(0, textValue.size() - kPoleUp.size());
    } else {
        owner = textValue.substr(0, textValue.size() - text::LastChar(textValue).size());
    }
    t.owner = InternOwner(owner);
    const Owner& o = owners_[static_cast<size_t>(t.owner)];
    // As IsMergeableTerminal: a pole, an owner, no three-terminal mark, an owner the mode leaves.
    t.mergeable = t.pole != kNoPole && !owner.empty() && !o.isProtected && !HasThreeTerminalMark(textValue);
    t.startsWithMains = textValue.substr(0, kMains.size()) == kMains;
    t.liveOrNeutral = textValue == kHouseLive || textValue == kHouseNeutral;
    if (textValue == kNoTerminal) reproduces_ = false;
    // Entered under its owner so that Opposite can go from one pole to the other without building
    // a text.
    if (t.pole != kNoPole) owners_[static_cast<size_t>(t.owner)].poles[t.pole] = id;
    texts_.push_back(t);
    places_.emplace_back();
    return id;
}

// The tests on an owner's name run once here and are kept as flags, since the passes ask them
// again and again.
int IndexedReduction::InternOwner(std::string_view name) {
    bool added = false;
    const int id = ownerIds_.Key(name, &added);
    if (!added) return id;
    Owner o;
    o.name = name;
    o.isProtected = IsProtectedOwner(std::string(name), mode_, options_);
    o.danglingSpared = name.substr(0, kMains.size()) == kMains || o.isProtected;
    o.acrossSpared = name == kMains || name == itemIn_ || name == itemOut_;
    // Mode 5 spares the protected owners from the shorted pass; the other modes spare the mains
    // and the two sides of the item.
    o.shortedSpared = mode_ == 5 ? o.isProtected : o.acrossSpared;
    // A name that holds a record's prefix could be taken for one of the records made here.
    if (name.find(kPseudoComponentPrefix) != std::string_view::npos) reproduces_ = false;
    owners_.push_back(o);
    return id;
}

// The first place is kept inline, since a pole text usually needs no more. An empty `first` must
// mean that `more` is empty too.
void IndexedReduction::Places::Add(Place p) {
    if (first.node < 0)
        first = p;
    else
        more.push_back(p);
}

// The last of `more` moves up when `first` goes, so the places are in no fixed order and a search
// for the first node has to compare numbers. A place that is not listed changes nothing.
void IndexedReduction::Places::Remove(Place p) {
    if (first.node == p.node && first.slot == p.slot) {
        if (more.empty()) {
            first = Place{};
        } else {
            first = more.back();
            more.pop_back();
        }
        return;
    }
    for (size_t k = 0; k < more.size(); ++k)
        if (more[k].node == p.node && more[k].slot == p.slot) {
            more.erase(more.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
}

// Answers -1 for no text and for a text without a pole. Once the constructor is done, a pole text
// gets a valid id even when its other pole stands in no node.
int IndexedReduction::Opposite(int text) const {
    if (text < 0) return -1;
    const Text& t = texts_[static_cast<size_t>(text)];
    if (t.pole == kNoPole) return -1;
    return owners_[static_cast<size_t>(t.owner)].poles[t.pole == kUp ? kDown : kUp];
}

// Takes the smallest node number among the places, or -1 when the text stands nowhere.
int IndexedReduction::FirstNodeHolding(int text) const {
    if (text < 0) return -1;
    int first = -1;
    places_[static_cast<size_t>(text)].ForEach([&](const Place& p) {
        if (first < 0 || p.node < first) first = p.node;
    });
    return first;
}

bool IndexedReduction::Holds(int node, int text) const {
    if (text < 0) return false;
    bool holds = false;
    places_[static_cast<size_t>(text)].ForEach([&](const Place& p) { holds = holds || p.node == node; });
    return holds;
}

// `position` counts from 1 over the filled slots only: with slots 7, -1, 9 position 2 gives 9. Too
// few texts give -1.
int IndexedReduction::LiveText(int node, int position) const {
    for (int t : nodes_[static_cast<size_t>(node)].slots)
        if (t >= 0 && --position == 0) return t;
    return -1;
}

// A joint links exactly two different mergeable elements, which is what Series can run through.
// The test for two live texts comes first and ensures that both ids are valid indexes.
bool IndexedReduction::IsJoint(int node) const {
    const NodeRecord& n = nodes_[static_cast<size_t>(node)];
    if (!n.alive || n.live != 2) return false;
    const int a = LiveText(node, 1), b = LiveText(node, 2);
    const Text &x = texts_[static_cast<size_t>(a)], &y = texts_[static_cast<size_t>(b)];
    return x.mergeable && y.mergeable && x.owner != y.owner;
}

bool IndexedReduction::IsMiddle(int node) const {
    const NodeRecord& n = nodes_[static_cast<size_t>(node)];
    if (!n.alive || n.live != 3) return false;
    const int a = LiveText(node, 1), b = LiveText(node, 2), c = LiveText(node, 3);
    for (int t : {a, b, c})
        if (!texts_[static_cast<size_t>(t)].mergeable) return false;
    const int oa = texts_[static_cast<size_t>(a)].owner, ob = texts_[static_cast<size_t>(b)].owner,
              oc = texts_[static_cast<size_t>(c)].owner;
    return oa != ob && ob != oc && oa != oc;
}

// ---- changes and what they give each pass to look at ----

void IndexedReduction::SetSlot(int node, int slot, int text) {
    NodeRecord& n = nodes_[static_cast<size_t>(node)];
    const int before = n.slots[static_cast<size_t>(slot)];
    if (before == text) return;
    if (before >= 0) {
        places_[static_cast<size_t>(before)].Remove({node, slot});
        const Text& t = texts_[static_cast<size_t>(before)];
        if (t.pole != kNoPole) --owners_[static_cast<size_t>(t.owner)].present[t.pole];
        --n.live;
        // With 3 texts left, a node is queued for closing up from 15 slots on, as 15 is more than
        // 2 * 3 + 8. It is only queued here, because the caller may be walking these slots.
        if (text < 0 && !n.compactQueued && n.slots.size() > 2 * static_cast<size_t>(n.live) + 8) {
            n.compactQueued = true;
            compactQueue_.push_back(node);
        }
    }
    n.slots[static_cast<size_t>(slot)] = text;
    if (text >= 0) {
        places_[static_cast<size_t>(text)].Add({node, slot});
        const Text& t = texts_[static_cast<size_t>(text)];
        if (t.pole != kNoPole) ++owners_[static_cast<size_t>(t.owner)].present[t.pole];
        ++n.live;
    }
    // Comes last, because Changed reads the live count and the places as they are after the
    // change.
    Changed(node, before, text);
}

void IndexedReduction::Replace(int text, int by) {
    if (text < 0) return;
    // The places are copied first, because SetSlot alters the very list being walked.
    std::vector<Place> at;
    places_[static_cast<size_t>(text)].ForEach([&](const Place& p) { at.push_back(p); });
    for (const Place& p : at) SetSlot(p.node, p.slot, by);
}

// Empties the slots through SetSlot so that places and pole counts follow, then marks the node
// dead. Its number is not reused, so numbers still waiting in queues do no harm. It must be called
// once per node, or aliveNodes_ would count the loss twice.
void IndexedReduction::RemoveNode(int node) {
    NodeRecord& n = nodes_[static_cast<size_t>(node)];
    for (size_t s = 0; s < n.slots.size(); ++s)
        if (n.slots[s] >= 0) SetSlot(node, static_cast<int>(s), -1);
    n.alive = false;
    --aliveNodes_;
}

// Each pass returns through here, when no slot numbers are held any more and the gaps can be
// closed.
int IndexedReduction::Settle(int result) {
    for (int node : compactQueue_) Compact(node);
    compactQueue_.clear();
    return result;
}

void IndexedReduction::Compact(int node) {
    NodeRecord& n = nodes_[static_cast<size_t>(node)];
    n.compactQueued = false;
    if (!n.alive) {
        n.slots.clear();
        return;
    }
    std::vector<int> kept;
    kept.reserve(static_cast<size_t>(n.live));
    for (size_t s = 0; s < n.slots.size(); ++s) {
        const int t = n.slots[s];
        if (t < 0) continue;
        // Every move of a text must be written into its place. The new slot number is never above
        // the old one, so an entry already rewritten is not mistaken for a slot still to come,
        // even when a node holds a text twice.
        Places& at = places_[static_cast<size_t>(t)];
        if (at.first.node == node && at.first.slot == static_cast<int>(s))
            at.first.slot = static_cast<int>(kept.size());
        for (Place& p : at.more)
            if (p.node == node && p.slot == static_cast<int>(s)) p.slot = static_cast<int>(kept.size());
        kept.push_back(t);
    }
    n.slots = std::move(kept);
}

void IndexedReduction::QueueBridge(int node) {
    if (node < 0) return;
    NodeRecord& n = nodes_[static_cast<size_t>(node)];
    if (!n.alive || n.bridgeQueued) return;
    n.bridgeQueued = true;
    bridges_.push(node);
}

// A bridge at middle node c reads c and the middle node d across one of its elements, and where
// the other poles of their entries stand. A text coming or going at some node changes where it
// stands for the node holding its other pole (as c, or as d for the nodes across d).
void IndexedReduction::QueueBridgeAround(int text) {
    const int y = FirstNodeHolding(Opposite(text));
    // Only a node with three texts can be a middle node, so nothing is queued for others.
    if (y < 0 || nodes_[static_cast<size_t>(y)].live != 3) return;
    QueueBridge(y);
    for (int f : nodes_[static_cast<size_t>(y)].slots)
        if (f >= 0) QueueBridge(FirstNodeHolding(Opposite(f)));
}

void IndexedReduction::QueuePair(int a, int b) {
    if (a > b) std::swap(a, b);
    // The smaller node fills the upper 32 bits, so pairs compare by it first and by the larger
    // node second: nodes 2 and 5 give 2 * 2^32 + 5 = 8589934597.
    const int64_t pair = (static_cast<int64_t>(a) << 32) | b;
    if (queuedPairs_.insert(pair).second) pairs_.push(pair);
}

void IndexedReduction::QueueOwner(int owner) {
    Owner& o = owners_[static_cast<size_t>(owner)];
    if (o.queued) return;
    o.queued = true;
    ownersToCheck_.push_back(owner);
}

// Queues whatever a pass could now find at this node. The queues may hold too much, since the
// passes test again, but a change left out here would mean a group that is never found.
void IndexedReduction::Changed(int node, int before, int after) {
    NodeRecord& n = nodes_[static_cast<size_t>(node)];
    if (n.live == 2 && !n.jointQueued) {
        n.jointQueued = true;
        joints_.push(node);
    }
    if (n.live == 1 && !n.singleQueued) {
        n.singleQueued = true;
        singleCandidates_.push_back(node);
    }
    if (n.live == 0 && !n.emptyQueued) {
        n.emptyQueued = true;
        emptyCandidates_.push_back(node);
    }
    if (before >= 0) QueueOwner(texts_[static_cast<size_t>(before)].owner);
    if (after >= 0) {
        const Text& t = texts_[static_cast<size_t>(after)];
        QueueOwner(t.owner);
        // Only a text put in can short an element or make a parallel group; taking texts out
        // cannot.
        shortedQueue_.push_back({node, after});
        if (t.mergeable) {
            // When the two poles of a record are placed one after the other, the first finds its
            // opposite nowhere and queues no pair; the second one does.
            const int other = FirstNodeHolding(Opposite(after));
            if (other >= 0 && other != node) QueuePair(node, other);
        }
        Owner& o = owners_[static_cast<size_t>(t.owner)];
        if (n.onMains && t.pole != kNoPole && !o.acrossQueued) {
            o.acrossQueued = true;
            acrossCandidates_.push_back(t.owner);
        }
    }
    QueueBridge(node);
    // With three texts the node may now be the far middle node of a bridge, so the nodes across
    // its elements are queued as well.
    if (n.live == 3)
        for (int f : n.slots)
            if (f >= 0) QueueBridge(FirstNodeHolding(Opposite(f)));
    if (before >= 0) QueueBridgeAround(before);
    if (after >= 0) QueueBridgeAround(after);
}

// ---- records ----

double IndexedReduction::MemberValue(int text) {
    // A record's value is looked up in the table. An item's resistance is looked up by name once
    // and then kept with the owner; a name that is not found, or a missing item list, gives 0.
    Owner& o = owners_[static_cast<size_t>(texts_[static_cast<size_t>(text)].owner)];
    if (text::StartsWith(o.name, kPseudoComponentPrefix))
        return ::MemberValue(std::string(texts_[static_cast<size_t>(text)].text), table_, nullptr);
    if (!o.valued) {
        if (!resistancesBuilt_ && options_.components != nullptr) {
            // Sized once for every item: a table grown by rehashing pays for it in steps.
            resistances_.reserve(static_cast<size_t>(options_.components->Count()));
            // emplace leaves an existing key alone, so the first item of a name counts when
            // several share it.
            for (const Component& c : *options_.components) resistances_.emplace(c.name, c.resistance);
        }
        resistancesBuilt_ = true;
        const auto at = resistances_.find(std::string(o.name));
        o.value = at == resistances_.end() ? 0.0 : at->second;
        o.valued = true;
    }
    return o.value;
}

// Enters the record in the table and gives its two poles text ids, which stand in no node until
// the caller places them. The name is local, hence the owned copies. References into texts_,
// places_ and owners_ must not be held across this call.
std::string IndexedReduction::AppendRecord(PseudoComponent record, int& up, int& down) {
    record.sides.Append("");
    const std::string name = AppendPseudoComponent(table_, counter_, record);
    up = Intern(Own(name + kPoleUp));
    down = Intern(Own(name + kPoleDown));
    return name;
}

// ---- the passes ----

int IndexedReduction::DropShorted() {
    // A shorted pair is made only by a text put into the node of its other pole, so the texts put
    // in since the last run are all there is to look at.
    std::vector<Placed> queue;
    queue.swap(shortedQueue_);
    int result = 0;
    for (const Placed& placed : queue) {
        const int node = placed.node, t = placed.text;
        // The text may have left this node since it was queued, for instance when its pair was
        // handled through the other pole.
        if (!nodes_[static_cast<size_t>(node)].alive || !Holds(node, t)) continue;
        const int other = Opposite(t);
        if (other < 0 || !Holds(node, other) ||
            owners_[static_cast<size_t>(texts_[static_cast<size_t>(t)].owner)].shortedSpared)
            continue;
        // Both poles go from this node only: L1∧, L1∨, X∧ becomes X∧.
        for (int gone : {t, other}) {
            std::vector<Place> at;
            places_[static_cast<size_t>(gone)].ForEach([&](const Place& p) {
                if (p.node == node) at.push_back(p);
            });
            for (const Place& p : at) SetSlot(node, p.slot, -1);
        }
        result = 1;
    }
    return Settle(result);
}

int IndexedReduction::Series() {
    int result = 0;
    // Stamps of the run being built on the nodes it used and the owners it holds.
    std::vector<int>& runOfNode = runOfNode_;
    // run_ grows with every run and is kept between calls, so a stamp from an earlier run never
    // equals the present one and the vectors need no clearing.
    std::vector<int>& runOfOwner = runOfOwner_;
    runOfNode.resize(nodes_.size(), 0);
    int& run = run_;
    struct RunElement {
        int owner, left, right;
    };
    for (;;) {
        int first = -1;
        // A queued node may have stopped being a joint, so each is tested again and dropped if it
        // fails. Changed queues it anew if it returns to two texts.
        while (!joints_.empty()) {
            const int n = joints_.top();
            joints_.pop();
            nodes_[static_cast<size_t>(n)].jointQueued = false;
            if (IsJoint(n)) {
                first = n;
                break;
            }
        }
        if (first < 0) break;
        ++run;
        // Records add owners, and the stamps must cover them before the walk uses their ids as
        // indexes.
        runOfOwner.resize(owners_.size(), 0);
        const int e1 = LiveText(first, 1), e2 = LiveText(first, 2);
        auto ownerOf = [&](int t) { return texts_[static_cast<size_t>(t)].owner; };
        // The run grows both ways from the joint. From a joint with A∨ and B∧, A goes left with A∧
        // as its outer pole and B goes right with B∨ as its outer pole.
        std::vector<RunElement> left{{ownerOf(e1), Opposite(e1), e1}}, right{{ownerOf(e2), e2, Opposite(e2)}};
        std::vector<int> used{first};
        runOfNode[static_cast<size_t>(first)] = run;
        runOfOwner[static_cast<size_t>(ownerOf(e1))] = run;
        runOfOwner[static_cast<size_t>(ownerOf(e2))] = run;
        // The element beyond `outer`, or false where the run stops: an open end, a node that is no
        // joint, a joint already used, or a ring closing on the run.
        auto next = [&](int outer, int& inner) {
            const int joint = FirstNodeHolding(outer);
            if (joint < 0 || runOfNode[static_cast<size_t>(joint)] == run || !IsJoint(joint)) return false;
            const int a = LiveText(joint, 1), b = LiveText(joint, 2);
            inner = a == outer ? b : a;
            // In a ring of A and B, the second joint leads back to an element already in the run.
            // The walk stops there and that joint survives, holding both poles of the new record,
            // which DropShorted then looks at.
            if (runOfOwner[static_cast<size_t>(ownerOf(inner))] == run) return false;
            runOfOwner[static_cast<size_t>(ownerOf(inner))] = run;
            runOfNode[static_cast<size_t>(joint)] = run;
            used.push_back(joint);
            return true;
        };
        int inner = -1;
        while (next(left.back().left, inner)) left.push_back({ownerOf(inner), Opposite(inner), inner});
        while (next(right.back().right, inner)) right.push_back({ownerOf(inner), inner, Opposite(inner)});

        PseudoComponent record;
        record.kindCode = kSeriesKind;
        // The left part was gathered outwards, so it is read backwards. Each member is named by
        // its left pole: A, B and C in a row give A∧, B∧, C∧ when their up poles lie on the left.
        for (auto it = left.rbegin(); it != left.rend(); ++it)
            record.members.Append(std::string(texts_[static_cast<size_t>(it->left)].text));
        for (const RunElement& e : right)
            record.members.Append(std::string(texts_[static_cast<size_t>(e.left)].text));
        if (mode_ == 7) {
            for (auto it = left.rbegin(); it != left.rend(); ++it) {
                const double value = MemberValue(it->left);
                // Values up to 1e-7 count as no resistance: 10, 0 and 20 add up to 30.
                if (value > 1e-7) record.value += value;
            }
            for (const RunElement& e : right) {
                const double value = MemberValue(e.left);
                if (value > 1e-7) record.value += value;
            }
        }
        int up = -1, down = -1;
        AppendRecord(std::move(record), up, down);
        runOfOwner.resize(owners_.size(), 0);
        // Removing the joints takes out the inner poles, then the record's poles take the slots of
        // the two outer ones. An outer pole that stands in no node has no slot to give, so the
        // record keeps a single pole and becomes a candidate for DropDangling.
        for (int joint : used) RemoveNode(joint);
        Replace(left.back().left, up);
        Replace(right.back().right, down);
        result = 1;
    }
    return Settle(result);
}

int IndexedReduction::Parallel() {
    int result = 0;
    while (!pairs_.empty()) {
        const int64_t pair = pairs_.top();
        const int i = static_cast<int>(pair >> 32), j = static_cast<int>(pair & 0xFFFFFFFF);
        pairs_.pop();
        // Forgotten as soon as it is taken out, so that the poles of the record placed below can
        // queue the same pair again.
        queuedPairs_.erase(pair);
        const NodeRecord &ni = nodes_[static_cast<size_t>(i)], &nj = nodes_[static_cast<size_t>(j)];
        // Both nodes need more than two texts, so a pair with a smaller node makes no group here.
        if (!ni.alive || !nj.alive || ni.live <= 2 || nj.live <= 2) continue;
        // The mergeable entries of node i, in its order, whose other pole stands in node j; the
        // smaller node is the one walked.
        std::vector<std::pair<int, int>> members;  // slot in i, text
        if (ni.live <= nj.live) {
            for (size_t s = 0; s < ni.slots.size(); ++s) {
                const int t = ni.slots[s];
                if (t >= 0 && texts_[static_cast<size_t>(t)].mergeable && Holds(j, Opposite(t)))
                    members.emplace_back(static_cast<int>(s), t);
            }
        } else {
            for (int u : nj.slots) {
                if (u < 0 || !texts_[static_cast<size_t>(u)].mergeable) continue;
                const int t = Opposite(u);
                places_[static_cast<size_t>(t)].ForEach([&](const Place& p) {
                    if (p.node == i) members.emplace_back(p.slot, t);
                });
            }
            // Walking node j gives the members in j's order; sorting by slot restores the order of
            // node i, so the record does not depend on which node was walked.
            std::sort(members.begin(), members.end());
        }
        if (members.size() < 2) continue;
        PseudoComponent record;
        record.kindCode = kParallelKind;
        for (const auto& m : members)
            record.members.Append(std::string(texts_[static_cast<size_t>(m.second)].text));
        if (mode_ == 7) {
            // A branch of no resistance is left out of the sum rather than shorting the group.
            double conductance = 0;
            // Conductances add up: branches of 10 and 10 give 0.1 + 0.1 = 0.2 and so 5. If no
            // branch counts, the value is 0 and nothing is divided by zero.
            for (const auto& m : members) {
                const double value = MemberValue(m.second);
                if (value > 1e-7) conductance += 1.0 / value;
            }
            record.value = conductance > 0 ? 1.0 / conductance : 0.0;
        }
        int up = -1, down = -1;
        AppendRecord(std::move(record), up, down);
        // The first member's slots take the record's poles and those of the others are emptied:
        // A∧, B∧ in i and A∨, B∨ in j leave the up pole in i and the down pole in j. The stored
        // slot numbers hold throughout, as gaps are closed only in Settle.
        for (size_t k = 0; k < members.size(); ++k) {
            const int t = members[k].second, other = Opposite(t);
            SetSlot(i, members[k].first, k == 0 ? up : -1);
            std::vector<Place> at;
            places_[static_cast<size_t>(other)].ForEach([&](const Place& p) {
                if (p.node == j) at.push_back(p);
            });
            for (const Place& p : at) SetSlot(j, p.slot, k == 0 ? down : -1);
        }
        result = 1;
    }
    return Settle(result);
}

struct IndexedReduction::FoundBridge {
    int c = -1, d = -1;
    int m1 = -1, m2 = -1, m3 = -1, m4 = -1, m5 = -1;  // M1 and M4 at A, M2 at C', M3 its "∧", M5 at D'
};

// Tries the text at `position` in middle node c as one pole of the crossing element. The other two
// elements of c and those of d must lead to the same two outer nodes. The caller has to make sure
// that c is a middle node.
bool IndexedReduction::FindBridgeAt(int c, int position, FoundBridge& bridge) const {
    const int t = LiveText(c, position);
    const int d = FirstNodeHolding(Opposite(t));
    if (d < 0 || d == c || !IsMiddle(d)) return false;
    // The two entries of each middle node other than the crossing element's pole, in node order.
    auto otherTwo = [&](int node, int skip, int& first, int& second) {
        first = second = -1;
        for (int f : nodes_[static_cast<size_t>(node)].slots) {
            if (f < 0 || f == skip) continue;
            (first < 0 ? first : second) = f;
        }
    };
    int x, y, u, v;
    otherTwo(c, t, x, y);
    otherTwo(d, Opposite(t), u, v);
    const int p = FirstNodeHolding(Opposite(x)), q = FirstNodeHolding(Opposite(y));
    const int r = FirstNodeHolding(Opposite(u)), s = FirstNodeHolding(Opposite(v));
    for (int n : {p, q, r, s})
        if (n < 0 || n == c || n == d) return false;
    // If both other elements of c lead to one node, they lie side by side and there is no bridge.
    if (p == q) return false;
    if (!((r == p && s == q) || (r == q && s == p))) return false;

    // A is the outer node that comes first; C' holds the crossing element's "∧".
    const int a = std::min(p, q);
    // Say c holds X∧, E1∨, E2∧, d holds X∨, E3∨, E4∧, and outer node A holds E1∧, E3∧. Then the
    // members are E1∧, E2∧, X∧, E3∧, E4∧. If c held X∨ instead, the two sides would be swapped, so
    // the member order follows the poles of X and not the node searched from.
    const int m3 = owners_[static_cast<size_t>(texts_[static_cast<size_t>(t)].owner)].poles[kUp];
    const bool cIsCPrime = Holds(c, m3);
    int cToA = p == a ? x : y, cToB = p == a ? y : x;
    int dToA = r == a ? u : v, dToB = r == a ? v : u;
    if (!cIsCPrime) {
        std::swap(cToA, dToA);
        std::swap(cToB, dToB);
    }
    bridge = {c, d, Opposite(cToA), cToB, m3, Opposite(dToA), dToB};
    return true;
}

int IndexedReduction::Bridge() {
    int result = 0;
    // A bridge spans four nodes, two outer and two middle ones, so with three or fewer left there
    // is none to look for.
    while (aliveNodes_ > 3) {
        FoundBridge found;
        bool any = false;
        while (!any && !bridges_.empty()) {
            const int c = bridges_.top();
            bridges_.pop();
            // A node that yields no bridge stays out of the heap until a change near it makes
            // QueueBridge put it back.
            nodes_[static_cast<size_t>(c)].bridgeQueued = false;
            if (!IsMiddle(c)) continue;
            for (int position = 1; position <= 3 && !any; ++position) any = FindBridgeAt(c, position, found);
        }
        if (!any) break;
        PseudoComponent record;
        record.kindCode = kBridgeKind;
        for (int m : {found.m1, found.m2, found.m3, found.m4, found.m5})
            record.members.Append(std::string(texts_[static_cast<size_t>(m)].text));
        if (mode_ == 7)
            record.value =
                BridgeResistance(MemberValue(found.m1), MemberValue(found.m2), MemberValue(found.m3),
                                 MemberValue(found.m4), MemberValue(found.m5));
        int up = -1, down = -1;
        AppendRecord(std::move(record), up, down);
        // At each outer node one member's slot takes a pole of the record and the other's is
        // emptied: at A the up pole replaces M1 and M4 goes, at the other node the down pole
        // replaces the far pole of M5 and that of M2 goes.
        Replace(found.m1, up);
        Replace(found.m4, -1);
        Replace(Opposite(found.m5), down);
        Replace(Opposite(found.m2), -1);
        // The two middle nodes held only the five members' inner poles.
        RemoveNode(std::max(found.c, found.d));
        RemoveNode(std::min(found.c, found.d));
        result = 1;
    }
    return Settle(result);
}

int IndexedReduction::DropDangling() {
    bool changed = false;
    // Open ends, as the nodes stand before any of them is taken away.
    std::vector<int> candidates;
    // Nodes that come down to one text during this call are queued for the next one. A dangling
    // chain thus loses its end element first and the next one in a later call, so the pass has to
    // be repeated until it answers 0.
    candidates.swap(singleCandidates_);
    std::vector<int> openEnds;
    for (int node : candidates) {
        NodeRecord& n = nodes_[static_cast<size_t>(node)];
        n.singleQueued = false;
        if (!n.alive || n.live != 1) continue;
        const int t = LiveText(node, 1);
        const Text& x = texts_[static_cast<size_t>(t)];
        if (x.startsWithMains || owners_[static_cast<size_t>(x.owner)].danglingSpared) continue;
        openEnds.push_back(t);
    }
    for (int t : openEnds)
        for (int gone : {t, Opposite(t)}) {
            // When both poles stood alone in their nodes, both are in the list, and the second
            // finds its element already gone.
            if (gone < 0 || places_[static_cast<size_t>(gone)].Empty()) continue;
            Replace(gone, -1);
            changed = true;
        }
    // Elements of which only one pole is left in the nodes.
    std::vector<int> owners;
    // Taken only now, so that it includes the owners touched by the open ends removed above.
    owners.swap(ownersToCheck_);
    for (int owner : owners) {
        Owner& o = owners_[static_cast<size_t>(owner)];
        o.queued = false;
        const bool up = o.present[kUp] > 0, down = o.present[kDown] > 0;
        // Equal flags mean that both poles are present or that neither is, and in both cases there
        // is nothing to take out.
        if (o.name.empty() || up == down || o.danglingSpared) continue;
        Replace(o.poles[up ? kUp : kDown], -1);
        changed = true;
    }
    std::vector<int> empties;
    // Taken last for the same reason: nodes emptied by the two steps above are removed in this
    // same call.
    empties.swap(emptyCandidates_);
    for (int node : empties) {
        NodeRecord& n = nodes_[static_cast<size_t>(node)];
        n.emptyQueued = false;
        if (!n.alive || n.live != 0) continue;
        RemoveNode(node);
        changed = true;
    }
    return Settle(changed ? 1 : 0);
}

// Drops elements whose two poles both stand in nodes on the mains. An owner is queued whenever one
// of its poles is put into such a node, so one passed over here returns when its other pole
// arrives.
int IndexedReduction::DropAcrossMains() {
    std::vector<int> candidates;
    candidates.swap(acrossCandidates_);
    int answer = 0;
    for (int owner : candidates) {
        Owner& o = owners_[static_cast<size_t>(owner)];
        o.acrossQueued = false;
        if (o.name.empty() || o.acrossSpared) continue;
        const int upNode = FirstNodeHolding(o.poles[kUp]), downNode = FirstNodeHolding(o.poles[kDown]);
        if (upNode < 0 || downNode < 0 || !nodes_[static_cast<size_t>(upNode)].onMains ||
            !nodes_[static_cast<size_t>(downNode)].onMains)
            continue;
        Replace(o.poles[kUp], -1);
        Replace(o.poles[kDown], -1);
        answer = 1;
    }
    return Settle(answer);
}

int IndexedReduction::DropLoneItemTerminals() {
    // Sizes first, then the removals: one terminal's removal never changes another's size.
    int terminals[4];
    int sizes[4];
    const char* const suffixes[4] = {"入∧", "出∧", "入∨", "出∨"};
    for (int k = 0; k < 4; ++k) {
        // A terminal that was never seen gets -1 here, and from that a size of 0; the test below
        // then skips it.
        terminals[k] = textIds_.Find(item_ + suffixes[k]);
        const int node = FirstNodeHolding(terminals[k]);
        sizes[k] = node < 0 ? 0 : nodes_[static_cast<size_t>(node)].live;
    }
    int answer = 0;
    for (int k = 0; k < 4; ++k) {
        if (sizes[k] > 1 || terminals[k] < 0 || places_[static_cast<size_t>(terminals[k])].Empty()) continue;
        // The node may be left empty. It is queued as such, and DropDangling takes it away.
        Replace(terminals[k], -1);
        answer = 1;
    }
    return Settle(answer);
}

// True when the live or the neutral text is alone in a node. A mains text that stands nowhere does
// not count as open, and the earth is not asked about.
bool IndexedReduction::MainsEndIsOpen() const {
    for (const std::string* mains : {&kHouseLive, &kHouseNeutral}) {
        const int id = textIds_.Find(*mains);
        if (id < 0) continue;
        bool open = false;
        places_[static_cast<size_t>(id)].ForEach(
            [&](const Place& p) { open = open || nodes_[static_cast<size_t>(p.node)].live == 1; });
        if (open) return true;
    }
    return false;
}

// Copies out the nodes still alive, in their first order, with their texts in slot order and the
// gaps left out. The copies own their strings, so the result does not depend on this object.
NodeList IndexedReduction::Nodes() const {
    NodeList out;
    for (size_t n = 0; n < nodes_.size(); ++n) {
        if (!nodes_[n].alive) continue;
        Node node;
        for (int t : nodes_[n].slots)
            if (t >= 0) node.terminals.Append(std::string(texts_[static_cast<size_t>(t)].text));
        out.Append(std::move(node));
    }
    return out;
}
