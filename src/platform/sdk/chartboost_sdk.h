#pragma once

#include "platform/sdk/ad_sdk.h"

// Addresses its ads by named location, which comes first in their events. Errors come by name.
class ChartboostSdk : public AdSdk<ChartboostSdk> {
 public:
  enum class Format { Interstitial, Rewarded };

  struct FullScreenEvents {
    SdkEvent<std::string> cached, clicked, dismissed, closed;
    SdkEvent<std::string, std::string> loadFailed;
    // A handler sets the flag to let the ad appear.
    SdkEvent<std::string, bool&> aboutToShow;
  };

  virtual void Start(const std::string& appId, const std::string& signature) = 0;
  virtual void SetLogging(bool on) = 0;
  virtual void SetInterstitialsInFirstSession(bool allowed) = 0;
  virtual void SetAutoCache(bool on) = 0;
  virtual void SetBehaviouralConsent(bool given) = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual std::string DefaultLocation() = 0;

  virtual void Cache(Format format, const std::string& location) = 0;
  virtual bool Has(Format format, const std::string& location) = 0;
  virtual void Show(Format format, const std::string& location) = 0;

  // True on success.
  SdkEvent<bool> started;
  FullScreenEvents interstitial, rewarded;
  SdkEvent<std::string, std::string> failedInPlay;
  SdkEvent<std::string, int> rewardEarned;
};
