/*
 * Runs a tool that has to be held in place. StartWorking arms it for a bolt, and while it is
 * pressed each frame compares the tip with that bolt. Within reach the tool snaps onto the bolt,
 * vibrates and starts a timer, whose end raises ScrewedBolt. Letting go kills the timer, so every
 * new contact starts the time afresh.
 */
#include "game/service/tireservice/bolts/screwdriver_2.h"

#include "platform/motion/tweens.h"

namespace {
constexpr float kReach = 1.2f;
constexpr float kSnapSeconds = 0.2f;
constexpr float kReturnDelay = 0.1f;
}  // namespace

void Screwdriver_2::OnEnabled() {
  handler->ObjTouchStart += {this, &Screwdriver_2::ButtonPress};
  handler->ObjTouchUp += {this, &Screwdriver_2::ButtonUp};
  handler->Returned += {this, &Screwdriver_2::Returned};
}

void Screwdriver_2::OnDisabled() {
  handler->ObjTouchStart.RemoveAllOf(*this);
  handler->ObjTouchUp.RemoveAllOf(*this);
  handler->Returned.RemoveAllOf(*this);
}

void Screwdriver_2::OnFirstFrame() {
  // With the tool's origin at y 5 and the tip at 3, offset is 2; a bolt at y 1 then seats the
  // origin at 3, which brings the tip down to 1.
  offset = GetNode().Position().y - screwdriverHelper->Position().y;
  if (TimeFinished <= 0) TimeFinished = 2;
}

void Screwdriver_2::OnFrame() {
  if (!working || !press) return;
  const bool atBolt = FlatDistance(screwdriverHelper->Position(), tempBolt->Position()) < kReach;
  // Acts only on a change. Without this the tool would be seated again, and its timer started
  // again, on every frame at the bolt.
  if (atBolt == vibration) return;
  if (atBolt) return SitOnBolt();
  FinishedVibration();
  ResetTimer();
}

void Screwdriver_2::StartWorking(Node& bolt) {
  tempBolt = bolt;
  handler->SetEnabled(true);
  SetDraggable(true);
  working = true;
}

void Screwdriver_2::SitOnBolt() {
  handler->SwitchDrag(false);
  const Vec3 seat{tempBolt->Position().XY() + Vec2{0, offset}, GetNode().Position().z};
  tempTween = Tweens::Move(GetNode(), seat, kSnapSeconds);
  SetVibration(true);
  StartTimer();
}

void Screwdriver_2::StartTimer() { timer = Tweens::RealDelay(this, TimeFinished, {this, &Screwdriver_2::BoltDone}); }

void Screwdriver_2::BoltDone() {
  Finished();
  // Cleared after Finished, which stops the vibration only while working is set, and before the
  // event, so that a listener can call StartWorking for the next bolt and keep the flag it sets.
  working = press = false;
  ScrewedBolt();
}

void Screwdriver_2::Finished() {
  if (working && vibration) FinishedVibration();
  SetDraggable(false);
  Tweens::RealDelay(this, kReturnDelay, {handler, &SpriteTouchHandler::TurnBack});
}

void Screwdriver_2::ButtonUp(SpriteTouchHandler& /*obj*/) {
  press = false;
  Finished();
  tempTween.Kill();
  ResetTimer();
}

void Screwdriver_2::Returned(SpriteTouchHandler& /*obj*/) {
  // After an early release working is still set, so the same bolt can be tried again.
  if (working) SetDraggable(true);
}

void Screwdriver_2::SetVibration(bool running) {
  vibration = running;
  anim->SetBool("VibrationBool", running);
  running ? _screwdriverSound.Start() : _screwdriverSound.Stop();
}

void Screwdriver_2::SetDraggable(bool draggable) {
  handler->TurnOff(!draggable);
  handler->SwitchDrag(draggable);
  handler->SwitchTurnBack(draggable);
}

void Screwdriver_2::Reset() {
  working = press = false;
  FinishedVibration();
  ResetTimer();
  SetDraggable(false);
  handler->TurnBack();
}
