/*
 * Plays her animations, moves her node and calls back when a step is over. Move and Jump set an
 * animation through SetAnimation and let a tween carry her, whose end sets the next animation. A
 * timed callback waits in a single tween kept for the launch, which SetAnimation kills at each
 * call, so at most one is pending.
 */
#include "game/rescue/dressup/zorbu_controller.h"

#include <algorithm>

#include "platform/core/per_launch.h"
#include "platform/motion/tweens.h"

namespace {

using Names = ZorbuController::NamesAnimations;

constexpr float kCrouchSeconds = 0.35f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kSlideSeconds = 1;

constexpr std::pair<std::string_view, std::string_view> kEverydayClothes[] = {
    {"GHandR", "HandR"}, {"GHandL", "HandL"}, {"GFootR", "Leg"}, {"GFootL", "Leg"}, {"GHead", "Head"},
    {"GBody", "Body"},   {"Hat", "Bow"},      {"ShoeL", "Shoe"}, {"ShoeR", "Shoe"}};

struct PendingCallback {
  Tween tween;
};

}  // namespace

std::span<const Daxo::EnumName> EnumNames(Names) {
  using enum ZorbuController::NamesAnimations;
  static constexpr Daxo::EnumName kNames[] = {{None, "None"},
                                              {GoDown, "GoDown"},
                                              {Idle, "Idle"},
                                              {Jump, "Jump"},
                                              {MainAnimation, "MainAnimation"},
                                              {MainAnimation2, "MainAnimation2"},
                                              {Run, "Run"}};
  return kNames;
}

void ZorbuController::InitDress() {
  if (!CharacterZorbu) CharacterZorbu = GetNode().Get<Rig>();
  for (const auto& [slot, attachment] : kEverydayClothes) CharacterZorbu->SetAttachment(slot, attachment);
}

void ZorbuController::SetAnimation(NamesAnimations name, float time, bool loop, Callback method) {
  Tween& tween = PerLaunch<PendingCallback>().tween;
  tween.Kill();
  CurrentAnimation = Daxo::Utils::NameOf(name);
  if (loop) NextAnimation = name;
  CharacterZorbu->Play(GetAnimation(name), {.loop = loop});
  // A time of 0 still schedules the callback; with kNoTime it is dropped and never called.
  if (time != kNoTime) tween = Tweens::GameDelay(this, time, std::move(method));
}

// Looks the name up in the list, where the first match wins, and falls back to the enum's own
// name, so the list may be empty. The result refers to a member that the next call overwrites.
const std::string& ZorbuController::GetAnimation(NamesAnimations name) {
  const auto entry = std::ranges::find(list, name, &Aniamtions::Name);
  return animation = entry != list.end() ? entry->Animation : Daxo::Utils::NameOf(name);
}

void ZorbuController::Move(Vec3 position, Callback method, float direction) {
  SetAnimation(Names::Run, kNoTime, true);
  const auto arrive = [this, method] {
    // The callback runs before Idle is set, so an animation it starts at once would be replaced by
    // Idle.
    method();
    SetAnimation(Names::Idle, kNoTime, true);
  };
  Tweens::Move(GetNode(), position, direction).WhenDone({this, arrive});
}

// The callback comes about 2.05 seconds after the call: 0.35 crouching, 0.7 in flight and 1
// sliding down. Another animation set during the slide cancels it.
void ZorbuController::Jump(Vec3 position, Callback method) {
  SetAnimation(Names::Jump);
  const auto slideDown = [this, method] { SetAnimation(Names::GoDown, kSlideSeconds, false, method); };
  Tweens::Move(GetNode(), position, kFlightSeconds).After(kCrouchSeconds).WhenDone({this, slideDown});
}
