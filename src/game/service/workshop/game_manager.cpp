/*
 * Moves a visit between the repairs, the engine bay and two puzzles, each change passing through
 * SwitchTo, which darkens the screen, shows one view and then runs the step that prepares it.
 * Events from the managers drive it: the repairs open the engine bay, which can ask for a puzzle,
 * and a solved puzzle reports back to the engine bay, whose end returns to the repairs. Init has
 * to run before the first switch, because it shows the node of the black screen and stores the
 * clear colour that LiftBlackScreen restores.
 */
#include "game/service/workshop/game_manager.h"

#include <array>

#include "game/service/workshop/cues.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/screens/scene_laoder_wrapper.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/motion/tweens.h"

namespace Workshop {
namespace {

constexpr float kFadeSeconds = 1;
constexpr std::array kReplaceableParts{"filter1", "filter2", "water1", "water2"};

}  // namespace

void GameManager::OnEnabled() {
  carRepairsManager->GameOverEvent += {this, &GameManager::GameOverCarRepair};
  carRepairsManager->FixMotorButtonPressedEvent += {this, &GameManager::BrokenMotor};
  cogwheelManager->GameOverEvent += {this, &GameManager::GameOverCogwheel};
  if (pipingManager) pipingManager->GameOverEvent += {this, &GameManager::GameOverPiping};
  brokenMotorManager->GameOverEvent += {this, &GameManager::GameOverBrokenMotor};
  brokenMotorManager->CogwheelGame += {this, &GameManager::Cogwheel};
  brokenMotorManager->PipingGame += {this, &GameManager::Piping};
}

// Mirrors OnEnabled: a subscription added there needs its removal here, or enabling again would
// have the event handled twice.
void GameManager::OnDisabled() {
  carRepairsManager->GameOverEvent.RemoveAllOf(*this);
  carRepairsManager->FixMotorButtonPressedEvent.RemoveAllOf(*this);
  cogwheelManager->GameOverEvent.RemoveAllOf(*this);
  if (pipingManager) pipingManager->GameOverEvent.RemoveAllOf(*this);
  brokenMotorManager->GameOverEvent.RemoveAllOf(*this);
  brokenMotorManager->CogwheelGame.RemoveAllOf(*this);
  brokenMotorManager->PipingGame.RemoveAllOf(*this);
}

void GameManager::Init() {
  Log::Debug("Init");
  carRepairsManager->Init();
  blackScreen->GetNode().Show();
  colorBlackScreenAlpha = blackScreen->color.WithAlpha(0);
  seq = Tweens::Fade(*blackScreen, 0, kFadeSeconds).WhenDone({this, [this] {
                                                                LiftBlackScreen();
                                                                carRepairsManager->StartNewGame(1);
                                                              }});
}

void GameManager::Release() {
  // A fade still running would otherwise end by showing a view or starting a game after the
  // managers have been released.
  seq.Kill();
  HideHints();
  carRepairsManager->Release();
  cogwheelManager->Release();
  if (pipingManager) pipingManager->Release();
  brokenMotorManager->Release();
}

void GameManager::BrokenMotor(bool newCar) {
  const auto& car = *carRepairsManager->Car();
  brokenMotorManager->SetColorHood(car.BrokenHoodColorSprite(), *car.HoodAnimator());
  SwitchTo(brokenMotorManager, [this, newCar] {
    if (newCar) {
      brokenMotorManager->StartGame();
    } else {
      // The part is drawn from those that need no puzzle, so the motor and the battery do not come
      // up here. The upper bound is excluded, so the index runs from 0 to 3; 2, for example,
      // breaks water1.
      brokenMotorManager->Reset(kReplaceableParts[Random::Int(0, std::ssize(kReplaceableParts))]);
    }
    cogwheelManager->HideCurrentLevel();
    if (pipingManager) pipingManager->HideCurrentLevel();
  });
}

void GameManager::Cogwheel() {
  SwitchTo(cogwheelManager, [this] {
    cogwheelManager->ShowCurrentLevel();
    ReportStep(gameState::cogwheel);
    if (pipingManager) pipingManager->HideCurrentLevel();
    Say("n-43");
  });
}

void GameManager::Piping() {
  SwitchTo(pipingManager, [this] {
    cogwheelManager->HideCurrentLevel();
    if (pipingManager) pipingManager->ShowCurrentLevel();
    ReportStep(gameState::piping);
    Say("n-44");
  });
}

void GameManager::CarRepair() {
  SwitchTo(carRepairsManager, [this] {
    carRepairsManager->HideFixMotorButton();
    cogwheelManager->HideCurrentLevel();
    if (pipingManager) pipingManager->HideCurrentLevel();
  });
}

void GameManager::GameOverBrokenMotor() {
  // CarRepair only starts the fade and returns, so MotorFixed runs while the engine bay is still
  // in view, before the repairs are shown.
  CarRepair();
  carRepairsManager->MotorFixed();
}

void GameManager::GameOverCarRepair() {
  // The task is recorded first, so it counts even when the switch to the garage is skipped.
  TaskIsComplete();
  // The child may be on her way to the menu already.
  if (!::GameManager::Instance->gLoading) SceneLaoderWrapper::SwitchToScene(::GameManager::Scenes::Garage);
}

void GameManager::TaskIsComplete() { GameSettings::TaskIsComplete(); }

void GameManager::SwitchTo(Ref<Component> manager, Action arrived) {
  blackScreen->SetEnabled(true);
  // A child who leaves while it darkens is shown no further view: her next screen comes behind the same black.
  seq = Tweens::Fade(*blackScreen, 1, kFadeSeconds).WhenDone({this, [this, manager, arrived] {
                                                                if (::GameManager::IsSwitching()) return;
                                                                LiftBlackScreen();
                                                                ShowOnly(manager.Get());
                                                                // The step comes after ShowOnly, so what it shows,
                                                                // hides or says belongs to a view that is already
                                                                // up.
                                                                arrived();
                                                              }});
}

void GameManager::ShowOnly(const Component* manager) {
  const std::array<const Component*, 4> managers{carRepairsManager.Get(), cogwheelManager.Get(), pipingManager.Get(),
                                                 brokenMotorManager.Get()};
  for (const Component* each : managers) {
    // The parent is switched because it holds the whole view. The null check covers pipingManager,
    // which is optional.
    if (each) each->GetNode().Parent()->SetShown(each == manager);
  }
}

void GameManager::LiftBlackScreen() {
  blackScreen->SetEnabled(false);
  // A finished SwitchTo fade leaves the screen opaque. Going back to alpha 0 lets the next one
  // darken gradually instead of starting out black.
  blackScreen->color = colorBlackScreenAlpha;
}

}  // namespace Workshop
