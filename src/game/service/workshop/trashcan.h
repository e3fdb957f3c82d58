#pragma once

#include "platform/motion/tweens.h"

// The bin that slides in for broken parts.
class Trashcan : public Component {
 public:
  Ref<Node> VisiblePosition;
  Ref<Node> InvisiblePosition;
  // Seconds a slide.
  float speed = 0.5f;

  void ShowTrashcan() { SlideTo(*VisiblePosition); }
  void HideTrashcan() { SlideTo(*InvisiblePosition); }

 private:
  void SlideTo(const Node& point) { Tweens::Move(GetNode(), point.Position(), speed).Linear(); }
};
