/*
 * Leads a visit to the engine from the opening of the hood to its closing. StartGame opens the
 * hood and calls Reset, which marks the broken part, prepares a puzzle where one exists and lays
 * out the part panel. The two finished flags tell whether a puzzle is still in the way. When the
 * water and oil stage reports its end, the hood closes and GameOverEvent follows two seconds
 * later. A hood has to be set before the start.
 */
#include "game/service/workshop/engine/broken_motor_manager.h"

#include <utility>

#include "audio/audio_controller.h"
#include "game/service/workshop/cogwheels/cogwheel_manager.h"
#include "game/service/workshop/cues.h"
#include "game/service/workshop/piping/piping_manager.h"
#include "game/shell/progress/game_settings.h"
#include "platform/core/log.h"

using Daxo::AudioController;

namespace Workshop {

void BrokenMotorManager::OnEnabled() {
  for (const auto& part : details) part->FingerUp += {this, &BrokenMotorManager::CheckPositionBrokenDetail};
  for (const auto& button : buttons) {
    button->ButtonPress += {this, &BrokenMotorManager::PressButtonNewDetailPanel};
    button->TouchUpEvent += {this, &BrokenMotorManager::CheckPositionNewDetail};
  }
  waterOilManager->WaterOilGameOverEvent += {this, &BrokenMotorManager::gameOverWaterOil};
  waterOilManager->PanelShowed += {this, &BrokenMotorManager::waterOilPanelShowed};
  fixMotor->ObjTouchUp += {this, &BrokenMotorManager::GoToCogwheel};
  fixWire->ObjTouchUp += {this, &BrokenMotorManager::GoToPiping};
}

void BrokenMotorManager::OnDisabled() {
  for (const auto& part : details) part->FingerUp.RemoveAllOf(*this);
  for (const auto& button : buttons) {
    button->ButtonPress.RemoveAllOf(*this);
    button->TouchUpEvent.RemoveAllOf(*this);
  }
  waterOilManager->WaterOilGameOverEvent.RemoveAllOf(*this);
  waterOilManager->PanelShowed.RemoveAllOf(*this);
  fixMotor->ObjTouchUp.RemoveAllOf(*this);
  fixWire->ObjTouchUp.RemoveAllOf(*this);
}

void BrokenMotorManager::StartGame() {
  Log::Debug("StartGame");
  AudioController::PlaySound("OpenOldBrokenHood");
  OpenHood();
  Reset();
}

void BrokenMotorManager::Reset(std::string brokenDetailName) {
  waterOilManager->Reset();
  // Without a name the part comes from the settings. With one, the highlight of the last puzzle
  // part, kept in tempBrokenDetail, is cleared before the new one is lit.
  if (brokenDetailName.empty()) {
    brokenDetailName = GameSettings::GetBrokenEngineDetail();
  } else {
    ClearHighlight(tempBrokenDetail);
  }
  visitOver_ = false;
  // Both count as finished until PreparePuzzle takes one back, so its call must stay ahead of the
  // check below. A part without a puzzle then goes straight on.
  fixMotorFinished = fixWireFinished = true;
  for (const auto& part : details) {
    part->SetPlayPazleGame(false);
    part->AssignDetail(part->DetailName() == brokenDetailName);
  }
  Highlight(brokenDetailName);
  PreparePuzzle(brokenDetailName);
  if (fixMotorFinished && fixWireFinished) TryStartPlayPazleGame();
  LayOutPanel(brokenDetailName);
}

void BrokenMotorManager::PreparePuzzle(const std::string& name) {
  // Without a level that can be played, the part is replaced like any other.
  if (name == "motor" && !cog->levels.empty()) {
    Log::Debug("## motor");
    cog->SetLevel(true);
    // Built ahead of time but kept out of sight; the fixMotor button shown next leads to it
    // through GoToCogwheel.
    cog->HideCurrentLevel();
    fixMotor->GetNode().Show();
    smoke->Play();
    fixMotorFinished = false;
    tempBrokenDetail = name;
  } else if (name == "battery" && piping && !piping->levels.empty()) {
    Log::Debug("## battery");
    piping->SetLevel(true);
    piping->HideCurrentLevel();
    fixWire->GetNode().Show();
    sparks_rain->Play();
    fixWireFinished = false;
    tempBrokenDetail = name;
  }
}

void BrokenMotorManager::Release() {
  panel->HidePanel();
  trashcan->HideTrashcan();
  PutNewDetailAway();
  self->Hide();
  HideFixButtons();
  ClearHighlight("");
  for (const auto& part : details) part->Reset();
  waterOilManager->Release();
}

void BrokenMotorManager::SetColorHood(const Picture& /*color*/, Animator& carHood) {
  // The old hood is hidden before the new one is taken, so the two never show together. Passing
  // the same hood again hides it and shows it once more.
  if (hood) hood->GetNode().Hide();
  hood = carHood;
  hood->GetNode().Show();
}

void BrokenMotorManager::OpenHood() {
  Log::Debug("BrokenMotorManager: StartGame");
  hood->Trigger("open");
  ReportStep(gameState::brokenMotorPipingAndCogwheel);
}

void BrokenMotorManager::CloseHood() {
  AudioController::PlaySound("CloseHood");
  hood->Trigger("close");
}

void BrokenMotorManager::GoToCogwheel(SpriteTouchHandler& button) {
  // Set by the tap that opens the puzzle, not by its solution.
  fixMotorFinished = true;
  button.GetNode().Hide();
  CogwheelGame();
}

void BrokenMotorManager::GoToPiping(SpriteTouchHandler& button) {
  fixWireFinished = true;
  button.GetNode().Hide();
  PipingGame();
}

void BrokenMotorManager::HideFixButtons() {
  fixMotor->GetNode().Hide();
  fixWire->GetNode().Hide();
}

void BrokenMotorManager::Highlight(std::string_view name) {
  for (const auto& light : lightBrokenDetailSpriteRenderer) {
    if (light->GetNode().name != name) continue;
    for (const Picture& picture : lightBrokenDetailImage) {
      // Matched by the end of the name: a picture called "x_motor" suits the light "motor". If
      // several fit, the last one stays.
      if (picture.Name().ends_with(name)) light->picture = picture;
    }
    light->color = kWhite;
    // The scale goes back to 1 first, because an earlier pulse may have been cut off halfway. From
    // there the light swings between 1 and 1.1.
    Tweens::Scale(light->GetNode().SetScale(1), 1.1f, 1).Yoyo();
  }
}

void BrokenMotorManager::ClearHighlight(std::string_view name) {
  for (const auto& light : lightBrokenDetailSpriteRenderer) {
    // An empty name clears every light, any other name just the lights called so.
    if (!name.empty() && light->GetNode().name != name) continue;
    light->picture = {};
    // Ends the pulse started by Highlight, which would otherwise go on beneath the emptied
    // picture.
    Tweens::KillOn(light->GetNode());
  }
}

void BrokenMotorManager::congratulation() {
  AudioController::PlaySound("StarsSound");
  // Behind a puzzle the effects would wait, and burst at the start of the next visit.
  if (!IsRunning()) return;
  stars->Play();
  wellDone->Play();
}

void BrokenMotorManager::waterOilPanelShowed() {
  ReportStep(gameState::brokenMotorWaterOil);
  Say("n-47");
  // Readies the panel for the next part: each button returns to where it was built and no longer
  // counts as fitted.
  for (const auto& button : buttons) {
    button->GetNode().SetLocalPosition(button->StartPosition());
    button->hiden = false;
  }
}

void BrokenMotorManager::gameOverWaterOil() {
  // A repeated report within one visit is ignored, so the hood closes and GameOverEvent is raised
  // once; Reset clears the flag for the next visit.
  if (std::exchange(visitOver_, true)) return;
  congratulation();
  CloseHood();
  Tweens::GameDelay(this, 2, {this, [this] { GameOverEvent(); }});
}

void BrokenMotorManager::EditorWaterOil() {
  // Jumps straight to the water and oil stage, so the buttons and effects that PreparePuzzle may
  // have turned on have to be put away here.
  HideFixButtons();
  smoke->Stop();
  sparks_rain->Stop();
  waterOilManager->ShowWaterOilPanel();
}

}  // namespace Workshop
