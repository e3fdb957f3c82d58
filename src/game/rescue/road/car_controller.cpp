/*
 * Looks along a line from the target to a fixed x, and reports the first thing there to the road
 * location once it is near.
 */
#include "game/rescue/road/car_controller.h"

#include "game/rescue/road/obstacle.h"
#include "game/rescue/road/road_location.h"
#include "platform/input/collider.h"

namespace {

constexpr float kLookAheadEndX = 0.2f;
constexpr float kReach = 1.8f;
constexpr int kIgnoredLayer = 8;

}  // namespace

void CarController::Line(int value) {
  for (const auto& drawable : componentSR) drawable->sortOrder = OrderOfLane(value);
}

void CarController::Process() {
  const Vec2 from = target->Position().XY();
  const Vec2 to{kLookAheadEndX, from.y};
  const Collider* hit = Colliders::FirstOnLine(from, to);
  if (!hit) return;

  Node& node = hit->GetNode();
  // FirstHit gives a fraction of the line: 0.5 of a length of 1.8 is 0.9.
  const float distance = hit->WorldShape().FirstHit(from, to).value_or(0) * (to - from).Length();
  if (distance >= kReach || node.layer == kIgnoredLayer || node.Id() == idObstacles) return;
  // The pause panel covers the road too.
  const Obstacle* obstacle = node.Get<Obstacle>();
  if (!obstacle) return;
  // Remembered so that the same obstacle is not reported again each frame.
  idObstacles = node.Id();
  RoadLocation::Instance->ReactionToObstacles(obstacle->Finding(), node);
}
