/*
 * Builds store links, a numeric version and icon cache paths from an app's alias. The app's own
 * link passes from GetApplicationAlias through GetUTMLink to GetMarketURL, and an empty result at
 * the last step comes back unchanged. The link's form follows the device the code runs on.
 */
#include "framework/basement/utils/const_settings.h"

#include <algorithm>
#include <utility>

#include "framework/basement/utils/catched_exception.h"
#include "framework/basement/utils/identifier_ios.h"
#include "platform/core/log.h"
#include "platform/device/deployment.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/text.h"

namespace Daxo::ConstSettings {

std::string GetApplicationAlias(DevicePlatform platform) {
  if (platform != DevicePlatform::IOS) return Deployment::AppId();
  const IdentifierIOS::Data& identifier = IdentifierIOS::data();
  // The id counts only if the resource was written for this very app. Otherwise the alias is
  // empty, and GetMarketURL logs an error and gives no link.
  return identifier.bundle == Deployment::AppId() ? identifier.id : "";
}

std::string GetMarketURL(std::string_view alias) {
  if (Strings::Length(alias) < 2) {
    Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
    return "";
  }
  switch (Device::Platform()) {
    case DevicePlatform::Mac:
    case DevicePlatform::Windows:
      return "";
    case DevicePlatform::IOS:
      return fmt::format("https://apps.apple.com/app/id{}", alias);
    default:
      return fmt::format("market://details?id={}", alias);
  }
}

std::string GetUTMLink(std::string_view alias, std::string_view utm_source, std::string_view utm_medium,
                       std::string_view utm_campaign) {
  std::string url = GetMarketURL(alias);
  if (url.empty() || utm_source.empty() || !Device::IsAndroid()) return url;
  // The escaped %3D and %26 stand for = and &, which keeps the whole campaign text inside the
  // single referrer parameter. Source "s" and medium "m" give
  // "&referrer=utm_source%3Ds%26utm_medium%3Dm". The values are appended as they are, so they must
  // already be fit for a URL.
  url.append("&referrer=utm_source%3D").append(utm_source);
  if (!utm_medium.empty()) url.append("%26utm_medium%3D").append(utm_medium);
  if (!utm_campaign.empty()) url.append("%26utm_campaign%3D").append(utm_campaign);
  return url;
}

std::string GetApplicationMarketURL() { return GetUTMLink(GetApplicationAlias(), "OpenSelf", "daxo_referral", ""); }

std::uint32_t GetVersionNumber() { return GetVersionNumber(Deployment::AppVersion()); }

std::uint32_t GetVersionNumber(std::string_view version_str) {
  std::string digits(version_str);
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  const std::optional<std::int64_t> number = Numbers::ParseLong(digits);
  // The range check comes before the cast, so 4294967296 gives 1 instead of wrapping to 0.
  return number && std::in_range<std::uint32_t>(*number) ? static_cast<std::uint32_t>(*number) : 1;
}

std::optional<std::string> GetStorageIconPath(std::string_view alias) {
  // Aliases come from a server, and this one is about to become a file name.
  const std::string_view name = alias.substr(0, alias.find('/'));
  // The name ends at the first slash, so "abc/def" is stored as "abc.png", but the forbidden
  // characters are looked for in the whole alias.
  if (name.empty() || std::ranges::any_of(alias, [](char c) { return c == '\0' || c == '\\'; })) return std::nullopt;
  const std::string folder = Folders::Data() + "/DaxoPromo/";
  if (!Utils::Try("Create storage icon", [&] { Files::CreateFolder(folder); })) return std::nullopt;
  return fmt::format("{}{}.png", folder, name);
}

}  // namespace Daxo::ConstSettings
