#include "game/rescue/rolling_wheels.h"

#include <algorithm>
#include <cmath>

#include "platform/motion/rig.h"
#include "platform/scene/frame.h"

// After the steps and tweens that move the node and the ground, so that the wheels turn in the frame that they roll.
void RollingWheels::OnEnabled() {
  // A screen shown again finds its truck parked, with its wheels at rest.
  angle_ = 0;
  TakeBearings();
  Frame::On(Phase::Animation) += {this, &RollingWheels::Roll};
}

void RollingWheels::OnDisabled() { Frame::On(Phase::Animation) -= {this, &RollingWheels::Roll}; }

void RollingWheels::TakeBearings() {
  x_ = GetNode().Position().x;
  groundX_.clear();
  for (const Ref<Node>& piece : ground) groundX_.push_back(piece->Position().x);
}

// A piece laid again at the far end has jumped; the one that moved least moved as the ground did.
float RollingWheels::GroundShift() {
  float shift = 0;
  for (std::size_t i = 0; i < ground.size(); ++i) {
    const float x = ground[i]->Position().x;
    const float moved = x - std::exchange(groundX_[i], x);
    if (i == 0 || std::abs(moved) < std::abs(shift)) shift = moved;
  }
  return shift;
}

void RollingWheels::Roll() {
  const float x = GetNode().Position().x;
  const float travel = x - std::exchange(x_, x) - GroundShift();
  const float radius = radius_ * GetNode().WorldScale().x;
  // Clockwise going right.
  angle_ = std::remainder(angle_ - travel / radius / kRadiansPerDegree, 360.0f);
  Rig& rig = *GetNode().Get<Rig>();
  for (const std::string& bone : bones_) rig.HoldBoneAngle(bone, angle_);
}
