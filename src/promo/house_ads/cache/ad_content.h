#pragma once

#include "framework/basement/utils/enum_names.h"
#include "platform/core/ref.h"

namespace Daxo::ADS::TargetAd {

enum class AdContent { Uncnow = -1, Interstitial = 0, Static = 1, Video = 2, Banner = 3, Rewarded = 4 };

inline std::span<const EnumName> EnumNames(AdContent) {
  using enum AdContent;
  static constexpr EnumName kNames[] = {{Uncnow, "Uncnow"}, {Interstitial, "Interstitial"},
                                        {Static, "Static"}, {Video, "Video"},
                                        {Banner, "Banner"}, {Rewarded, "Rewarded"}};
  return kNames;
}

// The state of an app's image or video. The record stores the numbers.
namespace FileState {

inline constexpr int kInstalled = -2;
inline constexpr int kUnavailable = -1;
inline constexpr int kNotLoaded = 0;
inline constexpr int kReady = 1;
// Told to observers, but never stored.
inline constexpr int kDownloadFailed = 2;

}  // namespace FileState

// Waits for an app's files and icon.
class IContentObserver : public Tracked {
 public:
  virtual void OnImageStateChanged(int state) = 0;
  virtual void OnVideoStateChanged(int state) = 0;
  virtual void OnIconLoaded(bool success) = 0;
};

}  // namespace Daxo::ADS::TargetAd
