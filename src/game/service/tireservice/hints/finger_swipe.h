#pragma once

#include "game/shell/input/sprite_touch_handler.h"

// A hint finger that slides or pulses. What it points at can be touched only while it is on.
class FingerSwipe : public Component {
 public:
  // From start to target over and over; pulsing in one place; back and forth.
  enum class State { swipe = 0, touch = 1, swipe_2 = 2 };

  Ref<SpriteTouchHandler> touchHandler;
  // The first child when unset.
  Ref<Node> finger;
  State state = State::swipe;
  Ref<Node> startPosition;
  Ref<Node> targetPositionSwipe;
  float speed = 3;
  Ref<Node> targetPositionTouch;
  // The finger's own when unset.
  Ref<Sprite> image;

  const Ref<SpriteTouchHandler>& TouchHandler() const { return touchHandler; }

  void On();
  void Off();
  void SetTarget(Node& position) { targetPositionSwipe = position; }
  void SetStartPosition(Node& position);
  // True while the finger is in view.
  bool FingerState() const;

 private:
  void OnWake() override { Prepare(); }
  void OnEnabled() override;
  void OnDisabled() override { pulse_.Kill(); }
  void OnFrame() override;

  void Prepare();
  void Switch(bool on);

  Vec2 startFingerScale;
  bool moveToTarget = true;
  bool prepared_ = false;
  Tween pulse_;
};
