#pragma once

#include "platform/motion/tween.h"
#include "platform/ui/visuals/image.h"

// The countdown of the fire: a ring that empties and reddens under a clock hand.
class Timer : public Component {
 public:
  int sizeTime = 0;
  Ref<ui::Image> timerRing;
  Ref<Node> arrow;

  void Init();
  void StartTimer();
  void StopTimer();

  float AmountFloat() const { return timerRing->fill.amount; }
  void Amount(float value) { timerRing->fill.amount = value; }

 private:
  Tween tweenCB;
  Tween tweenArrow;
  Tween tweenColor;
};
