/*
 * Reads the story's stage every frame and turns it into help: a spoken hint, outlines and a
 * pointing hand. It also answers each garment put on with sparkles and a chime.
 */
#include "game/rescue/dressup/dress_up_coach.h"

#include <algorithm>

#include "game/shell/narrator.h"
#include "platform/scene/clock.h"

namespace {

constexpr float kPatienceSeconds = 3;

}  // namespace

void DressUpCoach::OnEnabled() {
  hasSpoken_ = false;
  secondsToHint_ = 0;
  DressScript::OnSetedDisine() += {this, &DressUpCoach::Cheer};
}

void DressUpCoach::OnDisabled() { DressScript::OnSetedDisine() -= {this, &DressUpCoach::Cheer}; }

void DressUpCoach::OnFrame() {
  const bool waits = story->stage == DressUpController::Stages::stage2;
  if (waits && !std::exchange(hasSpoken_, true)) Narrator::Say("dressup_hint");

  const bool dragging = std::ranges::any_of(lessons, [](const Lesson& lesson) { return lesson.garment->focus; });
  // Holding a garment keeps the wait at three seconds, so the hand comes back three seconds after
  // letting go. At the start of stage2 the wait has already run out, and the hand shows at once.
  secondsToHint_ = dragging ? kPatienceSeconds : secondsToHint_ - Clock::Delta();

  bool needsHand = waits && secondsToHint_ <= 0;
  for (const auto& [garment, outline, hand] : lessons) {
    const bool due = garment->GetNode().IsShown();
    outline->SetShown(due && (dragging ? garment->focus : waits));
    // The exchange runs just for a garment still shown, so the first of those gets the hand and
    // the rest go without.
    hand->SetShown(due && std::exchange(needsHand, false));
  }
}

void DressUpCoach::Cheer() {
  sparkles->Play();
  Daxo::AudioController::PlaySound("chime");
  Rig& zorbu = *story->zorbu->CharacterZorbu;
  // Happy plays only over Idle, so it cannot cut short a run or a jump.
  if (zorbu.Animation() == "Idle") zorbu.Play("Happy").Queue("Idle", {.loop = true});
}
