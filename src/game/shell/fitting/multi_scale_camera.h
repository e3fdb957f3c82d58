#pragma once

#include "platform/scene/component.h"

// Fits the main camera to the screen at its first frame, for art made at one size in pixels.
class MultiScaleCamera : public Component {
 public:
  enum class ScalePolicy { SHOW_ALL = 0, EXACT_FIT = 1, FIXED_WIDTH = 2, FIXED_HEIGHT = 3, NO_BORDER = 4, STRETCH = 5 };

  float desiredWidth = 1778;
  float desiredHeight = 1000;
  float pixelsToUnits = 100;
  ScalePolicy scalePolicy = ScalePolicy::SHOW_ALL;

 private:
  void OnFirstFrame() override;
  float HalfHeight() const;
};
