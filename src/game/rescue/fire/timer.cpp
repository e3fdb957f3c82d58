/*
 * Runs a countdown as three linear tweens of equal length, so the hand, the colour and the ring
 * stay in step. The ring's tween also ends the mission.
 */
#include "game/rescue/fire/timer.h"

#include "game/rescue/fire/fire_location.h"
#include "game/shell/screens/game_manager.h"
#include "platform/ui/ui_tweens.h"

namespace {

constexpr float kSweepDegrees = 359.16629f;

}  // namespace

void Timer::Init() {
  timerRing->color = Color::FromBytes(0, 255, 0);
  Amount(1);
  arrow->SetLocalAngle(kSweepDegrees);
}

void Timer::StartTimer() {
  const auto seconds = static_cast<float>(sizeTime);
  // With sizeTime at 60 the hand turns by about 6 degrees a second.
  tweenArrow = Tweens::TurnBy(*arrow, -kSweepDegrees, seconds).Linear();
  tweenColor = Tweens::Tint(*timerRing, Color::FromBytes(255, 0, 0), seconds).Linear();
  tweenCB = Tweens::FillTo(*timerRing, 0, seconds).Linear().WhenDone([] {
    // The countdown may run out after the player has left the fire scene, and then it must not
    // finish anything.
    if (GameManager::Instance->gSceneName == GameManager::Scenes::Fire) FireLocation::Instance->Finish();
  });
}

void Timer::StopTimer() {
  for (const Tween& tween : {tweenCB, tweenArrow, tweenColor}) tween.Kill();
}
