/*
 * Forwards a switch request to the shell, whose Instance must already be set.
 */
#pragma once

#include "game/shell/screens/game_manager.h"

namespace SceneLaoderWrapper {

inline void SwitchToScene(GameManager::Scenes scene) { GameManager::Instance->LayoutTransition(scene); }

}  // namespace SceneLaoderWrapper
