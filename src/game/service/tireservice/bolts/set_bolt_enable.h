#pragma once

#include "platform/motion/particles.h"

// Makes a bolt sparkle whenever it appears.
class SetBoltEnable : public Component {
 public:
  Ref<Particles> particle;

 private:
  void OnEnabled() override { particle->Play(); }
};
