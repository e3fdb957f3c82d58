#pragma once

#include <string>
#include <vector>

#include "platform/motion/rig/rig_data.h"

// How animations have changed a rig from its rest at one moment.
struct RigPose {
  struct Slot {
    const std::string* attachment = nullptr;  // null leaves the slot's own
    float alpha = 1;
  };

  explicit RigPose(const RigData& rig) : bones(rig.bones.size()), slots(rig.slots.size()) {}

  // Overwrites only what the animation has keys for.
  void Apply(const RigAnimation& animation, float time);
  void BlendTowards(const RigPose& other, float share);
  // From each bone's space to that of the rig's node.
  std::vector<Affine> PlaceBones(const RigData& rig, const Affine& root) const;

  std::vector<RigPlacement> bones;
  std::vector<Slot> slots;
};
