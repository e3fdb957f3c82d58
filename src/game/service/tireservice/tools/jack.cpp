/*
 * Drives two rams up or down while a button is held. A press sets one direction flag and starts
 * the sound, OnFrame moves the rams a step at a time, and a release or the arrival of both ends
 * the movement. The starting positions must be taken on waking, as the targets and Reset are built
 * on them.
 */
#include "game/service/tireservice/tools/jack.h"

#include "platform/scene/clock.h"

void Jack::OnWake() {
  startPositionElement1 = element_1->LocalPosition();
  startPositionElement2 = element_2->LocalPosition();
  targetElement1 = startPositionElement1 + Vec3{0, kTravel1};
  targetElement2 = startPositionElement2 + Vec3{0, kTravel2};
  ren = GetNode().Get<Sprite>();
}

void Jack::OnEnabled() {
  controlPanel->ButtonPress += {this, &Jack::PickUp};
  controlPanel->ButtonPress += {this, &Jack::PutDown};
  controlPanel->ButtonUp += {this, &Jack::Cancel};
}

void Jack::OnDisabled() {
  controlPanel->ButtonPress.RemoveAllOf(*this);
  controlPanel->ButtonUp.RemoveAllOf(*this);
}

void Jack::OnFrame() {
  if (up) MoveRams(targetElement1, targetElement2, Top);
  if (down) MoveRams(startPositionElement1, startPositionElement2, Bottom);
}

void Jack::MoveRams(Vec3 first, Vec3 second, const Event<>& arrived) {
  // Both rams must have arrived. At speed 1 from the bottom, the first needs about 1.47 seconds
  // and the second about 2.21, so Top waits for the second.
  if (Near(element_1->LocalPosition(), first) && Near(element_2->LocalPosition(), second)) {
    arrived();
    // Clearing the flags keeps the event from repeating each frame while the button is still held;
    // a new press at the end raises it again.
    return Cancel();
  }
  const float step = speed * Clock::Delta();
  element_1->SetLocalPosition(Approach(element_1->LocalPosition(), first, step));
  element_2->SetLocalPosition(Approach(element_2->LocalPosition(), second, step));
}

void Jack::PickUp(const std::string& str) {
  if (str == "up") Drive(true);
}

void Jack::PutDown(const std::string& str) {
  if (str == "down") Drive(false);
}

void Jack::Drive(bool upwards) {
  _jackSound.Start();
  // The flags are set as opposites, so OnFrame never drives the rams both ways.
  up = upwards;
  down = !upwards;
}

void Jack::Cancel() {
  _jackSound.Stop();
  up = down = false;
}

void Jack::Switch(bool state) {
  state ? controlPanel->ActivateControlPanel() : controlPanel->TurnOffAndHideControlPanel();
}

void Jack::Reset() {
  Cancel();
  element_1->SetLocalPosition(startPositionElement1);
  element_2->SetLocalPosition(startPositionElement2);
  controlPanel->Reset();
}
