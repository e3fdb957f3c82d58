#pragma once

#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/stage.h"

// What a screenshot shows at a point of the world, over black.
inline Color ColorAt(Vec2 point) {
  if (!Camera::Main()) Stage::ActiveScene().Child("Camera").Add<Camera>();
  const Vec2 pixel = Camera::Main()->WorldToScreen(point);
  return Display::Screenshot().PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

MATCHER_P3(IsRgb, r, g, b, "") {
  *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b;
  return Distance({arg.r, arg.g, arg.b}, Vec3(r, g, b)) < 0.03f;
}
