/*
 * Moves a value one step a frame, hands each new value to a handler and runs the completion
 * actions on arrival. The setters change the object in place, so they must be called before Steps
 * copies it.
 */
#include "framework/core/utility/do_smooth_instruction.h"

#include "framework/basement/utils/utils.h"
#include "platform/scene/clock.h"

namespace Daxo {

DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Handler<Vec3> onChange)
    : current_(duration > 0 ? current : target),
      target_(target),
      multiplier_(duration > 0 ? Utils::CalcMultiplier(current, target, duration) : 0),
      changeVector_(std::move(onChange)) {}

// The number travels as the x of a vector, so both kinds share one Step.
DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration, Handler<float> onChange)
    : DoSmoothInstruction(Vec3{current, 0}, Vec3{target, 0}, duration, nullptr) {
  changeFloat_ = std::move(onChange);
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
  unscaledTime_ = unscale;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action complete) {
  complete_.push_back(std::move(complete));
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
  // The distance is the same both ways, so the speed still holds.
  std::swap(current_, target_);
  return *this;
}

// Taken by value because the coroutine outlives the temporary it is usually started from; a
// reference would dangle after the first wait.
Routine DoSmoothInstruction::Animate(DoSmoothInstruction self) {
  while (!self.Step()) co_await NextFrame();
  for (const Action& action : self.complete_) action();
}

bool DoSmoothInstruction::Step() {
  current_ = Approach(current_, target_, multiplier_ * (unscaledTime_ ? Clock::RealDelta() : Clock::Delta()));
  const bool arrived = Near(current_, target_);
  // Snaps to the target so that the last value reported is exact.
  if (arrived) current_ = target_;
  changeFloat_(current_.x);
  changeVector_(current_);
  return arrived;
}

}  // namespace Daxo
