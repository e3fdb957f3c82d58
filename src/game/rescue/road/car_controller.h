#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/scene/node.h"

// The truck on the road: it looks ahead along its lane and reports what it meets.
class CarController : public Component {
 public:
  std::vector<Ref<Drawable>> componentSR;
  Ref<Node> target;

  void Line(int value);
  void Process();

 private:
  std::int64_t idObstacles = 0;
};
