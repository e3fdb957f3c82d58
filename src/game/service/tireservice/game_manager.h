#pragma once

#include "game/service/tireservice/tire_service_flow.h"

namespace TireService_2 {

// The tire service for a scene of its own: the car comes at once, and its leaving leads to the map.
class GameManager : public TireServiceFlow {
 private:
  void OnEnabled() override {
    TireServiceFlow::OnEnabled();
    car->CarLeft += {this, &GameManager::BackHangar};
  }
  void OnFirstFrame() override {
    Connect();
    InitCar();
  }
  void OnDestroyed() override { Destroy(); }

  void DriveOff() override { car->MoveAway(); }
};

}  // namespace TireService_2
