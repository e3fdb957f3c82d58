#pragma once

#include "platform/motion/tween.h"
#include "platform/render/sprite.h"

// Fades the sprite on its node in and out while it is on; otherwise the sprite is unseen.
class Blinking : public Component {
 public:
  // Seconds each way; half a second unless positive.
  float speedBlinking = 0;

  void TurnOn();
  void TurnOff();

 private:
  // Not at the first frame: a hint may be turned on in the frame in which it is first shown.
  void OnWake() override { Prepare(); }
  void Prepare();

  Tween tween;
  Ref<Sprite> currentRenderer;
};
