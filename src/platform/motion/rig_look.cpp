// How a rig is dressed, posed and drawn.

#include "platform/motion/rig.h"
#include "platform/scene/node.h"

Rig& Rig::SetSkin(std::string_view skin) {
  // An unknown name leaves the present skin on.
  if (const int index = Known(data_->SkinIndex(skin), "skin", skin); index >= 0) skin_ = index;
  return *this;
}

Rig& Rig::SetAttachment(std::string_view slot, std::string_view attachment) {
  const int index = KnownSlot(slot);
  if (index < 0) return *this;
  // An empty name clears the slot and needs no lookup. A name that exists in some other skin is
  // accepted too, so it can be set before the skin is changed.
  const bool exists = attachment.empty() || data_->AnySkinHas(index, attachment);
  if (Known(exists ? index : -1, "attachment", attachment) >= 0) slots_[index].attachment = attachment;
  return *this;
}

std::string_view Rig::Attachment(std::string_view slot) const {
  const int index = KnownSlot(slot);
  // The view stays valid after the temporary pose is gone, because the text belongs to the slot or
  // to the animation.
  return index < 0 ? "" : std::string_view(AttachmentIn(Pose(), index));
}

Rig& Rig::SetSlotTint(std::string_view slot, Color tint) {
  if (const int index = KnownSlot(slot); index >= 0) slots_[index].tint = tint;
  return *this;
}

Color Rig::SlotTint(std::string_view slot) const {
  const int index = KnownSlot(slot);
  return index < 0 ? kWhite : slots_[index].tint;
}

Rig& Rig::HoldBoneAngle(std::string_view bone, float degrees) {
  const int index = Known(data_->BoneIndex(bone), "bone", bone);
  if (index < 0) return *this;
  heldAngles_[index] = degrees;
  // Mounted nodes follow the new angle at once.
  MoveMounts();
  return *this;
}

Vec3 Rig::BonePosition(std::string_view bone) const {
  const int index = Known(data_->BoneIndex(bone), "bone", bone);
  // An unknown bone answers with the position of the rig's node.
  const Vec2 local = index < 0 ? Vec2{} : PlaceBones(Pose())[index].origin;
  return {GetNode().LocalToWorld().Apply(local), GetNode().Position().z};
}

Node& Rig::Mount(std::string_view bone) {
  // An unknown bone still yields a usable node, kept under a negative key that MoveMounts passes
  // over.
  Ref<Node>& mount = mounts_[Known(data_->BoneIndex(bone), "bone", bone)];
  if (!mount) mount = GetNode().Child(std::string(bone));
  MoveMounts();
  return *mount;
}

void Rig::MoveMounts() {
  // Posing the whole rig is spared when nothing is mounted.
  if (mounts_.empty()) return;
  const std::vector<Affine> bones = PlaceBones(Pose());
  for (const auto& [bone, mount] : mounts_) {
    if (bone < 0 || !mount) continue;
    const Affine& placed = bones[bone];
    // A node takes an angle and a scale, so the matrix is split: the x axis gives angle and width,
    // and the determinant divided by the width gives a signed height. Axes (-1, 0) and (0, 1)
    // become 180 degrees with scale (1, -1), which keeps the mirroring. A width of 0 must not be
    // divided by.
    const float width = placed.xAxis.Length();
    mount->SetLocalPosition({placed.origin, mount->LocalPosition().z})
        .SetLocalAngle(std::atan2(placed.xAxis.y, placed.xAxis.x) / kRadiansPerDegree)
        .SetScale({width, width > 0 ? placed.Determinant() / width : 0});
  }
}

Rect Rig::LocalBounds() const {
  std::optional<Rect> bounds;
  for (const Piece& piece : Pieces()) {
    const Rect box = piece.placement.BoundsOf(piece.picture.Bounds());
    // The first box starts the bounds, so the origin isn't drawn in when no piece covers it.
    bounds = bounds.value_or(box).Including(box.min).Including(box.max);
  }
  return bounds.value_or(Rect{});
}

Rect Rig::WorldBounds() const { return GetNode().LocalToWorld().BoundsOf(LocalBounds()); }

void Rig::Draw(const Painter& painter) {
  for (const Piece& piece : Pieces()) painter.Transformed(piece.placement).Draw(piece.picture, piece.tint);
}

void Rig::ListPictures(std::vector<Picture>& pictures) const {
  for (const int skin : {skin_, 0}) {
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
      for (const auto& [name, attachment] : data_->skins[skin].slots[slot]) {
        // An attachment counts when the lookup for the current skin really ends at it, so entries
        // of skin 0 that the current skin replaces are left out.
        if (attachment.picture && data_->Find(skin_, slot, name) == &attachment) pictures.push_back(attachment.picture);
      }
    }
  }
}

// The order matters: later tracks overwrite earlier ones, the cross-fade then mixes in the old
// pose, and held angles come last so that neither can move them.
RigPose Rig::Pose() const {
  RigPose pose(*data_);
  for (const auto& [number, track] : tracks_) {
    if (track.Animation()) pose.Apply(*track.Animation(), track.Time());
  }
  if (fadingFrom_ && fadeElapsed_ < crossFadeSeconds) {
    // The old pose fades out: 0.05 seconds into a fade of 0.2 its share is 0.75. A fade of 0
    // seconds fails the test above and is never divided by.
    pose.BlendTowards(*fadingFrom_, 1 - fadeElapsed_ / crossFadeSeconds);
  }
  for (const auto& [bone, degrees] : heldAngles_) pose.bones[bone].values[RigPlacement::kAngle] = degrees;
  return pose;
}

std::vector<Affine> Rig::PlaceBones(const RigPose& pose) const {
  // Mirroring the root transform flips every bone with it.
  return pose.PlaceBones(*data_, Affine{.xAxis = {flipX ? -1.0f : 1.0f, 0}});
}

const std::string& Rig::AttachmentIn(const RigPose& pose, int slot) const {
  return pose.slots[slot].attachment ? *pose.slots[slot].attachment : slots_[slot].attachment;
}

std::vector<Rig::Piece> Rig::Pieces() const {
  const RigPose pose = Pose();
  const std::vector<Affine> bones = PlaceBones(pose);
  std::vector<Piece> pieces;
  for (int slot = 0; slot < std::ssize(slots_); ++slot) {
    const RigData::Attachment* attachment = data_->Find(skin_, slot, AttachmentIn(pose, slot));
    const float alpha = Clamp01(pose.slots[slot].alpha);
    // Invisible slots are dropped here, so they count neither for drawing nor for the bounds.
    if (!attachment || !attachment->picture || alpha == 0) continue;
    pieces.push_back({attachment->picture, bones[slots_[slot].bone] * attachment->placement,
                      color * slots_[slot].tint * attachment->tint * kWhite.WithAlpha(alpha)});
  }
  return pieces;
}
