/*
 * Registers the game's tables and then boots it. The order matters, because booting loads a scene
 * by a name that has to be registered by then.
 */
#include "app/launch.h"

#include "ads/mediation/mediation_manager.h"
#include "app/tables.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "platform/scene/stage.h"

using Daxo::SceneManagement::SceneLoaderBase;

void RegisterGame() {
  RegisterScenes();
  RegisterTemplates();
  SceneLoaderBase::SetMarkedOffers(MarkedOffers());
  Daxo::ADS::Core::MediationManager::RegisterProviders(AdAdapters());
}

void BootGame() {
  Daxo::AwakeStatic::Run(StartUpMethods(), /*before_all=*/true);
  Stage::Load(SceneLoaderBase::zero_scene);
  // Carries out the load now, ahead of the second round of start-up methods.
  Stage::ApplyRequests();
  Daxo::AwakeStatic::Run(StartUpMethods(), /*before_all=*/false);
}

void LaunchGame() {
  RegisterGame();
  BootGame();
}
