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
        const auto it = index_.find(hash);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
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
        order_.push_front(Entry{hash, bytes, std::move(value)});
        index_.emplace(hash, order_.begin());
        return order_.front().value;
    }
    void Clear() {
        index_.clear();
        order_.clear();
        bytes_ = 0;
        largest_ = 0;
    }
    size_t Bytes() const { return bytes_; }
    // Whether the values kept take the whole budget, leaving no room for another as large as the
    // largest kept: a cache whose values are used in a cycle longer than the budget holds would
    // drop each before its next use, and is better left as it is (what it holds still used) than
    // made anew value by value. (Keeping drops values until the new one fits, so the bytes kept
    // seldom reach the budget itself.)
    bool Full() const { return bytes_ + largest_ > most_; }

  private:
    struct Entry {
        uint64_t hash = 0;
        size_t bytes = 0;
        T value;
    };
    std::list<Entry> order_;  // the one used last first
    std::unordered_map<uint64_t, typename std::list<Entry>::iterator> index_;
    size_t bytes_ = 0, most_;
    size_t largest_ = 0;  // the largest value kept since the cache was last empty
};

}  // namespace platform
