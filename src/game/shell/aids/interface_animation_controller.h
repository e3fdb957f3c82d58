#pragma once

#include "platform/motion/animator.h"
#include "platform/scene/node.h"

// One switch, shared by all of these, for the animator of whichever was initialised last.
class InterfaceAnimationController : public Component {
 public:
  void Init();
  void Enable(bool value);
  void PlayAnimation(int /*number*/) {}
};
