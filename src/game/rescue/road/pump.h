#pragma once

#include "game/rescue/held_control.h"
#include "platform/motion/animator.h"
#include "platform/sound/sound_clip.h"

// The hand pump of a breakdown. Each tap is a stroke, and ten strokes mend the tire.
class Pump : public HeldControl {
 public:
  ClipRef pump_SFX;

  void Init();
  void PlayAnimation(int number = 0) { _animator->SetInt("num_anim", number); }
  void ButtonUp() override;

  // The animation calls both once a stroke.
  void PlusCountPump();
  void PlaySound();

 private:
  void OnWake() override { _animator = GetNode().Get<Animator>(); }
  void OnEnabled() override { Init(); }

  Ref<Animator> _animator;
  int countPumpClick = 0;
};
