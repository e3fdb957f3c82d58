#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/node.h"

// Turns a rig's wheels as far as they roll over the ground, so that the tread keeps pace with it instead of sliding:
// by the way the node goes along, and by the way a scrolling ground goes back under it.
class RollingWheels final : public Component {
 public:
  // The tyres' radius at the node's scale of 1.
  RollingWheels(std::vector<std::string> bones, float radius) : bones_(std::move(bones)), radius_(radius) {}

  // The pieces of a ground that scrolls, such as a road's segments; none where the ground stands.
  std::vector<Ref<Node>> ground;

  // The screen has put the truck or its ground in place rather than driven it there, so nothing has rolled.
  void Placed() { TakeBearings(); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void Roll();
  float GroundShift();
  void TakeBearings();

  std::vector<std::string> bones_;
  float radius_;
  float angle_ = 0;
  float x_ = 0;
  std::vector<float> groundX_;
};
