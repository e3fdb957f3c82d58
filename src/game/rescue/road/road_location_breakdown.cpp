#include "game/rescue/road/road_location.h"
#include "platform/core/random.h"
#include "platform/motion/tweens.h"

namespace {

using Daxo::AudioController;

constexpr int kSafeDraws = 4;
// A child who is nearly there is not held up.
constexpr float kSafeWaterLevel = 0.75f;
constexpr float kRoadsideY = 0.82f;
constexpr float kCloseUpSize = 1.3f;
// From the middle of the view to the back of the truck and its shadow, with a margin. A window of 16:9 or narrower
// shows just the 16:9 frame across, so there the close-up stops short of its size to keep the truck whole.
constexpr float kCloseUpHalfWidth = 2.45f;
constexpr float kSecondsBetweenBreakdowns = 10;

}  // namespace

void RoadLocation::PumpActivate() {
  if (Random::Int(0, randomK) < kSafeDraws || !nextCrash || IndWater->waterCount() >= kSafeWaterLevel) return;
  nextCrash = control = false;
  crash = true;
  randomK += 3;
  tweenSpeed.Kill();
  PlayAnimationCrash(CarAnimationsController::kFlat);
  AudioController::PlaySound(crash_SFX);
  AudioController::PlaySound(crash2_SFX);
  Tweens::MoveLocalY(*carTransform, kRoadsideY, 0.8f).After(0.2f);
  const float across = std::max(_camera->Aspect(), Camera::kFrameAspect);
  Zoom(std::max(kCloseUpSize, kCloseUpHalfWidth / across)).After(1).WhenDone({this, &RoadLocation::StopAtRoadside});
}

void RoadLocation::StopAtRoadside() {
  Tweens::Number(this, speedRoad, 0, 1, {this, &RoadLocation::UpdateSpeed_CR}).Eased(Ease::OutExpo).WhenDone([this] {
    speedRoad = 0;
    pump->Show();
  });
}

void RoadLocation::PumpDeactive() {
  ClearRoad();
  _animator_car->PlayAnimation(CarAnimationsController::kDriving);
  AudioController::PlaySound(fanfar->Clip());
  Zoom(kCameraSize).WhenDone([this] { crash = false; });
  numSelectLine = 0;
  car->Line(numSelectLine);
  ChangeSpeed(statRoadSpeed, 2);
  Tweens::MoveLocalY(*carTransform, 0, 0.7f).After(2).WhenDone([this] { control = true; });
  Tweens::RealDelay(this, kSecondsBetweenBreakdowns, [this] { nextCrash = true; });
}

// The camera is shared by all screens; a tween of this screen's own ends when the screen is left.
Tween RoadLocation::Zoom(float size) {
  return Tweens::Number(this, _camera->halfHeight, size, 1, [this](float value) { _camera->halfHeight = value; });
}
