#include "game/service/workshop/repairs/car.h"

namespace Workshop {

void Car::OnEnabled() {
  SetColor();
  RepairableCar::OnEnabled();
}

void Car::MakeOrder() {
  SetAnimation("Idle", false);
  CarBase::MakeOrder();
}

void Car::ShowDamage(DetailType type) {
  // A broken motor shows only by its smoke.
  if (type != DetailType::hood) RepairableCar::ShowDamage(type);
}

}  // namespace Workshop
