/*
 * Lets one piece of code serve both directions by naming coordinates along and across an axis.
 */
#pragma once

#include "platform/core/math.h"

namespace ui {

enum class Axis { Horizontal, Vertical };

constexpr float Along(Axis axis, Vec2 v) { return axis == Axis::Horizontal ? v.x : v.y; }
constexpr float Across(Axis axis, Vec2 v) { return axis == Axis::Horizontal ? v.y : v.x; }
// The inverse of Along and Across: OnAxis(Axis::Vertical, 3, 5) is {5, 3}.
constexpr Vec2 OnAxis(Axis axis, float along, float across) {
  return axis == Axis::Horizontal ? Vec2{along, across} : Vec2{across, along};
}

}  // namespace ui
