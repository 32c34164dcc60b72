#pragma once
// A list as the record of what a picture is drawn from holds it. While the picture is drawn the
// record names the scene's own list, which the drawing reads through it; a copy of the record holds
// a copy of the list, so that a kept picture's record owns what the picture was drawn from and
// compares it with the scene's as it is now.
#include "platform/list.h"

template <typename T>
class SeenList {
  public:
    SeenList() = default;
    // The scene's own list; `moving` (1-based, 0 for none) is the member a drag moves, which two
    // records compare only by its place in the list: the rest must be the same.
    explicit SeenList(const List<T>& live, int moving = 0) : live_(&live), moving_(moving) {}
    SeenList(const SeenList& o) : own_(o.Get()), moving_(o.moving_) {}
    SeenList& operator=(const SeenList& o) {
        if (this == &o) return *this;
        // A copy at its own size when the storage held is far larger: a list kept from a large
        // scene must not keep that scene's storage once a small one is drawn.
        if (StorageFarBeyond(own_.Items().capacity(), static_cast<size_t>(o.Get().Count())))
            own_ = List<T>(o.Get());
        else
            own_ = o.Get();
        live_ = nullptr;
        moving_ = o.moving_;
        return *this;
    }
    ~SeenList() = default;

    const List<T>& Get() const { return live_ ? *live_ : own_; }
    int Moving() const { return moving_; }

    bool operator==(const SeenList& o) const {
        const List<T>&a = Get(), &b = o.Get();
        if (moving_ != o.moving_ || a.Count() != b.Count()) return false;
        if (&a == &b) return true;
        for (int i = 1; i <= a.Count(); ++i)
            if (i != moving_ && !(a[i] == b[i])) return false;
        return true;
    }

  private:
    const List<T>* live_ = nullptr;
    List<T> own_;
    int moving_ = 0;
};
