/*
 * Serves banners, interstitials and rewarded ads by zone through an SDK that reports events as
 * text. Each unit enters itself under its zone id in the per-launch Zones map when it connects.
 * One listener component receives all the texts, takes the zone from the end of each and calls the
 * matching unit. Banners also keep a timer that changes their content while on air. InitMain sets
 * the key and starts the SDK, then passes on the options in force and registers for their changes.
 */
#include "ads/networks/app_lovin_provider.h"

#include <algorithm>
#include <map>

#include "ads/ads_texts.h"
#include "ads/networks/common/banner_places.h"
#include "ads/networks/common/network_unit.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/scene/component.h"
#include "platform/scene/stage.h"
#include "platform/sdk/app_lovin_sdk.h"

namespace Daxo::ADS::Mediation {
namespace {

using Sdk = AppLovinSdk;

struct AppLovinParams {
  void Read(const Json& record) {
    ReadField(record, "SDK_KEY", SDK_KEY);
    ReadField(record, "banner_zoneID", banner_zoneID);
    ReadField(record, "inter_zoneID", inter_zoneID);
    ReadField(record, "reward_zoneID", reward_zoneID);
  }

  std::string SDK_KEY;
  std::string banner_zoneID;
  std::string inter_zoneID;
  std::string reward_zoneID;
};

// By zone id. For the main thread, where the SDK's texts arrive.
struct Zones {
  std::map<std::string, AdAgent*> agents;
};

class IAppLovinAgent {
 public:
  virtual void LoadNext() = 0;

 protected:
  ~IAppLovinAgent() = default;
};

template <class Base>
class ZoneAgent : public NetworkUnit<AppLovinProvider, Base>, public IAppLovinAgent {
 public:
  ZoneAgent(std::string zone, Sdk::Format format)
      : zoneID(RequireId(std::move(zone), "Empty adZones")), format_(format) {}

  void Connect() override {
    // A text names only its zone, so two units on one zone couldn't be told apart; the second one
    // is refused.
    if (!PerLaunch<Zones>().agents.emplace(zoneID, this).second) {
      throw std::invalid_argument("Zone " + zoneID + " already exist");
    }
  }

 protected:
  void LoadNext() override { Sdk::Get().Load(format_, zoneID); }
  bool IsAdReady() override { return Sdk::Get().IsReady(format_, zoneID); }
  void ShowAd() override { Sdk::Get().Show(format_, zoneID); }

  const std::string zoneID;

 private:
  const Sdk::Format format_;
};

class BannerAgent final : public ZoneAgent<AdBannerOrientationAgent> {
 public:
  explicit BannerAgent(std::string zone) : ZoneAgent(std::move(zone), Sdk::Format::Banner) {}

 private:
  static constexpr float kLeastSecondsOnAir = 10;

  // Returns the reason for a refusal, or an empty text once the request is under way. The SDK is
  // told to move the banner only when the wanted position differs from the loaded one. An ad that
  // is ready is reported at once instead of being loaded again.
  std::string RequestAd() override {
    size_ok = GetSize() == AdSize::Standard_banner_320x50();
    if (!size_ok) return "NotSupportedSize";
    // Taken off air first, so that OnAdLoaded doesn't put the new content on screen before ShowAd
    // is called.
    HideAd();
    if (GetPosition() != loadedPosition) {
      const std::optional<BannerPlace> place = PlaceOf(GetPosition());
      if (!place) return "NotSupportedPosition";
      MoveTo(*place);
    }
    KeepWantedPlacement();
    IsAdReady() ? OnAdLoaded() : LoadNext();
    return "";
  }

  // A place that is neither left nor right is centred, and one that isn't at the top goes to the
  // bottom: TopRight gives kRight and kTop, Bottom gives kCentre and kBottom.
  static void MoveTo(BannerPlace place) {
    using enum BannerPlace;
    const bool left = place == TopLeft || place == BottomLeft;
    const bool right = place == TopRight || place == BottomRight;
    const bool top = place == Top || place == TopLeft || place == TopRight;
    const int x = left ? Sdk::kLeft : (right ? Sdk::kRight : Sdk::kCentre);
    Sdk::Get().PlaceBanner(x, top ? Sdk::kTop : Sdk::kBottom);
  }

  // The SDK answers by zone and isn't told the wanted size, so a refused size has to be remembered
  // here.
  bool IsAdReady() override { return size_ok && ZoneAgent::IsAdReady(); }
  bool IsAdCached() override { return size_ok && ZoneAgent::IsAdCached(); }

  void ShowAd() override {
    Log(zoneID + "\tShowAd with onAir " + FlagText(on_air));
    // Showing a banner that is already on air neither renders it again nor restarts its timer.
    if (!on_air) Render();
  }

  void Render() {
    SetOnAir(true);
    ZoneAgent::ShowAd();
  }

  void HideAd() override {
    if (!on_air) return;
    Log(zoneID + "\tHideAd");
    SetOnAir(false);
    Sdk::Get().HideBanner();
  }

  // Stops the old timer in either case, so there is never more than one counting.
  void SetOnAir(bool value) {
    Log(zoneID + "\tSet onAir " + FlagText(value));
    on_air = value;
    refresh_timer.Stop();
    if (!on_air) return;
    // Leaves at least 10 seconds before the next change. With an interval of 30 and 27 seconds
    // counted, the count goes back to 20; with an interval of 5 it goes to -5, which again leaves
    // 10.
    on_air_time = std::min(on_air_time, refreshInterval - kLeastSecondsOnAir);
    refresh_timer = DelayedCallHandler::InvokeRepeating({this, &BannerAgent::CountSecondOnAir}, 1, /*realtime=*/false,
                                                        /*undestroyable=*/true);
  }

  // Runs once a second while on air. At the interval the count starts over and the timer stops, to
  // run again only when SetOnAir(true) is called.
  void CountSecondOnAir() {
    if (++on_air_time < refreshInterval) return;
    on_air_time = 0;
    refresh_timer.Stop();
    Log(zoneID + "\tChange content after time passed");
    LoadNext();
  }

  void OnAdLoaded() override {
    // Content that arrives for a banner on air is rendered right away, which also restarts the
    // timer.
    if (on_air) Render();
    ZoneAgent::OnAdLoaded();
  }

  // Showing and closing are only logged for a banner and don't reach the base class.
  void OnAdShown() override { Log("OnAdShown banner"); }
  void OnAdClosed() override { Log("OnAdClosed banner"); }
  void OnOrientationChanged() override { OnAdShouldReload(); }

  void Dispose() override {
    ZoneAgent::Dispose();
    HideAd();
  }

  bool size_ok = false;
  bool on_air = false;
  // Adds up over several showings.
  float on_air_time = 0;
  RoutineHandle refresh_timer;
};

class InterstitialAgent : public ZoneAgent<AdAgent> {
 public:
  explicit InterstitialAgent(std::string zone, Sdk::Format format = Sdk::Format::Interstitial)
      : ZoneAgent(std::move(zone), format) {}

 private:
  // Asks the SDK every time, without the banner's check for an ad that is ready.
  std::string RequestAd() override {
    LoadNext();
    return "";
  }
};

class RewardedAgent final : public InterstitialAgent {
 public:
  explicit RewardedAgent(std::string zone) : InterstitialAgent(std::move(zone), Sdk::Format::Rewarded) {}
};

// Turns the SDK's texts into the reports of the units.
class AppLovinEventListener final : public Component {
 public:
  void onAppLovinEventReceived(const std::string& text) {
    Log::Debug("AppLovin event received: {}", text);
    const auto& agents = PerLaunch<Zones>().agents;
    // The zone is what follows the last bar: "a|b|zone1" gives "zone1". A text without a bar is
    // looked up whole, and an unknown zone is logged but otherwise ignored.
    const std::size_t bar = text.rfind('|');
    const auto found = agents.find(bar == std::string::npos ? text : text.substr(bar + 1));
    if (found != agents.end()) Report(text, *found->second);
  }

 private:
  // The first matching word decides. LOAD together with FAIL reports no fill, and LOAD alone
  // reports success. DISPLAYFAILED contains neither DISPLAYED nor LOAD, so it gets to the last
  // test, where it closes the ad that couldn't be shown.
  static void Report(const std::string& text, AdAgent& unit) {
    const auto has = [&](const char* word) { return text.find(word) != std::string::npos; };
    if (has("DISPLAYED")) return unit.OnAdShown();
    if (has("HIDDEN")) return unit.OnAdClosed();
    if (has("LOAD")) {
      // A banner on screen reloads without the mediation having asked.
      if (unit.IsLoading()) unit.OnAdReadyChanged(!has("FAIL"), kNoFill, AdAgent::kRetryAfterInterval);
      return;
    }
    if (has("APPROVED")) return unit.OnAdCompleted();
    if (has("CLICKED")) return unit.OnAdClicked();
    if (has("DISPLAYFAILED")) unit.OnAdClosed();
  }
};

void Set(Sdk::Switch which, bool on) { Sdk::Get().Set(which, SwitchText(on)); }

}  // namespace

void AppLovinProvider::PrepareSettings(IMediationInfo& info) {
  info.SetLoadingModeDefault(LoadingNetMode::SingleRequest);
  // The first entry that has a zone supplies both the key and the demo flag. Once a key is known,
  // further entries change neither.
  if (!AdsSettings::FindAppIDForNetwork(Name()).empty()) return;
  const auto params = ParamsOf<AppLovinParams>(info);
  if (params.banner_zoneID.empty() && params.inter_zoneID.empty() && params.reward_zoneID.empty()) return;
  is_demo = info.IsDemo();
  AdsSettings::SetAppIdForNetwork(Name(), params.SDK_KEY);
}

void AppLovinProvider::InitMain(IAdProviderListener& listener) {
  const std::string key = AdsSettings::FindAppIDForNetwork(Name());
  if (key.empty()) return listener.OnInitialized(false, "SDK Key Not found");
  Sdk& sdk = Sdk::Get();
  auto& receiver = Stage::Persistent().Child("[Applovin]EventLisntener").Add<AppLovinEventListener>();
  sdk.SetKey(key);
  sdk.Start();
  // Here and below only options that are on are sent, leaving the SDK's defaults for the rest; the
  // listeners added at the end bring later changes in both directions.
  if (AdsSettings::IsNativeDebugEnabled()) OnNativeDebugChanged(true);
  sdk.SendEventsTo({&receiver, &AppLovinEventListener::onAppLovinEventReceived});
  if (is_demo) Set(Sdk::Switch::TestAds, true);
  if (AdsSettings::Content::IsTaggedForChildren()) OnTaggedForChildrenChanged(true);
  if (AdsSettings::GetConsent()) OnConsentChanged(true);
  if (AdsSettings::IsMutedAdSounds()) OnMuteAdSoundsChanged(true);
  AdsSettings::AddOptionsListener(this);
  AdsSettings::Content::AddFiltersListener(this);
  ReportStartAfter(listener);
}

std::unique_ptr<AdBannerAgent> AppLovinProvider::InitBanner(const IMediationInfo& info) {
  return MakeUnit<BannerAgent>(ParamsOf<AppLovinParams>(info).banner_zoneID);
}

std::unique_ptr<AdAgent> AppLovinProvider::InitInterstitial(const IMediationInfo& info) {
  return MakeUnit<InterstitialAgent>(ParamsOf<AppLovinParams>(info).inter_zoneID);
}

std::unique_ptr<AdAgent> AppLovinProvider::InitRewarded(const IMediationInfo& info) {
  return MakeUnit<RewardedAgent>(ParamsOf<AppLovinParams>(info).reward_zoneID);
}

void AppLovinProvider::OnConsentChanged(bool consent) { Set(Sdk::Switch::HasUserConsent, consent); }
void AppLovinProvider::OnNativeDebugChanged(bool debug) { Set(Sdk::Switch::VerboseLogging, debug); }
void AppLovinProvider::OnMuteAdSoundsChanged(bool muted) { Set(Sdk::Switch::Muted, muted); }
void AppLovinProvider::OnTaggedForChildrenChanged(bool forChildren) {
  Set(Sdk::Switch::AgeRestrictedUser, forChildren);
}

}  // namespace Daxo::ADS::Mediation
