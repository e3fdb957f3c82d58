#pragma once

#include <vector>

#include "platform/scene/node.h"

// One stretch of the scrolling road, and what has been spawned on it.
class RoadSegment : public Component {
 public:
  void Init() { obstacles.clear(); }
  void AddObstacles(Node& Obst, Vec2 pos, int line);
  void Release();

 private:
  std::vector<Ref<Node>> obstacles;
};
