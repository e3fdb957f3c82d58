#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "ads/units/i_ad_status.h"
#include "platform/core/handler.h"

namespace Daxo::ADS::Core {
class AdBaseManager;
}

namespace Daxo::ADS::Mediation {

class MediationInfo;

// An ad unit: one entry of the rules for one type of ad. An adapter derives from it, and supplies GetNetwork,
// GetMediationInfo, RequestAd and ShowAd. An SDK may call back long after its ad was dropped, so a unit that has been
// handed to the mediation lives until the end of the launch.
class AdAgent : public Tracked, public IAdStatus {
 public:
  // Delays of a failure, besides a number of seconds.
  static constexpr float kRetryAfterInterval = -1;
  static constexpr float kRetryAtOnce = 0;

  AdType GetAdType() const final;
  AdStatus status() const final { return currStatus; }
  std::string GetIdentifier() const final;
  std::string GetError() const final { return message; }
  bool IsReady() final;
  void ToggleIgnoreMode() final;
  std::string GetLoadingMode() const final;

  // Asked before a show and after a close.
  virtual bool IsAdReady() { return IsAdCached(); }
  virtual bool IsAdCached() { return ad_ready; }
  // Forgets the ad. The unit may be requested again.
  virtual void Dispose() { ad_ready = false; }

  // The adapter's reports. They may come from any thread, and take effect in the next frame.
  virtual void OnAdReadyChanged(bool ready, std::string reason, float delay);
  virtual void OnAdLoaded();
  virtual void OnAdFailedToLoad(std::string reason, float delay);
  virtual void OnAdShown();
  virtual void OnAdClosed();
  void OnAdClicked();
  void OnAdCompleted();

  // These too are for any thread.
  void Log(std::string_view text) const;
  void Warning(std::string_view text) const;
  bool IsLoading() const;
  std::string GetStatusName() const;

  bool IsVisible() const;
  int GetLastResponseTime() const;
  // Both free the unit's network for other entries: whoever holds it, or only if this unit does.
  void CancelManagerRequestMode();
  void CancelManagerRequestModeIfThis();

  // For the managers.
  void SetManager(Core::AdBaseManager& owner, int position);
  int Index() const { return index; }
  void SetStatus(AdStatus newStatus, std::string text = "");
  void SetMessage(std::string text) { message = std::move(text); }
  void SetErrorState(float delay);
  bool TryRequestAd();
  void TryShowAd();
  // Fails the unit for a moment when its ad has gone.
  bool CheckValidCache();
  // True when the status has expired and changed.
  bool CheckState(float now);
  bool IsWaitingOperation() const;

 protected:
  // Empty when the request has started, else why it cannot be made.
  virtual std::string RequestAd() = 0;
  virtual void ShowAd() = 0;
  virtual void SetCached() { ad_ready = true; }

  std::atomic<bool> ad_ready = false;
  Core::AdBaseManager* manager = nullptr;

 private:
  static constexpr float kNever = -1;

  void Report(std::function<void(AdAgent&)> work);
  void HandleLoaded();
  void HandleFailure(const std::string& reason, float delay);
  void HandleClosed();
  void Enter(AdStatus newStatus, float until = kNever);
  void RaiseStatusChanged();
  const MediationInfo& Entry() const;

  std::atomic<AdStatus> currStatus = AdStatus::Pending;
  std::string message;
  int index = 0;
  // Set once, so that other threads can log while the unit changes managers.
  std::string logPrefix_;
  // The times are game time. This is when the status expires.
  float status_time_stamp = kNever;
  float request_interval = 0;
  // When the request began; after a load, the response time negated.
  float last_request_time_stamp = 0;
};

// Holds the place of an entry that cannot have a real unit.
class AdAgentInvalid final : public AdAgent {
 public:
  AdAgentInvalid(std::string network, AdStatus status, std::string message);

  std::string GetNetwork() const override { return network_; }
  std::string GetMediationInfo() const override { return ""; }

 private:
  std::string RequestAd() override;
  void ShowAd() override;

  std::string network_;
};

}  // namespace Daxo::ADS::Mediation
