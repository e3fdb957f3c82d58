#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

#include "platform/core/ref.h"

// A function plus an optional target. It is skipped once the target is gone, and equals any handler made of the same
// function and target; one made of a lambda equals only its own copies.
//
//   Handler<int> a{this, &Gauge::SetLevel};
//   Handler<> b{this, [this] { Hide(); }};
//   Handler<> c{&SaveAll};
template <class... Args>
class Handler {
 public:
  constexpr Handler() = default;
  constexpr Handler(std::nullptr_t) {}

  Handler(void (*function)(Args...)) {
    if (function) Bind(function, nullptr, KeyOf(function));
  }

  template <class F>
  requires(std::is_class_v<F> && !std::same_as<F, Handler> && std::invocable<F&, Args...>) Handler(F function) {
    Bind(std::move(function), nullptr, {});
  }

  template <std::derived_from<Tracked> T, class F>
  Handler(T* target, F function) {
    if (!target) return;
    if constexpr (std::is_member_function_pointer_v<F>) {
      Bind([target, function](Args... args) { (target->*function)(std::forward<Args>(args)...); }, target,
           KeyOf(function));
    } else {
      Bind(std::move(function), target, {});
    }
  }

  template <class T, class F>
  Handler(const Ref<T>& target, F function) : Handler(target.Get(), std::move(function)) {}

  // True while a call would run something.
  explicit operator bool() const { return body_ && (!body_->hasTarget || body_->target.IsAlive()); }

  void operator()(Args... args) const {
    if (!*this) return;
    // The call may overwrite or destroy this very handler.
    const auto body = body_;
    body->call(std::forward<Args>(args)...);
  }

  bool IsBoundTo(const Tracked& target) const { return body_ && body_->target == target.GetLife(); }

  bool operator==(const Handler& other) const {
    if (body_ == other.body_) return true;
    return body_ && other.body_ && body_->key != Key{} && body_->key == other.body_->key &&
           body_->target == other.body_->target;
  }

 private:
  using Key = std::array<std::uintptr_t, 2>;

  struct Body {
    std::function<void(Args...)> call;
    bool hasTarget;
    Life target;
    Key key;
  };

  template <class F>
  static Key KeyOf(F function) {
    static_assert(sizeof function <= sizeof(Key));
    Key key{};
    std::memcpy(key.data(), &function, sizeof function);
    return key;
  }

  void Bind(std::function<void(Args...)> call, const Tracked* target, Key key) {
    body_ = std::make_shared<Body>(Body{std::move(call), target != nullptr, target ? target->GetLife() : Life{}, key});
  }

  std::shared_ptr<const Body> body_;
};

using Action = Handler<>;
