#pragma once

#include "game/service/workshop/repairs/repairable_car.h"

namespace Workshop {

// The customer's car. Its drive-in lasts `speed` seconds.
class Car : public RepairableCar {
 public:
  using CarBase::GetCar;
  void GetCar() override { GetCar("Riding", "Stopping", false); }

 private:
  void OnEnabled() override;
  void MakeOrder() override;
  void ShowDamage(DetailType type) override;
};

}  // namespace Workshop
