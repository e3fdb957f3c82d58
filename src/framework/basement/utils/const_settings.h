#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/device.h"

// The app's identity in the stores, and links to it and to other apps.
namespace Daxo::ConstSettings {

// The package identifier, or on iOS the store's numeric id.
std::string GetApplicationAlias(DevicePlatform platform = Device::Platform());

// Empty where there is no store.
std::string GetMarketURL(std::string_view alias);
// On Android the link carries an install referrer.
std::string GetUTMLink(std::string_view alias, std::string_view utm_source, std::string_view utm_medium,
                       std::string_view utm_campaign);
std::string GetApplicationMarketURL();

// The digits of a version as one number: "1.2.10" is 1210. Without any, or with too many, it is 1.
std::uint32_t GetVersionNumber();
std::uint32_t GetVersionNumber(std::string_view version_str);

// Where the icon of that app is cached. An alias that cannot be a file name has no path.
std::optional<std::string> GetStorageIconPath(std::string_view alias);

}  // namespace Daxo::ConstSettings
