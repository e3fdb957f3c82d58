#pragma once

#include "platform/scene/node.h"

// The hand pump's gauge. Its needle goes in steps from where it starts to the mirror image of that.
class Manometer : public Component {
 public:
  Ref<Node> arrow;
  // Percent a stroke.
  int step = 10;
  // While set, strokes are ignored.
  bool manometerBackStartPosition = false;

  // After every step, with the percentage reached.
  Event<int> LimitEvent;

  void Switch(bool state) { on = state; }
  void Click();

 private:
  void OnFirstFrame() override;
  void Arrived();

  int stepAngle = 0;
  int executionPercentage = 0;
  float startAngle = 0;
  bool on = false;
};
