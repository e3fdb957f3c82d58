/*
 * Lets a spare follow the pointer from the touch that picks it until that touch ends, then raises
 * SetAxis for a listener to judge the drop. Two routines move it, one following the finger and one
 * gliding home, and Reset stops both. The camera has to be set before the first drag.
 */
#include "game/service/workshop/cogwheels/cogwheel_controller.h"

#include "game/service/workshop/tutorial_manager.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"

namespace {
constexpr float kShrinkRate = 2;
}

void CogwheelController::OnWake() {
  startPosition = GetNode().Position();
  startScale = GetNode().Scale();
  cogwheel_coll = GetNode().Get<Collider>();
}

void CogwheelController::OnEnabled() {
  Gestures::Started() += {this, &CogwheelController::OnDragStart};
  Gestures::Ended() += {this, &CogwheelController::OnDragEnd};
}

void CogwheelController::OnDisabled() {
  Gestures::Started() -= {this, &CogwheelController::OnDragStart};
  Gestures::Ended() -= {this, &CogwheelController::OnDragEnd};
}

void CogwheelController::SetRadius(float join, float cogwheel) {
  radiusJoin = join;
  radiusCogwheel = cogwheel;
}

void CogwheelController::OnDragStart(const Gesture& gesture) {
  if (!gesture.Picked(GetNode())) return;
  // Full size while it is carried; the way home brings back the scale recorded in OnWake.
  GetNode().SetScale(1);
  TransformPosition = Run(FollowFinger());
  Workshop::TutorialManager::Instance()->SetState(Workshop::gameState::cogwheel);
}

void CogwheelController::OnDragEnd(const Gesture& gesture) {
  // A finger that has stayed down since an earlier showing holds nothing any more.
  if (!gesture.Picked(GetNode()) || !TransformPosition.IsRunning()) return;
  // Following ends before the event, so that the finger no longer moves the spare while the
  // listener measures its place or sends it home.
  TransformPosition.Stop();
  SetAxis(*this);
}

Routine CogwheelController::FollowFinger() {
  // Stays off after the drop as well, until Reset. That is what keeps a gliding spare from being
  // caught.
  cogwheel_coll->SetEnabled(false);
  while (true) {
    GetNode().SetPosition(cameraMain->ScreenToWorld(Input::Pointer()));
    co_await NextFrame();
  }
}

void CogwheelController::TurnBackCogwheel() { TurnBack = Run(GlideBack()); }

Routine CogwheelController::GlideBack() {
  Node& node = GetNode();
  while (!Near(node.Position(), startPosition) || !Near(node.Scale(), startScale)) {
    node.SetPosition(Approach(node.Position(), startPosition, speed * Clock::Delta()));
    // Takes a share of what is left: a frame of 0.02 seconds closes 4 percent of the gap. The
    // clamp keeps a frame longer than half a second from overshooting.
    node.SetScale(Lerp(node.Scale(), startScale, Clamp01(kShrinkRate * Clock::Delta())));
    co_await NextFrame();
  }
  // The loop ends when place and scale are merely near, so this sets them exactly and makes the
  // spare touchable again.
  Reset();
}

void CogwheelController::Reset() {
  TransformPosition.Stop();
  TurnBack.Stop();
  GetNode().SetPosition(startPosition).SetScale(startScale);
  cogwheel_coll->SetEnabled(true);
}
