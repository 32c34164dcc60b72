#pragma once
// Private to the canvas: the one rule its caches keep. Values are kept by their hash within a
// budget of bytes; past it, the value used longest ago is dropped first. A redraw uses its values
// in the same order every time; dropping everything when full would make every value of a redraw
// that needs more than the budget again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

namespace platform {

template <typename T>
class KeptByBytes {
  public:
    explicit KeptByBytes(size_t most) : most_(most) {}
    // The value kept under the hash, now the one used last; null when none.
    T* Find(uint64_t hash) {
        ++asked_;
        const auto it = index_.find(hash);
        if (it == index_.end()) return nullptr;
        Entry& e = *it->second;
        // How long values found lately waited for their use, forgetting older waits a little at
        // every value found.
        waited_ = std::max(asked_ - e.used, waited_ - waited_ / 64);
        e.used = asked_;
        order_.splice(order_.begin(), order_, it->second);
        return &e.value;
    }
    void Erase(uint64_t hash) {
        const auto it = index_.find(hash);
        if (it == index_.end()) return;
        bytes_ -= it->second->bytes;
        order_.erase(it->second);
        index_.erase(it);
        if (order_.empty()) largest_ = 0;
    }
    // Keeps the value (none under the hash yet), taking `bytes` of the budget.
    T& Keep(uint64_t hash, T value, size_t bytes) {
        while (!order_.empty() && bytes_ + bytes > most_) Erase(order_.back().hash);
        bytes_ += bytes;
        largest_ = std::max(largest_, bytes);
        order_.push_front(Entry{hash, bytes, asked_, std::move(value)});
        index_.emplace(hash, order_.begin());
        return order_.front().value;
    }
    void Clear() {
        index_.clear();
        order_.clear();
        bytes_ = 0;
        largest_ = 0;
        waited_ = 0;
    }
    size_t Bytes() const { return bytes_; }
    // Whether the values kept take the whole budget, leaving no room for another as large as the
    // largest kept: a cache whose values are used in a cycle longer than the budget holds would
    // drop each before its next use, and is better left as it is (what it holds still used) than
    // made anew value by value. (Keeping drops values until the new one fits, so the bytes kept
    // seldom reach the budget itself.) But what it holds may be what an earlier scene or pixel ratio
    // used, and left as it is it would never keep what is drawn now: so the value used longest ago
    // makes room when it has waited more than twice as long as any value found lately waited for
    // its use (counted in values asked for), as no value of a cycle in use does.
    bool Full() const {
        if (bytes_ + largest_ <= most_ || order_.empty()) return false;
        return waited_ == 0 || asked_ - order_.back().used <= 2 * waited_ + 16;
    }

  private:
    struct Entry {
        uint64_t hash = 0;
        size_t bytes = 0;
        uint64_t used = 0;  // when it was last asked for, in values asked for
        T value;
    };
    std::list<Entry> order_;  // the one used last first
    std::unordered_map<uint64_t, typename std::list<Entry>::iterator> index_;
    size_t bytes_ = 0, most_;
    size_t largest_ = 0;   // the largest value kept since the cache was last empty
    uint64_t asked_ = 0;   // values asked for
    uint64_t waited_ = 0;  // how long values found lately had waited, as kept by Find
};

}  // namespace platform
