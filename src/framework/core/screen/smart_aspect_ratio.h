#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Daxo {

// Sizes the camera on its node for the shape of the screen, once, in place of the camera's own fitting.
class SmartAspectRatio : public Component {
 public:
  struct Aspect {
    int x;
    int y;
    // 0 keeps the design's height, 2 its width, and 1 lies between.
    float type;
  };

  int defaultAspectX = 16;
  int defaultAspectY = 9;
  // The first row that is no wider than the screen is used.
  std::vector<Aspect> aspects = {{37, 18, 1}, {18, 9, 1}, {16, 9, 0}, {17, 10, 2}, {16, 10, 2}, {3, 2, 1}, {4, 3, 1}};

  static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

 private:
  void OnWake() override;
};

}  // namespace Daxo
