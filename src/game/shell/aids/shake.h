#pragma once

#include "platform/motion/tweens.h"

// Wobbles its node each time it is shown.
class Shake : public Component {
 private:
  void OnEnabled() override { Tweens::ShakeScale(GetNode(), 0.5f, 0.1f, 3); }
};
