/*
 * Passes the outcome of full-screen ads on to AdsManager and AdsInterop, after the base handler
 * has done its part. A failure is passed on only for the active unit, since others can fail while
 * merely loading.
 */
#include "ads/waterfall/full_screen_managers.h"

#include "ads/ads_manager.h"

namespace Daxo::ADS::Core {
namespace {

constexpr float kRewardedSlowdown = 1.5f;

void ReportRewardedClosed() {
  AdsManager::RewardedClosed();
  AdsInterop::RewardedClosed();
}

}  // namespace

void InterstitialManager::OnFailedToLoad(AdAgent& unit) {
  AdBaseManager::OnFailedToLoad(unit);
  if (!IsActive(unit)) return;
  EndShow();
  AdsManager::InterstitialFailed();
  AdsInterop::InterstitialClosed();
}

void InterstitialManager::OnClosed(AdAgent& unit) {
  AdBaseManager::OnClosed(unit);
  // The time is left alone when the flag says that no interstitial was shown.
  if (AdsInterop::interstitial_shown()) AdsManager::ResetLastInterstitialTime();
  AdsInterop::InterstitialClosed();
}

// A base interval of 10 becomes 15.
float RewardedManager::GetRequestInterval() const { return AdBaseManager::GetRequestInterval() * kRewardedSlowdown; }

void RewardedManager::OnFailedToLoad(AdAgent& unit) {
  AdBaseManager::OnFailedToLoad(unit);
  if (!IsActive(unit)) return;
  EndShow();
  ReportRewardedClosed();
}

void RewardedManager::OnCompleted(AdAgent& unit) {
  AdBaseManager::OnCompleted(unit);
  AdsManager::RewardedComplete();
  AdsInterop::RewardedCompleted();
}

void RewardedManager::OnClosed(AdAgent& unit) {
  AdBaseManager::OnClosed(unit);
  ReportRewardedClosed();
}

}  // namespace Daxo::ADS::Core
