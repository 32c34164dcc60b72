#pragma once
// Keys numbered in the order they are first met, found by hash with linear probing: the household
// stages key thousands of short texts and numbers per run, which a node-based map pays an
// allocation for each. Text keys are views: what they view must outlive the table.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

// A hash for the short texts of terminal names: eight bytes at a time, then mixed through, so that
// names that differ in one digit land far apart.
struct ShortTextHash {
    size_t operator()(std::string_view s) const {
        uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
        size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            uint64_t word;
            std::memcpy(&word, s.data() + i, 8);
            h = (h ^ word) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        uint64_t tail = 0;
        for (size_t k = 0; i + k < s.size(); ++k)
            tail |= static_cast<uint64_t>(static_cast<unsigned char>(s[i + k])) << (8 * k);
        return Mix(h ^ tail);
    }
    static size_t Mix(uint64_t h) {
        h ^= h >> 30;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 27;
        h *= 0x94D049BB133111EBull;
        return static_cast<size_t>(h ^ (h >> 31));
    }
};

template <typename K>
struct FlatKeyHash {
    size_t operator()(const K& k) const { return ShortTextHash::Mix(static_cast<uint64_t>(k)); }
};
template <>
struct FlatKeyHash<std::string_view> : ShortTextHash {};

// Each slot holds the key's number plus one (0: empty) in its low half and the upper half of the
// key's hash in its high half, which turns away most other keys without comparing them.
template <typename K>
class FlatKeys {
  public:
    explicit FlatKeys(size_t expected = 0) {
        size_t capacity = 16;
        while (capacity < 2 * expected) capacity *= 2;
        slots_.assign(capacity, 0);
        keys_.reserve(expected);
    }
    // The key's number, -1 when it has none.
    int Find(const K& k) const {
        const uint64_t hash = FlatKeyHash<K>{}(k), tag = hash >> 32 << 32;
        const size_t mask = slots_.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const uint64_t slot = slots_[at];
            if (slot == 0) return -1;
            const int key = static_cast<int>(static_cast<uint32_t>(slot)) - 1;
            if ((slot & ~0xFFFFFFFFull) == tag && keys_[static_cast<size_t>(key)] == k) return key;
        }
    }
    // The key's number, given the next one when it is new (then `added` is set).
    int Key(const K& k, bool* added = nullptr) {
        if (2 * (keys_.size() + 1) > slots_.size()) Grow();
        const uint64_t hash = FlatKeyHash<K>{}(k), tag = hash >> 32 << 32;
        const size_t mask = slots_.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const uint64_t slot = slots_[at];
            if (slot == 0) {
                slots_[at] = tag | (keys_.size() + 1);
                keys_.push_back(k);
                if (added) *added = true;
                return static_cast<int>(keys_.size()) - 1;
            }
            const int key = static_cast<int>(static_cast<uint32_t>(slot)) - 1;
            if ((slot & ~0xFFFFFFFFull) == tag && keys_[static_cast<size_t>(key)] == k) {
                if (added) *added = false;
                return key;
            }
        }
    }
    int Count() const { return static_cast<int>(keys_.size()); }
    const K& At(int key) const { return keys_[static_cast<size_t>(key)]; }

  private:
    void Grow() {
        std::vector<uint64_t> slots(slots_.size() * 2, 0);
        const size_t mask = slots.size() - 1;
        for (uint64_t slot : slots_) {
            if (slot == 0) continue;
            size_t at = FlatKeyHash<K>{}(keys_[static_cast<uint32_t>(slot) - 1]) & mask;
            while (slots[at] != 0) at = (at + 1) & mask;
            slots[at] = slot;
        }
        slots_.swap(slots);
    }
    std::vector<uint64_t> slots_;
    std::vector<K> keys_;
};
