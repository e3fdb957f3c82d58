#pragma once

#include "framework/basement/ads/ad_types.h"

namespace Daxo::ADS::Core {

// The corner or edge that a banner clings to, as a share of the screen from its bottom left.
constexpr Vec2 GetAnchor(AdPosition position) {
  switch (position) {
    case AdPosition::Top_Centered:
      return {0.5f, 1};
    case AdPosition::Top_Left:
      return {0, 1};
    case AdPosition::Top_Right:
      return {1, 1};
    case AdPosition::Bottom_Centered:
      return {0.5f, 0};
    case AdPosition::Bottom_Right:
      return {1, 0};
    default:
      return {0, 0};
  }
}

}  // namespace Daxo::ADS::Core
