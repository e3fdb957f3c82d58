/*
 * Keeps a separate body rig in step with the car's own animation while it drives and waits.
 */
#include "game/service/workshop/repairs/car_workshop.h"

void CarWorkshop::GetCar() {
  CarBase::GetCar();
  bodyAnimation->Loop("Riding");
}

void CarWorkshop::MoveAway() {
  RepairableCar::MoveAway();
  bodyAnimation->Loop("Riding");
}

void CarWorkshop::MakeOrder() {
  bodyAnimation->Play("Idle");
  CarBase::MakeOrder();
}

void CarWorkshop::SetBrokenDetails(const std::vector<int>& codes) {
  // The reset comes first; after the base call it would wipe out the damage just shown.
  for (const auto slot : WholeDetails) bodyAnimation->SetAttachment(slot, slot);
  for (const auto slot : BrokenDetails) bodyAnimation->SetAttachment(slot, "");
  bodyAnimation->SetAttachment(window, "");
  RepairableCar::SetBrokenDetails(codes);
}
