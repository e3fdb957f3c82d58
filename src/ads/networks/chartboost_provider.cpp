/*
 * Serves interstitial and rewarded ads by named location through one shared SDK object.
 * PrepareSettings finds the credentials, InitMain subscribes and starts the SDK, and the started
 * event applies the stored options before success is reported. The units share the SDK's event
 * lists, so each handler is filtered by location. Option changes and the start can meet on
 * different threads, and mutex_ decides which of them passes a value on.
 */
#include "ads/networks/chartboost_provider.h"

#include "ads/networks/common/network_unit.h"
#include "platform/sdk/chartboost_sdk.h"

namespace Daxo::ADS::Mediation {
namespace {

using Sdk = ChartboostSdk;

struct ChartboostParams {
  void Read(const Json& record) {
    ReadField(record, "AppID", AppID);
    ReadField(record, "AppSignature", AppSignature);
    ReadField(record, "InterLoc", InterLoc);
    ReadField(record, "RewardedLoc", RewardedLoc);
  }

  std::string AppID;
  std::string AppSignature;
  std::string InterLoc;
  std::string RewardedLoc;
};

class FullscreenAgent : public NetworkUnit<ChartboostProvider> {
 protected:
  // An empty name is no error here: the unit then takes the SDK's default location.
  FullscreenAgent(const std::string& name, Sdk::Format format)
      : location(name.empty() ? Sdk::Get().DefaultLocation() : name), format_(format) {}

  void Follow(Sdk::FullScreenEvents& events) {
    events.cached += OnlyFor(location, [this] { OnAdLoaded(); });
    events.loadFailed += OnlyFor(location, [this](const std::string& error) { Fail(error); });
    events.clicked += OnlyFor(location, [this] { OnAdClicked(); });
    events.dismissed += OnlyFor(location, [this] { Close(); });
    events.closed += OnlyFor(location, [this] { Close(); });
    // Not wrapped in OnlyFor, because `allowed` is set for whatever location is named, while only
    // the unit that is showing reports the ad as shown.
    events.aboutToShow += [this](const std::string& about, bool& allowed) {
      if (about == location && is_showing) OnAdShown();
      allowed = true;
    };
    // This event list is shared by both formats, and an interstitial and a rewarded unit may have
    // the same location, so is_showing picks out the one whose ad failed.
    Sdk::Get().failedInPlay += OnlyFor(location, [this](const std::string& error) {
      if (is_showing) Fail(error);
    });
  }

  const std::string location;

 private:
  // The SDK may send both of its closing events for one ad.
  void Close() {
    // The exchange lets one caller through: the first closing event finds true and reports, the
    // second finds false and does nothing, even on another thread.
    if (is_showing.exchange(false)) OnAdClosed();
  }

  std::string RequestAd() override {
    // An ad the SDK already holds is reported at once; otherwise the cached or loadFailed event
    // brings the answer.
    IsAdReady() ? OnAdLoaded() : CacheAd();
    return "";
  }

  void CacheAd() { Sdk::Get().Cache(format_, location); }
  bool IsAdReady() override { return Sdk::Get().Has(format_, location); }

  void ShowAd() override {
    // Set before Show, since the aboutToShow and failure handlers check it and may run during that
    // call.
    is_showing = true;
    Sdk::Get().Show(format_, location);
  }

  const Sdk::Format format_;
  std::atomic<bool> is_showing = false;
};

class InterstitialAgent final : public FullscreenAgent {
 public:
  explicit InterstitialAgent(const std::string& name) : FullscreenAgent(name, Sdk::Format::Interstitial) {}

  void Connect() override { Follow(Sdk::Get().interstitial); }
};

class RewardedAgent final : public FullscreenAgent {
 public:
  explicit RewardedAgent(const std::string& name) : FullscreenAgent(name, Sdk::Format::Rewarded) {}

  void Connect() override {
    Follow(Sdk::Get().rewarded);
    Sdk::Get().rewardEarned += OnlyFor(location, [this](int /*amount*/) { OnAdCompleted(); });
  }
};

}  // namespace

void ChartboostProvider::PrepareSettings(IMediationInfo& info) {
  // The first entry that brings both values settles them. While either is empty, the next entry
  // replaces both, so an ID and a signature from different entries are never mixed.
  if (!app_id.empty() && !app_signature.empty()) return;
  const auto params = ParamsOf<ChartboostParams>(info);
  app_id = params.AppID;
  app_signature = params.AppSignature;
}

void ChartboostProvider::InitMain(IAdProviderListener& listener) {
  if (app_id.empty() || app_signature.empty()) return listener.OnInitialized(false, "App ID not found");
  Sdk& sdk = Sdk::Get();
  // Both are read before Start, because the started handler sends these copies to the SDK.
  consent_ = AdsSettings::GetConsent();
  muted_ = AdsSettings::IsMutedAdSounds();
  AdsSettings::AddOptionsListener(this);
  // Subscribed before Start so that an early event is not lost. The listener is held by reference
  // and must outlive the start.
  sdk.started += [this, &listener](bool success) {
    if (success) ApplyOptionsAtStart();
    listener.OnInitialized(success, success ? "" : "Internal Error");
  };
  if (AdsSettings::IsNativeDebugEnabled()) sdk.SetLogging(true);
  sdk.Start(app_id, app_signature);
}

void ChartboostProvider::ApplyOptionsAtStart() {
  Sdk& sdk = Sdk::Get();
  sdk.SetInterstitialsInFirstSession(false);
  sdk.SetAutoCache(false);
  // With the lock held, a consent change that comes earlier is stored and sent from here, and one
  // that comes later finds started_ true and sends itself. Either way the SDK ends with the newest
  // value.
  const std::lock_guard lock(mutex_);
  started_ = true;
  sdk.SetBehaviouralConsent(consent_);
  if (muted_) sdk.SetMuted(true);
}

std::unique_ptr<AdAgent> ChartboostProvider::InitInterstitial(const IMediationInfo& info) {
  return MakeUnit<InterstitialAgent>(ParamsOf<ChartboostParams>(info).InterLoc);
}

std::unique_ptr<AdAgent> ChartboostProvider::InitRewarded(const IMediationInfo& info) {
  return MakeUnit<RewardedAgent>(ParamsOf<ChartboostParams>(info).RewardedLoc);
}

void ChartboostProvider::OnConsentChanged(bool consent) {
  const std::lock_guard lock(mutex_);
  consent_ = consent;
  if (started_) Sdk::Get().SetBehaviouralConsent(consent);
}

void ChartboostProvider::OnMuteAdSoundsChanged(bool muted) {
  const std::lock_guard lock(mutex_);
  muted_ = muted;
  if (started_) Sdk::Get().SetMuted(muted);
}

void ChartboostProvider::OnNativeDebugChanged(bool debug) {
  const std::lock_guard lock(mutex_);
  if (started_) Sdk::Get().SetLogging(debug);
}

}  // namespace Daxo::ADS::Mediation
