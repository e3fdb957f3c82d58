/*
 * Takes a customer's car from arrival to departure. StartNewGame leads to DrawCar, which damages
 * the motor and starts the drive-in; the car's Order event then brings up the fix button. Pressing
 * it only raises an event, and the car waits until MotorFixed is called. CarMoveAway drives it off
 * and raises GameOverEvent. The current car and the leaving flag tie these steps together, and
 * Release clears the car.
 */
#include "game/service/workshop/repairs/car_repairs_manager.h"

#include <utility>

#include "game/service/workshop/cues.h"
#include "game/shell/game_manager_base.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace Workshop {

void CarRepairsManager::OnEnabled() {
  for (const auto& each : cars) {
    each->Order += {this, &CarRepairsManager::OnArrival};
    each->CarLeft += {this, &CarRepairsManager::CarMoveAway};
    for (const auto& part : each->brokenDetails) part->TouchUpEvent += {this, &CarRepairsManager::OnBrokenPartDropped};
  }
  for (const auto& button : ButtonsDetails) {
    button->ButtonPress += {this, &CarRepairsManager::TakeNewPart};
    button->TouchUpEvent += {this, &CarRepairsManager::OnNewPartDropped};
  }
  ButtonFixMotor->ObjTouchUp += {this, &CarRepairsManager::OnFixButton};
}

// Mirrors OnEnabled event by event; a subscription left behind would make its handler run twice
// after the next enabling.
void CarRepairsManager::OnDisabled() {
  for (const auto& each : cars) {
    each->Order.RemoveAllOf(*this);
    each->CarLeft.RemoveAllOf(*this);
    for (const auto& part : each->brokenDetails) part->TouchUpEvent.RemoveAllOf(*this);
  }
  for (const auto& button : ButtonsDetails) {
    button->ButtonPress.RemoveAllOf(*this);
    button->TouchUpEvent.RemoveAllOf(*this);
  }
  ButtonFixMotor->ObjTouchUp.RemoveAllOf(*this);
}

void CarRepairsManager::Init() {
  firstStart = true;
  self->Show();
}

void CarRepairsManager::StartNewGame(int taskCount) {
  tasks = taskCount;
  Tweens::GameDelay(this, 1, {this, &CarRepairsManager::DrawCar});
}

void CarRepairsManager::DrawCar() {
  if (cars.empty()) return;
  car = cars[Random::Int(0, static_cast<int>(cars.size()))];
  // Cleared for each visit, or CarMoveAway would ignore the new car.
  leaving_ = false;
  Greet();
  car->GetNode().Show();
  // Set before the drive-in, because OnArrival asks BrokenMotor whether to offer the button.
  car->SetBrokenDetails({RepairableCar::kMotor});
  car->GetCar();
}

void CarRepairsManager::Greet() {
  // The flag is used up only when audioPlay is set, so the introduction plays once after each Init
  // and later cars get a spoken line.
  if (audioPlay && std::exchange(firstStart, false)) {
    ServiceGameManager::PlayAudio(Daxo::Scenes::Workshop, [] { Log::Debug("Audio Workshop"); });
  } else {
    Say("n-" + std::to_string(Random::Int(17, 20)));
  }
}

void CarRepairsManager::OnArrival() {
  if (!car->BrokenMotor()) return MotorFixed();
  ButtonFixMotor->GetNode().Show();
  Say("n-42");
  ReportStep(gameState::carRepairBrokenMotorFixButton);
}

void CarRepairsManager::OnFixButton(SpriteTouchHandler& button) {
  button.GetNode().Hide();
  FixMotorButtonPressedEvent(true);
}

void CarRepairsManager::HideFixMotorButton() {
  ButtonFixMotor->GetNode().Hide();
  if (car) car->HideSmoke();
}

// Leaves two seconds before the hints go and the car departs. OnArrival also comes here when the
// motor is not broken.
void CarRepairsManager::MotorFixed() {
  Tweens::GameDelay(this, 2, {this, [this] {
                                HideHints();
                                CarMoveAway();
                              }});
}

void CarRepairsManager::CarMoveAway() {
  // The drive ends with CarLeft, which leads here again.
  if (!car || std::exchange(leaving_, true)) return;
  car->MoveAway("Riding", {this, [this] {
                             car->GetNode().Hide();
                             GameOverEvent();
                           }});
}

void CarRepairsManager::Release() {
  Log::Debug("Release");
  // First, so that nothing here hears the car being put back.
  self->Hide();
  if (car) {
    car->transformPositionCarStartPoint();
    car->GetNode().Hide();
  }
  car = nullptr;
  ButtonFixMotor->GetNode().Hide();
  ResetBodyRepair();
}

}  // namespace Workshop
