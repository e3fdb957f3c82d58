#pragma once

#include <string>

#include "game/service/workshop/tutorial_manager.h"

// What the workshop's steps tell the child, by sound and by hint.
namespace Workshop {

inline void ReportStep(gameState step) { TutorialManager::Instance()->SetState(step); }
inline void HideHints() { TutorialManager::Instance()->SwitchOff(); }

void Say(const std::string& line);
// Each plays one of three.
void SayMistake();
void PlayTrashSound();

}  // namespace Workshop
