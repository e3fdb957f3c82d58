#pragma once

#include <string>

namespace Daxo::Utility {

// A landscape window size, and the magnification at which it is captured.
struct ScreenResolution {
  int width = 0;
  int height = 0;
  int scale = 1;

  std::string ToString(bool isHorizontal) const;
  // With `lock_aspects`, a size whose shape is far from the screen's is refused.
  bool SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const;

  // Only an editor has a list of sizes to choose from.
  static void SetScreenResolution(int /*index*/) {}
  static int GetResolutionIndex() { return 0; }
};

}  // namespace Daxo::Utility
