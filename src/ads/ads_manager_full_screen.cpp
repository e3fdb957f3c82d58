/*
 * Decides whether a full-screen ad may show and tells those who wait for a reward how it ended.
 * Requests with an interval go through ShowOrClose, which asks the bridge only when the wait is
 * over. Reward callbacks collect in the per-launch state until a completed or closed rewarded ad,
 * or an interstitial standing in for one, settles them all.
 */
#include <algorithm>
#include <utility>

#include "ads/ads_manager.h"
#include "ads/rules/ads_settings.h"
#include "framework/basement/events/next_frame_call.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/scene/clock.h"
#include "platform/storage/text.h"

namespace Daxo {
namespace {

using ADS::AdsSettings::GetInterstitialInterval;
using ADS::AdsSettings::GetRewardedVideoInterval;

// Less than this left of an interval counts as nothing.
constexpr float kNegligibleSeconds = 0.1f;

// Callers that join an ad already on screen add to the same two events, so one outcome answers
// them all.
struct RewardCallbacks {
  SafeEvent<> on_rewarded_successful;
  SafeEvent<> on_rewarded_fail;
};

struct State {
  // Both times start at 0, so the first ad waits as well: with an interval of 60 and the clock at
  // 20, 40 seconds are left.
  float last_interstitial_time = 0;
  float last_rewarded_time = 0;
  RewardCallbacks reward;
  // The interstitial on screen was asked for in place of a rewarded ad.
  bool standsIn = false;
};

State& Facade() { return PerLaunch<State>(); }

// With an interval of 60 and a last close at 100, 30 seconds are left at 130 and none at 170. An
// interval of 0 means no wait, whatever the last time was.
float DelayLeft(float interval, float since) {
  return interval == 0 ? 0 : std::max(0.0f, interval - (Clock::Now() - since));
}

bool ShowOrClose(std::string_view kind, float secondsLeft, bool (*show)(), void (*closed)()) {
  if (secondsLeft >= kNegligibleSeconds) {
    AdsManager::Log(fmt::format("It not time to show {}, wait {} seconds left", kind, Numbers::ToText(secondsLeft)));
  } else if (show()) {
    return true;
  }
  // Reached when the wait is not over and when show() fails. The event is queued, so the caller
  // has its answer before the handlers run.
  NextFrameCall::Add(closed);
  return false;
}

void AwaitReward(Action successful, Action fail) {
  Facade().reward.on_rewarded_successful += std::move(successful);
  Facade().reward.on_rewarded_fail += std::move(fail);
}

void SettleReward(bool earned) {
  // The callbacks are taken out before they run, so one that asks for another ad registers for
  // that ad and not for this outcome. Those of the other outcome are dropped.
  RewardCallbacks reward = std::exchange(Facade().reward, {});
  (earned ? reward.on_rewarded_successful : reward.on_rewarded_fail).InvokeAndClear();
}

void SettleStandIn(bool watched) {
  // Clears the flag as it reads it, so of a failure and a close for the same ad only the first
  // settles the reward.
  if (!std::exchange(Facade().standsIn, false)) return;
  AdsManager::Log(watched ? "Rewarded succses after closed interstitial" : "Rewarded fail after closed interstitial");
  SettleReward(watched);
}

void CallRewardOnInterstitialClosed() {
  AdsInterop::OnInterstitialClosed() -= &CallRewardOnInterstitialClosed;
  // A refused request raises the closed event too, with no interstitial on screen. The flag tells
  // the two apart, which needs the bridge to keep it set until the handlers have run.
  SettleStandIn(AdsInterop::interstitial_shown());
}

bool JoinShownRewarded() {
  if (AdsInterop::rewarded_shown())
    AdsManager::Log("Rewarded video ad already displayed, subscribed to current shown.");
  return AdsInterop::rewarded_shown();
}

}  // namespace

bool AdsManager::ShowInterstitial(bool ignore_delay) {
  if (IsDisplayedInterstitial()) {
    ::Log::Error("Interstitial ad already displayed");
    return true;
  }
  return ShowOrClose("interstitial", ignore_delay ? 0 : GetInterDelayLeft(), &AdsInterop::ShowInterstitialAd,
                     &AdsInterop::InterstitialClosed);
}

float AdsManager::GetInterDelayLeft() { return DelayLeft(GetInterstitialInterval(), Facade().last_interstitial_time); }
bool AdsManager::IsInterDelayPassed() { return GetInterDelayLeft() < kNegligibleSeconds; }

void AdsManager::ResetLastInterstitialTime() {
  Facade().last_interstitial_time = Clock::Now();
  Log("Reset delay for next show Interstitial");
}

void AdsManager::SetInterDelayDone() {
  // Puts the last close a whole interval before time 0. With an interval of 60 and the clock at 5,
  // 60 - 65 is below zero, so nothing is left.
  Facade().last_interstitial_time = -GetInterstitialInterval();
  Log("Clear delay for next show Interstitial");
}

bool AdsManager::ShowRewardedVideoAd(bool ignore_delay) {
  if (IsDisplayedRewardedVideo()) {
    ::Log::Error("Rewarded video ad already displayed");
    // Queues no closed event, because the ad on screen has its own still to come.
    return false;
  }
  return ShowOrClose("rewarded", ignore_delay ? 0 : GetRewardedDelayLeft(), &AdsInterop::ShowRewarded,
                     &AdsInterop::RewardedClosed);
}

bool AdsManager::TryShowRewardedVideoAd(Action successful, Action fail, bool ignore_delay) {
  // The callbacks are stored only after an ad is accepted, so a refusal leaves none waiting for a
  // later ad to settle.
  if (!JoinShownRewarded() && !ShowRewardedVideoAd(ignore_delay)) return false;
  AwaitReward(std::move(successful), std::move(fail));
  return true;
}

bool AdsManager::ShowRewardedElseInterAd(Action successful, Action fail) {
  // Calls the bridge directly, so the intervals do not apply. A rewarded ad is not tried while an
  // interstitial is on screen; that interstitial is joined instead.
  const bool rewarded = JoinShownRewarded() || (!IsDisplayedInterstitial() && AdsInterop::ShowRewarded());
  if (!rewarded) {
    if (IsDisplayedInterstitial()) {
      Log("Interstitial ad already displayed, subscribed to current shown.");
    } else if (!AdsInterop::ShowInterstitialAd()) {
      // Both kinds were tried, so both closed events follow. The callbacks are not stored yet,
      // which is why `fail` is called by hand.
      NextFrameCall::Add(&AdsInterop::RewardedClosed);
      NextFrameCall::Add(&AdsInterop::InterstitialClosed);
      fail();
      return false;
    }
    Facade().standsIn = true;
    OnInterstitialClosed() += &CallRewardOnInterstitialClosed;
  }
  AwaitReward(std::move(successful), std::move(fail));
  return true;
}

float AdsManager::GetRewardedDelayLeft() { return DelayLeft(GetRewardedVideoInterval(), Facade().last_rewarded_time); }
bool AdsManager::IsRewardedDelayPassed() { return GetRewardedDelayLeft() < kNegligibleSeconds; }

void AdsManager::ResetLastRewardedTime() {
  Facade().last_rewarded_time = Clock::Now();
  Log("Reset delay for next show Rewarded");
}

void AdsManager::SetRewardedDelayDone() {
  Facade().last_rewarded_time = -GetRewardedVideoInterval();
  Log("Clear delay for next show Rewarded");
}

void AdsManager::RewardedComplete() { SettleReward(true); }

void AdsManager::RewardedClosed() {
  if (IsDisplayedRewardedVideo()) {
    // A rewarded ad that was on screen also puts off the next interstitial.
    ResetLastInterstitialTime();
    ResetLastRewardedTime();
  }
  // After RewardedComplete nothing is left to settle, so this fails only the rewards that were not
  // earned.
  SettleReward(false);
}

void AdsManager::InterstitialFailed() { SettleStandIn(false); }

}  // namespace Daxo
