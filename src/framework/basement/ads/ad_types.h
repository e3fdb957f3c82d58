#pragma once

#include <cstdint>
#include <string>

#include "framework/basement/utils/enum_names.h"
#include "platform/core/math.h"

namespace Daxo::ADS {

enum class AdType { Small = 0, Interstitial = 1, Rewarded = 2, Native = 3, None = 255 };

enum class AdPosition {
  Top_Centered = 0,
  Top_Left = 1,
  Top_Right = 2,
  Bottom_Centered = 3,
  Bottom_Left = 4,
  Bottom_Right = 5,
  Undefined = 9,
};

std::span<const EnumName> EnumNames(AdType);
std::span<const EnumName> EnumNames(AdPosition);

// A banner's size in density-independent pixels. Zero by zero means that none is set.
struct AdSize {
  int w = 0;
  int h = 0;

  // Stands for a banner as wide as the screen.
  static constexpr AdSize Smart_banner() { return {1, 1}; }
  static constexpr AdSize Standard_banner_320x50() { return {320, 50}; }
  static constexpr AdSize Large_banner_320x100() { return {320, 100}; }
  static constexpr AdSize IAB_medium_rectangle_300x250() { return {300, 250}; }
  static constexpr AdSize IAB_leaderboard_728x90() { return {728, 90}; }

  bool operator==(const AdSize&) const = default;
  std::int32_t GetHashCode() const;
  std::string ToString() const;
  Vec2 ToVector2() const;
  Vec2 ConvertToPixels() const;
  // Does not ask the device about the zero size.
  static Vec2 ConvertToPixels(AdSize size);
};

namespace Core {

enum class AdTypeFlags { None = 0, Small = 1, Interstitial = 2, Rewarded = 4, Native = 8, Everything = 15 };

std::span<const EnumName> EnumNames(AdTypeFlags);

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr AdTypeFlags operator~(AdTypeFlags flags) { return static_cast<AdTypeFlags>(~static_cast<int>(flags)); }
constexpr bool HasFlag(AdTypeFlags flags, AdTypeFlags flag) { return (flags & flag) == flag; }

}  // namespace Core
}  // namespace Daxo::ADS
