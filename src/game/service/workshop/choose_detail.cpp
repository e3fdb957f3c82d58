/*
 * Passes on the touches that picked this button while it is enabled: a start raises ButtonPress
 * with the button itself, an end raises TouchUpEvent.
 */
#include "game/service/workshop/choose_detail.h"

void ChooseDetail::OnEnabled() {
  Gestures::Started() += {this, &ChooseDetail::TouchStart};
  Gestures::Ended() += {this, &ChooseDetail::TouchUp};
}

void ChooseDetail::OnDisabled() {
  Gestures::Started().RemoveAllOf(*this);
  Gestures::Ended().RemoveAllOf(*this);
}

void ChooseDetail::TouchStart(const Gesture& gesture) {
  if (gesture.Picked(GetNode())) ButtonPress(*this);
}

void ChooseDetail::TouchUp(const Gesture& gesture) {
  if (gesture.Picked(GetNode())) TouchUpEvent();
}
