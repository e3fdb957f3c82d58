/*
 * Lets a finger hold the sponge and switches the current mask's wiping on and off with the grip. A
 * mask that starts becomes the current one through the shared start event. The scrubbing sound
 * runs in a cycle: it is armed at a position, plays once the sponge is far enough from there, and
 * is armed again when it ends if the sponge is still held.
 */
#include "game/service/carwash/floor_cloth.h"

#include "audio/audio_controller.h"
#include "platform/core/log.h"
#include "platform/motion/tweens.h"

namespace {
constexpr float kHiddenScale = 0.01f;
constexpr float kScaleSeconds = 0.5f;
constexpr float kStrokeLength = 2;
}  // namespace

void FloorCloth::OnWake() {
  startPosition = GetNode().Position();
  GetNode().SetScale(1);
  MaskCarWash::OnMaskStart() += {this, &FloorCloth::SetCurMask};
}

// The sponge appears before the dirt's mask starts, so it may be in the hand already.
void FloorCloth::SetCurMask(MaskCarWash& mask) {
  // The mask being replaced must not go on wiping.
  if (curMask) curMask->Switch(false);
  curMask = mask;
  mask.Switch(cleaning);
}

void FloorCloth::ShowSponge() {
  // A shrink still under way would end in PutAway and hide the sponge just shown.
  shrinking_.Kill();
  GetNode().Show().SetPosition(startPosition);
  floorclothEnabled = true;
  Tweens::Scale(GetNode(), 1, kScaleSeconds).Eased(Ease::OutBack);
}

void FloorCloth::HideSponge() {
  floorclothEnabled = false;
  // TouchUp ignores a disabled sponge, so the grip has to be released here.
  LetGo();
  shrinking_ = Tweens::Scale(GetNode(), kHiddenScale, kScaleSeconds).WhenDone({this, &FloorCloth::PutAway});
}

void FloorCloth::PutAway() {
  floorclothEnabled = false;
  LetGo();
  GetNode().Hide().SetScale(kHiddenScale);
}

void FloorCloth::TouchStart(const Gesture& gesture) {
  if (!floorclothEnabled || !gesture.Picked(GetNode())) return;
  cleaning = true;
  // While the last sound is still playing, its end arms the next one.
  if (!soundEnd_) PlaySpongeSound();
  StartFollowFinger();
  if (curMask) curMask->Switch(true);
  Log::Debug("TurnOff Tutorial");
}

void FloorCloth::TouchUp(const Gesture& gesture) {
  if (!floorclothEnabled || !gesture.Picked(GetNode())) return;
  LetGo();
  StayWithinReach();
  Log::Debug("SetState Tutorial");
}

void FloorCloth::LetGo() {
  cleaning = false;
  StopFollowFinger();
  if (curMask) curMask->Switch(false);
}

// A mouse can let go outside the window, and the foam comes off by no other means.
void FloorCloth::StayWithinReach() {
  constexpr float kMargin = 0.6f;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  // With a half height of 5 the reach is 8.8 units high: 10 less a margin of 0.6 at both ends.
  const Vec2 size = Vec2{Camera::kFrameAspect, 1} * (2 * camera->halfHeight) - Vec2{kMargin, kMargin} * 2;
  const Rect reach = Rect::Around(camera->GetNode().Position().XY(), size);
  const Vec3 at = GetNode().Position();
  GetNode().SetPosition({std::clamp(at.x, reach.min.x, reach.max.x), std::clamp(at.y, reach.min.y, reach.max.y), at.z});
}

void FloorCloth::PlaySpongeSound() {
  if (!cleaning) return;
  playSound = true;
  currentPosition = GetNode().Position();
}

void FloorCloth::OnFrame() {
  // Measured straight from the armed position, so small rubbing back and forth stays silent.
  if (!cleaning || !playSound || FlatDistance(currentPosition, GetNode().Position()) <= kStrokeLength) return;
  playSound = false;
  const float seconds = Daxo::AudioController::PlaySound("graz").TimeLeft();
  soundEnd_ = Tweens::GameDelay(this, seconds, {this, &FloorCloth::PlaySpongeSound});
}
