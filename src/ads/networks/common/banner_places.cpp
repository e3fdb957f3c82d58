/*
 * Translates mediation positions for SDKs that place banners by edge or by place. EdgeOf knows the
 * two centred positions, and PlaceOf adds the four corners.
 */
#include "ads/networks/common/banner_places.h"

namespace Daxo::ADS::Mediation {

std::optional<BannerEdge> EdgeOf(AdPosition position) {
  if (position == AdPosition::Top_Centered) return BannerEdge::Top;
  if (position == AdPosition::Bottom_Centered) return BannerEdge::Bottom;
  // Top_Left, for example, gives no edge rather than the nearest one, so the caller must choose a
  // fallback or refuse.
  return std::nullopt;
}

std::optional<BannerPlace> PlaceOf(AdPosition position) {
  switch (position) {
    case AdPosition::Top_Centered:
      return BannerPlace::Top;
    case AdPosition::Top_Left:
      return BannerPlace::TopLeft;
    case AdPosition::Top_Right:
      return BannerPlace::TopRight;
    case AdPosition::Bottom_Centered:
      return BannerPlace::Bottom;
    case AdPosition::Bottom_Left:
      return BannerPlace::BottomLeft;
    case AdPosition::Bottom_Right:
      return BannerPlace::BottomRight;
    default:
      return std::nullopt;
  }
}

}  // namespace Daxo::ADS::Mediation
