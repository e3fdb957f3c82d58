/*
 * Steps the story through its stages. StoryContinue waits, moves the stage on and calls Story,
 * which starts that stage's action; the end of the action calls StoryContinue again. The run and
 * the jump report back through CallBackMethod, the garments through the event that DressScript
 * raises. End hands over to the garage, and disabling the component puts the stage back to Start.
 */
#include "game/rescue/dressup/dress_up_controller.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "game/rescue/garage/garage.h"
#include "game/shell/screens/game_manager.h"
#include "platform/core/log.h"
#include "platform/motion/tweens.h"

namespace {

using enum DressUpController::Stages;

void ReturnToGarage() {
  // The child is already on her way to the menu, and her next rescue must start with the map.
  if (GameManager::Instance->gLoading) return;
  Garage::Instance->backFromDressUp = true;
  GameManager::Instance->LayoutTransition(GameManager::Scenes::Garage);
}

}  // namespace

std::span<const Daxo::EnumName> EnumNames(DressUpController::Stages) {
  static constexpr Daxo::EnumName kNames[] = {
      {Start, "Start"}, {stage1, "stage1"}, {stage2, "stage2"}, {stage3, "stage3"}, {End, "End"}};
  return kNames;
}

void DressUpController::OnEnabled() { DressScript::OnSetedDisine() += {this, &DressUpController::CallBackMethod2}; }

void DressUpController::OnDisabled() {
  DressScript::OnSetedDisine() -= {this, &DressUpController::CallBackMethod2};
  Realese();
}

void DressUpController::Init() {
  Daxo::AudioController::PlayMusic("alarm");
  stage = Start;
  StoryContinue();
  zorbu->SetAnimation(ZorbuController::NamesAnimations::Idle, ZorbuController::kNoTime, true);
  // This run lasts 0.1 seconds, so she is in place before stage1, 0.5 seconds after StoryContinue,
  // sends her on to positionHold.
  zorbu->Move(positionStart->Position(), {}, 0.1f);
  for (const auto& garment : elements) garment->LayOnTable();
}

void DressUpController::Realese() {
  zorbu->InitDress();
  stage = Start;
}

void DressUpController::StoryContinue(float delay) {
  // The stage changes only when the delay is over; until then whoever reads it still sees the old
  // one.
  const auto advance = [this] {
    stage = GetNextEnumValueOf(stage);
    Story();
  };
  Tweens::RealDelay(this, delay, {this, advance});
}

void DressUpController::Story() {
  Log::Debug("Stage: {}", Daxo::Utils::NameOf(stage));
  switch (stage) {
    case Start:
      return;
    case stage1:
      return zorbu->Move(positionHold->Position(), {this, &DressUpController::CallBackMethod});
    case stage2:
      for (const auto& garment : elements) garment->Acvivated(true);
      return;
    case stage3:
      return zorbu->Jump(positionTube->Position(), {this, &DressUpController::CallBackMethod});
    case End:
      return ReturnToGarage();
  }
}

DressUpController::Stages DressUpController::GetNextEnumValueOf(Stages value) {
  return value < End ? static_cast<Stages>(static_cast<int>(value) + 1) : Start;
}

// Each garment raises the event, but the story goes on only when none is left on show: of three,
// the first two put on change nothing. This relies on a garment being hidden before its event.
void DressUpController::CallBackMethod2() {
  if (std::ranges::none_of(elements, [](const auto& garment) { return garment->GetNode().IsShown(); })) StoryContinue();
}
