#pragma once

#include "game/shell/screens/game_manager.h"

// For a switch that a story's timer asks for. It may come while the child is already leaving, and her way out wins.
inline void LeaveFor(GameManager::Scenes screen) {
  if (!GameManager::Instance->gLoading) GameManager::Instance->LayoutTransition(screen);
}
