#pragma once

#include "game/service/workshop/cogwheels/cogwheel_manager.h"
#include "game/service/workshop/engine/broken_motor_manager.h"
#include "game/service/workshop/piping/piping_manager.h"
#include "game/service/workshop/repairs/car_repairs_manager.h"

namespace Workshop {

// Leads a visit from view to view behind a black screen. A view is the parent of its manager's node.
class GameManager : public Component {
 public:
  Ref<CarRepairsManager> carRepairsManager;
  Ref<CogwheelManager> cogwheelManager;
  // Optional.
  Ref<PipingManager> pipingManager;
  Ref<BrokenMotorManager> brokenMotorManager;
  Ref<Sprite> blackScreen;

  void Init();
  void Release();

  void BrokenMotor(bool newCar);
  void Cogwheel();
  void Piping();
  void CarRepair();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void GameOverCogwheel() { brokenMotorManager->gameOverWaterOil(); }
  void GameOverPiping() { brokenMotorManager->gameOverWaterOil(); }
  void GameOverBrokenMotor();
  void GameOverCarRepair();
  static void TaskIsComplete();

  void SwitchTo(Ref<Component> manager, Action arrived);
  void ShowOnly(const Component* manager);
  void LiftBlackScreen();

  Color colorBlackScreenAlpha;
  Tween seq;
};

}  // namespace Workshop
