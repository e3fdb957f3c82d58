#pragma once

#include <vector>

#include "platform/core/handler.h"
#include "platform/core/math.h"
#include "platform/scene/routine.h"

namespace Daxo {

// Moves a value to its target at the constant speed that takes `duration`, reporting it every frame.
//
//   Run(DoSmoothInstruction(0.0f, 1.0f, 0.5f, {this, &Bar::SetLevel}).SetUnscaleTime(true).Steps());
class DoSmoothInstruction {
 public:
  DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Handler<Vec3> onChange);
  DoSmoothInstruction(float current, float target, float duration, Handler<float> onChange);

  DoSmoothInstruction& SetUnscaleTime(bool unscale);
  // Adds to the actions at the end.
  DoSmoothInstruction& OnComplete(Action complete);
  // Runs from the target back to the start instead.
  DoSmoothInstruction& From();

  // The routine works on a copy. With nothing to move, it reports the target once and completes in its first step.
  Routine Steps() const { return Animate(*this); }

 private:
  static Routine Animate(DoSmoothInstruction self);
  // True on arrival.
  bool Step();

  Vec3 current_;
  Vec3 target_;
  float multiplier_;
  bool unscaledTime_ = false;
  Handler<float> changeFloat_;
  Handler<Vec3> changeVector_;
  std::vector<Action> complete_;
};

}  // namespace Daxo
