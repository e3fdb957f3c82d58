/*
 * Starts both rigs and the spoken introduction.
 */
#include "game/rescue/garage/animation_controller_garage.h"

#include "game/rescue/garage/map_controller.h"
#include "game/shell/narrator.h"
#include "platform/motion/tweens.h"

void AnimationControllerGarage::Init() {
  GetCarAndDogAnimation("MainAnimation2", true);
  GetAlarmAnimation("Off", false);
  const auto line = Narrator::Say("qz-18");
  // The delay is the time left in the spoken line, so the map opens as it ends.
  twn = Tweens::RealDelay(this, line.TimeLeft(), {MapController::Instance, &MapController::OpenMap});
}
