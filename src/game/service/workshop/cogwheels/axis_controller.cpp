/*
 * Holds the cogwheels of one axis, of which one at most is active, and lets a touch that ends on
 * the axis drop it. SetActiveCogwheel mounts a wheel; TouchUp starts its fall, empties the axis
 * and then reports the axis number. The main axis also gets a turning copy of its own picture.
 */
#include "game/service/workshop/cogwheels/axis_controller.h"

#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/scene/clock.h"

namespace {
constexpr float kMotorDegreesPerSecond = -50;
}

void AxisController::OnEnabled() {
  Gestures::Ended() += {this, &AxisController::TouchUp};
  if (axisNumber == 0) Log::Debug("{} назначь номер оси!", GetNode().name);
}

void AxisController::OnDisabled() { Gestures::Ended() -= {this, &AxisController::TouchUp}; }

void AxisController::OnFirstFrame() {
  if (!mainAxis) return;
  const Sprite& render = *GetNode().Get<Sprite>();
  // A child of its own, so that the motor's turning does not turn the axis node and the cogwheels
  // with it.
  mainAxisImage = GetNode().Child("MainAxisImage", {0, 0, -0.1f});
  mainAxisImage->Add<Sprite>(render.picture, render.sortOrder);
}

void AxisController::OnFrame() {
  if (!mainAxisImage) return;
  mainAxisImage->SetLocalAngle(mainAxisImage->LocalAngle() + kMotorDegreesPerSecond * Clock::Delta());
}

TorqueScript* AxisController::GetCogwheel(std::string_view name) const {
  for (const auto& cogwheel : list) {
    if (cogwheel->GetNode().name == name) return cogwheel.Get();
  }
  return nullptr;
}

void AxisController::SetActiveCogwheel(TorqueScript& cogwheel) {
  // Also those still falling, which may include this very one.
  for (const auto& each : list) each->GetNode().Hide();
  cogwheel.GetNode().Show();
  activeCogwheel = cogwheel;
}

void AxisController::TouchUp(const Gesture& gesture) {
  if (!gesture.Picked(GetNode()) || !activeCogwheel) return;
  activeCogwheel->AnimationHideCogwheel();
  // Cleared before the event, so that a listener already finds the axis empty. The wheel goes on
  // falling and hides itself at the end.
  activeCogwheel = nullptr;
  RemovedCogwheelEvent(axisNumber);
}
