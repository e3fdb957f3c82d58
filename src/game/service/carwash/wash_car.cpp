/*
 * Swaps the plain dirt and foam pictures for their wipeable copies as each stage begins, and
 * passes the masks' reports on as CleaningMaskFinish.
 */
#include "game/service/carwash/wash_car.h"

namespace CarWashScene {

void Car::OnEnabled() {
  dirt->CleaningEnd += {this, &Car::CleaningEnd};
  foam->CleaningEnd += {this, &Car::CleaningEnd};
}

void Car::OnDisabled() {
  dirt->CleaningEnd -= {this, &Car::CleaningEnd};
  foam->CleaningEnd -= {this, &Car::CleaningEnd};
}

void Car::GetCar() {
  dirtSprite->SetEnabled(true);
  // Not speed-based, so the speed is the drive's duration in seconds.
  GetCar("Riding", "Stopping", false);
}

void Car::StartWash() {
  SetAnimation("Stopping", false);
  // The mask takes its bounds once, so the body must have stopped rocking.
  Tweens::RealDelay(this, 0.5f, {this, &Car::StartDirtMask});
}

void Car::StartDirtMask() {
  dirtSprite->SetEnabled(false);
  dirtyMaskSprite->Show();
  dirt->StartMask();
}

void Car::StartWipe() {
  foamMaskSprite->Show();
  foamSprite->GetNode().Hide();
  // The smears go while the foam's copy takes over.
  dirty_2->GetNode().Hide();
  foam->StartMask();
}

}  // namespace CarWashScene
