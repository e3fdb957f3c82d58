#pragma once

#include "game/service/workshop/repairs/repairable_car.h"

// A workshop car whose body is a rig of its own.
class CarWorkshop : public RepairableCar {
 public:
  Ref<Rig> bodyAnimation;

  using CarBase::GetCar;
  using CarBase::MoveAway;
  void GetCar() override;
  void MoveAway() override;
  // Starts from a whole body.
  void SetBrokenDetails(const std::vector<int>& codes) override;

 private:
  void MakeOrder() override;
  Rig& Body() const override { return *bodyAnimation; }
};
