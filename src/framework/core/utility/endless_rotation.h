#pragma once

#include "platform/scene/node.h"

namespace Daxo {

// Spins its node by the same angle every frame, whatever the time scale.
class EndlessRotation : public Component {
 public:
  // Degrees a frame about each axis. The scene is flat, so only z shows.
  Vec3 speed() const { return current_speed_; }
  void SetSpeed(Vec3 speed) { current_speed_ = speed; }

 private:
  void OnFrame() override { GetNode().SetLocalAngle(GetNode().LocalAngle() + current_speed_.z); }

  Vec3 current_speed_{0, 0, 1};
};

}  // namespace Daxo
