/*
 * Serves AdMob banners, interstitials and rewarded ads, with a separate SDK object behind each
 * unit. Every load builds a fresh request from the current ads settings. A banner view is kept and
 * moved while its size still fits, whereas a full-screen unit makes a new object for each request
 * and gives it up on closing. SDK events go to the unit's own handlers, which turn them into
 * mediation events.
 */
#include "ads/networks/google_ads_provider.h"

#include "ads/networks/common/banner_places.h"
#include "ads/networks/common/network_unit.h"
#include "framework/basement/utils/catched_exception.h"
#include "platform/sdk/ad_mob_sdk.h"

namespace Daxo::ADS::Mediation {
namespace {

using Sdk = AdMobSdk;

struct GoogleAdsParams {
  void Read(const Json& record) {
    ReadField(record, "banner_AdUnit", banner_AdUnit);
    ReadField(record, "inter_AdUnit", inter_AdUnit);
    ReadField(record, "reward_AdUnit", reward_AdUnit);
  }

  std::string banner_AdUnit;
  std::string inter_AdUnit;
  std::string reward_AdUnit;
};

constexpr char kEmptyAdUnit[] = "Empty ad unit";

// The optional extras are left out rather than sent with a neutral value: no rating means no
// rating key, and `npa` appears only when consent is missing.
Sdk::Request BuildRequest() {
  namespace Content = AdsSettings::Content;
  Sdk::Request request;
  request.childDirected = Content::IsTaggedForChildren();
  if (Content::GetContentRating() != ContentRating::None) {
    request.extras["max_ad_content_rating"] = Utils::NameOf(Content::GetContentRating());
  }
  if (Content::IsDesignedForFamilies()) request.extras["is_designed_for_families"] = "true";
  if (!AdsSettings::GetConsent()) request.extras["npa"] = "1";
  return request;
}

template <class Ad>
void Destroy(const std::shared_ptr<Ad>& ad, const std::string& kind) {
  // Takes null, since units pass whatever they held. The call runs inside Utils::Try, tagged with
  // the kind of ad.
  if (ad) Utils::Try(AdsSettings::error_tag + kind + " destroy", [&] { ad->Destroy(); });
}

class BannerAgent final : public NetworkUnit<GoogleAdsProvider, AdBannerOrientationAgent> {
 public:
  // An empty ad unit throws here, before any SDK object is made.
  explicit BannerAgent(std::string adUnit) : ad_unit(RequireId(std::move(adUnit), kEmptyAdUnit)) {}

 private:
  std::string RequestAd() override {
    // A position without a matching place falls back to the bottom instead of failing the request.
    const BannerPlace place = PlaceOf(GetPosition()).value_or(BannerPlace::Bottom);
    // The view is reused if the size is unchanged and it is ready or still loading. A loaded
    // 320x50 banner wanted at the bottom instead of the top is just moved and reported again; one
    // still loading reports through its own event. A new size or a failed load needs a new view.
    if (banner && GetSize() == loadedSize && (IsAdReady() || IsLoading())) {
      if (GetPosition() != loadedPosition) banner->MoveTo(place);
      if (IsAdReady()) OnAdLoaded();
    } else {
      LoadNewView(place);
    }
    // Comes after the checks above, which compare the wanted placement with the one kept before.
    KeepWantedPlacement();
    return "";
  }

  void LoadNewView(BannerPlace place) {
    Dispose();
    std::optional<Sdk::Size> size;
    // No size is passed for a smart banner; the other sizes go over as width and height.
    if (GetSize() != AdSize::Smart_banner()) size = {GetSize().w, GetSize().h};
    banner = Sdk::Get().MakeBanner(ad_unit, size, place);
    banner->loadFailed += [this](const std::string& reason) { Fail(reason); };
    banner->leftApp += [this] { OnAdClicked(); };
    banner->loaded += [this] { OnAdLoaded(); };
    banner->Load(BuildRequest());
    // Keeps the new view off the screen until ShowAd asks for it.
    banner->Hide();
  }

  bool IsAdCached() override { return banner && NetworkUnit::IsAdCached(); }
  void ShowAd() override { banner->Show(); }
  void HideAd() override {
    if (banner) banner->Hide();
  }

  void Dispose() override {
    NetworkUnit::Dispose();
    // The member is emptied before the view is destroyed, so code that runs during the destruction
    // finds no banner.
    Destroy(std::exchange(banner, nullptr), "Banner");
  }

  // Only a smart banner depends on the width of the screen.
  void OnOrientationChanged() override {
    loadedSize == AdSize::Smart_banner() ? OnAdShouldReload() : SetOrientationReady();
  }

  const std::string ad_unit;
  std::shared_ptr<Sdk::Banner> banner;
};

// Holds a new SDK object from each request until its close.
template <class Ad>
class FullScreenAgent : public NetworkUnit<GoogleAdsProvider> {
 public:
  explicit FullScreenAgent(std::string adUnit) : ad_unit(RequireId(std::move(adUnit), kEmptyAdUnit)) {}

 protected:
  // Ends by starting the load, so a subclass must attach its own handlers first. The object is
  // held before that, because the handlers and IsAdReady work through `held`.
  void Load(const std::shared_ptr<Ad>& ad) {
    held.Hold(ad);
    ad->loaded += [this] { OnAdLoaded(); };
    ad->opened += [this] { OnAdShown(); };
    ad->closed += [this] { Close(); };
    ad->Load(BuildRequest());
  }

  void Close() {
    Dispose();
    OnAdClosed();
  }

  const std::string ad_unit;
  HeldAd<Ad> held;

 private:
  bool IsAdReady() override {
    // The local copy keeps the object alive between the null check and IsLoaded, even if another
    // thread releases it meanwhile.
    const auto ad = held.Get();
    return ad && ad->IsLoaded();
  }

  bool IsAdCached() override { return held.Get() && AdAgent::IsAdCached(); }
  // Throws if the ad has been released, instead of calling through null.
  void ShowAd() override { held.Require()->Show(); }
};

class InterstitialAgent final : public FullScreenAgent<Sdk::Interstitial> {
 public:
  using FullScreenAgent::FullScreenAgent;

 private:
  std::string RequestAd() override {
    const auto interstitial = Sdk::Get().MakeInterstitial(ad_unit);
    interstitial->loadFailed += [this](const std::string& reason) { Fail(reason); };
    interstitial->leftApp += [this] { OnAdClicked(); };
    Load(interstitial);
    return "";
  }

  void Dispose() override {
    AdAgent::Dispose();
    // An interstitial is destroyed explicitly after its release; the rewarded unit below just
    // drops its reference.
    Destroy(held.Release(), "Interstitial");
  }
};

class RewardedAgent final : public FullScreenAgent<Sdk::Rewarded> {
 public:
  using FullScreenAgent::FullScreenAgent;

 private:
  std::string RequestAd() override {
    const auto rewarded = Sdk::Get().MakeRewarded(ad_unit);
    rewarded->loadFailed += [this](const std::string& reason) {
      Dispose();
      Fail(reason);
    };
    // A failed show ends as a close, so whoever asked for the ad still hears that it is over.
    rewarded->showFailed += [this](const std::string& reason) {
      Warning("Failed to show: " + reason);
      Close();
    };
    rewarded->rewardEarned += [this] { OnAdCompleted(); };
    Load(rewarded);
    return "";
  }

  void Dispose() override {
    held.Release();
    AdAgent::Dispose();
  }
};

}  // namespace

void GoogleAdsProvider::PrepareSettings(IMediationInfo& info) {
  info.SetLoadingModeDefault(LoadingNetMode::SingleCache);
}

void GoogleAdsProvider::InitMain(IAdProviderListener& listener) {
  if (const std::string appId = AdsSettings::FindAppIDForNetwork(Name()); !appId.empty()) Sdk::Get().Start(appId);
  Sdk::Get().PauseAppInBackground(true);
  // Reported at once, without waiting for an answer from the SDK.
  listener.OnInitializeDone();
}

std::unique_ptr<AdBannerAgent> GoogleAdsProvider::InitBanner(const IMediationInfo& info) {
  return MakeUnit<BannerAgent>(ParamsOf<GoogleAdsParams>(info).banner_AdUnit);
}

std::unique_ptr<AdAgent> GoogleAdsProvider::InitInterstitial(const IMediationInfo& info) {
  return MakeUnit<InterstitialAgent>(ParamsOf<GoogleAdsParams>(info).inter_AdUnit);
}

std::unique_ptr<AdAgent> GoogleAdsProvider::InitRewarded(const IMediationInfo& info) {
  return MakeUnit<RewardedAgent>(ParamsOf<GoogleAdsParams>(info).reward_AdUnit);
}

}  // namespace Daxo::ADS::Mediation
