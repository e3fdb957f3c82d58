/*
 * Lets a bottle be dragged off the refill panel and announces its release with its type, so that a
 * listener can choose between sending it back with TurnBack and pouring it. BackToPanel makes a
 * used bottle takeable again for the next refill.
 */
#include "game/service/workshop/engine/oil_water_controller.h"

#include "game/service/workshop/cues.h"
#include "platform/core/log.h"
#include "platform/motion/tweens.h"

namespace {
constexpr float kReturnSpeed = 5;
}

OilWaterController::OilWaterController() {
  PositionCheck += [](WaterOil) { Log::Debug("### PositionCheck == Null"); };
}

void OilWaterController::OnAttached() {
  panelScale_ = GetNode().Scale();
  startLockalPosition = GetNode().LocalPosition();
}

void OilWaterController::TouchStart(const Gesture& gesture) {
  if (!CanBeTaken() || !gesture.Picked(GetNode())) return;
  tweener.Kill();
  follow = true;
  Workshop::HideHints();
}

void OilWaterController::TouchUp(const Gesture& gesture) {
  if (!CanBeTaken() || !gesture.Picked(GetNode())) return;
  follow = false;
  Workshop::ReportStep(Workshop::gameState::brokenMotorWaterOil);
  PositionCheck(type);
}

void OilWaterController::TurnBack() {
  tweener = Tweens::MoveLocal(GetNode(), startLockalPosition, Pace::Speed(kReturnSpeed));
}

void OilWaterController::BackToPanel() {
  // A move or scale still running would overwrite the position and size set next.
  Tweens::KillOn(GetNode());
  GetNode().SetLocalPosition(startLockalPosition).SetScale(panelScale_);
  AtPosition = turn_off = false;
}
