/*
 * Runs three visits in a row. The car's Order event switches the pump on, the pump's arrival at a
 * wheel slides the gauge into view, and WheelPumped slides it out, pays and sends the car away.
 * CarLeft then leads to InitCar, which brings the next car or, once countQuest is used up, goes
 * back to the hangar.
 */
#include "game/service/tireservice/pump/game_manager.h"

#include "game/service/tireservice/pump/tutorial_manager.h"
#include "game/shell/narrator.h"
#include "platform/motion/tweens.h"

namespace TireService {
namespace {
constexpr int kCarsAfterTheFirst = 2;
constexpr float kGaugeSeconds = 1;
constexpr float kPumpResetDelay = 3;
}  // namespace

void GameManager::OnWake() {
  if (!instance) instance = this;
}

void GameManager::OnEnabled() {
  // The base's car has to be a TireService::Car: the cast gives null for another type, and every
  // visit starts through this pointer.
  carTireService = dynamic_cast<Car*>(car.Get());
  pump->PumpOnPosition += {this, &GameManager::PumpOnPosition};
  car->CarLeft += {this, &GameManager::InitCar};
  car->Order += {this, &GameManager::Order};
}

void GameManager::OnDisabled() {
  pump->PumpOnPosition.RemoveAllOf(*this);
  car->CarLeft.RemoveAllOf(*this);
  car->Order.RemoveAllOf(*this);
}

void GameManager::OnFirstFrame() {
  if (!audioPlay) newClientAudio();
  firstStart = true;
  carTireService->GetCar();
  // The first car is not counted. With 2 here, two departures each bring another car, and the
  // third finds 0 and ends the game.
  countQuest = kCarsAfterTheFirst;
}

void GameManager::InitCar() {
  if (countQuest == 0) return BackHangar();
  newClientAudio();
  carTireService->GetCar();
  --countQuest;
  firstStart = false;
}

void GameManager::Order() {
  Narrator::Say("n-33");
  TutorialManager::Instance()->SetState(gameState::movementPump);
  pump->SetPumpPositionToPumping(*frontWheelPumpPosition);
  pump->SetPumpPositionToPumping(*backWheelPumpPosition);
  pump->SetOn(true);
}

void GameManager::PumpOnPosition() {
  Narrator::Say("n-32");
  TutorialManager::Instance()->SetState(gameState::pumpWheel);
  Tweens::Move(*manometer, visiblePointManometer->Position(), kGaugeSeconds);
}

void GameManager::WheelPumped() {
  Tweens::Move(*manometer, invisiblePointManometer->Position(), kGaugeSeconds);
  counter->Calculation(reward);
  carTireService->MoveAway();
  congratulation->Play();
  wellDone->Play();
  // Three seconds outlast the gauge's one-second slide, so the pump is reset only after the gauge
  // is gone.
  Tweens::RealDelay(this, kPumpResetDelay, {pump, &Pump::Reset});
}

}  // namespace TireService
