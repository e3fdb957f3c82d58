/*
 * Keeps obstacles as children of the segment, so that they scroll with it, and clears them
 * together.
 */
#include "game/rescue/road/road_segment.h"

#include "game/rescue/road/obstacle.h"

void RoadSegment::AddObstacles(Node& Obst, Vec2 pos, int line) {
  Obst.SetParent(GetNode());
  Obst.SetLocalPosition(pos);
  obstacles.emplace_back(Obst);
  Obst.Get<Obstacle>()->SetNumSort(OrderOfLane(line));
}

void RoadSegment::Release() {
  for (const Ref<Node>& obstacle : obstacles) {
    // It may be gone already, caught or hit.
    if (obstacle) obstacle->Destroy();
  }
  obstacles.clear();
}
