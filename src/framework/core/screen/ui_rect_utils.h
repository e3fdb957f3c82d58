/*
 * Moves a box's pivot to its centre and shifts its offset to make up for it.
 */
#pragma once

#include <initializer_list>

#include "platform/ui/box.h"

namespace Daxo::UiRectUtils {

constexpr Vec2 MultiplyV2(std::initializer_list<Vec2> items) {
  Vec2 product{1, 1};
  for (const Vec2 item : items) product = product * item;
  return product;
}

// Leaves the box where it is.
inline void CenterPivot(ui::Box& rt) {
  constexpr Vec2 kCentre{0.5f, 0.5f};
  ui::Place place = rt.GetPlace();
  // From pivot 0, with an extra size of 100 and a scale of 2, the offset grows by 0.5 * 100 * 2 =
  // 100.
  place.offset += MultiplyV2({kCentre - place.pivot, place.extraSize, rt.GetNode().Scale()});
  place.pivot = kCentre;
  rt.SetPlace(place);
}

}  // namespace Daxo::UiRectUtils
