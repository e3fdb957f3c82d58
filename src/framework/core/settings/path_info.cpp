/*
 * Builds resource names through BuildResource and bundle addresses through the Path overloads,
 * each of which fills in more parts and passes them to the longest one. Both kinds start from Root
 * and end with FileName. When the prefix is "main", Root reads the project settings and may
 * thereby load them.
 */
#include "framework/core/settings/path_info.h"

#include "framework/core/settings/daxo_settings.h"
#include "platform/storage/bundles.h"
#include "platform/storage/text.h"

namespace Daxo {
namespace {

// An empty name adds no separator, so optional folders can be joined without leaving a double one.
std::string AsFolder(const std::string& name) { return name.empty() ? "" : name + PathInfo::separator; }

// An editor shares its name with the desktop player of the same system, so both look in the same
// folder.
std::string UnifiedName(DevicePlatform platform) {
  switch (platform) {
    case DevicePlatform::MacEditor:
    case DevicePlatform::Mac:
      return PathInfo::osx_standalone_unified;
    case DevicePlatform::WindowsEditor:
    case DevicePlatform::Windows:
      return PathInfo::windows_standalone_unified;
    case DevicePlatform::IOS:
      return PathInfo::ios_unified;
    case DevicePlatform::Android:
      return PathInfo::android_unified;
    default:
      return Device::PlatformName(platform);
  }
}

}  // namespace

const std::string& PathInfo::Root() const {
  return IsUnique() ? prefix : DaxoSettings::settings().global_bundle_storage_path;
}

std::string PathInfo::FileName(Language lang) const {
  return lang == Language::None ? postfix : Strings::ToLower(Utils::NameOf(lang)) + postfix;
}

std::string PathInfo::BuildResource(Language lang, bool allow_local_lang, bool force_local) const {
  return GetRootResource(lang, allow_local_lang, force_local) + FileName(lang);
}

std::string PathInfo::GetRootResource(Language lang, bool allow_local_lang, bool force_local) const {
  const std::string& root = Root();
  if (!force_local && !(allow_local_lang && Languages::IndexOfLocalStorage(lang) >= 0)) return root;
  const size_t last = root.rfind(separator);
  // At 0 there is nothing before the separator, and last - 1 would wrap round and find the same
  // one again.
  if (last == std::string::npos || last == 0) return root;
  // "a/b/c" becomes "b/c". With no earlier separator rfind gives npos, and npos + 1 is 0, so
  // "LanguageText/Text" stays whole.
  return root.substr(root.rfind(separator, last - 1) + 1);
}

std::string PathInfo::Path(Language lang) const {
  return Path(lang, GetPlatformFolderName(), DaxoSettings::settings().global_assets_version_folder());
}

std::string PathInfo::Path(Language lang, const std::string& platform, const std::string& version) const {
  return Path(lang, Bundles::ShippedFolder(), platform, version);
}

std::string PathInfo::Path(Language lang, const std::string& local_root, const std::string& platform,
                           const std::string& version, bool allow_local_lang) const {
  // An empty root is local for every language, even when allow_local_lang is false.
  const bool local = Root().empty() || (allow_local_lang && Languages::IndexOfLocalStorage(lang) >= 0);
  if (local) return AsFolder(local_root) + AsFolder(platform) + FileName(lang);
  // The root is joined as it is, so it must end in a separator itself: "r/", "AndroidBundles" and
  // "5" give "r/AndroidBundles/5/" before the file name.
  return Root() + AsFolder(platform) + AsFolder(version) + FileName(lang);
}

std::string PathInfo::GetPlatformFolderName(DevicePlatform platform) { return UnifiedName(platform) + postfix_bundles; }

void PathInfo::ClearOtherCachedVersions(const std::string& bundle, std::uint32_t version) {
  // Passes on only what follows the last separator; a name without one goes whole, as npos + 1 is
  // 0.
  Bundles::KeepOnlyVersion(bundle.substr(bundle.rfind(separator) + 1), version);
}

}  // namespace Daxo
