/*
 * Formats a landscape size as text and requests it from the display, swapping width and height
 * when the caller is not horizontal.
 */
#include "framework/basement/utils/screen_resolution.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/render/display.h"

namespace Daxo::Utility {
namespace {

constexpr float kAspectTolerance = 0.1f;

}  // namespace

std::string ScreenResolution::ToString(bool isHorizontal) const {
  return fmt::format("({0}x{1})", (isHorizontal ? width : height) * scale, (isHorizontal ? height : width) * scale);
}

bool ScreenResolution::SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const {
  const int w = isHorizontal ? width : height;
  const int h = isHorizontal ? height : width;
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  // The tolerance is absolute: 1920x1080 gives 1.778, so a screen of 1.7 passes, while one of 1.6
  // is refused before anything is requested.
  if (lock_aspects && std::abs(aspect - screenAspect) > kAspectTolerance) {
    Log::Warning("The current aspect ratio[{0}] is too different from the required ({1}x{2})[{3}]", screenAspect, w, h,
                 aspect);
    return false;
  }
  Display::RequestSize(w, h);
  return true;
}

}  // namespace Daxo::Utility
