/*
 * Serves ironSource ads: one banner for the whole launch, and interstitial and rewarded units told
 * apart by instance ID. PrepareSettings stores the app key in the ads settings, where InitMain and
 * the banner's Connect read it. InitMain starts the two full-screen formats, and the banner format
 * starts when a banner unit connects. Unsupported placements are refused before they reach the
 * SDK, and failed loads are retried after a delay that depends on the error.
 */
#include "ads/networks/iron_source_provider.h"

#include "ads/networks/common/banner_places.h"
#include "ads/networks/common/network_unit.h"
#include "framework/basement/agents/application_event_agent.h"
#include "framework/basement/utils/native_utils.h"
#include "platform/core/per_launch.h"
#include "platform/device/remote_settings.h"
#include "platform/sdk/iron_source_sdk.h"

namespace Daxo::ADS::Mediation {
namespace {

using Sdk = IronSourceSdk;

struct IronSourceParams {
  void Read(const Json& record) {
    ReadField(record, "appId", appId);
    ReadField(record, "banner_Placement", banner_Placement);
    ReadField(record, "inter_Id", inter_Id);
    ReadField(record, "reward_Id", reward_Id);
  }

  std::string appId;
  std::string banner_Placement;
  std::string inter_Id;
  std::string reward_Id;
};

constexpr float kStartSeconds = 1;
constexpr float kErrorDelay = 5;
constexpr float kMissingInstanceDelay = 120;
constexpr float kSecondsToDestroyBanner = 0.5f;
constexpr float kFirstFilteredApiLevel = 28;

std::string AppKey() { return AdsSettings::FindAppIDForNetwork(IronSourceProvider::Name()); }

// No fill waits the usual retry interval under the common text; any other error keeps the SDK's
// text and uses the delay of 5.
void ReportLoadError(AdAgent& unit, const Sdk::Error& error) {
  if (error.code == Sdk::Error::kNoFill) return unit.OnAdFailedToLoad(kNoFill, AdAgent::kRetryAfterInterval);
  unit.OnAdFailedToLoad(error.text, kErrorDelay);
}

// Only these four sizes have a counterpart; for the rest RequestAd refuses the load.
std::optional<Sdk::BannerSize> SdkSizeOf(AdSize size) {
  if (size == AdSize::Standard_banner_320x50()) return Sdk::BannerSize::Standard;
  if (size == AdSize::Large_banner_320x100()) return Sdk::BannerSize::Large;
  if (size == AdSize::IAB_medium_rectangle_300x250()) return Sdk::BannerSize::Rectangle;
  if (size == AdSize::Smart_banner()) return Sdk::BannerSize::Smart;
  return std::nullopt;
}

class BannerAgent final : public NetworkUnit<IronSourceProvider, AdBannerAgent> {
 public:
  explicit BannerAgent(std::string placement) : placementId(std::move(placement)) {}

  void Connect() override {
    // The SDK's banner events carry no placement, so two units could not tell their events apart.
    // A second one throws here, before it has subscribed to anything.
    Ref<BannerAgent>& instance = PerLaunch<TheOnlyBanner>().instance;
    if (instance) throw std::logic_error("Instance already exist");
    instance = this;
    Sdk& sdk = Sdk::Get();
    sdk.Start(AppKey(), Sdk::Format::Banner);
    sdk.bannerLoaded += [this] {
      created = true;
      OnAdLoaded();
    };
    sdk.bannerClicked += [this] { OnAdClicked(); };
    sdk.bannerLoadFailed += [this](const Sdk::Error& error) { ReportLoadError(*this, error); };
  }

 private:
  struct TheOnlyBanner {
    Ref<BannerAgent> instance;
  };

  std::string RequestAd() override {
    const std::optional<BannerEdge> edge = EdgeOf(GetPosition());
    const std::optional<Sdk::BannerSize> size = SdkSizeOf(GetSize());
    // Set before the early returns, so that after a refused request IsAdCached is false even if an
    // older banner is still loaded.
    sizeAndPosOk = edge && size;
    if (!edge) return "Not supported postion";
    if (!size) return "Not supported size";
    KeepWantedPlacement();
    // A new edge or size always loads again. With both unchanged, a running load is left to
    // finish, a ready banner is reported at once, and anything else starts a load.
    if (edge != loadedPositionIR || size != loadedSizeIR) {
      loadedPositionIR = edge;
      loadedSizeIR = size;
      LoadBanner();
    } else if (!IsLoading()) {
      IsAdReady() ? OnAdLoaded() : LoadBanner();
    }
    return "";
  }

  void LoadBanner() {
    Sdk& sdk = Sdk::Get();
    // Replacing a banner takes two passes. Moving from top to bottom, the first finds `created`
    // true, clears it, destroys the old banner and returns; half a second later the second finds
    // it false and loads. That pass reads the size and edge afresh, so it uses the newest ones.
    if (created.exchange(false)) {
      sdk.DestroyBanner();
      DelayedCallHandler::DelayedCall({this, &BannerAgent::LoadBanner}, kSecondsToDestroyBanner);
      return;
    }
    created = true;
    // Both optionals must have values here; RequestAd fills them before its first call.
    sdk.LoadBanner(*loadedSizeIR, *loadedPositionIR, placementId);
    // A loaded banner stays hidden until ShowAd.
    sdk.HideBanner();
  }

  bool IsAdCached() override { return sizeAndPosOk && AdAgent::IsAdCached(); }
  void ShowAd() override { Sdk::Get().ShowBanner(); }
  void HideAd() override { Sdk::Get().HideBanner(); }

  void Dispose() override {
    HideAd();
    created = false;
    Sdk::Get().DestroyBanner();
    AdBannerAgent::Dispose();
  }

  const std::string placementId;
  std::optional<Sdk::BannerSize> loadedSizeIR;
  std::optional<BannerEdge> loadedPositionIR;
  bool sizeAndPosOk = false;
  // The SDK has a banner, or is loading one.
  std::atomic<bool> created = false;
};

class FullScreanAgent : public NetworkUnit<IronSourceProvider> {
 protected:
  // An empty instance ID throws, since events are matched to the unit by it.
  FullScreanAgent(std::string instance, Sdk::Format format)
      : id(RequireId(std::move(instance), "Empty Id")), format_(format) {}

  void Follow(Sdk::FullScreenEvents& events) {
    events.loaded += OnlyFor(id, [this] { OnAdLoaded(); });
    events.opened += OnlyFor(id, [this] { OnAdShown(); });
    events.clicked += OnlyFor(id, [this] { OnAdClicked(); });
    events.closed += OnlyFor(id, [this] { OnAdClosed(); });
    events.loadFailed += OnlyFor(id, [this](const Sdk::Error& error) { OnLoadFailed(error); });
    // A failed show drops the ad and then reports a close, so the caller is not left waiting for
    // its end.
    events.showFailed += OnlyFor(id, [this](const Sdk::Error& error) {
      Warning("Show Failed " + error.text);
      Dispose();
      OnAdClosed();
    });
  }

  const std::string id;

 private:
  void OnLoadFailed(const Sdk::Error& error) {
    // Only the bad-instance code is handled here. If its text says the instance does not exist,
    // the delay is 120, as a quick retry is unlikely to help; otherwise it is the usual interval.
    if (error.code != Sdk::Error::kBadInstance) return ReportLoadError(*this, error);
    const bool missing = error.text.find("does not exist") != std::string::npos;
    Fail(error.text, missing ? kMissingInstanceDelay : kRetryAfterInterval);
  }

  std::string RequestAd() override {
    Sdk::Get().Load(format_, id);
    return "";
  }

  // Both must agree: the unit's own record of a cached ad and the SDK's present answer for this
  // instance.
  bool IsAdReady() override { return IsAdCached() && Sdk::Get().IsReady(format_, id); }
  void ShowAd() override { Sdk::Get().Show(format_, id); }

  const Sdk::Format format_;
};

class InterstitialAgent final : public FullScreanAgent {
 public:
  explicit InterstitialAgent(std::string instance) : FullScreanAgent(std::move(instance), Sdk::Format::Interstitial) {}

  void Connect() override { Follow(Sdk::Get().interstitial); }
};

class RewardedAgent final : public FullScreanAgent {
 public:
  explicit RewardedAgent(std::string instance) : FullScreanAgent(std::move(instance), Sdk::Format::Rewarded) {}

  void Connect() override {
    Follow(Sdk::Get().rewarded);
    Sdk::Get().rewardEarned += OnlyFor(id, [this] { OnAdCompleted(); });
  }
};

void ForwardPause(bool paused) { Sdk::Get().SetAppPaused(paused); }

}  // namespace

std::string IronSourceProvider::Version() { return Sdk::Get().Version(); }

// Limits full-screen units on Android; banners do not ask. With the remote flag off, level 27
// passes and level 28 does not; with it on, every level passes. Other platforms always pass.
bool IronSourceProvider::IsValidOS() {
  return Device::Platform() != DevicePlatform::Android || RemoteSettings::GetBool("os_isad_filter", false) ||
         Utility::NativeUtils::GetSystemVersion() < kFirstFilteredApiLevel;
}

void IronSourceProvider::PrepareSettings(IMediationInfo& info) {
  info.SetLoadingModeDefault(LoadingNetMode::SingleRequest);
  // Written only while no key is known, so the first entry with a key settles it for the launch
  // and a key already in the settings wins.
  if (AppKey().empty()) AdsSettings::SetAppIdForNetwork(Name(), ParamsOf<IronSourceParams>(info).appId);
}

void IronSourceProvider::InitMain(IAdProviderListener& listener) {
  if (AppKey().empty()) return listener.OnInitialized(false, "Empty App ID");
  Sdk& sdk = Sdk::Get();
  // Forwarding pauses is on unless the remote setting turns it off.
  if (RemoteSettings::GetBool("pause_isad_controll", true)) ApplicationEventAgent::OnPause() += &ForwardPause;
  sdk.StartOnDemand(AppKey(), {Sdk::Format::Interstitial, Sdk::Format::Rewarded});
  // The handlers are called directly to send the current values, since the subscription below is
  // there for later changes.
  OnConsentChanged(AdsSettings::GetConsent());
  if (AdsSettings::IsNativeDebugEnabled()) OnNativeDebugChanged(true);
  AdsSettings::AddOptionsListener(this);
  // The start counts as done after a fixed second, in place of the base's usual 1.5.
  ReportStartAfter(listener, kStartSeconds);
}

std::unique_ptr<AdBannerAgent> IronSourceProvider::InitBanner(const IMediationInfo& info) {
  return MakeUnit<BannerAgent>(ParamsOf<IronSourceParams>(info).banner_Placement);
}

std::unique_ptr<AdAgent> IronSourceProvider::InitInterstitial(const IMediationInfo& info) {
  // Checked before the unit is made, so a filtered system subscribes to nothing; the caller gets
  // null.
  if (!IsValidOS()) return nullptr;
  return MakeUnit<InterstitialAgent>(ParamsOf<IronSourceParams>(info).inter_Id);
}

std::unique_ptr<AdAgent> IronSourceProvider::InitRewarded(const IMediationInfo& info) {
  if (!IsValidOS()) return nullptr;
  return MakeUnit<RewardedAgent>(ParamsOf<IronSourceParams>(info).reward_Id);
}

void IronSourceProvider::OnConsentChanged(bool consent) { Sdk::Get().SetConsent(consent); }

void IronSourceProvider::OnNativeDebugChanged(bool debug) {
  Sdk::Get().SetDebug(debug);
  // The integration check runs only when debugging is turned on, not when it is turned off.
  if (debug) Sdk::Get().CheckIntegration();
}

}  // namespace Daxo::ADS::Mediation
