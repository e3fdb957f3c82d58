/*
 * Connects the Kidoz SDK to the mediation layer: the provider collects the credentials, starts the
 * SDK and makes the ad units. Each unit hooks the SDK's events in Connect() and turns them into
 * its own reports, while RequestAd() and ShowAd() drive the SDK. Since the SDK calls name at most
 * a format and no unit, the units check the SDK's own state before they report or load an ad.
 */
#include "ads/networks/kidoz_provider.h"

#include "ads/networks/common/banner_places.h"
#include "ads/networks/common/network_unit.h"
#include "platform/sdk/kidoz_sdk.h"

namespace Daxo::ADS::Mediation {
namespace {

using Sdk = KidozSdk;

struct KidozParams {
  void Read(const Json& record) {
    ReadField(record, "AppID", AppID);
    ReadField(record, "Token", Token);
  }

  std::string AppID;
  std::string Token;
};

// A failed load and a lack of offers end alike, with the SDK's text as the reason and
// kRetryAfterInterval as the delay. The handlers hold a plain reference, so the unit must outlive
// the events.
void FollowLoads(AdAgent& unit, Sdk::LoadEvents& events) {
  const auto fail = [&unit](const std::string& reason) { unit.OnAdFailedToLoad(reason, AdAgent::kRetryAfterInterval); };
  events.ready += [&unit] { unit.OnAdLoaded(); };
  events.failed += fail;
  events.noOffers += fail;
}

class BannerAgent final : public NetworkUnit<KidozProvider, AdBannerAgent> {
 public:
  void Connect() override { FollowLoads(*this, Sdk::Get().banner); }

 private:
  std::string RequestAd() override {
    // Only the size can refuse a request. A position without a matching place falls back to the
    // bottom.
    sizeAndPosOk = GetSize() == AdSize::Standard_banner_320x50();
    if (!sizeAndPosOk) return "NotSupportedSize";
    const BannerPlace place = PlaceOf(GetPosition()).value_or(BannerPlace::Bottom);
    HideAd();
    // A finished or running load is kept and the banner is only moved. While it still loads, the
    // report is left to the ready event.
    if (IsAdReady() || IsLoading()) {
      if (GetPosition() != loadedPosition) Sdk::Get().MoveBanner(place);
      if (!IsLoading()) OnAdLoaded();
    } else {
      Sdk::Get().LoadBanner(place);
    }
    // Comes last, because the move above compares the new position with loadedPosition.
    KeepWantedPlacement();
    return "";
  }

  bool IsAdCached() override { return sizeAndPosOk && AdAgent::IsAdCached(); }

  void ShowAd() override {
    Sdk::Get().ShowBanner();
    banner_visible = true;
  }

  void HideAd() override {
    banner_visible = false;
    Sdk::Get().HideBanner();
  }

  void Dispose() override {
    AdBannerAgent::Dispose();
    // HideBanner() names no unit, so a unit that shows nothing must not take down a banner shown
    // by another.
    if (banner_visible) HideAd();
  }

  bool sizeAndPosOk = false;
  bool banner_visible = false;
};

class FullScreenAgent : public NetworkUnit<KidozProvider> {
 protected:
  explicit FullScreenAgent(Sdk::Format format) : format_(format) {}

  void Follow(Sdk::FullScreenEvents& events) {
    FollowLoads(*this, events);
    events.opened += [this] { OnAdShown(); };
    events.closed += [this] { OnAdClosed(); };
  }

 private:
  std::string RequestAd() override {
    // The ad may have been loaded for another unit of this format. It is then reported at once,
    // without a new load.
    Sdk::Get().IsLoaded(format_) ? OnAdLoaded() : Sdk::Get().Load(format_);
    return "";
  }

  // The SDK is asked as well, because another unit may have shown the shared ad since this one
  // reported it.
  bool IsAdReady() override { return IsAdCached() && Sdk::Get().IsLoaded(format_); }
  void ShowAd() override { Sdk::Get().Show(format_); }

  const Sdk::Format format_;
};

class InterstitialAgent final : public FullScreenAgent {
 public:
  InterstitialAgent() : FullScreenAgent(Sdk::Format::Interstitial) {}

  void Connect() override { Follow(Sdk::Get().interstitial); }
};

class RewardedAgent final : public FullScreenAgent {
 public:
  RewardedAgent() : FullScreenAgent(Sdk::Format::Rewarded) {}

  void Connect() override {
    Follow(Sdk::Get().rewarded);
    Sdk::Get().rewardEarned += [this] { OnAdCompleted(); };
  }
};

}  // namespace

void KidozProvider::PrepareSettings(IMediationInfo& info) {
  // ID and token are replaced together, so the two always come from the same entry. Once both are
  // set, later entries are ignored.
  if (!appId.empty() && !appToken.empty()) return;
  const auto params = ParamsOf<KidozParams>(info);
  appId = params.AppID;
  appToken = params.Token;
}

void KidozProvider::InitMain(IAdProviderListener& listener) {
  if (appId.empty() || appToken.empty()) return listener.OnInitialized(false, "App ID or Token Not Found");
  Sdk& sdk = Sdk::Get();
  // Subscribed before Start(), so that an early result is not missed. The listener is held by
  // reference and must live until the result comes.
  sdk.started += [&listener](const std::string& text) { listener.OnInitialized(true, text); };
  sdk.startFailed += [&listener](const std::string& text) { listener.OnInitialized(false, text); };
  sdk.PauseAppInBackground(true);
  sdk.EnsureHost();
  sdk.Start(appId, appToken);
}

std::unique_ptr<AdBannerAgent> KidozProvider::InitBanner(const IMediationInfo&) { return MakeUnit<BannerAgent>(); }

std::unique_ptr<AdAgent> KidozProvider::InitInterstitial(const IMediationInfo&) {
  return MakeUnit<InterstitialAgent>();
}

std::unique_ptr<AdAgent> KidozProvider::InitRewarded(const IMediationInfo&) { return MakeUnit<RewardedAgent>(); }

}  // namespace Daxo::ADS::Mediation
