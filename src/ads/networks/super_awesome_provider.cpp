/*
 * Connects the SuperAwesome SDK to the mediation layer, with numeric placements in place of
 * credentials. A banner unit owns an SDK banner and limits how long each load stays on screen.
 * Full-screen units share one static callback, which finds the unit by placement in a table that
 * Connect() fills. Both kinds pass their events through the same load check first and then handle
 * what concerns clicks and shows.
 */
#include "ads/networks/super_awesome_provider.h"

#include <map>

#include "ads/networks/common/banner_places.h"
#include "ads/networks/common/network_unit.h"
#include "framework/basement/agents/orientation_monitor.h"
#include "platform/core/per_launch.h"
#include "platform/sdk/super_awesome_sdk.h"

namespace Daxo::ADS::Mediation {
namespace {

using Sdk = SuperAwesomeSdk;

struct SuperAwesomeParams {
  void Read(const Json& record) {
    ReadField(record, "banner_Id", banner_Id);
    ReadField(record, "inter_Id", inter_Id);
    ReadField(record, "isInterVideo", isInterVideo);
    ReadField(record, "reward_Id", reward_Id);
  }

  // Zero stands for a placement that is not set, and RequirePlacement() rejects it when a unit is
  // made.
  int banner_Id = 0;
  int inter_Id = 0;
  int isInterVideo = 0;
  int reward_Id = 0;
};

int RequirePlacement(int placement) {
  if (placement == 0) throw std::invalid_argument("Placement is zero");
  return placement;
}

// False when the event is not about a load.
bool ReportLoadResult(AdAgent& unit, Sdk::Event event, const char* failure) {
  using enum Sdk::Event;
  // An ad that was already there counts as loaded. Empty becomes kNoFill, LoadFailed gets the
  // caller's text, and other events are left for the caller to handle.
  const bool loaded = event == Loaded || event == AlreadyLoaded;
  if (!loaded && event != Empty && event != LoadFailed) return false;
  unit.OnAdReadyChanged(loaded, event == Empty ? kNoFill : failure, AdAgent::kRetryAfterInterval);
  return true;
}

// Only exact matches count: 300x250 gives Rectangle, while 320x100 gives no size and the request
// is refused.
std::optional<Sdk::BannerSize> SdkSizeOf(AdSize size) {
  if (size == AdSize::Standard_banner_320x50()) return Sdk::BannerSize::Standard;
  if (size == AdSize::IAB_medium_rectangle_300x250()) return Sdk::BannerSize::Rectangle;
  if (size == AdSize::IAB_leaderboard_728x90()) return Sdk::BannerSize::Leaderboard;
  return std::nullopt;
}

// Each load is good for a limited time on screen.
class BannerAgent final : public NetworkUnit<SuperAwesomeProvider, AdBannerAgent> {
 public:
  BannerAgent(int placement, bool testMode) : placement(RequirePlacement(placement)), testMode_(testMode) {}

 private:
  static constexpr int kSecondsPerLoad = 30;
  static constexpr int kLeastSecondsPerShow = 5;
  static constexpr float kShowFailedDelay = 4;
  static constexpr float kReloadDelay = 0.5f;
  static constexpr float kSecondsToTurn = 1.5f;

  std::string RequestAd() override {
    if (!banner) MakeBanner();
    const std::optional<Sdk::BannerSize> size = SdkSizeOf(GetSize());
    const std::optional<BannerEdge> edge = EdgeOf(GetPosition());
    // Stored before the refusals below, so that IsUsable() also turns down an ad loaded for an
    // earlier size or position.
    valid_size_and_pos = size && edge;
    if (!size) return "Not supported size";
    if (!edge) return "Not supported position";
    // Compared before KeepWantedPlacement() takes over the new values. A new size needs a new
    // load, while a new position only moves the ad: going from 320x50 to 728x90 loads again, going
    // from top to bottom does not.
    const bool resized = GetSize() != loadedSize;
    if (resized) banner->SetSize(*size);
    if (GetPosition() != loadedPosition) banner->SetEdge(*edge);
    KeepWantedPlacement();
    if (resized || !banner->HasAd()) {
      // Only a new load refills the time. An ad that was hidden after 10 counted seconds goes on
      // with 20.
      secondsLeft = kSecondsPerLoad;
      banner->Load(placement);
    } else {
      OnAdLoaded();
    }
    return "";
  }

  void MakeBanner() {
    banner = Sdk::Get().MakeBanner();
    banner->MakeTransparent();
    // The SDK passes the placement with each event, and those about another placement are dropped.
    banner->SetCallback([this](int about, Sdk::Event event) {
      if (about == placement) Handle(event);
    });
    if (testMode_) banner->EnableTestMode();
  }

  void Handle(Sdk::Event event) {
    if (ReportLoadResult(*this, event, "Ad could not be loaded")) return;
    if (event == Sdk::Event::Clicked) return OnAdClicked();
    if (event != Sdk::Event::ShowFailed) return;
    // The ad that would not play is closed before the failure is reported, so the retry does not
    // find it again.
    banner->Close();
    Fail("Fail to show", kShowFailedDelay);
  }

  bool IsUsable() const { return banner && valid_size_and_pos && secondsLeft >= 0; }
  bool IsAdReady() override { return IsUsable() && banner->HasAd(); }
  bool IsAdCached() override { return IsUsable() && AdAgent::IsAdCached(); }

  void ShowAd() override {
    // An ad with little time left still gets a short show: 2 seconds become 5, while 20 stay 20.
    secondsLeft = std::max(secondsLeft, kLeastSecondsPerShow);
    // Drops the timers and the subscription of an earlier show, so that seconds are not counted
    // twice and a turn is not handled twice.
    StopWatching();
    OrientationMonitor::OnOrientationChanged() += {this, &BannerAgent::ReplayAfterTurn};
    handleVisibleDelay = DelayedCallHandler::InvokeRepeating({this, &BannerAgent::CountVisibleSecond}, 1,
                                                             /*realtime=*/true, /*undestroyable=*/true);
    banner->Play();
  }

  void CountVisibleSecond() {
    // Tests first, then subtracts. From 5, six ticks return and leave -1, which already makes
    // IsUsable() false; the seventh closes the ad and asks for another after kReloadDelay.
    if (secondsLeft-- >= 0) return;
    Dispose();
    Fail("Show Time Completed", kReloadDelay);
  }

  // Plays the banner again once the screen has turned. Each turn restarts the wait, so two turns
  // within 1.5 seconds lead to one replay.
  void ReplayAfterTurn() {
    replay_.Stop();
    replay_ = DelayedCallHandler::DelayedCall({this, [this] { banner->Play(); }}, kSecondsToTurn);
  }

  void StopWatching() {
    handleVisibleDelay.Stop();
    replay_.Stop();
    OrientationMonitor::OnOrientationChanged() -= {this, &BannerAgent::ReplayAfterTurn};
  }

  // Stops the count but keeps the ad and its remaining seconds, unlike Dispose(), which closes the
  // ad.
  void HideAd() override {
    StopWatching();
    if (banner) banner->Hide();
  }

  void Dispose() override {
    AdBannerAgent::Dispose();
    StopWatching();
    if (banner) banner->Close();
  }

  const int placement;
  const bool testMode_;
  // Set once, before it can call back.
  std::shared_ptr<Sdk::Banner> banner;
  bool valid_size_and_pos = false;
  // Seconds of show time left for the current load. Below zero the ad is used up.
  int secondsLeft = 0;
  RoutineHandle handleVisibleDelay;
  RoutineHandle replay_;
};

// Serves rewarded ads too.
class InterstitialAgent final : public NetworkUnit<SuperAwesomeProvider> {
 public:
  InterstitialAgent(int placement, bool isVideo, bool handleRewarded, bool testMode)
      : placement(RequirePlacement(placement)), isVideo(isVideo), handleRewarded(handleRewarded), testMode_(testMode) {}

  void Connect() override {
    Tables& tables = PerLaunch<Tables>();
    // The switch takes a format and not a placement, so a single demo unit turns it on for that
    // whole format.
    if (testMode_) Sdk::Get().EnableTestMode(Format());
    const std::lock_guard lock(tables.mutex);
    // One unit per placement and type. Placement 7 may be used by an interstitial and a rewarded
    // unit, but a second interstitial with 7 throws.
    if (!(handleRewarded ? tables.rewarded_agents : tables.interstitial_agents).emplace(placement, this).second) {
      throw std::invalid_argument("Placement " + std::to_string(placement) + " is already in use");
    }
  }

  // A placement may have a unit of each type, and then both hear its events.
  static void SACallback(int placement, Sdk::Event event) {
    Tables& tables = PerLaunch<Tables>();
    // The lock is held while the units handle the event. It is not recursive, so nothing called
    // from Handle() may reach Connect() on the same thread.
    const std::lock_guard lock(tables.mutex);
    for (const auto* table : {&tables.interstitial_agents, &tables.rewarded_agents}) {
      if (const auto found = table->find(placement); found != table->end()) found->second->Handle(event);
    }
  }

 private:
  struct Tables {
    std::mutex mutex;
    // The pointers do not own the units, which must live as long as the SDK can call back.
    std::map<int, InterstitialAgent*> interstitial_agents;
    std::map<int, InterstitialAgent*> rewarded_agents;
  };

  Sdk::Format Format() const { return isVideo ? Sdk::Format::Video : Sdk::Format::Interstitial; }

  // Load results are handled at any time, the other reports mostly during a show. The reward for
  // Ended does not depend on active, so it is still given if Closed came first.
  void Handle(Sdk::Event event) {
    using enum Sdk::Event;
    if (ReportLoadResult(*this, event, "Could not be loaded")) return;
    // The player is not made to pay for a video that would not play.
    if (handleRewarded && (event == Ended || (event == ShowFailed && active))) OnAdCompleted();
    if (!active) return;
    if (event == Shown) OnAdShown();
    if (event == Clicked) OnAdClicked();
    // The exchange lets a show close only once. If ShowFailed is followed by Closed, the second
    // finds active false and reports nothing.
    if ((event == Closed || event == ShowFailed) && active.exchange(false)) OnAdClosed();
  }

  std::string RequestAd() override {
    if (IsAdReady()) {
      OnAdLoaded();
    } else if (!IsLoading()) {
      Sdk::Get().Load(Format(), placement);
    }
    return "";
  }

  bool IsAdReady() override { return Sdk::Get().HasAd(Format(), placement); }

  void ShowAd() override {
    // Set before Play(), because Handle() would drop a Shown event that came while it was still
    // false.
    active = true;
    // Set anew before each video, as the setting belongs to the SDK and not to the placement.
    // Rewarded videos get no close button.
    if (isVideo) Sdk::Get().SetVideoCloseButton(!handleRewarded);
    Sdk::Get().Play(Format(), placement);
  }

  const int placement;
  const bool isVideo;
  const bool handleRewarded;
  const bool testMode_;
  std::atomic<bool> active = false;
};

}  // namespace

std::string SuperAwesomeProvider::Version() { return Sdk::Get().Version(); }

void SuperAwesomeProvider::InitMain(IAdProviderListener& listener) {
  Sdk& sdk = Sdk::Get();
  // Both formats share one callback, since a placement is looked up without regard to its format.
  // It is set before the start so that no event is missed.
  sdk.SetCallback(Sdk::Format::Interstitial, &InterstitialAgent::SACallback);
  sdk.SetCallback(Sdk::Format::Video, &InterstitialAgent::SACallback);
  sdk.Start(AdsSettings::IsNativeDebugEnabled());
  ReportStartAfter(listener);
}

std::unique_ptr<AdBannerAgent> SuperAwesomeProvider::InitBanner(const IMediationInfo& info) {
  const int placement = ParamsOf<SuperAwesomeParams>(info).banner_Id;
  // The demo placement is what turns on test mode; there is no separate setting for it.
  return MakeUnit<BannerAgent>(placement, placement == Demo<SuperAwesomeParams>().banner_Id);
}

std::unique_ptr<AdAgent> SuperAwesomeProvider::InitInterstitial(const IMediationInfo& info) {
  const auto params = ParamsOf<SuperAwesomeParams>(info);
  const bool testMode = params.inter_Id == Demo<SuperAwesomeParams>().inter_Id;
  return MakeUnit<InterstitialAgent>(params.inter_Id, params.isInterVideo > 0, /*handleRewarded=*/false, testMode);
}

std::unique_ptr<AdAgent> SuperAwesomeProvider::InitRewarded(const IMediationInfo& info) {
  const int placement = ParamsOf<SuperAwesomeParams>(info).reward_Id;
  const bool testMode = placement == Demo<SuperAwesomeParams>().inter_Id;
  return MakeUnit<InterstitialAgent>(placement, /*isVideo=*/true, /*handleRewarded=*/true, testMode);
}

}  // namespace Daxo::ADS::Mediation
