/*
 * Lets a hand pump be dragged to a marker and then worked by taps. A touch starts the dragging;
 * its release either sends the pump back or slides it to the nearer working place, and the arrival
 * changes the state, after which a release plays one stroke. Nothing responds until SetOn has
 * enabled the pump.
 */
#include "game/service/tireservice/pump/pump.h"

#include "audio/audio_controller.h"
#include "game/service/tireservice/pump/tutorial_manager.h"
#include "platform/core/log.h"
#include "platform/motion/tweens.h"

namespace TireService {
namespace {
constexpr float kDropRadius = 2;
constexpr float kSettleSeconds = 0.5f;
}  // namespace

void Pump::OnFirstFrame() {
  SpriteTouchHandler::OnFirstFrame();
  pump->Completed += {this, &Pump::EndAnimation};
}

void Pump::TouchStart(const Gesture& gesture) {
  if (!gesture.Picked(GetNode()) || !on || settling_ || state != pumpState::drag) return;
  TutorialManager::Instance()->SwitchOff();
  // A pump still gliding home would otherwise be pulled by both the tween and the finger.
  seq.Kill();
  StartFollowFinger();
}

void Pump::TouchUp(const Gesture& gesture) {
  if (!gesture.Picked(GetNode()) || !on || settling_) return;
  if (state == pumpState::drag) {
    Drop();
  } else if (ready) {
    Push();
  }
}

void Pump::Drop() {
  StopFollowFinger();
  const Vec3 marker = pumpPositionToPumping->Position();
  // A distance of exactly 2 already counts as a miss and restarts the drag hint.
  if (FlatDistance(GetNode().Position(), marker) >= kDropRadius) {
    TutorialManager::Instance()->SetState(gameState::movementPump);
    return TurnBack();
  }
  // With the marker 1 from front and 6 from back, front is taken; a tie gives back.
  const Vec3 place = Distance(front, marker) < Distance(back, marker) ? front : back;
  settling_ = Tweens::Move(GetNode(), place, kSettleSeconds).WhenDone({this, &Pump::Arrive});
}

void Pump::Arrive() {
  pumpPositionToPumping->Hide();
  PumpOnPosition();
  Daxo::AudioController::PlaySound("settingPupm");
  state = pumpState::touch;
}

void Pump::Push() {
  TutorialManager::Instance()->SetState(gameState::pumpWheel);
  // The exchange yields true once only, so FirstPush is raised by the first stroke and Reset does
  // not rearm it.
  if (std::exchange(firstPush, false)) FirstPush();
  Daxo::AudioController::PlaySound("pump");
  manometer->Switch(true);
  pump->Play("TurnOn");
  manometer->Click();
  ready = false;
}

void Pump::EndAnimation(const RigPlay& play) {
  // Only the end of the stroke itself makes the pump ready for another push.
  if (play.animation != "TurnOn") return;
  Log::Debug("end Pump");
  ready = true;
}

void Pump::TurnBack() {
  // Dividing distance by speed keeps the pace constant: 6 units at speed 3 take 2 seconds.
  seq = Tweens::Move(GetNode(), startPosition, FlatDistance(GetNode().Position(), startPosition) / speed).Linear();
}

void Pump::Reset() {
  on = false;
  state = pumpState::drag;
  TurnBack();
  TutorialManager::Instance()->SetState(gameState::carMoveAway);
}

}  // namespace TireService
