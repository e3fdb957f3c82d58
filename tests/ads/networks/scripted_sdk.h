#pragma once

#include <fmt/core.h>

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "framework/basement/ads/ad_types.h"

// What every scripted SDK shares: it notes what the adapter asks, and tells a test's story in its own events.
class ScriptedSdk {
 public:
  using AdType = Daxo::ADS::AdType;
  using Text = const std::string&;
  enum class Act { Load, NoFill, Open, Click, Reward, Close };

  struct Slot {
    // The placement last asked for.
    std::string id;
    int loads = 0;
    int shows = 0;
    std::atomic<bool> held = false;
  };

  virtual ~ScriptedSdk() = default;

  virtual void FinishStart() {}

  void Perform(AdType type, Act act) {
    if (act == Act::Load || act == Act::Close) Of(type).held = act == Act::Load;
    Raise(type, act, std::string(Of(type).id));
  }

  Slot& Of(AdType type) { return slots_.at(static_cast<int>(type)); }

  // The calls since the last time, besides those that the slots count.
  std::string Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(calls_, {});
  }

  std::atomic<bool> bannerOnScreen = false;

 protected:
  virtual void Raise(AdType type, Act act, Text id) = 0;

  template <class... Args>
  void Note(fmt::format_string<const Args&...> format, const Args&... args) {
    const std::lock_guard lock(mutex_);
    calls_ += (calls_.empty() ? "" : ", ") + fmt::format(format, args...);
  }

  void NoteLoad(AdType type, Text id = "") {
    Of(type).id = id;
    ++Of(type).loads;
  }

  void NoteShow(AdType type) {
    ++Of(type).shows;
    if (type == AdType::Small) bannerOnScreen = true;
  }

  void DropBanner() { bannerOnScreen = Of(AdType::Small).held = false; }

  template <class Format>
  static AdType TypeOf(Format format) {
    if (format == Format::Rewarded) return AdType::Rewarded;
    return format == Format::Interstitial ? AdType::Interstitial : AdType::Small;
  }

 private:
  std::array<Slot, 3> slots_;
  std::mutex mutex_;
  std::string calls_;
};
