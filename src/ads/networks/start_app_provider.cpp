/*
 * Connects the StartApp SDK to the mediation layer. The provider starts the SDK with the
 * application ID, passes on consent and makes the units, each of which creates its SDK ad object
 * on request and reports that object's events. A banner object is made once and reused, while a
 * full-screen object serves one request and is let go when the ad closes. Rewarded ads are
 * interstitials that also report a completed video.
 */
#include "ads/networks/start_app_provider.h"

#include "ads/networks/common/banner_places.h"
#include "ads/networks/common/network_unit.h"
#include "framework/basement/events/next_frame_call.h"
#include "platform/device/wall_clock.h"
#include "platform/sdk/start_app_sdk.h"

namespace Daxo::ADS::Mediation {
namespace {

using Sdk = StartAppSdk;

// Turns a "[204]" anywhere in the text into the common no-fill reason: "failed [204]" becomes
// kNoFill, while "failed [500]" is passed on as it is.
std::string ReasonOf(const std::string& message) {
  return message.find("[204]") == std::string::npos ? message : kNoFill;
}

class BannerAgent final : public NetworkUnit<StartAppProvider, AdBannerAgent> {
  std::string RequestAd() override {
    // Both flags are renewed by each request that gets this far, and IsAdCached() needs both. A
    // refused size or position thus also hides an ad that was loaded earlier.
    size_ok = GetSize() == AdSize::Standard_banner_320x50();
    if (!size_ok) return "NotSupportedSize";
    const std::optional<BannerEdge> edge = EdgeOf(GetPosition());
    position_ok = edge.has_value();
    if (!position_ok) return "NotSuppprtPosition";
    if (!banner) MakeBanner();
    // bannerPosition is empty before the first layout, so a new banner is always laid out here.
    // ShowAd() relies on this when it takes the value.
    if (edge != bannerPosition || GetSize() != loadedSize) {
      bannerPosition = edge;
      banner->LayOut(*edge, GetSize().w, GetSize().h);
      KeepWantedPlacement();
    }
    if (IsAdReady()) {
      OnAdLoaded();
    } else if (!IsLoading() && !automatic_request.exchange(true)) {
      banner->Preload();
    }
    return "";
  }

  void MakeBanner() {
    banner = Sdk::Get().MakeBanner();
    banner->clicked += [this] { OnAdClicked(); };
    // After a failure the SDK tries again by itself. The flag is raised so that the next request
    // waits for that load instead of starting a second one.
    banner->loadFailed += [this](const std::string& message) {
      automatic_request = true;
      Fail(ReasonOf(message));
    };
    // The shown event counts as the end of a load. The flag is lowered before the report, so that
    // a request that follows it may preload again.
    banner->shown += [this] {
      automatic_request = false;
      Warning("Raise Banner Shown");
      OnAdLoaded();
    };
  }

  bool IsAdCached() override { return size_ok && position_ok && AdAgent::IsAdCached(); }

  void ShowAd() override {
    if (!banner) return;
    banner_visible = true;
    banner->Show(bannerPosition.value());
  }

  void HideAd() override {
    banner_visible = false;
    if (banner) banner->Hide();
  }

  void Dispose() override {
    AdBannerAgent::Dispose();
    if (banner_visible) HideAd();
  }

  bool size_ok = false;
  bool position_ok = false;
  bool banner_visible = false;
  std::shared_ptr<Sdk::Banner> banner;
  std::optional<BannerEdge> bannerPosition;
  // A load is running in the SDK: ours, or its own after a failure.
  std::atomic<bool> automatic_request = false;
};

class InterstitialAgent : public NetworkUnit<StartAppProvider> {
 public:
  explicit InterstitialAgent(Sdk::Format type = Sdk::Format::Automatic) : type(type) {}

 private:
  virtual void OnVideoCompleted() {}

  std::string RequestAd() override {
    const auto ad = Sdk::Get().MakeFullScreen();
    // Each request gets a new ad object. The handlers are attached before Load(), so that no early
    // event is lost.
    interstitialAd.Hold(ad);
    ad->loaded += [this] { OnAdLoaded(); };
    ad->loadFailed += [this](const std::string& message) { Fail(ReasonOf(message)); };
    ad->shown += [this] { OnAdShown(); };
    ad->clicked += [this] { OnAdClicked(); };
    ad->videoCompleted += [this] { OnVideoCompleted(); };
    ad->closed += [this] {
      // Before the report, which lets the main thread request the next ad.
      Dispose();
      OnAdClosed();
    };
    ad->Load(type);
    return "";
  }

  bool IsAdReady() override {
    const auto ad = interstitialAd.Get();
    return ad && ad->IsReady();
  }

  // After Dispose() nothing is held, so an ad that was reported earlier no longer counts as
  // cached.
  bool IsAdCached() override { return interstitialAd.Get() && AdAgent::IsAdCached(); }
  void ShowAd() override { interstitialAd.Require()->Show(); }

  void Dispose() override {
    AdAgent::Dispose();
    // Taken out of the holder first, so IsAdReady() finds no ad from here on. Clearing the
    // handlers then keeps late events of the old ad from being reported as events of the next one.
    const auto ad = interstitialAd.Release();
    if (!ad) return;
    for (SdkEvent<>* event : {&ad->loaded, &ad->shown, &ad->clicked, &ad->videoCompleted, &ad->closed}) event->Clear();
    // Cleared apart from the others because it carries a message, so its type does not fit the
    // list above.
    ad->loadFailed.Clear();
  }

  const Sdk::Format type;
  HeldAd<Sdk::FullScreen> interstitialAd;
};

class RewardedAgent final : public InterstitialAgent {
 public:
  RewardedAgent() : InterstitialAgent(Sdk::Format::Rewarded) {}

 private:
  void OnVideoCompleted() override { OnAdCompleted(); }
};

}  // namespace

void StartAppParams::Read(const Json& record) {
  ReadField(record, "accountID", accountID);
  ReadField(record, "aplicationID", aplicationID);
}

void StartAppProvider::PrepareSettings(IMediationInfo& info) {
  // The first entry with an application ID wins, and its account ID comes along with it. Later
  // entries are ignored.
  if (param.aplicationID.empty()) param = ParamsOf<StartAppParams>(info);
}

void StartAppProvider::InitMain(IAdProviderListener& listener) {
  if (param.aplicationID.empty()) return listener.OnInitialized(false, "Application ID Not Found");
  // The account is optional: an empty one is passed as no value, and only a missing application ID
  // stops the start.
  const auto account = param.accountID.empty() ? std::nullopt : std::optional(param.accountID);
  Sdk::Get().SetAndroidAppId(param.aplicationID);
  Sdk::Get().Start(account, param.aplicationID, /*returnAds=*/false);
  OnConsentChanged(AdsSettings::GetConsent());
  AdsSettings::AddOptionsListener(this);
  // No start event is awaited. The listener hears of success through NextFrameCall and not from
  // within InitMain(), so it must still exist by then.
  NextFrameCall::Add([&listener] { listener.OnInitializeDone(); });
}

std::unique_ptr<AdBannerAgent> StartAppProvider::InitBanner(const IMediationInfo&) { return MakeUnit<BannerAgent>(); }

std::unique_ptr<AdAgent> StartAppProvider::InitInterstitial(const IMediationInfo&) {
  return MakeUnit<InterstitialAgent>();
}

std::unique_ptr<AdAgent> StartAppProvider::InitRewarded(const IMediationInfo&) { return MakeUnit<RewardedAgent>(); }

void StartAppProvider::OnConsentChanged(bool consent) {
  // The time is that of this call. At start the saved consent is therefore sent with the time of
  // the start, not of the player's choice.
  Sdk::Get().SetConsent("pas", consent, static_cast<double>(WallClock::Now()));
}

}  // namespace Daxo::ADS::Mediation
