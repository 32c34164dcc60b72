#pragma once
// A function slot that a higher layer fills at start-up. Calling an unset hook does nothing
// and gives a value-initialised result, so the lower layer runs (and is tested) without the
// code above it and never has to guard a call.
#include <functional>
#include <type_traits>
#include <utility>

template <typename Sig>
class Hook;

template <typename R, typename... Args>
class Hook<R(Args...)> {
  public:
    Hook() = default;
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Hook> &&
             std::is_constructible_v<std::function<R(Args...)>, F>) Hook(F&& f)
        : f_(std::forward<F>(f)) {}

    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Hook> &&
             std::is_constructible_v<std::function<R(Args...)>, F>) Hook&
    operator=(F&& f) {
        f_ = std::forward<F>(f);
        return *this;
    }
    Hook& operator=(std::nullptr_t) {
        f_ = nullptr;
        return *this;
    }

    R operator()(Args... args) const {
        if (f_) return f_(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    }

    explicit operator bool() const { return static_cast<bool>(f_); }

  private:
    std::function<R(Args...)> f_;
};
