/*
 * Shows a hint after a delay unless SwitchOff comes first. Each SetState clears the previous hint
 * and its timer, then starts the wait that suits the new state, so at most one hint is pending.
 */
#include "game/service/tireservice/pump/tutorial_manager.h"

#include "game/shell/narrator.h"
#include "game/shell/progress/game_settings.h"
#include "platform/motion/tweens.h"

namespace TireService {

void TutorialManager::OnWake() {
  // The first instance to wake stays; later ones do not replace it.
  if (!instance) instance = this;
}

void TutorialManager::OnFirstFrame() {
  startPumpScale = pump->Scale();
  firstMovementPump = firstPumpWheel = GameSettings::FirstGameState(firstGame::firstTireService);
}

void TutorialManager::SetState(gameState state) {
  SwitchOff();
  if (state == gameState::movementPump) {
    // The exchange spends the flag: the first wait is 1 second, later ones timeWait, 5 by default.
    const float delay = std::exchange(firstMovementPump, false) ? 1 : timeWait;
    timer = Tweens::RealDelay(this, delay, {this, &TutorialManager::HintDrag});
  } else if (state == gameState::pumpWheel) {
    const float delay = std::exchange(firstPumpWheel, false) ? 2 : timeWait;
    timer = Tweens::RealDelay(this, delay, {this, &TutorialManager::HintTap});
  } else if (GameSettings::FirstGameState(firstGame::firstTireService)) {
    GameSettings::FirstGameOver(firstGame::firstTireService);
  }
}

void TutorialManager::HintDrag() {
  pulse_ = Tweens::Scale(*pump, startPumpScale + Vec2{0.2f, 0.2f}, 0.5f).Yoyo();
  fingerSwipeTutorial->On();
}

void TutorialManager::HintTap() {
  fingerTouchTutorial->On();
  Narrator::Say("n-34");
}

void TutorialManager::SwitchOff() {
  timer.Kill();
  pulse_.Kill();
  // A killed pulse can leave the pump at a scale between the two ends, so a short tween restores
  // the size.
  Tweens::Scale(*pump, startPumpScale, 0.1f);
  fingerSwipeTutorial->Off();
  fingerTouchTutorial->Off();
}

}  // namespace TireService
