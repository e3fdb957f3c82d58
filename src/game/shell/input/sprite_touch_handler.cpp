/*
 * Lets a sprite be picked, dragged and sent back by gestures, and raises events for whoever judges
 * the move. The gesture handlers are attached only while the component is enabled. TouchStart sets
 * `follow`, OnFrame then keeps the sprite under the finger, and TouchUp clears it and may start
 * the return tween. FollowFinger does the same following as a routine, for subclasses that start
 * it themselves.
 */
#include "game/shell/input/sprite_touch_handler.h"

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/motion/tweens.h"

namespace {
constexpr float kBlinkGrowth = 0.1f;
constexpr float kBlinkSeconds = 0.2f;
}  // namespace

void SpriteTouchHandler::OnEnabled() {
  Gestures::Started() += {this, &SpriteTouchHandler::TouchStart};
  Gestures::Ended() += {this, &SpriteTouchHandler::TouchUp};
  // Taken anew at each enabling; StopBlink brings the sprite back to this scale.
  startScale = GetNode().Scale();
  _renderer = GetNode().Get<Sprite>();
}

void SpriteTouchHandler::OnDisabled() {
  Gestures::Started() -= {this, &SpriteTouchHandler::TouchStart};
  Gestures::Ended() -= {this, &SpriteTouchHandler::TouchUp};
  StopFollowFinger();
  follow = false;
}

void SpriteTouchHandler::OnFirstFrame() { startPosition = GetNode().Position(); }

void SpriteTouchHandler::OnFrame() {
  if (follow) PutUnderFinger();
}

void SpriteTouchHandler::TouchStart(const Gesture& gesture) {
  if (turn_off || !gesture.Picked(GetNode())) return;
  // Raised before `turnBack` and `dragOnTouch` are read, so a listener that calls
  // SwitchDrag(false) here keeps this touch from dragging.
  ObjTouchStart(*this);
  // A return still under way would pull the sprite against the finger.
  if (turnBack) tween.Kill();
  if (dragOnTouch) follow = true;
}

void SpriteTouchHandler::TouchUp(const Gesture& gesture) {
  if (turn_off || !gesture.Picked(GetNode())) return;
  ObjTouchUp(*this);
  if (dragOnTouch) follow = false;
  if (turnBack) TurnBack();
}

void SpriteTouchHandler::TurnBack() {
  // ReturnPosition gives only x and y, with the depth from `positionZ`; `startPosition` brings its
  // own depth.
  const Vec3 target = ReturnPosition ? Vec3(ReturnPosition->Position().XY(), positionZ) : startPosition;
  tween = Tweens::MoveLocal(GetNode(), target, Pace::Speed(speed)).WhenDone({this, [this] { Returned(*this); }});
}

void SpriteTouchHandler::SwitchDrag(bool state) {
  dragOnTouch = state;
  if (!state) follow = turnBack = false;
}

void SpriteTouchHandler::MoveTo(Vec3 point) {
  // With `turnBack` cleared too, a later release does not send the sprite home from its new place.
  follow = turnBack = false;
  Tweens::Move(GetNode(), point, Pace::Speed(speed)).WhenDone({this, [this] { OnPosition(); }});
}

void SpriteTouchHandler::SetOrderInLayer(int order) {
  if (Sprite* sprite = GetNode().Get<Sprite>()) sprite->sortOrder = order;
}

void SpriteTouchHandler::Blink(float time) {
  blink.Kill();
  // The target comes from the x scale alone: 1 grows to 1.1 and back. A time of zero or less means
  // 0.2 seconds.
  blink = Tweens::Scale(GetNode(), GetNode().Scale().x + kBlinkGrowth, time > 0 ? time : kBlinkSeconds).Yoyo();
}

void SpriteTouchHandler::StopBlink() {
  if (!blink) return;
  blink.Kill();
  Tweens::Scale(GetNode(), startScale, kBlinkSeconds);
}

void SpriteTouchHandler::StartFollowFinger() {
  // Stops an earlier run first, so that one routine at most is held by the handle.
  TransformPosition.Stop();
  TransformPosition = Run(FollowFinger());
  Log::Debug("StartCoroutine(FollowFinger());");
}

void SpriteTouchHandler::StopFollowFinger() {
  if (!TransformPosition.IsRunning()) return;
  TransformPosition.Stop();
  Log::Debug("StopCoroutine(TransformPosition);");
}

Routine SpriteTouchHandler::FollowFinger() {
  Log::Debug(cameraMain ? cameraMain->GetNode().name : "main camera");
  // Has no end of its own; it runs until StopFollowFinger or OnDisabled stops it.
  while (true) {
    PutUnderFinger();
    co_await NextFrame();
  }
}

void SpriteTouchHandler::PutUnderFinger() {
  const Camera* camera = cameraMain ? cameraMain.Get() : Camera::Main();
  // Without a camera or a finger the sprite stays where it is.
  if (!camera || Input::Fingers().empty()) return;
  GetNode().SetPosition({camera->ScreenToWorld(Input::Pointer()), positionZ});
}
