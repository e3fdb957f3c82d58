/*
 * Holds what the game knows about its device for one launch. At first use the defaults are
 * overlaid with the settings file, and the locale fills in a language that is still empty. The
 * queries read that shared state afresh on each call, so a change made through Facts() shows at
 * once. The sleep timeout sits beside the facts and is not read from the file.
 */
#include "platform/device/device.h"

#include <span>

#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/device/locale_language.h"
#include "platform/storage/settings_file.h"
#include "platform/storage/text.h"

namespace {

// The position of a name is the value of its enumerator, in both directions. These tables must
// keep the order of DevicePlatform and Reachability.
constexpr std::string_view kPlatformNames[] = {"MacEditor", "WindowsEditor", "Mac", "Windows", "Linux",
                                               "Web",       "WindowsStore",  "IOS", "Android"};
constexpr std::string_view kReachabilityNames[] = {"None", "Mobile", "Wifi"};

// Reads Device.json over the defaults and reports the values that it cannot use.
class FactReader {
 public:
  template <class T>
  void Read(std::string_view key, T& field) const {
    if (!file_[key].ReadInto(field)) Reject(key);
  }

  template <class Enum>
  void Read(std::string_view key, Enum& field, std::span<const std::string_view> names) const {
    // Matches a name whatever its case and turns its position into the enumerator: "ios" is found
    // at 7, which is DevicePlatform::IOS.
    for (size_t i = 0; i < names.size(); ++i) {
      if (!Strings::EqualIgnoringCase(file_[key].Text(), names[i])) continue;
      field = static_cast<Enum>(i);
      return;
    }
    // A missing value quietly keeps the default; one that is present but matches no name is
    // reported, and the default stays too.
    if (file_[key].HasValue()) Reject(key);
  }

 private:
  static void Reject(std::string_view key) { Log::Error("Device.json: the value of \"{}\" is not understood", key); }

  // Loaded once per reader, so all fields of one pass come from the same contents.
  Json file_ = LoadSettingsFile("Device");
};

DeviceFacts LoadFacts() {
  const FactReader file;
  DeviceFacts facts;
  file.Read("platform", facts.platform, kPlatformNames);
  file.Read("language", facts.language);
  file.Read("reachability", facts.reachability, kReachabilityNames);
  file.Read("model", facts.model);
  file.Read("os_version", facts.osVersion);
  file.Read("api_level", facts.apiLevel);
  file.Read("dpi", facts.dpi);
  file.Read("memory_mb", facts.memoryMb);
  file.Read("graphics_memory_mb", facts.graphicsMemoryMb);
  file.Read("max_cube_map_size", facts.maxCubeMapSize);
  file.Read("autorotates", facts.autorotates);
  file.Read("debug_build", facts.debugBuild);
  file.Read("launch_intent", facts.launchIntent);
  file.Read("installed_apps", facts.installedApps);
  file.Read("quality_levels", facts.qualityLevels);
  file.Read("quality_level", facts.qualityLevel);
  // Must come after the file has been read, so that a language set there wins over the locale.
  if (facts.language.empty()) facts.language = LocaleLanguage();
  return facts;
}

struct DeviceState {
  DeviceFacts facts = LoadFacts();
  int sleepTimeout = Device::kSystemSleepTimeout;
};

}  // namespace

namespace Device {

DeviceFacts& Facts() { return PerLaunch<DeviceState>().facts; }
// Overwrites the facts in place, so references from Facts() stay valid, but changes made since the
// last load are lost. The sleep timeout is kept.
void Reload() { Facts() = LoadFacts(); }

DevicePlatform Platform() { return Facts().platform; }
std::string PlatformName(DevicePlatform platform) { return std::string(kPlatformNames[static_cast<int>(platform)]); }
bool IsAndroid() { return Platform() == DevicePlatform::Android; }
bool IsIOS() { return Platform() == DevicePlatform::IOS; }
bool IsMobile() { return IsAndroid() || IsIOS(); }
bool IsEditor() { return Platform() == DevicePlatform::MacEditor || Platform() == DevicePlatform::WindowsEditor; }
bool IsOnline() { return Facts().reachability != Reachability::None; }
bool IsDebugBuild() { return Facts().debugBuild; }
const std::string& Language() { return Facts().language; }

int QualityLevel() { return Facts().qualityLevel; }

void SetQualityLevel(int level) {
  // With the three default levels this accepts 0 to 2.
  if (level >= 0 && level < std::ssize(Facts().qualityLevels)) Facts().qualityLevel = level;
}

int SleepTimeout() { return PerLaunch<DeviceState>().sleepTimeout; }
void SetSleepTimeout(int seconds) { PerLaunch<DeviceState>().sleepTimeout = seconds; }

}  // namespace Device
