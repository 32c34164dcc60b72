#pragma once
// The 1-based, checked list every subsystem keeps its records in.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/fatal.h"

// Whether storage for `capacity` members is far more than `count` need: storage kept from a far
// larger scene, let go rather than carried on when a small one follows.
inline bool StorageFarBeyond(size_t capacity, size_t count) {
    return capacity > 2 * count + 64;
}

template <typename T>
class List {
public:
    List() = default;
    List(std::initializer_list<T> init) : items_(init) {}

    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    int IsValidIndex(int i) const { return i >= 1 && i <= Count() ? 1 : 0; }

    T& At(int i) {
        Check(i);
        return items_[static_cast<size_t>(i - 1)];
    }
    const T& At(int i) const {
        Check(i);
        return items_[static_cast<size_t>(i - 1)];
    }
    T& operator[](int i) { return At(i); }
    const T& operator[](int i) const { return At(i); }
    T& Last() { return At(Count()); }
    const T& Last() const { return At(Count()); }

    void Append(const T& v) { items_.push_back(v); }
    void Append(T&& v) { items_.push_back(std::move(v)); }
    void InsertAt(int i, const T& v) {
        if (i < 1 || i > Count() + 1) platform::FatalListIndex();
        items_.insert(items_.begin() + (i - 1), v);
    }
    void RemoveAt(int i) {
        Check(i);
        items_.erase(items_.begin() + (i - 1));
    }
    void Clear() { items_.clear(); }
    // Keeps the member count and sets every member to `v` (the serial lists).
    void Fill(const T& v) {
        for (auto& x : items_) x = v;
    }
    void Resize(int n) { items_.resize(n < 0 ? 0 : static_cast<size_t>(n)); }

    // 1-based position of the first member equal to v, 0 when none.
    int IndexOf(const T& v) const {
        for (size_t k = 0; k < items_.size(); ++k)
            if (items_[k] == v) return static_cast<int>(k) + 1;
        return 0;
    }
    bool Contains(const T& v) const { return IndexOf(v) != 0; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    const std::vector<T>& Items() const { return items_; }
    std::vector<T>& Items() { return items_; }

    bool operator==(const List& o) const = default;

private:
    void Check(int i) const {
        if (i < 1 || i > Count()) platform::FatalListIndex();
    }
    std::vector<T> items_;
};

using TextList = List<std::string>;
using IntList = List<int32_t>;
