#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "framework/core/localization/languages.h"
#include "platform/device/device.h"

namespace Daxo {

// Where the per-language files of one kind lie: a root, then the language's name in lower case, then a postfix.
class PathInfo {
 public:
  using Language = Languages::Language;

  static constexpr char postfix_bundles[] = "Bundles";
  static constexpr char osx_standalone_unified[] = "StandaloneOSX";
  static constexpr char windows_standalone_unified[] = "StandaloneWindows";
  static constexpr char android_unified[] = "Android";
  static constexpr char ios_unified[] = "iOS";
  static constexpr char separator[] = "/";
  static constexpr char main_project_folder[] = "main";
  static constexpr std::uint32_t without_version_folder = 0xFFFFFFFF;

  PathInfo() = default;
  PathInfo(std::string prefix, std::string postfix) : prefix(std::move(prefix)), postfix(std::move(postfix)) {}
  // A template, so that a literal postfix in the form above is not taken for the flag.
  template <std::same_as<bool> Flag = bool>
  explicit PathInfo(std::string postfix, Flag unique = true) : postfix(std::move(postfix)) {
    SetUnique(unique);
  }

  bool IsUnique() const { return prefix != main_project_folder; }
  void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }
  bool IsHttps() const { return prefix.starts_with("https://"); }

  // For a language that ships with the app, only the root's last two segments count: they name a resource.
  std::string BuildResource(Language lang, bool allow_local_lang = true, bool force_local = false) const;
  std::string GetRootResource(Language lang, bool allow_local_lang = true, bool force_local = false) const;

  // The address of a bundle: remote with a version folder, or local without one.
  std::string Path(Language lang = Language::None) const;
  std::string Path(Language lang, const std::string& platform, const std::string& version) const;
  std::string Path(Language lang, const std::string& local_root, const std::string& platform,
                   const std::string& version, bool allow_local_lang = true) const;
  std::string ToString() const { return Path(Language::None, "", "", ""); }

  static std::string GetPlatformFolderName(DevicePlatform platform = Device::Platform());
  static void ClearOtherCachedVersions(const std::string& bundle, std::uint32_t version);

  bool operator==(const PathInfo&) const = default;

  // "main" stands for the settings' storage path; empty means local only.
  std::string prefix;
  std::string postfix;

 private:
  const std::string& Root() const;
  std::string FileName(Language lang) const;
};

namespace AssetBundles {

class PathToBundle : public PathInfo {
 public:
  using PathInfo::PathInfo;
};

}  // namespace AssetBundles
}  // namespace Daxo
