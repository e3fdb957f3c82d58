#pragma once

#include "game/service/tireservice/pump/pump.h"
#include "game/shell/game_manager_base.h"
#include "game/shell/widgets/counter.h"

namespace TireService {

class Car : public CarBase {};

// The simple tire service: three cars, each with one tire to be filled with the hand pump.
class GameManager : public GameManagerBase<GameManager> {
 public:
  Ref<Pump> pump;
  // The gauge's panel, and its two places.
  Ref<Node> manometer;
  Ref<Node> visiblePointManometer;
  Ref<Node> invisiblePointManometer;
  Ref<Node> frontWheelPumpPosition;
  Ref<Node> backWheelPumpPosition;
  Ref<Particles> congratulation;
  Ref<Particles> wellDone;
  Ref<Counter> counter;

  void InitCar() override;
  void CarMoveAway() override {}
  // Pays and sends the car off. When a tire is full is for the scene to say.
  void WheelPumped();

 private:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;

  void MakeOrder() override {}
  void ControllerHandler(SpriteTouchHandler& /*handler*/) override {}
  void Order();
  void PumpOnPosition();

  Ref<Car> carTireService;
};

}  // namespace TireService
