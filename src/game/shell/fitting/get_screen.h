#pragma once

#include <string_view>

#include "platform/core/math.h"

// The edges of the screen in world units, as the interface camera sees them, or else the main one.
namespace GetScreen {

inline constexpr std::string_view cameraName = "GUI Camera";

Vec2 ScreenToWorldPoint(Vec2 pixel);
Vec2 WorldToScreenPoint(Vec3 point);

float left();
float right();
float bottom();
float top();
float width();
float height();

}  // namespace GetScreen
