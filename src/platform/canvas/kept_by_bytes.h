#pragma once
// Private to the canvas: the one rule its caches keep. Every value the canvas keeps (lines of text,
// font faces and their sizes, glyph masks, shapes, copies of pictures, a dragged thing's layers)
// draws on one account of bytes, so that what they keep together stays within one budget whatever
// fills them.
//
// The rule: a value found again is kept ahead of one made and not found since, and a dear value
// (one that takes milliseconds to make again: a font file opened, a fallback set sorted) ahead of a
// cheap one (a glyph, a line, a shape, a picture's copy, each made in microseconds). Past the
// budget, a value goes in this order:
//   1. a value stale: not used for more than twice as long as its cache's values found lately had
//      waited for their use (counted in values asked of that cache, and 16 more), the one used
//      longest ago first: what an earlier scene or pixel ratio used; a dear value is stale only
//      past eight times that wait and 1,024 more (a face used now and then through a long redraw
//      would otherwise look stale beside those used all the time); cheap before dear;
//   2. of the cheap values not found again since they were made, the one made last;
//   3. of the cheap values found again, the one used longest ago;
//   4. then the dear ones in the same order.
// A value that is in use (a face a line is being shaped or a glyph rendered with) is passed over:
// letting it go would free nothing and make it again at its next use.
// A redraw uses its values in the same order every time. Under the plain "used longest ago first", a
// redraw that needs more than the budget drops each value before its next use, so that every warm
// redraw makes all of them again and costs more than the first; under this rule the values made
// first stay, are found again and kept, and each warm redraw makes only the rest. A value that
// would only take the place of a value in use (`Full`) may be drawn without being kept.
//
// Values are found by the hash of what they were made from (platform/canvas/hash.h), and the cache
// asks whether the value under a hash is the one asked for before it gives it: another under the
// same hash is dropped, never given. A reference to a kept value holds until the next value is kept
// anywhere on the account. The account and the canvas's caches are never destroyed: a cache made at
// its first use after a handler of exit() was registered would go before that handler ran, and a
// handler that lets what is kept go (the application's teardown) would then write into freed memory.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>

namespace platform {

class KeptHolder;

// A value on the account: what holds it keeps the record and gives it when asked to let it go.
// How long a value takes to make again.
enum class KeptCost { Cheap, Dear };

struct KeptEntry {
    KeptEntry* prev = nullptr;
    KeptEntry* next = nullptr;
    KeptHolder* holder = nullptr;
    size_t bytes = 0;
    uint64_t used = 0;     // when it was last used, on the account's clock
    uint64_t asked = 0;    // when it was last used, in values asked of its holder
    bool found = false;    // found again since it was made
    bool entered = false;  // on the account
};

class KeptHolder {
  public:
    explicit KeptHolder(KeptCost cost = KeptCost::Cheap) : cost_(cost) {}
    virtual ~KeptHolder() = default;
    KeptCost Cost() const { return cost_; }
    // Lets the value go: the account has taken it off already.
    virtual void Drop(KeptEntry& entry) = 0;
    // Whether the value is stale: not used for more than twice as long as the holder's values
    // found lately had waited for their use, and 16 values more, counted in values asked of the
    // holder (each cache's values are asked for at their own pace).
    virtual bool Stale(const KeptEntry& entry) const = 0;
    // Whether the value is in use outside the cache, so that letting it go would free nothing.
    virtual bool InUse(const KeptEntry&) const { return false; }

  private:
    KeptCost cost_;
};

class KeptAccount {
  public:
    explicit KeptAccount(size_t most) : most_(most) {}
    KeptAccount(const KeptAccount&) = delete;
    KeptAccount& operator=(const KeptAccount&) = delete;
    // The canvas's account: every canvas cache's values together.
    static KeptAccount& Canvas();
    // The budget of the canvas's account: what the costly scenes keep for their warm redraws, and
    // not more, so that a program at a scale of 2 that opens them all one after another keeps
    // within 300 MB.
    static constexpr size_t kCanvasMost = size_t{24} << 20;

    size_t Bytes() const { return bytes_; }
    size_t Most() const { return most_; }
    // A budget of another size (the tests fill a small one), made room for at once.
    void SetMost(size_t most) {
        most_ = most;
        MakeRoom(0);
    }
    // Values made so far: the tests that bound what a redraw makes read it before and after.
    uint64_t Made() const { return made_; }

    // A value made: room is made for it first (it may take more than the budget alone, and then
    // goes as the next value comes).
    void Enter(KeptEntry& e, KeptHolder* holder, size_t bytes) {
        MakeRoom(bytes);
        e.holder = holder;
        e.bytes = bytes;
        e.used = ++clock_;
        e.found = false;
        e.entered = true;
        Link(Of(e).fresh, e);
        bytes_ += bytes;
        ++made_;
    }
    // A value found again.
    void Use(KeptEntry& e) {
        e.used = ++clock_;
        Unlink(e.found ? Of(e).found : Of(e).fresh, e);
        e.found = true;
        Link(Of(e).found, e);
    }
    // A value its holder lets go of itself.
    void Leave(KeptEntry& e) {
        if (!e.entered) return;
        Unlink(e.found ? Of(e).found : Of(e).fresh, e);
        bytes_ -= std::min(e.bytes, bytes_);
        e.entered = false;
    }
    // A value that grew or shrank in place.
    void Resize(KeptEntry& e, size_t bytes) {
        if (!e.entered) return;
        bytes_ = bytes_ - std::min(e.bytes, bytes_) + bytes;
        e.bytes = bytes;
    }
    // Whether keeping `bytes` more would take the place of values in use: past the budget with no
    // stale value to make room.
    bool Full(size_t bytes) const {
        if (bytes_ + bytes <= most_) return false;
        for (const Class& c : classes_)
            if (Stale(c.found.first) || Stale(c.fresh.first)) return false;
        return true;
    }
    // Lets values go, by the rule above, until `bytes` more fit.
    void MakeRoom(size_t bytes) {
        while (bytes_ + bytes > most_) {
            KeptEntry* e = Next();
            if (!e) return;
            Leave(*e);
            e->holder->Drop(*e);
        }
    }

  private:
    struct Chain {
        KeptEntry* first = nullptr;  // used longest ago
        KeptEntry* last = nullptr;
    };
    struct Class {
        Chain fresh, found;
    };
    Class& Of(const KeptEntry& e) { return classes_[e.holder->Cost() == KeptCost::Dear ? 1 : 0]; }
    static bool Stale(const KeptEntry* e) { return e && e->holder->Stale(*e) && !e->holder->InUse(*e); }
    // The first of a chain's values not in use, from its start or its end; a few looked at at most.
    static KeptEntry* Free(const Chain& c, bool fromEnd) {
        int looked = 0;
        for (KeptEntry* e = fromEnd ? c.last : c.first; e && looked < 8;
             e = fromEnd ? e->prev : e->next, ++looked)
            if (!e->holder->InUse(*e)) return e;
        return nullptr;
    }
    // The value to let go next, by the rule above.
    KeptEntry* Next() {
        for (Class& c : classes_) {
            if (Stale(c.found.first)) return c.found.first;
            if (Stale(c.fresh.first)) return c.fresh.first;
        }
        for (Class& c : classes_) {
            if (KeptEntry* e = Free(c.fresh, true)) return e;
            if (KeptEntry* e = Free(c.found, false)) return e;
        }
        return nullptr;
    }
    static void Link(Chain& c, KeptEntry& e) {
        e.prev = c.last;
        e.next = nullptr;
        (c.last ? c.last->next : c.first) = &e;
        c.last = &e;
    }
    static void Unlink(Chain& c, KeptEntry& e) {
        (e.prev ? e.prev->next : c.first) = e.next;
        (e.next ? e.next->prev : c.last) = e.prev;
        e.prev = e.next = nullptr;
    }
    Class classes_[2];  // the cheap values, the dear
    size_t bytes_ = 0, most_;
    uint64_t clock_ = 0, made_ = 0;
};

inline KeptAccount& KeptAccount::Canvas() {
    static auto& account = *new KeptAccount(kCanvasMost);
    return account;
}

// A cache of values of one type by hash, on an account.
template <typename T>
class KeptByBytes : public KeptHolder {
  public:
    explicit KeptByBytes(KeptCost cost = KeptCost::Cheap, KeptAccount& account = KeptAccount::Canvas())
        : KeptHolder(cost), account_(account) {}
    ~KeptByBytes() override { Clear(); }
    KeptByBytes(const KeptByBytes&) = delete;
    KeptByBytes& operator=(const KeptByBytes&) = delete;

    // The value kept under the hash that `same` (called with the value kept) takes for the one
    // asked for, now used; null when none. Another value under the hash is dropped.
    template <typename Same>
    T* Find(uint64_t hash, Same&& same) {
        // Time passes with every value asked for, kept or not: values no longer used grow stale
        // while what is used now is drawn without being kept.
        ++asked_;
        const auto it = index_.find(hash);
        if (it == index_.end()) return nullptr;
        Node& n = *it->second;
        if (!same(static_cast<const T&>(n.value))) {
            Erase(hash);
            return nullptr;
        }
        // How long values found lately waited for their use, forgetting older waits a little at
        // every value found.
        waited_ = std::max(asked_ - n.asked, waited_ - waited_ / 64);
        n.asked = asked_;
        account_.Use(n);
        return &n.value;
    }
    void Erase(uint64_t hash) {
        const auto it = index_.find(hash);
        if (it == index_.end()) return;
        account_.Leave(*it->second);
        bytes_ -= std::min(bytes_, it->second->bytes);
        index_.erase(it);
    }
    // Keeps the value in place of any under the hash, taking `bytes` of the account's budget.
    T& Keep(uint64_t hash, T value, size_t bytes) {
        Erase(hash);
        auto node = std::make_unique<Node>(hash, std::move(value));
        node->asked = asked_;
        account_.Enter(*node, this, bytes);
        bytes_ += bytes;
        largest_ = std::max(largest_, bytes);
        Node& kept = *node;
        index_[hash] = std::move(node);
        return kept.value;
    }
    // The value under the hash grew by `bytes` in place.
    void Grow(uint64_t hash, size_t bytes) {
        const auto it = index_.find(hash);
        if (it == index_.end()) return;
        account_.Resize(*it->second, it->second->bytes + bytes);
        bytes_ += bytes;
    }
    void Clear() {
        for (auto& [hash, node] : index_) account_.Leave(*node);
        index_.clear();
        bytes_ = 0;
        largest_ = 0;
    }
    // The bytes this cache's values take.
    size_t Bytes() const { return bytes_; }
    size_t Count() const { return index_.size(); }
    // Whether a value as large as the largest this cache kept since it was last empty would only
    // take the place of values in use (KeptAccount::Full): the caller may then draw without keeping.
    bool Full() const { return account_.Full(largest_); }

    bool Stale(const KeptEntry& e) const override {
        if (Cost() == KeptCost::Dear) return waited_ > 0 && asked_ - e.asked > 8 * waited_ + 1024;
        return waited_ > 0 && asked_ - e.asked > 2 * waited_ + 16;
    }
    bool InUse(const KeptEntry& e) const override {
        if constexpr (requires(const T& v) { v.use_count(); })
            return static_cast<const Node&>(e).value.use_count() > 1;
        return false;
    }
    void Drop(KeptEntry& e) override {
        const uint64_t hash = static_cast<Node&>(e).hash;
        bytes_ -= std::min(bytes_, e.bytes);
        index_.erase(hash);
    }

  private:
    struct Node : KeptEntry {
        Node(uint64_t h, T v) : hash(h), value(std::move(v)) {}
        uint64_t hash;
        T value;
    };
    KeptAccount& account_;
    std::unordered_map<uint64_t, std::unique_ptr<Node>> index_;
    size_t bytes_ = 0;
    size_t largest_ = 0;   // the largest value kept since the cache was last empty
    uint64_t asked_ = 0;   // values asked for
    uint64_t waited_ = 0;  // how long values found lately had waited, as kept by Find
};

}  // namespace platform
