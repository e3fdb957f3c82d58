/*
 * Carries one visit from the car's arrival to the garage. Init connects the car and, after a
 * pause, Stage1 calls for it; when the repair is over, the base class ends in DriveOff, whose
 * finished ride moves the story to Stage2 and so to the garage. Release takes the visit apart in
 * the reverse sense.
 */
#include "game/service/tireservice/tire_srvice_controller.h"

#include "game/shell/screens/game_manager.h"
#include "platform/core/log.h"
#include "platform/motion/tweens.h"

namespace {

using enum TireSrviceController::Stages;

constexpr float kStoryPause = 0.5f;

}  // namespace

std::span<const Daxo::EnumName> EnumNames(TireSrviceController::Stages) {
  static constexpr Daxo::EnumName kNames[] = {
      {Start, "Start"}, {Stage1, "Stage1"}, {Stage2, "Stage2"}, {Stage3, "Stage3"}, {End, "End"}};
  return kNames;
}

TireSrviceController::Stages TireSrviceController::GetNextEnumValueOf(Stages value) {
  // Adding 1 works because the stages are numbered without gaps: Stage1 becomes Stage2, and End
  // wraps to Start.
  return value == End ? Start : static_cast<Stages>(static_cast<int>(value) + 1);
}

void TireSrviceController::Init() {
  Connect();
  stage = Start;
  // Without a car the story must not begin, since Stage1 would use currentCar.
  if (currentCar) StoryContinue(kStoryPause);
}

void TireSrviceController::Release() {
  Trace("Release");
  // The waiting task has to go first, because Reset empties the queue it would read.
  twn.Kill();
  if (!currentCar) return;
  Destroy();
  Reset();
  currentCar->transformPositionCarStartPoint();
  // Cleared last, as the calls above use it; a second Release then stops at the check.
  currentCar = nullptr;
}

void TireSrviceController::StoryContinue(float delay) {
  Trace("StoryContinue: stage=" + Daxo::Utils::NameOf(stage));
  Tweens::RealDelay(this, delay, {this, &TireSrviceController::NextStage});
}

void TireSrviceController::NextStage() {
  stage = GetNextEnumValueOf(stage);
  if (stage == Stage1) InitCar();
  // The child may be on her way to the menu already.
  if ((stage == Stage2 || stage == Stage3) && !GameManager::Instance->gLoading) {
    GameManager::Instance->LayoutTransition(GameManager::Scenes::Garage);
  }
}

void TireSrviceController::CarMoveAway() {
  Trace("CarMoveAway: stage=" + Daxo::Utils::NameOf(stage));
  TireServiceFlow::CarMoveAway();
}

void TireSrviceController::DriveOff() {
  car->MoveAway("Riding", {this, [this] { StoryContinue(kStoryPause); }});
}

void TireSrviceController::Trace(std::string_view line) const { Log::Debug(line); }
