/*
 * Drives the truck to the fire by touch: steers for buckets, pumps flat tires and takes the way on
 * once the tank is full. It can also set a chosen obstacle or pickup on the road for a test. The
 * functions read the one current RoadLocation afresh, and the loop in FillTank makes one move at a
 * time, then waits, so that each choice fits the road as it then is.
 */
#pragma once

#include <algorithm>
#include <stdexcept>

#include "game/rescue/road/obstacle.h"
#include "game/rescue/road/road_location.h"
#include "support/harness.h"
#include "support/on_screen.h"

// Each plays on the road, which must be current.

inline void TapOnRoad(Harness& game, std::string_view path) {
  game.Tap(PixelOf(*RoadLocation::Instance->self->Find(path)));
}

// Just ahead of the truck.
inline Ref<Node> PlaceAhead(Obstacle::roadFacilities type, int lane) {
  using enum Obstacle::roadFacilities;
  const RoadLocation& road = *RoadLocation::Instance;
  const auto& pickups = road.facilitationObjectTemplates;
  // The bucket is the first of the pickups and the accelerator the last; other types index the
  // obstacles by their enum value.
  const Builder& build = type == bucket        ? pickups.front()
                         : type == accelerator ? pickups.back()
                                               : road.obstacleTemplates[static_cast<int>(type)];
  constexpr float kAhead = 1;
  // The left edge belongs to a segment and the right one does not, so where two meet just one
  // matches. Some segment must lie there, as the result is used unchecked.
  const auto under = std::ranges::find_if(road.roadSegments, [](const Ref<RoadSegment>& each) {
    const Rect bounds = each->GetNode().Get<Sprite>()->WorldBounds();
    return bounds.min.x <= kAhead && bounds.max.x > kAhead;
  });
  RoadSegment& segment = **under;
  Node& placed = segment.GetNode().Spawn("Placed", build);
  // The place is relative to the segment: one standing at x = -3 gets the object at 1 - (-3) = 4.
  segment.AddObstacles(placed, {kAhead - segment.GetNode().Position().x, road.linesRoadObstacles_y[lane]}, lane);
  return placed;
}

// One lane towards the nearest bucket ahead.
inline void SteerToBucket(Harness& game) {
  const RoadLocation& road = *RoadLocation::Instance;
  // Starts as a point 4 ahead in the truck's own lane. Buckets farther off or behind are ignored,
  // and with none in reach the difference below is 0 and nothing is tapped.
  Vec3 nearest{4, road.linesRoadObstacles_y[road.Lane()]};
  for (const Obstacle* each : road.self->AllBelow<Obstacle>()) {
    const Vec3 place = each->GetNode().Position();
    if (each->type == Obstacle::roadFacilities::bucket && place.x > 0 && place.x < nearest.x) nearest = place;
  }
  const float above = nearest.y - road.linesRoadObstacles_y[road.Lane()];
  if (std::abs(above) > 0.1f) TapOnRoad(game, above > 0 ? "Up" : "Down");
}

// Pumps whenever a tire is flat.
inline void FillTank(Harness& game, bool steers = true) {
  const RoadLocation& road = *RoadLocation::Instance;
  // A full tank is not enough: a tire that is flat at that moment must still be pumped.
  for (int moves = 0; !road.IsFinished() || road.IsBrokenDown(); ++moves) {
    // At 0.1 s a move, this gives up after at least 900 s of play.
    if (moves == 9000) throw std::runtime_error("The tank does not fill");
    if (road.pump->IsShown()) {
      game.Tap(PixelOf(*road.pump));
    } else if (steers && !road.IsBrokenDown()) {
      SteerToBucket(game);
    }
    game.Wait(0.1);
  }
}

// Up to the last touch that the road needs.
inline void DriveToFire(Harness& game) {
  FillTank(game);
  // The button comes some time after the tank is full, and a tap before that would be lost.
  if (!game.WaitUntil([] { return RoadLocation::Instance->btnNextLocation->IsShown(); })) {
    throw std::runtime_error("The way on does not open");
  }
  TapOnRoad(game, "Next");
}
