/*
 * Counts the seconds without a touch and shows the hand once they exceed the patience. A held
 * finger, or Wanted() giving false, starts the count again.
 */
#include "scenes/common/idle_hint.h"

#include "platform/input/gestures.h"
#include "platform/scene/clock.h"

void IdleHint::OnWake() {
  Gestures::Held() += {this, [this](const Gesture&) { idle_ = 0; }};
}

void IdleHint::OnEnabled() {
  idle_ = 0;
  hand_->Hide();
}

void IdleHint::OnFrame() {
  idle_ = Wanted() ? idle_ + Clock::Delta() : 0;
  hand_->SetShown(idle_ > patience_);
  if (hand_->IsShown()) Place(*hand_, idle_ - patience_);
}
