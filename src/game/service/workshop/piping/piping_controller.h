#pragma once

#include "game/service/workshop/piping/piping_info.h"
#include "game/shell/input/sprite_touch_handler.h"

// Turns its tile a quarter at each tap until it is right; after that a tap only wiggles it.
class PipingController : public SpriteTouchHandler {
 public:
  // Raised as a turn begins.
  Event<> PressPiping;
  bool Enable = false;

  bool RightPosition() const { return rightPosition; }
  void Rotation();
  void Cancel();

 private:
  void OnFirstFrame() override;
  void TouchUp(const Gesture& gesture) override;

  Ref<PipingInfo> pipingInfo;
  bool rightPosition = false;
};
