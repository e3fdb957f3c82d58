/*
 * Connects the VendorAds SDK to the mediation layer for interstitial and rewarded ads. The
 * provider starts the SDK with the first game ID it finds and passes consent on to it. The units
 * never ask for a load: they follow the state changes of their placement, and a request just
 * reports whether an ad is ready now. The result of a show decides whether the placement may be
 * used again.
 */
#include "ads/networks/vendor_ads_provider.h"

#include "ads/networks/common/network_unit.h"
#include "platform/sdk/vendor_ads_sdk.h"

namespace Daxo::ADS::Mediation {
namespace {

using Sdk = VendorAdsSdk;

struct VendorAdsParams {
  void Read(const Json& record) {
    ReadField(record, "GameID", GameID);
    ReadField(record, "inter_PlacementID", inter_PlacementID);
    ReadField(record, "reward_PlacementID", reward_PlacementID);
  }

  std::string GameID;
  std::string inter_PlacementID;
  std::string reward_PlacementID;
};

class InterstitialAgent : public NetworkUnit<VendorAdsProvider> {
 public:
  explicit InterstitialAgent(std::string placement) : placementId(RequireId(std::move(placement), "Empty placement")) {}

  void Connect() override {
    // The state event is shared by all placements, so OnlyFor() narrows it to this unit's own.
    Sdk::Get().stateChanged += OnlyFor(placementId, [this](Sdk::State state) { OnStateChanged(state); });
  }

 protected:
  virtual void OnFinished(Sdk::Result result) {
    // Set before the close is reported, because that report may lead to the next request, which
    // reads the flag through IsAdReady().
    validContent = result != Sdk::Result::Failed;
    OnAdClosed();
  }

 private:
  static constexpr float kLookAgainDelay = 5;

  void OnStateChanged(Sdk::State state) {
    // An ad that is already cached is not reported a second time. Likewise, Disabled is a failure
    // only when no ad is ready to show.
    if (state == Sdk::State::Ready && !IsAdCached()) OnAdLoaded();
    if (state == Sdk::State::NotAvailable) Fail("NotAvailable");
    if (state == Sdk::State::NoFill) Fail("NoFill");
    if (state == Sdk::State::Disabled && !IsAdReady()) Fail("Disabled");
  }

  std::string RequestAd() override {
    // With no ad ready this reports kNoFill and has the unit look again after 5 seconds. A Ready
    // event may come sooner.
    OnAdReadyChanged(IsAdReady(), kNoFill, kLookAgainDelay);
    return "";
  }

  bool IsAdReady() override { return validContent && Sdk::Get().IsReady(placementId); }
  bool IsAdCached() override { return validContent && AdAgent::IsAdCached(); }

  void ShowAd() override {
    const auto started = [this] { OnAdShown(); };
    Sdk::Get().Show(placementId, started, [this](Sdk::Result result) { OnFinished(result); });
  }

  const std::string placementId;
  // A placement that has once failed to show is not trusted again.
  std::atomic<bool> validContent = true;
};

class ReweardedAgent final : public InterstitialAgent {
 public:
  using InterstitialAgent::InterstitialAgent;

 private:
  void OnFinished(Sdk::Result result) override {
    // The reward is reported before the close, and only for Finished. Any other result just closes
    // the ad.
    if (result == Sdk::Result::Finished) OnAdCompleted();
    InterstitialAgent::OnFinished(result);
  }
};

}  // namespace

std::string VendorAdsProvider::Version() { return Sdk::Get().Version(); }

void VendorAdsProvider::PrepareSettings(IMediationInfo& info) {
  // The first game ID found is kept: entries with none, "A" and "B" leave "A".
  if (gameID.empty()) gameID = ParamsOf<VendorAdsParams>(info).GameID;
}

void VendorAdsProvider::InitMain(IAdProviderListener& listener) {
  if (!Sdk::Get().IsSupported()) return listener.OnInitialized(false, "Platfrom not supported");
  if (gameID.empty()) return listener.OnInitialized(false, "Game ID Not Found");
  // Using the demo game ID is what turns on test mode.
  Sdk::Get().Start(gameID, /*testMode=*/gameID == Demo<VendorAdsParams>().GameID);
  // The current consent is sent by hand, and the listener is added for later changes.
  OnConsentChanged(AdsSettings::GetConsent());
  AdsSettings::AddOptionsListener(this);
  ReportStartAfter(listener);
}

std::unique_ptr<AdAgent> VendorAdsProvider::InitInterstitial(const IMediationInfo& info) {
  return MakeUnit<InterstitialAgent>(ParamsOf<VendorAdsParams>(info).inter_PlacementID);
}

std::unique_ptr<AdAgent> VendorAdsProvider::InitRewarded(const IMediationInfo& info) {
  return MakeUnit<ReweardedAgent>(ParamsOf<VendorAdsParams>(info).reward_PlacementID);
}

void VendorAdsProvider::OnConsentChanged(bool consent) {
  if (Sdk::Get().IsSupported()) Sdk::Get().SetMetadata("gdpr", "consent", SwitchText(consent));
}

}  // namespace Daxo::ADS::Mediation
