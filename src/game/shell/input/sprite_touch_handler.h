#pragma once

#include "platform/input/gestures.h"
#include "platform/motion/tween.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"

// A sprite that can be tapped or dragged. It only reports; the screen's manager judges the move.
//
// TurnBack moves the local position to a point in the world, so keep these under parents at the origin. A subclass that
// overrides one of the On... steps calls this one too.
class SpriteTouchHandler : public Component {
 public:
  // The main camera when unset.
  Ref<Camera> cameraMain;
  // Where to return to instead of `startPosition`.
  Ref<Node> ReturnPosition;
  bool dragOnTouch = false;
  bool turnBack = false;
  bool turn_off = false;
  // Of TurnBack and MoveTo, in units a second.
  float speed = 14;
  float positionZ = 0;
  // In the world, as of the first frame.
  Vec3 startPosition;

  Event<SpriteTouchHandler&> ObjTouchStart;
  Event<SpriteTouchHandler&> ObjTouchUp;
  Event<SpriteTouchHandler&> Returned;
  Event<> OnPosition;

  void TurnOff(bool state) { turn_off = state; }
  void SwitchTurnBack(bool state) { turnBack = state; }
  void SwitchDrag(bool state);
  void MoveTo(Vec3 point);
  void SetOrderInLayer(int order);
  void Blink(float time);
  void StopBlink();

  virtual void TurnBack();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  virtual void TouchStart(const Gesture& gesture);
  virtual void TouchUp(const Gesture& gesture);

  void StartFollowFinger();
  void StopFollowFinger();
  Routine FollowFinger();

  RoutineHandle TransformPosition;
  Tween tween;
  Tween blink;
  bool follow = false;
  Ref<Sprite> _renderer;
  Vec2 startScale{1, 1};

 private:
  void PutUnderFinger();
};
