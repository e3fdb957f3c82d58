/*
 * Connects AdColony's zones to the mediation's full-screen units. PrepareSettings gathers the app
 * id and zones from every entry, InitMain configures the SDK with all of them, and each unit then
 * requests and shows ads for its own zone. The SDK's events are shared, so units filter them by
 * zone before turning them into reports. An ad object is held from delivery until it is closed,
 * fails or the unit is disposed of, and holding one is what makes a unit count as cached.
 */
#include "ads/networks/ad_colony_provider.h"

#include "ads/networks/common/network_unit.h"
#include "platform/sdk/ad_colony_sdk.h"

namespace Daxo::ADS::Mediation {
namespace {

using Sdk = AdColonySdk;

struct AdColonyParams {
  void Read(const Json& record) {
    ReadField(record, "appId", appId);
    ReadField(record, "inter_Id", inter_Id);
    ReadField(record, "reward_Id", reward_Id);
  }

  std::string appId;
  std::string inter_Id;
  std::string reward_Id;
};

// Serves rewarded ads too.
class InterstitialAgent final : public NetworkUnit<AdColonyProvider> {
 public:
  InterstitialAgent(std::string zone, bool handleReward)
      : zone(RequireId(std::move(zone), "Empty zone")), handleReward(handleReward) {}

  void Connect() override {
    Sdk& sdk = Sdk::Get();
    // The ad is held before the report, so that IsAdCached is already true when the load is
    // announced.
    sdk.delivered += OnlyFor(zone, [this](const std::shared_ptr<Sdk::Ad>& delivered) {
      ad.Hold(delivered);
      OnAdLoaded();
    });
    sdk.requestFailed += OnlyFor(zone, [this] { Fail(kNoFill); });
    sdk.expiring += OnlyFor(zone, [this] { Fail("Content expiring", kExpiredDelay); });
    sdk.opened += OnlyFor(zone, [this] { OnAdShown(); });
    sdk.leftApp += OnlyFor(zone, [this] { OnAdClicked(); });
    // Released first, so a used ad no longer counts as cached when the close is reported.
    sdk.closed += OnlyFor(zone, [this] {
      ad.Release();
      OnAdClosed();
    });
    // Completion needs both a unit made for rewards and a granted reward; an interstitial ignores
    // the event.
    sdk.rewardDecided += OnlyFor(zone, [this](bool granted) {
      if (handleReward && granted) OnAdCompleted();
    });
  }

 private:
  static constexpr float kExpiredDelay = 0.5f;
  static constexpr float kDisabledZoneDelay = 5;
  static constexpr float kUnrewardedZoneDelay = 180;

  std::string RequestAd() override {
    // A request already under way is left to finish rather than doubled.
    if (!IsLoading()) RequestFromZone();
    return "";
  }

  // Checks what the SDK knows of the zone before asking for an ad. A disabled zone fails with a
  // delay of 5 and an unrewarded one with 180, while an unknown zone gets the default delay. The
  // reward check applies only to rewarded units.
  void RequestFromZone() {
    const std::optional<Sdk::Zone> known = Sdk::Get().FindZone(zone);
    if (!known) return Fail("Invalid zone is Null");
    if (!known->enabled) return Fail("Invalid zone is disabled", kDisabledZoneDelay);
    if (handleReward && !known->rewarded)
      return Fail("Zone is not configured to receive rewards.", kUnrewardedZoneDelay);
    Sdk::Get().Request(zone);
  }

  void OnAdFailedToLoad(std::string reason, float delay) override {
    // An expired ad may still be held at this point, and would otherwise go on counting as cached.
    ad.Release();
    AdAgent::OnAdFailedToLoad(std::move(reason), delay);
  }

  bool IsAdCached() override { return ad.Get() != nullptr; }
  void ShowAd() override { Sdk::Get().Show(*ad.Require()); }

  void Dispose() override {
    ad.Release();
    AdAgent::Dispose();
  }

  const std::string zone;
  const bool handleReward;
  HeldAd<Sdk::Ad> ad;
};

Sdk::Options WithCurrentSettings(Sdk::Options options) {
  const bool consent = AdsSettings::GetConsent();
  options.loggingDisabled = !AdsSettings::IsNativeDebugEnabled();
  options.gdprRequired = consent;
  options.gdprConsent = consent ? "1" : "0";
  return options;
}

// Starts from the options the SDK already has, so that the test mode chosen in InitMain survives a
// change of consent or logging.
void RefreshOptions() { Sdk::Get().SetOptions(WithCurrentSettings(Sdk::Get().GetOptions().value_or(Sdk::Options{}))); }

}  // namespace

void AdColonyProvider::PrepareSettings(IMediationInfo& info) {
  info.SetLoadingModeDefault(LoadingNetMode::SingleRequest);
  const auto params = ParamsOf<AdColonyParams>(info);
  // Either id may be empty when an entry serves one type only. The set merges zones that several
  // entries share.
  for (const std::string& zone : {params.inter_Id, params.reward_Id}) {
    if (!zone.empty()) all_zones.insert(zone);
  }
  // The first entry with an app id decides; later ids are ignored though their zones are still
  // added.
  if (app_id.empty()) app_id = params.appId;
}

void AdColonyProvider::InitMain(IAdProviderListener& listener) {
  if (app_id.empty()) return listener.OnInitialized(false, "App ID Not found");
  if (all_zones.empty()) return listener.OnInitialized(false, "Have no zones");
  Sdk& sdk = Sdk::Get();
  AdsSettings::AddOptionsListener(this);
  Sdk::Options options = WithCurrentSettings({});
  options.testMode = app_id == Demo<AdColonyParams>().appId;
  // A failure is not the last word, but a success is.
  sdk.configured += [this, &listener](const std::vector<std::string>& zones) {
    // Once zones have arrived, later events are ignored. An empty list reports a failure but
    // leaves the flag unset, so a following event with zones can still report success.
    if (configured_) return;
    configured_ = !zones.empty();
    listener.OnInitialized(!zones.empty(), zones.empty() ? "Server have no zones" : "");
  };
  // Called last, since the handler must be in place before the answer can come.
  sdk.Configure(app_id, options, std::vector(all_zones.begin(), all_zones.end()));
}

std::unique_ptr<AdAgent> AdColonyProvider::InitInterstitial(const IMediationInfo& info) {
  return MakeUnit<InterstitialAgent>(ParamsOf<AdColonyParams>(info).inter_Id, /*handleReward=*/false);
}

std::unique_ptr<AdAgent> AdColonyProvider::InitRewarded(const IMediationInfo& info) {
  return MakeUnit<InterstitialAgent>(ParamsOf<AdColonyParams>(info).reward_Id, /*handleReward=*/true);
}

void AdColonyProvider::OnConsentChanged(bool) { RefreshOptions(); }
void AdColonyProvider::OnNativeDebugChanged(bool) { RefreshOptions(); }

}  // namespace Daxo::ADS::Mediation
