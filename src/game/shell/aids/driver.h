/*
 * Offers the driver's looks and movements as short calls on one rig, from single mouth attachments
 * to a whole walk.
 */
#pragma once

#include "platform/motion/rig.h"
#include "platform/scene/node.h"

// A customer of the garage, on the character rig.
class Driver : public Component {
 public:
  using Complete = Action;

  // Every method goes straight to this rig, so it has to be set before the first call.
  Ref<Rig> skeletonAnimationDriver;
  // Raised at the end of each walk, before the `complete` passed to that MoveDriver call.
  Event<> DriverFinishedMoving;

  void SadDriverInCar() { skeletonAnimationDriver->SetAttachment("Mouth", "Bad"); }
  void HappyDriverInCar() { skeletonAnimationDriver->SetAttachment("Mouth", "Close"); }
  // True mirrors the rig; MoveDriver passes true for a walk to the left.
  void TurnDriver(bool state) { skeletonAnimationDriver->flipX = state; }
  void AssignRandomDriver();
  void HandWaving() { SetAnim("HandWaveShort", false); }

  void SetAnim(std::string_view name, bool loop) { skeletonAnimationDriver->Play(name, {.loop = loop}); }
  void AddAnim(std::string_view name, bool loop) { skeletonAnimationDriver->Queue(name, {.loop = loop}); }
  float GetAnimLenght(std::string_view name) const { return skeletonAnimationDriver->Length(name); }

  // Along x only, at `speed` units a second.
  void MoveDriver(bool moveRight, float speed, Vec3 position, Complete complete = {},
                  std::string_view driverAnimation = "Walk");
};
