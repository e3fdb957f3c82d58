/*
 * Starts a stroke on each release and lets the animation count the strokes, moving the tire on at
 * five and ten.
 */
#include "game/rescue/road/pump.h"

#include "audio/audio_controller.h"
#include "game/rescue/road/road_location.h"

namespace {

constexpr int kStrokes = 10;

}  // namespace

void Pump::Init() {
  PlayAnimation(0);
  countPumpClick = 0;
}

void Pump::ButtonUp() {
  HeldControl::ButtonUp();
  PlayAnimation(1);
}

void Pump::PlusCountPump() {
  ++countPumpClick;
  if (countPumpClick == kStrokes / 2) RoadLocation::Instance->PlayAnimationCrash(CarAnimationsController::kHalfPumped);
  if (countPumpClick < kStrokes) return;
  // Cleared before the tire is reported mended, so the next breakdown counts from 0.
  countPumpClick = 0;
  RoadLocation::Instance->PlayAnimationCrash(CarAnimationsController::kPumpedUp);
}

void Pump::PlaySound() { Daxo::AudioController::PlaySound(pump_SFX); }
