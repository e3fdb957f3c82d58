#pragma once

#include <array>

#include "platform/motion/tween.h"
#include "platform/sound/sound_source.h"
#include "platform/ui/visuals/label.h"

// The results of a mission: the two counts and up to three medals.
class TableFinish : public Component {
 public:
  // The scale at which a row is shown.
  static constexpr float kRowScale = 0.013f;

  Ref<Node> tableTransform;
  Ref<ui::Label> countFire, countPersone;
  Ref<Node> countF_ob, countP_ob;
  std::array<Ref<Node>, 3> medals;
  Ref<Node> celebration;
  Ref<SoundSource> fanfar, fanfarNot;
  ClipRef din;

  void Init();
  void Activate(int countF, int countP);

 private:
  Tween reveal_;
};
