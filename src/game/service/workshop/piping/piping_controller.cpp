/*
 * Sends each accepted tap from TouchUp to Rotation while the tile is wrong, or to Cancel once it
 * is right; Rotation notes the new state here and in PipingInfo before PressPiping lets listeners
 * judge the board.
 */
#include "game/service/workshop/piping/piping_controller.h"

#include "audio/audio_controller.h"
#include "game/service/workshop/tutorial_manager.h"
#include "platform/motion/tweens.h"

namespace {
constexpr float kTurnSeconds = 0.1f;
}

void PipingController::OnFirstFrame() {
  Enable = true;
  pipingInfo = GetNode().Get<PipingInfo>();
}

void PipingController::TouchUp(const Gesture& gesture) {
  if (!Enable || !gesture.Picked(GetNode())) return;
  if (rightPosition) {
    Cancel();
  } else {
    Rotation();
  }
  Workshop::TutorialManager::Instance()->SetState(Workshop::gameState::piping);
}

void PipingController::Rotation() {
  // A tap during a turn is dropped: a target read at 45 degrees would be 135, off the quarter
  // grid.
  if (tween) return;
  const int target = pipingInfo->Degrees() + PipingInfo::kQuarterTurn;
  // The ends of the wire have no list, and stay right however they are turned.
  if (!pipingInfo->rightPositionList.empty()) {
    // Judges the angle the turn will end at, so the answer is known before the tween has run. From
    // 270 the target is 360, which IsRightAt reduces to 0.
    rightPosition = pipingInfo->IsRightAt(target);
    pipingInfo->SetRightPosition(rightPosition);
  }
  if (rightPosition) Daxo::AudioController::PlaySound("piping");
  tween = Tweens::Turn(GetNode(), static_cast<float>(target), kTurnSeconds);
  PressPiping();
}

void PipingController::Cancel() {
  if (tween) return;
  Daxo::AudioController::PlaySound("detali no");
  tween = Tweens::TurnBy(GetNode(), PipingInfo::kQuarterTurn, kTurnSeconds).Yoyo(2);
}
