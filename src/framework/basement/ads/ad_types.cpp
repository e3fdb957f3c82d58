#include "framework/basement/ads/ad_types.h"

#include <fmt/core.h>

#include "framework/basement/utils/native_utils.h"

namespace Daxo::ADS {

std::span<const EnumName> EnumNames(AdType) {
  using enum AdType;
  static constexpr EnumName kNames[] = {
      {Small, "Small"}, {Interstitial, "Interstitial"}, {Rewarded, "Rewarded"}, {Native, "Native"}, {None, "None"}};
  return kNames;
}

std::span<const EnumName> EnumNames(AdPosition) {
  using enum AdPosition;
  static constexpr EnumName kNames[] = {{Top_Centered, "Top_Centered"}, {Top_Left, "Top_Left"},
                                        {Top_Right, "Top_Right"},       {Bottom_Centered, "Bottom_Centered"},
                                        {Bottom_Left, "Bottom_Left"},   {Bottom_Right, "Bottom_Right"},
                                        {Undefined, "Undefined"}};
  return kNames;
}

std::span<const EnumName> Core::EnumNames(AdTypeFlags) {
  using enum AdTypeFlags;
  static constexpr EnumName kNames[] = {{None, "None"},         {Small, "Small"},   {Interstitial, "Interstitial"},
                                        {Rewarded, "Rewarded"}, {Native, "Native"}, {Everything, "Everything"}};
  return kNames;
}

std::int32_t AdSize::GetHashCode() const {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(h) - 1521134295u * static_cast<std::uint32_t>(w) -
                                   554085555u);
}

std::string AdSize::ToString() const { return fmt::format("({} : {})", w, h); }

Vec2 AdSize::ToVector2() const { return {static_cast<float>(w), static_cast<float>(h)}; }

Vec2 AdSize::ConvertToPixels() const {
  const Vec2 size = ToVector2();
  return {Utility::NativeUtils::ConvertDpToPixel(size.x), Utility::NativeUtils::ConvertDpToPixel(size.y)};
}

Vec2 AdSize::ConvertToPixels(AdSize size) { return size == AdSize{} ? Vec2{} : size.ConvertToPixels(); }

}  // namespace Daxo::ADS
