/*
 * Works out the opening window's size in whole steps of 16 by 9, so that the ratio stays exact,
 * and centres it.
 */
#include "platform/window/window_place.h"

#include <algorithm>

#include "platform/render/display.h"

namespace {

// Sizes of 16:9 go in these steps.
constexpr int kStepWidth = 16;
constexpr int kStepHeight = 9;

}  // namespace

DesktopRect OpeningWindowPlace(std::optional<DesktopRect> usable) {
  if (!usable || usable->width <= 0 || usable->height <= 0) {
    return {0, 0, Display::kUsualWidth, Display::kUsualHeight};
  }
  // An area of 1366 by 728 allows min(85, 80) = 80 steps, 1280 by 720 if the usual width permits.
  // The smallest window wins even over a display too small for it.
  const int steps =
      std::max(kSmallestWindowWidth / kStepWidth,
               std::min({usable->width / kStepWidth, usable->height / kStepHeight, Display::kUsualWidth / kStepWidth}));
  const int width = steps * kStepWidth;
  const int height = steps * kStepHeight;
  return {usable->x + (usable->width - width) / 2, usable->y + (usable->height - height) / 2, width, height};
}
