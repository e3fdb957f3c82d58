/*
 * Connects the Vungle SDK to the mediation layer for interstitial and rewarded ads. InitMain()
 * starts the SDK, and the rest of the setup waits for its started event: consent, sound, pause
 * handling and the report to the listener. The units filter the SDK's shared events by their
 * placement, so a load or a show is a plain call whose outcome arrives through those events.
 */
#include "ads/networks/vungle_provider.h"

#include "ads/networks/common/network_unit.h"
#include "framework/basement/agents/application_event_agent.h"
#include "framework/basement/events/next_frame_call.h"
#include "platform/scene/clock.h"
#include "platform/sdk/vungle_sdk.h"

namespace Daxo::ADS::Mediation {
namespace {

using Sdk = VungleSdk;

struct VungleParams {
  void Read(const Json& record) {
    ReadField(record, "ApplicationID", ApplicationID);
    ReadField(record, "inter_PlacementID", inter_PlacementID);
    ReadField(record, "reward_PlacementID", reward_PlacementID);
  }

  std::string ApplicationID;
  std::string inter_PlacementID;
  std::string reward_PlacementID;
};

class InterstitialAgent : public NetworkUnit<VungleProvider> {
 public:
  explicit InterstitialAgent(std::string placement)
      : placement_id(RequireId(std::move(placement), "Empty placement")) {}

  void Connect() override {
    Sdk& sdk = Sdk::Get();
    // This one event answers every load: playable means loaded, not playable is reported as a
    // failure.
    sdk.playableChanged += OnlyFor(placement_id, [this](bool playable) { playable ? OnAdLoaded() : Fail("NoFill"); });
    sdk.adStarted += OnlyFor(placement_id, [this] { OnAdShown(); });
    sdk.adFinished += OnlyFor(placement_id, [this](Sdk::Outcome outcome) { OnFinished(outcome); });
  }

 protected:
  virtual void OnFinished(Sdk::Outcome outcome) {
    // The SDK tells of a click only in the outcome, so it is reported when the ad ends, just
    // before the close.
    if (outcome.clicked) OnAdClicked();
    OnAdClosed();
  }

 private:
  std::string RequestAd() override {
    Sdk::Get().Load(placement_id);
    return "";
  }

  bool IsAdReady() override { return Sdk::Get().IsAvailable(placement_id); }
  void ShowAd() override { Sdk::Get().Play(placement_id); }

  const std::string placement_id;
};

class RewardedAgent final : public InterstitialAgent {
 public:
  using InterstitialAgent::InterstitialAgent;

 private:
  void OnFinished(Sdk::Outcome outcome) override {
    // The reward depends on watching to the end and is reported before the base class reports the
    // click and the close.
    if (outcome.watchedToEnd) OnAdCompleted();
    InterstitialAgent::OnFinished(outcome);
  }
};

void ForwardPause(bool paused) { paused ? Sdk::Get().Pause() : Sdk::Get().Resume(); }

}  // namespace

std::string VungleProvider::Version() { return Sdk::Get().Version(); }

void VungleProvider::PrepareSettings(IMediationInfo& info) {
  // Kept from the first entry that has one. Later entries do not replace it.
  if (appID.empty()) appID = ParamsOf<VungleParams>(info).ApplicationID;
}

void VungleProvider::InitMain(IAdProviderListener& listener) {
  if (appID.empty()) return listener.OnInitialized(false, "App ID Not Found");
  Sdk& sdk = Sdk::Get();
  // Subscribed before Start(), so that a quick start is not missed. The event may come off the
  // main thread, so the work is passed on through NextFrameCall. The provider and the listener are
  // both captured by plain address and must still exist then.
  sdk.started += [this, &listener] { NextFrameCall::Add([this, &listener] { OnSdkStarted(listener); }); };
  sdk.Start(appID);
  if (AdsSettings::IsNativeDebugEnabled()) sdk.SetLogging(true);
}

// Runs once the SDK is up. The present consent and mute values are read here, so changes made
// while it was starting are included.
void VungleProvider::OnSdkStarted(IAdProviderListener& listener) {
  AdsSettings::AddOptionsListener(this);
  OnConsentChanged(AdsSettings::GetConsent());
  OnMuteAdSoundsChanged(AdsSettings::IsMutedAdSounds());
  ApplicationEventAgent::OnPause() += &ForwardPause;
  // The way to the main thread has taken a frame of the wait.
  ReportStartAfter(listener, kUsualStartSeconds - Clock::RealDelta());
}

std::unique_ptr<AdAgent> VungleProvider::InitInterstitial(const IMediationInfo& info) {
  return MakeUnit<InterstitialAgent>(ParamsOf<VungleParams>(info).inter_PlacementID);
}

std::unique_ptr<AdAgent> VungleProvider::InitRewarded(const IMediationInfo& info) {
  return MakeUnit<RewardedAgent>(ParamsOf<VungleParams>(info).reward_PlacementID);
}

void VungleProvider::OnConsentChanged(bool consent) {
  // Both answers are sent explicitly, so a refusal reaches the SDK as Denied and not as a missing
  // value.
  Sdk::Get().SetConsent(consent ? Sdk::Consent::Accepted : Sdk::Consent::Denied, "1.0");
}

void VungleProvider::OnNativeDebugChanged(bool debug) { Sdk::Get().SetLogging(debug); }
// The setting says muted while the SDK wants sound on, hence the negation.
void VungleProvider::OnMuteAdSoundsChanged(bool muted) { Sdk::Get().SetSound(!muted); }

}  // namespace Daxo::ADS::Mediation
