/*
 * Starts the music if there is any, shows the menu button and hands Init and Release to the
 * controller.
 */
#include "game/service/carwash/car_wash.h"

#include "audio/audio_controller.h"
#include "game/service/carwash/car_wash_controller.h"

void CarWash::Init() {
  if (music) Daxo::AudioController::PlayMusic(music->Clip());
  btnMenu->Show();
  self->Get<CarWashController>()->Init();
}

void CarWash::Release() { self->Get<CarWashController>()->Release(); }
