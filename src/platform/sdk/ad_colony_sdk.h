#pragma once

#include <optional>

#include "platform/sdk/ad_sdk.h"

// Addresses its ads by zone, which comes first in their events. It must know all the zones from the start.
class AdColonySdk : public AdSdk<AdColonySdk> {
 public:
  struct Options {
    bool testMode = false;
    bool loggingDisabled = false;
    bool gdprRequired = false;
    std::string gdprConsent;
  };

  struct Zone {
    bool enabled = false;
    bool rewarded = false;
  };

  // Only the SDK knows what is in it.
  struct Ad {
    virtual ~Ad() = default;
  };

  virtual void Configure(const std::string& appId, const Options& options, const std::vector<std::string>& zones) = 0;
  virtual std::optional<Options> GetOptions() = 0;
  virtual void SetOptions(const Options& options) = 0;
  virtual std::optional<Zone> FindZone(const std::string& zone) = 0;
  virtual void Request(const std::string& zone) = 0;
  virtual void Show(Ad& ad) = 0;

  // With the zones that the server knows.
  SdkEvent<std::vector<std::string>> configured;
  SdkEvent<std::string, std::shared_ptr<Ad>> delivered;
  SdkEvent<std::string> requestFailed, expiring, opened, leftApp, closed;
  // True when the reward was granted.
  SdkEvent<std::string, bool> rewardDecided;
};
