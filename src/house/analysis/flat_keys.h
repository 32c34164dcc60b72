#pragma once
// Keys numbered in the order they are first met, found by hash with linear probing: the household
// stages key thousands of short texts and numbers per run, which a node-based map pays an
// allocation for each. Text keys are views: what they view must outlive the table.
#include <algorithm>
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
    // Twice as many slots as keys expected, not rounded up to a power of two: the slots are cleared
    // for every table, and a table that doubled at some size would make that size's run cost more
    // than its share.
    explicit FlatKeys(size_t expected = 0) {
        slots_.assign(std::max<size_t>(16, 2 * expected), 0);
        keys_.reserve(expected);
    }
    // The key's number, -1 when it has none.
    int Find(const K& k) const {
        const uint64_t hash = FlatKeyHash<K>{}(k), tag = hash >> 32 << 32;
        for (size_t at = Place(hash, slots_.size());; at = Next(at, slots_.size())) {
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
        for (size_t at = Place(hash, slots_.size());; at = Next(at, slots_.size())) {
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
        for (uint64_t slot : slots_) {
            if (slot == 0) continue;
            size_t at = Place(FlatKeyHash<K>{}(keys_[static_cast<uint32_t>(slot) - 1]), slots.size());
            while (slots[at] != 0) at = Next(at, slots.size());
            slots[at] = slot;
        }
        slots_.swap(slots);
    }
    // A key's first slot from the low half of its hash (the high half is its tag), scaled to the
    // table's size by a multiplication in place of a mask; the slot after `at`, round the end.
    static size_t Place(uint64_t hash, size_t size) {
        return static_cast<size_t>((static_cast<uint64_t>(static_cast<uint32_t>(hash)) * size) >> 32);
    }
    static size_t Next(size_t at, size_t size) { return at + 1 == size ? 0 : at + 1; }
    std::vector<uint64_t> slots_;
    std::vector<K> keys_;
};
