/*
 * Turns a needle by one step a stroke and reports the percentage as each turn ends. At 100 it
 * switches itself off and clears the count, so Switch(true) must come before the next filling.
 */
#include "game/service/tireservice/pump/manometer.h"

#include "platform/motion/tweens.h"

namespace {
constexpr float kTurnSeconds = 0.2f;
constexpr float kFullSeconds = 1;
}  // namespace

void Manometer::OnFirstFrame() {
  startAngle = arrow->LocalAngle();
  // The full sweep is twice the start angle. From 75 degrees with a step of 5 it gives 7.5, cut to
  // 7, so Click sends the last stroke straight to -startAngle.
  stepAngle = static_cast<int>(2 * startAngle / 100 * static_cast<float>(step));
}

void Manometer::Click() {
  if (!on || manometerBackStartPosition) return;
  executionPercentage += step;
  const float angle = executionPercentage >= 100 ? -startAngle : arrow->LocalAngle() - static_cast<float>(stepAngle);
  Tweens::Turn(*arrow, angle, kTurnSeconds).WhenDone({this, &Manometer::Arrived});
}

void Manometer::Arrived() {
  LimitEvent(executionPercentage);
  if (executionPercentage < 100) return;
  on = false;
  executionPercentage = 0;
  Tweens::RealDelay(this, kFullSeconds, [this] { arrow->SetLocalAngle(startAngle); });
}
