/*
 * Decides which loaded banner is on screen and swaps it when the wish, the place, the size or the
 * state of the units changes. Requests and unit callbacks end in UpdateVisible, at once or after
 * the minimum time, and Choose picks the new banner and hides the old one. The wish is kept in
 * visible and the outcome in active_index, so a banner may be wanted while none is shown. A new
 * manager inherits the wish, the place and the size from its predecessor.
 */
#include "ads/waterfall/banner_manager.h"

#include <utility>

#include "ads/ads_manager.h"
#include "ads/banner/small_banner_ad_lifecycle.h"
#include "framework/basement/events/delayed_call_handler.h"
#include "framework/basement/events/next_frame_call.h"
#include "platform/scene/clock.h"

namespace Daxo::ADS::Core {

using enum AdStatus;
using Mediation::AdBannerAgent;

void BannerManager::Init(const AdsSettingsData::Order& order, const Mediation::Entries& entries,
                         AdBaseManager* previous) {
  auto* former = dynamic_cast<BannerManager*>(previous);
  // Read before the base Init, which switches the predecessor off: its OnDisable takes the banner
  // off screen and zeroes the timestamp.
  if (former) last_shown_timestamp = former->last_shown_timestamp;
  AdBaseManager::Init(order, entries, previous);
  if (former) {
    Succeed(*former);
  } else {
    position = AdsManager::GetAdPos();
    size = AdsManager::GetAdSize();
    const SmallBannerAdLifecycle* lifecycle = AdsManager::smallBannerLifecycle();
    visible = lifecycle && lifecycle->ShouldVisible();
  }
  AdsInterop::OnRefreshBannerAd() += {this, &BannerManager::RefreshBannerAd};
}

void BannerManager::Succeed(BannerManager& previous) {
  // From here on a refresh reaches the new manager alone.
  AdsInterop::OnRefreshBannerAd() -= {&previous, &BannerManager::RefreshBannerAd};
  position = previous.position;
  size = previous.size;
  // Not the lifecycle's wish, which holds under a dialog or a full-screen ad too.
  visible = previous.visible;
  // The banner on screen may have been dropped or outranked. In the next frame this manager is enabled.
  if (visible) NextFrameCall::Add({this, &BannerManager::DelayedUpdateVisible});
}

void BannerManager::OnDisable(const std::string& message) {
  TakeOffScreen();
  AdBaseManager::OnDisable(message);
}

bool BannerManager::Show() {
  target_network.clear();
  // If a banner is wanted already, only the network filter is lifted, and the banner on screen
  // stays until the next update.
  if (!std::exchange(visible, true)) DelayedUpdateVisible();
  return true;
}

bool BannerManager::Show(const std::string& network) {
  target_network = network;
  visible = true;
  // Skips the minimum time, because the return value has to tell whether a banner of that network
  // came up.
  UpdateVisible();
  return active_index != kNone;
}

bool BannerManager::Hide() {
  if (std::exchange(visible, false)) UpdateVisible();
  return true;
}

void BannerManager::BeforeRequest(int index) {
  Log(fmt::format("Request Position({}) Size{}", Utils::NameOf(position), size.ToString()), index);
}

void BannerManager::OnLoaded(AdAgent& unit) {
  AdBaseManager::OnLoaded(unit);
  // A lower index is a better entry. With 3 on screen, a loaded 1 replaces it after the minimum
  // time, while a loaded 5 changes nothing.
  if (visible && (active_index == kNone || unit.Index() < active_index)) DelayedUpdateVisible();
}

void BannerManager::OnFailedToLoad(AdAgent& unit) {
  AdBaseManager::OnFailedToLoad(unit);
  if (IsActive(unit)) UpdateVisible();
}

AdBannerAgent* BannerManager::BannerAt(int index) const { return dynamic_cast<AdBannerAgent*>(status[index]); }

bool BannerManager::IsReady(int index) {
  return AdBaseManager::IsReady(index) && BannerAt(index) && BannerAt(index)->IsLoadedAsWanted();
}

void BannerManager::UpdateStatus(StackInfo& stack, AdAgent& unit) {
  const AdBannerAgent* banner = BannerAt(unit.Index());
  if (!banner) return;
  const AdStatus state = unit.status();
  if (banner->IsLoadedAsWanted()) {
    // The base counts a Timeout as skipped. The flag still makes ConcludeWalk start the repeating
    // check, unless the level falls.
    stack.isWaiting |= state == Timeout;
    AdBaseManager::UpdateStatus(stack, unit);
  } else {
    // A banner for an outdated place or size is requested anew even while it loads, where the base
    // would just wait for it. The test comes first, so units in other states are not asked.
    const bool usable = state == Idle || state == FirstStart || state == Cached || unit.IsLoading();
    stack.CountRequest(usable && unit.TryRequestAd());
  }
}

void BannerManager::RefreshBannerAd(AdPosition ad_pos, AdSize ad_size) {
  // Undefined and an empty size mean no change, so a call with both returns without touching the
  // banner.
  if (ad_pos == AdPosition::Undefined) ad_pos = position;
  if (ad_size == AdSize{}) ad_size = size;
  if (ad_pos == position && ad_size == size) return;
  position = ad_pos;
  size = ad_size;
  TakeOffScreen();
  UpdateStack();
}

void BannerManager::TakeOffScreen() {
  update_visible_delayed.Stop();
  last_shown_timestamp = 0;
  // Cleared before the adapter is called, so that a callback during HideAd no longer finds the
  // unit active.
  const int shown = std::exchange(active_index, kNone);
  try {
    if (shown != kNone) BannerAt(shown)->HideAd();
  } catch (...) {
    Exception(shown);
  }
}

void BannerManager::DelayedUpdateVisible() {
  // One waiting update is enough, since it chooses among the units as they are when it fires.
  if (update_visible_delayed.IsRunning()) return;
  // A banner shown at 100 with a better one loaded at 102 leaves 3 seconds to wait. A zeroed
  // timestamp means no wait once the clock has passed 5.
  const float remaining = last_shown_timestamp + minimum_visible_time - Clock::Now();
  if (remaining <= 0) return UpdateVisible();
  update_visible_delayed = DelayedCallHandler::DelayedCall({this, &BannerManager::UpdateVisible}, remaining);
}

void BannerManager::UpdateVisible() {
  // The timer may be what called this, so its handle is emptied as well as stopped.
  std::exchange(update_visible_delayed, {}).Stop();
  last_shown_timestamp = 0;
  const int previous = std::exchange(active_index, kNone);
  Choose(previous);
  if (active_index == kNone) return Log(visible ? "Show " + target_network + " Failed. No Fill" : "Hidden");
  if (active_index != previous) {
    AdAgent& chosen = *status[active_index];
    try {
      chosen.TryShowAd();
    } catch (...) {
      // Has to leave the unit unable to pass CanShow, or the call below would choose it again
      // without end.
      GiveUpShow(chosen);
      return UpdateVisible();
    }
    last_shown_timestamp = Clock::Now();
  }
  Log("Shown", active_index);
}

// Makes the first banner that can show the active one, and hides the previous one unless it is that.
void BannerManager::Choose(int previous) {
  // An exception from one adapter rests that unit and lets the loop go on to the others.
  const auto guarded = [this](AdAgent& unit, const auto& work) {
    try {
      work();
    } catch (...) {
      RestAfterError(unit, "Show failed:");
    }
  };
  for (int i = 0; i < Count(); ++i) {
    AdBannerAgent* banner = BannerAt(i);
    if (!banner) continue;
    guarded(*banner, [&] {
      if (active_index == kNone && CanShow(*banner)) active_index = i;
    });
    // The loop does not stop at the chosen banner, because the previous one may stand further down
    // and still has to be hidden.
    if (i != previous || i == active_index) continue;
    guarded(*banner, [&] { banner->HideAd(); });
    Log("Hidden", i);
  }
}

bool BannerManager::CanShow(AdBannerAgent& banner) {
  return visible && IsEnabled() && banner.status() == Idle &&
         (target_network.empty() || banner.GetNetwork() == target_network) && banner.IsLoadedAsWanted() &&
         banner.CheckValidCache();
}

}  // namespace Daxo::ADS::Core
