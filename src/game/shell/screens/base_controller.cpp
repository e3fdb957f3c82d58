/*
 * Leaving goes through the GameManager, whose `Instance` must be set by then.
 */
#include "game/shell/screens/base_controller.h"

#include "game/shell/screens/game_manager.h"

void BaseController::SwitchToMenu() { GameManager::Instance->LayoutTransition(GameManager::Scenes::Menu); }
