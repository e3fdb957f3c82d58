/*
 * Runs one garment from the table to the character and back. A touch lifts it, and a drag or a
 * one-second flight carries it off; meanwhile the collider's events keep onTrigger up to date, and
 * IsOverShadow reads it to choose between fading out and returning. Both ways end in
 * SwimBackOnTable and Settle, which undo what the touch changed.
 */
#include "game/rescue/dressup/dress_script.h"

#include "audio/audio_controller.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/motion/tweens.h"
#include "platform/render/camera.h"

namespace {

constexpr float kLiftedScale = 1.21f;
constexpr int kLiftedOrder = 15;
constexpr Vec3 kAboveTarget{0, 1.5f};

struct Events {
  Event<> putOn;
};

void SetShown(const Ref<Sprite>& sprite, bool shown) {
  if (sprite) sprite->GetNode().SetShown(shown);
}

}  // namespace

Event<>& DressScript::OnSetedDisine() { return PerLaunch<Events>().putOn; }

// The garment must wake at its place on the table: this position and sorting order are the ones it
// returns to.
void DressScript::OnWake() {
  myTransform = GetNode().LocalPosition().XY();
  sRenderer = GetNode().Get<Sprite>();
  tableOrder_ = sRenderer->sortOrder;
  collider = GetNode().Get<Collider>();
  collider->Overlapping += {this, &DressScript::OnOverlapping};
  collider->Left += {this, [this](Collider&) { onTrigger = false; }};
}

void DressScript::OnEnabled() {
  Gestures::Started() += {this, &DressScript::OnTouchDown};
  Gestures::Held() += {this, &DressScript::OnTouchMove};
  Gestures::Ended() += {this, &DressScript::OnTouchUp};
}

void DressScript::OnDisabled() {
  for (auto* event : {&Gestures::Started(), &Gestures::Held(), &Gestures::Ended()}) event->RemoveAllOf(*this);
}

void DressScript::OnTouchDown(const Gesture& gesture) {
  if (!gesture.Picked(GetNode()) || !activate) return;
  Daxo::AudioController::PlaySound("3");
  SetShown(shadow, false);
  // The flight ends in the same check as letting go does, so the point 1.5 units above positionEnd
  // must lie where the garment overlaps its zone.
  if (Difficulty && positionEnd) {
    Tweens::Move(GetNode(), positionEnd->Position() + kAboveTarget, 1).WhenDone({this, &DressScript::IsOverShadow});
  }
  Sorting(true);
  GetNode().SetScale(kLiftedScale);
  focus = true;
  SetShown(shine, false);
}

void DressScript::OnTouchMove(const Gesture& gesture) {
  if (Difficulty || !focus || !gesture.Picked(GetNode())) return;
  GetNode().SetPosition(Vec3(Camera::Main()->ScreenToWorld(gesture.position)));
}

void DressScript::OnTouchUp(const Gesture& gesture) {
  if (Difficulty || !focus || !gesture.Picked(GetNode())) return;
  IsOverShadow();
  focus = false;
}

void DressScript::OnOverlapping(Collider& zone) {
  if (zone.GetNode().tag == triggerTag) onTrigger = true;
}

void DressScript::IsOverShadow() { onTrigger ? Checked() : SwimBackOnTable(); }

void DressScript::Checked() {
  collider->SetEnabled(false);
  Run(setAlfa(sRenderer));
}

Routine DressScript::setAlfa(Ref<Sprite> renderer) {
  // From 1 the alpha goes through 0.7, 0.4 and 0.1 to about -0.2, so the fade takes four steps,
  // some 0.4 seconds.
  while (renderer->color.a > 0) {
    co_await Seconds(0.1f);
    renderer->color.a -= 0.3f;
  }
  // Hidden before SetDisine raises the event, because DressUpController then looks for garments
  // still shown.
  GetNode().Hide();
  SwimBackOnTable();
  SetDisine();
}

void DressScript::SetDisine() {
  for (const auto& [slot, attachment] : slots) {
    if (!slot.empty() && !attachment.empty()) CharacterZorbu->SetAttachment(slot, attachment);
  }
  OnSetedDisine()();
}

void DressScript::SwimBackOnTable(float time) {
  collider->SetEnabled(false);
  focus = false;
  Tweens::MoveLocal(GetNode(), Vec3(myTransform), time).WhenDone({this, &DressScript::Settle});
}

void DressScript::LayOnTable() {
  GetNode().Show().SetLocalPosition(Vec3(myTransform));
  // An earlier fade has left the alpha at or below zero.
  sRenderer->color.a = 1;
  focus = false;
  Settle();
}

void DressScript::Settle() {
  SetShown(shine, activate);
  collider->SetEnabled(true);
  GetNode().SetScale(1);
  Sorting(false);
  SetShown(shadow, true);
}

void DressScript::Sorting(bool value) { sRenderer->sortOrder = tableOrder_ + (value ? kLiftedOrder : 0); }

void DressScript::Acvivated(bool value) {
  Log::Debug("########## Activate ={}", value ? "True" : "False");
  // This flag, not the collider, is what holds touches back until now: LayOnTable has already
  // switched the collider on through Settle.
  activate = value;
  if (value) SetShown(shine, true);
  collider->SetEnabled(value);
}
