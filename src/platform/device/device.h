#pragma once

#include <string>
#include <vector>

enum class DevicePlatform { MacEditor, WindowsEditor, Mac, Windows, Linux, Web, WindowsStore, IOS, Android };
enum class Reachability { None, Mobile, Wifi };

// What the device reports. Device.json sets each field under its snake_case name.
struct DeviceFacts {
  DevicePlatform platform = DevicePlatform::Android;
  std::string language;  // An English name such as "Russian"; from the locale unless set.
  Reachability reachability = Reachability::Wifi;
  std::string model = "Desktop";
  std::string osVersion = "13.0";
  int apiLevel = 33;
  float dpi = 160;
  int memoryMb = 4096;
  int graphicsMemoryMb = 1024;
  int maxCubeMapSize = 4096;
  bool autorotates = true;  // The screen may turn between landscape and portrait.
  bool debugBuild = false;
  std::string launchIntent;
  std::vector<std::string> installedApps;
  std::vector<std::string> qualityLevels = {"Low", "Medium", "High"};
  int qualityLevel = 2;
};

namespace Device {

// Changeable, since a device's network comes and goes.
DeviceFacts& Facts();
// The file is read at first use, and again by this.
void Reload();

DevicePlatform Platform();
std::string PlatformName(DevicePlatform platform = Platform());  // As in the enumeration.
bool IsAndroid();
bool IsIOS();
bool IsMobile();
bool IsEditor();
bool IsOnline();
bool IsDebugBuild();
const std::string& Language();

int QualityLevel();
void SetQualityLevel(int level);  // A level that the device lacks is ignored.

// Seconds without a touch until the screen may sleep, or one of these.
inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepTimeout = -2;
int SleepTimeout();
void SetSleepTimeout(int seconds);

}  // namespace Device
