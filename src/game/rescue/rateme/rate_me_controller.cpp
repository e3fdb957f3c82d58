/*
 * Hides the rate-me screen once the module reports an answer, positive or not.
 */
#include "game/rescue/rateme/rate_me_controller.h"

#include "game/rescue/rateme/rate_me_module.h"
#include "game/shell/screens/game_manager.h"

void RateMeController::OnWake() {
  RateMePlugin::RateMeModule::OnCloseDialogue() += {this, [](bool) { GameManager::Instance->HideRateMe(); }};
}
