#include "game/rescue/garage/animation_controller_garage.h"

#include "audio/audio_controller.h"
#include "game/rescue/garage/map_controller.h"
#include "platform/motion/tweens.h"

void AnimationControllerGarage::Init() {
  GetCarAndDogAnimation("MainAnimation2", true);
  GetAlarmAnimation("Off", false);
  const auto line = Daxo::AudioController::PlaySound("qz-18", Daxo::StreamGroup::VOICE);
  twn = Tweens::RealDelay(this, line.TimeLeft(), {MapController::Instance, &MapController::OpenMap});
}
