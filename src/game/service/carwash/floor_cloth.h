#pragma once

#include "game/service/carwash/mask_car_wash.h"
#include "game/shell/input/sprite_touch_handler.h"

// The sponge. While it is held, the mask that was started last is being wiped.
class FloorCloth final : public SpriteTouchHandler {
 public:
  void ShowSponge();
  void HideSponge();
  // Hides it at once.
  void PutAway();
  void SetCurMask(MaskCarWash& mask);

  bool IsWaitingForFinger() const { return floorclothEnabled && !cleaning; }
  bool IsCleaning() const { return cleaning; }

 private:
  void OnWake() override;
  // The start position is taken on waking: the sponge is hidden before it ever has a frame.
  void OnFirstFrame() override {}
  void OnFrame() override;
  void TouchStart(const Gesture& gesture) override;
  void TouchUp(const Gesture& gesture) override;

  void LetGo();
  void StayWithinReach();
  void PlaySpongeSound();

  Ref<MaskCarWash> curMask;
  bool floorclothEnabled = false;
  bool cleaning = false;
  // The scrubbing sound is armed, and plays once the sponge is far enough from `currentPosition`.
  bool playSound = false;
  Vec3 currentPosition;
  Tween soundEnd_;
  Tween shrinking_;
};
