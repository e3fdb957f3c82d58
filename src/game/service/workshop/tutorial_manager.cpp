/*
 * Keeps at most one workshop hint awaited or showing. SetState records the step, cancels the
 * previous hint through SwitchOff and then starts a wait of timeWait seconds: a routine for steps
 * hinted by a finger node, a delayed tween for steps hinted by a manager or by the ShowHelpPiping
 * event. Steps without a case of their own just clear the old hint.
 */
#include "game/service/workshop/tutorial_manager.h"

#include <array>

#include "game/service/workshop/engine/broken_motor_manager.h"
#include "game/shell/progress/game_settings.h"
#include "platform/core/log.h"
#include "platform/motion/tweens.h"

namespace Workshop {
namespace {

// Indexed by the value of gameState, so the order must follow the enum: cogwheel is 10 and finds
// the eleventh name.
constexpr std::array kStepNames{"carRepairBrokenMotorFixButton",
                                "carRepairBrokenDetails",
                                "brokenMotorPipingAndCogwheel",
                                "brokenMotorPiping",
                                "brokenMotorCogwheel",
                                "brokenMotorBrokenDetails",
                                "brokenMotorNewDetails",
                                "brokenMotorWaterOil",
                                "carRepairNewDetails",
                                "piping",
                                "cogwheel",
                                "carMoveAway"};

}  // namespace

void TutorialManager::OnWake() {
  // A manager that wakes later does not replace one already held.
  if (!instance) instance = this;
}

void TutorialManager::OnFirstFrame() {
  using enum firstGame;
  for (const firstGame flag : {firstRefill, firstTireService, firstCarWash, firstPainting, firstWorkshop, firstTuning,
                               firstCogwheelGame, firstPipingGame, firstBrokenMotorGame}) {
    GameSettings::FirstGameOver(flag);
  }
}

void TutorialManager::SetState(gameState s) {
  Log::Debug("TutorialManager.SetState {}", kStepNames.at(static_cast<size_t>(s)));
  state = s;
  // Must come before the switch, since it would otherwise cancel the wait started there.
  SwitchOff();
  switch (s) {
    case gameState::carRepairBrokenMotorFixButton:
      Timer = Run(ShowFingerLater(fingerCarRepairFixButtonTouch));
      break;
    case gameState::brokenMotorCogwheel:
      Timer = Run(ShowFingerLater(fingerFixButtonCogwheelTouch));
      break;
    case gameState::cogwheel:
      Timer = Run(ShowFingerLater(fingerCogwheelSwipe));
      break;
    case gameState::brokenMotorNewDetails:
      PulseLater({brokenMotorManager, &BrokenMotorManager::ShowHelpNewDetails});
      break;
    case gameState::brokenMotorWaterOil:
      PulseLater({waterOilManager, &WaterOilManager::ShowHelp});
      break;
    case gameState::piping:
      PulseLater({this, [this] { ShowHelpPiping(); }});
      break;
    default:
      break;
  }
}

void TutorialManager::SwitchOff() {
  HideHelpPiping();
  if (waterOilManager) waterOilManager->HideHelp();
  if (brokenMotorManager) brokenMotorManager->HideHelpNewDetails();
  // Both kinds of wait are stopped, so a hint still awaited does not appear after this.
  tween.Kill();
  Timer.Stop();
  if (currentObject) currentObject->Hide();
  currentObject = nullptr;
}

Routine TutorialManager::ShowFingerLater(Ref<Node> finger) {
  co_await Seconds(timeWait);
  // Set only after the wait; until then SwitchOff has just the routine to stop.
  currentObject = finger;
  if (finger) finger->Show();
}

void TutorialManager::PulseLater(Action show) { tween = Tweens::RealDelay(this, timeWait, std::move(show)); }

}  // namespace Workshop
