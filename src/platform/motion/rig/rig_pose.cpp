/*
 * Turns animations into bone offsets and slot states for one moment, then into transforms. Apply
 * samples curves into the pose, BlendTowards mixes in a second pose, and PlaceBones combines the
 * result with the rig's rest.
 */
#include "platform/motion/rig/rig_pose.h"

void RigPose::Apply(const RigAnimation& animation, float time) {
  for (const auto& [bone, channel, curve] : animation.bones) bones[bone].values[channel] = curve.At(time);
  for (const auto& [slot, curve] : animation.alphas) slots[slot].alpha = curve.At(time);
  for (const auto& [slot, attachments] : animation.swaps) {
    for (const RigAnimation::Cue& swap : attachments) {
      // The last due cue in list order wins. The pose keeps a pointer to its name, so the
      // animation must outlive the pose.
      if (swap.time <= time) slots[slot].attachment = &swap.name;
    }
  }
}

void RigPose::BlendTowards(const RigPose& other, float share) {
  for (size_t i = 0; i < bones.size(); ++i) {
    for (int channel = 0; channel < RigPlacement::kChannelCount; ++channel) {
      // From 350 to 10 degrees the gap of -340 becomes 20, so half a share gives 360, not 180.
      const float gap = other.bones[i].values[channel] - bones[i].values[channel];
      // A wheel that has gone round must not wind back.
      bones[i].values[channel] += share * (channel == RigPlacement::kAngle ? std::remainder(gap, 360.0f) : gap);
    }
  }
  for (size_t i = 0; i < slots.size(); ++i) slots[i].alpha = Lerp(slots[i].alpha, other.slots[i].alpha, share);
}

std::vector<Affine> RigPose::PlaceBones(const RigData& rig, const Affine& root) const {
  std::vector<Affine> placed;
  placed.reserve(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const RigData::Bone& bone = rig.bones[i];
    // A parent must stand before its children in rig.bones, as its transform is read from the list
    // still being filled.
    placed.push_back((bone.parent < 0 ? root : placed[bone.parent]) * bone.rest.ChangedBy(bones[i]).ToAffine());
  }
  return placed;
}
