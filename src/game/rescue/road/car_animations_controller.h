#pragma once

#include "platform/motion/animator.h"
#include "platform/scene/node.h"

// Stands between the road and the truck's animator, in both directions.
class CarAnimationsController : public Component {
 public:
  // The values of "obstaclesID" and of "ob_Crash".
  enum Jolt { kDriving = 0, kBarrier = 1, kHole = 2, kBooster = 3, kPuddle = 7 };
  enum Tire { kFlat = 1, kHalfPumped = 2, kPumpedUp = 3 };

  void Init() { PlayAnimation(kDriving); }
  void PlayAnimation(int number) { _animator->SetInt("obstaclesID", number); }
  void PlayAnimationCrash(int number) { _animator->SetInt("ob_Crash", number); }

  // For the animations' events.
  void ActivationPump() {}
  void DeactivePump();
  void HidePump();

 private:
  void OnWake() override { _animator = GetNode().Get<Animator>(); }

  Ref<Animator> _animator;
};
