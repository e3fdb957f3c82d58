/*
 * Starts the music and shows the menu button where they are set, then leaves setup and release to
 * Workshop::GameManager.
 */
#include "game/service/workshop/workshop_scene.h"

#include "audio/audio_controller.h"
#include "game/service/workshop/game_manager.h"

void WorkshopScene::Init() {
  if (music) Daxo::AudioController::PlayMusic(music->Clip(), 1, true);
  if (btnMenu) btnMenu->Show();
  self->Get<Workshop::GameManager>()->Init();
}

void WorkshopScene::Release() { self->Get<Workshop::GameManager>()->Release(); }
