/*
 * Passes settings and commands from a handle to the state that the runner steps. The handle holds
 * a weak pointer, so each call first checks that the state still exists and otherwise does
 * nothing. A chain adds steps to its own state and takes over the tweens handed to it.
 */
#include "platform/motion/tween.h"

#include "platform/motion/tween_state.h"
#include "platform/motion/tweens.h"

template <class Change>
Tween Tween::Changed(Change change) const {
  if (const auto state = State()) change(*state);
  return *this;
}

Tween Tween::Eased(Ease ease) const {
  return Changed([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::After(float delaySeconds) const {
  return Changed([&](TweenState& state) { state.delay = std::max(delaySeconds, 0.0f); });
}

Tween Tween::Repeat(int plays) const {
  // Repeat(0) still plays once; kForever is -1 and has to escape the clamp.
  return Changed([&](TweenState& state) { state.plays = plays == kForever ? plays : std::max(plays, 1); });
}

Tween Tween::Yoyo(int plays) const {
  return Repeat(plays).Changed([](TweenState& state) { state.yoyo = true; });
}

Tween Tween::InRealTime() const {
  return Changed([](TweenState& state) { state.realTime = true; });
}

Tween Tween::WhenDone(Action action) const {
  return Changed([&](TweenState& state) { state.onDone = std::move(action); });
}

bool Tween::IsAlive() const {
  const auto state = State();
  return state && state->IsAlive();
}

void Tween::Kill() const {
  Changed([](TweenState& state) { state.Kill(); });
}

void Tween::Pause() const {
  Changed([](TweenState& state) { state.paused = true; });
}

void Tween::Resume() const {
  Changed([](TweenState& state) { state.paused = false; });
}

TweenChain TweenChain::Then(const Tween& next) const {
  // The new step is opened first, so that With puts the tween there and not beside the previous
  // one.
  if (IsAlive()) State()->AddStep();
  return With(next);
}

TweenChain TweenChain::With(const Tween& other) const {
  if (!IsAlive()) {
    // The tween was already registered when it was made and would run on its own if the chain that
    // should hold it is gone.
    other.Kill();
  } else if (other.IsAlive()) {
    State()->AddToLastStep(other.State());
  }
  return *this;
}

TweenChain TweenChain::Wait(float seconds) const {
  // A wait is a delay without an action, owned by the chain's node. A dead chain has no owner to
  // ask, hence the check.
  return IsAlive() ? Then(Tweens::GameDelay(State()->OwnerNode(), seconds, nullptr)) : *this;
}

TweenChain TweenChain::Call(Action action) const {
  return IsAlive() ? Then(Tweens::GameDelay(State()->OwnerNode(), 0, std::move(action))) : *this;
}
