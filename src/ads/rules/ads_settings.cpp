/*
 * Keeps the rules in force for the launch and passes changes of the app-wide options on to
 * listeners. Getters and setters work directly on the one shared record, which SetSettings
 * replaces as a whole. Setters that tell listeners store the value first, so a listener that reads
 * it back finds the new one. Muting goes another way: its setter only calls AdsInterop, and
 * OnMuteAdSoundsChanged does the telling.
 */
#include "ads/rules/ads_settings.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "ads/ads_manager.h"
#include "ads/ads_texts.h"
#include "ads/mediation/mediation_manager.h"
#include "ads/rules/ad_network.h"
#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/utils.h"
#include "platform/core/per_launch.h"

namespace Daxo::ADS::AdsSettings {
namespace {

// Some adapters join from their SDK's thread.
template <class Listener>
class Listeners {
 public:
  void Add(Listener* listener) {
    const std::lock_guard lock(mutex_);
    if (listener && std::ranges::count(list_, listener) == 0) list_.push_back(listener);
  }

  void Remove(Listener* listener) {
    const std::lock_guard lock(mutex_);
    std::erase(list_, listener);
  }

  // Walks a copy and holds the lock only while copying, so a listener may add or remove listeners
  // from its callback without a deadlock or a broken iterator. One that joins during the walk is
  // not told this value.
  template <class Value>
  void Tell(void (Listener::*changed)(Value), Value value) {
    for (Listener* listener : Copy()) {
      try {
        // Looks at the list afresh each time, so a listener that an earlier callback removed or
        // destroyed is not called.
        if (std::ranges::count(Copy(), listener) > 0) (listener->*changed)(value);
      } catch (...) {
        // An exception from one listener does not keep the others from being told.
        if (Device::IsDebugBuild()) Utils::LogCaught(error_tag);
      }
    }
  }

 private:
  std::vector<Listener*> Copy() {
    const std::lock_guard lock(mutex_);
    return list_;
  }

  std::mutex mutex_;
  std::vector<Listener*> list_;
};

// The order of the members matters: debugMode is initialised from settings, which must be declared
// before it.
struct State {
  // An editor has no rules of its own, and stands in for Android.
  Rules settings = std::make_shared<Core::AdsSettingsData>(
      Core::AdsSettingsData::GetForPlatform(Device::IsEditor() ? DevicePlatform::Android : Device::Platform()));
  // A copy of the rules' flag, for logging on other threads.
  std::atomic<bool> debugMode = settings->debugMode;
  bool prepare_all_networks = false;
};

Listeners<IOptionsListener>& Options() { return PerLaunch<Listeners<IOptionsListener>>(); }
Listeners<Content::IListener>& Filters() { return PerLaunch<Listeners<Content::IListener>>(); }

// Points into the record in force, so the result must not be kept across SetSettings, which may
// free that record. Null for a network that has no such field.
std::string* AppIdOf(std::string_view network) {
  if (network == AdNetwork::Admob) return &settings()->admob_app_id;
  if (network == AdNetwork::Applovin) return &settings()->applovin_app_id;
  if (network == AdNetwork::IronSource) return &settings()->ironsource_app_id;
  if (network == AdNetwork::DaxoTarget) return &settings()->target_ad_root;
  return nullptr;
}

}  // namespace

const Rules& settings() { return PerLaunch<State>().settings; }

// The rules must not be null, and their flag is read before the pointer is moved away. Refresh
// comes last, so that the remote intervals are laid over the new record and not the old one.
void SetSettings(Rules rules) {
  PerLaunch<State>().debugMode = rules->debugMode;
  PerLaunch<State>().settings = std::move(rules);
  Remote::Refresh();
}

IOptionsListener::~IOptionsListener() { RemoveOptionsListener(this); }
void AddOptionsListener(IOptionsListener* listener) { Options().Add(listener); }
void RemoveOptionsListener(IOptionsListener* listener) { Options().Remove(listener); }

void SetConsent(bool consent) {
  // Has to be asked before the consent is stored: storing turns the waiting value 2 into 0 or 1,
  // so later calls do not start the mediation again. Loading is put off to the next frame, when
  // the new consent is in place.
  if (IsWaitConsentToInitialize()) {
    AdsManager::Log("Initialize on set first consent state");
    NextFrameCall::Add(&Core::MediationManager::LoadProvidersInfo);
  }
  AdsManager::Log("Consent changed to " + FlagText(consent));
  settings()->ask_consent = consent;
  Options().Tell(&IOptionsListener::OnConsentChanged, consent);
}

// Only 1 is consent; 0 and the waiting value 2 both give false.
bool GetConsent() { return settings()->ask_consent == 1; }
bool IsWaitConsentToInitialize() { return settings()->ask_consent == Core::AdsSettingsData::kWaitForConsent; }

void SetNativeDebug(bool debug) {
  AdsManager::LogWarning("Native debug mode changed to " + FlagText(debug));
  // Sets both copies, as IsNativeDebugEnabled reads the atomic one and not the rules.
  PerLaunch<State>().debugMode = settings()->debugMode = debug;
  Options().Tell(&IOptionsListener::OnNativeDebugChanged, debug);
}

bool IsNativeDebugEnabled() { return PerLaunch<State>().debugMode; }

void SetMutedAdSounds(bool muted) { AdsInterop::SetMutedAdSounds(muted); }
bool IsMutedAdSounds() { return AdsInterop::IsMutedAdSounds(); }

void OnMuteAdSoundsChanged(bool muted) {
  AdsManager::Log("Mute ad changed to " + FlagText(muted));
  Options().Tell(&IOptionsListener::OnMuteAdSoundsChanged, muted);
}

Core::LoadingManagerMode loadingMode() { return settings()->loadingMode; }
void SetLoadingMode(Core::LoadingManagerMode mode) { settings()->loadingMode = mode; }

bool forcePrepareAllNetworksMode() { return PerLaunch<State>().prepare_all_networks; }

void SetForcePrepareAllNetworksMode(bool on) {
  PerLaunch<State>().prepare_all_networks = on;
  Core::MediationManager::CallUpdateManagers();
}

void SetInterstitialInterval(float seconds) {
  // No interval is negative, so getting back the fallback of -1 means that the remote settings
  // define none. A remote 0 is a defined value and blocks the change as well.
  if (Remote::GetInterstitialInterval(-1) >= 0) {
    return AdsManager::Log("Interstitial Interval failed to change as defined by RemoteSettings.");
  }
  settings()->interstitial_delay = seconds;
}

void SetRewardedVideoInterval(float seconds) {
  if (Remote::GetRewardedVideoInterval(-1) >= 0) {
    return AdsManager::Log("Rewarded video Interval failed to change as defined by RemoteSettings.");
  }
  settings()->rewarded_video_delay = seconds;
}

float GetInterstitialInterval() { return settings()->interstitial_delay; }
float GetRewardedVideoInterval() { return settings()->rewarded_video_delay; }

std::string FindAppIDForNetwork(std::string_view network) {
  const std::string* id = AppIdOf(network);
  return id ? *id : "";
}

void SetAppIdForNetwork(std::string_view network, std::string appId) {
  if (std::string* id = AppIdOf(network)) *id = std::move(appId);
}

// Runs while State is still being built if no rules file was shipped, so it must not call
// settings().
std::string FindDemoAppIDForNetwork(std::string_view network, DevicePlatform platform) {
  const bool ios = platform == DevicePlatform::IOS;
  if (network == AdNetwork::Admob && (ios || platform == DevicePlatform::Android)) {
    return Deployment::Value("demo_credentials")[network][ios ? "ios_app_id" : "android_app_id"].Text();
  }
  AdsManager::LogError(fmt::format("Not found Demo {} App Id for {}", network, Device::PlatformName(platform)));
  return "";
}

// The first match wins. The pointer belongs to the provider list and must not outlive its entry.
// Entries can be null, as the JSON list may hold nulls.
IMediationInfo* FindMediationInfo(std::string_view identifier) {
  if (!settings()->providers) return nullptr;
  for (const auto& entry : *settings()->providers) {
    if (entry && entry->identifier() == identifier) return entry.get();
  }
  return nullptr;
}

void SetLocation(std::string location) { settings()->Location = std::move(location); }
std::string GetLocation() { return settings()->Location; }

namespace Content {

IListener::~IListener() { RemoveFiltersListener(this); }
void AddFiltersListener(IListener* listener) { Filters().Add(listener); }
void RemoveFiltersListener(IListener* listener) { Filters().Remove(listener); }

bool IsTaggedForChildren() { return settings()->children_tagged == 1; }
bool IsDesignedForFamilies() { return settings()->for_families == 1; }
ContentRating GetContentRating() { return settings()->ratingFilter; }

// Stored as 1 or 0 in the record. Fetched rules that leave the key out copy the choice from there,
// while rules that have the key replace it.
void SetTaggedForChildren(bool tagged) {
  settings()->children_tagged = tagged;
  Filters().Tell(&IListener::OnTaggedForChildrenChanged, tagged);
}

void SetDesignedForFamilies(bool designed) {
  settings()->for_families = designed;
  Filters().Tell(&IListener::OnDesignedForFamiliesChanged, designed);
}

void SetContentRating(ContentRating rating) {
  settings()->ratingFilter = rating;
  Filters().Tell(&IListener::OnRatingFilterChanged, rating);
}

}  // namespace Content
}  // namespace Daxo::ADS::AdsSettings
