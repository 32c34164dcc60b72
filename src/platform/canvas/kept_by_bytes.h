#pragma once
// Private to the canvas: the one rule its caches keep. Every cache draws on one account of bytes,
// the canvas's, so that what they keep together stays within one budget whatever fills them; past
// it, the value used longest ago in any of them is dropped first. A redraw uses its values in the
// same order every time; dropping everything when full would make every value of a redraw that
// needs more than the budget again. Values are found by the hash of what they were made from, and
// the cache asks whether the value under a hash is the one asked for before it gives it: another
// under the same hash is dropped, never given. The account and the canvas's caches are never
// destroyed: a cache made at its first use after a handler of exit() was registered would go before
// that handler ran, and a handler that lets what is kept go (the application's teardown) would then
// write into freed memory.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class KeptAccount;

// What the account asks of each cache that draws on it.
class KeptOnAccount {
  public:
    virtual ~KeptOnAccount() = default;
    // When the value used longest ago was last used, on the account's clock; none: the largest.
    virtual uint64_t OldestUse() const = 0;
    virtual void DropOldest() = 0;
};

class KeptAccount {
  public:
    explicit KeptAccount(size_t most) : most_(most) {}
    KeptAccount(const KeptAccount&) = delete;
    KeptAccount& operator=(const KeptAccount&) = delete;
    // The canvas's account: every canvas cache's values together.
    static KeptAccount& Canvas();
    // The budget of the canvas's account: what the costly scenes keep for their warm redraws (each
    // within a third of a second at a ratio of 2), and not more, so that a program at a scale of 2
    // that opens them all one after another keeps within 300 MB (at 96 MiB it reached 338 MiB, at
    // 32 MiB 294).
    static constexpr size_t kCanvasMost = size_t{24} << 20;

    size_t Bytes() const { return bytes_; }
    size_t Most() const { return most_; }
    // A budget of another size (the tests fill a small one), made room for at once.
    void SetMost(size_t most) {
        most_ = most;
        MakeRoom(0);
    }
    uint64_t Tick() { return ++clock_; }
    // Drops values, the one used longest ago in any cache first, until `bytes` more fit.
    void MakeRoom(size_t bytes) {
        while (bytes_ + bytes > most_) {
            KeptOnAccount* oldest = nullptr;
            uint64_t when = std::numeric_limits<uint64_t>::max();
            for (KeptOnAccount* cache : caches_)
                if (const uint64_t used = cache->OldestUse(); used < when) {
                    when = used;
                    oldest = cache;
                }
            if (!oldest) return;
            oldest->DropOldest();
        }
    }
    void Add(size_t bytes) { bytes_ += bytes; }
    void Take(size_t bytes) { bytes_ -= std::min(bytes, bytes_); }
    void Join(KeptOnAccount* cache) { caches_.push_back(cache); }
    void Leave(KeptOnAccount* cache) { std::erase(caches_, cache); }

  private:
    std::vector<KeptOnAccount*> caches_;
    size_t bytes_ = 0, most_;
    uint64_t clock_ = 0;
};

inline KeptAccount& KeptAccount::Canvas() {
    static auto& account = *new KeptAccount(kCanvasMost);
    return account;
}

template <typename T>
class KeptByBytes : public KeptOnAccount {
  public:
    explicit KeptByBytes(KeptAccount& account = KeptAccount::Canvas()) : account_(account) {
        account_.Join(this);
    }
    ~KeptByBytes() override {
        Clear();
        account_.Leave(this);
    }
    KeptByBytes(const KeptByBytes&) = delete;
    KeptByBytes& operator=(const KeptByBytes&) = delete;

    // The value kept under the hash that `same` (called with the value kept) takes for the one
    // asked for, now the one used last; null when none. Another value under the hash is dropped.
    template <typename Same>
    T* Find(uint64_t hash, Same&& same) {
        ++asked_;
        const auto it = index_.find(hash);
        if (it == index_.end()) return nullptr;
        Entry& e = *it->second;
        if (!same(static_cast<const T&>(e.value))) {
            Erase(hash);
            return nullptr;
        }
        // How long values found lately waited for their use, forgetting older waits a little at
        // every value found.
        waited_ = std::max(asked_ - e.asked, waited_ - waited_ / 64);
        e.asked = asked_;
        e.used = account_.Tick();
        order_.splice(order_.begin(), order_, it->second);
        return &e.value;
    }
    void Erase(uint64_t hash) {
        const auto it = index_.find(hash);
        if (it == index_.end()) return;
        bytes_ -= it->second->bytes;
        account_.Take(it->second->bytes);
        order_.erase(it->second);
        index_.erase(it);
        if (order_.empty()) largest_ = 0;
    }
    // Keeps the value in place of any under the hash, taking `bytes` of the account's budget.
    T& Keep(uint64_t hash, T value, size_t bytes) {
        Erase(hash);
        account_.MakeRoom(bytes);
        bytes_ += bytes;
        account_.Add(bytes);
        largest_ = std::max(largest_, bytes);
        order_.push_front(Entry{hash, bytes, asked_, account_.Tick(), std::move(value)});
        index_.emplace(hash, order_.begin());
        return order_.front().value;
    }
    void Clear() {
        account_.Take(bytes_);
        index_.clear();
        order_.clear();
        bytes_ = 0;
        largest_ = 0;
        waited_ = 0;
    }
    // The bytes this cache's values take.
    size_t Bytes() const { return bytes_; }
    // Whether the values kept take the whole budget, leaving no room for another as large as the
    // largest this cache kept: a cache whose values are used in a cycle longer than the budget holds
    // would drop each before its next use, and is better left as it is (what it holds still used)
    // than made anew value by value. (Keeping drops values until the new one fits, so the bytes kept
    // seldom reach the budget itself.) But what it holds may be what an earlier scene or pixel ratio
    // used, and left as it is it would never keep what is drawn now: so the value used longest ago
    // makes room when it has waited more than twice as long as any value found lately waited for
    // its use (counted in values asked for), as no value of a cycle in use does.
    bool Full() const {
        if (account_.Bytes() + largest_ <= account_.Most() || order_.empty()) return false;
        return waited_ == 0 || asked_ - order_.back().asked <= 2 * waited_ + 16;
    }

    uint64_t OldestUse() const override {
        return order_.empty() ? std::numeric_limits<uint64_t>::max() : order_.back().used;
    }
    void DropOldest() override {
        if (!order_.empty()) Erase(order_.back().hash);
    }

  private:
    struct Entry {
        uint64_t hash = 0;
        size_t bytes = 0;
        uint64_t asked = 0;  // when it was last asked for, in values asked of this cache
        uint64_t used = 0;   // when it was last used, on the account's clock
        T value;
    };
    KeptAccount& account_;
    std::list<Entry> order_;  // the one used last first
    std::unordered_map<uint64_t, typename std::list<Entry>::iterator> index_;
    size_t bytes_ = 0;
    size_t largest_ = 0;   // the largest value kept since the cache was last empty
    uint64_t asked_ = 0;   // values asked for
    uint64_t waited_ = 0;  // how long values found lately had waited, as kept by Find
};

}  // namespace platform
