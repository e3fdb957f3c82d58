#pragma once

#include <vector>

#include "platform/motion/particles.h"
#include "platform/motion/tween.h"
#include "platform/ui/visuals/label.h"

// Shows the child's coins, and counts a reward up before storing it.
class Counter : public Component {
 public:
  Ref<ui::Label> quantityMoney;
  // Coins a second.
  float speed = 50;
  std::vector<Ref<Particles>> congratulation;

  void Calculation(int reward);

 private:
  void OnFirstFrame() override;
  void OnDisabled() override;

  void ShowCoins(float coins);
  void Pay(int reward);

  Tween pulse_;
  std::vector<Tween> counts_;
  int owed_ = 0;
};
