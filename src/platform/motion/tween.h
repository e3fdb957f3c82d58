#pragma once

#include <memory>

#include "platform/core/handler.h"
#include "platform/motion/ease.h"

class TweenState;

// A handle to a change over time, made by the functions in tweens.h. It is harmless when empty and after the end, and
// dropping it does not stop the tween.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  // Settings, to be chained at the start. The default is one out-quad play in game time.
  Tween Eased(Ease ease) const;
  Tween Linear() const { return Eased(Ease::Linear); }
  Tween After(float delaySeconds) const;
  Tween Repeat(int plays = kForever) const;
  // Every second play runs backwards, so Yoyo(2) is there and back.
  Tween Yoyo(int plays = kForever) const;
  Tween InRealTime() const;
  Tween WhenDone(Action action) const;

  // True until it is done or killed, also while it waits or is paused; already false inside WhenDone.
  bool IsAlive() const;
  explicit operator bool() const { return IsAlive(); }

  // Stops it where it is, without WhenDone.
  void Kill() const;
  void Pause() const;
  void Resume() const;

 protected:
  std::shared_ptr<TweenState> State() const { return state_.lock(); }

 private:
  friend class TweenChain;

  template <class Change>
  Tween Changed(Change change) const;

  std::weak_ptr<TweenState> state_;
};

// Tweens that play one after another, on the chain's clock. Add the steps first and chain the settings after them.
//
//   Tweens::Chain(this).Then(Tweens::Move(bottle, filler, 1)).With(Tweens::Scale(bottle, 1, 1)).Wait(2).WhenDone(...);
class TweenChain : public Tween {
 public:
  using Tween::Tween;

  TweenChain Then(const Tween& next) const;
  // Plays beside the last step, which then lasts until both have ended.
  TweenChain With(const Tween& other) const;
  TweenChain Wait(float seconds) const;
  TweenChain Call(Action action) const;
};
