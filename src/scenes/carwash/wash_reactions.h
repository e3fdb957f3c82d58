#pragma once

#include "game/service/carwash/floor_cloth.h"
#include "game/service/carwash/wash_car.h"
#include "platform/motion/particles.h"

// Looks only: the hint, the suds and the faces follow what the wash is doing, and never steer it.
class WashReactions final : public Component {
 public:
  Ref<CarWashScene::Car> car;
  Ref<FloorCloth> sponge;
  Ref<Node> hint;
  Ref<Particles> suds;
  Ref<Particles> stars;
  Ref<Rig> driver;
  Ref<Rig> mechanic;

 private:
  enum class Mood { Muddy, Washing, Shiny };

  void OnEnabled() override;
  void OnFrame() override;

  Mood MoodNow() const;
  void Show(Mood mood);

  Mood mood_ = Mood::Muddy;
  float idleSeconds_ = 0;
};
