/*
 * Answers what the truck has met with animation, sound, effects, speed and water.
 * ReactionToObstacles picks the case; the helpers change the speed through ChangeSpeed, and
 * PlayAnimation returns the truck to its driving animation after a delay. During a breakdown no
 * tween of ChangeSpeed may move the road, so UpdateSpeed drops its values while crash is set.
 */
#include "game/rescue/road/obstacle.h"
#include "game/rescue/road/road_location.h"
#include "platform/motion/tweens.h"

namespace {

using Daxo::AudioController;

// Indexes into clips, in an order of its own: a puddle is type 2 but clip 3.
enum Clip { kBarrierClip, kHoleClip, kBucketClip, kPuddleClip, kBoosterClip };
enum Effect { kBarrierEffect, kPuddleEffect, kBucketEffect };

constexpr float kSpeedAfterBarrier = 1.5f;
constexpr int kCaughtBucketOrder = 25;

}  // namespace

void RoadLocation::ReactionToObstacles(int numType, Node& ObstacleObject) {
  using enum Obstacle::roadFacilities;
  switch (static_cast<Obstacle::roadFacilities>(numType)) {
    case barriers:
      return HitBarrier(ObstacleObject);
    case hole:
      if (crash) return;
      PlayAnimation(CarAnimationsController::kHole);
      AudioController::PlaySound(clips[kHoleClip]);
      return;
    case pitpuddle:
      SpawnOnRoad(FX[kPuddleEffect], ObstacleObject);
      if (!crash) PlayAnimation(CarAnimationsController::kPuddle);
      AudioController::PlaySound(clips[kPuddleClip]);
      return;
    case bucket:
      return CatchBucket(ObstacleObject);
    case accelerator:
      return Boost();
  }
}

void RoadLocation::HitBarrier(Node& barrier) {
  SpawnOnRoad(FX[kBarrierEffect], barrier);
  if (!crash) {
    speedRoad = kSpeedAfterBarrier;
    PlayAnimation(CarAnimationsController::kBarrier);
    ChangeSpeed(statRoadSpeed, 5);
  }
  AudioController::PlaySound(clips[kBarrierClip]);
  barrier.Destroy();
}

void RoadLocation::CatchBucket(Node& bucket) {
  if (crash) return;
  bucket.Get<Obstacle>()->SetNumSort(kCaughtBucketOrder);
  bucket.Destroy();
  // The bucket still vanishes after the finish, but adds no more water.
  if (finish) return;
  GetNode().Spawn("Effect", FX[kBucketEffect]).SetPosition(bucket.Position());
  // With cntVisit at 3 a bucket gives a quarter, so four fill the tank; later visits need more, up
  // to the gauge's least step.
  IndWater->AddWater(1 / static_cast<float>(cntVisit + 1));
  AudioController::PlaySound(clips[kBucketClip]);
}

void RoadLocation::Boost() {
  PlayAnimation(CarAnimationsController::kBooster);
  AudioController::PlaySound(clips[kBoosterClip]);
  if (crash) return;
  ChangeSpeed(maxRoadSpeed, 0.5f).WhenDone([this] {
    // A breakdown may have come during the half second of speeding up.
    if (!crash) ChangeSpeed(statRoadSpeed, 10).After(0.1f);
  });
}

void RoadLocation::SpawnOnRoad(const Builder& effect, const Node& where) {
  // As a child of the segment, the effect scrolls along with the road.
  roadSegments[numSelectionSegment]->GetNode().Spawn("Effect", effect).SetPosition(where.Position());
}

void RoadLocation::PlayAnimation(int numberAnimation, float timeDelay) {
  _animator_car->PlayAnimation(numberAnimation);
  callBack = Tweens::RealDelay(this, timeDelay, [this] {
    if (!crash) _animator_car->PlayAnimation(CarAnimationsController::kDriving);
  });
}

Tween RoadLocation::ChangeSpeed(float to, float seconds) {
  return tweenSpeed = Tweens::Number(this, speedRoad, to, seconds, {this, &RoadLocation::UpdateSpeed});
}

void RoadLocation::UpdateSpeed(float val) {
  if (!crash) speedRoad = val;
}
