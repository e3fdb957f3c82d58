/*
 * Sets the main camera's visible height once, from the design size and the shape of the display.
 * SHOW_ALL leaves the camera untouched.
 */
#include "game/shell/fitting/multi_scale_camera.h"

#include "platform/render/camera.h"
#include "platform/render/display.h"

void MultiScaleCamera::OnFirstFrame() {
  Camera* camera = Camera::Main();
  if (!camera || scalePolicy == ScalePolicy::SHOW_ALL) return;
  camera->keepsFrameInView = false;
  camera->halfHeight = HalfHeight();
  if (scalePolicy == ScalePolicy::EXACT_FIT || scalePolicy == ScalePolicy::STRETCH) {
    camera->fixedAspect = desiredWidth / desiredHeight;
  }
}

float MultiScaleCamera::HalfHeight() const {
  const float base = desiredHeight * 0.5f / pixelsToUnits;
  const float desired = desiredWidth / desiredHeight;
  // With the defaults base is 5, and a 4:3 display needs 5 * 1.778 / 1.333, about 6.67, to show
  // the full width.
  const float byWidth = base * desired / Display::Aspect();
  switch (scalePolicy) {
    case ScalePolicy::EXACT_FIT:
    case ScalePolicy::NO_BORDER:
      // Whichever is smaller.
      return Display::Aspect() < desired ? base : byWidth;
    case ScalePolicy::FIXED_WIDTH:
      return byWidth;
    case ScalePolicy::FIXED_HEIGHT:
    case ScalePolicy::STRETCH:
      return base;
    default:
      return 0;
  }
}
