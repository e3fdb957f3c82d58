#pragma once

#include "platform/render/sprite.h"

// Anything on the road that the truck can run into, welcome or not.
class Obstacle : public Component {
 public:
  enum class roadFacilities { barriers = 0, hole = 1, pitpuddle = 2, bucket = 3, accelerator = 4 };

  roadFacilities type = roadFacilities::barriers;
  // Lies flat, and so stays under the truck in every lane.
  bool horisontal = false;
  Ref<Sprite> componentSR;

  void SetNumSort(int order) {
    if (!horisontal) componentSR->sortOrder = order;
  }
  int Finding() const { return static_cast<int>(type); }
};

// What stands in a nearer lane is drawn in front.
constexpr int OrderOfLane(int lane) { return lane + 3; }
