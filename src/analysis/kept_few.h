#pragma once
// What the last few calls made, the one used latest first. The rounds of a run alternate between a
// few structures (a diode switching, a lamp burning, a typed value going back and forth), so a
// call first looks for what its structure made before, and otherwise makes it in the place of
// the entry used longest ago, whose buffers it reuses. A run whose rounds pass through more
// structures (one more for every diode that switches) keeps more of them, up to a limit its
// caller sets.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

template <typename T, size_t Count = 4>
class KeptFew {
  public:
    // The entry `same` accepts, now the latest; nullptr when none does.
    template <typename Same>
    T* Find(Same&& same) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (same(static_cast<const T&>(*entries_[i]))) {
                const auto at = entries_.begin() + static_cast<long>(i);
                std::rotate(entries_.begin(), at, at + 1);
                return entries_.front().get();
            }
        return nullptr;
    }
    // The place for what this call makes, now the latest: a new entry while there is room,
    // otherwise the one used longest ago, as it was.
    T& Replace() {
        if (entries_.size() < limit_) entries_.push_back(std::make_unique<T>());
        std::rotate(entries_.begin(), entries_.end() - 1, entries_.end());
        return *entries_.front();
    }
    // How many entries are kept (never fewer than Count); a lower limit drops the oldest now.
    void Limit(size_t most) {
        limit_ = std::max(most, Count);
        if (entries_.size() > limit_) entries_.resize(limit_);
    }
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    T& Latest() const { return *entries_.front(); }

  private:
    std::vector<std::unique_ptr<T>> entries_;  // each stays in place however they are reordered
    size_t limit_ = Count;
};
