/*
 * Sends the tool to a bolt, stopping one unit short of it in z, and triggers the vibration on
 * arrival. From there the animation drives the rest: the helper's WorkingEvent starts the sound,
 * and StopWorkingEvent announces the bolt, silences the sound and sends the tool back.
 */
#include "game/service/tireservice/bolts/screwdriver.h"

#include "platform/motion/tweens.h"

void Screwdriver::OnEnabled() {
  screwdriverHelper->WorkingEvent += {this, &Screwdriver::WorkingAnimation};
  screwdriverHelper->StopWorkingEvent += {this, &Screwdriver::StopWorkAnimation};
}

void Screwdriver::OnDisabled() {
  screwdriverHelper->WorkingEvent.RemoveAllOf(*this);
  screwdriverHelper->StopWorkingEvent.RemoveAllOf(*this);
}

void Screwdriver::Working(Node& bolt) {
  tempBolt = bolt;
  Tweens::Move(GetNode(), bolt.Position() - Vec3{0, 0, 1}, Pace::Speed(speed)).WhenDone({this, [this] {
                                                                                           anim->Trigger("Vibration");
                                                                                         }});
}

void Screwdriver::Switch(bool state) {
  // Switching off leaves the handler component enabled and works through the three calls below
  // alone.
  if (state) handler->SetEnabled(true);
  handler->TurnOff(!state);
  handler->SwitchDrag(state);
  handler->SwitchTurnBack(state);
}

void Screwdriver::StopWorkAnimation() {
  ScrewedBolt();
  _screwdriverSound.Stop();
  StopWork();
}

void Screwdriver::StopWork() {
  anim->Trigger("NormalWait");
  handler->TurnBack();
}
