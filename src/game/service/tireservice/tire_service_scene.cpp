/*
 * Opens the screen with its optional music and menu button, and leaves starting and ending the
 * game to the controller on its root.
 */
#include "game/service/tireservice/tire_service_scene.h"

#include "game/service/tireservice/tire_srvice_controller.h"
#include "platform/core/log.h"

void TireServiceScene::Init() {
  if (music) Daxo::AudioController::PlayMusic(music->Clip());
  if (btnMenu) btnMenu->Show();
  self->Get<TireSrviceController>()->Init();
}

void TireServiceScene::Release() {
  Log::Debug("TireServiceScene->Release");
  self->Get<TireSrviceController>()->Release();
}
