#pragma once

#include "platform/motion/rig.h"
#include "platform/motion/tween.h"

// The garage's two rigs, and the narrator's introduction that ends with the map opening.
class AnimationControllerGarage : public Component {
 public:
  Ref<Rig> alarmAnimation;
  Ref<Rig> carAndDogAnimation;

  void Init();
  // The map is no longer opened when the narrator has finished.
  void CancelIntro() { twn.Kill(); }

  void GetAlarmAnimation(std::string_view name, bool loop) { alarmAnimation->Play(name, {.loop = loop}); }
  void GetCarAndDogAnimation(std::string_view name, bool loop) { carAndDogAnimation->Play(name, {.loop = loop}); }

 private:
  void OnDisabled() override { CancelIntro(); }

  Tween twn;
};
