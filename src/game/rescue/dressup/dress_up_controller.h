#pragma once

#include <vector>

#include "game/rescue/dressup/dress_script.h"
#include "game/rescue/dressup/zorbu_controller.h"

// The story of the dress-up: she runs in, is dressed, and jumps into the tube.
class DressUpController : public Component {
 public:
  enum class Stages { Start, stage1, stage2, stage3, End };

  Stages stage = Stages::Start;
  Ref<ZorbuController> zorbu;
  Ref<Node> positionStart;
  Ref<Node> positionHold;
  Ref<Node> positionTube;
  std::vector<Ref<DressScript>> elements;

  void Init();
  void Realese();

  void StoryContinue(float delay = 0.5f);
  void Story();
  // After the last comes the first again.
  static Stages GetNextEnumValueOf(Stages value);

  // She has arrived.
  void CallBackMethod() { StoryContinue(); }
  // A garment has been put on.
  void CallBackMethod2();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

std::span<const Daxo::EnumName> EnumNames(DressUpController::Stages);
