#pragma once

#include <vector>

#include "game/service/carwash/floor_cloth.h"
#include "game/service/carwash/wash_car.h"
#include "platform/motion/particles.h"

// The story of a wash: the car parks, is scrubbed, foamed and wiped, shines under the lights and drives off.
//
// Its delays and moves belong to the screen's scope, which cancels them all when the screen is left.
class CarWashController final : public Component {
 public:
  enum class Stages { Start, stage1, stage2, End };

  Ref<CarWashScene::Car> car;
  Ref<FloorCloth> sponge;
  std::vector<Ref<Node>> spotLights;
  Ref<Node> tube;
  Ref<Particles> water_1;
  Ref<Particles> water_2;
  Ref<Particles> water_3;
  Ref<Node> startPointTube;
  Ref<Node> endPointTube;
  // Units a second.
  float speedTube = 0;
  // The car's layers, which each visit puts back.
  Ref<Sprite> dirt;
  Ref<Node> dirt_2;
  Ref<Node> foamMask;
  Ref<Node> dirtMask;
  Ref<Sprite> foam;

  void Init();
  void Release();

  void StoryContinue(float delay = 0.5f);
  static Stages GetNextEnumValueOf(Stages value);

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void Story();
  void MakeOrder();
  void CleaningMaskFinish(std::string_view state);
  void CarMoveAway() { StoryContinue(); }

  void BringTube();
  void Spray();
  void TakeTubeAway();
  void StartWiping();
  void Shine();
  void SendCarOff();

  void Unsubscribe();
  void RestoreDirtyLook();
  void SwitchLightsOff();
  Tween MoveTubeTo(const Node& point);

  Stages stage = Stages::Start;
  // Ends the scrubbing for a child who does not get to it.
  Tween tween;
  bool dirtDone_ = false;
};
