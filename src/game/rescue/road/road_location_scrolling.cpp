/*
 * Scrolls the road by moving its segments left and laying the one that has passed out of view at
 * the far end again. LayOutRoad must run first, as it measures the segment's width and the view's
 * edge that Looper uses. A segment laid anew loses its old obstacles, and gets new ones once
 * createObstacles is set.
 */
#include "game/rescue/road/road_location.h"
#include "platform/core/random.h"
#include "platform/scene/clock.h"

namespace {

constexpr float kOverlap = 1;
constexpr float kSpawnColumns[] = {-6, -3, 0, 3};

int RandomIndex(const auto& list) { return Random::Int(0, static_cast<int>(list.size())); }

}  // namespace

void RoadLocation::LayOutRoad() {
  cam_left_border = _camera->View().min.x;
  half_width = roadSegments[0]->GetNode().Get<Sprite>()->WorldBounds().Size().x / 2;
  numSelectionSegment = 0;
  float x = cam_left_border + half_width;
  for (const auto& segment : roadSegments) {
    segment->Init();
    segment->GetNode().SetX(x);
    x += 2 * half_width;
  }
}

void RoadLocation::ClearRoad() {
  for (const auto& segment : roadSegments) segment->Release();
}

void RoadLocation::Looper() {
  for (const auto& segment : roadSegments) {
    Node& node = segment->GetNode();
    node.SetX(node.Position().x - speedRoad * Clock::Delta());
  }
  // The window may have been widened since the drive began.
  cam_left_border = std::min(cam_left_border, _camera->View().min.x);

  RoadSegment& passed = *roadSegments[numSelectionSegment];
  const float x = passed.GetNode().Position().x;
  // With its middle a half-width past the border, the segment's right edge is out of view too.
  if (x >= cam_left_border - half_width) return;
  passed.Release();
  // With two segments and a half-width of 10 it moves 39 to the right, as the overlap takes 1 from
  // the pair's 40.
  passed.GetNode().SetX(x + 2 * half_width * static_cast<float>(roadSegments.size()) - kOverlap);
  GeneratorRoads(numSelectionSegment);
  numSelectionSegment = GetNextSegment(numSelectionSegment);
}

void RoadLocation::GeneratorRoads(int numSigment) {
  if (!createObstacles) return;
  RoadSegment& segment = *roadSegments[numSigment];
  for (const float x : kSpawnColumns) {
    const int lane = RandomIndex(linesRoadObstacles_y);
    const auto& templates = Random::Float() < randomKoef ? facilitationObjectTemplates : obstacleTemplates;
    Node& spawned = segment.GetNode().Spawn("Obstacle", templates[RandomIndex(templates)]);
    segment.AddObstacles(spawned, {x, linesRoadObstacles_y[lane]}, lane);
  }
}
