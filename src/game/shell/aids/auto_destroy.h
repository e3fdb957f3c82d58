#pragma once

#include "platform/motion/tweens.h"

// Destroys its node a while after it wakes, in real time.
class AutoDestroy : public Component {
 public:
  float timeDelay = 0.5f;

 private:
  void OnWake() override { delay_ = Tweens::RealDelay(this, timeDelay, {&GetNode(), &Node::Destroy}); }

  // Leaving the screen cancels the delay, which would leave the node there for good.
  void OnDisabled() override {
    if (!delay_) GetNode().Destroy();
  }

  Tween delay_;
};
