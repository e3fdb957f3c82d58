#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/motion/rig/rig_pose.h"
#include "platform/motion/rig/rig_track.h"
#include "platform/render/drawable.h"

struct RigPlayOptions {
  bool loop = false;
  // Where two tracks have keys for the same thing, the higher one wins.
  int track = 0;
  std::string tag;
};

// A cut-out figure from resources/rigs/, with its origin on the node:  node.Add<Rig>("character", 5).Loop("Idle");
// It can be set up while hidden, and stands still until it is shown. A name it lacks is logged and changes nothing.
class Rig : public Drawable {
 public:
  explicit Rig(std::string_view name, int order = 0);
  explicit Rig(std::shared_ptr<const RigData> data, int order = 0);

  Color color = kWhite;
  bool flipX = false;
  float timeScale = 1;
  bool realTime = false;
  bool paused = false;
  float crossFadeSeconds = 0.12f;

  // A named moment of an animation has passed.
  Event<const RigPlay&, const std::string&> EventReached;
  // An animation has reached its last frame; a loop does so every time round.
  Event<const RigPlay&> Completed;
  // An animation has left its track, replaced or stopped. One that merely holds its last frame has not.
  Event<const RigPlay&> Ended;

  // Replaces what the track plays and has queued. Unless it loops, the last frame is held.
  Rig& Play(std::string_view animation, RigPlayOptions options = {});
  Rig& Loop(std::string_view animation) { return Play(animation, {.loop = true}); }
  // Starts `delay` seconds after the one before it next completes, or after now when nothing is playing.
  Rig& Queue(std::string_view animation, RigPlayOptions options = {}, float delay = 0);
  void Stop(int track = 0);
  // Back to the file's rest pose, attachments and tints, at once and without reports. The skin stays.
  void Reset();
  // Moves the animations on; the frame does this for a rig that is shown.
  void Advance(float seconds);

  // Empty when the track has none.
  std::string_view Animation(int track = 0) const;
  bool IsPlaying(int track = 0) const;
  float Length(std::string_view animation) const;

  Rig& SetSkin(std::string_view skin);
  const std::string& Skin() const { return data_->skins[skin_].name; }
  // The empty name empties the slot. An animation's keys for the slot cover this for as long as it is on a track.
  Rig& SetAttachment(std::string_view slot, std::string_view attachment);
  std::string_view Attachment(std::string_view slot) const;
  Rig& SetSlotTint(std::string_view slot, Color tint);
  Color SlotTint(std::string_view slot) const;
  // Turns the bone from its rest, counter-clockwise like a node, over what the animations key and without a cross-fade:
  // a wheel that rolls as far as the ground goes by. Until the rig is reset.
  Rig& HoldBoneAngle(std::string_view bone, float degrees);

  // In the world.
  Vec3 BonePosition(std::string_view bone) const;
  // A child node that follows the bone; hang things under it.
  Node& Mount(std::string_view bone);
  Rect LocalBounds() const;
  Rect WorldBounds() const;
  const RigData& Data() const { return *data_; }

  void Draw(const Painter& painter) override;
  void ListPictures(std::vector<Picture>& pictures) const override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Piece {
    const Picture& picture;
    Affine placement;
    Color tint;
  };

  void Step();
  void Replace(int track, std::optional<RigTrack::Entry> entry);
  std::optional<RigTrack::Entry> EntryFor(std::string_view animation, RigPlayOptions options, float delay) const;
  void BeginCrossFade();
  void RaiseReports();
  void MoveMounts();

  int Known(int index, std::string_view kind, std::string_view name) const;
  int KnownSlot(std::string_view slot) const { return Known(data_->SlotIndex(slot), "slot", slot); }
  RigPose Pose() const;
  std::vector<Affine> PlaceBones(const RigPose& pose) const;
  const std::string& AttachmentIn(const RigPose& pose, int slot) const;
  std::vector<Piece> Pieces() const;

  std::shared_ptr<const RigData> data_;
  int skin_ = 0;
  std::vector<RigData::Slot> slots_;
  std::map<int, RigTrack> tracks_;
  std::map<int, Ref<Node>> mounts_;
  std::map<int, float> heldAngles_;
  RigTrack::Reports reports_;
  std::optional<RigPose> fadingFrom_;
  float fadeElapsed_ = 0;
  bool hasBeenSeen_ = false;
  bool reporting_ = false;
};
